// UserManager: challenging a friend, and the pop-ups and rows of the challenges received.
#include <algorithm>

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"
#include "social/user_manager.h"

namespace {

// Fills the part that the pop-up and the list row have in common. Both need child nodes with these
// names; only the caption before the amount differs.
void ShowTerms(const Node& card, const char* amountCaption, const UserNotificationData& challenge) {
  card.Find("Text_BetAmount").SetText(amountCaption + UIManager::PutCommaIntoString(challenge.bet_amount));
  card.Find("Text_GamePlayMode").SetText(Concat("Mode : ", UIManager::GetOnlineGamePlayName(challenge.gamePlayMode)));
  UserManager::instance->SetUserProfileDp(challenge.sender_id, card.Find("Image_ProfileBackImage/RawImage_ProfilePic"),
                                          challenge.user_dp_id, challenge.profileUrl);
}

// Tells whether a request went out.
bool RequestToJoin(std::string_view requestKind, const std::string& roomCode) {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  if (requestKind == kSoloFriendChallenge) return server.RequestForJoinFriendRoom(roomCode);
  if (requestKind == kTeamRandomChallenge) return server.RequestTeamJoin(roomCode);
  if (requestKind == kTeamFriendChallenge) return server.RequestJoinTeamFriendRoom(roomCode);
  Log::Error("A challenge of the unknown kind \"", requestKind, "\" cannot be accepted");
  return false;
}

void Join(std::string_view requestKind, const std::string& roomCode) {
  // Progress shows only if a request went out. Otherwise the user would wait for an answer that
  // cannot come.
  if (RequestToJoin(requestKind, roomCode)) UIManager::instance->ShowProgress("Joining...");
}

}  // namespace

void UserManager::BindChallenges() {
  UIManager& ui = *UIManager::instance;
  for (const Node& button : requestButtons_) button.BindTap([this, &ui] { ui.OpenPanel(requestsPanel_); });
  requestsPanel_.Find("Panel_AllRequests/Button_ClearAll").BindTap([this] {
    ClearAllRequestsFromFriendRequestPanel();
  });
  ui.SetPanelRules(requestsPanel_, {.setUp = [this] { CountFriendRequestsForGamePlay(); }});
}

// The current screen decides whether the challenge goes out now or is kept until
// SendPendingChallenge. In the tutorial it is dropped, and without a connection nothing is kept
// either.
void UserManager::SendGamePlayRequestToTheFriend(const std::string& friendId) {
  Log::Debug("Into SendGamePlayRequestToTheFriend = ", friendId);
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;

  switch (ui.CurrentScreen()) {
    case Screen::Online: return ChallengeFromOnlineScreen(friendId);
    case Screen::Offline: return ChallengeAfterLeaving(friendId);
    case Screen::Lobby: return ChallengeFromMainMenu(friendId);
    case Screen::Tutorial: return;
  }
}

void UserManager::ChallengeFromMainMenu(const std::string& friendId) {
  Log::Debug("Send Game Request From The Main Menu");
  UIManager& ui = *UIManager::instance;
  // A user who waits for a team partner can challenge at once. Otherwise the friend is remembered
  // while the user goes through the play-with-friends menu.
  if (TeamUpModeManager::IsWaitingForPartner()) {
    ui.ClosePanelIfOpen(invitePanel_);
    return MultiPlayerManager::instance->SendRequestForGamePlayToTheFacebookFriend(friendId);
  }
  ui.CloseCurrentActivePanel();
  // Kept before the button's method runs, so that whatever it starts already finds the pending
  // challenge.
  KeepChallengePending(friendId);
  MainMenuCanvas::instance->PlayWithFriendsButton();
}

void UserManager::ChallengeFromOnlineScreen(const std::string& friendId) {
  UIManager& ui = *UIManager::instance;
  // With the results the room has gone, so there is nothing to ask before leaving.
  if (ui.gameOverPanelParent.IsActive() || ui.gameOverTeamUpModePanelParent.IsActive()) {
    KeepChallengePending(friendId);
    ui.CloseAllActivePanels();
    return ui.BackToTheMainMenu();
  }

  MultiPlayerManager& server = *MultiPlayerManager::instance;
  // A running match leads to the confirmation below. Without one, a room created for friends sends
  // the challenge directly, a game with an online friend also goes to the confirmation, and
  // anything else is logged and dropped.
  if (!server.isOnlineGamePlayOnGoing) {
    if (server.isPlayWithCreatedRoomFriend) return server.SendRequestForGamePlayToTheFacebookFriend(friendId);
    if (!server.isPlayWithOnlineFriend) {
      return Log::Error("INTO ELSE IN THE SENDGAMEPLAYREQUESTTOTHEFRIEND FROM THE GAME PLAY ACTIVE");
    }
  }
  ChallengeAfterLeaving(friendId);
}

