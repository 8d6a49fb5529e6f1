#include "platform/desktop/frame_pace.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/desktop/engine/scene_window.h"

namespace {

constexpr qint64 kQuietMilliseconds = 1000;
// A stall, or a computer that slept, must not make the game leap.
constexpr double kLongestStep = 0.25;

}  // namespace

class FramePace::Timing : public QObject {
 public:
  explicit Timing(Step step) : step_(std::move(step)) {
    sinceLastStep_.start();
    sinceActive_.start();
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &Timing::RunStep);
    frames_.start(kFrameMilliseconds);
    SceneWindow::instance->installEventFilter(this);
  }

  bool IsResting() const { return frames_.interval() == kRestingMilliseconds; }

 private:
  void RunStep() {
    // What a touch began between a rest's steps is first moved by one frame, as it is at the full rate.
    const double seconds = std::exchange(woken_, false)
                               ? kFrameMilliseconds / 1e3
                               : std::min(static_cast<double>(sinceLastStep_.nsecsElapsed()) / 1e9, kLongestStep);
    sinceLastStep_.restart();
    step_(seconds);
    if (SceneWindow::instance->RunsClips()) sinceActive_.restart();
    if (sinceActive_.elapsed() >= kQuietMilliseconds && !IsResting()) frames_.start(kRestingMilliseconds);
  }

  // The window asks to be drawn whenever something in it has changed.
  bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest || event->isInputEvent()) Wake();
    return false;
  }

  void Wake() {
    sinceActive_.restart();
    if (!IsResting()) return;
    woken_ = true;
    frames_.start(kFrameMilliseconds);
  }

  Step step_;
  QTimer frames_;
  QElapsedTimer sinceLastStep_;
  QElapsedTimer sinceActive_;
  bool woken_ = false;
};

FramePace::FramePace(Step step) : timing_(std::make_unique<Timing>(std::move(step))) {}

FramePace::~FramePace() = default;

bool FramePace::IsResting() const { return timing_->IsResting(); }
