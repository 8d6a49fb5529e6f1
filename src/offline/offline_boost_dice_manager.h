// The boost dice of a match against the computer: a fixed allowance at a fixed price, which needs no connection.
#pragma once

#include "match/pieces/boost_picker.h"

class OfflineBoostDiceManager : public BoostPicker {
 public:
  OfflineBoostDiceManager();

  // At the start of a match: the whole allowance, or no boost button at all.
  void Offer(bool offered);
  // Spends and charges the selected boost, and gives the value of its roll.
  int PerformPowerUpDice();

  const Node powerUpDicePanelParentForOfflineGamePlay;

 private:
  explicit OfflineBoostDiceManager(const Node& panel);

  void SetPowerUpDiceButtonsTextAndArrayValue();
};
