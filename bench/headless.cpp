// What is measured without a window's pace: a whole match, a long list, and memory over many matches.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QWindow>

#include "app/build_settings.h"
#include "app/game.h"
#include "figures.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/text.h"
#include "player.h"
#include "social/user_manager.h"
#include "support/temporary_folder.h"

namespace {

constexpr double kDisplayStep = 1.0 / 60;
// The step of the tests that play whole matches.
constexpr double kLongStep = 0.25;
constexpr int kTimedMatches = 5;
constexpr int kRows = 100;
constexpr int kMatchesOfGrowth = 200;

// In the lobby, without a server.
class HeadlessGame {
 public:
  explicit HeadlessGame(double frameSeconds)
      : frameSeconds_(frameSeconds),
        platform_({.dataFolder = data_.Path(), .seed = 1, .headless = true, .frameSeconds = frameSeconds}) {
    platform_.RunFor(0);
    Run(player::ReachLobby());
  }

  // Gives the game seconds that it took.
  double Run(Routine routine) {
    const TaskHandle task = tasks_.Start(std::move(routine));
    double seconds = 0;
    for (; task.IsRunning(); seconds += frameSeconds_) Step();
    return seconds;
  }

  void Step() { platform_.RunFor(frameSeconds_); }

 private:
  double frameSeconds_;
  TemporaryFolder data_;
  DesktopPlatform platform_;
  Game game_;
  Tasks tasks_;
};

void WholeMatch(benchmark::State& state, double frameSeconds) {
  HeadlessGame game(frameSeconds);
  double played = 0;
  for (auto _ : state) played += game.Run(player::PlayWholeMatchAgainstComputers());
  state.counters["bound"] = 1000;
  state.SetLabel(Concat(Rounded(played / 60 / kTimedMatches), " minutes of play"));
}

// Prints the mean time of a benchmark as a row of the table.
class FigureReporter : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }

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
  for (auto* each : {
           benchmark::RegisterBenchmark("whole headless match, in steps of 1/4 s", WholeMatch, kLongStep)->Iterations(kTimedMatches),
           benchmark::RegisterBenchmark("whole headless match, in steps of 1/60 s", WholeMatch, kDisplayStep)->Iterations(kTimedMatches),
       }) {
    each->Unit(benchmark::kMillisecond);
  }
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

void MeasureGrowth() {
  const Toolkit toolkit(build_settings::kProgramName, /*headless=*/true);
  HeadlessGame game(kLongStep);
  QGuiApplication::topLevelWindows().front()->show();  // so that what drawing keeps is counted too
  game.Run(player::PlayWholeMatchAgainstComputers());
  const double before = ResidentMegabytes();
  for (int match = 0; match < kMatchesOfGrowth; ++match) {
    game.Run(player::PlayWholeMatchAgainstComputers());
    if (getenv("V")) fprintf(stderr, "%.1f ", ResidentMegabytes());
  }
  const double after = ResidentMegabytes();
  PrintFigure(Concat("growth of memory over ", kMatchesOfGrowth, " matches"), 100 * (after / before - 1), 2, "%",
              Concat("from ", Rounded(before), " MB to ", Rounded(after), " MB"));
}
