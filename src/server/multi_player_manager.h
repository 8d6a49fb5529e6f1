// The client of the game server: the one connection, the user's session, the room, and every request and event.
// Each group below has a source file of its name in `protocol/`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "platform/json.h"
#include "platform/services/socket_io.h"
#include "server/my_data.h"
#include "server/room_players.h"
#include "server/wire/game_settings.h"
#include "server/wire/products.h"

struct DiceEvent;
struct Due;
enum class DueKind;
struct Settlement;
struct LobbySnapshot;
struct MatchSnapshot;
struct RoomSnapshot;
struct Seating;
class PlayerManager;
struct UserData;
enum class UserPreviousRoomStatus;

enum SignInKind : int { LOGOUT, GUEST_LOGIN, FACEBOOK_LOGIN, APPLE_LOGIN, GOOGLE_LOGIN };

class MultiPlayerManager : public Manager<MultiPlayerManager> {
  // ---- Connection ----
 public:
  enum UserCurrentScreenStatus {
    AT_HOME,
    AT_MATCHMAKING_ONLINE,
    AT_MATCHMAKING_FRIEND,
    AT_GAMEPLAY_ONLINE,
    AT_GAMEPLAY_OFFLINE,
    AT_GAMEPLAY_COMPUTER,
  };

  // Makes the one connection of the run, unless it exists. False when `SERVER_URL` is unusable.
  bool CreateSocketConnection();
  bool IsNetConnected() const;
  bool IsSocketAvailableAndOpen() const;
  void RequestCurrentScreenStatus(UserCurrentScreenStatus currentStatus);
  // For a platform that gives notice before it kills the application.
  void ApplicationKilled();

  std::string SERVER_URL;

 private:
  using Handler = void (MultiPlayerManager::*)(const Json& answer);

  void Start() override;
  void OnApplicationQuit() override { CloseSocketConnection(); }
  void CloseSocketConnection();

  // The one way out. Without a connection object nothing is sent, and the answer is false.
  bool Emit(const std::string& event, const Json& request, Handler acknowledged = nullptr);
  // The one way in: the handler gets the event's answer object, or its array for the few events that carry a list.
  void Subscribe(const std::string& event, Handler handler);
  void SubscribeList(const std::string& event, Handler handler);
  // For an event that says all by its name, whatever it carries.
  void SubscribeSignal(const std::string& event, void (MultiPlayerManager::*handler)());
  SocketConnection::Handler Receiver(const std::string& event, Handler handler, bool isList = false);
  // When the answer's "status" is false: closes the progress panel, shows its "message", and is true.
  static bool ShowIfRefused(const Json& answer);
  // The "os" of a request.
  static const char* OsName();

  void SubscribeEvents();
  void SubscribeGameEvents();
  void OnConnect();
  void OnDisconnect();
  void InitiallizeInternetStatusChanged();
  void NetworkConnectivityChangedEvent(bool isConnected) const;

  std::unique_ptr<SocketConnection> socketManagerRef;

  // ---- Session ----
 public:
  static constexpr const char* PREFS_LOGINWITH = "loginWith";
  static constexpr const char* PREFS_USERID = "userId";

  static SignInKind StoredSignInKind();
  static void StoreSignInKind(SignInKind kind);
  // Empty when none is stored.
  static std::string SessionToken(SignInKind kind = StoredSignInKind());
  void CheckUserLogin();
  // Lets the user into the lobby with the cached record, or else the default one.
  void EnterWithoutServer();
  void SetMyDataIntoPrefs() const;
  // True while the server knows this account on the link: what it is sent is its own, and nobody else's.
  bool IsSignedInAs(const std::string& userId) const;

  MyData myData;
  std::string USER_ID;

 private:
  static void StoreSessionToken(SignInKind kind, const std::string& token);
  // Copies "user_coin" and "user_diamond", where the answer has them, into the record and stores it. Shows nothing.
  void TakeBalances(const Json& answer);
  bool GetMyDataFromPrefs();
  void SetMyDataToTheGameWhenUserNotConnected();

