// Real calls, through the development server's signalling and a real relay. Each microphone is a tone of its own, and
// each speaker a file. Every wait is for a condition, so that a slow machine only makes the tests slow.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <set>

#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/services/sound_devices.h"
#include "support/dev_server.h"
#include "support/game_test.h"

// GLib abandons its table of names on purpose whenever that grows, and has no frames that would tell this apart.
extern "C" const char* __lsan_default_suppressions() { return "leak:g_malloc\n"; }

namespace {

using enum CallEventType;
using Tones = std::set<int>;

constexpr double kPatience = 60;
constexpr int kSampleRate = 48'000;
// Every peer's sound is appended to the same file, in blocks of this length.
constexpr size_t kBlock = kSampleRate / 50;
constexpr size_t kBlocksToJudge = 50;
constexpr int kAnn = 400, kBob = 900, kCat = 1500, kDan = 2300;

double Loudness(std::span<const int16_t> block, int tone) {
  const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * tone / kSampleRate);
  std::complex<double> sum;
  for (const int16_t sample : block) sum = sum * turn + static_cast<double>(sample) / INT16_MAX;
  return 2 * std::abs(sum) / static_cast<double>(block.size());
}

// Syllables of a tone, as a voice has them: the microphone's cleaner takes a steady tone for noise.
std::string ToneSource(int tone, int syllableMilliseconds = 300, double volume = 0.5, double sounding = 0.2) {
  return Concat("audiotestsrc is-live=true wave=ticks apply-tick-ramp=true volume=", volume, " freq=", tone,
                " tick-interval=", syllableMilliseconds * 1'000'000,
                " sine-periods-per-tick=", static_cast<int>(tone * sounding));
}

struct Participant : LifeCycle {
  Participant(const NetworkConfig& servers, const std::string& room, const std::string& microphone,
              const std::string& speaker = "", const Cleaning& cleaning = {}) {
    const std::string recorder = "filesink append=true buffer-mode=unbuffered location=" + folder.PathOf("heard");
    service = MakeDesktopConference({.voice = {servers, microphone, speaker.empty() ? recorder : speaker, cleaning}});
    call = Conference::instance->CreateCall(servers);
    call->Subscribe([this](const CallEvent& event) { OnEvent(event); });
    call->Configure({.audio = true});
    call->Listen(room);
  }

  void Update(float) override {
    if (call) call->Update();
  }

  void OnEvent(const CallEvent& event) {
    events.push_back(event.type);
    if (event.type == CallAccepted) peers.insert(event.connectionId);
    if (event.type == CallAccepted) SetVolume(1);
    if (event.type == CallEnded) peers.erase(event.connectionId);
    if (event.type == ConnectionFailed || event.type == ListeningFailed) call.reset();
  }

  void SetVolume(float volume) const {
    for (const int peer : peers) call->SetVolume(peer, volume);
  }

  // The tones in what has been played since the last answer; nothing until that is enough to judge by.
  std::optional<Tones> Heard() {
    std::vector<int16_t> samples(kBlock * kBlocksToJudge);
    std::ifstream file(folder.PathOf("heard"), std::ios::binary);
    if (!file.seekg(judged).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2)) return {};
    judged = file.seekg(0, std::ios::end).tellg();

    Tones tones;
    for (size_t start = 0; start < samples.size(); start += kBlock) {
      for (const int tone : {kAnn, kBob, kCat, kDan}) {
        if (Loudness(std::span(samples).subspan(start, kBlock), tone) > 0.1) tones.insert(tone);
      }
    }
    return tones;
  }

  // The samples heard so far, from a given one on.
  std::vector<int16_t> Recording(size_t from = 0) const {
    std::ifstream file(folder.PathOf("heard"), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    const auto first = static_cast<std::streamoff>(from * sizeof(int16_t));
    if (size <= first) return {};
    std::vector<int16_t> samples(static_cast<size_t>(size - first) / sizeof(int16_t));
    file.seekg(first).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
  }

  TemporaryFolder folder;
  std::shared_ptr<void> service;
  std::unique_ptr<Call> call;
  std::vector<CallEventType> events;
  std::set<int> peers;
  std::streamoff judged = 0;
};

