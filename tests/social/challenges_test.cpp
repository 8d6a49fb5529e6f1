/*
 * Plays challenges between friends against a faked server and a faked push service. Incoming
 * challenges arrive through server.Push or the push listener and show up as a pop-up, a row and a
 * count; answers are checked in the events that the game sends back. Outgoing ones start at a
 * friend's Button_Challenge and are held until the user has a room whose code they can carry.
 * Several tests repeat their steps in a loop, so they must clear what the singletons and the fake
 * server keep between rounds.
 */
#include "lobby/team_up/team_up_mode_manager.h"
#include "platform/services/push_messaging.h"
#include "social/social_test.h"
#include "support/room_test.h"

namespace {

constexpr const char* kRows = "friendRequestContentParentRef";
// The rows of the request list have a button of the same name, so the parent in the path keeps the
// tap on the pop-up.
constexpr const char* kPopUpAccept = "inGameFriendRequestNotification/Button_AcceptRequest";

struct FakePush : PushMessaging {
  // The token is handed over during the subscription itself, so it is there before the first
  // sign-in. The callback runs from the stored field because the parameter has been moved from by
  // then; tests later call onMessage on the same field.
  void Subscribe(Listener subscriber) override {
    listener = std::move(subscriber);
    listener.onToken("secret-push-token");
  }
  void Unsubscribe() override {}

  Listener listener;
};

class Challenges : public RoomTest {
 protected:
  void InstallFakes() override {
    RoomTest::InstallFakes();
    push = &Fake<FakePush>();
  }

  // The second of waiting gives the pop-up time to come up. To have several waiting at once, tests
  // push the earlier ones directly and only the last through here.
  void Receive(const Json& challenge) {
    server.Push("challenge_received", challenge);
    Wait(1);
  }

  // Leaves a buddy's pop-up showing, with its challenge button.
  void LetBuddyComeOnline() {
    // Bo is listed as offline first, so that the next event is a real change. That event needs
    // isallow_notification: a change without it brings no pop-up.
    server.Push("receive_gamebuddylist", Json::Array({FriendObject("Bo", false)}));
    server.Push("gamebuddy_statuschange", FriendObject("Bo", true, {{"isallow_notification", true}}));
    Wait(1);
  }

  // Gives the user a room of their own in two steps, the answer to the request and then the room's
  // data. The code 4711, the 200 coins and mode 1 are what a challenge sent from this table must
  // repeat.
  void EnterOwnTable(const Json& players) {
    server.Push("response_match_making_friends", {{"status", true}, {"game_mode", 1}, {"index_id", 0}});
    server.Push("friend_current_room_data",
                {{"_id", kRoomId}, {"room_code", "4711"}, {"room_coin", 200}, {"userdata", players}});
  }

  void StartOfflineMatch() {
    Tap("Button_Local");
    Tap("Button_Play");
    Wait(1);
  }

  FakePush* push = nullptr;
};

// Two challenges to room 111 count separately: with 222 that makes 3, while 333 is dropped with an
// error because "lots" is no amount. Rejecting the first pop-up, in mode 1, takes away one entry,
// so the 111 that remains is the later one in mode 7. The sender's name is shown as received, with
// its %25.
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

  // Long enough for the remaining pop-ups to pass unanswered. That is no answer, so both rows must
  // still be there to be rejected or cleared.
  Wait(10);
  Tap("friendGamePlayRequestButton");
  EXPECT_EQ(Text("111/Text_GamePlayMode"), "Mode : Classic");
  Tap("222/Button_RejectRequest");
  EXPECT_EQ(Text("howManyGamePlayRequestCountTextRef"), "1");
  Tap("Button_ClearAll");
  EXPECT_NE(Text("Text_NoPendigRequest"), "");
  EXPECT_EQ(Text("Text_NoOfRequests"), "");
  // Rejecting and clearing are local: the server hears of neither.
  EXPECT_THAT(server.Events(), IsEmpty());
}

TEST_F(Challenges, OneThatCannotBeJoinedSendsNothing) {
  SignIn();
  // The default stake of 2500 is accepted in the joining test below, so 2501 is the smallest
  // amount that this user cannot pay.
  Receive(Challenge("111", {{"room_coin", "2501"}}));
  Tap(kPopUpAccept);
  EXPECT_THAT(Texts(), Contains("Insufficiant Coins"));
  Wait(5);

  Receive(Challenge("222", {{"req_type", ""}}));
  Tap(kPopUpAccept);
  // The challenge refused for lack of coins keeps its row, whereas accepting 222 uses its row up,
  // though no panel opens and nothing is sent.
  EXPECT_THAT(RowNames(kRows), ElementsAre("111"));
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_THAT(server.Events(), IsEmpty());
}

