// MultiPlayerManager: the lists of friends, presence, buddy requests, friend chat and challenges.
#include <utility>

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "platform/text.h"
#include "server/multi_player_manager.h"
#include "server/wire/friend_records.h"
#include "social/chat/global_chat_manager.h"
#include "social/user_manager.h"

namespace {

constexpr const char* RECEIVE_FBFRIENDLIST = "receive_fbfriendlist";
constexpr const char* RESPONSE_FBFRIEND_STATUS_CHANGE = "fbfriend_statuschange";
constexpr const char* RECEIVE_GAMEBUDDYFRIENDLIST = "receive_gamebuddylist";
constexpr const char* RECEIVE_GAMEBUDDYFRIEND_STATUS_CHANGE = "gamebuddy_statuschange";
constexpr const char* RECEIVE_GAMEBUDDYREQUEST = "receive_buddy_request";
constexpr const char* RECEIVE_NEWGAMEBUDDYFRIEND = "response_newbuddy";
constexpr const char* RECEIVE_REMOVEGAMEBUDDY = "response_removebuddy";
constexpr const char* RESPONSE_RECEIVE_FRIEND_GLOBAL_CHAT = "receive_friend_chat";
constexpr const char* RESPONSE_CHALLENGE_RECEIVED = "challenge_received";

// Keeps the order of the array, and an empty array gives an empty vector. The handler is the name
// of the calling method, passed as __func__, so moving a call into a helper would change the name
// handed on.
std::vector<Friend> ReadFriends(const Json& array, std::string_view handler) {
  std::vector<Friend> friends;
  for (const Json& object : array.Items()) friends.push_back(ReadFriend(object, handler));
  return friends;
}

}  // namespace

void MultiPlayerManager::SubscribeFriendEvents() {
  // The two friend lists arrive as bare arrays and need SubscribeList(): under Subscribe() the
  // receiver would log an error and never call the handler. The other events here carry an object.
  SubscribeList(RECEIVE_FBFRIENDLIST, &MultiPlayerManager::ResponseFbFriendsList);
  Subscribe(RESPONSE_FBFRIEND_STATUS_CHANGE, &MultiPlayerManager::ResponseFbFriendStatusChange);
  SubscribeList(RECEIVE_GAMEBUDDYFRIENDLIST, &MultiPlayerManager::ResponseGameBuddyFriendsList);
  Subscribe(RECEIVE_GAMEBUDDYFRIEND_STATUS_CHANGE, &MultiPlayerManager::ResponseGameBuddyFriendStatusChange);
  Subscribe(RECEIVE_GAMEBUDDYREQUEST, &MultiPlayerManager::ResponseReceiveGameBuddyRequest);
  Subscribe(RECEIVE_NEWGAMEBUDDYFRIEND, &MultiPlayerManager::ResponseAddNewGameBuddyFriend);
  Subscribe(RECEIVE_REMOVEGAMEBUDDY, &MultiPlayerManager::ResponseRemoveGameBuddyFriend);
  Subscribe(RESPONSE_RECEIVE_FRIEND_GLOBAL_CHAT, &MultiPlayerManager::ResponseReceiveFriendGlobalChat);
  Subscribe(RESPONSE_CHALLENGE_RECEIVED, &MultiPlayerManager::ResponseFriendsGamePlayChallengeReceive);
}

void MultiPlayerManager::ResponseFbFriendsList(const Json& answer) {
  UserManager& users = *UserManager::instance;
  // The list is stored before anything reads it: the notifications below are made from
  // SocialFriends(), not from the answer.
  users.SetFBFriends(ReadFriends(answer, __func__));
  GlobalChatManager::instance->StartCoroutineForDrawUIOfFriendListInGamePlayForGlobalChat();
  // Reading the flag also clears it, so the friends who are already live are announced for one
  // list only; later lists return here until the flag is set again.
  if (!std::exchange(isPushNotificationForFacebookUserWhenFirstTimeCome, false)) return;
  for (const Friend& person : users.SocialFriends()) {
    if (person.isLive) users.CreateFriendsStatusChangedNotificationAndPushIntoQueue(person);
  }
}

void MultiPlayerManager::ResponseFbFriendStatusChange(const Json& answer) {
  UserManager::instance->UpdateFBFriendData(ReadFriend(answer, __func__), answer["isallow_notification"].Bool());
}

void MultiPlayerManager::ResponseGameBuddyFriendsList(const Json& answer) {
  UserManager::instance->SetGameBuddyFriends(ReadFriends(answer, __func__));
}

void MultiPlayerManager::ResponseGameBuddyFriendStatusChange(const Json& answer) {
  UserManager::instance->UpdateGameBuddyFriendData(ReadFriend(answer, __func__), answer["isallow_notification"].Bool());
}

// The peer id goes along with the user id because the receiving side finds the sender's seat by
// it, in ResponseReceiveGameBuddyRequest().
void MultiPlayerManager::SendAddGameBuddyRequestToTheServer(const std::string& receiverUserId) {
  Emit("send_buddy_request", {{"sender_userid", USER_ID},
                              {"sender_username", myData.userName},
                              {"receiver_userid", receiverUserId},
                              {"sender_peer_id", PEER_ID}});
}

