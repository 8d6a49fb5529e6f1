// The other players as the user knows them: their pictures, the lists of friends, requests and challenges.
// Each group below has a source file of its name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "server/wire/friend_records.h"
#include "social/friends/friend_rows.h"
#include "social/friends/pop_up_queue.h"

class PlayerManager;

class UserManager : public Manager<UserManager> {
 public:
  UserManager();

  // ---- Avatar loader ----
 public:
  // Shows a built-in avatar or, for index 0, the default picture until the one at `profileUrl` has been fetched.
  void SetUserProfileDp(const std::string& userId, const Node& rawImage, int userDpIndex,
                        const std::string& profileUrl);

 private:
  struct PictureWait {
    Node image;
    int ticket;
  };

  std::vector<PictureWait> pictureWaits_;
  int lastPictureTicket_ = 0;

  // ---- Links ----
 public:
  static void BindLinks(const Node& settings, const Node& loginPanel);
  static void RateUsButton();

 private:
  static void SendSupportEmail();
  static void RedirectToPrivacyPolicyUrl();
  static void PrivacyPolicyButton();
  static void InstagramFollowUsButton();
  static void FBLikeButton();

  // ---- Friend lists ----
 public:
  const std::vector<Friend>& SocialFriends() const { return myFbFriends; }
  bool IsFriendOrBuddy(const std::string& userId) const;
  // Each replaces a list and its rows.
  void SetFBFriends(std::vector<Friend> friends);
  void SetGameBuddyFriends(std::vector<Friend> buddies);
  // A social friend who is not listed yet is added; a buddy is not.
  void UpdateFBFriendData(const Friend& fbFriend, bool isAllowNotification);
  void UpdateGameBuddyFriendData(const Friend& gameBuddyFriend, bool isAllowNotification);
  void AddNewGameBuddy(const Friend& buddy);
  void RemoveGameBuddyFromTheGameBuddyListAndPanel(const std::string& removedGameBuddyId);
  void CreateFriendsStatusChangedNotificationAndPushIntoQueue(const Friend& person);
  void CountOnlineFriends() const;
  // A friend who sits in the user's room cannot be challenged.
  void RefreshChallengeButtons() const;
  void OpenGlobalChatPanelOfTheFriend(const std::string& friendId, const std::string& friendName);
  // Drops the friends, challenges and unread messages of the user who is signing out.
  void ForgetFriends();

 private:
  void BindFriendLists();
  void BindFriendRow(const Node& row, const Friend& person);
  void SetUpInviteFriendsPanel();
  void DoToggleListInInviteFriendsPanel(int toggleIndex);
  void ShowEmptyListNotes() const;
  void AppendNewFBFriendInUI(const Friend& newFbFriend);

  std::vector<Friend> myFbFriends;
  std::vector<Friend> myGameBuddyFriendsList;

  const Node invitePanel_;
  const Node fbFriendListScrollView = invitePanel_.Find("Panel_InviteFriendsPanel/fbFriendListScrollView");
  const Node gameBuddyListScrollView = invitePanel_.Find("Panel_InviteFriendsPanel/gameBuddyListScrollView");
  const FriendRows fbFriendRows_{fbFriendListScrollView.Find("inviteFriendFbFriendContentPanelRef"),
                                 std::bind_front(&UserManager::BindFriendRow, this)};
  const FriendRows gameBuddyRows_{gameBuddyListScrollView.Find("inviteFriendGameBuddyContentPanelRef"),
                                  std::bind_front(&UserManager::BindFriendRow, this)};
  const Node onlineCountTextOnFriendsButtonInMainMenu = Node::Root().Find(
      "mainMenuCanvasParent/Button_PlayWithFriends/Image_OnlineCount/onlineCountTextOnFriendsButtonInMainMenu");
  const Node presencePopUps_ = Node::Root().Find("Overlays/PresencePopUps");
  PopUpQueue inGameStatusChangedNotificationQueue{{}, Pixels(0, 115)};

  // ---- Challenges ----
 public:
  // A challenge goes out only from the user's own table. From anywhere else it stays pending until there is one.
  void SendGamePlayRequestToTheFriend(const std::string& friendId);
  void SendPendingChallenge();
  void ForgetPendingChallenge();

  void CreateGameJoinRequestNotificationAndPushIntoQueue(const UserNotificationData& challenge);
  static void JoinFromMatch(const UserNotificationData& challenge);
  // What slides in over everything: the news of friends, and their challenges with the rows of the requests panel.
  void ClearPopUps();

  bool isSendRequestForGamePlayFromTheHomeScreen = false;
  // Accepted during a match. It lasts as long as the question "Leave?" is open.
  std::optional<UserNotificationData> acceptedChallenge;

 private:
  void BindChallenges();
  void ChallengeFromMainMenu(const std::string& friendId);
  void ChallengeFromOnlineScreen(const std::string& friendId);
  void ChallengeAfterLeaving(const std::string& friendId);
  void KeepChallengePending(const std::string& friendId);

  static void PlayChallengeSound();
  void AddGamePlayRequestToTheFriendsGamePlayRequestPanelUI(const UserNotificationData& challenge);
  void CountFriendRequestsForGamePlay() const;
  void AcceptGameRequest(const UserNotificationData& challenge);
  void AskToLeaveFor(const UserNotificationData& challenge);
  void CloseGameReqestNotification(const std::string& roomCode);
  void RemoveRequestFromFriendRequestPanel(const std::string& roomCode);
  void FriendGamePlayRequestAcceptedAndRemoveItFromGamePlayRequestPanel(const std::string& roomCode);
  void ClearAllRequestsFromFriendRequestPanel();

  std::string friendIdRefForSendRequest;

  const Node requestsPanel_;
  const Node friendRequestContentParentRef = requestsPanel_.Find("Panel_AllRequests/friendRequestContentParentRef");
  const std::vector<Node> requestButtons_ = Node::Root().FindAll("friendGamePlayRequestButton");
  const Node inGameFriendRequestNotificationParent =
      Node::Root().Find("Overlays/inGameFriendRequestNotificationParent");
  PopUpQueue inGameJoinRequestNotificationQueue{
      inGameFriendRequestNotificationParent.Find("inGameFriendRequestNotificationStartRect").Position(),
      inGameFriendRequestNotificationParent.Find("inGameFriendRequestNotificationStopRect").Position(),
      PlayChallengeSound};

  // ---- Buddy requests ----
 public:
  static void AddGameBuddy(PlayerManager& seat, const std::string& userId);
  static void ShowAddGameBuddyRequestPopUpPanel(const std::string& userId, const std::string& userName,
                                                PlayerManager& sender);
  // Gives the two buttons under `buttons` to the request of that seat. `answered` runs after either.
  static void BindBuddyAnswers(const Node& buttons, PlayerManager& seat, const std::string& userId,
                               const std::string& userName, const Action& answered);
  static void ShowBecomeGameBuddyPopUpPanel(const PlayerManager& opponent, const std::string& friendName);

 private:
  void SendRemoveGameBuddyRequest(const std::string& gameBuddyId);
};
