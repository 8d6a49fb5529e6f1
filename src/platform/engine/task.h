// Something that takes time: a routine, a tween or a delayed call. The frame loop advances it until it ends.
#pragma once

#include <memory>

class Task {
 public:
  virtual ~Task() = default;

  virtual void Advance(double seconds) = 0;

  bool HasEnded() const { return ended_; }
  void End() { ended_ = true; }

 protected:
  // Sums of frame steps miss a round duration by a hair; this much counts as arrived.
  static constexpr double kTolerance = 1e-6;

 private:
  bool ended_ = false;
};

// Lets whoever started a task cut it short. Dropping the handle leaves the task running.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsRunning() const {
    const auto task = task_.lock();
    return task && !task->HasEnded();
  }

  void Cancel() const {
    if (const auto task = task_.lock()) task->End();
  }

 private:
  std::weak_ptr<Task> task_;
};
