// The game as a user has it: in a window, in real time, with the development server.
#pragma once

#include "app/build_settings.h"
#include "app/game.h"
#include "frame_meter.h"
#include "platform/desktop/desktop_platform.h"
#include "support/dev_server.h"

class WindowedGame {
 public:
  using Script = std::function<Routine(WindowedGame&)>;

  WindowedGame(const DevServer& devServer, const std::string& dataFolder);

  // Runs until the script has ended.
  void Run(const Script& script);
  // Has the server send an event to this game.
  void Receive(const std::string& event, const Json& payload) const;
  FrameMeter& Meter() { return meter_; }

 private:
  Routine Follow(Script script);

  const DevServer& server_;
  Toolkit toolkit_{build_settings::kProgramName, /*headless=*/false};
  DesktopPlatform platform_;
  FrameMeter meter_;
  Game game_;
  Tasks tasks_;
};

// With a new server and a new account.
void RunInWindow(const WindowedGame::Script& script);
