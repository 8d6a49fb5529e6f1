/*
 * Spins and pulses a chip until told to stop, with both motions held in one task set so that they
 * end together.
 */
#include "match/pieces/highlight.h"

namespace {

constexpr float kHalfTurnSeconds = 0.4f;
constexpr float kLargest = 0.6f;
constexpr float kSmallest = 0.35f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void Highlight::Start() {
  // Without this, a second Start would leave two pulses competing for the scale.
  tasks_.CancelAll();
  tokenAnimChip.SetActive(true);
  tasks_.Tween(tokenAnimChip).Spin(180, kHalfTurnSeconds);
  tasks_.Start(PlayMovableTokenAnimation());
}

void Highlight::Stop() {
  tasks_.CancelAll();
  tokenAnimChip.SetActive(false);
  tokenAnimChip.SetRotation(0);
}

// Has no end of its own; CancelAll stops it. After growing from nothing, it swings between 0.6 and
// 0.35 every 0.6 seconds.
Routine Highlight::PlayMovableTokenAnimation() {
  tokenAnimChip.SetScale(0);
  while (true) {
    tasks_.Tween(tokenAnimChip).ScaleTo(kLargest, kGrowSeconds);
    co_await Seconds(kGrowSeconds);
    tasks_.Tween(tokenAnimChip).ScaleTo(kSmallest, kShrinkSeconds);
    co_await Seconds(kShrinkSeconds);
  }
}
