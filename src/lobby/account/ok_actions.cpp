// UIManager: what follows the Ok of a message about the session or the connection.
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"

void UIManager::SessionExpiredListenerForMessageDialogueOkButton() {
  Log::Into();
  // The match is left before the login panel opens, so that the panel does not end up over a
  // running match.
  if (IsMatchScreenShowing()) BackToTheMainMenu();
  OpenPanel(loginPanel);
}

void UIManager::RoomNotFoundListenerForMessageDialogueOkButton() {
  Log::Into();
  if (gamePlayParent.IsActive()) BackToTheMainMenu();
}

void UIManager::RetryForConnectionForFirstTimeListenerForMessageDialogueOkButton() {
  Log::Into();
  if (CheckIsUserConnectedToInternetAndServer(true)) return;
  MessageDialogue("You are not connected to internet. Please check your internet connection and try again...");
  messageDialoguePanel.Find("Panel_PanelImage/Button_Ok/Text").SetText("Retry");
  // The action adds itself again, so pressing Retry repeats the check and the message until the
  // connection is there.
  AddOkAction([this] { RetryForConnectionForFirstTimeListenerForMessageDialogueOkButton(); });
}
