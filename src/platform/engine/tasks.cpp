#include "platform/engine/tasks.h"

#include "platform/engine/frame_loop.h"

namespace {

class RoutineTask : public Task {
 public:
  explicit RoutineTask(Routine routine) : routine_(std::move(routine)) {}

  void Advance(double seconds) override {
    wait_ -= seconds;
    if (wait_ > kTolerance) return;
    wait_ = routine_.Resume();
    if (routine_.IsDone()) End();
  }

 private:
  Routine routine_;
  double wait_ = 0;
};

Routine CallLater(double seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

TaskHandle Tasks::Start(Routine routine) {
  const auto task = std::make_shared<RoutineTask>(std::move(routine));
  FrameLoop::instance->AddRoutine(task);
  TaskHandle handle = Adopt(task);
  task->Advance(0);
  return handle;
}

TaskHandle Tasks::After(double seconds, Action action) { return Start(CallLater(seconds, std::move(action))); }

void Tasks::CancelAll() {
  for (const TaskHandle& task : owned_) task.Cancel();
  owned_.clear();
}

TaskHandle Tasks::Adopt(const std::shared_ptr<Task>& task) {
  std::erase_if(owned_, [](const TaskHandle& owned) { return !owned.IsRunning(); });
  return owned_.emplace_back(task);
}
