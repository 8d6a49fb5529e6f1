#include "platform/services/push_messaging.h"
#include "social/social_test.h"

namespace {

constexpr const char* kRows = "friendRequestContentParentRef";
constexpr const char* kPopUpAccept = "inGameFriendRequestNotification/Button_AcceptRequest";

struct FakePush : PushMessaging {
  void Subscribe(Listener subscriber) override {
    listener = std::move(subscriber);
    listener.onToken("secret-push-token");
  }
  void Unsubscribe() override {}

  Listener listener;
};

class Challenges : public ServerTest {
 protected:
  void InstallFakes() override {
    ServerTest::InstallFakes();
    push = &Fake<FakePush>();
  }

  void Receive(const Json& challenge) {
    server.Push("challenge_received", challenge);
    Wait(1);
  }

  FakePush* push = nullptr;
};

TEST_F(Challenges, EachGetsAPopUpInTurnAndARowUntilItIsAnswered) {
  SignIn();
  server.Push("challenge_received", Challenge("111"));
  server.Push("challenge_received", Challenge("222", {{"sender_username", "Bo"}, {"game_mode", 2}}));
  server.Push("challenge_received", Challenge("333", {{"room_coin", "lots"}}));
  Receive(Challenge("111", {{"game_mode", 7}}));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("lots")));
  EXPECT_EQ(Text("Text_FreindRequestText"), "Ann 100%25 has sent you request to join room.");
  EXPECT_EQ(Text("Text_BetAmount"), "Room amount : 2,500");
  EXPECT_EQ(Text("Text_GamePlayMode"), "Mode : Quick");
  EXPECT_EQ(Text("Text_NoOfRequests"), "3");

  Tap("Button_RejectRequest");
  Wait(1.5);
  EXPECT_EQ(Text("Text_GamePlayMode"), "Mode : Master");
  EXPECT_THAT(RowNames(kRows), ElementsAre("222", "111"));

  Wait(10);
  Tap("friendGamePlayRequestButton");
  EXPECT_EQ(Text("111/Text_GamePlayMode"), "Mode : Classic");
  Tap("222/Button_RejectRequest");
  EXPECT_EQ(Text("howManyGamePlayRequestCountTextRef"), "1");
  Tap("Button_ClearAll");
  EXPECT_NE(Text("Text_NoPendigRequest"), "");
  EXPECT_EQ(Text("Text_NoOfRequests"), "");
  EXPECT_THAT(server.Events(), IsEmpty());
}

TEST_F(Challenges, OneThatCannotBeJoinedSendsNothing) {
  SignIn();
  Receive(Challenge("111", {{"room_coin", "2501"}}));
  Tap(kPopUpAccept);
  EXPECT_THAT(Texts(), Contains("Insufficiant Coins"));
  Wait(5);

  Receive(Challenge("222", {{"req_type", ""}}));
  Tap(kPopUpAccept);
  EXPECT_THAT(RowNames(kRows), ElementsAre("111"));
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_THAT(server.Events(), IsEmpty());
}

TEST_F(Challenges, APushWaitsForTheSignInOfTheUserItIsMeantFor) {
  LaunchWithSession();
  EXPECT_EQ(server.Last("get_userdata")["fcm_token"].Text(), "secret-push-token");

  server.DropLink();
  push->listener.onMessage(Challenge("111", {{"receiver_logintype", "Facebook"}}));
  push->listener.onMessage(Challenge("222", {{"receiver_logintype", "Guest"}}));
  EXPECT_THAT(RowNames(kRows), IsEmpty());
  server.RestoreLink();
  Settle();
  Reconnect();
  EXPECT_THAT(RowNames(kRows), ElementsAre("222"));

  push->listener.onMessage({{"news", "no invitation"}});
  push->listener.onMessage(Challenge("333", {{"receiver_logintype", "Google"}}));
  EXPECT_THAT(RowNames(kRows), ElementsAre("222", "333"));
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("secret-"))));
}

}  // namespace
