// The command line of the game, and of the programs that run it headless.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/desktop/desktop_options.h"

struct CommandLine {
  DesktopOptions options;
  // Set when the program is not to run: it prints `message` and ends with this code.
  std::optional<int> exitCode;
  std::string message;

  // Prints the message where it belongs, and gives the exit code.
  int Finish() const;
};

// `arguments` begins with the program's name. A headless program takes a few options more.
CommandLine ParseCommandLine(std::span<const char* const> arguments, bool headless);
