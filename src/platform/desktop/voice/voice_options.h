// Where the desktop's voice calls go, and what they speak into and sound from.
#pragma once

#include <string>

#include "platform/services/conference.h"

// The desktop's default devices, whichever the sound server offers.
inline constexpr const char* kDefaultMicrophone = "autoaudiosrc";
inline constexpr const char* kDefaultSpeaker = "autoaudiosink";

struct VoiceOptions {
  NetworkConfig servers;  // without a signalling address there is no voice
  // GStreamer's descriptions of a source and a sink; empty for none.
  std::string microphone;
  std::string speaker;
};
