/*
 * Builds a pipeline that silence keeps going, and lets voices join and leave while it plays. Open
 * tries the given speaker and then a fakesink; AddVoice puts an appsrc and a mixer pad into the
 * running chain, Play pushes sound into that source, and the Voice's destructor takes both out
 * again. Each Voice shares ownership of its Loudspeaker, so the mixer is still there when the
 * voice lets go of its pad; AddVoice therefore needs a Loudspeaker that a shared_ptr owns.
 */
#include "platform/desktop/voice/media/loudspeaker.h"

#include <gst/app/gstappsrc.h>

#include "platform/text.h"

namespace {

// Silence keeps the stream going before the first voice and between voices, so that the probe hears an even stream.
constexpr const char* kSilence = "audiotestsrc wave=silence is-live=true samplesperbuffer=480";
// How late a voice's sound may come and still be mixed.
constexpr const char* kMixer = "audiomixer name=mixer latency=40000000 output-buffer-duration=10000000";
// As long as what it may hold lasts, a voice says that it can be late by this.
constexpr guint64 kMostBuffers = 25;
// Half a second over 25 buffers makes 20 ms a buffer; the two change together.
constexpr GstClockTime kMostLatency = GST_SECOND / 2;

std::string NameOfFirst(GstElement* chain, const char* factory) {
  std::string name;
  const Owned<GstIterator, gst_iterator_free> found(
      gst_bin_iterate_all_by_element_factory_name(GST_BIN(chain), factory));
  GValue element = G_VALUE_INIT;
  if (gst_iterator_next(found.get(), &element) == GST_ITERATOR_OK) {
    name = GST_OBJECT_NAME(g_value_get_object(&element));
    g_value_unset(&element);
  }
  return name;
}

}  // namespace

std::shared_ptr<Loudspeaker> Loudspeaker::Open(const std::string& speaker, bool withProbe, MediaReports& reports) {
  if (auto loudspeaker = std::make_shared<Loudspeaker>(reports); loudspeaker->Build(speaker, withProbe)) {
    return loudspeaker;
  }
  // An empty speaker asks for silence, so only one that failed to open gives a notice.
  if (!speaker.empty()) reports.Add({.kind = MediaReport::Kind::Notice, .text = "No sound device"});
  auto silent = std::make_shared<Loudspeaker>(reports);
  return silent->Build("fakesink", withProbe) ? silent : nullptr;
}

bool Loudspeaker::Build(const std::string& speaker, bool withProbe) {
  if (speaker.empty()) return false;
  chain_ = MakeChain(Concat(kSilence, " ! ", kSoundFormat, " ! mixer.  ", kMixer, " ! ", kSoundFormat, " ! ",
                            withProbe ? Concat(kProbe, " ! ") : "", "audioconvert ! audioresample ! ", speaker));
  if (!chain_) return false;
  pipeline_.Add(chain_.get());
  mixer_ = pipeline_.Find("mixer");
  // The description gives the probe no name, so the one that GStreamer chose is looked up.
  if (withProbe) probeName_ = NameOfFirst(chain_.get(), kProbe);
  return pipeline_.Play();
}

std::unique_ptr<Loudspeaker::Voice> Loudspeaker::AddVoice() {
  Owned<GstElement> source(GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make("appsrc", nullptr))));
  const Owned<GstCaps, gst_caps_unref> format(gst_caps_from_string(kSoundFormat));
  GstAppSrc* appSource = GST_APP_SRC(source.get());
  gst_app_src_set_caps(appSource, format.get());
  gst_app_src_set_max_buffers(appSource, kMostBuffers);
  // When the queue is full the oldest buffers are dropped, so a voice that falls behind does not
  // build up delay.
  gst_app_src_set_leaky_type(appSource, GST_APP_LEAKY_TYPE_DOWNSTREAM);
  gst_app_src_set_latency(appSource, 0, kMostLatency);
  g_object_set(source.get(), "is-live", TRUE, "do-timestamp", TRUE, "format", GST_FORMAT_TIME, nullptr);

  Owned<GstPad> input(gst_element_request_pad_simple(mixer_.get(), "sink_%u"));
  g_object_set(input.get(), "volume", 0.0, nullptr);
  gst_bin_add(GST_BIN(chain_.get()), source.get());
  const Owned<GstPad> output(gst_element_get_static_pad(source.get(), "src"));
  gst_pad_link(output.get(), input.get());
  // An element added to a running pipeline does not take over its state by itself; without this
  // the source would give no sound.
  gst_element_sync_state_with_parent(source.get());
  return std::make_unique<Voice>(shared_from_this(), std::move(source), std::move(input));
}

Loudspeaker::Voice::Voice(std::shared_ptr<Loudspeaker> loudspeaker, Owned<GstElement> source, Owned<GstPad> input)
    : loudspeaker_(std::move(loudspeaker)), source_(std::move(source)), input_(std::move(input)) {}

Loudspeaker::Voice::~Voice() {
  // Stopped first, so that its thread no longer pushes into the pad that is released next.
  gst_element_set_state(source_.get(), GST_STATE_NULL);
  gst_element_release_request_pad(loudspeaker_->mixer_.get(), input_.get());
  gst_bin_remove(GST_BIN(loudspeaker_->chain_.get()), source_.get());
}

void Loudspeaker::Voice::Play(GstBuffer* sound) {
  gst_app_src_push_buffer(GST_APP_SRC(source_.get()), Unstamped(sound));
}

void Loudspeaker::Voice::SetVolume(float volume) {
  g_object_set(input_.get(), "volume", static_cast<double>(volume), nullptr);
}
