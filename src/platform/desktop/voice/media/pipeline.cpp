/*
 * Wraps a GStreamer pipeline so that it runs on the system clock, turns element errors into
 * notices and stops on destruction. Elements are added first and found by name, then `Play` or
 * `PlayInStepWith` starts them.
 */
#include "platform/desktop/voice/media/pipeline.h"

namespace {

Owned<GstElement> Adopt(GstElement* floating) {
  return Owned<GstElement>(floating ? GST_ELEMENT(gst_object_ref_sink(floating)) : nullptr);
}

}  // namespace

Owned<GstElement> MakeChain(const std::string& description) {
  GError* error = nullptr;
  // The flag makes a faulty description yield null instead of a partial chain.
  GstElement* chain =
      gst_parse_bin_from_description_full(description.c_str(), TRUE, nullptr, GST_PARSE_FLAG_FATAL_ERRORS, &error);
  g_clear_error(&error);
  return Adopt(chain);
}

GstBuffer* Unstamped(GstBuffer* buffer) {
  GstBuffer* copy = gst_buffer_copy(buffer);
  // Only the copy's times are cleared; the original may still go to other links.
  GST_BUFFER_PTS(copy) = GST_BUFFER_DTS(copy) = GST_CLOCK_TIME_NONE;
  return copy;
}

Pipeline::Pipeline(MediaReports& reports) : reports_(reports), pipeline_(Adopt(gst_pipeline_new(nullptr))) {
  // The clock of a sound device would stop with the device.
  gst_pipeline_use_clock(GST_PIPELINE(pipeline_.get()), Owned<GstClock>(gst_system_clock_obtain()).get());
  gst_bus_set_sync_handler(Owned<GstBus>(gst_element_get_bus(pipeline_.get())).get(), OnMessage, this, nullptr);
}

Pipeline::~Pipeline() {
  Stop();
  // The bus can outlive this object through other references, and its handler holds a plain
  // `this`.
  gst_bus_set_sync_handler(Owned<GstBus>(gst_element_get_bus(pipeline_.get())).get(), nullptr, nullptr, nullptr);
}

bool Pipeline::Play() { return gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE; }

bool Pipeline::PlayInStepWith(const Pipeline& other) {
  // Running time is clock time minus base time. With the clock at 100 s and the other's base at 40
  // s, both stand at 60 s. Without this line the pipeline would choose its own base on playing.
  gst_element_set_start_time(pipeline_.get(), GST_CLOCK_TIME_NONE);
  gst_element_set_base_time(pipeline_.get(), gst_element_get_base_time(other.pipeline_.get()));
  return Play();
}

void Pipeline::Stop() { gst_element_set_state(pipeline_.get(), GST_STATE_NULL); }

void Pipeline::Add(GstElement* element) { gst_bin_add(GST_BIN(pipeline_.get()), element); }

Owned<GstElement> Pipeline::Find(const char* name) const {
  return Owned<GstElement>(gst_bin_get_by_name(GST_BIN(pipeline_.get()), name));
}

// No main loop reads the bus: each message is dealt with on the thread that sends it.
GstBusSyncReply Pipeline::OnMessage(GstBus*, GstMessage* message, void* self) {
  const auto& pipeline = *static_cast<Pipeline*>(self);
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    pipeline.reports_.Add({.kind = MediaReport::Kind::Notice, .text = error->message});
    g_error_free(error);
  }
  // Dropping a message leaves its reference to the handler.
  gst_message_unref(message);
  return GST_BUS_DROP;
}
