// The rings that count a turn down on the seats' cards. Time spent in the background counts against the running ring.
#pragma once

#include <cstdint>

#include "platform/engine/manager.h"

class TimerManager : public Manager<TimerManager> {
 public:
  static constexpr float TIMER_LIMIT = 20;

  // Shows the seat's ring, emptying from `fillAmountValue` in so many seconds. A countdown already on it is replaced.
  void StartRing(int playerId, float fillAmountValue = 1, float totalTimeToComplete = TIMER_LIMIT);
  void StopRing(int playerId);

 private:
  void Update(float seconds) override;
  void OnApplicationPause(bool paused) override;
  void GoToMinimize();
  void GoToMaximize();
  void OnRingEmpty(int playerId);

  bool isTimeOut = true;  // no ring is counting down
  int countingSeat_ = 0;
  int64_t lastMinimize = 0;
  float lastMinimizedTimerValue = TIMER_LIMIT;
  // A phone stops the frames in the background, a desktop goes on: what they stepped meanwhile is off the ring already.
  bool isAway_ = false;
  double steppedWhileAway_ = 0;
};
