// One seated player of an online room.
#pragma once

#include <string>

#include "server/room_codes.h"

struct RoomPlayers {
  std::string userID;
  std::string userName;
  std::string userCoin;
  std::string totalGamePlay;
  std::string winGames;
  std::string twoPlayerWins;
  std::string fourPlayerWins;
  std::string userLevel;
  std::string loginType;
  std::string appVersion;
  std::string fbAccessToken;  // a secret: never logged, never stored
  std::string userCountryCode;
  std::string profileUrl;
  PlayerStatus playerStatus = PlayerStatus::PLAYING;
  int userDpIndex = 0;
  // The player has captured a token, which opens the home column in quick mode.
  bool isAllowTokenToEnterIntoHomePath = false;
  int leagueID = 0;
};
