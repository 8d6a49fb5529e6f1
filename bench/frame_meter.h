// Times the frames of a running game. A frame is all that the main thread does from one step of the frame loop to the
// next: input, network, logic, clips, layout, drawing and waiting for the disk. Only its sleep is left out.
#pragma once

#include <QObject>
#include <chrono>
#include <optional>
#include <vector>

class FrameMeter : public QObject {
 public:
  // In milliseconds. On a busy computer the processor's time says more than the clock's.
  struct Frames {
    std::vector<double> byClock;
    std::vector<double> byProcessor;
  };

  FrameMeter();

  // Forgets all frames, and what has passed of this one.
  void Restart();
  const Frames& Measured() const { return frames_; }

 private:
  using Clock = std::chrono::steady_clock;

  bool eventFilter(QObject* receiver, QEvent* event) override;
  void FallAsleep();
  void BeginFrame();
  void EndFrame();

  Frames frames_;
  std::optional<Clock::time_point> awakeSince_;
  Clock::duration awake_{};
  double processorAtBegin_ = 0;
};