// ---- what the cleaner of the microphone does ----

constexpr int kNear = kBob;
// Where neither voice sounds, so that only noise does.
const std::vector<int> kNoiseTones = {2500, 3000, 3500};
constexpr double kConvergenceSeconds = 2;
// The far end's voice takes this long to reach the near end's speaker, and what is sent takes as long to come back,
// so the cleaner begins to learn the room later than the far end hears the two connect.
constexpr double kTransitSeconds = 0.5;
constexpr double kMeasuredSeconds = 5;
// In decibels, beside what was heard without the cleaner.
constexpr double kEchoDamped = -20;
constexpr double kNoiseDamped = -10;
constexpr double kVoiceKept = -6;
constexpr const char* kRaw = "audio/x-raw,format=S16LE,rate=48000,channels=1";

constexpr int kNoVoice = 0;
// Less than this of a voice is a pause.
constexpr double kPause = 0.02;

// Through a window, so that the start and end of a syllable in one tone do not spill into the others.
double EnergyInBlock(std::span<const int16_t> block, int tone) {
  const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * tone / kSampleRate);
  const auto length = static_cast<double>(block.size());
  std::complex<double> sum;
  for (size_t index = 0; index < block.size(); ++index) {
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(index) / length);
    sum = sum * turn + window * block[index] / INT16_MAX;
  }
  return std::norm(sum);
}

// Summed over blocks, so that every syllable counts whole; in the pauses of a voice, if one is given.
double EnergyAt(std::span<const int16_t> samples, const std::vector<int>& tones, int pausesOf) {
  constexpr size_t kLength = 2 * kBlock;  // fine enough to tell tones 100 Hz apart
  double energy = 0;
  for (size_t start = 0; start + kLength <= samples.size(); start += kLength) {
    const auto block = samples.subspan(start, kLength);
    if (pausesOf != kNoVoice && Loudness(block, pausesOf) > kPause) continue;
    for (const int tone : tones) energy += EnergyInBlock(block, tone);
  }
  return energy;
}

// What the far end of each pair heard, once the cleaner had had time to learn the room.
struct Heard {
  // How much lower the tones are in what was cleaned, in decibels.
  double Change(const std::vector<int>& tones, int pausesOf = kNoVoice) const {
    return 10 * std::log10(EnergyAt(cleaned, tones, pausesOf) / EnergyAt(plain, tones, pausesOf));
  }

  std::vector<int16_t> cleaned;
  std::vector<int16_t> plain;
};

Cleaning Unlevelled() { return {.levelling = false}; }
Cleaning Uncleaned() { return {.cleaner = "nosuchcleaner", .levelling = false}; }

// A player on a laptop's speakers: what the call plays comes back into the microphone 6 dB lower, together with the
// player's own voice and what else the room adds. As a sound card does, the room's speaker sounds what it is given some
// time after it takes it, and says how long in the latency that it reports; the pipeline adds that to its own, and the
// echo probe reads the sum, which tells when what it heard is sounded. What nobody reports is the time that the sound
// then takes through the air, and a card's error in its report: the room leaves a few milliseconds for those. The
// speaker's queue is the card's buffer, which takes the sound while the card is still playing what came before;
// shared memory, which keeps nothing for a microphone that is not reading yet, is the air; and the microphone stamps
// what it hears with the time it heard it, as a card does. In one run each, an echo 10 to 90 ms later than reported
// still lost 20 to 26 dB, and one 10 and 20 ms earlier 19 to 22 and 13 to 18 dB only.
struct Room {
  std::string speaker;
  std::string microphone;
};

