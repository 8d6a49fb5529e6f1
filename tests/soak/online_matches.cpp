// Four real games play one match after another, in every kind of room. Storms of lost, repeated and late events, cut
// links and killed games alternate with calms, in which every board must equal the server's and every turn be playable.
#include <gmock/gmock.h>

#include <iostream>

#include "match/rules.h"
#include "platform/text.h"
#include "soak/soak.h"
#include "support/match_table.h"

namespace {

enum class RoomKind { RandomOfTwo, TeamByCode, Private, RandomOfFour, TeamQuickMatch, PrivateTeam };
constexpr int kRoomKinds = 6;

class OnlineMatches : public testing::Test {
 protected:
  // Twelve seeds in a row make every kind of room in both modes.
  void PlayMatch(int64_t seed) {
    chance_ = Chance(seed);
    const bool quick = seed / kRoomKinds % 2 == 1;
    const bool fromTheYard = seed % 7 == 0;
    table.OverrideSettings({{"start_coins", 1'000'000},
                            {"start_positions", fromTheYard ? Json() : AnyPositions(quick)},
                            {"start_with_capture", quick && !fromTheYard}});
    Seat(static_cast<RoomKind>(seed % kRoomKinds), quick);

    while (PlayThroughACalm() && PlayThroughAStorm()) ++storms;
    // The move that ends a match has no later event to show that it was lost, so after a storm only the way home
    // counts.
    for (int player = 0; player < kSeats; ++player) {
      table.SetAway(player, false);
      const std::string user = "/inspect/users/" + table.UserId(player);
      table.WatchUntil(player, [&](const View&) { return table.server.Get(user)["online"].Bool(); });
      table.players[player].ReachLobby();
      EXPECT_EQ(table.players[player].Look().look["diagnostics"].Int(), 0) << table.players[player].Log();
    }
  }

  MatchTable table{kSeats, {{"start_coins", 1'000'000}}};
  int storms = 0;

 private:
  // Near the end, but with time for a few storms and captures.
  Json AnyPositions(bool quick) {
    std::vector<Json> seats;
    for (int seat = 0; seat < kSeats; ++seat) {
      const auto from = [this](int index) { return index + chance_.Pick(10); };
      seats.push_back(quick ? Json::Array({-1, from(0), from(10), from(25)})
                            : Json::Array({56, 56, from(45), from(35)}));
    }
    return Json::Array(seats);
  }

  void Seat(RoomKind kind, bool quick) {
    seated_ = kind == RoomKind::RandomOfTwo ? 2 : kind == RoomKind::Private ? 2 + chance_.Pick(3) : kSeats;
    for (int player = seated_; player < kSeats; ++player) table.SetAway(player, true);

    if (kind == RoomKind::RandomOfTwo || kind == RoomKind::RandomOfFour) return table.JoinRandomRoom(seated_, quick);
    if (kind == RoomKind::Private || kind == RoomKind::PrivateTeam) {
      const std::string code = table.CreateTable(/*teamUp=*/kind == RoomKind::PrivateTeam, quick);
      for (int player = 1; player < seated_; ++player) table.JoinByCode(player, "Button_PlayWithFriends", code);
      if (kind == RoomKind::Private) table.StartPrivateMatch(0);
      return;
    }
    const bool byCode = kind == RoomKind::TeamByCode;
    if (byCode) table.JoinByCode(1, "Button_TeamUp", table.CreateTeam(quick));
    for (int player = byCode ? 2 : 0; player < kSeats; ++player) table.JoinTeamQuickMatch(player, quick);
  }

  // Both are false once the match is over.
  bool PlayThroughACalm() {
    int taps = 2 + chance_.Pick(8);
    table.PlayUntil([&taps](const Json& room) { return taps-- == 0 || MatchTable::IsOver(room); });
    return !MatchTable::IsOver(table.Room());
  }

  bool PlayThroughAStorm() {
    for (int player = 0; player < seated_; ++player) table.Disturb(player, AnyFaults());
    table.PlayBlind(1 + chance_.Pick(8));
    if (chance_.OneIn(5)) table.players[chance_.Pick(seated_)].Restart();
    table.PlayBlind(chance_.Pick(8));

    for (int player = 0; player < seated_; ++player) table.Disturb(player, Json::Object());
    table.PlayBlind(1);  // only the next event shows a game that it has lost the last
    return table.Recover();
  }

  Json AnyFaults() {
    if (chance_.OneIn(10)) return {{"cut_seconds", chance_.Pick(30)}};
    const auto rate = [this] { return chance_.OneIn(2) ? 0.2 : 0.0; };
    return {{"drop_rate", rate()}, {"repeat_rate", rate()}, {"delay_rate", rate()}, {"delay_seconds", chance_.Pick(9)}};
  }

  Chance chance_{0};
  int seated_ = 0;
};

TEST_F(OnlineMatches, ComeThroughABadNetwork) {
  const Soak& soak = *Soak::instance;
  for (int64_t seed = soak.seed; seed < soak.seed + soak.onlineMatches && !HasFailure(); ++seed) {
    SCOPED_TRACE(Concat("--seed ", seed));
    if (soak.trace) std::cout << "match " << seed << std::endl;
    ASSERT_NO_THROW(PlayMatch(seed));
  }
  EXPECT_THAT(table.server.Log(), testing::Not(testing::HasSubstr("failed")));
  std::cout << storms << " storms\n";
}

}  // namespace
