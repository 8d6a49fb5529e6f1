/*
 * Carries one peer's voice both ways through a `webrtcbin`: Opus packets enter at an `appsrc`, and
 * the peer's stream runs through a decoder and an `appsink` into a voice of the loudspeaker.
 * `Open` builds both ends and must succeed before the negotiating and volume calls, which use what
 * it made. One side then calls `MakeOffer`, the other `TakeOffer`, which also answers, and the
 * first `TakeAnswer`, while candidates pass in both directions. Outcomes reach the owner as
 * reports, some of them added on GStreamer's threads.
 */
#include "platform/desktop/voice/media/peer_link.h"

#define GST_USE_UNSTABLE_API
#undef signals  // Qt's keyword, and a field in GLib's headers
#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/base/gstbasesink.h>
#include <gst/webrtc/webrtc.h>
#include <nice/agent.h>

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QThread>
#include <QUrl>

#include "platform/desktop/qt_text.h"
#include "platform/text.h"

namespace {

using enum MediaReport::Kind;
using Description = Owned<GstWebRTCSessionDescription, gst_webrtc_session_description_free>;
using Reply = Owned<GstStructure, gst_structure_free>;

constexpr const char* kLoopback = "127.0.0.1";
// The time `webrtcbin` holds received packets to put them in order. More of it survives a rougher
// network, but delays the voice by as much.
constexpr unsigned kJitterMilliseconds = 120;
// With the waits doubling from half a second, a relay has about five seconds to answer.
constexpr unsigned kRelayRequests = 4;
// The longest that `LeaveRelay` holds up the thread that destroys a link.
constexpr std::chrono::seconds kLeavePatience{3};
// The voice is the only stream of a connection.
constexpr unsigned kVoiceLine = 0;

// Has the connection do something, and waits for what it says to that.
Reply Await(GstElement* connection, const char* action, const void* argument) {
  const Owned<GstPromise, gst_promise_unref> promise(gst_promise_new());
  g_signal_emit_by_name(connection, action, argument, promise.get());
  // Blocks until the promise is settled. One that is interrupted or expires counts as a failure,
  // which callers see as null.
  if (gst_promise_wait(promise.get()) != GST_PROMISE_RESULT_REPLIED) return nullptr;
  const GstStructure* reply = gst_promise_get_reply(promise.get());
  // Setting a description succeeds without any reply structure, so an empty one stands for
  // success; null would read as failure.
  if (!reply) return Reply(gst_structure_new_empty("done"));
  // The reply belongs to the promise, which is released on return, hence the copy.
  return Reply(gst_structure_has_field(reply, "error") ? nullptr : gst_structure_copy(reply));
}

// The connection's `ice-agent` is only GStreamer's wrapper; the libnice agent is a property of
// that. The result holds its own reference, so it outlasts the wrapper's, which is dropped here.
Owned<NiceAgent> AgentOf(GstElement* connection) {
  return ObjectProperty<NiceAgent>(ObjectProperty(connection, "ice-agent").get(), "agent");
}

// The agent is asked, because its news of a candidate can arrive after the news that the gathering is complete.
bool HasCandidate(NiceAgent* agent) {
  // libnice counts streams from 1, unlike media lines, which count from 0. The voice is the only
  // line, so its stream is the first.
  constexpr unsigned kFirstStream = 1;
  GSList* candidates = nice_agent_get_local_candidates(agent, kFirstStream, NICE_COMPONENT_TYPE_RTP);
  const bool found = candidates != nullptr;
  g_slist_free_full(candidates, [](void* candidate) { nice_candidate_free(static_cast<NiceCandidate*>(candidate)); });
  return found;
}

// Or the relay would keep a port for this link for minutes.
void LeaveRelay(NiceAgent* agent) {
  // The close reports its end to the context that is the thread's default at the time of the call.
  // So a private one is pushed beforehand, and the loop below turns it.
  const Owned<GMainContext, g_main_context_unref> context(g_main_context_new());
  g_main_context_push_thread_default(context.get());
  bool left = false;
  // Lowered from `kRelayRequests`, so that a silent relay is given up sooner.
  g_object_set(agent, "stun-max-retransmissions", 1U, nullptr);
  nice_agent_close_async(
      agent, [](GObject*, GAsyncResult*, void* flag) { *static_cast<bool*>(flag) = true; }, &left);
  // With FALSE an iteration does not block, or a silent relay could hold the loop past its
  // deadline. The sleep keeps idle turns from spinning.
  for (const QDeadlineTimer patience(kLeavePatience); !left && !patience.hasExpired();) {
    if (!g_main_context_iteration(context.get(), FALSE)) QThread::msleep(1);
  }
  g_main_context_pop_thread_default(context.get());
}

// A sink that waited for its first sound, or for a clock, would hold up the connection that is to bring the sound.
void PlayAsItComes(GstElement* chain) {
  const auto hurry = [](const GValue* element, void*) {
    void* sink = g_value_get_object(element);
    if (GST_IS_BASE_SINK(sink)) g_object_set(sink, "async", FALSE, "sync", FALSE, nullptr);
  };
  const Owned<GstIterator, gst_iterator_free> elements(gst_bin_iterate_recurse(GST_BIN(chain)));
  gst_iterator_foreach(elements.get(), hurry, nullptr);
}

// The count comes first, for without a media line there is none to look at. An empty session, two
// lines or a single video line are all refused.
bool IsOneVoice(const GstSDPMessage* session) {
  return gst_sdp_message_medias_len(session) == 1 &&
         g_strcmp0(gst_sdp_media_get_media(gst_sdp_message_get_media(session, kVoiceLine)), "audio") == 0;
}

template <typename Enum>
Enum EnumProperty(GstElement* element, const char* property) {
  // GObject writes an enum through the pointer as a `gint`, so `Enum` must be a C enum of that
  // size.
  Enum value{};
  g_object_get(element, property, &value, nullptr);
  return value;
}

}  // namespace

