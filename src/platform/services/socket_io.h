// A Socket.IO client. Every event and acknowledgement is raised from the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/instance.h"
#include "platform/json.h"

struct SocketOptions {
  int reconnectionAttempts = 0;
  int reconnectionDelayMilliseconds = 0;
  int timeOutMilliseconds = 20'000;  // of one attempt
};

class SocketConnection {
 public:
  // Gets the first argument of the event or acknowledgement, or null when there is none.
  using Handler = std::function<void(const Json& argument)>;

  virtual ~SocketConnection() = default;

  virtual bool IsOpen() const = 0;
  // Sets the one handler of a server event, or of "connect", "reconnect", "reconnecting", "reconnect_attempt",
  // "reconnect_failed", "disconnect" or "error".
  virtual void On(const std::string& event, Handler handler) = 0;
  // Sends one text argument. While the link is down the event is held, and sent once it is back.
  virtual void Emit(const std::string& event, const std::string& text, Handler acknowledged) = 0;
  // Ends the link for good; no handler runs afterwards.
  virtual void Close() = 0;
};

class SocketClient : public Service<SocketClient> {
 public:
  // The connection starts connecting by itself. There is none for an address that is not http or https.
  virtual std::unique_ptr<SocketConnection> Connect(const std::string& address, SocketOptions options) = 0;
};
