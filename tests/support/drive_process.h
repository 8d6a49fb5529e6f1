// One player's game in a process of its own: the `drive` program, with its own data folder, on a `DevServer`.
// Its time passes only while it is told to wait, so players who must keep up with each other wait together.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "support/child_process.h"
#include "support/dev_server.h"
#include "support/temporary_folder.h"

// An answer of "look".
struct View {
  std::string Screen() const { return look["screen"].Text(); }
  // Empty when no panel is open.
  std::string TopPanel() const;
  // The first showing text whose path ends so; empty when there is none.
  std::string Text(std::string_view pathEnd) const;
  bool CanTap(std::string_view pathEnd) const;

  Json look;
};

class DriveProcess {
 public:
  // Runs at the server's speed, without ads. `options` are added to the command line, as {"--log", "debug"}.
  explicit DriveProcess(const DevServer& server, int seed = 1, const std::vector<std::string>& options = {});

  // Any command of the program, and its answer.
  Json Command(const std::string& line);
  View Look() { return {Command("look")}; }
  // Throws, naming what can be tapped, when this cannot.
  void Tap(const std::string& pathEnd);

  void Wait(double seconds) { WaitTogether({this}, seconds); }
  // The game time that has passed since the game was started, which is all that it was told to wait.
  double Seconds() const { return seconds_; }
  static void WaitTogether(const std::vector<DriveProcess*>& players, double seconds);
  // Runs the game, and those of `others` beside it, until the condition holds or so many real seconds have passed.
  [[nodiscard]] bool WaitUntil(const std::function<bool(const View&)>& condition,
                               const std::vector<DriveProcess*>& others = {}, double realSeconds = 30);

  // These end in the lobby with no panel open, or throw.
  void ReachLobby();
  void SignInAsGuest();
  // For an account of the server's "/inspect/seed". Restarts the game.
  void SignInAsSeeded(const Json& account);

  void Kill() { process_.reset(); }
  // With the same data. A game that still runs is killed first.
  void Restart() {
    process_.emplace(command_, folder.PathOf(kLogFile));
    seconds_ = 0;
  }
  void RestartAsSeeded(const Json& account);

  std::string Log() const { return folder.Read(kLogFile); }

  const TemporaryFolder folder;

 private:
  static constexpr const char* kLogFile = "log.txt";

  void Expect(const std::string& what, const std::function<bool(const View&)>& condition);

  std::vector<std::string> command_;
  std::optional<ChildProcess> process_;
  double seconds_ = 0;
};
