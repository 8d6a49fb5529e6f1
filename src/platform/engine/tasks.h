// The owner of routines, tweens and delayed calls. It cancels them all in one call, and when it dies.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/routine.h"
#include "platform/engine/task.h"
#include "platform/engine/tween.h"

class Tasks {
 public:
  Tasks() = default;
  Tasks(const Tasks&) = delete;
  Tasks& operator=(const Tasks&) = delete;
  ~Tasks() { CancelAll(); }

  // Runs the routine at once up to its first wait. One that is cancelled while it runs stops at its next wait.
  TaskHandle Start(Routine routine);
  TaskHandle After(double seconds, Action action);
  Tweener Tween(Node node) { return {*this, std::move(node)}; }

  void CancelAll();

 private:
  friend class Tweener;
  TaskHandle Adopt(const std::shared_ptr<Task>& task);

  std::vector<TaskHandle> owned_;
};
