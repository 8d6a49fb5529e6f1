// Steps through a list of entry bets on a `BetStepper`, and makes the one it shows the bet of the next room.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/node.h"

class BetStepper {
 public:
  // What tells the panels' steppers apart.
  struct Wording {
    const char* unit;  // follows the amount
    // For the diagnostic reports.
    const char* fileName;
    const char* methodName;
    const char* emptyListReason;
    const char* emptyListLine;
    const char* outOfRangeLine;
  };

  BetStepper(const Node& panel, const Node& root, const Wording& wording);

  // The action gets -1 from the minus and +1 from the plus.
  void Bind(const std::function<void(int step)>& step);
  void Rewind() { currentSelectedRoomIndex = 0; }
  // A step of 0 only redraws. Without any bet to show, the panel closes and the answer is false.
  bool Step(const std::vector<int>& bets, int step);
  void ShowPrize(int64_t prize) const;
  // Goes back to the first bet, if the panel is open.
  void Restart();

 private:
  Node panel_;
  Node roomSelectionEntryTextRef;
  Node roomSelectionWinnerTextRef;
  Node decrement_;
  Node increment_;
  Wording wording_;
  std::function<void(int step)> step_;
  int currentSelectedRoomIndex = 0;
};
