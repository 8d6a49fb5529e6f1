/*
 * Builds the picture of a waiting room, a running match or a lobby from the server's JSON. A match
 * builds its room part first, and the size found there bounds the token owners and the peer on
 * turn. The helpers log a bad entry and leave it out, so one bad number does not cost the rest of
 * the snapshot.
 */
#include "server/wire/snapshots.h"

#include <algorithm>

#include "platform/log.h"
#include "server/wire/ranges.h"

namespace {

constexpr const char* kReader = "ResponsePreviousRoom";
constexpr double kLongestTurnSeconds = 3600;

// The outer place is the peer id, the inner one the token id, and the value the path index. With
// all in range, [[4, 5], [7]] gives the tokens (0, 0, 4), (0, 1, 5) and (1, 0, 7). A rejected
// entry still counts as a place, so the ids after it stay right.
std::vector<MatchSnapshot::Token> ReadTokens(const Json& tokendata, int playerCount) {
  std::vector<MatchSnapshot::Token> tokens;
  const std::vector<Json> peers = tokendata.Items();
  for (int peerId = 0; peerId < std::ssize(peers); ++peerId) {
    const std::vector<Json> indexes = peers[peerId].Items();
    for (int tokenId = 0; tokenId < std::ssize(indexes); ++tokenId) {
      const int pathIndex = indexes[tokenId].Int();
      if (IsPeerId(peerId, playerCount) && IsTokenId(tokenId) && rules::IsPathIndex(pathIndex)) {
        tokens.push_back({peerId, tokenId, pathIndex});
      } else {
        Log::Error("Token ", tokenId, " of peer ", peerId, " at ", pathIndex, " is out of range");
      }
    }
  }
  return tokens;
}

// Here a rejected value leaves no gap: 3, 0, 2 becomes 3, 2.
std::vector<int> ReadDiceRow(const Json& values) {
  std::vector<int> row;
  for (const Json& value : values.Items()) {
    IsDieValue(value.Int()) ? row.push_back(value.Int())
                            : Log::Error("The die value ", value.Int(), " is out of range");
  }
  return row;
}

std::optional<int> ReadPeerOnTurn(const Json& data, int playerCount) {
  const int peerId = data["current_turn_peerid"].Int();
  if (IsPeerId(peerId, playerCount)) return peerId;
  Log::Error("The peer on turn is out of range: ", peerId);
  return std::nullopt;
}

}  // namespace

// Members are initialised in the order of their declaration, so `seating` must stay declared
// before `size`, which is computed from it.
RoomSnapshot::RoomSnapshot(const Json& data, const std::string& userId)
    : id(data["_id"].Text()),
      mode(ReadGameMode(data)),
      entryBet(ReadEntryBet(data)),
      seating(ReadSeatingInOrder(data["userdata"], userId, kReader)),
      size(ReadRoomSize(data, seating)) {}

// The base is complete before the members start, which is why `size` can be used here. The turn's
// time is clamped to 0 to 3600 seconds before it is narrowed to float: -2 gives 0 and 5000 gives
// 3600.
MatchSnapshot::MatchSnapshot(const Json& data, const std::string& userId)
    : RoomSnapshot(data, userId),
      isPrivate(data["with_friend"].Bool()),
      boostsLeft(data["remain_booster_dicecount"].Int()),
      isUserInAutoPlay(data["is_automove"].Bool()),
      eventId(data["event_id"].Int()),
      tokens(ReadTokens(data["tokendata"], size)),
      peerOnTurn(ReadPeerOnTurn(data, size)),
      secondsLeft(static_cast<float>(std::clamp(data["current_timer_time"].Number(), 0.0, kLongestTurnSeconds))),
      diceRow(ReadDiceRow(data["current_dice_value"])),
      hasToRoll(data["is_roll_dice"].Bool()) {}

// The code is kept as text: that of a private team room begins with a zero.
LobbySnapshot::LobbySnapshot(const Json& data, const std::string& userId)
    : id(data["_id"].Text()),
      code(data["room_code"].Text()),
      mode(ReadGameMode(data)),
      entryBet(ReadEntryBet(data)),
      ownerSlot(data["game_start_button_indexid"].Int()),
      seating(ReadSeatingBySlot(data["userdata"], userId, kReader)) {}
