/*
 * Keeps one conversation per friend in memory and shows one of them at a time in the chat sheet.
 * Lines sent and received are stored by the same method, which draws them only if their
 * conversation is the open one. A line received for another conversation also becomes a row in the
 * notification list. The id of the open conversation decides between the two; it is set on opening
 * and cleared when the panel is torn down. The rows themselves are the unread count, so a change
 * to them is followed by a recount.
 */
#include "social/chat/global_chat_manager.h"

#include <algorithm>

#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/user_manager.h"

namespace {

constexpr const char* kFriendRowTemplate =
    "Panel_FriendListForChat/Scroll View_FBFriendListForChat/friendListPanelContentRefForGlobalChatInGamePlay";

// The id and the name are captured by copy, since the tap comes after the caller's arguments may
// have gone.
void BindChatButton(const Node& button, const std::string& friendId, const std::string& friendName) {
  button.BindTap([=] { UserManager::instance->OpenGlobalChatPanelOfTheFriend(friendId, friendName); });
}

void ShowPictureOfFriend(const std::string& friendId, const Node& image) {
  UserManager& users = *UserManager::instance;
  const auto person = std::ranges::find(users.SocialFriends(), friendId, &Friend::id);
  if (person == users.SocialFriends().end()) return users.SetUserProfileDp("", image, 0, "");
  users.SetUserProfileDp(friendId, image, person->userDpIndex, person->profileUrl);
}

}  // namespace

GlobalChatManager::GlobalChatManager()
    : globalChatListNotificationPanelParent(UIManager::PanelNamed("globalChatListNotificationPanelParent")),
      friendListPanelForGlobalChatInGamePlay(UIManager::PanelNamed("friendListPanelForGlobalChatInGamePlay")),
      friendRows_(friendListPanelForGlobalChatInGamePlay.Find(kFriendRowTemplate),
                  [](const Node& row, const Friend& person) {
                    BindChatButton(row.Find("Button_Chat"), person.id, person.name);
                  }) {
  UIManager& ui = *UIManager::instance;
  chat_.BindSend([this] { SendTypedMessage(); });
  // Once the panel is torn down no friend's conversation counts as open, so later messages from
  // that friend go to the notification list again.
  ui.SetPanelRules(chat_.panel, {.tearDown = [this] { currentOperatingChatOpponent.clear(); },
                                 .slide = [this](bool open) { chat_.Slide(open); }});
  for (const Node& button : notificationButtons_) {
    button.BindTap([this, &ui] { ui.OpenPanel(globalChatListNotificationPanelParent); });
  }
  for (const Node& button : friendListButtons_) {
    button.BindTap([this, &ui] { ui.OpenPanel(friendListPanelForGlobalChatInGamePlay); });
  }
}

void GlobalChatManager::OpenConversation(const std::string& friendId, const std::string& friendName) {
  chat_.sheet.Find("Panel_UpperBar/Text_UserName").SetText(friendName);
  ShowPictureOfFriend(friendId, opponentPicture_);
  // What was typed for one friend must not go to the next.
  chat_.input.SetText("");
  // The picture in the upper bar is asked for before this call, because the bubbles drawn here
  // take the friend's avatar from it.
  FetchConversationAndDrawUIOf(friendId);
  UIManager::instance->OpenPanel(chat_.panel);

  // Opening a conversation counts as reading it, so all waiting rows of this friend go, not just
  // the one that was tapped.
  for (const Node& row : chatListPanelNotificationParentRef.Clones(friendId)) row.Destroy();
  CountGlobalChatNotifications();
}

void GlobalChatManager::FetchConversationAndDrawUIOf(const std::string& opponentid) {
  chat_.list.ClearContent();
  currentOperatingChatOpponent = opponentid;
  // For a friend without a conversation the lookup creates an empty one, and nothing is drawn.
  for (const ChatMessage& message : userConversations[opponentid]) AddMessageInUIList(message);
}

void GlobalChatManager::UpdateOrCreateConversationOf(const std::string& opponentid, const ChatMessage& message) {
  UserConversation& conversation = userConversations[opponentid];
  // True for a new conversation and also for one that was opened but has no lines yet. It only
  // affects the log; the message is stored either way.
  if (conversation.empty()) Log::Debug("Opponent Id Is Not Present");
  conversation.push_back(message);
  // Lines of other conversations are not lost to the view: they are drawn from the store when
  // their conversation is opened.
  if (opponentid == currentOperatingChatOpponent) AddMessageInUIList(message);
}