// The server answers no join of an ended session: the progress panel would stay over the message for ever.
TEST_F(Challenges, ThoseOfASessionThatEndsGoWithIt) {
  SignIn();
  // Two are needed here: one is showing when the session ends and the other still waits for its
  // turn.
  server.Push("challenge_received", Challenge("111"));
  Receive(Challenge("222"));
  server.Push("session_expired", {{"message", "Signed in elsewhere"}});
  EXPECT_FALSE(CanTap(kPopUpAccept));
  EXPECT_THAT(RowNames(kRows), IsEmpty());
  Tap("Button_Ok");
  // Time in which the second challenge would come up over the login panel if it were still queued.
  Wait(5);
  EXPECT_FALSE(CanTap(kPopUpAccept));
  EXPECT_EQ(TopPanel(), "loginPanel");
  EXPECT_THAT(server.Events(), IsEmpty());
}

// A challenge from the login panel would wait under "Creating Room..." for a table that no server makes.
TEST_F(Challenges, NoneGoesOutFromAFriendsNewsOnceTheUserIsSignedOut) {
  const std::vector<Action> endings = {
      [this] {
        server.Push("session_expired", {{"message", "Signed in elsewhere"}});
      },
      [this] {
        Tap("Button_Setting");
        Tap("Button_FacebookLogOut");
      },
  };
  for (const Action& end : endings) {
    SignIn();
    LetBuddyComeOnline();
    // Without this check the later one would also pass if the pop-up had never appeared.
    ASSERT_TRUE(CanTap("Button_Challenge"));
    end();
    EXPECT_FALSE(CanTap("Button_Challenge"));
  }
}

// Each req_type has its own event and its own key for the code. The code travels as text: "033"
// has to arrive with its leading zero, which a number would lose.
TEST_F(Challenges, EachKindJoinsItsOwnWayAndFromAMatchOnlyAfterAYes) {
  struct Kind {
    const char* name;
    const char* code;
    const char* event;
    const char* codeKey;
  };
  for (const Kind& kind : {Kind{"SOLOFRIEND", "111", "friend_join_room", "room_code"},
                           Kind{"TEAMRANDOM", "222", "reqTeamJoin", "team_code"},
                           Kind{"TEAMFRIEND", "033", "reqJoinTeamFriendRoom", "room_code"}}) {
    for (const bool inMatch : {false, true}) {
      SCOPED_TRACE(Concat(kind.name, " in a match: ", inMatch));
      SignIn();
      if (inMatch) StartOfflineMatch();
      // Drops what signing in and starting the match have sent, since the checks below compare the
      // complete list of events.
      server.requests.clear();
      // The same challenge comes twice on purpose. Accepting one must clear both rows, unlike
      // rejecting, which takes away a single entry.
      server.Push("challenge_received", Challenge(kind.code, {{"req_type", kind.name}}));
      Receive(Challenge(kind.code, {{"req_type", kind.name}}));
      Tap(kPopUpAccept);
      if (inMatch) {
        EXPECT_THAT(server.Events(), IsEmpty());
        Tap("Button_Yes");
      }
      EXPECT_THAT(server.Events(), ElementsAre(kind.event));
      EXPECT_EQ(server.Last(kind.event), Json({{"user_id", kUserId}, {kind.codeKey, kind.code}}));
      EXPECT_EQ(Text("progressPanel/Text_Message"), "Joining...");
      EXPECT_THAT(RowNames(kRows), IsEmpty());
    }
  }
}

// Two questions are left without a yes, the first by Button_No and the second by closing the
// panels from code. The yes to leaving the match must then run its own action alone; a leftover
// one would send a join or open the panel for playing with friends.
TEST_F(Challenges, AQuestionThatWasNotAnsweredYesLeavesNothingBehind) {
  SignIn();
  StartMatch(2);
  LetBuddyComeOnline();
  Tap("Button_Challenge");
  Tap("Button_No");
  Receive(Challenge("111"));
  Tap(kPopUpAccept);
  UIManager::instance->CloseAllActivePanels();

  Back();
  Tap("Button_Yes");
  EXPECT_THAT(server.Events(), ElementsAre("request_leave_game"));
  EXPECT_NE(TopPanel(), "playWithFriendsPanel");
}

