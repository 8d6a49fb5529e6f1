// The three ways into a team room, and the ways out of each.
#include "social/social_test.h"
#include "support/lobby_test.h"

namespace {

// Enters team rooms by a search, by a team formed with a code and by a private room, then leaves
// them again. GrantTeamSeat answers the request for a seat, after which newcomers and leavers
// arrive as pushes that speak in slots. The team flag ties the tests together: it chooses the
// team's requests, survives a restart, and has to be off again once the room or team is left. A
// flag alone does not make a team, which matters when the lobby decides whether Yes leaves or
// quits.
class TeamRoomTest : public LobbyTest {
 protected:
  void PushNewcomer(const Json& player) { server.Push("onTeamPlayerJoined", Json::Array({player})); }
  void PushLeaver(int slot) { server.Push("onTeamLeaveFriend", Json::Array({Json({{"index_id", slot}})})); }

  // The tap on its own does not set the flag; the server's answer with the code does. It has to
  // start in the lobby with the flag off, or the check in the middle fails.
  void FormTeam() {
    Tap("Button_TeamUp");
    Tap("Button_CreateTeam");
    EXPECT_FALSE(IsTeamUp());
    server.Acknowledge("reqTeamCreate", Granted({{"teamCode", "777123"}}));
  }
};

TEST_F(TeamRoomTest, AQuickMatchSearchesUntilAllFourSlotsAreTaken) {
  ownPeer = 1;
  SignIn();
  for (const char* tap : {"Button_TeamUp", "Toggle_Quick", "Button_Increment", "Button_Play"}) Tap(tap);
  EXPECT_EQ(server.Last("reqTeamFindRoom").Dump(),
            R"({"user_id":"user-1","room_coin":500,"user_token_color":0,"game_mode":1,"insurance_type":0})");
  GrantTeamSeat("reqTeamFindRoom", {1, 2});
  EXPECT_EQ(Text("Text_WaitingForPlayer"), "Waiting For Player");
  EXPECT_EQ(NameAt(1), "Player 2");

  // With the user in slot 1, slot 3 is seat 2, opposite him.
  PushNewcomer(Player(3));
  EXPECT_EQ(NameAt(2), "Player 3");
  EXPECT_EQ(Text("Profile2/Image_TeamNameTag/Text_TeamName"), "B");
  // Three messages are passed over but two errors are reported. Had Player 3 been seated a second
  // time, in slot 0, his name would show at seat 3.
  PushNewcomer(Player(3, {{"index_id", 0}}));
  PushNewcomer(Player(0, {{"index_id", 4}}));
  PushLeaver(-1);
  EXPECT_EQ(errors.size(), 2);
  EXPECT_EQ(NameAt(3), "");

  PushLeaver(2);
  // One leaves and another comes, which makes three again, so the search and its music go on. They
  // end with the fourth player below.
  PushNewcomer(Player(0));
  EXPECT_EQ(NameAt(1), "");
  EXPECT_TRUE(audio->looping);
  PushNewcomer(Player(2));
  EXPECT_FALSE(audio->looping);

  server.Push("game_start");
  // Lets the countdown run out, so that the leaver after it reaches a running match, where lobby
  // messages no longer empty a seat.
  Wait(3.1);
  PushLeaver(2);
  EXPECT_EQ(NameAt(1), "Player 2");
  Back();
  Tap("Button_Yes");
  EXPECT_EQ(server.Count("reqTeamLeaveRoom"), 1);
  EXPECT_FALSE(IsTeamUp());
}

TEST_F(TeamRoomTest, AWaitingRoomComesBackAfterARestartAndGoesOnFilling) {
  SignIn();
  Tap("Button_TeamUp");
  Tap("Button_Play");
  GrantTeamSeat("reqTeamFindRoom", {0, 1});

  // No id is stored by hand: the granted seat has stored both the room and the flag, so the
  // restart asks by the team's own request.
  LaunchWithSession();
  EXPECT_EQ(server.Last("reqTeamPreviousRoom")["room_id"].Text(), kLobbyId);
  PushSnapshot(1, {{"_id", kLobbyId}, {"room_size", 4}, {"userdata", Players(2)}});
  PushNewcomer(Player(3));
  EXPECT_EQ(NameAt(3), "Player 3");
  EXPECT_TRUE(audio->looping);

  Back();
  Tap("Button_Yes");
  EXPECT_EQ(server.Count("reqTeamLeaveRoom"), 1);
  EXPECT_FALSE(audio->looping);
}

TEST_F(TeamRoomTest, AFormedTeamInvitesItsPartnerAndEntersWhenOneHasJoined) {
  SignIn();
  server.Push("receive_gamebuddylist", Json::Array({FriendObject("Ann", true)}));
  FormTeam();
  EXPECT_EQ(Text("Text_TeamCode"), "Team Code : 777123");
  Tap("Button_InviteFriend");
  Tap("Ann/Button_Challenge");
  EXPECT_EQ(server.Last("request_challenge_friend")["room_code"].Text(), "777123");
  // The team's code travels in the field that also carries room codes, and the type tells the
  // server which of the two it is.
  EXPECT_EQ(server.Last("request_challenge_friend")["req_type"].Text(), "TEAMRANDOM");
  EXPECT_EQ(TopPanel(), "teamUpMatchingInvitePanelParent");

  // The partner's arrival closes the invitations before the room itself is granted.
  server.Push("onTeamJoined", Granted({{"room_id", kLobbyId}, {"user", Player(2)}}));
  EXPECT_FALSE(CanTap("Button_InviteFriend"));
  GrantTeamSeat("", {0, 2});
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_EQ(NameAt(2), "Player 2");
}

TEST_F(TeamRoomTest, AFormedTeamIsLeftOnlyWithTheServersConsentAndTheGameDoesNotQuit) {
  SignIn();
  FormTeam();
  Reconnect();
  // The formed team outlives a lost link, so its panel must still be there after the new sign-in.
  EXPECT_EQ(TopPanel(), "teamUpMatchingInvitePanelParent");
  Back();
  Tap("Button_Yes");
  EXPECT_EQ(server.Last("reqTeamLeave").Dump(), R"({"user_id":"user-1","team_code":"777123"})");
  server.Acknowledge("reqTeamLeave", Refused("Too late."));
  Tap("Button_Ok");
  // A refused leave changes nothing, and the user can ask again.
  EXPECT_TRUE(IsTeamUp());

  Tap("Button_LeaveTeam");
  Tap("Button_Yes");
  server.Acknowledge("reqTeamLeave", {{"status", true}});
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_FALSE(IsTeamUp());
  // Both times Yes answered the question about the team, and neither may be taken as a wish to
  // quit.
  EXPECT_FALSE(HasQuit());
}

// Only a team that was formed and not left is left by the lobby's Yes; with none, Yes quits.
TEST_F(TeamRoomTest, YesOnTheLobbyQuitsWhenNoTeamWasFormedOrTheTeamWasLeft) {
  // Closes whatever is open, then goes back once more on the bare lobby to raise the question that
  // Yes answers.
  const auto backOutAndQuit = [this] {
    while (!OpenPanels().empty()) Back();
    Back();
    Tap("Button_Yes");
    return HasQuit();
  };
  SignIn();
  FormTeam();
  Tap("Button_LeaveTeam");
  Tap("Button_Yes");
  server.Acknowledge("reqTeamLeave", {{"status", true}});
  EXPECT_TRUE(backOutAndQuit());

  // The game has just quit, so the next case needs a fresh launch.
  LaunchWithSession();
  Tap("Button_TeamUp");
  Tap("Button_Join");
  EXPECT_EQ(TopPanel(), "joinCreatedRoomPanel");
  EXPECT_TRUE(backOutAndQuit());

  LaunchWithSession();
  EXPECT_TRUE(IsTeamUp()) << "the flag is stored";
  EXPECT_TRUE(backOutAndQuit());
  // One leave for three rounds: the first had a team, the other two had no more than a panel or a
  // stored flag.
  EXPECT_EQ(server.Count("reqTeamLeave"), 1);
}

TEST_F(TeamRoomTest, AFlagThatIsLeftOverNeitherReachesASoloRoomNorKeepsAnOfflineUserFromQuitting) {
  SignIn();
  FormTeam();
  // A solo lobby arrives while the flag is on. It has to clear it, or the leave below would go out
  // as a team's.
  PushPrivateLobby({0, 1}, 1);
  EXPECT_FALSE(IsTeamUp());
  Back();
  Tap("Button_Yes");
  Settle();

  // Set by hand, with no team behind it, so there is nothing to leave and Yes has to quit even
  // without a link.
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(true);
  server.DropLink();
  Back();
  Tap("Button_Yes");
  EXPECT_TRUE(HasQuit());
}

TEST_F(TeamRoomTest, ATypedTeamCodeIsSentAndARefusedEntryEndsInTheLobby) {
  SignIn();
  Tap("Button_TeamUp");
  Tap("Button_JoinTeam");
  EXPECT_EQ(Text("Text_DialogueMessage"), "Please enter team code..");
  Tap("Button_Ok");
  Tap("InputField_TeamCode");
  Type("777 123");
  Tap("Button_JoinTeam");
  // The space that was typed is dropped before the code is sent.
  EXPECT_EQ(server.Last("reqTeamJoin")["team_code"].Text(), "777123");
  // The code's acceptance gives a room id but no seat yet. The client asks for the seat next, and
  // that second request is the one refused.
  server.Acknowledge("reqTeamJoin", Granted({{"room_id", kLobbyId}}));
  EXPECT_TRUE(IsTeamUp());

  server.Acknowledge("reqJoinTeamRoom", Refused("Gone."));
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  EXPECT_EQ(Screen(), "lobby");
}

TEST_F(TeamRoomTest, APrivateTeamRoomShowsItsCodeAndSendsTheChallengeThatWaitedForIt) {
  SignIn();
  server.Push("receive_gamebuddylist", Json::Array({FriendObject("Ann", true)}));
  Tap("Button_Invite");
  Tap("Ann/Button_Challenge");
  // The challenge waits for a table of the user's own, so joining another's is closed to him.
  EXPECT_FALSE(CanTap("Button_Join"));
  Tap("Toggle_TeamUpMode");
  Tap("Button_Play");
  GrantTeamSeat("reqCreateTeamFriendRoom", {0}, "012345");
  EXPECT_EQ(Text("Text_RoomCode"), "012345");
  // The challenge could not go out before, because it carries the code that the room has just
  // received.
  EXPECT_EQ(server.Last("request_challenge_friend")["room_code"].Text(), "012345");

  PushNewcomer(Player(1));
  PushNewcomer(Player(2, {{"user_id", "Ann"}}));
  PushLeaver(1);
  EXPECT_EQ(InvitingSeats(), "13");
  // Seats 1 and 3 are free, so the match cannot be started, though two players are enough for the
  // owner of a solo room.
  EXPECT_FALSE(CanTap("Button_StartGame"));
  EXPECT_FALSE(audio->looping);
  Tap("Button_InvitePlayerAt_1");
  EXPECT_EQ(TopPanel(), "inviteFriendsPanelParent");
  // The friend list knows her by the user id of the player in slot 2, and one who is already in
  // the room is not challenged.
  EXPECT_FALSE(CanTap("Ann/Button_Challenge"));

  Back();
  // The first back closed the friends panel; this one asks about leaving.
  Back();
  Tap("Button_Yes");
  EXPECT_EQ(server.Last("reqLeaveTeamFriendRoom").Dump(), R"({"room_id":"lobby-1","user_id":"user-1"})");
}

TEST_F(TeamRoomTest, EnteringFromASoloMatchLeavesItUnderItsOwnNameAndClearsItsBoard) {
  SignIn();
  StartMatch(4);
  PushTurn(1);
  PushDice(1, 6);
  PushMove(1, 0, 0, 6);
  Wait(3);

  MultiPlayerManager::instance->RequestJoinTeamFriendRoom("012345");
  GrantTeamSeat("reqJoinTeamFriendRoom", {0, 1}, "012345");
  // The old match is left last, after the new room was asked for, and by the solo request although
  // the flag is on by then.
  EXPECT_THAT(server.Events(), ElementsAre("reqJoinTeamFriendRoom", "reqJoinTeamRoom", "request_leave_game"));
  EXPECT_EQ(server.Last("request_leave_game")["room_id"].Text(), kRoomId);
  // Leaving the old match forgets a room id, and it must not be the new one.
  EXPECT_EQ(MultiPlayerManager::StoredRoomId(), kLobbyId);
  EXPECT_EQ(TokensAt(1), "[-1,-1,-1,-1]");
  EXPECT_EQ(InvitingSeats(), "23");
  EXPECT_TRUE(IsTeamUp());
}

// Without a link the team is left at once, by the back key or the cross, and the game can be quit; the leave goes out
// when the link returns, and its late answer closes nothing that the player has opened since.
TEST_F(TeamRoomTest, WithoutALinkTheTeamIsLeftAtOnceAndTheGameCanBeQuit) {
  for (const char* way : {"back", "Button_LeaveTeam"}) {
    SignIn();
    FormTeam();
    server.DropLink();
    server.ReportConnectivity(false);
    // The comparison needs a std::string on one side, since two character pointers would compare
    // addresses.
    way == std::string("back") ? Back() : Tap(way);
    Tap("Button_Yes");
    EXPECT_EQ(TopPanel(), "messageDialoguePanel") << way;
    EXPECT_THAT(Text("Text_DialogueMessage"), HasSubstr("You have left the team")) << way;
    EXPECT_FALSE(IsTeamUp());
    EXPECT_EQ(server.Count("reqTeamLeave"), 1);
    Tap("Button_Ok");
    EXPECT_THAT(OpenPanels(), IsEmpty());

    // The link comes back and a panel is opened before the answer arrives, which must then leave
    // that panel standing.
    server.ReportConnectivity(true);
    server.RestoreLink();
    Settle();
    Tap("Button_TeamUp");
    server.Acknowledge("reqTeamLeave", {{"status", true}});
    EXPECT_EQ(TopPanel(), "teamUpSelectionPanelParent");
    Back();
    // The first back closed the panel; this one is on the bare lobby and asks about quitting.
    Back();
    Tap("Button_Yes");
    EXPECT_TRUE(HasQuit()) << way;
  }
}

}  // namespace
