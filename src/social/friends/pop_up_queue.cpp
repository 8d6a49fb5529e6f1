/*
 * Shows the pop-up at the front of a queue, slides it out after a wait, and then starts the next.
 */
#include "social/friends/pop_up_queue.h"

namespace {

constexpr float kSlideSeconds = 0.7f;
constexpr double kShownSeconds = 4;

}  // namespace

void PopUpQueue::Push(const Node& popUp) {
  popUp.SetActive(false);
  popUp.SetPosition(hidden_);
  popUps_.push_back(popUp);
  // A pop-up sliding out still counts, so a new one waits for it.
  if (popUps_.size() == 1) Show();
}

void PopUpQueue::Show() {
  popUps_.front().SetActive(true);
  tasks_.Tween(popUps_.front()).MoveTo(shown_, kSlideSeconds, Ease::OutElastic);
  tasks_.After(kShownSeconds, [this] { Hide(); });
  if (onShow_) onShow_();
}

void PopUpQueue::Hide() {
  // The timer and outside callers can both ask, and one slide out is enough.
  if (popUps_.empty() || isSlidingOut_) return;
  isSlidingOut_ = true;
  const Node popUp = popUps_.front();
  popUp.SetInteractable(false);
  CancelTweens(popUp);
  tasks_.Tween(popUp).MoveTo(hidden_, kSlideSeconds, Ease::OutCubic).Then([this, popUp] {
    popUp.Destroy();
    popUps_.pop_front();
    isSlidingOut_ = false;
    if (!popUps_.empty()) Show();
  });
}

void PopUpQueue::Clear() {
  // Cancelled first, or a slide's end would pop from an emptied queue.
  tasks_.CancelAll();
  for (const Node& popUp : popUps_) popUp.Destroy();
  popUps_.clear();
  isSlidingOut_ = false;
}
