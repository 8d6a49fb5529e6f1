// The real game, headless. It reads one command a line and answers each with one line of JSON.
#include <iostream>
#include <stdexcept>

#include "app/build_settings.h"
#include "app/game.h"
#include "app/options.h"
#include "drive/look.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/engine/remote_control.h"
#include "platform/engine/frame_loop.h"

namespace {

// The flag goes in front of the given members, so an answer begins with it; without members the
// answer is {"ok": true}.
Json Done(std::vector<Json::Member> members = {}) {
  members.insert(members.begin(), {"ok", true});
  return Json::Object(members);
}

// The caller builds the error text in either case, and it is dropped on success.
Json DoneIf(bool succeeded, const std::string& error) {
  return succeeded ? Done() : Json({{"ok", false}, {"error", error}});
}

// JSON knows no number that starts with a point, so ".5" is read as "0.5". Text that does not
// parse becomes a null value, which is no number and is refused like a negative one; zero is
// accepted.
bool Wait(DesktopPlatform& platform, const std::string& argument) {
  const Json seconds = Json::Parse(argument.starts_with('.') ? '0' + argument : argument).value_or(Json());
  if (!seconds.IsNumber() || seconds.Number() < 0) return false;
  platform.RunFor(seconds.Number());
  return true;
}

Json Obey(DesktopPlatform& platform, const std::string& line) {
  // Only the first space splits the line: "type good luck" has the argument "good luck". Without a
  // space the whole line is the command and the argument is empty.
  const size_t space = line.find(' ');
  const std::string command = line.substr(0, space);
  const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);

  // Asked before any command is looked at: once the game has quit, further lines still get an
  // answer each, but nothing touches the game.
  if (platform.HasQuit()) return DoneIf(false, "the game has quit");
  if (command == "look") return Done(Look());
  if (command == "wait") return DoneIf(Wait(platform, argument), "wait needs a number of seconds");
  if (command == "tap") return DoneIf(!argument.empty() && remote_control::Tap(argument), "cannot tap " + argument);
  if (command == "type") return DoneIf(remote_control::Type(argument), "no input field has the keyboard");
  // Enter is a typed line break, so it fails for the same reason as `type`.
  if (command == "enter") return DoneIf(remote_control::Type("\n"), "no input field has the keyboard");
  if (command == "shot") return DoneIf(remote_control::SaveScreenshot(argument), "cannot write " + argument);
  if (command == "picture") {
    const Node image = Node::Root().Find(argument);
    return image ? Done({{"picture", image.Picture()}}) : DoneIf(false, "nothing at " + argument);
  }
  if (command == "pause" || command == "resume") {
    // Both commands set both states, pausing first and focus second. `pause` gives paused and
    // unfocused, `resume` the reverse.
    FrameLoop::instance->SetPaused(command == "pause");
    FrameLoop::instance->SetFocused(command == "resume");
    return Done();
  }
  // `back` is the last command known, so whatever else arrives here is refused before the key is
  // pressed.
  if (command != "back") return DoneIf(false, "unknown command " + command);
  remote_control::PressBackKey();
  platform.RunFor(0);
  return Done();
}

}  // namespace

// The try covers the whole body, so a runtime error from the start of the game or from a command
// ends the program with code 2 and its message on the error stream. The end of the input ends it
// with 0.
int main(int count, const char* arguments[]) try {
  const CommandLine commandLine = ParseCommandLine({arguments, arguments + count}, /*headless=*/true);
  if (commandLine.exitCode) return commandLine.Finish();

  // Toolkit, platform and game are built in this order and destroyed in reverse, so the game goes
  // while the other two still stand.
  const Toolkit toolkit(build_settings::kProgramName, /*headless=*/true);
  DesktopPlatform platform(commandLine.options);
  const Game game;
  platform.RunFor(0);
  // std::endl flushes after each answer. A program that waits at the other end of a pipe for the
  // answer before it sends the next command would otherwise hang.
  for (std::string line; std::getline(std::cin, line);) std::cout << Obey(platform, line).Dump() << std::endl;
  return 0;
} catch (const std::runtime_error& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 2;
}
