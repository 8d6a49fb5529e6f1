// Real calls, through the development server's signalling and a real relay. Each microphone is a tone of its own, and
// each speaker a file. Every wait is for a condition, so that a slow machine only makes the tests slow.
#include <fcntl.h>
#include <unistd.h>

#include <complex>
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

std::string ToneSource(int tone) { return Concat("audiotestsrc is-live=true volume=0.5 freq=", tone); }

struct Participant : LifeCycle {
  Participant(const NetworkConfig& servers, const std::string& room, const std::string& microphone,
              const std::string& speaker = "") {
    const std::string recorder = "filesink append=true buffer-mode=unbuffered location=" + folder.PathOf("heard");
    service = MakeDesktopConference({.voice = {servers, microphone, speaker.empty() ? recorder : speaker}});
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

  TemporaryFolder folder;
  std::shared_ptr<void> service;
  std::unique_ptr<Call> call;
  std::vector<CallEventType> events;
  std::set<int> peers;
  std::streamoff judged = 0;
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
  EXPECT_THAT(dan.folder.Read("heard"), IsEmpty());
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
