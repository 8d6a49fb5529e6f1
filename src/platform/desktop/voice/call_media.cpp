#include "platform/desktop/voice/call_media.h"

#include <array>

#include "platform/text.h"

namespace {

using enum MediaReport::Kind;

// One element of each plug-in package that a link cannot do without.
constexpr std::array kNeededElements = {"opusdec", "rtpopusdepay", "webrtcbin", "nicesrc"};

constexpr const char* kEncoder = "opusenc name=encoder audio-type=voice bitrate=32000";

}  // namespace

void CallMedia::Start(bool withMicrophone) {
  if (!gst_init_check(nullptr, nullptr, nullptr)) {
    return reports_->Add({.kind = Failed, .text = "GStreamer does not start"});
  }
  for (const char* element : kNeededElements) {
    if (!Owned<GstElementFactory>(gst_element_factory_find(element))) {
      return reports_->Add({.kind = Failed, .text = Concat("GStreamer lacks ", element)});
    }
  }
  if (withMicrophone && !options_.microphone.empty() && !OpenMicrophone()) {
    microphone_.reset();
    reports_->Add({.kind = Notice, .text = "No microphone; listening only"});
  }
  reports_->Add({.kind = Started});
}

void CallMedia::Stop() {
  microphone_.reset();
  links_.clear();
}

// ---- the microphone ----

bool CallMedia::OpenMicrophone() {
  const auto chain = MakeChain(Concat(options_.microphone, " ! audioconvert ! audioresample ! ", PeerLink::kSoundFormat,
                                      " ! queue leaky=downstream ! ", kEncoder, " ! rtpopuspay ! ",
                                      PeerLink::kPacketFormat, " ! fakesink name=packets signal-handoffs=true"));
  if (!chain) return false;
  microphone_ = std::make_unique<Pipeline>(*reports_);
  microphone_->Add(chain.get());

  const Owned<GstPad> sound(gst_element_get_static_pad(microphone_->Find("encoder").get(), "sink"));
  gst_pad_add_probe(sound.get(), GST_PAD_PROBE_TYPE_BUFFER, SilenceIfMuted, this, nullptr);
  g_signal_connect(microphone_->Find("packets").get(), "handoff", G_CALLBACK(SendToAll), this);
  return microphone_->Play();
}

// Silence is sent rather than nothing, so that the stream has no gap to recover from.
GstPadProbeReturn CallMedia::SilenceIfMuted(GstPad*, GstPadProbeInfo* probe, void* self) {
  if (static_cast<CallMedia*>(self)->muted_) {
    GstBuffer* sound = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(probe));
    gst_buffer_memset(sound, 0, 0, gst_buffer_get_size(sound));
    GST_PAD_PROBE_INFO_DATA(probe) = sound;
  }
  return GST_PAD_PROBE_OK;
}

void CallMedia::SendToAll(GstElement*, GstBuffer* packet, GstPad*, CallMedia* self) {
  const std::scoped_lock lock(self->linksMutex_);
  for (const auto& [peer, link] : self->links_) link->Send(packet);
}

// ---- the links ----

PeerLink* CallMedia::OpenLink(int peer) {
  auto link = std::make_unique<PeerLink>(peer, *reports_);
  if (!link->Open(options_)) {
    reports_->Add({Failed, peer, "Cannot set up a connection with the relay's settings"});
    return nullptr;
  }
  const std::scoped_lock lock(linksMutex_);
  return (links_[peer] = std::move(link)).get();
}

PeerLink* CallMedia::LinkTo(int peer) const {
  const auto found = links_.find(peer);
  return found == links_.end() ? nullptr : found->second.get();
}

void CallMedia::MakeOffer(int peer) {
  if (PeerLink* link = OpenLink(peer)) link->MakeOffer();
}

void CallMedia::TakeOffer(int peer, const std::string& description) {
  if (PeerLink* link = OpenLink(peer)) link->TakeOffer(description);
}

void CallMedia::TakeAnswer(int peer, const std::string& description) {
  if (PeerLink* link = LinkTo(peer)) link->TakeAnswer(description);
}

void CallMedia::TakeCandidate(int peer, const std::string& candidate) {
  if (PeerLink* link = LinkTo(peer)) link->TakeCandidate(candidate);
}

void CallMedia::SetVolume(int peer, float volume) {
  if (PeerLink* link = LinkTo(peer)) link->SetVolume(volume);
}

void CallMedia::Drop(int peer) {
  std::unique_lock lock(linksMutex_);
  const auto dropped = links_.extract(peer);
  // A link takes a while to close, and the microphone must not wait for that.
  lock.unlock();
}
