// A GStreamer pipeline that stops when it is destroyed, and the owning pointers that go with it.
#pragma once

#include <gst/gst.h>

#include <memory>
#include <string>

#include "platform/desktop/voice/media_report.h"

template <auto kRelease>
struct Releaser {
  void operator()(auto* object) const { kRelease(object); }
};

template <typename T, auto kRelease = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<kRelease>>;

// The object that a property holds.
template <typename T = GObject>
Owned<T> ObjectProperty(void* holder, const char* property) {
  T* object = nullptr;
  g_object_get(holder, property, &object, nullptr);
  return Owned<T>(object);
}

// The sound as it is mixed, cleaned and coded.
constexpr const char* kSoundFormat = "audio/x-raw,format=S16LE,layout=interleaved,rate=48000,channels=1";

// A chain of elements as one, with its open ends as its pads. Nothing when the description names what is not there.
Owned<GstElement> MakeChain(const std::string& description);

// A copy of a buffer that shares its memory, without the times that another pipeline gave it, so that the pipeline it
// goes into stamps it anew.
GstBuffer* Unstamped(GstBuffer* buffer);

class Pipeline {
 public:
  // The errors of its elements become notices.
  explicit Pipeline(MediaReports& reports);
  ~Pipeline();

  bool Play();
  // With the times of another pipeline, so that a moment has the same running time in both.
  bool PlayInStepWith(const Pipeline& other);
  // When this returns none of the pipeline's threads runs any more.
  void Stop();

  void Add(GstElement* element);
  Owned<GstElement> Find(const char* name) const;

 private:
  static GstBusSyncReply OnMessage(GstBus* bus, GstMessage* message, void* self);

  MediaReports& reports_;
  Owned<GstElement> pipeline_;
};
