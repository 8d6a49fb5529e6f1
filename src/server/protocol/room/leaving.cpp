// MultiPlayerManager: the ways in which the user leaves a room. No answer is awaited.
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

void MultiPlayerManager::LeaveRoom() {
  const bool teamUp = TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay();
  const auto logLeftBeforeStart = [](const char* request) {
    Log::Debug("Game Not Started And Back From The Game Play So Call ", request);
  };
  if (isOnlineGamePlayOnGoing) {
    Log::Debug("Left From The Game Play");
    LeaveRunningMatch();
  } else if (isPlayWithOnlineFriend && teamUp) {
    logLeftBeforeStart("RequestTeamLeaveRoom");
    RequestTeamLeaveRoom();
  } else if (isPlayWithOnlineFriend) {
    logLeftBeforeStart("RemoveFromGameJoin");
    RemoveFromGameJoin();
  } else if (isPlayWithCreatedRoomFriend && teamUp) {
    logLeftBeforeStart("RequestLeaveTeamFriendRoom");
    RequestLeaveTeamFriendRoom();
  } else if (isPlayWithCreatedRoomFriend) {
    Log::Debug("Game Not Started And Back From Joined Room");
    RequestForRemoveFromJoinedFriendRoom();
  }
}

void MultiPlayerManager::LeaveRunningMatch() {
  if (isPlayerWinTheGameAndWatchingGamePlay) return RequestWinGameLeave();
  TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay() ? RequestTeamLeaveRoom() : RequestLeaveGamePlay();
}

void MultiPlayerManager::LeaveForAnotherRoom() {
  if (!UIManager::instance->IsMatchScreenShowing()) return;
  // The new room is not insured, and the old one's payout waits for the next return to the main menu: the server pays
  // only what it owes, so a match left before its end is asked for too, as on any other way out.
  GamePlayInsuranceManager::instance->KeepInsurancePayout();
  if (isOnlineGamePlayOnGoing) {
    LeaveRunningMatch();
  } else if (isPlayWithOnlineFriend) {
    RemoveFromGameJoin();
  } else if (isPlayWithCreatedRoomFriend) {
    RequestForRemoveFromJoinedFriendRoom();
  }
  GamePlayManager::instance->ResetGamePlayThings();
  EndMatch();
  SoundManager::instance->StopLoop();
}

void MultiPlayerManager::EmitLeave(const char* event) {
  Emit(event, {{"room_id", ROOM_ID}, {"user_id", USER_ID}, {"peer_id", PEER_ID}});
}

void MultiPlayerManager::RequestLeaveGamePlay() {
  EmitLeave("request_leave_game");
  ResetMultiPlayerData();
}

void MultiPlayerManager::RequestWinGameLeave() {
  EmitLeave("request_win_leave");
  ResetMultiPlayerData();
}

void MultiPlayerManager::RequestTeamLeaveRoom() { EmitLeave("reqTeamLeaveRoom"); }

void MultiPlayerManager::RemoveFromGameJoin() {
  Emit("leave_request_join", {{"room_id", ROOM_ID}, {"user_id", USER_ID}});
}

void MultiPlayerManager::RequestLeaveTeamFriendRoom() {
  Emit("reqLeaveTeamFriendRoom", {{"room_id", ROOM_ID}, {"user_id", USER_ID}});
}

void MultiPlayerManager::RequestForRemoveFromJoinedFriendRoom() {
  Emit("friend_remove_join",
       {{"user_id", USER_ID}, {"room_id", ROOM_ID}, {"index_id", PEER_ID}, {"room_code", ROOM_CODE_OF_FRIEND_ROOM}});
}
