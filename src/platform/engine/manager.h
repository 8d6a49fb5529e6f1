// What lives with the frame loop. Every object is made first; then each is started, in the order they were made.
#pragma once

#include "platform/engine/tasks.h"
#include "platform/instance.h"

class LifeCycle {
 public:
  LifeCycle(const LifeCycle&) = delete;
  LifeCycle& operator=(const LifeCycle&) = delete;
  virtual ~LifeCycle();

 protected:
  LifeCycle();

  virtual void Start() {}
  virtual void Update(float /*seconds*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  Tasks tasks;

 private:
  friend class FrameLoop;
  bool started_ = false;
};

// One object for the whole run, reached through `instance`. Its constructor finds its nodes and binds its taps;
// whatever needs a manager that is made later waits for `Start`.
template <typename T>
class Manager : public LifeCycle, public Instance<T> {
 protected:
  [[gnu::no_sanitize("vptr")]] Manager() : Instance<T>(static_cast<T*>(this)) {}
};
