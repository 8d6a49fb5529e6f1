/*
 * Joins a room through a signalling server and passes offers, answers and candidates between it
 * and the media. Work on the media is queued by OnMediaThread; what comes of it returns as
 * reports, which Update reads once a frame. The Started report opens the socket, a joined message
 * fills peers_ and brings the state to Listening, and Fail ends the call from any state. Events
 * are queued where they arise, and Update hands them out last. The jobs rely on a pool of one
 * thread, which keeps them in order.
 */
#include "platform/desktop/voice/desktop_call.h"

#include <chrono>

#include "platform/desktop/qt_text.h"
#include "platform/log.h"

namespace {

// In real time, as the network knows no other.
constexpr std::chrono::seconds kJoinPatience{15};
constexpr std::chrono::seconds kPeerPatience{30};
constexpr size_t kMostPeers = 8;
constexpr quint64 kLongestMessage = 64 * 1024;

}  // namespace

DesktopCall::DesktopCall(VoiceOptions options, QThreadPool& mediaThread, Told told)
    : signallingUrl_(options.servers.signallingUrl),
      mediaThread_(mediaThread),
      told_(std::move(told)),
      media_(std::make_shared<Media>(Media{std::move(options), reports_, microphoneMuted_, nullptr})) {}

DesktopCall::~DesktopCall() {
  events_->clear();
  // The abort can emit disconnected, which would run Fail on a call that is being destroyed, so
  // the signals are cut first.
  socket_.disconnect();
  socket_.abort();
  // The job shares media_, so the media outlive the call until Stop has run.
  OnMediaThread(&CallMedia::Stop);
}

void DesktopCall::Listen(const std::string& name) {
  name_ = name;
  mediaThread_.start([media = media_, audio = config_.audio] {
    if (!media->loaded) media->loaded = CallMedia::Load(media->options, media->reports, media->muted);
    if (media->loaded) media->loaded->Start(audio);
  });
}

void DesktopCall::SetMute(bool muted) {
  muted_ = muted;
  *microphoneMuted_ = muted;
}

void DesktopCall::SetVolume(int connectionId, float volume) {
  OnMediaThread([=](CallMedia& media) { media.SetVolume(connectionId, volume); });
}

void DesktopCall::OnMediaThread(std::function<void(CallMedia&)> job) {
  mediaThread_.start([media = media_, job = std::move(job)] {
    if (media->loaded) job(*media->loaded);
  });
}

// ---- once a frame ----

void DesktopCall::Update() {
  for (const MediaReport& report : reports_->TakeAll()) TakeReport(report);
  CheckPatience();
  DeliverEvents();
}

void DesktopCall::TakeReport(const MediaReport& report) {
  const auto& [kind, peer, text] = report;
  // A report can still be queued for a peer that has since been dropped; it must not bring the
  // entry back through peers_[peer].
  if (state_ == State::Failed || (peer != MediaReport::kNoPeer && !peers_.contains(peer))) return;

  using enum MediaReport::Kind;
  switch (kind) {
    case Started: return OpenSignalling();
    case Offer: return Send({{"type", "offer"}, {"peer", peer}, {"text", text}});
    case Answer: return Send({{"type", "answer"}, {"peer", peer}, {"text", text}});
    case Candidate: return Send({{"type", "candidate"}, {"peer", peer}, {"text", text}});
    case Connected:
      if (!std::exchange(peers_[peer].connected, true)) events_->push_back({CallEventType::CallAccepted, peer});
      return;
    case Failed: return peer == MediaReport::kNoPeer ? Fail(text) : FailPeer(peer, text);
    case Notice: return Log::Warning("Voice: ", text);
    case Lacking:
      if (told_->insert(text).second) Log::Warning("Voice: ", text);
      return;
  }
}

void DesktopCall::CheckPatience() {
  if (state_ == State::Joining && joinPatience_.hasExpired()) return Fail("The signalling server does not answer");
  for (const auto& [id, peer] : peers_) {
    // FailPeer erases from the map that this loop walks, so the loop ends here; a second peer that
    // has timed out waits for the next frame.
    if (!peer.connected && peer.patience.hasExpired()) return FailPeer(id, "The connection to a player timed out");
  }
}

