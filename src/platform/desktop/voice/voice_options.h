// Where the desktop's voice calls go, and what they speak into and sound from.
#pragma once

#include <string>

#include "platform/services/conference.h"

struct VoiceOptions {
  NetworkConfig servers;  // without a signalling address there is no voice
  // GStreamer's descriptions of a source and a sink; empty for none.
  std::string microphone;
  std::string speaker;
};
