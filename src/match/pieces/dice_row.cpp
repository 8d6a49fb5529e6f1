/*
 * Keeps the unspent values and their pictures in step: each picture is a clone named after its
 * value, and Spend finds it by that name.
 */
#include "match/pieces/dice_row.h"

#include <algorithm>

#include "match/global_storage.h"
#include "platform/text.h"

void DiceRow::Add(int value) {
  diceStorageList.push_back(value);
  const Node picture = showDiceInRowContentImageRef.Clone(ToText(value));
  picture.SetPicture(GlobalStorage::diceNormalSprites.at(value - 1));
  if (newestFirst_) picture.SetSiblingIndex(1);
}

void DiceRow::Spend(int value) {
  const auto stored = std::ranges::find(diceStorageList, value);
  if (stored == diceStorageList.end()) return;
  diceStorageList.erase(stored);
  // After two sixes, spending one removes one value and asks for one picture; equal pictures look
  // alike.
  showDiceInRowParentPanelRef.Child(ToText(value)).Destroy();
}

void DiceRow::Clear() {
  diceStorageList.clear();
  ++timesCleared_;
  showDiceInRowParentPanelRef.DestroyClones();
}