  static constexpr const char* kLoadingData = "Loading Data...";

  bool isUserAlreadyEnterIntoTheGameWhenNetNotConnected = false;
  // From its "user_data" until the link or the sign-in kind changes. The server keeps what arrives before a sign-in
  // for the account that signs in next.
  std::string signedInUserId_;

  // ---- Claims ----
 public:
  // What the player is told of a claim that waits after all.
  static constexpr const char* kSentAgainAtSignIn = "It will be sent again at your next sign-in.";

  // Every request for a due goes out here, with its owner's "user_id" first and its "claim_id" last, and only while
  // its owner is signed in on an open link: a link holds what it is sent before its sign-in for whichever account signs
  // in next. False when nothing went.
  bool SendClaim(const Due& due, const std::string& event, const std::vector<Json::Member>& fields = {},
                 Handler acknowledged = nullptr);
  // Every answer to a claim is settled here, for the account signed in on the link. A passing failure of the server
  // closes the progress panel and tells the player that the claim will be sent again.
  Settlement SettleClaim(const Json& answer, DueKind kind, const std::function<bool(const Due&)>& fits = nullptr);

 private:
  // At a sign-in: every claim of the account that is still unanswered, again.
  void SendOwnClaims();
  // The account's unanswered claim of that kind, or a new one; nothing when it could not be written.
  std::optional<Due> ClaimOnce(DueKind kind);
  void SendBonusClaims();

  // ---- Sign-in ----
 public:
  void RequestUserData(const std::string& authToken);
  // The player goes on without waiting for the sign-in, which is still tried.
  void EnterWhileSignInWaits();
  void RequestAddGuestUser();
  void RequestAddGoogleUser(const std::string& email, const std::string& userId, const std::string& displayName,
                            const std::string& photoUrl);
  void RequestAddAppleUser(const std::string& appleToken, const std::string& userName, bool isFacebookLogin,
                           const std::string& fbAuthToken);

 private:
  void SubscribeSignInEvents();
  void RequestCheckUpdateIsRequireForTheUser();
  void ResponseOfUpdateIsRequireForTheUser(const Json& answer);
  void SignInAsStored();
  bool SendSignIn(const std::string& authToken);
  void ResponseAuthToken(const Json& answer);
  void ResponseUserData(const Json& answer);
  void ShowUserInLobby(const UserData& user);
  void LookForInterruptedRoom();

  TaskHandle unansweredSignIn_;

  // ---- Account ----
 public:
  void RequestUpdateUserData(const std::string& userName, int userDpIndex);
  void RequestUpdateCountry(const std::string& countryCode);
  void SendRequestOfLogout(const std::string& authToken);
  void SendRequestOfDeleteAccount(const std::string& authToken);

 private:
  void SubscribeAccountEvents();
  void ResponseUpdateUserData(const Json& answer);
  void ResponseUpdateCountry(const Json& answer);
  void ResponseDeleteAccount(const Json& answer);
  void ResponseSessionExpired(const Json& answer);
  void EndRefusedSession(const std::string& message);

  // ---- Game settings ----
 public:
  GameSettings gameSettings;

 private:
  void SubscribeGameSettingEvents();
  void ResponseGameSetting(const Json& payload);

  // ---- Room ----
 public:
  static constexpr const char* PREFS_ROOM_ID = "room_id";

  // The room to bring back after a restart or a lost link; empty when there is none.
  static std::string StoredRoomId();
  // Events that were on their way when the user left find this false, and are dropped.
  bool IsInRoom() const { return isPlayWithOnlineFriend || isPlayWithCreatedRoomFriend; }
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

  // ---- Room screen ----
 private:
  // Takes the players, the user's own peer id and the size, and maps the peers to their seats.
  void TakeSeating(const Seating& seating, int roomSize);
  // Switches to the match screen, with a new board on which nobody sits yet.
  void ShowFreshBoard(int roomSize, int colourIndex);
  void PutPlayersOnTheBoard() const;
  // Seats who has come, and searches for a player on every other seat.
  void ShowWaitingRoom() const;
  static void EndSearchFor(int peerId);
  void MarkPlayAsStarted();
  void TakeEntryBets();