void MultiPlayerManager::ResponseReceiveGameBuddyRequest(const Json& answer) {
  // The pop-up needs the sender's seat, so a request that arrives with no match on the screen is
  // dropped, not kept for later.
  if (!IsMatchRunningOnScreen()) return;
  if (PlayerManager* sender = OccupiedSeatOf(answer["sender_peer_id"])) {
    UserManager::ShowAddGameBuddyRequestPopUpPanel(answer["sender_userid"].Text(),
                                                   PercentDecoded(answer["sender_username"].Text()), *sender);
  }
}

void MultiPlayerManager::SendAcceptGameBuddyRequestToTheServer(const std::string& requestSenderUserId,
                                                               const std::string& requestSenderUserName,
                                                               int requestSenderPeerId) {
  // The request_sender fields name the player who asked; the plain user fields are this player,
  // the one who accepts.
  Emit("accept_buddy_request", {{"user_id", USER_ID},
                                {"user_name", myData.userName},
                                {"peer_id", PEER_ID},
                                {"request_sender_userid", requestSenderUserId},
                                {"request_sender_username", requestSenderUserName},
                                {"request_sender_peerid", requestSenderPeerId}});
}

void MultiPlayerManager::ResponseAddNewGameBuddyFriend(const Json& answer) {
  const Friend buddy = ReadFriend(answer, __func__);
  // The buddy is added whatever screen is open; the checks after it only decide about the pop-up.
  // A peer missing from the room is logged by OccupiedSeatOf(), and the new buddy stays.
  UserManager::instance->AddNewGameBuddy(buddy);
  if (!IsMatchRunningOnScreen()) return;
  if (const PlayerManager* seat = OccupiedSeatOf(answer["peer_id"])) {
    UserManager::ShowBecomeGameBuddyPopUpPanel(*seat, buddy.name);
  }
}

// Both halves are needed: a match can still be going on while another screen is shown, and the
// online screen also serves tables and waiting rooms before the start.
bool MultiPlayerManager::IsMatchRunningOnScreen() const {
  return isOnlineGamePlayOnGoing && UIManager::instance->CurrentScreen() == Screen::Online;
}

void MultiPlayerManager::SendRequestOfRemoveGameBuddyFriendToTheServer(const std::string& removedUserId) {
  // This only asks. The buddy is taken off the list when the answer reaches
  // ResponseRemoveGameBuddyFriend(), which goes by the removed_userid in it.
  Emit("request_removebuddy", {{"sender_userid", USER_ID}, {"removed_userid", removedUserId}});
}

void MultiPlayerManager::ResponseRemoveGameBuddyFriend(const Json& answer) {
  UserManager::instance->RemoveGameBuddyFromTheGameBuddyListAndPanel(answer["removed_userid"].Text());
}

// Unlike the chat of a match, the message is sent as it is, and ResponseReceiveFriendGlobalChat()
// reads it without decoding; encoding it here alone would show the codes to the reader.
void MultiPlayerManager::SendFriendGlobalChatMessage(const std::string& receiverUserId, const std::string& message) {
  Emit("send_friend_chat", {{"sender_userid", USER_ID},
                            {"sender_username", myData.userName},
                            {"receiver_userid", receiverUserId},
                            {"message", message}});
}

void MultiPlayerManager::ResponseReceiveFriendGlobalChat(const Json& answer) {
  GlobalChatManager::instance->ReceiveMessage(answer["sender_userid"].Text(), answer["sender_username"].Text(),
                                              answer["message"].Text());
}

void MultiPlayerManager::SendRequestForGamePlayToTheFacebookFriend(const std::string& receiverUserId) {
  // While the player waits for a partner the invitation must lead to the team, so the team code
  // wins over the code of the friend room.
  const std::string& code =
      TeamUpModeManager::IsWaitingForPartner() ? TeamUpModeManager::instance->TEAM_CODE : ROOM_CODE_OF_FRIEND_ROOM;
  Emit("request_challenge_friend", {{"sender_userid", USER_ID},
                                    {"sender_username", myData.userName},
                                    {"receiver_userid", receiverUserId},
                                    {"room_code", code},
                                    {"room_coin", MainMenuCanvas::instance->selectedRoomAmount},
                                    {"game_mode", onlineGamePlayMode},
                                    {"req_type", ChallengeRequestKind()}});
}

// The order of the tests decides. Outside team mode the result is kSoloFriendChallenge whatever
// the other flags say; in team mode, a player who waits for a partner gets kTeamRandomChallenge
// even if isPlayWithCreatedRoomFriend is set too, as that flag is read last.
const char* MultiPlayerManager::ChallengeRequestKind() const {
  if (!TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay()) return kSoloFriendChallenge;
  if (isPlayWithOnlineFriend || TeamUpModeManager::IsWaitingForPartner()) return kTeamRandomChallenge;
  return isPlayWithCreatedRoomFriend ? kTeamFriendChallenge : "";
}

void MultiPlayerManager::ResponseFriendsGamePlayChallengeReceive(const Json& answer) {
  // A challenge that ReadChallenge() gives no value for ends here, and no notification is queued.
  if (const auto challenge = ReadChallenge(answer)) {
    UserManager::instance->CreateGameJoinRequestNotificationAndPushIntoQueue(*challenge);
  }
}
