// What the game costs while it runs in a window: frames, processor and memory.
#include <ctime>

#include "figures.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/splash_screen_manager.h"
#include "platform/desktop/engine/remote_control.h"
#include "platform/engine/frame_loop.h"
#include "platform/text.h"
#include "player.h"
#include "windowed_game.h"

namespace {

constexpr double kIdleSeconds = 12;
constexpr double kMatchSeconds = 60;
// Long enough for the server's answer, and for a panel to come to rest.
constexpr double kSettlingSeconds = 0.7;
constexpr int kSnapshots = 5;

constexpr const char* kPanelButtons[] = {
    "Button_Setting", "Button_PlayOnline", "Button_TeamUp",      "Button_PlayWithFriends", "Button_Computer",
    "Button_Local",   "Button_DailyBonus", "Button_LuckyDice",   "Button_DailyVideos",     "Button_Store",
    "Button_Invite",  "Button_Refer",      "Button_Leaderboard", "Button_ShareAndEarn",    "Image_ProfileBack",
};

// The longest of some frames, and what they were for.
struct LongestFrame {
  // The two maxima are kept apart: `when` belongs to the longest frame by the clock, while the
  // longest by the processor may come from another occasion. On a tie the earlier occasion stays.
  void Consider(const FrameMeter::Frames& frames, const std::string& occasion) {
    byProcessor = std::max(byProcessor, Percentile(frames.byProcessor, 1));
    if (Percentile(frames.byClock, 1) <= byClock) return;
    byClock = Percentile(frames.byClock, 1);
    when = occasion;
  }

  void Print(std::string_view what) const {
    PrintFigure(what, byClock, 16, "ms", Concat(Rounded(byProcessor), " ms of processor; ", when));
  }

  double byClock = 0;
  double byProcessor = 0;
  std::string when;
};

// Divides the processor time of the whole process, all threads together, by the time that passed.
// 100 % is therefore one core kept busy: 0.6 s used in 12 s prints as 5 %.
Routine MeasureProcessor(const char* what, double bound) {
  using Clock = std::chrono::steady_clock;
  // Lets whatever came before die down, so that it is not counted as idle cost.
  co_await Seconds(kSettlingSeconds);
  const std::clock_t usedBefore = std::clock();
  const Clock::time_point begun = Clock::now();
  co_await Seconds(kIdleSeconds);
  const double used = static_cast<double>(std::clock() - usedBefore) / CLOCKS_PER_SEC;
  PrintFigure(what, 100 * used / std::chrono::duration<double>(Clock::now() - begun).count(), bound, "%");
}

// Presses the back key once a round until no panel is open. Nothing limits the rounds, so a panel
// that ignores the key would keep this going.
Routine CloseAllPanels() {
  while (!player::TopPanel().empty()) {
    FrameLoop::instance->Post(remote_control::PressBackKey);  // before the managers look for it
    co_await Seconds(kSettlingSeconds);
  }
}

// Each for the first time, when none of its pictures has been drawn yet.
Routine OpenEveryPanel(FrameMeter& meter) {
  LongestFrame longest;
  for (const char* button : kPanelButtons) {
    // Restarting here leaves out the frames in which the previous panel was closed.
    meter.Restart();
    co_await player::Tap(button);
    co_await Seconds(kSettlingSeconds);
    // Must come before the panels are closed, since the name of the top panel is what the longest
    // frame is reported under.
    longest.Consider(meter.Measured(), player::TopPanel());
    co_await CloseAllPanels();
  }
  longest.Print("longest frame when a panel opens");
}

bool ShowsLoginPanel() {
  return UIManager::instance->loginPanel.IsActive() && !SplashScreenManager::instance->splashScreenPanel.IsActive();
}

// The order matters: reaching the lobby taps the guest login away, so the still screen has to be
// measured first. The panels come last, when the figure for the undisturbed lobby has been taken.
Routine VisitLobby(WindowedGame& game) {
  co_await player::WaitUntil(ShowsLoginPanel, "the login panel");
  co_await MeasureProcessor("processor on a still screen", 1);
  co_await player::ReachLobby();
  co_await MeasureProcessor("processor in the animated lobby", 5);
  co_await OpenEveryPanel(game.Meter());
}

Routine MeasureMatch(FrameMeter& meter, const char* kind) {
  meter.Restart();
  co_await player::PlayMatch(kMatchSeconds);
  // A reference to the meter's own lists, not a copy. It holds still here because nothing below
  // gives control back to the frame loop.
  const FrameMeter::Frames& frames = meter.Measured();
  // Of 3600 frames the 99th percentile is the one at index ceil(0.99 * 3599) = 3564, so 35 frames
  // may be longer without moving the figure.
  PrintFigure(Concat("frame of an ", kind, " match, 99th percentile"), Percentile(frames.byClock, 0.99), 4, "ms",
              Concat(Rounded(Percentile(frames.byProcessor, 0.99)), " ms of processor; median ",
                     Rounded(Percentile(frames.byClock, 0.5)), " ms"));
  PrintFigure(Concat("memory in an ", kind, " match"), ResidentMegabytes(), 130, "MB");
}

Routine PlayOffline(WindowedGame& game) {
  co_await player::ReachLobby();
  co_await player::StartMatchAgainstComputers();
  co_await MeasureMatch(game.Meter(), "offline");
}

// An event that is out of sequence makes the game ask for a snapshot.
Routine ApplySnapshots(WindowedGame& game) {
  const Json strayTurn = {{"event_id", 1'000'000}};
  LongestFrame longest;
  for (int number = 1; number <= kSnapshots; ++number) {
    // Sent before the meter restarts, so that the time of this call does not count as part of a
    // frame. The two seconds of play that follow are there to catch the frames in which the
    // snapshot arrives.
    game.Receive("current_turn", strayTurn);
    game.Meter().Restart();
    co_await player::PlayMatch(2);
    longest.Consider(game.Meter().Measured(), Concat("snapshot ", number, " of ", kSnapshots));
  }
  longest.Print("longest frame when a snapshot is applied");
}

Routine PlayOnline(WindowedGame& game) {
  co_await player::ReachLobby();
  co_await player::JoinOnlineMatch();
  co_await MeasureMatch(game.Meter(), "online");
  co_await ApplySnapshots(game);
}

}  // namespace

void MeasureLobby() { RunInWindow(VisitLobby); }
void MeasureOfflineMatch() { RunInWindow(PlayOffline); }
void MeasureOnlineMatch() { RunInWindow(PlayOnline); }