  // ---- Matchmaking ----
 public:
  // False when nothing could be sent.
  bool RequestForGameJoin();

 private:
  void SubscribeMatchmakingEvents();
  void ResponseMatchMaking(const Json& answer);
  void ResponseCurrentRoomData(const Json& jsonData);
  void SetNewUserInRoom(const Json& newcomers);
  void GameStart();
  void ResponseOfRoomCoinInfo(const Json& payload);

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

  // ---- Match events ----
 private:
  // The "missevent_previousroom_flag" of a request for a snapshot.
  enum class MissedEvent { Lost, Repeated };

  void SubscribeMatchEvents();
  // Counts an event that may be applied. For any other it asks for a snapshot, and is false.
  bool AcceptEvent(int eventId, bool fitsTheRoom, MissedEvent ifBehind);
  // The user's own action was shown and counted when it was sent.
  bool IsOwnRelay(const DiceEvent& action) const;
  void CurrentTurn(const Json& payload);
  static void ClearDiceRowOf(int peerId);
  void ReceiveDice(const Json& payload);
  void ReceiveMove(const Json& payload);
  void ResponseStopUserAction();
  void ResponseChangeStatusOfAutoMove(const Json& payload);
  void ResponseBoostDices(const Json& answer);

  // The number of the last roll, move or turn change that this client applied or sent.
  int64_t EVENT_ID = 0;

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
  // An invitation can lead into a room from a match screen. This ends whatever that screen showed.
  void LeaveForAnotherRoom();
  void EmitLeave(const char* event);
  void RemoveFromGameJoin();
  void RequestLeaveTeamFriendRoom();
  void RequestForRemoveFromJoinedFriendRoom();

  // ---- Results ----
 private:
  void SubscribeResultEvents();
  void ResponseLeaveGamePlay(const Json& payload);
  void ResponseWinGame(const Json& payload);
  void ResponseOfGameResult(const Json& payload);
  void ResponseTeamGameOver(const Json& payload);
  void EndMatch();

  // ---- Restore ----
 public:
  void RequestPreviousRoom();

 private:
  void SubscribeRestoreEvents();
  std::vector<Json::Member> PreviousRoomRequest() const;
  void RequestPreviousRoomBecauseOfMissEvent(MissedEvent missEventPreviousRoomFlag);
  void ResponsePreviousRoom(const Json& answer);
  void ForgetLostRoom(const std::string& message);
  void AbandonPreviousRoom(UserPreviousRoomStatus screen, const Json& data);
  void RestorePreviousRoom(UserPreviousRoomStatus screen, const Json& data);
  void TakeRoom(const RoomSnapshot& room);
  // Shows a fresh board unless the room's own is showing, and tells whether it did.
  bool SetGameBoardInPreviousRoom(int tokenColorIndex);
  void SetPreviousRoomMatchMakingOnlineData(const RoomSnapshot& room);
  void SetPreviousRoomMatchMakingFriendData(const LobbySnapshot& lobby);
  void SetPreviousRoomGameRecordData(const Json& rows);

  // The start-up has not yet led to the main menu or to a restored room.
  bool isPlayerComeFirstTime = true;

  // ---- Restore match ----
 private:
  void SetPreviousRoomGamePlayingData(const MatchSnapshot& snapshot);
  void EndMissedWait(bool isPrivate) const;
  void RestoreSeats(const MatchSnapshot& snapshot);

  // ---- Private lobby ----
 public:
  void RequestForStartFriendRoomGamePlay();

