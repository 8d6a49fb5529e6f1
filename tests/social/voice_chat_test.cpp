// The rules of voice chat, against a conference that the test steers. Real sound is in platform/conference_test.cpp.
#include <map>

#include "platform/engine/frame_loop.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"
#include "social/voice/voice_chat_controller.h"
#include "support/game_test.h"

namespace {

using testing::Pair;

// The game owns the call and may destroy it at any step, so tests ask for it through the instance
// each time instead of keeping a pointer.
struct FakeCall : Call, Instance<FakeCall> {
  FakeCall() : Instance(this) {}

  void Subscribe(Handler given) override { handler = std::move(given); }
  void Configure(const MediaConfig& config) override { audio = config.audio; }
  void Listen(const std::string& given) override { name = given; }
  void Update() override {
    // The event is taken out before it is handled, so it is delivered once. The handler runs as a
    // copy, because it may destroy this call and with it the stored handler.
    if (const auto event = std::exchange(pending, {})) Handler{handler}(*event);
  }
  void SetMute(bool given) override { muted = given; }
  bool IsMute() const override { return muted; }
  void SetVolume(int connectionId, float volume) override { volumes[connectionId] = volume; }

  Handler handler;
  std::optional<CallEvent> pending;
  std::string name;
  bool audio = false;
  bool muted = false;
  std::map<int, float> volumes;
};

struct FakeConference : Conference {
  NetworkConfig Servers() const override { return {}; }
  std::unique_ptr<Call> CreateCall(const NetworkConfig&) override {
    // Null stands for a conference that cannot make a call.
    return givesCalls ? std::make_unique<FakeCall>() : nullptr;
  }
  bool IsHeadsetConnected() const override { return headset; }
  bool IsLoudspeakerOn() const override { return loudspeaker; }
  void SetLoudspeakerOn(bool on) override { loudspeaker = on; }

  bool givesCalls = true;
  bool headset = false;
  bool loudspeaker = false;
};

class VoiceChat : public GameTest {
 protected:
  VoiceChat() { options.voice.servers.signallingUrl = "ws://127.0.0.1:1/conferenceapp"; }
  void InstallFakes() override { conference = &Fake<FakeConference>(); }

  static VoiceChatController& Voice() { return *VoiceChatController::instance; }
  static FakeCall* TheCall() { return FakeCall::instance; }
  static std::string PictureOf(const char* button) { return Node::Root().FindAll(button).at(0).Picture(); }

  void LaunchAndAnswer(const char* button) {
    Launch();
    Tap(Concat("MicrophoneSheet/", button));
    Wait(0);
  }

  void Join(const std::string& room = "room") {
    Node::Root().Find("gamePlayParent").SetActive(true);
    MultiPlayerManager::instance->ROOM_ID = room;
    Voice().JoinGameForVoiceChat(room);
    // The call is made after 1 s and the buttons come alive after 2 s, so 2.1 s covers both.
    Wait(2.1);
  }

  void Raise(CallEventType type, int connectionId = 0) {
    // The event only lies ready here. It is delivered by Update in the frame that Wait(0) runs.
    TheCall()->pending = CallEvent{type, connectionId, "what went wrong"};
    Wait(0);
  }

