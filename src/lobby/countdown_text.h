// How the wait for a free reward is written.
#pragma once

#include <algorithm>
#include <string>

#include "platform/text.h"

// 3725.4 gives "01:02:05". The hours wrap at 24.
inline std::string CountdownText(double seconds) {
  constexpr double kLongest = 1e15;
  const auto whole = static_cast<int64_t>(std::clamp(seconds, 0.0, kLongest));
  return Concat(TwoDigits(whole / 3600 % 24), ':', TwoDigits(whole / 60 % 60), ':', TwoDigits(whole % 60));
}
