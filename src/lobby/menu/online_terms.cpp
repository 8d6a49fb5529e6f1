// MainMenuCanvas: the mode and the entry bet, which random, private and team rooms have in common.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"

void MainMenuCanvas::BindModeChoices() {
  for (const Node& choice : Node::Root().FindAll("Panel_SelectOnlineMode")) {
    modeChoices_.push_back(ChoiceGroup::OfModes(choice));
    modeChoices_.back().Bind([this](int mode) { ChooseOnlineGamePlayMode(static_cast<OnlineGamePlayMode>(mode)); });
  }
}

void MainMenuCanvas::ChooseOnlineGamePlayMode(OnlineGamePlayMode mode) {
  // Master mode has no toggle, so one that an earlier room left behind must not go out unseen.
  if (mode == OnlineGamePlayMode::MASTER_MODE) mode = OnlineGamePlayMode::CLASSIC_MODE;
  MultiPlayerManager::instance->onlineGamePlayMode = mode;
  for (const ChoiceGroup& choice : modeChoices_) choice.Mark(static_cast<int>(mode));
}

void MainMenuCanvas::ShowOrHideModeToggles(int modeId, bool show) {
  for (const ChoiceGroup& choice : modeChoices_) {
    if (modeId >= 0 && modeId < std::ssize(choice.Options())) choice.Options()[modeId].SetActive(show);
  }
}

bool MainMenuCanvas::CoinsCoverTheBet() const {
  return MultiPlayerManager::instance->myData.Coins() >= selectedRoomAmount;
}

bool MainMenuCanvas::CheckConnectionAndCoins() const {
  if (!UIManager::instance->CheckIsUserConnectedToInternetAndServer(true)) return false;
  if (CoinsCoverTheBet()) return true;
  PluginWrapper::instance->ShowToast("Insufficiant Coins");
  return false;
}
