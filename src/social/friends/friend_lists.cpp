// UserManager: the two lists of friends, the panel that shows them, and news of who is online.
#include <algorithm>

#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"
#include "social/chat/global_chat_manager.h"
#include "social/user_manager.h"

namespace {

// DoToggleListInInviteFriendsPanel tests for this number alone and treats any other as the game
// buddies tab.
constexpr int kSocialFriendsTab = 0;
constexpr int kGameBuddiesTab = 1;
constexpr const char* kSocialFriendsButton = "Panel_InviteFriendsPanel/Panel_ToggleScrollViews/Button_FbFriend";
constexpr const char* kGameBuddiesButton = "Panel_InviteFriendsPanel/Panel_ToggleScrollViews/Button_GameBuddy";

int CountOnline(const std::vector<Friend>& friends) {
  return static_cast<int>(std::ranges::count_if(friends, &Friend::isLive));
}

// Tells whether the list held the friend.
bool Replace(std::vector<Friend>& friends, const Friend& person) {
  // The first entry with the id is overwritten where it stands, so the order of the list does not
  // change. A false result leaves the list untouched, and the caller decides whether the person is
  // added.
  const auto entry = std::ranges::find(friends, person.id, &Friend::id);
  if (entry == friends.end()) return false;
  *entry = person;
  return true;
}

}  // namespace

// Runs once from the constructor, after the nodes have been looked up. Both tab buttons lead to
// one method and differ only in the number they pass.
void UserManager::BindFriendLists() {
  UIManager& ui = *UIManager::instance;
  invitePanel_.Find(kSocialFriendsButton).BindTap([this] { DoToggleListInInviteFriendsPanel(kSocialFriendsTab); });
  invitePanel_.Find(kGameBuddiesButton).BindTap([this] { DoToggleListInInviteFriendsPanel(kGameBuddiesTab); });
  ui.SetPanelRules(invitePanel_, {.setUp = [this] { SetUpInviteFriendsPanel(); }});
}

// Binds the rows of both lists, and also the pop-up of a friend who has come online. Each handler
// keeps its own copy of the friend, because the reference may be gone by the time of a tap.
void UserManager::BindFriendRow(const Node& row, const Friend& person) {
  row.Find("Button_Challenge").BindTap([this, person] { SendGamePlayRequestToTheFriend(person.id); });
  // The chat and remove buttons are tested for before binding, so this also serves a row that
  // lacks either of them.
  if (const Node chat = row.Child("Button_Chat")) {
    chat.BindTap([this, person] { OpenGlobalChatPanelOfTheFriend(person.id, person.name); });
  }
  if (const Node remove = row.Child("Button_RemoveGameBuddy")) {
    remove.BindTap([this, person] { SendRemoveGameBuddyRequest(person.id); });
  }
}

// Each set-up starts on the game buddies tab and without a challenge left pending from before.
void UserManager::SetUpInviteFriendsPanel() {
  RefreshChallengeButtons();
  DoToggleListInInviteFriendsPanel(kGameBuddiesTab);
  ForgetPendingChallenge();
}

void UserManager::RefreshChallengeButtons() const {
  const bool inRoom = UIManager::instance->CurrentScreen() == Screen::Online;
  for (const FriendRows* list : {&fbFriendRows_, &gameBuddyRows_}) {
    for (const Node& row : list->Rows()) {
      // FriendRows names a row by the friend's id, which is why the row's name can be looked up
      // among the seats. On the online screen a seated friend gives !(true && true), so the button
      // is disabled. On other screens inRoom is false and all the buttons are enabled.
      row.Find("Button_Challenge").SetInteractable(!(inRoom && MultiPlayerManager::instance->IsSeated(row.Name())));
    }
  }
}