  FakeConference* conference = nullptr;
};

TEST_F(VoiceChat, ANewPlayerJoinsAfterASecondMutedAndHearsNobody) {
  LaunchAndAnswer("Button_Allow");
  Node::Root().Find("gamePlayParent").SetActive(true);
  // The name is cut at 256 characters, not bytes. Of 255 a's and two é's, one é is kept, which
  // makes 257 bytes in UTF-8.
  Voice().JoinGameForVoiceChat(Concat(std::string(255, 'a'), "éé"));
  Wait(0.9);
  EXPECT_FALSE(TheCall());
  Wait(1);
  ASSERT_TRUE(TheCall());
  EXPECT_EQ(TheCall()->name, Concat(std::string(255, 'a'), "é"));
  EXPECT_TRUE(TheCall()->audio && TheCall()->muted);
  // At 1.9 s the call exists but the buttons are still dead. They work from 2 s on.
  EXPECT_FALSE(CanTap("Button_Mute") || CanTap("Button_Volume"));
  Wait(0.2);
  EXPECT_TRUE(CanTap("Button_Mute") && CanTap("Button_Volume"));

  Raise(CallEventType::CallAccepted, 7);
  // Volume 0 is set as soon as a peer is accepted, because the speaker is off for a new player.
  EXPECT_THAT(TheCall()->volumes, ElementsAre(Pair(7, 0)));
}

TEST_F(VoiceChat, TheButtonsSteerEveryPeerAndOutliveARestart) {
  LaunchAndAnswer("Button_Allow");
  Join();
  Raise(CallEventType::CallAccepted, 1);
  Tap("Button_Volume");
  Tap("Button_Mute");
  // Peer 2 arrives after the speaker was turned on and must get that volume without another tap.
  Raise(CallEventType::CallAccepted, 2);
  EXPECT_THAT(TheCall()->volumes, ElementsAre(Pair(1, 1), Pair(2, 1)));
  EXPECT_FALSE(TheCall()->muted);

  Raise(CallEventType::CallEnded, 1);
  // Emptied so that only volumes set from now on are seen. Peer 1 has left and must not be set
  // again.
  TheCall()->volumes.clear();
  Tap("Button_Volume");
  EXPECT_THAT(TheCall()->volumes, ElementsAre(Pair(2, 0)));

  // The consent, the open microphone and the speaker turned off again all have to come back from
  // storage.
  Launch();
  EXPECT_FALSE(TheCall() || CanTap("Button_Allow"));
  EXPECT_EQ(PictureOf("Button_Mute"), "icon_mic");
  EXPECT_EQ(PictureOf("Button_Volume"), "icon_speaker_off");
  Join();
  EXPECT_FALSE(TheCall()->muted);
}

TEST_F(VoiceChat, ARefusalIsRememberedUntilTheMuteButtonAsksAgain) {
  LaunchAndAnswer("Button_Dismiss");
  Launch();
  EXPECT_FALSE(CanTap("Button_Allow"));
  Join();
  EXPECT_FALSE(TheCall());

  Tap("Button_Mute");
  // Closing the sheet without an answer counts as no consent: no call follows and the player stays
  // muted.
  Back();
  Wait(2);
  EXPECT_FALSE(TheCall());
  EXPECT_EQ(Preferences::instance->GetInt("IsMute_VoiceChat"), 1);

  Tap("Button_Mute");
  // Gaining focus must not be taken for an answer to the sheet.
  FrameLoop::instance->SetFocused(true);  // the window's, with the sheet still up
  Tap("Button_Allow");
  Wait(1.1);
  ASSERT_TRUE(TheCall());
  EXPECT_EQ(TheCall()->name, "room");
  // Asking by the mute button means wanting to speak, so the call starts unmuted, unlike a new
  // player's first one.
  EXPECT_FALSE(TheCall()->muted);
}

TEST_F(VoiceChat, NothingJoinsARoomThatWasLeft) {
  LaunchAndAnswer("Button_Dismiss");
  Join();
  Tap("Button_Mute");
  // The room is left while the sheet is up, so the consent that follows has no room to join.
  Voice().ResetCall();
  Tap("Button_Allow");
  Wait(3);
  EXPECT_FALSE(TheCall());

  Voice().JoinGameForVoiceChat("room");
  // Half a second is inside the 1 s before the call is made, so the pending join itself has to be
  // cancelled.
  Wait(0.5);
  Voice().ResetCall();
  Wait(3);
  EXPECT_FALSE(TheCall() || CanTap("Button_Mute"));

  Join("first");
  // The old call ends at once, and the new one follows after its own delay of 1 s.
  Voice().JoinGameForVoiceChat("second");
  EXPECT_FALSE(TheCall());
  Wait(1.1);
  EXPECT_EQ(TheCall()->name, "second");
}

TEST_F(VoiceChat, AFailureLeavesNoCallAndNoButtons) {
  LaunchAndAnswer("Button_Allow");
  for (const auto failure : {CallEventType::ConnectionFailed, CallEventType::ListeningFailed}) {
    Voice().JoinGameForVoiceChat("room");
    // At 1.5 s the call exists and the buttons are still to come. The second waited after the
    // failure passes the 2 s mark, at which they must stay dead.
    Wait(1.5);
    Raise(failure);
    Wait(1);
    EXPECT_FALSE(TheCall() || Node::Root().FindAll("Button_Mute").at(0).IsInteractable());
  }
  EXPECT_THAT(errors, Contains("what went wrong"));
  EXPECT_THAT(logLines, Contains("Failed to listen for incoming calls! Server might be down!"));

  conference->givesCalls = false;
  Join();
  EXPECT_FALSE(CanTap("Button_Mute"));
}

TEST_F(VoiceChat, OnlyIosWithoutAHeadsetTurnsTheLoudspeakerOn) {
  LaunchAndAnswer("Button_Allow");
  Join();
  Raise(CallEventType::CallAccepted, 1);
  EXPECT_FALSE(Voice().GetLoudspeakerStatus());

  // Takes effect with the launch that follows.
  options.platform = PlatformKind::Ios;
  Launch();
  EXPECT_FALSE(conference->loudspeaker);
  Voice().CheckItIsIOSAndHeadsetIsConnectedOrNot(false);
  // Checks that the loudspeaker was turned on and turns it off again, so that the next
  // expectations start from silence.
  EXPECT_TRUE(std::exchange(conference->loudspeaker, false));

  conference->headset = true;
  Join();
  Raise(CallEventType::CallAccepted, 1);
  EXPECT_FALSE(Voice().GetLoudspeakerStatus());
  // Unplugging the headset is followed here by a tap on the volume button, after which the
  // loudspeaker has to be on.
  conference->headset = false;
  Tap("Button_Volume");
  EXPECT_TRUE(Voice().GetLoudspeakerStatus());
}

}  // namespace
