// The client of the game server: the one connection, the user's session, the room, and every request and event.
// Each group below has a source file of its name in `protocol/`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "platform/json.h"
#include "platform/services/socket_io.h"
#include "server/my_data.h"
#include "server/room_players.h"

enum SignInKind : int { LOGOUT, GUEST_LOGIN, FACEBOOK_LOGIN, APPLE_LOGIN, GOOGLE_LOGIN };

class MultiPlayerManager : public Manager<MultiPlayerManager> {
  // ---- Connection ----
 public:
  bool IsNetConnected() const;
  bool IsSocketAvailableAndOpen() const;

 private:
  using Handler = void (MultiPlayerManager::*)(const Json& answer);

  void Start() override;
  // The one way out. Without a connection object nothing is sent, and the answer is false.
  bool Emit(const std::string& event, const Json& request, Handler acknowledged = nullptr);
  // The one way in: the handler gets the event's answer object.
  void Subscribe(const std::string& event, Handler handler);
  SocketConnection::Handler Receiver(const std::string& event, Handler handler);

  std::unique_ptr<SocketConnection> socketManagerRef;

  // ---- Session ----
 public:
  static constexpr const char* PREFS_LOGINWITH = "loginWith";
  static constexpr const char* PREFS_USERID = "userId";

  static SignInKind StoredSignInKind();
  void CheckUserLogin();
  void SetMyDataIntoPrefs() const;

  MyData myData;
  std::string USER_ID;

 private:
  bool GetMyDataFromPrefs();
  void SetMyDataToTheGameWhenUserNotConnected();

  bool isUserAlreadyEnterIntoTheGameWhenNetNotConnected = false;

  // ---- Game settings ----

  // ---- Room ----
 public:
  static constexpr const char* PREFS_ROOM_ID = "room_id";

  // The room to bring back after a restart or a lost link; empty when there is none.
  static std::string StoredRoomId();
  // Null for an empty slot, and for a peer id that the room does not have.
  RoomPlayers* RoomPlayerAt(int peerId);
  std::vector<int> SeatedPeerIds() const;
  bool IsSeated(const std::string& userId) const;
  // Forgets the room. The event number and the mode stay.
  void ResetMultiPlayerData();

  // By peer id. Only private and team lobbies have empty slots.
  std::vector<std::optional<RoomPlayers>> roomPlayers;
  std::string ROOM_ID;
  std::string ROOM_CODE_OF_FRIEND_ROOM;
  int ROOM_SIZE = 0;
  int PEER_ID = 0;
  int CURRENT_TURN_PEERID = 0;
  OnlineGamePlayMode onlineGamePlayMode = OnlineGamePlayMode::CLASSIC_MODE;
  bool isPlayWithOnlineFriend = false;       // the room came from random matchmaking
  bool isPlayWithCreatedRoomFriend = false;  // the room is a private room
  bool isOnlineGamePlayOnGoing = false;
  bool isEnableOrDisableBackButtonForTheUser = true;
  bool isUserIsWinAtFirstRank = false;
  bool isPlayerWinTheGameAndWatchingGamePlay = false;

 private:
  // The name of a request in the kind of room that the user is in.
  static const char* SoloOrTeam(const char* soloEvent, const char* teamEvent);
  void SetRoomId(const std::string& roomId);

  bool isGameStartMethodAlreadyCalledFromTheServerSide = false;

  // ---- Match requests ----
 public:
  void SendDice(int diceValue);
  void RequestTeamSendDice(int diceValue);
  void SendMove(int tokenId, int tokenToReachPositionIndex, int diceValueToMove);
  void RequestTeamMoveTokenSendMove(int movedTokenPeerId, int tokenId, int diceValueToMove, int tokenOldPos,
                                    int tokenNewPos);
  void RequestChangeStatusOfAutoMove();
  void RequestBoostDices(int boostedDiceId, int boostedDiceDiamondsValue);

 private:
  void EmitAction(const char* event, const Json& request);
  void EmitDice(const char* event, int diceValue);
  void RequestStopUserAction();

  int boostsPerGame_ = 0;

  // ---- Match events ----
 private:
  // The number of the last roll, move or turn change that this client applied or sent.
  int EVENT_ID = 0;

  // ---- Leaving ----
 public:
  // Sends the one request that fits the room and how far it has got; outside a room, none.
  void LeaveRoom();
  // These two also forget the room; after the others that is the caller's task.
  void RequestLeaveGamePlay();
  void RequestWinGameLeave();
  void RequestTeamLeaveRoom();

 private:
  void LeaveRunningMatch();
  void EmitLeave(const char* event);
  void RemoveFromGameJoin();
  void RequestLeaveTeamFriendRoom();
  void RequestForRemoveFromJoinedFriendRoom();

  // ---- Results ----

  // ---- Restore ----
 public:
  void RequestPreviousRoom();

 private:
  std::vector<Json::Member> PreviousRoomRequest() const;

  // The start-up has not yet led to the main menu or to a restored room.
  bool isPlayerComeFirstTime = true;

  // ---- Private lobby ----
 public:
  void RequestForStartFriendRoomGamePlay();

  // ---- Private rooms ----

  // ---- Team-up ----

  // ---- Store, video rewards and insurance ----

  // ---- Bonuses ----

  // ---- Leagues and the contest ----

  // ---- Friends and challenges ----

  // ---- Chat and gifts ----
};