// A microphone always hears its room a little. Where the near end's syllables came in digital silence, the noise
// suppressor took them for noise in the first call of a process and kept them 10 to 20 dB lower for more than ten
// seconds, the echo with them.
constexpr const char* kRoomNoise = "audiotestsrc is-live=true wave=pink-noise volume=0.003";
constexpr int kAirMilliseconds = 3;

// The echo comes that long after the speaker has taken the sound.
Room Laptop(const std::string& loop, int echoMilliseconds, const std::string& sounds) {
  constexpr int64_t kMillisecond = 1'000'000;
  return {Concat("queue max-size-buffers=0 max-size-bytes=0 max-size-time=0 ! shmsink wait-for-connection=false",
                 " sync=true render-delay=", (echoMilliseconds - kAirMilliseconds) * kMillisecond,
                 " ts-offset=", echoMilliseconds * kMillisecond, " socket-path=", loop),
          Concat("shmsrc is-live=true do-timestamp=true socket-path=", loop, " ! ", kRaw,
                 " ! volume volume=0.5 ! room.  ", sounds, "audiomixer name=room")};
}

// A voice's syllables, with the first overtone.
std::vector<std::string> Speech(int pitch, int syllableMilliseconds) {
  constexpr double kSounding = 0.15;
  return {ToneSource(pitch, syllableMilliseconds, 0.3, kSounding),
          ToneSource(2 * pitch, syllableMilliseconds, 0.15, kSounding)};
}

