#include "lobby/team_up/team_up_mode_manager.h"

#include "platform/log.h"
#include "platform/services/preferences.h"

namespace {

constexpr const char* PREFS_IS_PLAY_IN_TEAMUP_MODE_IN_ONLINE_GAMEPLAY = "is_play_in_teamup_mode_in_online_gameplay";

}  // namespace

void TeamUpModeManager::Start() {
  Preferences::instance->SetIntIfAbsent(PREFS_IS_PLAY_IN_TEAMUP_MODE_IN_ONLINE_GAMEPLAY, 0);
}

bool TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay() {
  const bool teamUp = Preferences::instance->GetInt(PREFS_IS_PLAY_IN_TEAMUP_MODE_IN_ONLINE_GAMEPLAY) == 1;
  Log::Debug("IsPlayInTeamUpModeInOnlineGamePlay ==> ", teamUp ? "TRUE" : "FALSE");
  return teamUp;
}

void TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(bool teamUp) {
  Preferences::instance->SetInt(PREFS_IS_PLAY_IN_TEAMUP_MODE_IN_ONLINE_GAMEPLAY, teamUp);
}
