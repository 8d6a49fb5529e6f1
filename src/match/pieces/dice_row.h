// The values that a seat has rolled in its turn and not yet spent, with their pictures.
#pragma once

#include <vector>

#include "platform/engine/node.h"

class DiceRow {
 public:
  // A right-hand seat's row grows to the left, so its newest picture stands first.
  DiceRow(Node panel, bool newestFirst) : showDiceInRowParentPanelRef(std::move(panel)), newestFirst_(newestFirst) {}

  // In the order rolled.
  const std::vector<int>& Values() const { return diceStorageList; }
  bool IsEmpty() const { return diceStorageList.empty(); }

  void Add(int value);
  // Removes the value once, if it is there.
  void Spend(int value);
  void Clear();
  int TimesCleared() const { return timesCleared_; }

 private:
  const Node showDiceInRowParentPanelRef;
  const Node showDiceInRowContentImageRef = showDiceInRowParentPanelRef.Find("Image_Dice");
  const bool newestFirst_;
  std::vector<int> diceStorageList;
  int timesCleared_ = 0;
};
