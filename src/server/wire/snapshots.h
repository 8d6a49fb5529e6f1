// A room as the server gives it back. An entry that is out of range gets an error line and is passed over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/wire/room_records.h"

enum class UserPreviousRoomStatus {
  PREV_GAME_PLAY,
  PREV_MATCHMAKING_ONLINE,
  PREV_MATCHMAKING_FRIEND,
  PREV_GAME_RESULT,
};

// A random room that waits for players, and the first part of a running match.
struct RoomSnapshot {
  RoomSnapshot(const Json& data, const std::string& userId);

  std::string id;
  OnlineGamePlayMode mode;
  int entryBet;
  Seating seating;
  int size;
};

struct MatchSnapshot : RoomSnapshot {
  struct Token {
    int peerId = 0;
    int tokenId = 0;
    int pathIndex = 0;
  };

  MatchSnapshot(const Json& data, const std::string& userId);

  bool isPrivate;
  int boostsLeft;
  bool isUserInAutoPlay;
  int eventId;
  std::vector<Token> tokens;

  // The turn.
  std::optional<int> peerOnTurn;
  float secondsLeft;
  std::vector<int> diceRow;
  bool hasToRoll;
};

// A private or team room before its start. The record of "friend_current_room_data" has no mode, and that of a team
// room no owner.
struct LobbySnapshot {
  LobbySnapshot(const Json& data, const std::string& userId);

  std::string id;
  std::string code;
  OnlineGamePlayMode mode;
  int entryBet;
  int ownerSlot;
  Seating seating;
};
