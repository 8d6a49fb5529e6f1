// The sound of one call: the microphone, encoded once, and a link to each peer that it is sent over. Its operations
// may wait, and run on the media thread.
//
// It is made of GStreamer, whose libraries take longer to load than the game's window takes to show. So it lives in a
// module of its own, which the first call loads.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/desktop/voice/media_report.h"
#include "platform/desktop/voice/voice_options.h"

class CallMedia {
 public:
  // Set by the main thread, read by the microphone's.
  using Muted = std::shared_ptr<const std::atomic<bool>>;

  static constexpr const char* kModule = "libvarnelo_voice.so";

  // From the module beside the program, which is loaded the first time. What fails is reported, and gives none.
  static std::unique_ptr<CallMedia> Load(VoiceOptions options, std::shared_ptr<MediaReports> reports, Muted muted);

  virtual ~CallMedia() = default;

  virtual void Start(bool withMicrophone) = 0;
  virtual void Stop() = 0;
  // An offer, made or taken, begins a link. What concerns a peer without one is passed over.
  virtual void MakeOffer(int peer) = 0;
  virtual void TakeOffer(int peer, const std::string& description) = 0;
  virtual void TakeAnswer(int peer, const std::string& description) = 0;
  virtual void TakeCandidate(int peer, const std::string& candidate) = 0;
  virtual void SetVolume(int peer, float volume) = 0;
  virtual void Drop(int peer) = 0;
};

// The module's one entry.
extern "C" CallMedia* MakeCallMedia(VoiceOptions options, std::shared_ptr<MediaReports> reports,
                                    CallMedia::Muted muted);