void UserManager::DoToggleListInInviteFriendsPanel(int toggleIndex) {
  Log::Debug("Into DoToggleListInInviteFriendsPanel = ", toggleIndex);
  // Both buttons and both scroll views follow this one value, so exactly one list is shown at a
  // time.
  const bool social = toggleIndex == kSocialFriendsTab;
  Log::Debug(social ? "FB Friend List" : "Game Buddy List");
  invitePanel_.Find(kSocialFriendsButton).SetOn(social);
  invitePanel_.Find(kGameBuddiesButton).SetOn(!social);
  fbFriendListScrollView.SetActive(social);
  gameBuddyListScrollView.SetActive(!social);
  ShowEmptyListNotes();
}

// Reads the stored lists and not the rows, so a caller must change its list before it calls this.
void UserManager::ShowEmptyListNotes() const {
  const bool hasSocialAccount = MultiPlayerManager::StoredSignInKind() == FACEBOOK_LOGIN;
  // An empty social list gets its note only after a Facebook sign-in. With another kind of sign-in
  // the list stays blank.
  fbFriendListScrollView.Find("Text_FriendListEmpty").SetActive(myFbFriends.empty() && hasSocialAccount);
  gameBuddyListScrollView.Find("Text_FriendListEmpty").SetActive(myGameBuddyFriendsList.empty());
}

bool UserManager::IsFriendOrBuddy(const std::string& userId) const {
  return std::ranges::count(myFbFriends, userId, &Friend::id) > 0 ||
         std::ranges::count(myGameBuddyFriendsList, userId, &Friend::id) > 0;
}

// The list is stored first because the drawing, the notes and the count all read it. An empty
// vector removes all rows, which ForgetFriends relies on.
void UserManager::SetFBFriends(std::vector<Friend> friends) {
  myFbFriends = std::move(friends);
  fbFriendRows_.Draw(myFbFriends);
  ShowEmptyListNotes();
  CountOnlineFriends();
}

void UserManager::SetGameBuddyFriends(std::vector<Friend> buddies) {
  myGameBuddyFriendsList = std::move(buddies);
  gameBuddyRows_.Draw(myGameBuddyFriendsList);
  ShowEmptyListNotes();
  CountOnlineFriends();
}

// Leaves the online count alone, since UpdateFBFriendData refreshes it at its end.
void UserManager::AppendNewFBFriendInUI(const Friend& newFbFriend) {
  myFbFriends.push_back(newFbFriend);
  fbFriendRows_.Add(newFbFriend);
  ShowEmptyListNotes();
}

void UserManager::AddNewGameBuddy(const Friend& buddy) {
  // A buddy who is already listed is overwritten, so a repeated message does not list the same
  // person twice.
  if (!Replace(myGameBuddyFriendsList, buddy)) myGameBuddyFriendsList.push_back(buddy);
  // The old row goes before the new one is made, or two rows would carry the same id and RowOf
  // would find just the first.
  gameBuddyRows_.RowOf(buddy.id).Destroy();
  gameBuddyRows_.Add(buddy);
  ShowEmptyListNotes();
  CountOnlineFriends();
}

void UserManager::RemoveGameBuddyFromTheGameBuddyListAndPanel(const std::string& removedGameBuddyId) {
  Log::Debug("Into RemoveGameBuddyFromTheList, RemovedGameBuddyId = ", removedGameBuddyId);
  gameBuddyRows_.RowOf(removedGameBuddyId).Destroy();
  // Every entry with the id is erased. An unknown id leaves the list as it was.
  std::erase_if(myGameBuddyFriendsList, [&](const Friend& buddy) { return buddy.id == removedGameBuddyId; });
  ShowEmptyListNotes();
  CountOnlineFriends();
}