void UserManager::ChallengeAfterLeaving(const std::string& friendId) {
  UIManager& ui = *UIManager::instance;
  KeepChallengePending(friendId);
  // Closing comes before opening, or the confirmation would be closed along with the other panels.
  ui.CloseAllActivePanels();
  ui.OpenPanel(ui.confirmationPanel);
}

// The flag and the id belong together: they are set here and reset together in
// ForgetPendingChallenge.
void UserManager::KeepChallengePending(const std::string& friendId) {
  isSendRequestForGamePlayFromTheHomeScreen = true;
  friendIdRefForSendRequest = friendId;
}

void UserManager::ForgetPendingChallenge() {
  isSendRequestForGamePlayFromTheHomeScreen = false;
  friendIdRefForSendRequest.clear();
}

// Does nothing when no challenge is pending. Sending also forgets it, so a second call does not
// challenge the friend twice.
void UserManager::SendPendingChallenge() {
  if (!isSendRequestForGamePlayFromTheHomeScreen) return;
  MultiPlayerManager::instance->SendRequestForGamePlayToTheFacebookFriend(friendIdRefForSendRequest);
  ForgetPendingChallenge();
}

// Presents a challenge twice, as a queued pop-up and as a row in the requests panel, where it can
// still be answered once the pop-up is hidden.
void UserManager::CreateGameJoinRequestNotificationAndPushIntoQueue(const UserNotificationData& challenge) {
  Log::Into();
  Log::Debug("fbName = ", challenge.sender_name, " - fbID = ", challenge.sender_id,
             " - roomCode = ", challenge.room_code);
  // The room code is needed for the join and also names the row, which is found by it later, so a
  // challenge without one is of no use.
  if (challenge.room_code.empty()) return Log::Error("A challenge without a room code was passed over");
  const Node popUp = inGameFriendRequestNotificationParent.Find("inGameFriendRequestNotification").Clone("");
  popUp.Find("Text_FreindRequestText").SetText(challenge.sender_name + " has sent you request to join room.");
  ShowTerms(popUp, "Room amount : ", challenge);
  // Each tap holds its own copy of the challenge, because the answer comes after this call has
  // returned.
  popUp.Find("Button_AcceptRequest").BindTap([this, challenge] { AcceptGameRequest(challenge); });
  popUp.Find("Button_RejectRequest").BindTap([this, challenge] { CloseGameReqestNotification(challenge.room_code); });
  // Logged before the push, so the number leaves out this pop-up.
  Log::Debug("Count =>", inGameJoinRequestNotificationQueue.Size());
  inGameJoinRequestNotificationQueue.Push(popUp);
  AddGamePlayRequestToTheFriendsGamePlayRequestPanelUI(challenge);
}

void UserManager::PlayChallengeSound() { SoundManager::instance->PlaySound(SoundManager::notification); }

void UserManager::AddGamePlayRequestToTheFriendsGamePlayRequestPanelUI(const UserNotificationData& challenge) {
  Log::Into();
  // Two challenges to the same room give two rows of the same name. Rejecting one removes a single
  // row, accepting one removes both.
  const Node row = friendRequestContentParentRef.Find("friendRequestContentPanelRef").Clone(challenge.room_code);
  row.Find("Text_UserName").SetText(challenge.sender_name);
  ShowTerms(row, "Room Amount : ", challenge);
  row.Find("Button_AcceptRequest").BindTap([this, challenge] { AcceptGameRequest(challenge); });
  row.Find("Button_RejectRequest").BindTap([this, challenge] {
    RemoveRequestFromFriendRequestPanel(challenge.room_code);
  });
  CountFriendRequestsForGamePlay();
}

// The rows themselves are the count, so the methods that add or remove them end with this call. At
// zero the request buttons disappear, the button to clear all is disabled and the text for an
// empty list shows.
void UserManager::CountFriendRequestsForGamePlay() const {
  const size_t count = friendRequestContentParentRef.Clones().size();
  requestsPanel_.Find("Panel_AllRequests/howManyGamePlayRequestCountTextRef").SetText(ToText(count));
  requestsPanel_.Find("Panel_AllRequests/Button_ClearAll").SetInteractable(count > 0);
  requestsPanel_.Find("Panel_AllRequests/Text_NoPendigRequest").SetActive(count == 0);
  for (const Node& button : requestButtons_) {
    button.Find("Image_FriendRequestCountBackImage/Text_NoOfRequests").SetText(ToText(count));
    button.SetActive(count > 0);
  }
}

