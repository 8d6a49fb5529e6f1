// Sound: the mixer's stream, fed to the default output once a frame. With no output the game runs silent.
#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <map>

#include "platform/desktop/qt_text.h"
#include "platform/desktop/resources.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/services/mixer.h"
#include "platform/engine/manager.h"
#include "platform/services/audio.h"

namespace {

// Loads clips on first use, mixes them and tops up the output's buffer in each Update. The output
// opens half a second after the start and may never open, so every path has to cope with a null
// output_. Once the mixer falls silent, Update writes one more buffer of silence and then stops
// writing until there is sound again.
constexpr int kSampleRate = 44'100;
constexpr int kWavHeaderBytes = 44;
constexpr int kBufferMicroseconds = 80'000;
// The output is opened behind the splash, where the wait for the sound server is not noticed.
constexpr double kSecondsBeforeOpening = 0.5;

class DesktopAudio : public Audio, public LifeCycle {
 public:
  explicit DesktopAudio(const DesktopOptions& options) {
    if (!options.headless) tasks.After(kSecondsBeforeOpening, [this] { Open(); });
  }

  void Play(std::string_view clip) override {
    // The clip is loaded even without an output, but not given to the mixer: Update would not
    // drain it, and it would sound late once the output opened.
    const Mixer::Samples samples = Load(clip);
    if (output_) mixer_.Play(samples);
  }
  // A loop reaches the mixer even without an output, so one started before the output opens is
  // heard as soon as it does.
  void StartLoop(std::string_view clip) override { mixer_.Loop(Load(clip)); }
  void StopLoop() override { mixer_.Loop({}); }
  void SetMuted(bool muted) override { mixer_.SetMuted(muted); }

 private:
  void Open() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return Log::Warning("No sound device: the game runs silent");
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(device, format);
    // 80 ms of mono 16-bit sound is 3528 samples or 7056 bytes, enough to last through a resting
    // frame of 50 ms.
    sink_->setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    output_ = sink_->start();
  }

  void Update(float) override {
    if (output_ && sink_->state() == QAudio::StoppedState) output_ = nullptr;
    if (!output_ || (mixer_.IsSilent() && sink_->state() != QAudio::ActiveState)) return;
    // An output starts only on a full buffer, so a short clip is followed by silence until one is written.
    if (mixer_.IsSilent() && silenceWritten_ >= sink_->bufferSize()) return;

    std::vector<int16_t> block(static_cast<size_t>(sink_->bytesFree()) / sizeof(int16_t));
    const auto bytes = static_cast<qint64>(block.size() * sizeof(int16_t));
    // The mixer is asked before Fill, which may use up the last of a clip; that block still holds
    // sound and must set the count back to 0.
    silenceWritten_ = mixer_.IsSilent() ? silenceWritten_ + bytes : 0;
    mixer_.Fill(block);
    if (bytes > 0) output_->write(reinterpret_cast<const char*>(block.data()), bytes);
  }

  Mixer::Samples Load(std::string_view clip) {
    // A clip that cannot be read stays in the map as an empty one, so the disk is tried and the
    // message logged only once.
    const auto [entry, isNew] = clips_.try_emplace(std::string(clip));
    std::vector<int16_t>& samples = entry->second;
    if (!isNew) return samples;

    QFile file(ResourcePath("sounds/" + ToQt(clip) + ".wav"));
    if (!file.open(QFile::ReadOnly) || !file.seek(kWavHeaderBytes)) {
      Log::Diagnostic(Concat("No sound ", clip));
      return samples;
    }
    // The header is skipped unread and nothing is converted, so the files must already be 16-bit
    // mono at kSampleRate.
    samples.resize(static_cast<size_t>(file.bytesAvailable()) / sizeof(int16_t));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<qint64>(samples.size() * sizeof(int16_t)));
    return samples;
  }

  std::map<std::string, std::vector<int16_t>> clips_;
  Mixer mixer_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* output_ = nullptr;  // the sink's
  qint64 silenceWritten_ = 0;
};

}  // namespace

std::shared_ptr<void> MakeDesktopAudio(const DesktopOptions& options) {
  return std::make_shared<DesktopAudio>(options);
}
