// The far side of the network, steered by a test: the game server, the remote configuration and the connectivity.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/connectivity.h"
#include "platform/services/remote_config.h"
#include "platform/services/socket_io.h"

// A copy of an object with some members replaced or added.
Json With(const Json& object, const Json& changes);
// For payloads that read better as text. A text that is no JSON fails the test.
Json ParseJson(const std::string& text);
void PrintTo(const Json& json, std::ostream* stream);

class FakeServer {
 public:
  struct Request {
    std::string event;
    Json body;
    SocketConnection::Handler acknowledged;
  };
  using Responder = std::function<void(const Json& body)>;

  // Stands in for the real services for as long as the result lives: once for each run of the game.
  std::shared_ptr<void> Install();

  // Both reach the game at once.
  void Push(const std::string& event, const Json& payload = Json::Object());
  // Answers the latest request of that name.
  void Acknowledge(const std::string& event, const Json& answer);
  // Runs in the frame after every request of that name. Without a responder the request stays unanswered again.
  void OnRequest(const std::string& event, Responder responder = {}) { responders_[event] = std::move(responder); }

  void DropLink();
  void RestoreLink();
  // Changes what the device says of its network, and reports it. The link is left as it is.
  void ReportConnectivity(bool connected);

  std::set<std::string> ListenedTo() const;
  std::vector<std::string> Events() const;
  int Count(const std::string& event) const;
  // The body of the latest request of that name; null when there was none.
  Json Last(const std::string& event) const;

  // What the game has sent, oldest first. Clear it at will.
  std::vector<Request> requests;
  std::vector<std::string> connectedTo;

  bool reachable = true;
  Json remoteValues = {{"android_server_live_url", "http://127.0.0.1:1"},
                       {"ios_server_live_url", "http://127.0.0.1:1"}};
  // How the next fetches end; once it is empty they succeed.
  std::vector<RemoteConfig::Result> fetchFailures;
  int fetches = 0;

 private:
  class Link;
  class Services;

  void Raise(const std::string& event, const Json& argument = {});

  std::map<std::string, SocketConnection::Handler> handlers_;
  std::map<std::string, Responder> responders_;
  std::vector<Connectivity::Listener> watchers_;
  bool open_ = false;
};
