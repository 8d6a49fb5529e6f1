// The user's record. As it is made it is the default guest record, so there is never none.
#pragma once

#include <cstdint>
#include <string>

#include "app/build_settings.h"
#include "platform/json.h"

struct MyData {
  std::string userID;
  std::string userName = "Guest";
  std::string userCoin = "100";
  std::string totalGamePlay = "0";
  std::string winGames = "0";
  std::string twoPlayerWins = "0";
  std::string fourPlayerWins = "0";
  std::string userLevel = "0";
  std::string loginType = "Guest";
  std::string appVersion = build_settings::kVersion;
  std::string displayUserId;
  std::string userDiamonds = "10";
  std::string fbAccessToken;
  std::string userCountryCode = "global";
  std::string profileUrl;
  int profileDpIndex = 0;
  int luckyDiceRollRemainCounter = 1;
  int dailyAdsWatchVideoRewardsRemainCounter = 0;
  bool isWhatsAppShareUsed = true;
  int leagueCurrentXP = 0;
  int currentLeague = 0;
  int currentLeagueLevel = 0;
  int leagueTargetXP = 0;

  int64_t Coins() const;
  int64_t Diamonds() const;

  // The cached copy leaves `fbAccessToken` empty: that is a secret.
  Json ToCachedCopy() const;
  static MyData FromCachedCopy(const Json& copy);
};
