// The boost dice of an online match. The room fixes their prices and how many a player may use; the server charges.
#pragma once

#include "match/pieces/boost_picker.h"
#include "platform/engine/manager.h"

class BoostDiceManager : public Manager<BoostDiceManager>, public BoostPicker {
 public:
  BoostDiceManager();

  // Sets the allowance and the text that tells of it, but not the boosts left.
  void SetBoostsPerGame(int allowance);
  // Rolls the selected kind and sends the purchase. After two sixes no third is rolled.
  int PerformPowerUpDice(bool afterTwoSixes);

 private:
  const Node perGameBoostInfoTextRefOfBoostDiceInfoPanel;
};
