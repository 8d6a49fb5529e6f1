// The Socket.IO client: events, acknowledgements and reconnection, over one `EngineLink` after another.
// The link gathers what arrives; it is taken from there once a frame, so no handler runs outside the frame loop.
#include <QDeadlineTimer>
#include <algorithm>
#include <map>

#include "platform/desktop/qt_text.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/socket_io/engine_link.h"
#include "platform/desktop/socket_io/socket_packet.h"
#include "platform/engine/manager.h"
#include "platform/random.h"
#include "platform/services/socket_io.h"

namespace {

constexpr double kLongestDelaySeconds = 5;
constexpr float kDelaySpread = 0.5f;

// These tell of the connection itself, so the server may not send them.
bool IsReserved(const std::string& event) {
  return event == "connect" || event == "disconnect" || event.starts_with("reconnect");
}

// One connection that outlives its links. Dial starts a link, Update takes its messages and
// notices its end, and Lose drops it and plans a Redial until the attempts run out.
class Connection : public SocketConnection, LifeCycle {
 public:
  Connection(QUrl server, SocketOptions options) : server_(std::move(server)), options_(options) { Dial(); }

  bool IsOpen() const override { return open_; }
  void On(const std::string& event, Handler handler) override { handlers_[event] = std::move(handler); }

  void Emit(const std::string& event, const std::string& text, Handler acknowledged) override {
    // Events wait here while no session is open, so those emitted before the first connect or
    // during a break go out in order on the next Open.
    held_.push_back({Json::Array({event, text}), std::move(acknowledged)});
    SendHeld();
  }

  void Close() override {
    if (open_) link_->Send(SocketPacket{SocketPacket::Type::Disconnect}.Text());
    // With the handlers gone and the tasks cancelled, no event and no redial follows. A handler
    // may call this from within Update, whose loop then finds no link and stops.
    handlers_.clear();
    tasks.CancelAll();
    HangUp();
  }

 private:
  struct Outgoing {
    Json arguments;
    Handler acknowledged;
  };

  void Dial() {
    link_ = std::make_unique<EngineLink>(server_);
    link_->Send(SocketPacket{SocketPacket::Type::Connect}.Text());
    // The time covers the whole way to the server's answer to Connect, not just the making of the
    // link.
    connectDeadline_.setRemainingTime(options_.timeOutMilliseconds);
  }

  void HangUp() {
    open_ = false;
    link_.reset();
    // Acknowledgements belong to the lost session, so their handlers are dropped without a call.
    // What is in held_ stays for the next one.
    awaited_.clear();
  }

  // Any handler may close the connection, which takes the link away.
  void Update(float) override {
    while (link_) {
      const auto message = link_->TakeMessage();
      if (!message) break;
      Receive(*message);
    }
    if (!link_) return;
    if (!open_ && connectDeadline_.hasExpired()) link_->End("the server did not answer in time");
    // Looked at after the messages are taken, so what arrived before the end is still handled.
    if (link_->EndReason()) Lose(*link_->EndReason());
  }

  void Receive(const std::string& message) {
    const auto packet = SocketPacket::Parse(message);
    // Its text may hold a secret.
    if (!packet) return Log::Error("Passing over a broken message of ", message.size(), " bytes");
    using enum SocketPacket::Type;
    switch (packet->type) {
      case Connect: return Open();
      case Disconnect: return link_->End("the server ended the session");
      case ConnectError: return link_->End("the server refused: " + ToQt(packet->data["message"].Text()));
      case Event: return ReceiveEvent(packet->data.At(0).Text(), packet->data.At(1));
      case Acknowledgement:
        // The handler leaves the map before it runs, so it runs once at most and survives a Close
        // from within. An unknown number is passed over.
        if (const auto waiting = awaited_.extract(*packet->number)) Run(waiting.mapped(), packet->data.At(0));
    }
  }

