/*
 * Adds the online purchase to BoostPicker: the allowance text, and a request to the server with
 * each boosted roll.
 */
#include "match/online/boost_dice_manager.h"

#include "lobby/panels/ui_manager.h"
#include "platform/text.h"
#include "server/multi_player_manager.h"

BoostDiceManager::BoostDiceManager()
    : BoostPicker(UIManager::instance->gamePlayParent, UIManager::instance->powerUpDicePanelParent),
      perGameBoostInfoTextRefOfBoostDiceInfoPanel(
          UIManager::instance->powerUpDicePanelParent.Find("Panel_SelectPowerUpDices/Text_PerGameBoostInfo")) {}

void BoostDiceManager::SetBoostsPerGame(int allowance) {
  totalPowerUpDiceAllowToBoostPerGame = allowance;
  perGameBoostInfoTextRefOfBoostDiceInfoPanel.SetText(
      Concat("You can use boost dice only ", allowance, " times in one game"));
}

// A kind must be selected, or value() has nothing to give. The request carries the price cut to a
// whole number and goes out before the roll.
int BoostDiceManager::PerformPowerUpDice(bool afterTwoSixes) {
  const PowerUpDiceNameEnum kind = SelectedKind().value();
  MultiPlayerManager::instance->RequestBoostDices(kind, static_cast<int>(PriceOf(kind)));
  return RollSelectedKind(afterTwoSixes);
}