PeerLink::~PeerLink() {
  if (!connection_) return;
  // Before the stop, so that the state changes it causes are not reported. The pipeline's threads
  // end next, and only then is the relay left.
  g_signal_handlers_disconnect_by_data(connection_.get(), this);
  pipeline_.Stop();
  LeaveRelay(AgentOf(connection_.get()).get());
}

// ---- setting up ----

bool PeerLink::Open(const VoiceOptions& options, Loudspeaker& loudspeaker) {
  connection_.reset(GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("webrtcbin", nullptr))));
  pipeline_.Add(connection_.get());
  g_object_set(connection_.get(), "latency", kJitterMilliseconds, nullptr);
  g_signal_connect(connection_.get(), "on-ice-candidate", G_CALLBACK(OnCandidate), this);
  g_signal_connect(connection_.get(), "notify::ice-gathering-state", G_CALLBACK(OnGatheringState), this);
  g_signal_connect(connection_.get(), "notify::connection-state", G_CALLBACK(OnConnectionState), this);
  g_signal_connect(connection_.get(), "pad-added", G_CALLBACK(OnIncomingStream), this);

  // Left to itself the agent would search the network for a router, and never notice a path that has died.
  const auto agent = AgentOf(connection_.get());
  g_object_set(agent.get(), "upnp", FALSE, "keepalive-conncheck", TRUE, "stun-max-retransmissions", kRelayRequests,
               nullptr);

  // One unusable relay fails the whole link. An empty list does not: the link then has only direct
  // paths to try.
  for (const IceServer& relay : options.servers.iceServers) {
    if (!UseRelay(relay)) return false;
  }
  return AddSender() && AddPlayer(loudspeaker) && pipeline_.Play();
}