 private:
  void TakeLobby(const LobbySnapshot& lobby);
  // The room code, and on each seat its player or an invite button.
  void ShowPrivateLobby();
  void ShowLobbySlot(int slot);
  // The slot that an event of a private or team lobby names. Nothing, and an error line, for one that is out of range
  // or the user's own, and for an event that has come too late.
  std::optional<int> SlotOfLobbyEvent(const Json& record) const;
  // Gives a newcomer the slot that the record names, and tells which that is.
  std::optional<int> FillSlot(const Json& newcomer, std::string_view reader);
  // False when the record names no slot that could be emptied.
  bool EmptySlot(const Json& leaver);
  // The owner sees the start button, everybody else the waiting text.
  void ShowLobbyOwner(int ownerSlot) const;
  void CheckFriendRoomGameStartButtonHaveToEnableOrDisable() const;
  void ReseatLobbyPlayers() const;
  // Closes the lobby, lets the bets fly and frees the match's buttons.
  void StartFromPrivateLobby() const;

  // ---- Private rooms ----
 public:
  // Each is false when nothing could be sent.
  bool RequestCreatePlayWithFriendRoom();
  bool RequestForJoinFriendRoom(const std::string& roomCode);

 private:
  void SubscribePrivateRoomEvents();
  void ResponseMatchMakingWithFriends(const Json& answer);
  void ResponseCurrentRoomDataForPlayWithFriends(const Json& data);
  void ResponseSetNewUserInFriendRoom(const Json& newcomer);
  void ResponseOfRemoveFromJoinedFriendRoom(const Json& answer);
  void ResponseFriendRoomGamePlayStartButtonPerformed(const Json& answer);
  void ResponseFriendRoomGamePlayStarted(const Json& data);

  // ---- Team-up ----
 public:
  // Each is false when nothing could be sent.
  bool RequestTeamFindRoom();
  bool RequestTeamCreate();
  bool RequestTeamJoin(const std::string& teamCode);
  bool RequestCreateTeamFriendRoom();
  bool RequestJoinTeamFriendRoom(const std::string& roomCode);
  void RequestTeamLeave(const std::string& teamCode);

 private:
  void SubscribeTeamEvents();
  Json TeamTerms() const;
  void ResponseTeamCreated(const Json& answer);
  void ResponseTeamLeft(const Json& answer);
  void ResponseTeamSeatReserved(const Json& answer);
  void ResponseOfTeamJoined(const Json& answer);
  void RequestJoinTeamRoom(const std::string& roomId);
  void ResponseJoinTeamRoom(const Json& answer);
  void ResponseCurrentRoomDataOfTeamUpGamePlay(const Json& jsonData);
  void ResponseOfTeamPlayerJoined(const Json& newcomers);
  void ResponseOfTeamLeaveFriend(const Json& leavers);

  // ---- Store, video rewards and insurance ----
 public:
  void RequestRecieptValidation(const Due& receipt);
  // What a video asked for now earns: the daily bonus just claimed, while its chest shows, or else the video reward.
  int64_t CoinsForAVideo();
  void RequestWatchVideoRewards(const Due& due, int64_t coins);
  void RequestDailyAdsWatchVideoRewards(const Due& due);
  // Each payout that the signed-in account is owed, or the one.
  void RequestInsuranceRewards();
  void RequestInsuranceReward(const Due& due);
  // The protocol has it, though no screen offers such a reward. It has no answer.
  void RequestInAppRewards(const std::string& coinValue);

  // The catalogue, in the server's order.
  std::vector<InAppData> inAppCoinData;
  std::vector<InAppData> inAppDiamondData;
  InAppData inAppLuckyDiceData;

 private:
  void SubscribeStoreEvents();
  void ApplyStoreSettings() const;
  void ShowDailyVideos(int64_t opensAgainAt) const;
  void RequestPurchaseProducts();
  void ResponsePurchaseProducts(const Json& answer);
  void ResponseRecieptValidation(const Json& answer);
  void ResponseWatchVideoRewards(const Json& answer);
  void ResponseDailyAdsWatchVideoRewards(const Json& answer);
  void ResponseRewards(const Json& answer);
  void ResponseInsuranceRewards(const Json& answer);

  // ---- Boost charges ----
 public:
  // Takes a boost against the computer off the shown balance, and charges the account of the stored user id for it.
  void ChargeOfflineBoost(int diamonds);

