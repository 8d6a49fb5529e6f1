// Whether the device has what the remote configuration, push messages and account sign-in depend on.
#pragma once

#include <functional>

#include "platform/instance.h"

enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

class MobileServices : public Service<MobileServices> {
 public:
  // Both answer in a later frame.
  virtual void CheckDependencies(std::function<void(DependencyStatus status)> answer) = 0;
  virtual void FixDependencies(std::function<void()> done) = 0;
};
