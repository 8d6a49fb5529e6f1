// Tweens: `tasks.Tween(node).MoveTo(spot, 0.2f, Ease::OutBack).Then(...)`. One starts from where the node then is.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/node.h"
#include "platform/engine/task.h"

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
};

float Eased(Ease ease, float progress);

constexpr int kForever = -1;

class Tasks;
class TweenTask;

// A tween that has just been started, to which more can be said.
class TweenHandle : public TaskHandle {
 public:
  explicit TweenHandle(std::shared_ptr<TweenTask> tween);

  TweenHandle Delay(float seconds) const;
  // Runs `count` times in all, or `kForever`; each run starts again from the beginning.
  TweenHandle Loops(int count) const;
  // Runs there and back, `count` times.
  TweenHandle PingPong(int count = kForever) const;
  // Runs when the tween ends by itself: not when it is cancelled or its node is destroyed.
  TweenHandle Then(Action action) const;

 private:
  std::shared_ptr<TweenTask> tween_;
};

class Tweener {
 public:
  Tweener(Tasks& owner, Node node) : owner_(owner), node_(std::move(node)) {}

  TweenHandle MoveTo(Vec2 position, float seconds, Ease ease = Ease::Linear);
  TweenHandle MoveToWorld(Vec2 position, float seconds, Ease ease = Ease::Linear);
  TweenHandle ScaleTo(float scale, float seconds, Ease ease = Ease::Linear);
  TweenHandle RotateTo(float degrees, float seconds, Ease ease = Ease::Linear);
  TweenHandle FadeTo(float alpha, float seconds, Ease ease = Ease::Linear);
  TweenHandle Value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);
  // Turns from upright by `degrees`, again and again.
  TweenHandle Spin(float degrees, float seconds);

 private:
  template <typename T>
  TweenHandle Animate(T (Node::*get)() const, void (Node::*set)(T) const, T to, float seconds, Ease ease);

  Tasks& owner_;
  Node node_;
};

// Cancels every tween of the node, whoever owns it.
void CancelTweens(const Node& node);

class TweenTask : public Task {
 public:
  TweenTask(Node node, float seconds, Ease ease, std::function<void(float)> apply)
      : node_(std::move(node)), duration_(seconds), ease_(ease), apply_(std::move(apply)) {}

  void Advance(double seconds) override;
  const Node& Target() const { return node_; }

 private:
  friend class TweenHandle;

  Node node_;
  double duration_;
  Ease ease_;
  std::function<void(float)> apply_;
  double elapsed_ = 0;  // negative during the delay
  int runs_ = 1;
  bool pingPong_ = false;
  Action then_;
};
