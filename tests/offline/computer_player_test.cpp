/*
 * Checks which token and value the computer picks, given its movable tokens with their usable
 * values and the squares held by others. The call is static, so each row of the table stands
 * alone.
 */
#include <gtest/gtest.h>

#include "offline/offline_computer_player_logic_manager.h"

using Computer = OfflineComputerPlayerLogicManager;

// A choice is the token's place in the list, then the value. In the last row 1 + 2 is path index
// 3, but that is square 16, so the 3 among the other squares is no capture.
TEST(ComputerPlayer, FollowsItsOrderOfPreferences) {
  struct Case {
    const char* why;
    std::vector<Computer::MovableToken> tokens;
    std::vector<int> otherSquares;
    Computer::Choice expected;
  };
  // Seat 1 is on turn, so path index i is square 13 + i.
  const std::vector<Case> cases = {
      {"the first yard token, before a capture", {{9, {6, 3}}, {-1, {6}}, {-1, {6}}}, {25}, {1, 6}},
      {"a capture before a finish", {{53, {3}}, {9, {6, 3}}}, {25}, {1, 3}},
      {"a meeting on a safe square counts as a capture", {{53, {3}}, {5, {3}}}, {21}, {1, 3}},
      {"a finish before safety", {{5, {6, 3}}, {53, {3}}}, {-1}, {1, 3}},
      {"safety before the home column", {{49, {3}}, {31, {6, 3}}}, {}, {1, 3}},
      {"the home column before anything else", {{1, {6, 2}}, {44, {6, 2}}, {46, {2, 6}}}, {}, {2, 6}},
      {"else the first value of the first token", {{1, {6, 2}}, {14, {6, 2}}}, {3}, {0, 6}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Computer::CheckComputerTokenMovePosibilities(each.tokens, 1, each.otherSquares), each.expected)
        << each.why;
  }
}
