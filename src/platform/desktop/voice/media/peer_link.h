// The WebRTC connection to one peer: the microphone's packets go out over it, and the peer's voice comes in.
#pragma once

#include <gst/app/gstappsink.h>

#include <atomic>
#include <string>

#include "platform/desktop/voice/media/loudspeaker.h"
#include "platform/desktop/voice/media/pipeline.h"
#include "platform/desktop/voice/voice_options.h"

class PeerLink {
 public:
  static constexpr const char* kPacketFormat =
      "application/x-rtp,media=audio,encoding-name=OPUS,clock-rate=48000,payload=111";

  PeerLink(int peer, MediaReports& reports) : peer_(peer), reports_(reports), pipeline_(reports) {}
  ~PeerLink();

  bool Open(const VoiceOptions& options, Loudspeaker& loudspeaker);

  void MakeOffer();
  void TakeOffer(const std::string& description);
  void TakeAnswer(const std::string& description);
  void TakeCandidate(const std::string& candidate);

  // For the microphone's thread.
  void Send(GstBuffer* packet);
  void SetVolume(float volume);

 private:
  bool UseRelay(const IceServer& relay);
  bool AddSender();
  bool AddPlayer(Loudspeaker& loudspeaker);

  void Describe(MediaReport::Kind kind);
  bool TakeDescription(MediaReport::Kind kind, const std::string& description);
  void Report(MediaReport::Kind kind, std::string text = {}) { reports_.Add({kind, peer_, std::move(text)}); }

  // Called on the connection's own threads.
  static void OnCandidate(GstElement* connection, unsigned line, const char* candidate, PeerLink* self);
  static void OnGatheringState(GstElement* connection, GParamSpec* property, PeerLink* self);
  static void OnConnectionState(GstElement* connection, GParamSpec* property, PeerLink* self);
  static void OnIncomingStream(GstElement* connection, GstPad* stream, PeerLink* self);
  static GstFlowReturn OnSound(GstAppSink* player, void* self);

  int peer_;
  MediaReports& reports_;
  // Outlives the pipeline, whose threads play into it.
  std::unique_ptr<Loudspeaker::Voice> voice_;
  Pipeline pipeline_;
  Owned<GstElement> connection_;
  Owned<GstElement> sender_;
  Owned<GstElement> player_;
  std::atomic<bool> connected_ = false;
};
