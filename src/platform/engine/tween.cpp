#include "platform/engine/tween.h"

#include <cmath>
#include <optional>

#include "platform/engine/frame_loop.h"
#include "platform/engine/tasks.h"

void TweenTask::Advance(double seconds) {
  if (!node_) return End();
  elapsed_ += seconds;
  if (elapsed_ < 0) return;

  if (duration_ <= 0 || (runs_ != kForever && elapsed_ + kTolerance >= duration_ * runs_)) {
    apply_(pingPong_ ? 0 : 1);
    if (HasEnded()) return;
    End();
    if (then_) then_();
    return;
  }
  double run = 0;
  const auto progress = static_cast<float>(std::modf(elapsed_ / duration_, &run));
  const bool returning = pingPong_ && std::fmod(run, 2) == 1;
  apply_(Eased(ease_, returning ? 1 - progress : progress));
}

TweenHandle::TweenHandle(std::shared_ptr<TweenTask> tween) : TaskHandle(tween), tween_(std::move(tween)) {}

TweenHandle TweenHandle::Delay(float seconds) const {
  tween_->elapsed_ = -seconds;
  return *this;
}

TweenHandle TweenHandle::Loops(int count) const {
  tween_->runs_ = count;
  return *this;
}

TweenHandle TweenHandle::PingPong(int count) const {
  tween_->pingPong_ = true;
  return Loops(count == kForever ? kForever : 2 * count);
}

TweenHandle TweenHandle::Then(Action action) const {
  tween_->then_ = std::move(action);
  return *this;
}

template <typename T>
TweenHandle Tweener::Animate(T (Node::*get)() const, void (Node::*set)(T) const, T to, float seconds, Ease ease) {
  auto apply = [node = node_, get, set, to, from = std::optional<T>()](float progress) mutable {
    if (!from) from = (node.*get)();
    (node.*set)(*from * (1 - progress) + to * progress);
  };
  return Value(0, 1, seconds, apply, ease);
}

TweenHandle Tweener::MoveTo(Vec2 position, float seconds, Ease ease) {
  return Animate(&Node::Position, &Node::SetPosition, position, seconds, ease);
}

TweenHandle Tweener::MoveToWorld(Vec2 position, float seconds, Ease ease) {
  return Animate(&Node::WorldPosition, &Node::SetWorldPosition, position, seconds, ease);
}

TweenHandle Tweener::ScaleTo(float scale, float seconds, Ease ease) {
  return Animate(&Node::Scale, &Node::SetScale, scale, seconds, ease);
}

TweenHandle Tweener::RotateTo(float degrees, float seconds, Ease ease) {
  return Animate(&Node::Rotation, &Node::SetRotation, degrees, seconds, ease);
}

TweenHandle Tweener::FadeTo(float alpha, float seconds, Ease ease) {
  return Animate(&Node::Alpha, &Node::SetAlpha, alpha, seconds, ease);
}

TweenHandle Tweener::Spin(float degrees, float seconds) {
  return Value(0, degrees, seconds, [node = node_](float angle) { node.SetRotation(angle); }).Loops(kForever);
}

TweenHandle Tweener::Value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
  auto tween = std::make_shared<TweenTask>(node_, seconds, ease, [from, to, apply = std::move(apply)](float progress) {
    apply(from * (1 - progress) + to * progress);
  });
  FrameLoop::instance->AddTween(tween);
  owner_.Adopt(tween);
  return TweenHandle(tween);
}

void CancelTweens(const Node& node) { FrameLoop::instance->CancelTweensOf(node); }
