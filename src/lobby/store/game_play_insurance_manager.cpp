#include "lobby/store/game_play_insurance_manager.h"

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/rewards/position_animation.h"
#include "lobby/sound_manager.h"
#include "lobby/store/admob_manager.h"
#include "match/online/board_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"

namespace {

constexpr double kSecondsToPayout = 1;

}  // namespace

GamePlayInsuranceManager::GamePlayInsuranceManager()
    : activateInsurancePanelParent(UIManager::PanelNamed("activateInsurancePanelParent")),
      insuranceRewardPanelParent(UIManager::PanelNamed("insuranceRewardPanelParent")) {
  UIManager& ui = *UIManager::instance;
  Preferences::instance->SetIntIfAbsent(PREFS_CURRENT_INSURANCE_TYPE, static_cast<int>(InsuranceType::NO_INSURANCE));
  ui.SetPanelRules(insuranceRewardPanelParent, {.blocksBackKeyOn = {Screen::Lobby}});
  ui.playerSelectionPanel.Find("Panel_PlayerSelectionFullScreen/Button_PlayWithInsurance").BindTap([this] {
    PlayWithInsuraneButton();
  });
  watchVideoAdButtonRef.BindTap([] { AdmobManager::instance->ShowRewardVideoAdFromActivateInsurancePanel(); });
  spendDiamondButtonRef.BindTap([this] { SpendDiamondAndGetInsurance(); });
  claimInsuranceRewardButtonRef.BindTap([this] { CollectInsuranceReward(); });
}

void GamePlayInsuranceManager::SetCurrentInsuranceTypeIntoPrefs(InsuranceType type) {
  Log::Debug("Insurance type = ", type);
  Preferences::instance->SetInt(PREFS_CURRENT_INSURANCE_TYPE, static_cast<int>(type));
}

int GamePlayInsuranceManager::GetCurrentInsuranceTypeFromPrefs() {
  return Preferences::instance->GetInt(PREFS_CURRENT_INSURANCE_TYPE);
}

void GamePlayInsuranceManager::SetSpendDiamondCountForInsurance(int diamonds) {
  spendDiamondForInsuranceCount = diamonds;
  spendDiamondCountText.SetText(ToText(diamonds));
}

void GamePlayInsuranceManager::EnableButtons(bool enabled) const {
  watchVideoAdButtonRef.SetInteractable(enabled);
  spendDiamondButtonRef.SetInteractable(enabled);
}

void GamePlayInsuranceManager::PlayWithInsuraneButton() {
  if (!MainMenuCanvas::instance->CheckConnectionAndCoins()) return;
  tempInsuranceGamePlayPlayerSize = BoardManager::instance->playerSize;
  tempInsuranceGamePlaySelectedRoomAmount = MainMenuCanvas::instance->selectedRoomAmount;
  tempInsuranceGamePlayBoardSpriteIndex = BoardManager::instance->boardSpriteIndex;
  tempInsuranceGamePlayOnlineGamePlayMode = MultiPlayerManager::instance->onlineGamePlayMode;
  UIManager::instance->OpenPanel(activateInsurancePanelParent);
  EnableButtons(true);
}

void GamePlayInsuranceManager::SpendDiamondAndGetInsurance() const {
  if (!UIManager::instance->CheckIsUserConnectedToInternetAndServer(true)) return;
  if (MultiPlayerManager::instance->myData.Diamonds() < spendDiamondForInsuranceCount) {
    return PluginWrapper::instance->ShowToast("Insufficiant Diamonds");
  }
  PlayOnlineGameWithInsurance(InsuranceType::DIAMOND_INSURANCE);
}

void GamePlayInsuranceManager::PlayOnlineGameWithInsurance(InsuranceType type) const {
  UIManager& ui = *UIManager::instance;
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  SetCurrentInsuranceTypeIntoPrefs(type);
  if (type == InsuranceType::DIAMOND_INSURANCE) {
    // Only until the server's next balances.
    server.myData.userDiamonds = ToText(server.myData.Diamonds() - spendDiamondForInsuranceCount);
    server.SetMyDataIntoPrefs();
    ui.DisplayOwnCoinAndDiamondValueInTheWholeGame();
  }

  BoardManager::instance->playerSize = tempInsuranceGamePlayPlayerSize;
  MainMenuCanvas::instance->selectedRoomAmount = tempInsuranceGamePlaySelectedRoomAmount;
  BoardManager::instance->boardSpriteIndex = tempInsuranceGamePlayBoardSpriteIndex;
  server.onlineGamePlayMode = tempInsuranceGamePlayOnlineGamePlayMode;
  if (server.RequestForGameJoin()) ui.ShowProgress("Joining...");
}

void GamePlayInsuranceManager::StartCoroutineForRequestInsuranceReward() {
  if (GetCurrentInsuranceTypeFromPrefs() == static_cast<int>(InsuranceType::NO_INSURANCE)) return;
  Log::Debug("INSURANCE AVAILABLE IN PREFS SO REQUEST INSURANCE REWARDS FROM HERE WHEN BACK TO THE MAIN MENU");
  tasks.After(kSecondsToPayout, [] { MultiPlayerManager::instance->RequestInsuranceRewards(); });
}

void GamePlayInsuranceManager::SetInsuranceRewardPanelData(const std::string& coinValue) const {
  insuranceRewardCoinTextRef.SetText(coinValue + " Coins");
  claimInsuranceRewardButtonRef.SetInteractable(true);
  UIManager::instance->OpenPanel(insuranceRewardPanelParent);
  SoundManager::instance->PlaySound(SoundManager::dailyBonus);
}

void GamePlayInsuranceManager::CollectInsuranceReward() {
  claimInsuranceRewardButtonRef.SetInteractable(false);
  const Vec2 pile = insuranceRewardPanelParent.Find("Panel_InsuranceRewardsPanel/Image_Coins").WorldPosition();
  tasks.Start(PositionAnimation::instance->DoGetCoinOrDiamondRewardsAnimation(true, pile));
}
