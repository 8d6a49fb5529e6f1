// MultiPlayerManager: the server's settings, and the panels that show them.
#include "platform/log.h"
#include "server/multi_player_manager.h"

namespace {

constexpr const char* RESPONSE_GAME_SETTING = "game_setting";

}  // namespace

void MultiPlayerManager::SubscribeGameSettingEvents() {
  Subscribe(RESPONSE_GAME_SETTING, &MultiPlayerManager::ResponseGameSetting);
}

void MultiPlayerManager::ResponseGameSetting(const Json& payload) {
  Log::Into();
  gameSettings = GameSettings::Decode(payload);
}
