/*
 * Plays the server inside the game's own process. What the game emits is recorded in `requests`
 * and answered by a responder or by Acknowledge, and what a test pushes goes through Raise to the
 * handlers that the game registered. Connecting, fetching, watching and responding are answered by
 * posting to the frame loop, so the game is not called back in the middle of its own call. The
 * link, the services and the test share one FakeServer, which has to outlive them.
 */
#include "support/fake_server.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/frame_loop.h"

Json With(const Json& object, const Json& changes) {
  std::vector<Json::Member> members = object.Members();
  // A key in both is passed on twice, with the changed value last.
  std::ranges::copy(changes.Members(), std::back_inserter(members));
  return Json::Object(members);
}

Json ParseJson(const std::string& text) {
  const auto json = Json::Parse(text);
  // Marks the test as failed but lets it go on, with an empty Json.
  EXPECT_TRUE(json) << "No JSON: " << text;
  return json.value_or(Json());
}

// GoogleTest finds this by its name and prints the JSON in failure messages.
void PrintTo(const Json& json, std::ostream* stream) { *stream << json.Dump(); }

class FakeServer::Link : public SocketConnection {
 public:
  explicit Link(FakeServer& server) : server_(server) {
    // Posted, because the game can register its handlers only after this constructor has returned.
    FrameLoop::instance->Post([&server] {
      server.open_ = true;
      server.Raise("connect");
    });
  }

  bool IsOpen() const override { return server_.open_; }
  // One handler for each event: a later one replaces the earlier.
  void On(const std::string& event, Handler handler) override { server_.handlers_[event] = std::move(handler); }

  void Emit(const std::string& event, const std::string& text, Handler acknowledged) override {
    const Json body = ParseJson(text);
    // Recorded even while the link is down, so tests can see what was tried.
    server_.requests.push_back({event, body, std::move(acknowledged)});
    FrameLoop::instance->Post([&server = server_, event, body] {
      // The responder is looked up when the post runs, so one set after the request still answers,
      // and a link dropped in between keeps it silent. It is called as a copy and may therefore
      // replace itself.
      if (const Responder responder = server.responders_[event]; responder && server.open_) responder(body);
    });
  }

  void Close() override {
    server_.open_ = false;
    // Nothing raised after this reaches the game that closed the link.
    server_.handlers_.clear();
  }

 private:
  FakeServer& server_;
};

class FakeServer::Services {
 public:
  explicit Services(FakeServer& server) : network_(server), config_(server), client_(server) {}

 private:
  struct Network : Connectivity {
    explicit Network(FakeServer& owner) : server(owner) {}

    bool IsReachable() const override { return server.reachable; }
    void Watch(Listener listener) override {
      server.watchers_.push_back(listener);
      // Reports the state as it is when the post runs, not as it was at the registration.
      FrameLoop::instance->Post([this, listener] { listener(server.reachable); });
    }

    FakeServer& server;
  };

  struct Config : RemoteConfig {
    explicit Config(FakeServer& owner) : server(owner) {}

    void Fetch(Answer answer) override {
      ++server.fetches;
      Result result = {.values = server.remoteValues};
      // Failures are used up first, one for each fetch: with two of them listed, the third fetch
      // gets the remote values.
      if (!server.fetchFailures.empty()) {
        result = server.fetchFailures.front();
        server.fetchFailures.erase(server.fetchFailures.begin());
      }
      FrameLoop::instance->Post([answer, result] { answer(result); });
    }

    FakeServer& server;
  };

  struct Client : SocketClient {
    explicit Client(FakeServer& owner) : server(owner) {}

    std::unique_ptr<SocketConnection> Connect(const std::string& address, SocketOptions) override {
      // Null tells the game that the address is unusable, and no attempt is recorded.
      if (!address.starts_with("http")) return nullptr;
      server.connectedTo.push_back(address);
      return std::make_unique<Link>(server);
    }

    FakeServer& server;
  };

  Network network_;
  Config config_;
  Client client_;
};

std::shared_ptr<void> FakeServer::Install() {
  // Watchers of an earlier game would otherwise be called after it is gone.
  watchers_.clear();
  return std::make_shared<Services>(*this);
}

void FakeServer::Push(const std::string& event, const Json& payload) {
  // Fails the test if nobody listens, whereas Raise alone passes over such an event in silence.
  EXPECT_TRUE(handlers_.contains(event)) << "The game does not listen to " << event;
  Raise(event, payload);
}

void FakeServer::Raise(const std::string& event, const Json& argument) {
  if (handlers_.contains(event)) handlers_[event](argument);
}

void FakeServer::Acknowledge(const std::string& event, const Json& answer) {
  // Searched from the end, so the latest request of that name is answered.
  const auto request = std::ranges::find(requests.rbegin(), requests.rend(), event, &Request::event);
  ASSERT_TRUE(request != requests.rend() && request->acknowledged) << "No " << event << " waits for an answer";
  // The callback is taken out before it runs, so it can be answered only once. It may also emit,
  // which can move the elements of `requests` while it is running.
  std::exchange(request->acknowledged, nullptr)(answer);
}

void FakeServer::DropLink() {
  // Changed before the event is raised, so a handler that asks IsOpen() gets the new state.
  open_ = false;
  Raise("disconnect");
}

void FakeServer::RestoreLink() {
  open_ = true;
  // A restored link raises both events, in this order, while the first connection raises only
  // "connect".
  Raise("reconnect");
  Raise("connect");
}

void FakeServer::ReportConnectivity(bool connected) {
  reachable = connected;
  for (const Connectivity::Listener& watcher : watchers_) watcher(connected);
}

std::set<std::string> FakeServer::ListenedTo() const {
  std::set<std::string> events;
  for (const auto& [event, handler] : handlers_) events.insert(event);
  return events;
}

std::vector<std::string> FakeServer::Events() const {
  std::vector<std::string> events;
  std::ranges::transform(requests, std::back_inserter(events), &Request::event);
  return events;
}

int FakeServer::Count(const std::string& event) const {
  return static_cast<int>(std::ranges::count(requests, event, &Request::event));
}

Json FakeServer::Last(const std::string& event) const {
  const auto request = std::ranges::find(requests.rbegin(), requests.rend(), event, &Request::event);
  // An empty Json means that no such request was made.
  return request == requests.rend() ? Json() : request->body;
}
