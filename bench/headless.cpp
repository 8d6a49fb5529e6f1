// What is measured without a window's pace: a whole match, a long list, and memory over many matches.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <functional>
#include <utility>

#include "app/build_settings.h"
#include "app/game.h"
#include "figures.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/profile/avatars.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/text.h"
#include "player.h"
#include "server/wire/leaderboard.h"
#include "support/temporary_folder.h"

namespace {

constexpr double kDisplayStep = 1.0 / 60;
// The step of the tests that play whole matches.
constexpr double kLongStep = 0.25;
constexpr int kTimedMatches = 5;
constexpr int kTimedLists = 10;
constexpr int kRows = 100;
// As many as the leaderboard shows.
constexpr size_t kRowsShown = 7;
constexpr int kMatchesOfGrowth = 200;

// In the lobby, without a server.
class HeadlessGame {
 public:
  // Returns only when the lobby has been reached, so a benchmark that builds its game before its
  // loop does not time the start.
  explicit HeadlessGame(double frameSeconds)
      : frameSeconds_(frameSeconds),
        platform_({.dataFolder = data_.Path(),
                   .logSink = PrintNothing,
                   .seed = 1,
                   .headless = true,
                   .frameSeconds = frameSeconds}) {
    platform_.RunFor(0);
    Run(player::ReachLobby());
  }

  // Gives the game seconds that it took.
  double Run(Routine routine) {
    // The routine moves on only through the steps below. The seconds counted are those of the
    // game, not of the clock: 120 steps of 1/60 give 2, however fast they ran.
    const TaskHandle task = tasks_.Start(std::move(routine));
    double seconds = 0;
    for (; task.IsRunning(); seconds += frameSeconds_) Step();
    return seconds;
  }

  void Step() { platform_.RunFor(frameSeconds_); }

