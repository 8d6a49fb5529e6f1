// Messages that reach this device whether or not the game is connected to its server.
#pragma once

#include <functional>
#include <string>

#include "platform/instance.h"
#include "platform/json.h"

class PushMessaging : public Service<PushMessaging> {
 public:
  struct Listener {
    // The token under which a server can reach this device.
    std::function<void(const std::string& token)> onToken;
    // A message's data: a flat object of texts.
    std::function<void(const Json& data)> onMessage;
  };

  // The token follows in the next frame, and then the messages as they come.
  virtual void Subscribe(Listener listener) = 0;
  virtual void Unsubscribe() = 0;
};
