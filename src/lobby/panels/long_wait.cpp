// UIManager: a progress panel that has waited long tells the player that the server is not answering, and lets him
// wait on or go on without it. Whatever it waited for goes on behind.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

namespace {

constexpr double kLongWaitSeconds = 20;
constexpr const char* kServerSilent = "The server is not answering.";
constexpr const char* kOfferOffline = "You can wait on, or play offline while the game keeps trying.";
constexpr const char* kOfferLeave = "You can wait on, or leave the room while the game keeps trying.";

}  // namespace

void UIManager::BindLongWait() {
  longWaitNote_.Find("Button_WaitOn").BindTap([this] { AwaitLongWait(); });
  longWaitNote_.Find("Button_GoOn").BindTap([this] { GoOnWithoutServer(); });
}

void UIManager::AwaitLongWait() {
  EndLongWait();
  longWait_ = tasks.After(kLongWaitSeconds, [this] { ShowLongWait(); });
}

void UIManager::EndLongWait() {
  longWait_.Cancel();
  longWaitNote_.SetActive(false);
}

void UIManager::ShowLongWait() {
  const bool isOnline = CurrentScreen() == Screen::Online;
  Log::Warning("No answer while \"", ProgressMessage(), "\" showed");
  longWaitNote_.Find("Text_LongWait")
      .SetText(std::string(kServerSilent) + '\n' + (isOnline ? kOfferLeave : kOfferOffline));
  longWaitNote_.Find("Button_GoOn/Text").SetText(isOnline ? "Leave" : "Play Offline");
  longWaitNote_.SetActive(true);
}

void UIManager::GoOnWithoutServer() {
  const Screen screen = CurrentScreen();
  CloseProgress();
  if (screen == Screen::Online) return LeaveMatch();
  if (screen != Screen::Lobby) return;
  MultiPlayerManager::instance->EnterWhileSignInWaits();
  MainMenuCanvas::OfflinePlayButtonForComputerGamePlay();
}