bool PeerLink::UseRelay(const IceServer& relay) {
  QUrl address(ToQt(relay.address).replace("turn:", "turn://"));
  if (address.scheme() != "turn" || address.host().isEmpty()) return false;

  // With the relay on this computer, nothing is to leave it.
  if (QHostAddress(address.host()).isLoopback()) {
    const auto ice = ObjectProperty(connection_.get(), "ice-agent");
    gboolean added = FALSE;
    // Given a local address, the agent gathers from that alone instead of from every interface.
    // The policy below then admits only candidates that go through the relay.
    g_signal_emit_by_name(ice.get(), "add-local-ip-address", kLoopback, &added);
    g_object_set(ice.get(), "ice-tcp", FALSE, nullptr);
    g_object_set(connection_.get(), "ice-transport-policy", GST_WEBRTC_ICE_TRANSPORT_POLICY_RELAY, nullptr);
  }

  // Unless told, the agent tries TCP as well, which is of no use to a voice.
  if (!address.hasQuery()) address.setQuery("transport=udp");
  // Each part is encoded before the colon joins them, so that a colon or an at sign inside one is
  // not taken for a separator.
  address.setUserInfo(ToQt(PercentEncoded(relay.user) + ':' + PercentEncoded(relay.password)));
  gboolean added = FALSE;
  // Says only whether the address was accepted. A relay that does not answer shows later, in
  // `OnGatheringState`.
  g_signal_emit_by_name(connection_.get(), "add-turn-server", address.toEncoded().constData(), &added);
  return added;
}

bool PeerLink::AddSender() {
  // Packets are stamped on arrival with this pipeline's time, which is why `Send` strips their old
  // times. When 25 wait, half a second at the encoder's default of 20 ms each, the oldest is
  // dropped, so a stall does not turn into lasting delay.
  const auto chain = MakeChain(Concat("appsrc name=sender is-live=true do-timestamp=true format=time max-buffers=25 ",
                                      "leaky-type=downstream caps=\"", kPacketFormat, '"'));
  if (!chain) return false;
  pipeline_.Add(chain.get());
  sender_ = pipeline_.Find("sender");
  // Linking makes `webrtcbin` create the pad `sink_0` and its transceiver, so it has to precede
  // the lookup below.
  if (!gst_element_link(chain.get(), connection_.get())) return false;

  // Stated beforehand, so that a player who has no microphone to show it can still negotiate.
  const Owned<GstPad> input(gst_element_get_static_pad(connection_.get(), "sink_0"));
  const Owned<GstCaps, gst_caps_unref> format(gst_caps_from_string(kPacketFormat));
  g_object_set(ObjectProperty(input.get(), "transceiver").get(), "codec-preferences", format.get(), nullptr);
  return true;
}

bool PeerLink::AddPlayer(Loudspeaker& loudspeaker) {
  // The chain's input stays unlinked until `OnIncomingStream`, as the connection has no pad for
  // the peer's voice yet. `plc` lets the decoder fill in for lost packets.
  player_ = MakeChain(Concat("rtpopusdepay ! opusdec plc=true ! ", kSoundFormat, " ! appsink name=player"));
  if (!player_) return false;
  PlayAsItComes(player_.get());
  pipeline_.Add(player_.get());
  // Made before the callback is set, because `OnSound` uses the voice without a check.
  voice_ = loudspeaker.AddVoice();
  GstAppSinkCallbacks callbacks{};
  callbacks.new_sample = OnSound;
  gst_app_sink_set_callbacks(GST_APP_SINK(pipeline_.Find("player").get()), &callbacks, this, nullptr);
  return true;
}

// ---- negotiating ----

void PeerLink::MakeOffer() { Describe(Offer); }

void PeerLink::TakeOffer(const std::string& description) {
  // A refused offer has been reported already and gets no answer.
  if (TakeDescription(Offer, description)) Describe(Answer);
}

void PeerLink::TakeAnswer(const std::string& description) { TakeDescription(Answer, description); }

void PeerLink::TakeCandidate(const std::string& candidate) {
  g_signal_emit_by_name(connection_.get(), "add-ice-candidate", kVoiceLine, candidate.c_str());
}

