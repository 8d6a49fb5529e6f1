// Whether the network can be reached, and reports of every change.
#pragma once

#include <functional>

#include "platform/instance.h"

class Connectivity : public Service<Connectivity> {
 public:
  using Listener = std::function<void(bool connected)>;

  virtual bool IsReachable() const = 0;
  // The listener hears the present state in the next frame, and then every change.
  virtual void Watch(Listener listener) = 0;
};
