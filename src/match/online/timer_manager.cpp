/*
 * Runs the turn countdown as a tween on a card's ring, and notes at each step how much is left.
 * One seat at a time is tracked as counting. On return from the background, the time that the
 * frames missed is taken off and the ring starts again with the rest, or the turn counts as over.
 */
#include "match/online/timer_manager.h"

#include "lobby/panels/ui_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/clock.h"

namespace {

// The clock counts whole milliseconds, the frames do not.
constexpr double kClockResolution = 0.002;

Node RingOf(int playerId) { return GamePlayManager::instance->GetPlayer(playerId).profileButton.Find("Image_Timer"); }

}  // namespace

void TimerManager::StartRing(int playerId, float fillAmountValue, float totalTimeToComplete) {
  const Node ring = RingOf(playerId);
  const auto show = [this, ring](float fill) {
    ring.SetFill(fill);
    // A half-full ring is noted as 10 of the 20 seconds; GoToMaximize counts on from this value.
    lastMinimizedTimerValue = TIMER_LIMIT * fill;
  };
  CancelTweens(ring);
  ring.SetActive(true);
  show(fillAmountValue);
  isTimeOut = false;
  tasks.Tween(ring).Value(fillAmountValue, 0, totalTimeToComplete, show).Then([this, playerId] {
    OnRingEmpty(playerId);
  });
  countingSeat_ = playerId;
}

void TimerManager::StopRing(int playerId) {
  const Node ring = RingOf(playerId);
  CancelTweens(ring);
  ring.SetActive(false);
  // Stopping the ring of another seat must not mark the tracked countdown as ended.
  if (playerId == countingSeat_) isTimeOut = true;
}

// The server notices a time-out by itself; nothing is sent.
void TimerManager::OnRingEmpty(int playerId) {
  isTimeOut = true;
  GamePlayManager& game = *GamePlayManager::instance;
  // The ring of another seat running out changes nothing in the user's controls.
  if (!game.GetPlayer(playerId).IsUser() || !UIManager::instance->gamePlayParent.IsActive()) return;
  game.LockUserOut();
  game.valuePicker.CloseIfOpen();
}

void TimerManager::Update(float seconds) {
  if (isAway_) steppedWhileAway_ += seconds;
}

// The pause is noted even while no ring runs, since frames that go on may start one before the resume.
void TimerManager::OnApplicationPause(bool paused) {
  isAway_ = paused;
  if (paused) return GoToMinimize();
  if (!isTimeOut) GoToMaximize();
}

void TimerManager::GoToMinimize() {
  lastMinimize = Clock::instance->UnixMilliseconds();
  steppedWhileAway_ = 0;
}

void TimerManager::GoToMaximize() {
  const double awaySeconds = static_cast<double>(Clock::instance->UnixMilliseconds() - lastMinimize) / 1000;
  // Say 12 s are noted on return after 5 s away, 2 of them stepped by frames. The ring has lost
  // those 2 already, so 3 come off, and it restarts at 9 s with a fill of 0.45.
  const double minimizedSeconds = awaySeconds - steppedWhileAway_;
  // Nothing was missed, so the running tween is left alone. A clock that was set back ends here
  // too.
  if (minimizedSeconds < kClockResolution) return;
  const auto left = static_cast<float>(lastMinimizedTimerValue - minimizedSeconds);
  StopRing(countingSeat_);
  if (left > 0) return StartRing(countingSeat_, left / TIMER_LIMIT, left);

  GamePlayManager& game = *GamePlayManager::instance;
  if (game.GetPlayer(countingSeat_).IsUser()) game.LockUserOut();
}
