// The lock over a seat's home column. In quick mode it keeps the seat's tokens out until the seat has captured.
#pragma once

#include "match/effects_manager.h"
#include "platform/engine/tasks.h"

class HomeLock {
 public:
  explicit HomeLock(Node image) : myPathBlockImage(std::move(image)) {}

  bool IsLocked() const { return locked_; }

  void SetLocked(bool locked) {
    locked_ = locked;
    myPathBlockImage.SetActive(locked);
    DoHomePathBlockImageRotateAnimation(locked);
  }

  // Opens a locked column with a burst.
  void Break(Color color) {
    if (!locked_) return;
    EffectsManager::instance->PlayUnlockEffect(color, myPathBlockImage.WorldPosition());
    SetLocked(false);
  }

 private:
  static constexpr float kHalfTurnSeconds = 1;

  void DoHomePathBlockImageRotateAnimation(bool flag) {
    spin_.CancelAll();
    myPathBlockImage.SetRotation(0);
    if (flag) spin_.Tween(myPathBlockImage).Spin(180, kHalfTurnSeconds);
  }

  const Node myPathBlockImage;
  bool locked_ = false;
  Tasks spin_;
};
