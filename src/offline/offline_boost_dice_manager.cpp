#include "offline/offline_boost_dice_manager.h"

#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"

namespace {

constexpr int kBoostsPerMatch = 5;
constexpr int powerUpDiceDiamondCutAmount = 5;

// The server hears of the charge at the next sign-in. Until then it is kept under the user's id.
void ChargeOnTheDevice() {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  server.myData.userDiamonds = ToText(server.myData.Diamonds() - powerUpDiceDiamondCutAmount);
  server.SetMyDataIntoPrefs();
  UIManager::instance->DisplayOwnCoinAndDiamondValueInTheWholeGame();

  Preferences& preferences = *Preferences::instance;
  const std::string userId = preferences.GetString(MultiPlayerManager::PREFS_USERID);
  const int pending = preferences.GetInt(userId) + powerUpDiceDiamondCutAmount;
  preferences.SetInt(userId, pending);
  Log::Debug("TOTAL USED DIAMOND IN OFFLINE = ", pending);
}

}  // namespace

OfflineBoostDiceManager::OfflineBoostDiceManager()
    : OfflineBoostDiceManager(UIManager::PanelNamed("powerUpDicePanelParentForOfflineGamePlay")) {}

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

int OfflineBoostDiceManager::PerformPowerUpDice() {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  // Only an open socket carries the charge: the device alone being online would make the boost free.
  if (server.IsNetConnected() && server.IsSocketAvailableAndOpen()) {
    server.RequestBoostDicesForOfflineComputerMode(powerUpDiceDiamondCutAmount);
  } else {
    ChargeOnTheDevice();
  }
  return RollSelectedKind(/*withoutSix=*/false);
}
