// The Socket.IO client against the real server library.
#include "platform/services/socket_io.h"

#include "platform/clock.h"
#include "platform/text.h"
#include "support/child_process.h"
#include "support/fake_server.h"
#include "support/game_test.h"

namespace {

class SocketIo : public GameTest {
 protected:
  void SetUp() override { LaunchToSplash(); }
  void TearDown() override {
    // The handlers registered in Connect write into this fixture's vectors, so the connection goes
    // before the base class tears the game down.
    socket.reset();
    GameTest::TearDown();
  }

  // Keeps the port of an earlier peer.
  void StartPeer(const std::string& peerOptions = "{}") {
    const std::string script = SourceFolder() / "tests/platform/socket_io_peer.mjs";
    peer.emplace(std::vector<std::string>{"node", script, port, peerOptions}, folder.PathOf("peer.log"));
    // The peer's first line of output is its port. It goes into the address that Connect dials and
    // into the arguments of the next StartPeer, so a second peer comes up where a reconnecting
    // client looks for it.
    port = peer->ReadLine();
  }

  void Connect(SocketOptions socketOptions = {10'000, 1000}, const char* scheme = "http") {
    socket = SocketClient::instance->Connect(Concat(scheme, "://127.0.0.1:", port), socketOptions);
    for (const std::string event : {"connect", "reconnect", "reconnecting", "reconnect_failed", "disconnect"}) {
      // The name is captured by value because the loop variable is gone by the time the event
      // fires. Errors are kept apart from these events, so that tests can match the whole list in
      // order.
      socket->On(event, [this, event](const Json&) { events.push_back(event); });
    }
    socket->On("error", [this](const Json& text) { failures.push_back(text.Text()); });
    socket->On("echo", [this](const Json& text) { echoes.push_back(text.Text()); });
  }

  // Looks at everything heard since the test began, so an event that already came satisfies it at
  // once.
  bool Hears(const std::string& event) {
    return WaitInRealTimeUntil([&] { return std::ranges::count(events, event) > 0; });
  }

  std::string Ask(const std::string& event, const std::string& text = "") {
    // Shared with the handler, which may still be called after the wait has given up and this
    // function has returned.
    const auto answer = std::make_shared<std::optional<std::string>>();
    socket->Emit(event, text, [answer](const Json& argument) { *answer = argument.Text(); });
    EXPECT_TRUE(WaitInRealTimeUntil([&] { return answer->has_value(); }));
    return answer->value_or("");
  }

  std::optional<ChildProcess> peer;
  // Port 0 lets the system pick a free one for the first peer.
  std::string port = "0";
  std::unique_ptr<SocketConnection> socket;
  std::vector<std::string> events;
  std::vector<std::string> failures;
  std::vector<std::string> echoes;
};

struct Transport {
  const char* name;
  const char* peerOptions;
  std::string expected;
};

class SocketIoOver : public SocketIo, public testing::WithParamInterface<Transport> {
 protected:
  void StartPeerAndConnect(const Json& moreOptions = Json::Object()) {
    // The test's own options are laid over those of the transport, so one peer gets both.
    StartPeer(With(ParseJson(GetParam().peerOptions), moreOptions).Dump());
    Connect();
  }
  // Asks again until the answer fits, because a link starts out on polling and moves to WebSocket
  // some time after it opens.
  bool ReachesItsTransport() {
    return WaitInRealTimeUntil([this] { return Ask("transport") == GetParam().expected; });
  }
};

INSTANTIATE_TEST_SUITE_P(, SocketIoOver,
                         testing::Values(Transport{"WebSocket", "{}", "websocket"},
                                         Transport{"PollingOnly", R"({"allowUpgrades":false})", "polling"},
                                         Transport{"BrokenUpgrade", R"({"breakUpgrade":true})", "polling"}),
                         [](const auto& test) { return test.param.name; });

}  // namespace

TEST_P(SocketIoOver, NothingIsLostOrReorderedFromBeforeTheHandshakeToAfterTheUpgrade) {
  StartPeerAndConnect({{"maxHttpBufferSize", 2000}});
  std::vector<std::string> sent;
  const auto sendMore = [&] {
    // The number shows a loss or a swap; the quote, the multi-byte characters and the separator of
    // polling payloads (0x1e) test the framing. Twenty of these exceed 6000 bytes, so they cannot
    // share one request under the limit of 2000.
    sent.push_back(Concat(sent.size(), " \"é🎲\x1e\n", std::string(300, 'x')));
    socket->Emit("echo", sent.back(), nullptr);
    return sent.size() >= 200;
  };
  for (int count = 0; count < 20; ++count) sendMore();
  // Sends one more message per poll, which spreads the other 180 over the handshake and the
  // upgrade.
  ASSERT_TRUE(WaitInRealTimeUntil([&] { return sent.size() >= 200 || sendMore(); }));

  // An echo with a handler is answered through that handler and not by an "echo" event. Its answer
  // comes after the echoes of all that was sent before, and "last" itself stays out of the list.
  EXPECT_EQ(Ask("echo", "last"), "last");
  EXPECT_EQ(echoes, sent);
  EXPECT_TRUE(ReachesItsTransport());
  EXPECT_THAT(events, ElementsAre("connect"));
}

TEST_P(SocketIoOver, EmitsAreHeldWhileTheServerIsDead) {
  StartPeerAndConnect();
  ASSERT_TRUE(ReachesItsTransport());
  peer.reset();
  ASSERT_TRUE(Hears("disconnect"));
  EXPECT_FALSE(socket->IsOpen());
  // Emitted without a link, so it has to wait in the client and go out ahead of what is asked
  // after the restart.
  socket->Emit("echo", "held", nullptr);

  StartPeer(GetParam().peerOptions);
  EXPECT_EQ(Ask("echo", "held too"), "held too");
  EXPECT_THAT(echoes, ElementsAre("held"));
  EXPECT_THAT(events, ElementsAre("connect", "disconnect", "reconnecting", "reconnect", "connect"));
}

TEST_P(SocketIoOver, HeartbeatsKeepTheLinkAndTheirAbsenceEndsIt) {
  StartPeerAndConnect({{"pingInterval", 100}, {"pingTimeout", 1000}});
  ASSERT_TRUE(ReachesItsTransport());
  // 1.6 seconds is longer than interval and timeout together (100 + 1000 ms), so a link without
  // working heartbeats would have closed by then.
  EXPECT_FALSE(WaitInRealTimeUntil([this] { return !socket->IsOpen(); }, 1.6));
  socket->Emit("freeze", "", nullptr);
  EXPECT_TRUE(Hears("disconnect"));
}

TEST_F(SocketIo, BrokenPacketsAndFailingHandlersDoNotEndTheLink) {
  StartPeer();
  Connect();
  // Each of these must log exactly one error that does not quote the packet. The one for another
  // namespace must not reach the echo handler, and the one named "connect" must not pass for a
  // real connect.
  const std::vector<std::string> broken = {
      R"(2["echo","secret)", "2{}", "2[7]", "3[]", "9", R"(2/other,["echo","x"])", R"(2["connect"])", R"(51-["echo"])"};
  for (const std::string& packet : broken) socket->Emit("raw", packet, nullptr);
  // An answer with the id 99, which no emit is waiting for, is dropped without an error in the
  // log.
  socket->Emit("raw", R"(399["nobody asked"])", nullptr);
  socket->Emit("echo", "", [](const Json&) { throw std::runtime_error("oops"); });

  EXPECT_EQ(Ask("echo", "alive"), "alive");
  EXPECT_THAT(errors, testing::AllOf(testing::SizeIs(broken.size()), testing::Each(Not(HasSubstr("secret")))));
  EXPECT_THAT(failures, ElementsAre(HasSubstr("oops")));
  EXPECT_THAT(events, ElementsAre("connect"));
  EXPECT_THAT(echoes, IsEmpty());
}

TEST_F(SocketIo, EachAttemptWaitsLongerUpToFiveSecondsAndTheLastGivesUp) {
  constexpr int kAttempts = 12;
  StartPeer();
  // The peer ran just long enough to give a port on which nobody listens now.
  peer.reset();
  // Read at launch, hence the second launch. A frame of 0.1 seconds is also the 100 ms of
  // tolerance below.
  options.frameSeconds = 0.1;
  LaunchToSplash();
  Connect({kAttempts, 1000});
  int64_t failedAt = 0;
  std::vector<int64_t> waits;
  socket->On("error", [&](const Json&) { failedAt = Clock::instance->UnixMilliseconds(); });
  socket->On("reconnect_attempt",
             [&](const Json&) { waits.push_back(Clock::instance->UnixMilliseconds() - failedAt); });

  ASSERT_TRUE(Hears("reconnect_failed"));
  // Twice the longest wait, so that an attempt beyond the last would show up in the count.
  Wait(10);
  ASSERT_EQ(waits.size(), kAttempts);
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    // Attempt n waits between 500n and 1500n ms, capped at 5000: the first 500 to 1500, the fourth
    // 2000 to 5000, and from the tenth on the full 5000.
    EXPECT_GE(waits[attempt - 1], std::min(500 * attempt, 5000)) << attempt;
    EXPECT_LE(waits[attempt - 1], std::min(1500 * attempt, 5000) + 100) << attempt;
  }
}

