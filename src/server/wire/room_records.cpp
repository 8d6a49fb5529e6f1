/*
 * Reads the records that describe a room: players, seats, size, mode, bet, prizes and boosts.
 * Numbers that become a slot, a colour or an enum value pass through ReadUpTo, which logs a bad
 * one and returns nothing; its callers fall back to zero, skip the entry or pass the empty value
 * on. The two seating readers share the same helpers and differ in where the peer id comes from.
 * The seating has to be read before the room size, which is checked against it.
 */
#include "server/wire/room_records.h"

#include <algorithm>
#include <limits>

#include "platform/log.h"
#include "server/wire/ranges.h"

namespace {

constexpr int kPaidRanks = 3;

// The number under `key` if it lies from 0 to `highest`.
std::optional<int> ReadUpTo(const Json& record, std::string_view key, int highest) {
  const int number = record[key].Int();
  if (number >= 0 && number <= highest) return number;
  Log::Error('"', key, "\" is out of range: ", number);
  return std::nullopt;
}

// Casts any code from 0 to `highest`, so `highest` has to be the last enumerator and the values
// before it must have no gaps. A code out of range becomes the enumerator with value 0.
template <typename Enum>
Enum ReadCode(const Json& record, std::string_view key, Enum highest) {
  return static_cast<Enum>(ReadUpTo(record, key, static_cast<int>(highest)).value_or(0));
}

// `peerId` must already be a place in `players`, as nothing here makes room for it. The own peer
// id and colour are set only for the record whose id equals `userId`; if none does, ownPeerId
// stays empty.
void Seat(Seating& seating, int peerId, const Json& player, const std::string& userId, std::string_view reader) {
  seating.players[peerId] = ReadRoomPlayer(player, reader);
  if (seating.players[peerId]->userID != userId) return;
  seating.ownPeerId = peerId;
  seating.ownColour = ReadUpTo(player, "user_token_color", kSeats - 1).value_or(0);
}

// Passes over empty places. Both readers ask this first, so a player who is listed twice keeps the
// first seat.
bool IsSeated(const Seating& seating, const Json& player) {
  const std::string userId = player["user_id"].Text();
  return std::ranges::any_of(seating.players, [&userId](const auto& each) { return each && each->userID == userId; });
}

}  // namespace

std::string ReadPictureAddress(const Json& record, std::string_view key, std::string_view reader) {
  // The check only adds the error line; the text is read either way.
  if (!record.Has(key)) Log::Error("profile url key not exist ", reader);
  return record[key].Text();
}

RoomPlayers ReadRoomPlayer(const Json& player, std::string_view reader) {
  return {
      .userID = player["user_id"].Text(),
      .userName = PercentDecoded(player["user_name"].Text()),
      .userCoin = player["user_coin"].Text(),
      .totalGamePlay = player["total_gameplay"].Text(),
      .winGames = player["win_game"].Text(),
      .twoPlayerWins = player["win_2play_game"].Text(),
      .fourPlayerWins = player["win_4play_game"].Text(),
      .userLevel = player["user_level"].Text(),
      .loginType = player["login_type"].Text(),
      .appVersion = player["app_version"].Text(),
      .fbAccessToken = player["fb_token"].Text(),
      .userCountryCode = player["user_country_code"].Text(),
      .profileUrl = ReadPictureAddress(player, "profile_picurl", reader),
      .playerStatus = ReadCode(player, "player_status", PlayerStatus::JOIN),
      .userDpIndex = player["user_dp_id"].Int(),
      .isAllowTokenToEnterIntoHomePath = player["is_anytoken_killed"].Bool(),
      .leagueID = player["ledge_id"].Int(),
  };
}

Seating ReadSeatingInOrder(const Json& userdata, const std::string& userId, std::string_view reader) {
  Seating seating;
  for (const Json& player : userdata.Items()) {
    if (IsSeated(seating, player)) continue;
    // The next free place is the peer id, and a repeated player uses none up: the list A, A, B
    // seats A at 0 and B at 1.
    const int peerId = static_cast<int>(seating.players.size());
    if (!IsPeerId(peerId)) {
      Log::Error("The room has no seat for ", player["user_id"].Text());
      continue;
    }
    // Seat writes by index, so the place has to exist first.
    seating.players.emplace_back();
    Seat(seating, peerId, player, userId, reader);
  }
  return seating;
}

Seating ReadSeatingBySlot(const Json& userdata, const std::string& userId, std::string_view reader) {
  Seating seating;
  // All places exist from the start, so a slot that nobody names stays an empty optional and peer
  // ids do not shift.
  seating.players.resize(kSeats);
  for (const Json& player : userdata.Items()) {
    // An entry without members stands for nobody and is passed over without an error line.
    if (player.Members().empty() || IsSeated(seating, player)) continue;
    if (const auto slot = ReadSlot(player)) Seat(seating, *slot, player, userId, reader);
  }
  return seating;
}

std::optional<int> ReadSlot(const Json& record) { return ReadUpTo(record, "index_id", kSeats - 1); }

int ReadRoomSize(const Json& room, const Seating& seating) {
  const int size = room["room_size"].Int();
  // A "room_size" of 2 with three players seated is refused. A seating by slot has kSeats places,
  // filled or not, so only kSeats would pass with it.
  if (size >= kFewestPlayers && size <= kSeats && size >= std::ssize(seating.players)) return size;
  Log::Error("\"room_size\" is out of range: ", size);
  return kSeats;
}

OnlineGamePlayMode ReadGameMode(const Json& room) {
  return ReadCode(room, "game_mode", OnlineGamePlayMode::MASTER_MODE);
}

int ReadEntryBet(const Json& room, std::string_view key) {
  // The upper limit is the largest int, so only a negative bet is refused, and it becomes 0.
  return ReadUpTo(room, key, std::numeric_limits<int>::max()).value_or(0);
}

RoomInfo ReadRoomInfo(const Json& info) {
  RoomInfo read;
  read.entryBet = ReadEntryBet(info, "room_entry_coin");
  read.boostsPerMatch = info["booster_pergame"].Int();
  read.isFromPreviousRoom = info["isfrom_previousroom"].Bool();
  for (const Json& prize : info["winnner_coin_info"].Items()) read.prizes.push_back(prize.Long());
  // Prizes are listed by rank, so the cut drops the lowest ranks: of five, the first three stay.
  if (read.prizes.size() > kPaidRanks) {
    Log::Error("The room info has no rows for ", read.prizes.size(), " prizes");
    read.prizes.resize(kPaidRanks);
  }
  for (const Json& boost : info["booster_list"].Items()) {
    // A boost with an unknown id is left out and the rest move up, so find a price by its `kind`,
    // not by its place.
    const auto kind = ReadUpTo(boost, "booster_id", kBoostKinds - 1);
    if (kind) read.boostPrices.push_back({static_cast<PowerUpDiceNameEnum>(*kind), boost["booster_val"].Int()});
  }
  return read;
}
