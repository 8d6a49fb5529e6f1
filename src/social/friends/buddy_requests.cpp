// UserManager: two players of a match become game buddies, and a buddy is removed again.
#include "lobby/panels/ui_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/user_manager.h"

void UserManager::AddGameBuddy(PlayerManager& seat, const std::string& userId) {
  Log::Debug("Into AddGameBuddy, userId = ", userId);
  seat.isAlreadyGameBuddyRequestSendAndPending = true;
  MultiPlayerManager::instance->SendAddGameBuddyRequestToTheServer(userId);
}

// Accept and reject both end in `finish`, which lowers the seat's pending flag and then runs
// `answered`. Only accept tells the server; a rejection sends nothing from here.
void UserManager::BindBuddyAnswers(const Node& buttons, PlayerManager& seat, const std::string& userId,
                                   const std::string& userName, const Action& answered) {
  // The seat is held by reference and must outlive the taps, while `answered` is copied.
  const auto finish = [&seat, answered] {
    seat.isAlreadyGameBuddyRequestComedAndPendingForAction = false;
    answered();
  };
  // Read when the buttons are bound, not at the tap, so the acceptance carries the peer id that
  // the seat had when the request was shown.
  const int peerId = GamePlayManager::instance->GetPeerId(seat.playerId);
  buttons.Find("Button_Accept").SetTap([=] {
    MultiPlayerManager::instance->SendAcceptGameBuddyRequestToTheServer(userId, userName, peerId);
    finish();
  });
  buttons.Find("Button_Reject").SetTap(finish);
}

void UserManager::ShowAddGameBuddyRequestPopUpPanel(const std::string& userId, const std::string& userName,
                                                    PlayerManager& sender) {
  Log::Debug("Into ShowAddGameBuddyRequestPopUpPanel, UserId = ", userId, " & UserName = ", userName);
  UIManager& ui = *UIManager::instance;
  // Stays raised until one of the two answers lowers it in BindBuddyAnswers.
  sender.isAlreadyGameBuddyRequestComedAndPendingForAction = true;
  // This is one shared node and not a clone, so its text, seat, place and taps are all set for
  // each request before the panel opens.
  const Node popUp = ui.addAsGameBuddyRequestPopUpPanelParent.Find("Panel_PopUpOfAddGameBuddyRequest");
  popUp.Find("Text_Message").SetText(userName + " sent you game buddy request.");
  popUp.SetNumber("seat", sender.playerId);
  popUp.SetWorldPosition(sender.profileButton.WorldPosition());
  BindBuddyAnswers(popUp, sender, userId, userName, [&ui] { ui.CloseCurrentActivePanel(); });
  ui.OpenPanel(ui.addAsGameBuddyRequestPopUpPanelParent);
}

void UserManager::ShowBecomeGameBuddyPopUpPanel(const PlayerManager& opponent, const std::string& friendName) {
  Log::Into();
  UIManager& ui = *UIManager::instance;
  const Node card = ui.becomeGameBuddyPopUpPanelParent.Find("Panel_PopUpOfBecomeGameBuddy");
  const PlayerManager& user = GamePlayManager::instance->User();
  card.Find("Image_OwnProfileBack/RawImage_ProfilePic").SetPicture(user.profilePicture.Picture());
  card.Find("Image_FriendProfileBack/RawImage_ProfilePic").SetPicture(opponent.profilePicture.Picture());
  card.Find("Text_FriendName").SetText(friendName);
  // The current panel makes room for the card, except while the progress panel is active: then
  // nothing is closed first.
  if (!ui.progressPanel.IsActive()) ui.CloseCurrentActivePanel();
  ui.OpenPanel(ui.becomeGameBuddyPopUpPanelParent);
}

void UserManager::SendRemoveGameBuddyRequest(const std::string& gameBuddyId) {
  Log::Debug("Into RemoveGameBuddy, userId = ", gameBuddyId);
  UIManager& ui = *UIManager::instance;
  ui.OpenPanel(ui.removeGameBuddyConfirmationDialogueRef);
  // Nothing is sent before the tap on Yes, so the id is captured by copy.
  ui.removeGameBuddyConfirmationDialogueRef.Find("Panel_RemoveConfirmationDialogue/Button_Yes").SetTap([=, this, &ui] {
    MultiPlayerManager::instance->SendRequestOfRemoveGameBuddyFriendToTheServer(gameBuddyId);
    // The list changes at once, without waiting for an answer from the server.
    RemoveGameBuddyFromTheGameBuddyListAndPanel(gameBuddyId);
    ui.CloseCurrentActivePanel();
  });
}
