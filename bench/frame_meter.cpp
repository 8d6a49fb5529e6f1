#include "frame_meter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <ctime>

#include "platform/engine/frame_loop.h"

namespace {

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

FrameMeter::FrameMeter() {
  QCoreApplication::instance()->installEventFilter(this);
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &FrameMeter::FallAsleep);
  EndFrame();
  Restart();
}

void FrameMeter::Restart() {
  frames_ = {};
  BeginFrame();
}

// Whatever wakes the thread arrives as an event.
bool FrameMeter::eventFilter(QObject*, QEvent*) {
  if (!awakeSince_) awakeSince_ = Clock::now();
  return false;
}

void FrameMeter::FallAsleep() {
  if (awakeSince_) awake_ += Clock::now() - *awakeSince_;
  awakeSince_.reset();
}

void FrameMeter::BeginFrame() {
  awake_ = {};
  awakeSince_ = Clock::now();
  processorAtBegin_ = ThreadMilliseconds();
}

void FrameMeter::EndFrame() {
  FallAsleep();
  frames_.byClock.push_back(std::chrono::duration<double, std::milli>(awake_).count());
  frames_.byProcessor.push_back(ThreadMilliseconds() - processorAtBegin_);
  BeginFrame();
  // Posted before anything else of this step, it is the first thing that the next step does.
  FrameLoop::instance->Post([this] { EndFrame(); });
}
