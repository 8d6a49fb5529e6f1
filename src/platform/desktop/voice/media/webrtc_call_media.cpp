// The module of the voice: all of it that needs GStreamer.
#include <array>
#include <map>
#include <mutex>

#include "platform/desktop/voice/call_media.h"
#include "platform/desktop/voice/media/loudspeaker.h"
#include "platform/desktop/voice/media/peer_link.h"
#include "platform/text.h"

namespace {

using enum MediaReport::Kind;

// One element of each plug-in package that a link cannot do without.
constexpr std::array kNeededElements = {"opusdec", "rtpopusdepay", "webrtcbin", "nicesrc"};

constexpr const char* kEncoder = "opusenc name=encoder audio-type=voice bitrate=32000";
// A sound device reports how late it sounds what it is given, and the pipeline's latency includes that; the probe and
// the cleaner match what was played to what the microphone hears by it, so the cleaner's filter, some 130 ms long, has
// only the air's few milliseconds and the errors of the reports to take in. Left to find the echo's delay itself, the
// cleaner took out nothing of an echo 200 ms late, and a device's own buffer alone can be longer than that.
constexpr const char* kCleaning = "delay-agnostic=false noise-suppression-level=high echo-suppression-level=high";

bool Has(const char* element) { return Owned<GstElementFactory>(gst_element_factory_find(element)) != nullptr; }

class WebRtcCallMedia final : public CallMedia {
 public:
  WebRtcCallMedia(VoiceOptions options, std::shared_ptr<MediaReports> reports, Muted muted)
      : options_(std::move(options)), reports_(std::move(reports)), muted_(std::move(muted)) {}

  void Start(bool withMicrophone) override;
  void Stop() override;
  void MakeOffer(int peer) override;
  void TakeOffer(int peer, const std::string& description) override;
  void TakeAnswer(int peer, const std::string& description) override;
  void TakeCandidate(int peer, const std::string& candidate) override;
  void SetVolume(int peer, float volume) override;
  void Drop(int peer) override;

 private:
  bool CanClean() const;
  std::string Cleaner() const;
  bool OpenMicrophone();
  static GstPadProbeReturn SilenceIfMuted(GstPad* pad, GstPadProbeInfo* probe, void* self);
  static void SendToAll(GstElement* sink, GstBuffer* packet, GstPad* pad, WebRtcCallMedia* self);
  PeerLink* OpenLink(int peer);
  PeerLink* LinkTo(int peer) const;

  VoiceOptions options_;
  std::shared_ptr<MediaReports> reports_;
  Muted muted_;
  std::mutex linksMutex_;  // between the microphone's thread, which reads the links, and their changes
  std::map<int, std::unique_ptr<PeerLink>> links_;
  std::shared_ptr<Loudspeaker> loudspeaker_;
  std::unique_ptr<Pipeline> microphone_;
};

}  // namespace

CallMedia* MakeCallMedia(VoiceOptions options, std::shared_ptr<MediaReports> reports, CallMedia::Muted muted) {
  return new WebRtcCallMedia(std::move(options), std::move(reports), std::move(muted));
}

void WebRtcCallMedia::Start(bool withMicrophone) {
  if (!gst_init_check(nullptr, nullptr, nullptr)) {
    return reports_->Add({.kind = Failed, .text = "GStreamer does not start"});
  }
  for (const char* element : kNeededElements) {
    if (!Has(element)) {
      return reports_->Add({.kind = Failed, .text = Concat("GStreamer lacks ", element)});
    }
  }
  // First, for the microphone's cleaner looks for the echo probe when it starts.
  loudspeaker_ = Loudspeaker::Open(options_.speaker, CanClean(), *reports_);
  if (!loudspeaker_) return reports_->Add({.kind = Failed, .text = "Cannot play the call's sound"});
  if (withMicrophone && !options_.microphone.empty() && !OpenMicrophone()) {
    microphone_.reset();
    reports_->Add({.kind = Notice, .text = "No microphone; listening only"});
  }
  reports_->Add({.kind = Started});
}

void WebRtcCallMedia::Stop() {
  microphone_.reset();
  links_.clear();
  loudspeaker_.reset();
}

// ---- the microphone ----

