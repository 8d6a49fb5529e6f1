/*
 * Sets up the shared boost picker for an offline match, with one price for every kind. Offer
 * readies it before play, and PerformPowerUpDice charges and rolls in one call.
 */
#include "offline/offline_boost_dice_manager.h"

#include "lobby/panels/ui_manager.h"
#include "server/multi_player_manager.h"

namespace {

constexpr int kBoostsPerMatch = 5;
constexpr int powerUpDiceDiamondCutAmount = 5;

}  // namespace

OfflineBoostDiceManager::OfflineBoostDiceManager()
    : OfflineBoostDiceManager(UIManager::PanelNamed("powerUpDicePanelParentForOfflineGamePlay")) {}

// The public constructor looks the panel up once and delegates here, because the base class is
// built before the member that keeps the node.
OfflineBoostDiceManager::OfflineBoostDiceManager(const Node& panel)
    : BoostPicker(UIManager::instance->offlineGamePlayParent, panel), powerUpDicePanelParentForOfflineGamePlay(panel) {
  totalPowerUpDiceAllowToBoostPerGame = kBoostsPerMatch;
  SetPowerUpDiceButtonsTextAndArrayValue();
}

void OfflineBoostDiceManager::SetPowerUpDiceButtonsTextAndArrayValue() {
  for (int kind = 0; kind < kBoostKinds; ++kind) {
    SetPrice(static_cast<PowerUpDiceNameEnum>(kind), powerUpDiceDiamondCutAmount);
  }
}

void OfflineBoostDiceManager::Offer(bool offered) {
  ResetBoosts();
  powerUpDiceButton.SetInteractable(offered);
  powerUpDiceButton.SetActive(offered);
}

// A kind must be selected; the caller asks SelectedKind first, so an ordinary roll costs nothing.
int OfflineBoostDiceManager::PerformPowerUpDice() {
  MultiPlayerManager::instance->ChargeOfflineBoost(powerUpDiceDiamondCutAmount);
  return RollSelectedKind(/*withoutSix=*/false);
}
