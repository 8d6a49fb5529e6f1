// Friend chat: the conversations of this run, the messages still unread, and the list of friends inside a match.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "social/chat/chat_sheet.h"
#include "social/friends/friend_rows.h"

class GlobalChatManager : public Manager<GlobalChatManager> {
 public:
  GlobalChatManager();

  // ---- Conversations ----
  void OpenConversation(const std::string& friendId, const std::string& friendName);
  void ReceiveMessage(const std::string& friendId, const std::string& friendName, const std::string& message);
  // What another user of this device wrote and read is dropped.
  void KeepOnlyConversationsOf(const std::string& userId);

  // ---- Unread messages ----
  void ClearUIOfChatMessagesToTheGlobalChatNotificationPanelList();

  // ---- Friends inside a match ----
  // Does nothing unless a match screen shows to a user of the social network.
  void StartCoroutineForDrawUIOfFriendListInGamePlayForGlobalChat();
  void UpdateFriendDataInFriendListPanelForGlobalChatInGamePlay(const Friend& person, int onlineCount) const;
  void ClearFriendListOfGlobalChat();

 private:
  struct ChatMessage {
    ChatOwner ownerID;
    std::string messageContent;
  };
  using UserConversation = std::vector<ChatMessage>;

  void FetchConversationAndDrawUIOf(const std::string& opponentid);
  void UpdateOrCreateConversationOf(const std::string& opponentid, const ChatMessage& message);
  void AddMessageInUIList(const ChatMessage& message);
  void SendTypedMessage();
  void DrawUIOfChatMessagesToTheGlobalChatNotificationPanelList(const std::string& friendId,
                                                                const std::string& friendName,
                                                                const std::string& message);
  void CountGlobalChatNotifications();
  void ShowFriendListButtons(bool show) const;

  // By the friend's id.
  std::map<std::string, UserConversation> userConversations;
  std::string currentOperatingChatOpponent;
  std::string userId_;

  ChatSheet chat_{"globalChatPanel", "PanelGlobalChat"};
  const Node opponentPicture_ = chat_.sheet.Find("Panel_UpperBar/RawImage_ProfilePic");

  const Node globalChatListNotificationPanelParent;
  const Node chatListPanelNotificationParentRef = globalChatListNotificationPanelParent.Find(
      "Panel_GlobalChatListPanel/Scroll View_ChatList/chatListPanelNotificationParentRef");
  const std::vector<Node> notificationButtons_ = Node::Root().FindAll("chatNotificationButton");

  const Node friendListPanelForGlobalChatInGamePlay;
  const std::vector<Node> friendListButtons_ = Node::Root().FindAll("buttonForOpenFriendListPanelForGlobalChat");
  const FriendRows friendRows_;
};