// Stores the new state, then passes it to the rows, the chat panel, the pop-ups and the main menu
// count, in that order.
void UserManager::UpdateFBFriendData(const Friend& fbFriend, bool isAllowNotification) {
  Log::Debug("Updating friends data...");
  if (!Replace(myFbFriends, fbFriend)) AppendNewFBFriendInUI(fbFriend);
  Log::Debug("friend data updated");
  // Counted after the list has changed, so the number includes the friend's new state.
  // FriendRows::Update needs it that way to place the row of someone who has gone offline.
  const int online = CountOnline(myFbFriends);
  // A friend just appended while offline has a row at the very end, and this moves it up to
  // directly below those who are online.
  fbFriendRows_.Update(fbFriend, online);
  GlobalChatManager::instance->UpdateFriendDataInFriendListPanelForGlobalChatInGamePlay(fbFriend, online);
  if (isAllowNotification) CreateFriendsStatusChangedNotificationAndPushIntoQueue(fbFriend);
  CountOnlineFriends();
}

void UserManager::UpdateGameBuddyFriendData(const Friend& gameBuddyFriend, bool isAllowNotification) {
  Log::Into();
  // For an unknown id there is no row to change and no pop-up, and just the count is worked out
  // again.
  if (Replace(myGameBuddyFriendsList, gameBuddyFriend)) {
    Log::Debug("GameBuddy Friend Data Updated");
    gameBuddyRows_.Update(gameBuddyFriend, CountOnline(myGameBuddyFriendsList));
    if (isAllowNotification) CreateFriendsStatusChangedNotificationAndPushIntoQueue(gameBuddyFriend);
  }
  CountOnlineFriends();
}

void UserManager::CountOnlineFriends() const {
  const int online = CountOnline(myFbFriends) + CountOnline(myGameBuddyFriendsList);
  onlineCountTextOnFriendsButtonInMainMenu.SetText(ToText(online));
  // The parent of the text is hidden along with it when nobody is online. With two live social
  // friends and one live buddy it shows 3.
  onlineCountTextOnFriendsButtonInMainMenu.Parent().SetActive(online > 0);
}

void UserManager::CreateFriendsStatusChangedNotificationAndPushIntoQueue(const Friend& person) {
  const Node popUp =
      presencePopUps_.Find(person.isLive ? "userIsOnlinePopUpPanel" : "userIsOfflinePopUpPanel").Clone("");
  popUp.Find("Text_FriendName").SetText(person.name + (person.isLive ? " is Online" : " is Offline"));
  // Only the pop-up for someone online gets its buttons bound, as an offline friend is merely
  // announced.
  if (person.isLive) BindFriendRow(popUp, person);
  SetUserProfileDp(person.id, popUp.Find("Image_ProfileBackImage/RawImage_ProfilePic"), person.userDpIndex,
                   person.profileUrl);
  // Pushed last, when name, buttons and picture are set, because an empty queue shows the pop-up
  // at once.
  inGameStatusChangedNotificationQueue.Push(popUp);
}

void UserManager::OpenGlobalChatPanelOfTheFriend(const std::string& friendId, const std::string& friendName) {
  Log::Debug("Into OpenGlobalChatPanelOfTheFriend = ", friendId, " & Friend Name = ", friendName);
  // Without a connection the method ends here, and the panel that is open stays open.
  if (!UIManager::instance->CheckIsUserConnectedToInternetAndServer(true)) return;
  UIManager::instance->CloseCurrentActivePanel();
  GlobalChatManager::instance->OpenConversation(friendId, friendName);
}

void UserManager::ClearPopUps() {
  inGameStatusChangedNotificationQueue.Clear();
  ClearAllRequestsFromFriendRequestPanel();
}

// Goes through the ordinary setters with empty lists, so the rows, the notes and the online count
// are reset together with the data.
void UserManager::ForgetFriends() {
  SetFBFriends({});
  SetGameBuddyFriends({});
  // Challenges still waiting for a connection are dropped too, or ShowWaitingInvitations would
  // later show those whose login type matches.
  FirebaseManager::instance->userNotificationDataList.clear();
  ForgetPendingChallenge();
  ClearPopUps();
  GlobalChatManager::instance->ClearUIOfChatMessagesToTheGlobalChatNotificationPanelList();
}