 private:
  // The order of the members matters: the platform is given the path of the data folder, so the
  // folder must be made before it. They are destroyed in reverse, the tasks first and the folder
  // after the platform.
  double frameSeconds_;
  TemporaryFolder data_;
  DesktopPlatform platform_;
  Game game_;
  Tasks tasks_;
};

// Each iteration starts and ends in the lobby, so the next can follow at once. `played` adds up
// all iterations, hence the division by their number: 3000 seconds over 5 matches are 10 minutes
// each.
void WholeMatch(benchmark::State& state) {
  HeadlessGame game(kDisplayStep);
  double played = 0;
  for (auto _ : state) played += game.Run(player::PlayWholeMatchAgainstComputers());
  state.counters["bound"] = 1000;
  state.SetLabel(Concat(Rounded(played / 60 / kTimedMatches), " minutes of play"));
}

QWindow& ShowWindow() {
  QWindow& window = *QGuiApplication::topLevelWindows().front();
  window.show();
  return window;
}

// Sending the event, rather than posting it, has it handled before this returns, so the drawing
// falls within the time that the caller measures.
void DrawWindow(QWindow& window) {
  QEvent drawNow(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window, &drawNow);
}

// Until the list shows: its first screenful is made, laid out and drawn, over a few frames. The label tells of those
// frames, and of the frames that make the rest.
void LongList(benchmark::State& state) {
  std::vector<RankedPlayer> players;
  for (int row = 0; row < kRows; ++row) {
    // The avatar runs from 1 to kLastAvatar and then starts again; the score falls by one with
    // each row.
    players.push_back({ToText(row), Concat("Player number ", row), "12", ToText(987'654 - row), 1 + row % kLastAvatar});
  }
  HeadlessGame game(kDisplayStep);
  QWindow& window = ShowWindow();
  const Node panel = UIManager::instance->leaderBoardPanel;
  UIManager::instance->OpenPanel(panel);
  panel.Find("Panel_LeaderBoard/Panel_ToggleScrollViews/Button_GlobalLeaderBoard").SetOn(true);
  const Node rows = panel.Find("Panel_LeaderBoard/leaderBoardGlobalListScrollView/Rows");

  using Clock = std::chrono::steady_clock;
  // A frame here is one step and the drawing that follows it, in milliseconds.
  const auto timeFrame = [&window](const std::function<void()>& step) {
    const Clock::time_point begun = Clock::now();
    step();
    DrawWindow(window);
    return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
  };
  std::vector<double> framesUntilShown;
  std::vector<double> framesAfter;
  for (auto _ : state) {
    state.PauseTiming();
    // Clearing the rows of the previous iteration, and the step after it, stay out of the timing.
    // Without the clearing, the wait for the first rows below would be over at once.
    MainMenuCanvas::ClearLeaderBoardPanelGlobalListContent();
    game.Step();
    state.ResumeTiming();
    // Handing over the players counts as the first frame, so there is at least one even if it
    // makes enough rows by itself.
    framesUntilShown.push_back(timeFrame([&players] { MainMenuCanvas::SetDataOnLeaderBoardGlobalListPanel(players); }));
    while (rows.Clones().size() < kRowsShown) framesUntilShown.push_back(timeFrame([&game] { game.Step(); }));
    state.PauseTiming();
    // Goes on until there is a row for every player, so that the next iteration does not meet a
    // list that is still being filled.
    for (size_t made = rows.Clones().size(); made < players.size();) {
      const double milliseconds = timeFrame([&game] { game.Step(); });
      // Sets `made` to the new count and compares with the old one, so only frames that added rows
      // are kept: from 7 to 12 rows is recorded, from 12 to 12 is not.
      if (rows.Clones().size() > std::exchange(made, rows.Clones().size())) framesAfter.push_back(milliseconds);
    }
    state.ResumeTiming();
  }
  state.counters["bound"] = 50;
  // The lists hold the frames of all iterations, so their sizes are divided by the number of
  // iterations. The division is whole: 43 frames over 10 iterations show as 4.
  state.SetLabel(Concat("until it shows, in ", framesUntilShown.size() / kTimedLists, " frames of at most ",
                        Rounded(Percentile(framesUntilShown, 1)), " ms; then ", framesAfter.size() / kTimedLists,
                        " frames of ", Rounded(Percentile(framesAfter, 0.5)), " ms, at most ",
                        Rounded(Percentile(framesAfter, 1)), " ms"));
}

// Prints the mean time of a benchmark as a row of the table.
class FigureReporter : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }

  // Every benchmark has to set the counter "bound", because at() throws without it. The times are
  // per iteration, in milliseconds because MeasureHeadless sets that unit.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      PrintFigure(run.run_name.function_name, run.GetAdjustedRealTime(), run.counters.at("bound"), "ms",
                  Concat(Rounded(run.GetAdjustedCPUTime()), " ms of processor; ", run.report_label));
    }
  }
};

}  // namespace

void MeasureHeadless() {
  const Toolkit toolkit(build_settings::kProgramName, /*headless=*/true);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  // The number of iterations is fixed rather than left to the library, because the labels divide
  // by the same constants.
  benchmark::RegisterBenchmark("list of 100 rows", LongList)->Iterations(kTimedLists);
  benchmark::RegisterBenchmark("whole headless match", WholeMatch)->Iterations(kTimedMatches);
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

void MeasureGrowth() {
  const Toolkit toolkit(build_settings::kProgramName, /*headless=*/true);
  HeadlessGame game(kLongStep);
  ShowWindow();  // so that what drawing keeps is counted too
  // One match goes by before the first reading, so that what is loaded once and then kept does not
  // pass for growth.
  game.Run(player::PlayWholeMatchAgainstComputers());
  const double before = ResidentMegabytes();
  for (int match = 0; match < kMatchesOfGrowth; ++match) game.Run(player::PlayWholeMatchAgainstComputers());
  const double after = ResidentMegabytes();
  // The growth is relative: from 100 MB to 101.5 MB is 1.5 %.
  PrintFigure(Concat("growth of memory over ", kMatchesOfGrowth, " matches"), 100 * (after / before - 1), 2, "%",
              Concat("from ", Rounded(before), " MB to ", Rounded(after), " MB"));
}