bool WebRtcCallMedia::CanClean() const {
  const std::string& cleaner = options_.cleaning.cleaner;
  if (Has(cleaner.c_str()) && Has(Loudspeaker::kProbe)) return true;
  reports_->Add({.kind = Lacking, .text = "No echo cancellation: GStreamer lacks " + cleaner});
  return false;
}

// Cleans what the loudspeaker's probe heard out of the microphone's sound; nothing without a probe.
std::string WebRtcCallMedia::Cleaner() const {
  const std::string& probe = loudspeaker_->ProbeName();
  if (probe.empty()) return "";
  return Concat(options_.cleaning.cleaner, " probe=", probe, ' ', kCleaning,
                " gain-control=", options_.cleaning.levelling ? "true" : "false", " ! ");
}

bool WebRtcCallMedia::OpenMicrophone() {
  const auto chain = MakeChain(Concat(options_.microphone, " ! audioconvert ! audioresample ! ", kSoundFormat, " ! ",
                                      Cleaner(), "queue leaky=downstream ! ", kEncoder, " ! rtpopuspay ! ",
                                      PeerLink::kPacketFormat, " ! fakesink name=packets signal-handoffs=true"));
  if (!chain) return false;
  microphone_ = std::make_unique<Pipeline>(*reports_);
  microphone_->Add(chain.get());

  const Owned<GstPad> sound(gst_element_get_static_pad(microphone_->Find("encoder").get(), "sink"));
  gst_pad_add_probe(sound.get(), GST_PAD_PROBE_TYPE_BUFFER, SilenceIfMuted, this, nullptr);
  g_signal_connect(microphone_->Find("packets").get(), "handoff", G_CALLBACK(SendToAll), this);
  return microphone_->PlayInStepWith(loudspeaker_->Stream());
}

// Silence is sent rather than nothing, so that the stream has no gap to recover from.
GstPadProbeReturn WebRtcCallMedia::SilenceIfMuted(GstPad*, GstPadProbeInfo* probe, void* self) {
  if (*static_cast<WebRtcCallMedia*>(self)->muted_) {
    GstBuffer* sound = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(probe));
    gst_buffer_memset(sound, 0, 0, gst_buffer_get_size(sound));
    GST_PAD_PROBE_INFO_DATA(probe) = sound;
  }
  return GST_PAD_PROBE_OK;
}

void WebRtcCallMedia::SendToAll(GstElement*, GstBuffer* packet, GstPad*, WebRtcCallMedia* self) {
  const std::scoped_lock lock(self->linksMutex_);
  for (const auto& [peer, link] : self->links_) link->Send(packet);
}

// ---- the links ----

PeerLink* WebRtcCallMedia::OpenLink(int peer) {
  if (!loudspeaker_) return nullptr;
  auto link = std::make_unique<PeerLink>(peer, *reports_);
  if (!link->Open(options_, *loudspeaker_)) {
    reports_->Add({Failed, peer, "Cannot set up a connection with the relay's settings"});
    return nullptr;
  }
  const std::scoped_lock lock(linksMutex_);
  return (links_[peer] = std::move(link)).get();
}

PeerLink* WebRtcCallMedia::LinkTo(int peer) const {
  const auto found = links_.find(peer);
  return found == links_.end() ? nullptr : found->second.get();
}

void WebRtcCallMedia::MakeOffer(int peer) {
  if (PeerLink* link = OpenLink(peer)) link->MakeOffer();
}

void WebRtcCallMedia::TakeOffer(int peer, const std::string& description) {
  if (PeerLink* link = OpenLink(peer)) link->TakeOffer(description);
}

void WebRtcCallMedia::TakeAnswer(int peer, const std::string& description) {
  if (PeerLink* link = LinkTo(peer)) link->TakeAnswer(description);
}

void WebRtcCallMedia::TakeCandidate(int peer, const std::string& candidate) {
  if (PeerLink* link = LinkTo(peer)) link->TakeCandidate(candidate);
}

void WebRtcCallMedia::SetVolume(int peer, float volume) {
  if (PeerLink* link = LinkTo(peer)) link->SetVolume(volume);
}

void WebRtcCallMedia::Drop(int peer) {
  std::unique_lock lock(linksMutex_);
  const auto dropped = links_.extract(peer);
  // A link takes a while to close, and the microphone must not wait for that.
  lock.unlock();
}
