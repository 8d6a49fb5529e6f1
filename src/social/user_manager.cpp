/*
 * Takes its panels from UIManager, which must therefore exist first, then binds lists and
 * challenges.
 */
#include "social/user_manager.h"

#include "lobby/panels/ui_manager.h"

UserManager::UserManager()
    : invitePanel_(UIManager::instance->inviteFriendsPanelParent),
      requestsPanel_(UIManager::instance->allRequestsForGamePlayPanel) {
  BindFriendLists();
  BindChallenges();
}
