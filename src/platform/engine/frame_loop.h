// The only loop of the game. A frame runs, in this order: the starts, what was posted, the updates, the tweens, the
// routines. So a tween has always arrived when a wait of the same length, begun with it, ends.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/instance.h"

class LifeCycle;
class Node;
class Task;
class TweenTask;

class FrameLoop : public Instance<FrameLoop> {
 public:
  FrameLoop() : Instance(this) {}

  void Step(double seconds);

  // Runs `action` in the next frame. Any thread may post; this is how every service answers the game.
  void Post(std::function<void()> action);

  // Whether the back key went down in this frame. The first to ask takes the key, so that one press acts once.
  bool TakeBackKey();

  // What the device reports.
  void PressBackKey() { backKeyDown_ = true; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();

  // For `Tasks` and the tweens.
  void AddRoutine(std::shared_ptr<Task> routine) { routines_.push_back(std::move(routine)); }
  void AddTween(std::shared_ptr<TweenTask> tween) { tweens_.push_back(std::move(tween)); }
  void CancelTweensOf(const Node& node);

 private:
  friend class LifeCycle;

  void ForEachMember(const std::function<void(LifeCycle&)>& call);
  void RunPosted();

  std::vector<LifeCycle*> members_;
  // Those made since the last frame's starts, which the members hold too.
  std::vector<LifeCycle*> unstarted_;
  std::vector<std::shared_ptr<TweenTask>> tweens_;
  std::vector<std::shared_ptr<Task>> routines_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  bool backKeyDown_ = false;
  bool paused_ = false;
};
