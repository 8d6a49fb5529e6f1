// What the app's own plugin does for the game on a phone.
#pragma once

#include <string>

#include "platform/instance.h"

class Plugin : public Service<Plugin> {
 public:
  // Length 0 is short and 1 is long.
  virtual void showToast(const std::string& message, int length) = 0;
  virtual bool isInternetConnected() const = 0;
};
