// Everything that the game stands on, on a desktop: the frame loop, the scene's window and every service.
#pragma once

#include <memory>

#include "platform/desktop/desktop_options.h"

// Starts the user-interface toolkit: once in a process, before the first platform.
class Toolkit {
 public:
  Toolkit(const char* appName, bool headless);
  ~Toolkit();

  static bool HasDisplay();

 private:
  struct Application;
  std::unique_ptr<Application> application_;
};

class DesktopPlatform {
 public:
  // Throws std::runtime_error when the data folder or the scene cannot be used.
  explicit DesktopPlatform(const DesktopOptions& options);
  ~DesktopPlatform();

  // Runs frames in step with the display until the game quits.
  void Run();

  // Runs so much game time, headless.
  void RunFor(double seconds);
  bool HasQuit() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
