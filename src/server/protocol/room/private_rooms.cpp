// MultiPlayerManager: from creating or joining a private room to the start of its match.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/board_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "server/wire/snapshots.h"
#include "social/user_manager.h"

namespace {

// Takes a private room from the request to the first turn. The requests emit and return, and what
// follows arrives at the handlers bound in SubscribePrivateRoomEvents. The matchmaking answer
// leaves the old room, sets isPlayWithCreatedRoomFriend and shows a board; the room data handler
// insists on that flag, so it has to come second. Newcomers and leavers then change the seats and
// the start button, until the start event replaces the lobby's seating with that of the match.
constexpr const char* RESPONSE_MATCH_MAKING_FRIENDS = "response_match_making_friends";
constexpr const char* RESPONSE_CURRENT_ROOM_DATA_FOR_PLAY_WITH_FRIENDS = "friend_current_room_data";
constexpr const char* RESPONSE_SET_NEW_USER_IN_FRIEND_ROOM = "friend_setnewuser_inroom";
constexpr const char* RESPONSE_REMOVE_FROM_FRIEND_JOINED_ROOM = "response_remove_friend_join";
constexpr const char* RESPONSE_FRIENDROOM_GAMEPLAY_STARTBUTTON_PERFORMED = "startbtn_performed";
constexpr const char* RESPONSE_FRIEND_GAME_START = "friend_game_started";

}  // namespace

void MultiPlayerManager::SubscribePrivateRoomEvents() {
  Subscribe(RESPONSE_MATCH_MAKING_FRIENDS, &MultiPlayerManager::ResponseMatchMakingWithFriends);
  Subscribe(RESPONSE_CURRENT_ROOM_DATA_FOR_PLAY_WITH_FRIENDS,
            &MultiPlayerManager::ResponseCurrentRoomDataForPlayWithFriends);
  Subscribe(RESPONSE_SET_NEW_USER_IN_FRIEND_ROOM, &MultiPlayerManager::ResponseSetNewUserInFriendRoom);
  Subscribe(RESPONSE_REMOVE_FROM_FRIEND_JOINED_ROOM, &MultiPlayerManager::ResponseOfRemoveFromJoinedFriendRoom);
  Subscribe(RESPONSE_FRIENDROOM_GAMEPLAY_STARTBUTTON_PERFORMED,
            &MultiPlayerManager::ResponseFriendRoomGamePlayStartButtonPerformed);
  Subscribe(RESPONSE_FRIEND_GAME_START, &MultiPlayerManager::ResponseFriendRoomGamePlayStarted);
}

bool MultiPlayerManager::RequestCreatePlayWithFriendRoom() {
  Log::Into();
  return Emit("friend_create_room", {{"user_id", USER_ID},
                                     {"room_coin", MainMenuCanvas::instance->selectedRoomAmount},
                                     {"user_token_color", BoardManager::instance->boardSpriteIndex},
                                     {"game_mode", onlineGamePlayMode}});
}

bool MultiPlayerManager::RequestForJoinFriendRoom(const std::string& roomCode) {
  Log::Into();
  return Emit("friend_join_room", {{"user_id", USER_ID}, {"room_code", roomCode}});
}

// A refusal returns before anything is torn down, so the current room and its panels stay. The
// private room flag is set after the old room has been left, because ResetMultiPlayerData, which
// ends a room, clears it.
void MultiPlayerManager::ResponseMatchMakingWithFriends(const Json& answer) {
  Log::Into();
  if (ShowIfRefused(answer)) return;
  LeaveForAnotherRoom();
  UIManager::instance->CloseAllActivePanels();
  // An invitation may have been accepted on the way into a team, whose rules must not come along.
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(false);
  onlineGamePlayMode = ReadGameMode(answer);
  isPlayWithCreatedRoomFriend = true;
  // The slot serves as colour index here; an answer without a slot gives colour 0.
  ShowFreshBoard(kSeats, /*colourIndex=*/ReadSlot(answer).value_or(0));
}

void MultiPlayerManager::ResponseCurrentRoomDataForPlayWithFriends(const Json& data) {
  Log::Into();
  // Lobby data that comes during a running match would replace that match's seating through
  // TakeLobby, so it is turned away.
  if (!isPlayWithCreatedRoomFriend || isOnlineGamePlayOnGoing) return Log::Error("Lobby data without a lobby");
  const LobbySnapshot lobby(data, USER_ID);
  TakeLobby(lobby);
  ShowPrivateLobby();
  ShowLobbyOwner(lobby.ownerSlot);
  CheckFriendRoomGameStartButtonHaveToEnableOrDisable();
  UserManager::instance->SendPendingChallenge();
}

void MultiPlayerManager::ResponseSetNewUserInFriendRoom(const Json& newcomer) {
  Log::Into();
  // The condition asks whether a seat was filled and not which one: slot 0 counts as well as slot
  // 3.
  if (FillSlot(newcomer, "ResponseSetNewUserInFriendRoom")) CheckFriendRoomGameStartButtonHaveToEnableOrDisable();
}

void MultiPlayerManager::ResponseOfRemoveFromJoinedFriendRoom(const Json& answer) {
  Log::Into();
  // With a false status EmptySlot is not called and the seats stay as they are. The start button
  // is checked again in either case.
  if (answer["status"].Bool() && EmptySlot(answer)) ShowLobbyOwner(answer["game_start_button_indexid"].Int());
  CheckFriendRoomGameStartButtonHaveToEnableOrDisable();
}

// A granted start needs nothing here, since the match begins with RESPONSE_FRIEND_GAME_START.
// After a refusal the button is made usable again for another try.
void MultiPlayerManager::ResponseFriendRoomGamePlayStartButtonPerformed(const Json& answer) {
  Log::Into();
  if (ShowIfRefused(answer)) GamePlayManager::instance->SetStartButtonUsable(true);
}

void MultiPlayerManager::ResponseFriendRoomGamePlayStarted(const Json& data) {
  Log::Into();
  if (!UIManager::instance->createdTableRoomCodePanel.IsActive()) return Log::Error("A start without a lobby");
  const Seating seating = ReadSeatingInOrder(data["userdata"], USER_ID, "ResponseFriendRoomGamePlayStarted");
  SetRoomId(data["room_id"].Text());
  MainMenuCanvas::instance->selectedRoomAmount = ReadEntryBet(data);
  // TakeSeating replaces roomPlayers, PEER_ID and the seat mapping, so the players shown in the
  // lobby are reseated after it, and GameStart comes last.
  TakeSeating(seating, ReadRoomSize(data, seating));
  ReseatLobbyPlayers();
  GameStart();
}