TEST_F(SocketIo, AServerThatNeverAnswersTimesOut) {
  StartPeer();
  Connect();
  // The inner Ask runs first and returns once the link is up, so the freeze goes out over an open
  // connection.
  socket->Emit("freeze", Ask("echo"), nullptr);
  // Gives the freeze time to arrive before Connect replaces the connection that carries it.
  ASSERT_FALSE(WaitInRealTimeUntil([] { return false; }, 0.3));
  Connect({.timeOutMilliseconds = 200});
  ASSERT_TRUE(Hears("reconnect_failed"));
  EXPECT_THAT(failures, ElementsAre(HasSubstr("in time")));
}

TEST_F(SocketIo, AnUntrustedCertificateIsRefused) {
  const std::string pem = folder.PathOf("self-signed.pem");
  const std::string make =
      Concat("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1",
             " -addext subjectAltName=IP:127.0.0.1 -keyout ", pem, " -out ", pem, " 2>/dev/null");
  ASSERT_EQ(std::system(make.c_str()), 0);
  StartPeer(Json({{"certificate", pem}}).Dump());
  Connect({}, "https");
  ASSERT_TRUE(Hears("reconnect_failed"));
  EXPECT_THAT(failures, ElementsAre(HasSubstr("SSL")));
}

TEST_F(SocketIo, OnlyAWebAddressIsDialled) {
  // The last one has a fitting scheme but no host.
  for (const char* address : {"", "127.0.0.1:80", "ftp://127.0.0.1", "http://"}) {
    EXPECT_EQ(SocketClient::instance->Connect(address, {}), nullptr) << address;
  }
}
