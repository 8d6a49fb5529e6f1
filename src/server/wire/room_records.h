// Who sits in a room, and on what terms. An entry that is out of range gets an error line and is passed over.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/rules.h"
#include "platform/json.h"
#include "server/room_players.h"

// The players of a room by peer id, and the user among them.
struct Seating {
  std::vector<std::optional<RoomPlayers>> players;
  std::optional<int> ownPeerId;
  int ownColour = 0;
};

struct RoomInfo {
  struct BoostPrice {
    PowerUpDiceNameEnum kind;
    int diamonds;
  };

  int entryBet = 0;
  std::vector<int64_t> prizes;  // by rank
  int boostsPerMatch = 0;
  bool isFromPreviousRoom = false;
  std::vector<BoostPrice> boostPrices;
};

// `reader` names the handler in the error line for a missing address.
std::string ReadPictureAddress(const Json& record, std::string_view key, std::string_view reader);
RoomPlayers ReadRoomPlayer(const Json& player, std::string_view reader);

// A random room or a started match: a player's peer id is the place in the list.
Seating ReadSeatingInOrder(const Json& userdata, const std::string& userId, std::string_view reader);
// A private or team lobby: four slots, of which each player names one.
Seating ReadSeatingBySlot(const Json& userdata, const std::string& userId, std::string_view reader);
// The "index_id" of a lobby's record.
std::optional<int> ReadSlot(const Json& record);

// A size that is no room's, or too small for the players already seated, gives the largest.
int ReadRoomSize(const Json& room, const Seating& seating);
// An unknown mode gives the classic one.
OnlineGamePlayMode ReadGameMode(const Json& room);
// The entry bet under `key`; never negative.
int ReadEntryBet(const Json& room, std::string_view key = "room_coin");

RoomInfo ReadRoomInfo(const Json& info);