 private:
  // Earlier versions kept the diamonds spent offline as a count under the stored user id.
  void TakeOverEarlierBoostCount() const;
  std::optional<Due> AddBoostCharge(int diamonds);
  void RequestBoostDicesForOfflineComputerMode(const Due& due);
  // At a sign-in: sends every charge of the account again, and shows its balance less them.
  void ChargeOfflineBoosts();
  void ResponseBoostDicesForOfflineComputerMode(const Json& answer);
  // A balance of the server has none of the charges that it has not answered yet.
  void TakeOffUnansweredBoosts();

  // The id of the charge of this run that has not gone out yet; further boosts are added to it.
  std::string unsentBoostCharge_;

  // ---- Bonuses ----
 public:
  // Each is false when nothing went.
  bool RequestClaimDailyBonus();
  bool RequestRollLuckyDiceBonus();
  bool RequestForSubmitReferralCode(const std::string& referralCode);
  void RequestForShareLinkReward();

  // A video to double the daily bonus has been asked for, so a sign-in must leave the open chest as it is, also
  // while the video plays.
  bool isWatchVideoFromTheDailyBonusPanelAndReconnectAgain = false;

 private:
  void SubscribeBonusEvents();
  void ShowBonusSettings() const;
  void ShowBonusesOf(const UserData& user) const;
  void ResponseDailyBonusFounded();
  void ResponseOfDailyBonusClaim(const Json& answer);
  void ResponseOfRollLuckyDiceBonus(const Json& answer);
  void ResponseReferralBonus(const Json& answer);

  // ---- Leagues and the contest ----
 public:
  void RequestForLeaderBoardData();
  bool RequestAddWhatsAppShare(const std::string& mobileNumber);
  void RequestGetShareAndEarnCashWinnerList();

 private:
  void SubscribeLeagueEvents();
  void ResponseOfLeaderBoardData(const Json& answer);
  void ResponseLeagueWinnerBonus(const Json& answer);
  void ResponseAddWhatsAppShare(const Json& answer);
  void ResponseGetShareAndEarnCashWinnerList(const Json& answer);

  // ---- Friends and challenges ----
 public:
  void SendAddGameBuddyRequestToTheServer(const std::string& receiverUserId);
  void SendAcceptGameBuddyRequestToTheServer(const std::string& requestSenderUserId,
                                             const std::string& requestSenderUserName, int requestSenderPeerId);
  void SendRequestOfRemoveGameBuddyFriendToTheServer(const std::string& removedUserId);
  void SendFriendGlobalChatMessage(const std::string& receiverUserId, const std::string& message);
  // Challenges a friend of either kind into the user's room.
  void SendRequestForGamePlayToTheFacebookFriend(const std::string& receiverUserId);

 private:
  void SubscribeFriendEvents();
  void ResponseFbFriendsList(const Json& answer);
  void ResponseFbFriendStatusChange(const Json& answer);
  void ResponseGameBuddyFriendsList(const Json& answer);
  void ResponseGameBuddyFriendStatusChange(const Json& answer);
  void ResponseReceiveGameBuddyRequest(const Json& answer);
  void ResponseAddNewGameBuddyFriend(const Json& answer);
  void ResponseRemoveGameBuddyFriend(const Json& answer);
  void ResponseReceiveFriendGlobalChat(const Json& answer);
  void ResponseFriendsGamePlayChallengeReceive(const Json& answer);
  bool IsMatchRunningOnScreen() const;
  const char* ChallengeRequestKind() const;

  bool isPushNotificationForFacebookUserWhenFirstTimeCome = true;

  // ---- Chat and gifts ----
 public:
  void SendChatMessageToTheServer(const std::string& messageString);
  void SendChatEmojiToTheServer(int emojiId);
  void RequestSendGift(int receiverPeerId, int contentGiftIndex);

 private:
  void SubscribeChatAndGiftEvents();
  // Null, with an error line, unless a player of the room has that peer id.
  PlayerManager* OccupiedSeatOf(const Json& peerId);
  void ReceiveChatMessage(const Json& answer);
  void ReceiveChatEmoji(const Json& answer);
  void ResponseReceiveGift(const Json& answer);
  void ResponseGiftUpdateCoin(const Json& answer);
};
