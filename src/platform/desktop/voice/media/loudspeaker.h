// The one way out of a call's sound: every player's voice, each at its own volume, mixed into one stream that passes
// the echo probe on its way to the speaker. The microphone's cleaner takes out what the probe heard.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/voice/media/pipeline.h"

class Loudspeaker : public std::enable_shared_from_this<Loudspeaker> {
 public:
  // One player's voice as it comes to be mixed. It is silent until given a volume.
  class Voice {
   public:
    Voice(std::shared_ptr<Loudspeaker> loudspeaker, Owned<GstElement> source, Owned<GstPad> input);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // For the player's own thread.
    void Play(GstBuffer* sound);
    void SetVolume(float volume);

   private:
    std::shared_ptr<Loudspeaker> loudspeaker_;
    Owned<GstElement> source_;
    Owned<GstPad> input_;
  };

  // It comes with the cleaner.
  static constexpr const char* kProbe = "webrtcechoprobe";

  // With a speaker that does not open, nothing is heard, and the call goes on.
  static std::shared_ptr<Loudspeaker> Open(const std::string& speaker, bool withProbe, MediaReports& reports);

  explicit Loudspeaker(MediaReports& reports) : pipeline_(reports) {}

  // Empty without a probe.
  const std::string& ProbeName() const { return probeName_; }
  const Pipeline& Stream() const { return pipeline_; }

  std::unique_ptr<Voice> AddVoice();

 private:
  bool Build(const std::string& speaker, bool withProbe);

  Pipeline pipeline_;
  Owned<GstElement> chain_;
  Owned<GstElement> mixer_;
  std::string probeName_;
};
