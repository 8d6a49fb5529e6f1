// MultiPlayerManager: asking for a room that the client may have lost, and what becomes of the answer.
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"

std::vector<Json::Member> MultiPlayerManager::PreviousRoomRequest() const {
  return {{"room_id", StoredRoomId()},
          {"user_id", Preferences::instance->GetString(PREFS_USERID)},
          {"is_find_from_starting", isPlayerComeFirstTime}};
}

void MultiPlayerManager::RequestPreviousRoom() {
  Log::Into();
  if (Emit(SoloOrTeam("request_previous_room", "reqTeamPreviousRoom"), Json::Object(PreviousRoomRequest()))) {
    UIManager::instance->ShowProgress("Finding Previous Room..");
  }
}
