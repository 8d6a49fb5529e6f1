// The start of the real program, timed from outside by the lines of its log.
#include <QElapsedTimer>
#include <QProcess>

#include "figures.h"
#include "platform/text.h"
#include "player.h"
#include "windowed_game.h"

namespace {

constexpr int kStarts = 9;
constexpr const char* kFirstFrame = "First frame drawn";
constexpr const char* kLobbyReady = "Signed in";

// Starts a program, and gives the milliseconds until it has written each of the lines.
std::vector<double> TimeLines(const std::filesystem::path& program, const QStringList& arguments,
                              const std::vector<const char*>& lines) {
  QProcess process;
  // The lines are found whichever channel a program writes them to; the empty window uses standard
  // error.
  process.setProcessChannelMode(QProcess::MergedChannels);
  QElapsedTimer sinceStart;
  sinceStart.start();
  process.start(program.c_str(), arguments);

  std::vector<double> times;
  QByteArray output;
  for (const char* line : lines) {
    // Searches all output so far, not just the latest piece, so a line split over two reads is
    // still found. A line that came together with the one before it is found without another wait.
    while (!output.contains(line)) {
      // This also fails when the program ends, or is silent for the 30 seconds that Qt waits by
      // default.
      if (!process.waitForReadyRead()) throw std::runtime_error(Concat(program, " never wrote \"", line, '"'));
      output += process.readAll();
    }
    times.push_back(static_cast<double>(sinceStart.nsecsElapsed()) / 1e6);
  }
  // Waiting for the end as well keeps one start from overlapping the next.
  process.kill();
  process.waitForFinished();
  return times;
}

Routine SignIn(WindowedGame&) { return player::ReachLobby(); }

}  // namespace

void MeasureStart() {
  const DevServer server;
  const TemporaryFolder data;
  // Signs in once with the same server and data folder, so that the timed starts below do not meet
  // an unused folder. The game is a temporary, gone by the end of this statement, before any
  // program is timed.
  WindowedGame(server, data.Path()).Run(SignIn);

  const QStringList options = {"--services", server.Url().c_str(), "--data", data.Path().c_str(), "--log", "info"};
  std::vector<double> empty;
  std::vector<double> splash;
  std::vector<double> lobby;
  // The two programs take turns, so that a change in the computer's load falls on both alike.
  for (int start = 0; start < kStarts; ++start) {
    empty.push_back(TimeLines(TestProgramFolder() / "empty_window", {}, {kFirstFrame}).front());
    const std::vector<double> times =
        TimeLines(TestProgramFolder() / "../varnelo", options, {kFirstFrame, kLobbyReady});
    splash.push_back(times.front());
    lobby.push_back(times.back());
  }

  // Of nine starts the median is the fifth, a time that was really measured, and a single slow
  // start does not move it.
  const double splashMedian = Percentile(splash, 0.5);
  const double emptyMedian = Percentile(empty, 0.5);
  PrintFigure("start to the splash, against an empty window", splashMedian / emptyMedian, 2.5, "x",
              Concat(Rounded(splashMedian), " ms against ", Rounded(emptyMedian), " ms"));
  PrintFigure("start to a ready lobby", Percentile(lobby, 0.5), 1000, "ms");
}
