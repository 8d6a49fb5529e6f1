// The computer player. It keeps no state: each choice is made afresh from the board, by a fixed order of preferences.
#pragma once

#include <vector>

struct OfflineComputerPlayerLogicManager {
  struct MovableToken {
    int currentPositionIndex;
    // The values that it can use, in the order of the dice row; at least one.
    std::vector<int> values;
  };

  struct Choice {
    int token;  // a place in the list of movable tokens
    int diceValue;

    bool operator==(const Choice&) const = default;
  };

  // `seat` is the seat on turn, and `otherSquares` holds the square of every token of every other seat on the board.
  static Choice CheckComputerTokenMovePosibilities(const std::vector<MovableToken>& movableTokensList, int seat,
                                                   const std::vector<int>& otherSquares);
};
