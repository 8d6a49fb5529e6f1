// Conferences on a desktop: WebRTC through GStreamer, which is not started until the first call.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QThreadPool>

#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/services/sound_devices.h"
#include "platform/desktop/voice/desktop_call.h"

namespace {

class DesktopConference : public Conference {
 public:
  explicit DesktopConference(const DesktopOptions& options) : voice_(options.voice), headless_(options.headless) {
    mediaThread_.setMaxThreadCount(1);
    mediaThread_.setExpiryTimeout(-1);
  }

  NetworkConfig Servers() const override { return voice_.servers; }

  std::unique_ptr<Call> CreateCall(const NetworkConfig& config) override {
    if (config.signallingUrl.empty()) return nullptr;
    VoiceOptions voice = voice_;
    voice.servers = config;
    LeaveOutMissingDefaults(voice);
    return std::make_unique<DesktopCall>(std::move(voice), mediaThread_);
  }

  // The sound server tells the kind of an output only in its name: "Headphones", "USB Headset".
  bool IsHeadsetConnected() const override {
    return !headless_ && QMediaDevices::defaultAudioOutput().description().contains("head", Qt::CaseInsensitive);
  }

  // A desktop has no earpiece: either way the voices go to the default output.
  bool IsLoudspeakerOn() const override { return loudspeakerOn_; }
  void SetLoudspeakerOn(bool on) override { loudspeakerOn_ = on; }

 private:
  // For a default device that is not there, the sound libraries try every kind in turn, and say so at length. Without
  // a speaker the call is silent, and without a microphone it only listens.
  static void LeaveOutMissingDefaults(VoiceOptions& voice) {
    const SoundDevices devices = SoundDevices::Find();
    if (voice.microphone == kDefaultMicrophone && !devices.input) voice.microphone.clear();
    if (voice.speaker == kDefaultSpeaker && !devices.output) voice.speaker.clear();
  }

  VoiceOptions voice_;
  bool headless_;
  bool loudspeakerOn_ = false;
  // One thread for all calls, so that a call has let go of the microphone before the next one opens it.
  QThreadPool mediaThread_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopConference(const DesktopOptions& options) {
  return std::make_shared<DesktopConference>(options);
}