TEST_F(Challenges, OneMadeAnywhereGoesOutOnceTheUserHasATable) {
  const std::vector<Action> startingPoints = {[] {}, [this] { StartOfflineMatch(); }, [this] { JoinRoom(2, 1); },
                                              [this] { StartMatch(2); }};
  for (const Action& goThere : startingPoints) {
    SignIn();
    goThere();
    LetBuddyComeOnline();
    Tap("Button_Challenge");
    // Only a match screen asks before it is left; from elsewhere the challenge leads straight on.
    if (UIManager::instance->IsMatchScreenShowing()) Tap("Button_Yes");
    Settle();
    EXPECT_FALSE(CanTap("Button_Join"));
    Tap("Panel_PlayWithFriends/Button_Play");
    // There is no room code to send yet, so the challenge is held back until the room's data
    // arrives.
    EXPECT_EQ(server.Count("request_challenge_friend"), 0);

    EnterOwnTable(Players(1));
    EXPECT_EQ(server.Last("request_challenge_friend"), Json({{"sender_userid", kUserId},
                                                             {"sender_username", "Mira Sol"},
                                                             {"receiver_userid", "Bo"},
                                                             {"room_code", "4711"},
                                                             {"room_coin", 200},
                                                             {"game_mode", 1},
                                                             {"req_type", "SOLOFRIEND"}}));
    // The same data again, as a repeated event would bring it, must not send the challenge twice:
    // it is used up by the first.
    EnterOwnTable(Players(1));
    EXPECT_EQ(server.Count("request_challenge_friend"), 1);
    // The manager outlives the round. The next one has to start without a table, or its challenge
    // would have a room to go to at once.
    MultiPlayerManager::instance->ResetMultiPlayerData();
  }
}

TEST_F(Challenges, OneMadeOverTheResultsLeadsHomeAndWaitsForATable) {
  const Json ranking = Json::Array({Result(0, 175), Result(1, 0)});
  // The ranking stands both at the top level and under data, so that one value serves both events.
  const Json results = {{"status", true}, {"game_result_list", ranking}, {"data", {{"userdata", ranking}}}};
  for (const char* event : {"game_result", "resTeamGameOver"}) {
    SCOPED_TRACE(event);
    SignIn();
    StartMatch(2);
    server.Push(event, results);
    LetBuddyComeOnline();
    Tap("Button_Challenge");
    Settle();
    // The results are gone and nothing has opened in their place, yet Bo's challenge must survive
    // until the user makes a table by hand.
    ASSERT_THAT(OpenPanels(), IsEmpty());

    Tap("Button_PlayWithFriends");
    Tap("Panel_PlayWithFriends/Button_Play");
    EnterOwnTable(Players(1));
    EXPECT_EQ(server.Last("request_challenge_friend")["receiver_userid"].Text(), "Bo");
    MultiPlayerManager::instance->ResetMultiPlayerData();
  }
}

// The code on the invite panel serves as the room code, so the challenge goes out at once, and the
// panel stays open.
TEST_F(Challenges, OneFromAPopUpWhileWaitingForAPartnerInvitesIntoTheTeam) {
  SignIn();
  TeamUpModeManager::instance->SetDataOnTeamUpMatchingInvitePanel("8080");
  LetBuddyComeOnline();
  Tap("Button_Challenge");
  EXPECT_THAT(OpenPanels(), ElementsAre("teamUpMatchingInvitePanelParent"));
  EXPECT_EQ(server.Last("request_challenge_friend")["room_code"].Text(), "8080");
  EXPECT_EQ(server.Last("request_challenge_friend")["req_type"].Text(), "TEAMRANDOM");
}

TEST_F(Challenges, AtTheUsersTableOneGoesOutAtOnceButNotToWhoeverSitsThere) {
  SignIn();
  // Bo is offline and can still be challenged; peer-1 is online but has a seat at this table, and
  // so gets no button.
  server.Push("receive_gamebuddylist", Json::Array({FriendObject("peer-1", true), FriendObject("Bo", false)}));
  EnterOwnTable(Players(2));
  Tap("Button_InvitePlayerAt_2");
  EXPECT_FALSE(CanTap("peer-1/Button_Challenge"));
  Tap("Bo/Button_Challenge");
  EXPECT_EQ(server.Last("request_challenge_friend")["receiver_userid"].Text(), "Bo");

  Receive(Challenge("4711"));
  Tap(kPopUpAccept);
  EXPECT_NE(TopPanel(), "confirmationPanel") << "the user is in that room already";
}

TEST_F(Challenges, APushWaitsForTheSignInOfTheUserItIsMeantFor) {
  LaunchWithSession();
  EXPECT_EQ(server.Last("get_userdata")["fcm_token"].Text(), "secret-push-token");

  // With the link down, both pushes are kept without a row. After the new sign-in only the one
  // whose login type fits the user is listed, and the other is dropped.
  server.DropLink();
  push->listener.onMessage(Challenge("111", {{"receiver_logintype", "Facebook"}}));
  push->listener.onMessage(Challenge("222", {{"receiver_logintype", "Guest"}}));
  EXPECT_THAT(RowNames(kRows), IsEmpty());
  server.RestoreLink();
  Settle();
  Reconnect();
  EXPECT_THAT(RowNames(kRows), ElementsAre("222"));

  // A message that is no challenge adds no row. While the user is signed in, a challenge is listed
  // at once, even 333 with its different login type.
  push->listener.onMessage({{"news", "no invitation"}});
  push->listener.onMessage(Challenge("333", {{"receiver_logintype", "Google"}}));
  EXPECT_THAT(RowNames(kRows), ElementsAre("222", "333"));
  // The prefix covers both the push token and the friend's token inside each challenge.
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("secret-"))));
}

}  // namespace
