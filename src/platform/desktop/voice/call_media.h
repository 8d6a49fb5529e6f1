// The sound of one call: the microphone, encoded once, and a link to each peer that it is sent over.
// Its operations may wait, and run on the media thread; only `SetMuted` is for any thread.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "platform/desktop/voice/media_report.h"
#include "platform/desktop/voice/peer_link.h"
#include "platform/desktop/voice/voice_options.h"

class CallMedia {
 public:
  CallMedia(VoiceOptions options, std::shared_ptr<MediaReports> reports)
      : options_(std::move(options)), reports_(std::move(reports)) {}

  void Start(bool withMicrophone);
  void Stop();
  void SetMuted(bool muted) { muted_ = muted; }

  // An offer, made or taken, begins a link. What concerns a peer without one is passed over.
  void MakeOffer(int peer);
  void TakeOffer(int peer, const std::string& description);
  void TakeAnswer(int peer, const std::string& description);
  void TakeCandidate(int peer, const std::string& candidate);
  void SetVolume(int peer, float volume);
  void Drop(int peer);

 private:
  bool OpenMicrophone();
  static GstPadProbeReturn SilenceIfMuted(GstPad* pad, GstPadProbeInfo* probe, void* self);
  static void SendToAll(GstElement* sink, GstBuffer* packet, GstPad* pad, CallMedia* self);

  PeerLink* OpenLink(int peer);
  PeerLink* LinkTo(int peer) const;

  VoiceOptions options_;
  std::shared_ptr<MediaReports> reports_;
  std::atomic<bool> muted_ = false;
  std::mutex linksMutex_;  // between the microphone's thread, which reads the links, and their changes
  std::map<int, std::unique_ptr<PeerLink>> links_;
  std::unique_ptr<Pipeline> microphone_;
};
