// MultiPlayerManager: the ways into a room of two against two. Quick match, a team formed by a code and a private team
// room each reserve a seat and name the room, which "reqJoinTeamRoom" then enters.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/board_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "server/wire/snapshots.h"
#include "social/user_manager.h"

namespace {

constexpr const char* RESPONSE_TEAM_JOINED = "onTeamJoined";
constexpr const char* RESPONSE_TEAM_PLAYER_JOINED = "onTeamPlayerJoined";
constexpr const char* RESPONSE_TEAM_LEAVE_FRIEND = "onTeamLeaveFriend";

constexpr int kNoOwner = -1;

}  // namespace

void MultiPlayerManager::SubscribeTeamEvents() {
  Subscribe(RESPONSE_TEAM_JOINED, &MultiPlayerManager::ResponseOfTeamJoined);
  SubscribeList(RESPONSE_TEAM_PLAYER_JOINED, &MultiPlayerManager::ResponseOfTeamPlayerJoined);
  SubscribeList(RESPONSE_TEAM_LEAVE_FRIEND, &MultiPlayerManager::ResponseOfTeamLeaveFriend);
}

Json MultiPlayerManager::TeamTerms() const {
  return {{"user_id", USER_ID},
          {"room_coin", MainMenuCanvas::instance->selectedRoomAmount},
          {"user_token_color", BoardManager::instance->boardSpriteIndex},
          {"game_mode", onlineGamePlayMode},
          {"insurance_type", GamePlayInsuranceManager::GetCurrentInsuranceTypeFromPrefs()}};
}

bool MultiPlayerManager::RequestTeamFindRoom() {
  Log::Into();
  return Emit("reqTeamFindRoom", TeamTerms(), &MultiPlayerManager::ResponseTeamSeatReserved);
}

bool MultiPlayerManager::RequestTeamCreate() {
  Log::Into();
  return Emit("reqTeamCreate", TeamTerms(), &MultiPlayerManager::ResponseTeamCreated);
}

bool MultiPlayerManager::RequestTeamJoin(const std::string& teamCode) {
  Log::Into();
  return Emit("reqTeamJoin", {{"user_id", USER_ID}, {"team_code", teamCode}},
              &MultiPlayerManager::ResponseTeamSeatReserved);
}

bool MultiPlayerManager::RequestCreateTeamFriendRoom() {
  Log::Into();
  return Emit("reqCreateTeamFriendRoom", TeamTerms(), &MultiPlayerManager::ResponseTeamSeatReserved);
}

bool MultiPlayerManager::RequestJoinTeamFriendRoom(const std::string& roomCode) {
  Log::Into();
  return Emit("reqJoinTeamFriendRoom", {{"user_id", USER_ID}, {"room_code", roomCode}},
              &MultiPlayerManager::ResponseTeamSeatReserved);
}

void MultiPlayerManager::RequestTeamLeave(const std::string& teamCode) {
  Log::Into();
  Emit("reqTeamLeave", {{"user_id", USER_ID}, {"team_code", teamCode}}, &MultiPlayerManager::ResponseTeamLeft);
}

void MultiPlayerManager::ResponseTeamCreated(const Json& answer) {
  if (ShowIfRefused(answer)) return;
  UIManager::instance->CloseProgress();
  TeamUpModeManager::instance->SetDataOnTeamUpMatchingInvitePanel(answer["data"]["teamCode"].Text());
}

void MultiPlayerManager::ResponseTeamLeft(const Json& answer) {
  // A team left without a link was forgotten at once, and the panels closed then; the player has gone on since.
  if (!TeamUpModeManager::instance->HasFormedTeam()) return;
  if (ShowIfRefused(answer)) return;
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(false);
  UIManager::instance->CloseAllActivePanels();
}

void MultiPlayerManager::ResponseTeamSeatReserved(const Json& answer) {
  if (ShowIfRefused(answer)) return;
  UIManager::instance->CloseProgress();
  // In an old room the flag still has to tell that room's kind, until it has been left.
  if (!IsInRoom()) TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(true);
  RequestJoinTeamRoom(answer["data"]["room_id"].Text());
}

void MultiPlayerManager::ResponseOfTeamJoined(const Json& answer) {
  Log::Into();
  if (ShowIfRefused(answer)) return;
  const Json partner = answer["data"]["user"];
  TeamUpModeManager::instance->SetTeamJoinedDataOnTeamUpMatchingInvitePanel(
      partner["user_id"].Text(), partner["user_dp_id"].Int(), partner["profile_picurl"].Text());
  RequestJoinTeamRoom(answer["data"]["room_id"].Text());
}

void MultiPlayerManager::RequestJoinTeamRoom(const std::string& roomId) {
  Log::Into();
  Emit("reqJoinTeamRoom", {{"room_id", roomId}, {"user_id", USER_ID}}, &MultiPlayerManager::ResponseJoinTeamRoom);
}

void MultiPlayerManager::ResponseJoinTeamRoom(const Json& answer) {
  // A formed team that has a room is the room's from here, also when the room is refused.
  TeamUpModeManager::instance->ForgetFormedTeam();
  UIManager::instance->CloseAllActivePanels();
  if (ShowIfRefused(answer)) return;
  LeaveForAnotherRoom();
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(true);
  ResponseCurrentRoomDataOfTeamUpGamePlay(answer["data"]);
}

void MultiPlayerManager::ResponseCurrentRoomDataOfTeamUpGamePlay(const Json& jsonData) {
  Log::Into();
  const LobbySnapshot room(jsonData, USER_ID);
  onlineGamePlayMode = room.mode;
  isPlayWithCreatedRoomFriend = jsonData["with_friend"].Bool();
  isPlayWithOnlineFriend = !isPlayWithCreatedRoomFriend;
  TakeLobby(room);
  ShowFreshBoard(kSeats, room.seating.ownColour);
  if (isPlayWithOnlineFriend) return ShowWaitingRoom();

  ShowPrivateLobby();
  ShowLobbyOwner(kNoOwner);
  UserManager::instance->SendPendingChallenge();
}

void MultiPlayerManager::ResponseOfTeamPlayerJoined(const Json& newcomers) {
  Log::Into();
  const Json newcomer = newcomers.At(0);
  if (IsSeated(newcomer["user_id"].Text())) return;
  const std::optional<int> slot = FillSlot(newcomer, "ResponseOfTeamPlayerJoined");
  if (!slot || !isPlayWithOnlineFriend) return;
  EndSearchFor(*slot);
  SoundManager::instance->StopSound();  // also for a seat that was vacated, and so had no search
}

void MultiPlayerManager::ResponseOfTeamLeaveFriend(const Json& leavers) {
  Log::Into();
  EmptySlot(leavers.At(0));
}
