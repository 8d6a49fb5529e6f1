// The rules of the game as pure functions. Online, offline and tutorial play all decide by these.
#pragma once

#include <array>
#include <source_location>
#include <span>
#include <vector>

#include "match/global_storage.h"

enum PowerUpDiceNameEnum { ODD_DICES, EVEN_DICES, LOW_DICEC, MEDIUM_DICES, HIGH_DICES };
constexpr int kBoostKinds = HIGH_DICES + 1;

namespace rules {

// ---- Seats ----

constexpr int PartnerOf(int seat) { return (seat + 2) % kSeats; }
// The seat at a place of the turn order: two players face each other.
constexpr int SeatAt(int place, int playerSize) { return playerSize == 2 ? 2 * place : place; }
constexpr int ColorOf(int seat, int userColor) { return (userColor + seat) % kSeats; }

// ---- Squares ----

constexpr int kNoSquare = -1;

constexpr bool IsPathIndex(int index) { return index >= CIRCULAR_ROUND_LAST_POSITION && index <= FINAL_POSITION; }
// The number by which tokens of all seats meet; `kNoSquare` in the yard. A seat or an index off the board is a
// diagnostic that names the caller, and has no square either.
int GetGlobalPosition(int seat, int index, std::source_location caller = std::source_location::current());
bool CheckIsTokenAtSafePosition(int square);
Vec2 PointOf(int seat, int token, int index);

// ---- Moves ----

bool CanMove(int index, int value);
// The path indexes that a move visits. While its home column is locked a token goes round again.
std::vector<int> Steps(int index, int value, bool homeLocked);
// The last of those steps. `CanMove` must hold.
int Target(int index, int value, bool homeLocked);

// ---- Meetings ----

// Whether a token of `seat` is captured when one of `mover` lands on its square; if not, the two share it.
bool IsCaptured(int seat, int mover, int square, bool teamUp);

struct StackPlace {
  float scale = 1;
  Vec2 offset;
};
float StackScale(int count);
// Where the token at `place`, from 0, is drawn among `count` on one square; `count` is at most `kLargestStack`.
StackPlace PlaceInStack(int place, int count);

// ---- Rolls ----

// The values that a boost die may roll.
std::span<const int> BoostValues(PowerUpDiceNameEnum kind, bool withoutSix);

// A player's latest rolls, which decide the catch-up six: the 6 that is given to one who has no token on the way.
struct RollHistory {
  static constexpr int kNone = -1;

  // `leastMisses` is how many rolls in a row, all with no token on the way, must have missed the 6.
  bool IsCatchUpSixDue(bool noTokenOnTheWay, int leastMisses) const;
  bool EndsWithTwoSixes() const;
  void Record(int value, bool noTokenOnTheWay);
  // After a capture or a token's finish: the next roll is no catch-up six.
  void Restart();

  std::array<int, 2> last2DiceValueArray = {kNone, kNone};  // the older first
  int nonSixDiceCounter = 0;
};

}  // namespace rules
