/*
 * Runs the game's frames and keeps the lists of what takes part in them. A `LifeCycle` enrols
 * itself when made and blanks its places when destroyed, so the lists keep their length while they
 * are walked; `Step` sweeps out the blanks at its end. Only the posted actions are under a lock,
 * so the rest belongs to the loop's thread.
 */
#include "platform/engine/frame_loop.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/engine/manager.h"

namespace {

// Tasks that begin during a frame are first advanced in the next one.
void AdvanceFirst(size_t count, auto& tasks, double seconds) {
  for (size_t index = 0; index < count; ++index) {
    if (!tasks[index]->HasEnded()) tasks[index]->Advance(seconds);
  }
}

void DropEnded(auto& tasks) {
  std::erase_if(tasks, [](const auto& task) { return task->HasEnded(); });
}

}  // namespace

LifeCycle::LifeCycle() {
  FrameLoop::instance->members_.push_back(this);
  FrameLoop::instance->unstarted_.push_back(this);
}

// The loop may be walking its members, so the place is only emptied here.
LifeCycle::~LifeCycle() {
  FrameLoop& loop = *FrameLoop::instance;
  *std::ranges::find(loop.members_, this) = nullptr;
  if (started_) return;
  if (const auto unstarted = std::ranges::find(loop.unstarted_, this); unstarted != loop.unstarted_.end()) {
    *unstarted = nullptr;
  }
}

void FrameLoop::Step(double seconds) {
  Clock::instance->Advance(seconds);
  // Counted before any game code runs. With three tweens here and a fourth made by an `Update`,
  // three advance in this frame. Nothing is erased before the counts are used.
  const size_t tweenCount = tweens_.size();
  const size_t routineCount = routines_.size();

  // By index: a start may make new members, which start in this pass too.
  for (size_t index = 0; index < unstarted_.size(); ++index) {  // NOLINT(modernize-loop-convert)
    if (LifeCycle* member = unstarted_[index]) {
      // Set first, because `Start` may destroy the member.
      member->started_ = true;
      member->Start();
    }
  }
  unstarted_.clear();
  RunPosted();
  for (size_t index = 0; index < members_.size(); ++index) {  // NOLINT(modernize-loop-convert)
    LifeCycle* member = members_[index];
    // A member made after the start pass waits for its `Start` in the next frame before it is
    // updated.
    if (member && member->started_) member->Update(static_cast<float>(seconds));
  }
  AdvanceFirst(tweenCount, tweens_, seconds);
  AdvanceFirst(routineCount, routines_, seconds);

  DropEnded(tweens_);
  DropEnded(routines_);
  std::erase(members_, nullptr);
  // A press that nobody took does not last into the next frame.
  backKeyDown_ = false;
}

void FrameLoop::Post(std::function<void()> action) {
  const std::scoped_lock lock(postedMutex_);
  posted_.push_back(std::move(action));
}

bool FrameLoop::TakeBackKey() { return std::exchange(backKeyDown_, false); }

void FrameLoop::SetPaused(bool paused) {
  // A repeated report of the same state is not passed on.
  if (std::exchange(paused_, paused) == paused) return;
  ForEachMember([paused](LifeCycle& member) { member.OnApplicationPause(paused); });
}

void FrameLoop::SetFocused(bool focused) {
  ForEachMember([focused](LifeCycle& member) { member.OnApplicationFocus(focused); });
}

void FrameLoop::Quit() {
  ForEachMember([](LifeCycle& member) { member.OnApplicationQuit(); });
}

void FrameLoop::CancelTweensOf(const Node& node) {
  for (const auto& tween : tweens_) {
    // Only marked as ended; `Step` erases it later, so this may be called while the tweens are
    // being advanced.
    if (tween->Target() == node) tween->End();
  }
}

void FrameLoop::ForEachMember(const std::function<void(LifeCycle&)>& call) {
  // By index: a call may make new members.
  for (size_t index = 0; index < members_.size(); ++index) {  // NOLINT(modernize-loop-convert)
    if (members_[index]) call(*members_[index]);
  }
}

void FrameLoop::RunPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(postedMutex_);
    // Taken out under the lock but run without it, so an action may itself post. What it posts
    // runs in the next frame.
    due.swap(posted_);
  }
  for (const auto& action : due) action();
}