// Copies the avatar from a picture node that already exists, the profile panel for the user and
// the upper bar for the friend. No name is passed, so these bubbles have no header.
void GlobalChatManager::AddMessageInUIList(const ChatMessage& message) {
  const Node ownPicture = UIManager::instance->userUpperProfileInfoPanel.Find("Image_ProfileBack/RawImage_ProfilePic");
  const Node picture = message.ownerID == ChatOwner::User ? ownPicture : opponentPicture_;
  chat_.list.AppendMessageToChatWindow({message.ownerID, picture.Picture()}, message.messageContent);
}

// The line is stored and drawn without waiting for the server. Text that is empty after trimming
// sends nothing and leaves the field as it is.
void GlobalChatManager::SendTypedMessage() {
  const std::string text = Trimmed(chat_.input.Text());
  if (text.empty()) return;
  UpdateOrCreateConversationOf(currentOperatingChatOpponent, {ChatOwner::User, text});
  MultiPlayerManager::instance->SendFriendGlobalChatMessage(currentOperatingChatOpponent, text);
  chat_.input.SetText("");
}

void GlobalChatManager::ReceiveMessage(const std::string& friendId, const std::string& friendName,
                                       const std::string& message) {
  UpdateOrCreateConversationOf(friendId, {ChatOwner::Other, message});
  if (friendId == currentOperatingChatOpponent) return;
  DrawUIOfChatMessagesToTheGlobalChatNotificationPanelList(friendId, friendName, message);
}

void GlobalChatManager::KeepOnlyConversationsOf(const std::string& userId) {
  // The same user keeps everything. The stored id starts out empty, so the first call with a real
  // id also clears.
  if (userId == userId_) return;
  userId_ = userId;
  userConversations.clear();
  chat_.list.ClearContent();
}

void GlobalChatManager::DrawUIOfChatMessagesToTheGlobalChatNotificationPanelList(const std::string& friendId,
                                                                                 const std::string& friendName,
                                                                                 const std::string& message) {
  // The row is named after the friend, which is how OpenConversation finds it. There is one row
  // per message: three messages from one friend make three rows and count as 3.
  const Node row = chatListPanelNotificationParentRef.Find("chatListPanelNotificationContentRef").Clone(friendId);
  row.Find("Text_FriendName").SetText(friendName + " Says :");
  row.Find("Text_ChatMessage").SetText(message);
  ShowPictureOfFriend(friendId, row.Find("Image_ProfileBackImage/RawImage_ProfilePic"));
  BindChatButton(row.Find("Button_Reply"), friendId, friendName);
  row.Find("Button_Close").BindTap([this, row] {
    row.Destroy();
    CountGlobalChatNotifications();
  });
  CountGlobalChatNotifications();
}

// Takes the count from the rows and hides the notification buttons at zero. An emptied list panel
// is closed only when it is on top, as the call closes whichever panel is current.
void GlobalChatManager::CountGlobalChatNotifications() {
  const size_t unread = chatListPanelNotificationParentRef.Clones().size();
  for (const Node& button : notificationButtons_) {
    button.Find("Image_NoOfNotificationBackImage/Text_NoOfNotifications").SetText(ToText(unread));
    button.SetActive(unread > 0);
  }
  if (unread > 0) return SoundManager::instance->PlaySound(SoundManager::chatPopUp);
  UIManager& ui = *UIManager::instance;
  if (ui.IsOnTop(globalChatListNotificationPanelParent)) ui.CloseCurrentActivePanel();
}

void GlobalChatManager::ClearUIOfChatMessagesToTheGlobalChatNotificationPanelList() {
  chatListPanelNotificationParentRef.DestroyClones();
  CountGlobalChatNotifications();
}

void GlobalChatManager::StartCoroutineForDrawUIOfFriendListInGamePlayForGlobalChat() {
  if (MultiPlayerManager::StoredSignInKind() != FACEBOOK_LOGIN || !UIManager::instance->IsMatchScreenShowing()) return;
  const std::vector<Friend>& friends = UserManager::instance->SocialFriends();
  friendRows_.Draw(friends);
  // Without friends the list would open empty, so its buttons are hidden.
  ShowFriendListButtons(!friends.empty());
}

void GlobalChatManager::UpdateFriendDataInFriendListPanelForGlobalChatInGamePlay(const Friend& person,
                                                                                 int onlineCount) const {
  friendRows_.Update(person, onlineCount);
}

void GlobalChatManager::ClearFriendListOfGlobalChat() {
  friendRows_.Draw({});
  ShowFriendListButtons(false);
}

void GlobalChatManager::ShowFriendListButtons(bool show) const {
  for (const Node& button : friendListButtons_) button.SetActive(show);
}