// The far end's voice, whose echo is measured, has a voice's overtones up to 5 kHz, falling as a voice's do: the
// cleaner learns the echo by them, and with a pitch and one overtone alone it took out only 9 to 11 dB of an echo 130
// to 150 ms late, when it had to find the delay itself.
constexpr int kFarPitch = 250;
std::vector<int> FarVoice() {
  std::vector<int> overtones;
  for (int pitch = kFarPitch; pitch <= 5'000; pitch += kFarPitch) overtones.push_back(pitch);
  return overtones;
}

std::vector<std::string> RichSpeech(int syllableMilliseconds) {
  std::vector<std::string> sources;
  for (const int overtone : FarVoice()) {
    sources.push_back(ToneSource(overtone, syllableMilliseconds, 0.3 * kFarPitch / overtone, 0.15));
  }
  return sources;
}

// The sounds of a room, each into its mixer.
std::string Sounds(const std::vector<std::string>& sources) {
  std::string sounds;
  for (const std::string& source : sources) sounds += Concat(source, " ! ", kRaw, " ! room.  ");
  return sounds;
}

// A far end, who hears what a near end sends from its room. It has no cleaner of its own, so that its voice reaches the
// near end alike in both pairs: a cleaner there would take the voice's own echo, come back, for an echo of what it is
// saying, since these syllables say the same thing over and over, and it did so more where nothing took the echo out
// at the near end, which hid the near end's cleaning.
struct Pair {
  Pair(const NetworkConfig& servers, const std::string& name, const Room& room, const Cleaning& cleaning)
      : far(servers, name, Sounds(RichSpeech(400)) + "audiomixer name=room", "", Uncleaned()),
        near(servers, name, room.microphone, room.speaker, cleaning) {}

  bool Connected() const { return far.peers.size() == 1 && near.peers.size() == 1; }

  Participant far;
  Participant near;
};

// All that is written to the standard error while it lives, by any thread and any library.
class ErrorOutput {
 public:
  explicit ErrorOutput(const std::string& path) : path_(path), saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    dup2(file, STDERR_FILENO);
    close(file);
  }
  ErrorOutput(const ErrorOutput&) = delete;
  ErrorOutput& operator=(const ErrorOutput&) = delete;
  ~ErrorOutput() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

  std::string Text() const {
    std::fflush(stderr);
    std::ifstream file(path_);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::string path_;
  int saved_;
};

std::string AddressFrom(ChildProcess& server) {
  const std::string line = server.ReadLine();
  return line.substr(line.rfind(' ') + 1);
}

class Conferences : public GameTest {
 protected:
  void SetUp() override {
    LaunchToSplash();
    servers = {server.Get("/inspect/voice")["url"].Text(), {{AddressFrom(relay), "varnelo", folder.Read("password")}}};
  }

  bool Until(const std::function<bool()>& condition) { return WaitInRealTimeUntil(condition, kPatience); }

  testing::AssertionResult ComesToHear(Participant& listener, const Tones& expected) {
    std::optional<Tones> last;
    const auto hears = [&] {
      if (last == expected) return true;
      if (const auto heard = listener.Heard()) last = heard;
      return false;
    };
    if (Until(hears)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "heard " << testing::PrintToString(last) << " after the events "
                                       << testing::PrintToString(listener.events);
  }

  std::optional<Heard> Measure(Pair& cleaned, Pair& plain) {
    if (!Until([&] { return cleaned.Connected() && plain.Connected(); })) return {};
    constexpr double kSkippedSeconds = kTransitSeconds + kConvergenceSeconds;
    constexpr auto kSamples = static_cast<size_t>((kSkippedSeconds + kMeasuredSeconds) * kSampleRate);
    constexpr auto kSkipped = static_cast<size_t>(kSkippedSeconds * kSampleRate);
    const size_t cleanedFrom = cleaned.far.Recording().size();
    const size_t plainFrom = plain.far.Recording().size();
    std::vector<int16_t> heardCleaned, heardPlain;
    const bool long_enough = Until([&] {
      heardCleaned = cleaned.far.Recording(cleanedFrom);
      heardPlain = plain.far.Recording(plainFrom);
      return heardCleaned.size() >= kSamples && heardPlain.size() >= kSamples;
    });
    if (!long_enough) return {};
    const auto measured = [](const std::vector<int16_t>& heard) {
      return std::vector(heard.begin() + kSkipped, heard.begin() + kSamples);
    };
    return Heard{measured(heardCleaned), measured(heardPlain)};
  }

  DevServer server;
  ChildProcess relay{{"node", SourceFolder() / "devserver/relay.js", "--port", "0", "--data", folder.Path()},
                     folder.PathOf("relay.log")};
  NetworkConfig servers;
};

TEST_F(Conferences, ThreePlayersHearEachOtherAndNobodyElseDoes) {
  Participant ann(servers, "table", ToneSource(kAnn));
  Participant bob(servers, "table", ToneSource(kBob));
  Participant cat(servers, "table", ToneSource(kCat));
  Participant dan(servers, "another table", ToneSource(kDan));
  ASSERT_TRUE(ComesToHear(ann, {kBob, kCat}));
  ASSERT_TRUE(ComesToHear(bob, {kAnn, kCat}));
  ASSERT_TRUE(ComesToHear(cat, {kAnn, kBob}));

  ann.call->SetMute(true);
  ASSERT_TRUE(ComesToHear(bob, {kCat}));
  ASSERT_TRUE(ComesToHear(cat, {kBob}));
  ann.call->SetMute(false);
  ASSERT_TRUE(ComesToHear(cat, {kAnn, kBob}));

  bob.SetVolume(0);
  ASSERT_TRUE(ComesToHear(bob, {}));
  bob.SetVolume(1);

  cat.call.reset();
  ASSERT_TRUE(Until([&] { return ann.peers.size() == 1 && bob.peers.size() == 1; }));
  ASSERT_TRUE(ComesToHear(ann, {kBob}));
  ASSERT_TRUE(ComesToHear(bob, {kAnn}));
  EXPECT_THAT(ann.events, ElementsAre(WaitForIncomingCall, CallAccepted, CallAccepted, CallEnded));

  ASSERT_TRUE(Until([&] { return !dan.events.empty(); }));
  EXPECT_THAT(dan.events, ElementsAre(WaitForIncomingCall));
  EXPECT_EQ(dan.Heard(), Tones{});
  EXPECT_THAT(logLines, Not(Contains(HasSubstr(servers.iceServers[0].password))));

  server.Kill();
  ASSERT_TRUE(Until([&] { return !ann.call; }));
  EXPECT_EQ(ann.events.back(), ConnectionFailed);
}

TEST_F(Conferences, OneWithoutAMicrophoneHearsOneWithoutASpeaker) {
  Participant ann(servers, "table", ToneSource(kAnn), "filesink location=/no/such/device");
  Participant bob(servers, "table", "filesrc location=/no/such/device");
  EXPECT_TRUE(ComesToHear(bob, {kAnn}));
}

// The echo comes 40 and 120 ms after the speaker takes the sound. Where the probe hears it, the loudspeaker's pipeline
// reports 117 and 197 ms of latency, its own 80 and the speaker's 37 and 117. Each buffer was written down with its
// running time where the probe hears it and where the cleaner takes the microphone's sound, and cross-correlating the
// envelope of the far voice's pitch found the echo 120 and 200 ms after the probe, every time; by the clock of their
// coming, 108 to 120 and 198 to 199 ms. Thirty-two runs, two sets of ten in a row and eight beside other tests at a
// load of three to seven, damped the echo by 22 to 28 dB at 40 ms and by 23 to 28 dB at 120 ms, and lowered the voice
// by 2.2 to 4.9 dB. With the cleaner finding the delay itself, as it did before, the shorter echo was 20 to 23 dB lower
// in two runs and the longer one 0.2 to 0.5 dB. Each figure is recorded, so that their spread over runs can be read
// from the test's report.
TEST_F(Conferences, WhatTheLoudspeakerPlaysIsTakenOutOfWhatIsSentAndTheVoiceIsLeft) {
  for (const int late : {40, 120}) {
    const std::string name = Concat("late-", late);
    SCOPED_TRACE(name);
    const std::vector<std::string> voice = Speech(kNear, 470);
    const std::string room = Sounds({voice[0], voice[1], kRoomNoise});
    Pair cleaned(servers, name + "-cleaned", Laptop(folder.PathOf(name + "-cleaned"), late, room), Unlevelled());
    Pair plain(servers, name + "-plain", Laptop(folder.PathOf(name + "-plain"), late, room), Uncleaned());
    const auto heard = Measure(cleaned, plain);
    ASSERT_TRUE(heard);
    const double echo = heard->Change(FarVoice());
    const double kept = heard->Change({kNear});
    RecordProperty(Concat("echo-", late), Concat(echo));
    RecordProperty(Concat("voice-", late), Concat(kept));
    EXPECT_LE(echo, kEchoDamped);
    EXPECT_GE(kept, kVoiceKept);
  }
}

TEST_F(Conferences, SteadyNoiseIsDampedAndTheVoiceIsLeft) {
  const Room room = {"fakesink",
                     Sounds({ToneSource(kNear, 370), "audiotestsrc is-live=true wave=pink-noise volume=0.4"}) +
                         "audiomixer name=room"};
  Pair cleaned(servers, "cleaned", room, Unlevelled());
  Pair plain(servers, "plain", room, Uncleaned());
  const auto heard = Measure(cleaned, plain);
  ASSERT_TRUE(heard);
  EXPECT_LE(heard->Change(kNoiseTones, kNear), kNoiseDamped);
  EXPECT_GE(heard->Change({kNear}), kVoiceKept);
}

TEST_F(Conferences, WithoutTheCleanerACallGoesOnAndTheLogSaysSoOnce) {
  Participant ann(servers, "table", ToneSource(kAnn), "", Uncleaned());
  ASSERT_TRUE(Until([&] { return !ann.events.empty(); }));
  ann.call = Conference::instance->CreateCall(servers);
  ann.call->Subscribe([&ann](const CallEvent& event) { ann.OnEvent(event); });
  ann.call->Configure({.audio = true});
  ann.call->Listen("table");
  Participant bob(servers, "table", "");
  EXPECT_TRUE(ComesToHear(bob, {kAnn}));
  EXPECT_THAT(logLines, Contains(HasSubstr("No echo cancellation: GStreamer lacks nosuchcleaner")).Times(1));
}

// The sound libraries would try every kind of device in turn, and say so at length.
TEST_F(Conferences, WithoutSoundDevicesTheDefaultOnesAreLeftOutAndNothingIsSaid) {
  const SoundDevices devices = SoundDevices::Find();
  if (devices.output || devices.input) GTEST_SKIP() << "This machine has a sound device";
  const ErrorOutput errorOutput(folder.PathOf("standard error"));
  Participant ann(servers, "table", kDefaultMicrophone, kDefaultSpeaker);
  Participant bob(servers, "table", ToneSource(kBob));
  ASSERT_TRUE(Until([&] { return !ann.peers.empty() && !bob.peers.empty(); }));
  EXPECT_EQ(errorOutput.Text(), "");
}

TEST_F(Conferences, ARelayThatIsDownOrRefusesEndsTheCall) {
  const IceServer good = servers.iceServers[0];
  const std::vector<IceServer> relays = {
      {"turn:127.0.0.1:1", good.user, good.password}, {good.address, good.user, "wrong"}, {"nonsense"}};
  for (const IceServer& bad : relays) {
    Participant ann(servers, bad.address, "");
    Participant bob({servers.signallingUrl, {bad}}, bad.address, "");
    ASSERT_TRUE(Until([&] { return !bob.call; })) << bad.address;
    EXPECT_THAT(bob.events, ElementsAre(WaitForIncomingCall, ConnectionFailed));
    EXPECT_THAT(ann.events, ElementsAre(WaitForIncomingCall));
  }
}

TEST_F(Conferences, SignallingThatIsDownOrTalksNonsenseEndsTheCall) {
  // Answers a join with the lines of the room's name.
  constexpr const char* kParrot = R"(
    const server = new (require(process.argv[1]).Server)({ host: '127.0.0.1', port: 0 });
    server.on('listening', () => console.log(`ws://127.0.0.1:${server.address().port}`));
    server.on('connection', (socket) => socket.on('error', () => {}).once('message', (join) => {
      for (const line of JSON.parse(join).room.split('\n')) socket.send(line);
    }));)";
  ChildProcess parrot({"node", "-e", kParrot, SourceFolder() / "devserver/node_modules/ws"}, folder.PathOf("log"));
  const std::string parrotUrl = AddressFrom(parrot);
  const std::string alone = "{\"type\":\"joined\",\"peers\":[]}\n";
  const std::string withOne = "{\"type\":\"joined\",\"peers\":[1]}\n";

  const std::vector<std::tuple<std::string, std::string, CallEventType>> cases = {
      {"ws://127.0.0.1:1", "", ListeningFailed},
      {"no address", "", ListeningFailed},
      {parrotUrl, "{", ListeningFailed},
      {parrotUrl, R"({"type":"joined","peers":[1,1]})", ListeningFailed},
      {parrotUrl, std::string(100'000, 'x'), ListeningFailed},
      {parrotUrl, alone + "[]", ConnectionFailed},
      {parrotUrl, alone + R"({"type":"offer","peer":1})", ConnectionFailed},
      {parrotUrl, alone + R"({"type":"offer","peer":1,"text":"v=0\r\nm=audio 9 x 1\r\n"})", ConnectionFailed},
      {parrotUrl,
       withOne + R"({"type":"candidate","peer":1,"text":"?"})"
                 "\n"
                 R"({"type":"answer","peer":1,"text":"?"})",
       ConnectionFailed},
  };
  for (const auto& [url, answers, failure] : cases) {
    SCOPED_TRACE(Concat(url, ' ', answers.substr(0, 200)));
    Participant ann({url, servers.iceServers}, answers, "");
    ASSERT_TRUE(Until([&] { return !ann.call; }));
    EXPECT_EQ(ann.events.back(), failure);
  }
}

}  // namespace
