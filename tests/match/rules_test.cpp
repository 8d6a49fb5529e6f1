/*
 * Checks the board geometry and the move rules as plain functions, with no running game. The tests
 * share one numbering: a seat and a path index give a square, and the shared squares are where
 * seats can meet. Tables of cases carry the expected values, and loops over whole paths, squares
 * and stacks check properties that must hold throughout. RollHistory is the one piece that keeps
 * state between calls, so its tests build a history before asking it anything.
 */
#include "match/rules.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "platform/log.h"

namespace {

using testing::ElementsAre;

// The extra index between 50 and 0, for a token that passes its home column instead of turning
// into it.
constexpr int kLap = CIRCULAR_ROUND_LAST_POSITION;

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Shared squares start 13 further on for each seat and wrap at 52: seat 1 at index 40 is 13 + 40 -
// 52 = 1, the same square and point as seat 0 would have at index 1. Home columns have numbers of
// their own, so they never meet: seat 1 at index 55 is 205, seat 2 at index 56 is 306.
TEST(Rules, PathIndexesMeetOnNumberedSquares) {
  const struct {
    int seat, index, square;
    Vec2 point;
  } cases[] = {
      {0, 0, 0, {-0.35f, -2.1f}},    {0, 5, 5, {-0.7f, -0.35f}},      {0, 50, 50, {0, -2.45f}},
      {0, 51, 101, {0, -2.1f}},      {0, kLap, 51, {-0.35f, -2.45f}}, {1, kLap, 12, {-2.45f, 0.35f}},
      {2, kLap, 25, {0.35f, 2.45f}}, {3, kLap, 38, {2.45f, -0.35f}},  {1, 40, 1, {-0.35f, -1.75f}},
      {1, 55, 205, {-0.7f, 0}},      {2, 0, 26, {0.35f, 2.1f}},       {2, 56, 306, {0, 0.35f}},
      {3, 12, 51, {-0.35f, -2.45f}}, {3, 56, 406, {0.35f, 0}},        {3, -1, -1, {1.8689f, -1.2605f}},
  };
  for (const auto& [seat, index, square, point] : cases) {
    SCOPED_TRACE(testing::Message() << "seat " << seat << ", index " << index);
    EXPECT_EQ(rules::GetGlobalPosition(seat, index), square);
    EXPECT_LT(Distance(rules::PointOf(seat, 1, index), point), 1e-4);
  }
}

TEST(Rules, AnIndexOrSeatOffTheBoardIsReportedAndHasNoSquare) {
  std::vector<std::string> lines;
  const Log log(LogLevel::Error, [&lines](LogLevel /*level*/, const std::string& line) { lines.push_back(line); });
  const struct {
    int seat, index;
    bool isReported;
  } cases[] = {
      {0, FINAL_POSITION + 1, true}, {3, -3, true}, {4, 0, true}, {-1, 5, true}, {4, kLap, false}, {4, -1, false},
      {kSeats, -1, false},
  };
  for (const auto& [seat, index, isReported] : cases) {
    SCOPED_TRACE(testing::Message() << "seat " << seat << ", index " << index);
    const int before = log.DiagnosticCount();
    EXPECT_EQ(rules::GetGlobalPosition(seat, index), rules::kNoSquare);
    EXPECT_EQ(log.DiagnosticCount() - before, isReported ? 1 : 0);
  }
  // Four of the seven cases are marked as reported; the yard and lap indexes give no square for a
  // bad seat, but no line either.
  ASSERT_THAT(lines, testing::SizeIs(4));
  EXPECT_THAT(lines[0], testing::StartsWith("CUSTOM = GamePlayManager : GetGlobalPosition : Line No.: 708 => "
                                            "PlayerId Or TokenPositionIndex Is Max From The Length Of The Array : "
                                            "PlayerId = 0"));
}

TEST(Rules, EveryPathGoesFromNeighbourToNeighbourAndNeverCrossesItself) {
  for (int seat = 0; seat < kSeats; ++seat) {
    std::set<int> squares = {rules::GetGlobalPosition(seat, 0)};
    for (int index = 1; index <= FINAL_POSITION; ++index) {
      // Neighbouring squares are 0.35 apart, so a diagonal step round a corner is about 0.495 and
      // passes, while a skipped square on a straight, 0.7, fails.
      EXPECT_LT(Distance(rules::PointOf(seat, 0, index - 1), rules::PointOf(seat, 0, index)), 0.5) << index;
      EXPECT_TRUE(squares.insert(rules::GetGlobalPosition(seat, index)).second);
    }
  }
}

TEST(Rules, OnlyASixLeavesTheYardAndTheFinalSquareIsHitExactly) {
  EXPECT_TRUE(rules::CanMove(START_POSITION, 6));
  EXPECT_FALSE(rules::CanMove(START_POSITION, 5));
  // 52 + 4 is exactly 56, the final square; a 5 would overshoot it.
  EXPECT_TRUE(rules::CanMove(52, 4));
  EXPECT_FALSE(rules::CanMove(52, 5));
  EXPECT_FALSE(rules::CanMove(FINAL_POSITION, 1));
  EXPECT_TRUE(rules::CanMove(kLap, 1));
}

// The way parts after index 50: an open column leads to 51, a locked one to the lap index and then
// 0. So 49 with a 4 becomes 50, lap, 0, 1 when locked. A token already on the lap index goes on to
// 0 even if the column is open, and leaving the yard is one step although it takes a 6.
TEST(Rules, ALockedHomeColumnSendsTheTokenRoundAgain) {
  const struct {
    int index, value;
    bool locked;
    std::vector<int> steps;
  } cases[] = {
      {START_POSITION, 6, false, {0}},
      {47, 4, false, {48, 49, 50, 51}},
      {47, 4, true, {48, 49, 50, kLap}},
      {49, 4, true, {50, kLap, 0, 1}},
      {50, 6, true, {kLap, 0, 1, 2, 3, 4}},
      {kLap, 3, true, {0, 1, 2}},
      {kLap, 1, false, {0}},
      {54, 2, false, {55, 56}},
      {48, 2, true, {49, 50}},
  };
  for (const auto& [index, value, locked, steps] : cases) {
    EXPECT_EQ(rules::Steps(index, value, locked), steps);
    EXPECT_EQ(rules::Target(index, value, locked), steps.back());
  }
  // Steps ends at the final square rather than running past it, so a value too large gives a
  // shorter path; refusing the move is left to CanMove.
  EXPECT_THAT(rules::Steps(54, 6, false), ElementsAre(55, 56));
}

// The last argument turns on team play, where seats two apart are partners and spare each other.
TEST(Rules, OnlyOpponentsOffTheSafeSquaresAreCaptured) {
  EXPECT_TRUE(rules::IsCaptured(2, 0, 5, false));
  EXPECT_TRUE(rules::IsCaptured(1, 0, 51, true));
  EXPECT_FALSE(rules::IsCaptured(2, 0, 5, true));
  EXPECT_FALSE(rules::IsCaptured(1, 3, 5, true));
  EXPECT_FALSE(rules::IsCaptured(0, 0, 5, false));
  for (int square = 0; square < kSharedSquares; ++square) {
    EXPECT_EQ(rules::IsCaptured(1, 0, square, false), square % 13 != 0 && square % 13 != 8) << square;
  }
}

TEST(Rules, NoTwoTokensOfAStackHideEachOther) {
  EXPECT_EQ(rules::PlaceInStack(0, 1).scale, 1);
  EXPECT_NEAR(rules::PlaceInStack(0, 2).scale, 0.846, 1e-3);
  EXPECT_NEAR(rules::PlaceInStack(7, 8).scale, 0.385, 1e-3);
  for (int count = 2; count <= kLargestStack; ++count) {
    for (int place = 0; place < count; ++place) {
      for (int other = 0; other < place; ++other) {
        EXPECT_GT(Distance(rules::PlaceInStack(place, count).offset, rules::PlaceInStack(other, count).offset), 0.05);
      }
    }
  }
}

// Misses are counted back to the latest six, and two are needed even when leastMisses is 0: {2, 5}
// is due, {2} and {6, 1} are not.
TEST(Rules, TheCatchUpSixComesAfterEnoughMisses) {
  const struct {
    std::vector<int> rolls;
    int leastMisses;
    bool due;
  } cases[] = {
      {{3, 2, 5, 1}, 4, true}, {{3, 2, 5}, 4, false}, {{3, 6, 2, 5, 1}, 4, false}, {{6, 3, 2, 5, 1}, 4, true},
      {{2, 5}, 0, true},       {{2}, 0, false},       {{6, 1}, 0, false},          {{1, 6}, 0, false},
  };
  for (const auto& [rolls, leastMisses, due] : cases) {
    rules::RollHistory history;
    for (const int roll : rolls) history.Record(roll, true);
    EXPECT_EQ(history.IsCatchUpSixDue(true, leastMisses), due) << testing::PrintToString(rolls);
    EXPECT_FALSE(history.IsCatchUpSixDue(false, leastMisses));
    history.Restart();
    EXPECT_FALSE(history.IsCatchUpSixDue(true, leastMisses));
  }

  rules::RollHistory history;
  for (const int roll : {1, 2, 3, 4}) history.Record(roll, roll != 2);
  EXPECT_FALSE(history.IsCatchUpSixDue(true, 4)) << "a roll with a token on the way starts the count again";
}

TEST(Rules, ABoostCanBeKeptFromAThirdSix) {
  const auto values = [](PowerUpDiceNameEnum kind, bool withoutSix) {
    const auto set = rules::BoostValues(kind, withoutSix);
    return std::vector(set.begin(), set.end());
  };
  EXPECT_THAT(values(EVEN_DICES, false), ElementsAre(2, 4, 6));
  EXPECT_THAT(values(EVEN_DICES, true), ElementsAre(2, 4));
  EXPECT_THAT(values(HIGH_DICES, true), ElementsAre(5));
  EXPECT_THAT(values(ODD_DICES, true), ElementsAre(1, 3, 5));
}

}  // namespace