void UserManager::AcceptGameRequest(const UserNotificationData& challenge) {
  Log::Debug("Accept Game Request = ", challenge.sender_id, " & Room Code = ", challenge.room_code,
             " & Bet Amount = ", challenge.bet_amount);
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  // Hidden only after the connection check, so a user without a connection keeps the pop-up and
  // can try again.
  inGameJoinRequestNotificationQueue.Hide();
  // With 400 coins a bet of 500 is refused, while exactly 500 coins are enough. The early return
  // leaves the row in the list, so the challenge can be accepted later.
  if (MultiPlayerManager::instance->myData.Coins() < challenge.bet_amount) {
    return PluginWrapper::instance->ShowToast("Insufficiant Coins");
  }

  // The tutorial stays until the room opens, which ends it. A way back to the main menu would start an ad, and the
  // main menu would cover the room once that ad had closed.
  if (ui.IsMatchScreenShowing()) {
    AskToLeaveFor(challenge);
  } else {
    Join(challenge.challengeReqType, challenge.room_code);
  }
  // The rows go whichever way was taken, without waiting for the server's answer or for the user's
  // confirmation.
  FriendGamePlayRequestAcceptedAndRemoveItFromGamePlayRequestPanel(challenge.room_code);
}

void UserManager::AskToLeaveFor(const UserNotificationData& challenge) {
  // A challenge to the friend room whose code is already held gives no reason to leave, so it is
  // logged and no confirmation opens.
  if (challenge.room_code == MultiPlayerManager::instance->ROOM_CODE_OF_FRIEND_ROOM) {
    return Log::Error("HERE PROBLEM APPEARE FOR THE ACCEPT GAME REQUEST");
  }
  Log::Debug("Game Play Active And Accept Request To Join Other Room And Show Confirmation Dialogue");
  // Stored before the panel opens, as the challenge must outlast this call until the user has
  // answered.
  acceptedChallenge = challenge;
  UIManager::instance->OpenPanel(UIManager::instance->confirmationPanel);
}

// The match stays until the answer to the join takes the user into the new room.
void UserManager::JoinFromMatch(const UserNotificationData& challenge) {
  Log::Debug("GamePlay Active And Accept Request To Join Other Room");
  // A room's code tells its kind; a team's code does not.
  if (challenge.challengeReqType == kTeamRandomChallenge) return Join(kTeamRandomChallenge, challenge.room_code);
  // The request kind is not looked at again here: whatever is not a random team challenge becomes
  // one of the two friend kinds, so from this method RequestToJoin does not reach its branch for
  // unknown kinds.
  Join(IsTeamRoomCode(challenge.room_code) ? kTeamFriendChallenge : kSoloFriendChallenge, challenge.room_code);
}

void UserManager::CloseGameReqestNotification(const std::string& roomCode) {
  inGameJoinRequestNotificationQueue.Hide();
  // The row goes before its pop-up when it is answered in the list, or with an earlier challenge to the same room.
  if (!friendRequestContentParentRef.Clones(roomCode).empty()) RemoveRequestFromFriendRequestPanel(roomCode);
}

void UserManager::RemoveRequestFromFriendRequestPanel(const std::string& roomCode) {
  Log::Debug("Into RemoveRequestFromFriendRequestPanel = ", roomCode);
  // Only the first row of this name goes, since one rejection answers one challenge. A missing row
  // is reported and the count is refreshed all the same.
  const std::vector<Node> rows = friendRequestContentParentRef.Clones(roomCode);
  if (rows.empty()) {
    UIManager::PrintCustomExceptionMessageForInformation(
        "UserManager", "RemoveRequestFromFriendRequestPanel", "1309",
        "Child Object Is Not Available In The FriendRequestContentParentRef, roomCode(ChildObj Name) = " + roomCode);
  } else {
    rows.front().Destroy();
  }
  CountFriendRequestsForGamePlay();
}

void UserManager::FriendGamePlayRequestAcceptedAndRemoveItFromGamePlayRequestPanel(const std::string& roomCode) {
  Log::Debug("Into AcceptFriendGamePlayRequestAndRemoveRequestFromFriendPanel = ", roomCode);
  // Accepting answers all challenges to this room at once, so every row with its code goes.
  // Finding none is no error here.
  for (const Node& row : friendRequestContentParentRef.Clones(roomCode)) row.Destroy();
  CountFriendRequestsForGamePlay();
}

void UserManager::ClearAllRequestsFromFriendRequestPanel() {
  Log::Into();
  // The waiting pop-ups go with the rows, or they would still ask about challenges that the list
  // no longer has. The senders are not told from here.
  inGameJoinRequestNotificationQueue.Clear();
  friendRequestContentParentRef.DestroyClones();
  CountFriendRequestsForGamePlay();
}