  void ReceiveEvent(const std::string& event, const Json& argument) {
    if (IsReserved(event)) return Log::Error("Passing over the server's event ", event);
    Raise(event, argument);
  }

  void Open() {
    if (std::exchange(open_, true)) return;
    attempt_ = 0;
    SendHeld();
    if (std::exchange(wasOpenBefore_, true)) Raise("reconnect");
    Raise("connect");
  }

  void SendHeld() {
    if (!open_ || link_->EndReason()) return;
    for (Outgoing& outgoing : std::exchange(held_, {})) {
      SocketPacket packet = {.type = SocketPacket::Type::Event, .data = outgoing.arguments};
      if (outgoing.acknowledged) {
        packet.number = nextNumber_++;
        awaited_[*packet.number] = std::move(outgoing.acknowledged);
      }
      link_->Send(packet.Text());
    }
  }

  // The reason is taken by value, as HangUp destroys the link it came from.
  void Lose(std::string reason) {
    const bool wasOpen = open_;
    HangUp();
    // With 3 attempts allowed, the first loss finds attempt_ at 0 and plans redial 1; when the
    // third redial fails, attempt_ is 3 and it gives up. Open sets the count back to 0.
    const bool givesUp = attempt_ >= options_.reconnectionAttempts;
    // Planned before any handler is told, so that a handler which calls Close also cancels the
    // redial.
    if (!givesUp) tasks.After(DelayBefore(++attempt_), [this] { Redial(); });

    Raise(wasOpen ? "disconnect" : "error", reason);
    if (givesUp) return Raise("reconnect_failed");
    if (attempt_ == 1) Raise("reconnecting");
  }

  double DelayBefore(int attempt) const {
    const double usual = options_.reconnectionDelayMilliseconds / 1000.0 * attempt;
    // With a delay of 1000 ms, attempt 2 waits 1 to 3 seconds, and attempt 4 would wait 2 to 6 but
    // is cut to 5. The spread keeps clients that lost the server together from all coming back at
    // one moment.
    return std::min(usual * Random::instance->Real(1 - kDelaySpread, 1 + kDelaySpread), kLongestDelaySeconds);
  }

  void Redial() {
    Dial();
    Raise("reconnect_attempt", attempt_);
  }

  void Raise(const std::string& event, const Json& argument = {}) {
    const auto handler = handlers_.find(event);
    // A copy is run, as the handler may replace itself through On or empty the map through Close.
    if (handler != handlers_.end()) Run(Handler(handler->second), argument, /*reportsErrors=*/event != "error");
  }

  void Run(const Handler& handler, const Json& argument, bool reportsErrors = true) {
    try {
      handler(argument);
    } catch (const std::exception& error) {
      // A failing "error" handler is not reported, since that would raise the same handler again
      // without end.
      if (reportsErrors) Raise("error", Concat("a handler failed: ", error.what()));
    }
  }

  QUrl server_;
  SocketOptions options_;
  std::unique_ptr<EngineLink> link_;
  QDeadlineTimer connectDeadline_;
  bool open_ = false;
  bool wasOpenBefore_ = false;
  int attempt_ = 0;
  std::map<std::string, Handler> handlers_;
  std::vector<Outgoing> held_;
  std::map<int64_t, Handler> awaited_;
  int64_t nextNumber_ = 0;
};

class DesktopSocketClient : public SocketClient {
 public:
  std::unique_ptr<SocketConnection> Connect(const std::string& address, SocketOptions options) override {
    const QUrl server(ToQt(address));
    // The caller gets null for an address without a host or with another scheme, and nothing is
    // dialled.
    if (server.host().isEmpty() || (server.scheme() != "http" && server.scheme() != "https")) return nullptr;
    return std::make_unique<Connection>(server, options);
  }
};

}  // namespace

std::shared_ptr<void> MakeDesktopSocketClient(const DesktopOptions&) { return std::make_shared<DesktopSocketClient>(); }
