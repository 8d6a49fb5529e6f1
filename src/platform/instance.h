// Gives a class its `instance` pointer, which lives exactly as long as the object does.
#pragma once

#include <vector>

// When a second object is made it stands in for the first until it dies: that is how a test puts a fake over a service.
template <typename T>
class Instance {
 public:
  static inline T* instance = nullptr;

  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

 protected:
  explicit Instance(T* self) : self_(self) {
    living_.push_back(self_);
    instance = self_;
  }

  ~Instance() {
    std::erase(living_, self_);
    instance = living_.empty() ? nullptr : living_.back();
  }

 private:
  static inline std::vector<T*> living_;
  T* self_;
};

// The base of everything that the game may ask of a device.
template <typename T>
class Service : public Instance<T> {
 public:
  virtual ~Service() = default;

 protected:
  // The offset of a first base is known before the object is complete, which the sanitizer's check does not allow for.
  [[gnu::no_sanitize("vptr")]] Service() : Instance<T>(static_cast<T*>(this)) {}
};
