// The wait for a free reward, and how it is written.
#pragma once

#include <algorithm>
#include <string>

#include "platform/engine/node.h"
#include "platform/text.h"

// 3725.4 gives "01:02:05". The hours wrap at 24.
inline std::string CountdownText(double seconds) {
  constexpr double kLongest = 1e15;
  const auto whole = static_cast<int64_t>(std::clamp(seconds, 0.0, kLongest));
  return Concat(TwoDigits(whole / 3600 % 24), ':', TwoDigits(whole / 60 % 60), ':', TwoDigits(whole % 60));
}

// Takes a frame off a wait that is still running and shows the rest. True in the frame in which it runs out.
inline bool CountDown(double& remaining, float frameSeconds, const Node& text) {
  if (remaining <= 0) return false;
  remaining = std::max(0.0, remaining - frameSeconds);
  text.SetText(CountdownText(remaining));
  return remaining == 0;
}
