// The remote configuration: values that the game's operator can change without a new version.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/instance.h"
#include "platform/json.h"

class RemoteConfig : public Service<RemoteConfig> {
 public:
  enum class Status { Success, Pending, Throttled, Error };

  struct Result {
    Status status = Status::Success;
    bool faulted = false;        // the fetch itself was cancelled or broke off
    int64_t throttledUntil = 0;  // Unix milliseconds
    Json values;                 // one flat object, after a success
  };
  using Answer = std::function<void(const Result& result)>;

  // Asks for fresh values, never a cached copy. Always answers, in a later frame.
  virtual void Fetch(Answer answer) = 0;

  void SetDefaults(Json defaults) { defaults_ = std::move(defaults); }
  void Activate(Json values) { active_ = std::move(values); }
  Json Value(std::string_view key) const { return active_.Has(key) ? active_[key] : defaults_[key]; }

 private:
  Json defaults_;
  Json active_;
};
