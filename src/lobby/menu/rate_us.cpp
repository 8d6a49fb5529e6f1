// MainMenuCanvas: asking a winner for a rating, at most once a day and until one is given.
#include <chrono>

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"

namespace {

// Decides when a winner is asked for a rating and remembers the outcome. Two preferences carry the
// state across runs: a status that is 1 while asking is allowed and 0 once the rate button was
// tapped, and the time of the last showing. WriteRateUsDefaults fills in whichever is absent and
// belongs before the first check. A showing needs the status, a win and a day's distance together.
constexpr const char* PREFS_STATUSOFALLOWTOSHOWRATEUSDIALOGUE = "status_of_show_rate_us_dialogue";
// Holds the last showing in Unix milliseconds, which no change of time zone moves.
constexpr const char* PREFS_DATETIMEFORSHOWRATEUSDIALOGUE = "date_time_for_show_rate_us_dialogue";
constexpr std::chrono::milliseconds TIME_LIMIT_FOR_SHOW_RATEUSDIALOGUE = std::chrono::hours(24);

std::string NowAsText() { return ToText(Clock::instance->UnixMilliseconds()); }

bool CheckIs24HourCompletedToShowRateUsDialogue() {
  const auto lastShowing = ParseInteger(Preferences::instance->GetString(PREFS_DATETIMEFORSHOWRATEUSDIALOGUE));
  // Text that is no number counts as time 0, long past, and so allows a showing. The comparison is
  // strict: after a showing at 1000000000, the next may come from 1086400001, one millisecond past
  // the full day.
  return lastShowing.value_or(0) < Clock::instance->UnixMilliseconds() - TIME_LIMIT_FOR_SHOW_RATEUSDIALOGUE.count();
}

}  // namespace

void MainMenuCanvas::BindRateUs() {
  UIManager::instance->rateUsDialoguePanel.Find("Panel_RateUs/Button_RateUs").BindTap([this] {
    RateUsButtonOfRateUsDialoguePanel();
  });
}

void MainMenuCanvas::WriteRateUsDefaults() {
  Preferences::instance->SetIntIfAbsent(PREFS_STATUSOFALLOWTOSHOWRATEUSDIALOGUE, 1);
  // Starting from the present moment makes a new user wait a day for the first dialogue, even
  // after a win.
  Preferences::instance->SetStringIfAbsent(PREFS_DATETIMEFORSHOWRATEUSDIALOGUE, NowAsText());
}

void MainMenuCanvas::CheckAllowToShowRateUsDialogue() {
  if (Preferences::instance->GetInt(PREFS_STATUSOFALLOWTOSHOWRATEUSDIALOGUE) != 1) {
    return Log::Debug("=============> DON'T SHOW RATE US DIALOGUE BECAUSE OF ALREADY RATE GIVEN BY THE USER");
  }
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  if (!server.isUserIsWinAtFirstRank || !CheckIs24HourCompletedToShowRateUsDialogue()) return;

  UIManager& ui = *UIManager::instance;
  ui.CloseCurrentActivePanel();
  ui.OpenPanel(ui.rateUsDialoguePanel);
  Preferences::instance->SetString(PREFS_DATETIMEFORSHOWRATEUSDIALOGUE, NowAsText());
  // Uses up the win, so one win brings one dialogue. The early returns above leave the flag set.
  server.isUserIsWinAtFirstRank = false;
}

void MainMenuCanvas::RateUsButtonOfRateUsDialoguePanel() {
  FirebaseManager::UpdateApp();
  Preferences::instance->SetInt(PREFS_STATUSOFALLOWTOSHOWRATEUSDIALOGUE, 0);
  UIManager::instance->CloseCurrentActivePanel();
}
