/*
 * Runs the game in a desktop window, or prints a message and ends when the command line asks for
 * that or a runtime error is thrown.
 */
#include <cstdio>
#include <stdexcept>

#include "app/build_settings.h"
#include "app/game.h"
#include "app/options.h"
#include "platform/desktop/desktop_platform.h"

int main(int count, const char* arguments[]) try {
  const CommandLine commandLine = ParseCommandLine({arguments, arguments + count}, /*headless=*/false);
  if (commandLine.exitCode) return commandLine.Finish();
  if (!Toolkit::HasDisplay()) throw std::runtime_error("there is no display to open a window on");

  const Toolkit toolkit(build_settings::kProgramName, /*headless=*/false);
  DesktopPlatform platform(commandLine.options);
  // Declared last, so destroyed first, while the platform and the toolkit still exist.
  const Game game;
  platform.Run();
  return 0;
} catch (const std::runtime_error& error) {
  std::fprintf(stderr, "%s: %s\n", build_settings::kProgramName, error.what());
  return 2;
}
