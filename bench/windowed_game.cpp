/*
 * Runs a script against a game in a window and ends the game when the script has ended. Run starts
 * the script as a task and then enters the platform's loop, which drives it; after the script, the
 * task tells the device to quit. The server is held by reference and must outlive the game.
 */
#include "windowed_game.h"

#include "figures.h"
#include "platform/services/device.h"

WindowedGame::WindowedGame(const DevServer& devServer, const std::string& dataFolder)
    : server_(devServer),
      platform_({.services = server_.Url(), .dataFolder = dataFolder, .logSink = PrintNothing, .seed = 1}) {}

void WindowedGame::Run(const Script& script) {
  tasks_.Start(Follow(script));
  platform_.Run();
}

void WindowedGame::Receive(const std::string& event, const Json& payload) const {
  // Takes the first user that the server lists, so it suits a server on which this game's account
  // is the first.
  const Json user = server_.Get("/inspect/users").At(0);
  server_.Post("/inspect/emit", {{"user_id", user["user_id"]}, {"event", event}, {"payload", payload}});
}

Routine WindowedGame::Follow(Script script) {
  co_await NextFrame();
  co_await script(*this);
  Device::instance->Quit();
}

void RunInWindow(const WindowedGame::Script& script) {
  const DevServer server({{"bot_fill_seconds", 1}});
  const TemporaryFolder data;
  WindowedGame(server, data.Path()).Run(script);
}