// The handler may destroy the call, which empties the queue: from then on only the copies here are touched.
void DesktopCall::DeliverEvents() {
  if (events_->empty()) return;
  const auto events = events_;
  const Handler handler = handler_;
  while (!events->empty()) {
    const CallEvent event = std::move(events->front());
    events->pop_front();
    if (handler) handler(event);
  }
}

// ---- signalling ----

void DesktopCall::OpenSignalling() {
  state_ = State::Joining;
  joinPatience_.setRemainingTime(kJoinPatience);
  socket_.setMaxAllowedIncomingMessageSize(kLongestMessage);
  QObject::connect(&socket_, &QWebSocket::connected, [this] { Send({{"type", "join"}, {"room", name_}}); });
  // A broken link can raise both signals; Fail keeps the first reason and ignores the second.
  const auto lost = [this] { Fail("No link to the signalling server: " + socket_.errorString().toStdString()); };
  QObject::connect(&socket_, &QWebSocket::disconnected, lost);
  QObject::connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), lost);
  QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
    if (!Receive(Json::Parse(text.toStdString()).value_or(Json()))) Fail("The signalling server sent nonsense");
  });
  socket_.open(QUrl(ToQt(signallingUrl_)));
}

void DesktopCall::Send(const Json& message) { socket_.sendTextMessage(ToQt(message.Dump())); }

bool DesktopCall::Receive(const Json& message) {
  const std::string type = message["type"].Text();
  if (state_ != State::Listening) {
    return state_ == State::Joining && type == "joined" && ReceiveJoined(message["peers"].Items());
  }

  const int peer = message["peer"].Int();
  const std::string text = message["text"].Text();
  if (type == "offer") {
    // An offer that AddPeer refuses, from a known peer or beyond the eighth, is passed over
    // without failing the call.
    if (AddPeer(peer)) OnMediaThread([=](CallMedia& media) { media.TakeOffer(peer, text); });
  } else if (type == "answer") {
    OnMediaThread([=](CallMedia& media) { media.TakeAnswer(peer, text); });
  } else if (type == "candidate") {
    OnMediaThread([=](CallMedia& media) { media.TakeCandidate(peer, text); });
  } else if (type == "left") {
    DropPeer(peer);
  } else {
    return false;
  }
  return true;
}

// The newcomer makes the offers, so that no two offers cross.
bool DesktopCall::ReceiveJoined(const std::vector<Json>& peers) {
  for (const Json& entry : peers) {
    const int peer = entry.Int();
    // Here a refusal is an error: a repeated number or a ninth peer fails the whole join, and Fail
    // clears those already added.
    if (!AddPeer(peer)) return false;
    OnMediaThread([peer](CallMedia& media) { media.MakeOffer(peer); });
  }
  state_ = State::Listening;
  events_->push_back({.type = CallEventType::WaitForIncomingCall, .text = name_});
  return true;
}

// ---- peers ----

bool DesktopCall::AddPeer(int peer) {
  if (peer <= MediaReport::kNoPeer || peers_.size() >= kMostPeers) return false;
  // A number already present keeps its entry and its running patience, and gives false.
  return peers_.try_emplace(peer, Peer{QDeadlineTimer(kPeerPatience)}).second;
}

void DesktopCall::DropPeer(int peer) {
  const auto dropped = peers_.extract(peer);
  if (!dropped) return;
  // The extracted node still holds the peer. One that never connected had no CallAccepted, and so
  // gets no CallEnded.
  if (dropped.mapped().connected) events_->push_back({CallEventType::CallEnded, peer});
  OnMediaThread([peer](CallMedia& media) { media.Drop(peer); });
}

// One player's bad connection does not end the talk among the others.
void DesktopCall::FailPeer(int peer, const std::string& reason) {
  DropPeer(peer);
  // With the last peer gone there is no talk left to go on, so its reason becomes the call's.
  if (peers_.empty()) return Fail(reason);
  Log::Warning("Voice: ", reason);
}

void DesktopCall::Fail(const std::string& reason) {
  const State was = std::exchange(state_, State::Failed);
  if (was == State::Failed) return;
  peers_.clear();
  OnMediaThread(&CallMedia::Stop);
  // A failure while Starting or Joining means that listening never began; once Listening, it is
  // the connection that failed.
  const auto type = was == State::Listening ? CallEventType::ConnectionFailed : CallEventType::ListeningFailed;
  events_->push_back({.type = type, .text = reason});
}