void PeerLink::Describe(MediaReport::Kind kind) {
  const char* name = kind == Offer ? "offer" : "answer";
  const Reply reply = Await(connection_.get(), Concat("create-", name).c_str(), nullptr);
  GstWebRTCSessionDescription* made = nullptr;
  // The structure hands out a copy, which `description` owns. After a failed request `made` stays
  // null, and the check below catches both cases.
  if (reply) gst_structure_get(reply.get(), name, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &made, nullptr);
  const Description description(made);
  if (!description) return Report(Failed, Concat("Cannot make an ", name));

  // Reported first: setting it starts the candidates, which must not overtake it.
  Report(kind, Owned<char, g_free>(gst_sdp_message_as_text(description->sdp)).get());
  // A failure here follows a description already reported, so `Failed` can come after an `Offer`
  // or `Answer`.
  if (!Await(connection_.get(), "set-local-description", made)) Report(Failed, Concat("Cannot use the own ", name));
}

bool PeerLink::TakeDescription(MediaReport::Kind kind, const std::string& text) {
  GstSDPMessage* session = nullptr;
  gst_sdp_message_new(&session);
  const auto type = kind == Offer ? GST_WEBRTC_SDP_TYPE_OFFER : GST_WEBRTC_SDP_TYPE_ANSWER;
  // Takes over `session`, which is still filled and read through the plain pointer while
  // `description` lives.
  const Description description(gst_webrtc_session_description_new(type, session));
  // The parser accepts no empty buffer. Left unparsed, the session has no media line, and
  // `IsOneVoice` refuses it.
  if (!text.empty()) {
    gst_sdp_message_parse_buffer(reinterpret_cast<const guint8*>(text.data()), static_cast<guint>(text.size()),
                                 session);
  }
  const bool taken = IsOneVoice(session) && Await(connection_.get(), "set-remote-description", description.get());
  if (!taken) Report(Failed, "A player's session description makes no sense");
  return taken;
}

void PeerLink::OnCandidate(GstElement*, unsigned, const char* candidate, PeerLink* self) {
  // The line number is left out, since `TakeCandidate` puts `kVoiceLine` back on the other side.
  self->Report(Candidate, candidate);
}

void PeerLink::OnGatheringState(GstElement* connection, GParamSpec*, PeerLink* self) {
  const auto state = EnumProperty<GstWebRTCICEGatheringState>(connection, "ice-gathering-state");
  // Gathering also completes when it found nothing, so the state alone does not tell success from
  // failure.
  if (state == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE && !HasCandidate(AgentOf(connection).get())) {
    self->Report(Failed, "The relay does not answer, or refuses the password");
  }
}

void PeerLink::OnConnectionState(GstElement* connection, GParamSpec*, PeerLink* self) {
  const auto state = EnumProperty<GstWebRTCPeerConnectionState>(connection, "connection-state");
  if (state == GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED) {
    // Set on a thread of the connection and read by `Send` on the microphone's, hence atomic.
    self->connected_ = true;
    self->Report(Connected);
  } else if (state == GST_WEBRTC_PEER_CONNECTION_STATE_FAILED) {
    self->Report(Failed, "The connection to a player failed");
  }
}

// ---- sound ----

void PeerLink::OnIncomingStream(GstElement*, GstPad* stream, PeerLink* self) {
  // The signal also comes for the sink pad that `AddSender` requests, at a time when there is no
  // player yet.
  if (GST_PAD_DIRECTION(stream) != GST_PAD_SRC) return;
  gst_pad_link(stream, Owned<GstPad>(gst_element_get_static_pad(self->player_.get(), "sink")).get());
}

GstFlowReturn PeerLink::OnSound(GstAppSink* player, void* self) {
  // Null once the sink has stopped or its stream has ended. The buffer belongs to the sample and
  // is only lent to `Play`.
  const Owned<GstSample, gst_sample_unref> sample(gst_app_sink_pull_sample(player));
  if (sample) static_cast<PeerLink*>(self)->voice_->Play(gst_sample_get_buffer(sample.get()));
  return GST_FLOW_OK;
}

void PeerLink::Send(GstBuffer* packet) {
  // Until the link is connected packets are dropped, not queued, so the peer hears no backlog. The
  // push takes ownership of its buffer, so each link gets its own copy and the caller keeps
  // `packet`.
  if (connected_) gst_app_src_push_buffer(GST_APP_SRC(sender_.get()), Unstamped(packet));
}

void PeerLink::SetVolume(float volume) { voice_->SetVolume(volume); }
