#include "offline/offline_computer_player_logic_manager.h"

#include <algorithm>
#include <functional>

#include "match/rules.h"

namespace {

// From here on a token is near enough to its home column to be hurried in.
constexpr int kNearHome = 45;

}  // namespace

// The computer is a plain opponent: it only adds the value to the index, so it overlooks the extra lap, and it takes
// any meeting for a capture, also one on a safe square or with a partner.
auto OfflineComputerPlayerLogicManager::CheckComputerTokenMovePosibilities(
    const std::vector<MovableToken>& movableTokensList, int seat, const std::vector<int>& otherSquares) -> Choice {
  using Preference = std::function<bool(int from, int target)>;
  const Preference leavesTheYard = [](int from, int) { return from == START_POSITION; };
  const Preference captures = [&](int, int to) {
    return std::ranges::count(otherSquares, rules::GetGlobalPosition(seat, to)) > 0;
  };
  const Preference finishes = [](int, int to) { return to == FINAL_POSITION; };
  // The safe squares repeat with each arm of the cross, so they are at the same path indexes for every seat.
  const Preference reachesSafety = [](int, int to) { return rules::CheckIsTokenAtSafePosition(to); };
  const Preference headsHome = [](int from, int to) { return from >= kNearHome && to > kLastSharedIndex; };

  for (const Preference& prefers : {leavesTheYard, captures, finishes, reachesSafety, headsHome}) {
    for (int token = 0; token < std::ssize(movableTokensList); ++token) {
      const auto& [from, values] = movableTokensList[token];
      for (const int value : values) {
        if (prefers(from, from + value)) return {token, value};
      }
    }
  }
  return {0, movableTokensList.at(0).values.at(0)};
}
