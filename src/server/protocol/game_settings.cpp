// MultiPlayerManager: the server's settings, and the panels that show them.
#include "lobby/menu/main_menu_canvas.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/chat/chat_manager.h"

namespace {

constexpr const char* RESPONSE_GAME_SETTING = "game_setting";

void ApplyRoomTerms(const GameSettings& settings) {
  MainMenuCanvas& menu = *MainMenuCanvas::instance;
  for (const auto& [modeId, isEnabled] : settings.gameModes) menu.ShowOrHideModeToggles(modeId, isEnabled);
  menu.betWinValuePercentageOf2Player = settings.betWinValuePercentageOf2Player;
  menu.betWinValuePercentageOf4Player = settings.betWinValuePercentageOf4Player;
  menu.roomSelectionArray = settings.roomSelectionArray;
  menu.friendRoomSelectionArray = settings.friendRoomSelectionArray;
  if (!settings.roomSelectionArray.empty()) menu.selectedRoomAmount = settings.roomSelectionArray.front();
  // The settings come again after every lost link, and an open panel must not show one bet and stake another.
  if (menu.lastBetStepper) menu.lastBetStepper->Restart();
}

}  // namespace

void MultiPlayerManager::SubscribeGameSettingEvents() {
  Subscribe(RESPONSE_GAME_SETTING, &MultiPlayerManager::ResponseGameSetting);
}

void MultiPlayerManager::ResponseGameSetting(const Json& payload) {
  Log::Into();
  gameSettings = GameSettings::Decode(payload);
  ShowBonusSettings();
  ApplyRoomTerms(gameSettings);
  ChatManager::instance->DrawUIOfInBuiltChatMessagesOnEmojiAndChatPanel(gameSettings.roomChatMessages);
  ApplyStoreSettings();
}
