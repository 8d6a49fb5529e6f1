// The time of day. It runs with the frame loop, so a test that runs an hour of frames is an hour later.
#pragma once

#include <cstdint>

#include "platform/instance.h"

class Clock : public Instance<Clock> {
 public:
  explicit Clock(int64_t unixMilliseconds) : Instance(this) { Set(unixMilliseconds); }

  int64_t UnixMilliseconds() const { return setTo_ + static_cast<int64_t>(secondsSince_ * 1000 + 0.5); }

  void Advance(double seconds) { secondsSince_ += seconds; }
  void Set(int64_t unixMilliseconds) {
    setTo_ = unixMilliseconds;
    secondsSince_ = 0;
  }

 private:
  int64_t setTo_ = 0;
  double secondsSince_ = 0;
};
