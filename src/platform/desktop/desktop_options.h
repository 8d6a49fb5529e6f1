// How the desktop platform is to run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/desktop/voice/voice_options.h"
#include "platform/log.h"
#include "platform/services/device.h"

struct DesktopOptions {
  std::string services;    // the address of the online services; empty for none
  std::string dataFolder;  // empty for the user's XDG data folder
  PlatformKind platform = PlatformKind::Android;
  LogLevel logLevel = LogLevel::Warning;
  Log::Sink logSink;
  std::optional<uint64_t> seed;
  VoiceOptions voice;

  // Without a window there is no sound and no keyring, and time passes only when it is told to.
  bool headless = false;
  bool advertising = true;  // without it the ad network is out of reach, so no consent is asked for
  Vec2 screenSize = {kCanvasWidth, kCanvasHeight};
  double speed = 0;  // game seconds to a real second; 0 for as fast as it can
  double frameSeconds = 1.0 / 60;
};
