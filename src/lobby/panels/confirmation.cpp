// UIManager: the yes-or-no question of each screen, and what follows a yes.
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/device.h"

void UIManager::BindConfirmation() {
  confirmationPanel.Find("Panel_PanelImage/Button_Yes").BindTap([this] { UserConfirmation(true); });
  confirmationPanel.Find("Panel_PanelImage/Button_No").BindTap([this] { UserConfirmation(false); });
}

void UIManager::AskForConfirmation() {
  const auto ask = [this](const char* title, const char* question) {
    confirmationMessageTitleTextRef.SetText(title);
    confirmationMessageTextRef.SetText(question);
  };
  switch (CurrentScreen()) {
    case Screen::Online: return ask("Leave?", "Are you sure you want to leave room?");
    case Screen::Offline: return ask("Leave?", "Are you sure you want to leave game?");
    default: return ask("Quit?", "Are you sure you want to quit?");
  }
}

void UIManager::UserConfirmation(bool confirm) {
  if (confirm && CurrentScreen() == Screen::Lobby) QuitGame();
  CloseCurrentActivePanel();
}

void UIManager::QuitGame() {
  Log::Debug("Game Quit");
  Device::instance->Quit();
}
