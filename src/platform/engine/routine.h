// A timed routine: a coroutine that waits with `co_await Seconds(0.2f)`, `NextFrame()` or another routine.
// `Tasks::Start` runs it at once up to its first wait. Pass it its arguments by value, and never make one of a lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

struct Seconds {
  explicit Seconds(double seconds) : count(seconds) {}
  double count;
};

inline Seconds NextFrame() { return Seconds(0); }

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Runs up to the next wait and gives its length.
  double Resume();
  bool IsDone() const { return handle_.done(); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct Routine::promise_type {
  // Keeps an awaited routine alive while its caller waits for it.
  struct Call : std::suspend_always {
    void await_suspend(Handle caller) { caller.promise().callee = &routine; }
    Routine routine;
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { std::terminate(); }

  std::suspend_always await_transform(Seconds seconds) {
    wait = seconds.count;
    return {};
  }
  Call await_transform(Routine routine) { return {{}, std::move(routine)}; }

  double wait = 0;
  Routine* callee = nullptr;
};

inline double Routine::Resume() {
  promise_type& promise = handle_.promise();
  do {
    if (promise.callee) {
      const double wait = promise.callee->Resume();
      if (!promise.callee->IsDone()) return wait;
      promise.callee = nullptr;
    }
    handle_.resume();
  } while (promise.callee);
  return promise.wait;
}
