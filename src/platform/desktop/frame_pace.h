// Steps the frame loop in the window's event loop. A screen on which nothing has moved or been touched for a second is
// stepped twenty times a second rather than sixty, as a phone's game does to spare the battery. A touch, or anything to
// draw, brings back the full rate at once.
#pragma once

#include <functional>
#include <memory>

class FramePace {
 public:
  using Step = std::function<void(double seconds)>;

  static constexpr int kFrameMilliseconds = 16;
  static constexpr int kRestingMilliseconds = 50;

  // Calls `step` from the event loop's next turn on.
  explicit FramePace(Step step);
  ~FramePace();

  bool IsResting() const;

 private:
  class Timing;

  std::unique_ptr<Timing> timing_;
};
