// UserManager: two players of a match become game buddies, and a buddy is removed again.
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/user_manager.h"

void UserManager::SendRemoveGameBuddyRequest(const std::string& gameBuddyId) {
  Log::Debug("Into RemoveGameBuddy, userId = ", gameBuddyId);
  UIManager& ui = *UIManager::instance;
  ui.OpenPanel(ui.removeGameBuddyConfirmationDialogueRef);
  ui.removeGameBuddyConfirmationDialogueRef.Find("Panel_RemoveConfirmationDialogue/Button_Yes").SetTap([=, this, &ui] {
    MultiPlayerManager::instance->SendRequestOfRemoveGameBuddyFriendToTheServer(gameBuddyId);
    RemoveGameBuddyFromTheGameBuddyListAndPanel(gameBuddyId);
    ui.CloseCurrentActivePanel();
  });
}
