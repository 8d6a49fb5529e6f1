/*
 * Holds the arithmetic of the game, apart from the scene: where a path index lies, which steps a
 * value gives, who is captured, how stacks are drawn and when a six is due. Each seat counts its
 * own path, and GetGlobalPosition turns a seat and an index into a square that seats can compare.
 * Steps is the single source of movement, as Target is just its last entry. RollHistory is the
 * only part here that keeps state between rolls.
 */
#include "match/rules.h"

#include <algorithm>

#include "lobby/panels/ui_manager.h"
#include "platform/text.h"
#include "server/multi_player_manager.h"

namespace rules {
namespace {

// What was going on around a bad lookup, for a report that is read long after. Without a game there is no match.
std::string MatchAround(std::source_location caller) {
  const MultiPlayerManager* server = MultiPlayerManager::instance;
  const UIManager* ui = UIManager::instance;
  return Concat(" & IsComeFromThePreviousRoom = ", ui && ui->isComeFromThePreviousRoom,
                " & UserId = ", server ? server->USER_ID : "", " & RoomId = ", server ? server->ROOM_ID : "",
                " & Caller = ", caller.function_name(), ":", caller.line(),
                " & IsOnlineGamePlayOnGoing = ", server && server->isOnlineGamePlayOnGoing,
                " & IsWatching = ", server && server->isPlayerWinTheGameAndWatchingGamePlay);
}

// The lock matters only on kLastSharedIndex, where it sends the token round again by way of the
// extra square and then 0, instead of into the home column.
int NextIndex(int index, bool homeLocked) {
  if (index == CIRCULAR_ROUND_LAST_POSITION) return 0;
  return index == kLastSharedIndex && homeLocked ? CIRCULAR_ROUND_LAST_POSITION : index + 1;
}

}  // namespace

int GetGlobalPosition(int seat, int index, std::source_location caller) {
  const bool isSeat = seat >= 0 && seat < kSeats;
  // The yard is no square of the board, so this is an ordinary answer and is not reported.
  if (index == START_POSITION || (index == CIRCULAR_ROUND_LAST_POSITION && !isSeat)) return kNoSquare;
  // The extra square is the one after the seat's last shared square, and the remainder carries it
  // past the end of the ring.
  if (index == CIRCULAR_ROUND_LAST_POSITION) return (GetGlobalPosition(seat, kLastSharedIndex) + 1) % kSharedSquares;
  if (isSeat && index >= 0 && index < kPathLength) return GlobalStorage::tokensGlobalPosition[seat][index];

  // A bad lookup is reported and then answered like the yard, so callers go on with kNoSquare.
  UIManager::PrintCustomExceptionMessageForInformation(
      "GamePlayManager", "GetGlobalPosition", "708",
      Concat("PlayerId Or TokenPositionIndex Is Max From The Length Of The Array : PlayerId = ", seat,
             " & TokenPositionIndex = ", index, MatchAround(caller)));
  return kNoSquare;
}

bool CheckIsTokenAtSafePosition(int square) { return std::ranges::count(GlobalStorage::safePositionList, square) > 0; }

Vec2 PointOf(int seat, int token, int index) {
  if (index == START_POSITION) return GlobalStorage::playerInitialPositions.at(seat).at(token);
  if (index == CIRCULAR_ROUND_LAST_POSITION) return GlobalStorage::globalPositions.at(GetGlobalPosition(seat, index));
  return GlobalStorage::playersPathPositions.at(seat).at(index);
}

// The final square needs an exact roll: two squares away, a 2 fits and a 3 does not.
bool CanMove(int index, int value) { return index == START_POSITION ? value == kSix : index + value <= FINAL_POSITION; }

std::vector<int> Steps(int index, int value, bool homeLocked) {
  // Leaving the yard uses up the whole six for a single step.
  if (index == START_POSITION) return {0};
  std::vector<int> steps;
  while (std::ssize(steps) < value && index < FINAL_POSITION) {
    index = NextIndex(index, homeLocked);
    steps.push_back(index);
  }
  return steps;
}

// back() needs at least one step, so ask only for values that CanMove accepts.
int Target(int index, int value, bool homeLocked) { return Steps(index, value, homeLocked).back(); }

bool IsCaptured(int seat, int mover, int square, bool teamUp) {
  return seat != mover && !CheckIsTokenAtSafePosition(square) && !(teamUp && PartnerOf(seat) == mover);
}

float StackScale(int count) {
  constexpr float kVanishingCount = 13;
  // Two tokens are drawn at about 0.85 and four at about 0.69. The count must stay below 13, where
  // nothing would be left.
  return count == 1 ? 1 : 1 - static_cast<float>(count) / kVanishingCount;
}

StackPlace PlaceInStack(int place, int count) {
  if (count == 1) return {};
  // The table starts with pairs, hence count - 2.
  return {StackScale(count), GlobalStorage::TogetherAdjustmentPosition.at(count - 2).at(place)};
}

std::span<const int> BoostValues(PowerUpDiceNameEnum kind, bool withoutSix) {
  static const std::array<std::vector<int>, kBoostKinds> powerUpDiceArrays = {
      {{1, 3, 5}, {2, 4, 6}, {1, 2}, {3, 4}, {5, 6}}};
  const std::span<const int> values = powerUpDiceArrays.at(kind);
  // A six can only stand last in these sorted lists, so looking at the back is enough: {2, 4, 6}
  // gives {2, 4}, and {1, 3, 5} stays whole.
  return withoutSix && values.back() == kSix ? values.first(values.size() - 1) : values;
}

bool RollHistory::IsCatchUpSixDue(bool noTokenOnTheWay, int leastMisses) const {
  const auto [older, newer] = last2DiceValueArray;
  return noTokenOnTheWay && older != kNone && older != kSix && newer != kSix && nonSixDiceCounter >= leastMisses;
}

bool RollHistory::EndsWithTwoSixes() const { return last2DiceValueArray == std::array{kSix, kSix}; }

void RollHistory::Record(int value, bool noTokenOnTheWay) {
  // Counts misses in a row with no token on the way; a six or a token on the way sets it to 0.
  // After 3 and 5 it is 2, enough for a leastMisses of 2.
  nonSixDiceCounter = value != kSix && noTokenOnTheWay ? nonSixDiceCounter + 1 : 0;
  last2DiceValueArray = {last2DiceValueArray[1], value};
}

void RollHistory::Restart() {
  last2DiceValueArray[0] = kNone;
  nonSixDiceCounter = 0;
}

}  // namespace rules
