/*
 * Requests, frames and timer signals all feed one state machine: what arrives goes through
 * Receive, what leaves waits in outbox_, and Advance sends it by whatever transport_ allows. The
 * link starts with a poll that must bring the handshake, polls and posts while Polling, starts no
 * new request while Pausing, and then sends by the WebSocket alone. A step that may let something
 * move ends in a call of Advance. The first End settles the reason, and later signals then find
 * nothing to do.
 */
#include "platform/desktop/socket_io/engine_link.h"

#include <QNetworkReply>
#include <algorithm>
#include <limits>

#include "platform/json.h"
#include "platform/log.h"

namespace {

// A packet begins with its type.
constexpr char kOpen = '0';
constexpr char kClose = '1';
constexpr char kPing = '2';
constexpr char kPong = '3';
constexpr char kMessage = '4';
constexpr char kUpgrade = '5';
constexpr char kNoop = '6';

constexpr const char* kProbe = "2probe";
constexpr const char* kProbeAnswer = "3probe";
// Between the packets of one poll or post.
constexpr char kSeparator = '\x1e';

}  // namespace

EngineLink::EngineLink(const QUrl& server) : server_(server) {
  silence_.setSingleShot(true);
  connect(&silence_, &QTimer::timeout, this, [this] { End("the server's heartbeat has stopped"); });
  connect(&webSocket_, &QWebSocket::connected, this, [this] { webSocket_.sendTextMessage(kProbe); });
  connect(&webSocket_, &QWebSocket::textMessageReceived, this, &EngineLink::ReceiveFrame);
  connect(&webSocket_, &QWebSocket::disconnected, this, &EngineLink::LoseWebSocket);
  Poll();
}

EngineLink::~EngineLink() {
  End("closed");  // so that the members' last signals find nothing to do
  webSocket_.flush();
  webSocket_.abort();
}

void EngineLink::Send(const std::string& message) {
  outbox_.push_back(kMessage + QByteArray::fromStdString(message));
  Advance();
}

std::optional<std::string> EngineLink::TakeMessage() {
  if (inbox_.empty()) return std::nullopt;
  std::string message = std::move(inbox_.front());
  inbox_.pop_front();
  return message;
}

void EngineLink::End(const QString& reason) {
  if (!endReason_) endReason_ = reason.toStdString();
}

QUrl EngineLink::Address(const QString& transport) const {
  QUrl address = server_;
  if (transport == "websocket") address.setScheme(server_.scheme() == "https" ? "wss" : "ws");
  address.setPath("/socket.io/");
  const QString session = session_.isEmpty() ? QString() : "&sid=" + QUrl::toPercentEncoding(session_);
  address.setQuery("EIO=4&transport=" + transport + session);
  return address;
}

void EngineLink::Poll() {
  polling_ = true;
  QNetworkReply* reply = network_.get(QNetworkRequest(Address("polling")));
  connect(reply, &QNetworkReply::finished, this, [this, reply] { FinishRequest(reply, /*isPoll=*/true); });
}

void EngineLink::Post() {
  QByteArray body;
  // The first packet goes whatever its size, or one above the limit would block the queue for
  // good. The strict comparison leaves room for the separator: with a limit of 100, a body of 60
  // takes a packet of 39 and makes 100 bytes, while one of 40 waits.
  while (!outbox_.empty() && (body.isEmpty() || body.size() + outbox_.front().size() < mostPostBytes_)) {
    if (!body.isEmpty()) body += kSeparator;
    body += outbox_.front();
    outbox_.pop_front();
  }
  posting_ = true;
  QNetworkRequest request(Address("polling"));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain;charset=UTF-8");
  QNetworkReply* reply = network_.post(request, body);
  connect(reply, &QNetworkReply::finished, this, [this, reply] { FinishRequest(reply, /*isPoll=*/false); });
}

void EngineLink::FinishRequest(QNetworkReply* reply, bool isPoll) {
  reply->deleteLater();
  if (endReason_) return;
  if (reply->error() != QNetworkReply::NoError) return End(reply->errorString());
  if (isPoll) {
    // polling_ is still true here, so an Advance that a ping sets off inside Receive can post the
    // pong but not start a second poll.
    for (const QByteArray& packet : reply->readAll().split(kSeparator)) Receive(packet);
    if (transport_ == Transport::Opening) End("the server sent no handshake");
  }
  (isPoll ? polling_ : posting_) = false;
  Advance();
}

void EngineLink::Advance() {
  if (endReason_) return;
  if (transport_ == Transport::Polling) {
    if (!polling_) Poll();
    if (!posting_ && !outbox_.empty()) Post();
  }
  if (transport_ == Transport::Pausing && !polling_ && !posting_) {
    transport_ = Transport::WebSocket;
    // The upgrade packet must be the first on the new transport, ahead of messages that queued up
    // during the pause.
    outbox_.emplace_front(1, kUpgrade);
    Log::Debug("The link has moved to a WebSocket");
  }
  if (transport_ == Transport::WebSocket) {
    for (const QByteArray& packet : std::exchange(outbox_, {})) webSocket_.sendTextMessage(QString::fromUtf8(packet));
    webSocket_.flush();
  }
}

void EngineLink::Receive(const QByteArray& packet) {
  if (endReason_) return;
  // Any packet shows that the server is alive and starts the wait afresh; before a handshake has
  // set the timer there is nothing to restart.
  if (silence_.isActive()) silence_.start();
  switch (packet.isEmpty() ? '\0' : packet.front()) {
    case kOpen: return Open(packet.sliced(1));
    case kClose: return End("the server closed the link");
    case kPing: outbox_.push_back(kPong + packet.sliced(1)); return Advance();
    case kMessage: return inbox_.push_back(packet.sliced(1).toStdString());
    case kNoop: return;
    default: return Log::Error("Passing over a broken packet of ", packet.size(), " bytes");
  }
}

void EngineLink::Open(const QByteArray& handshake) {
  const Json terms = Json::Parse(handshake.toStdString()).value_or(Json());
  // A second handshake is refused as well, since transport_ has left Opening by then.
  if (transport_ != Transport::Opening || terms["sid"].Text().empty()) {
    return Log::Error("Passing over a broken handshake");
  }
  session_ = QString::fromStdString(terms["sid"].Text());
  transport_ = Transport::Polling;
  mostPostBytes_ = terms["maxPayload"].Int();

  // Summed in 64 bits, because two large ints could overflow. With 25000 and 20000 the link ends
  // after 45000 ms without a packet; a sum of zero or less leaves the timer off.
  const int64_t longestSilence = int64_t{terms["pingInterval"].Int()} + terms["pingTimeout"].Int();
  if (longestSilence > 0) {
    silence_.start(static_cast<int>(std::min<int64_t>(longestSilence, std::numeric_limits<int>::max())));
  }
  if (std::ranges::count(terms["upgrades"].Items(), Json("websocket")) > 0) webSocket_.open(Address("websocket"));
}

void EngineLink::ReceiveFrame(const QString& frame) {
  if (transport_ == Transport::WebSocket) return Receive(frame.toUtf8());
  if (frame != kProbeAnswer) return;
  transport_ = Transport::Pausing;
  Advance();
}

void EngineLink::LoseWebSocket() {
  if (transport_ == Transport::WebSocket) return End("the link was lost");
  // The move is called off: Advance starts polling again, and what waits in outbox_ goes by post.
  if (transport_ == Transport::Pausing) transport_ = Transport::Polling;
  Advance();
}
