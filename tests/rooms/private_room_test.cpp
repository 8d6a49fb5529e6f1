// From the friends panel to the start of a private room's match.
#include "social/social_test.h"
#include "support/lobby_test.h"

namespace {

// Plays a private room from the lobby's taps and the server's pushes, and reads back panel texts,
// names at the seats and the requests sent. A lobby is pushed first; the helpers here then empty a
// slot or start the match, and both speak in the server's slots. What is read back counts seats
// from the user instead, so ownPeer has to be set before the room is pushed. With ownPeer 1, slot
// 0 shows at seat 3 and slot 3 at seat 2.
class PrivateRoomTest : public LobbyTest {
 protected:
  // The message empties a slot and names the holder of the start button in one go, so a refused
  // one must change neither.
  void PushLeaver(int slot, int ownerSlot) {
    server.Push("response_remove_friend_join",
                {{"status", true}, {"index_id", slot}, {"game_start_button_indexid", ownerSlot}});
  }

  // The size is the number of players, not the highest slot: {0, 3} makes a room of two, whose gap
  // the client has to close.
  void PushStart(const std::vector<int>& slots) {
    std::vector<Json> players;
    players.reserve(slots.size());
    for (const int slot : slots) players.push_back(Player(slot));
    server.Push("friend_game_started", {{"room_id", kRoomId},
                                        {"room_size", static_cast<int>(slots.size())},
                                        {"room_coin", 200},
                                        {"userdata", Json::Array(players)}});
  }

  // Seat 0 is the user's own and is left out.
  static std::vector<std::string> Names() { return {NameAt(1), NameAt(2), NameAt(3)}; }
};

TEST_F(PrivateRoomTest, ATableIsCreatedOnTheChosenTermsAndItsCodeIsShared) {
  user = With(user, {{"user_coin", "2000"}});
  SignIn();
  for (const char* tap : {"Button_PlayOnline", "Button_BlueToken", "Button_Close", "Button_PlayWithFriends",
                          "Toggle_Quick", "Button_Increment", "Button_Increment", "Button_Play"}) {
    Tap(tap);
  }
  Settle();
  EXPECT_EQ(Text("Text_EntryAmount"), "20,000 Coin");
  EXPECT_THAT(Texts(), Contains("Insufficiant Coins"));
  EXPECT_THAT(server.requests, IsEmpty());

  // One step down from 20,000 is 2,000, exactly what the user owns, and that is enough to create
  // the table.
  Tap("Button_Decrement");
  Tap("Button_Play");
  EXPECT_EQ(server.Last("friend_create_room").Dump(),
            R"({"user_id":"user-1","room_coin":2000,"user_token_color":0,"game_mode":1})");
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Creating Room...");
  PushPrivateLobby({0}, 0);
  EXPECT_THAT(OpenPanels(), IsEmpty());
  Tap("Button_Share");
  EXPECT_THAT(Text("Text_Shared"), HasSubstr("Room Code Is : 512345\n"));
}

// A leading 0 means a private team room, whatever the toggle says. Other codes follow the toggle:
// 567 with it on is a team code, 512 with it off a solo room.
TEST_F(PrivateRoomTest, ACodeGoesWhereItsFirstDigitAndTheToggleSayAndARefusalLeavesItOnTheKeypad) {
  struct Case {
    bool teamUp;
    const char* code;
    const char* request;
    const char* key;
  };
  SignIn();
  for (const auto& [teamUp, code, request, key] :
       {Case{true, "567", "reqTeamJoin", "team_code"}, Case{false, "512", "friend_join_room", "room_code"},
        Case{true, "089", "reqJoinTeamFriendRoom", "room_code"},
        Case{false, "034", "reqJoinTeamFriendRoom", "room_code"}}) {
    server.requests.clear();
    Tap("Button_PlayWithFriends");
    if (teamUp) Tap("Toggle_TeamUpMode");
    Tap("Button_Join");
    TapKeys(code);
    Tap("Button_JoinRoom");
    EXPECT_THAT(server.Events(), ElementsAre(request));
    EXPECT_EQ(server.Last(request), Json({{"user_id", kUserId}, {key, code}}));
    EXPECT_EQ(Text("progressPanel/Text_Message"), "Joining...");

    // Some of these requests are answered by an acknowledgement and others by an event of their
    // own, so the refusal has to travel the way that this request listens to.
    server.requests[0].acknowledged ? server.Acknowledge(request, Refused("That table is full."))
                                    : server.Push("response_match_making_friends", Refused("That table is full."));
    EXPECT_EQ(Text("Text_DialogueMessage"), "That table is full.");
    Tap("Button_Ok");
    EXPECT_EQ(TopPanel(), "joinCreatedRoomPanel");
    EXPECT_EQ(Named("InputField_RoomCode").Text(), code);
    // Code 034 goes out as a team request with the toggle off, and its refusal must not leave the
    // flag on.
    EXPECT_EQ(IsTeamUp(), teamUp);
    Back();
    Back();
    // A flag left on here would make the next case's tap on the toggle switch it off.
    EXPECT_FALSE(IsTeamUp());
  }
}

TEST_F(PrivateRoomTest, TheKeypadEditsACodeOfBoundedLength) {
  SignIn();
  Tap("Button_PlayWithFriends");
  Tap("Button_Join");
  Tap("Button_Backspace");
  // Twelve digits are typed and ten are kept, 0123456789, so that one backspace leaves nine. The
  // backspace before them met an empty field and did nothing.
  TapKeys("012345678987");
  Tap("Button_Backspace");
  EXPECT_EQ(Named("InputField_RoomCode").Text(), "012345678");
  Tap("Button_Clear");
  Tap("Button_JoinRoom");
  EXPECT_EQ(Text("Text_DialogueMessage"), "Please enter room code..");
  EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(PrivateRoomTest, SlotsFillAndEmptyAndTheStartButtonFollowsTheOwner) {
  ownPeer = 1;
  SignIn();
  PushPrivateLobby({0, 1}, 0);
  EXPECT_THAT(Names(), ElementsAre("", "", "Player 0"));
  EXPECT_EQ(InvitingSeats(), "12");
  EXPECT_FALSE(CanTap("Button_StartGame"));
  EXPECT_NE(Text("Text_WaitingMsg"), "");

  // The button passes to the user, but he is now alone: the waiting text goes, and the start still
  // needs a second player.
  PushLeaver(0, /*ownerSlot=*/1);
  EXPECT_EQ(InvitingSeats(), "123");
  EXPECT_EQ(Text("Text_WaitingMsg"), "");
  EXPECT_FALSE(CanTap("Button_StartGame"));

  server.Push("friend_setnewuser_inroom", Player(3));
  EXPECT_THAT(Names(), ElementsAre("", "Player 3", ""));
  Tap("Button_StartGame");
  EXPECT_EQ(server.Last("friend_request_game_start").Dump(),
            R"({"user_id":"user-1","room_id":"lobby-1","room_code":"512345"})");
  // The press disables the button until the server refuses, so a second tap cannot ask twice.
  EXPECT_FALSE(CanTap("Button_StartGame"));
  server.Push("startbtn_performed", Refused("Not yet."));
  Tap("Button_Ok");
  EXPECT_TRUE(CanTap("Button_StartGame"));

  Back();
  Tap("Button_Yes");
  EXPECT_EQ(server.Last("friend_remove_join").Dump(),
            R"({"user_id":"user-1","room_id":"lobby-1","index_id":1,"room_code":"512345"})");
  EXPECT_THAT(errors, IsEmpty());
}

// Players are renumbered from 0 in slot order when the match starts. In {0, 3} the user's slot 3
// becomes peer 1, and the two sit opposite each other, which puts Player 0 at seat 2. In {0, 1, 3}
// he is peer 2, with Player 0 at seat 2 and Player 1 at seat 3.
TEST_F(PrivateRoomTest, TheStartClosesTheGapsAndTakesTheBetOnce) {
  struct Case {
    std::vector<int> slots;
    int peerId;
    std::vector<std::string> names;
  };
  ownPeer = 3;
  user = With(user, {{"user_coin", "1000"}});
  for (const auto& [slots, peerId, names] :
       {Case{{0, 3}, 1, {"", "Player 0", ""}}, Case{{0, 1, 3}, 2, {"", "Player 0", "Player 1"}},
        Case{{0, 1, 2, 3}, 3, {"Player 0", "Player 1", "Player 2"}}}) {
    SignIn();
    PushPrivateLobby(slots, 0);
    PushStart(slots);
    // Two messages announce the start, and the bet of 200 may come off once between them: 1000
    // becomes 800.
    server.Push("game_start");
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Text("Text_RoomCode"), "");
    EXPECT_EQ(MultiPlayerManager::instance->myData.userCoin, "800");
    EXPECT_EQ(MultiPlayerManager::instance->RoomPlayerAt(0)->userCoin, "2300");

    // The fixture numbers its events from this counter, which would otherwise run on from the
    // match before.
    eventId = 0;
    PushTurn(peerId);
    Wait(1);
    Roll(2);
    EXPECT_EQ(server.Last("send_dice"), Json({{"room_id", kRoomId}, {"peer_id", peerId}, {"dice_value", 2}}));
    Back();
    Tap("Button_Yes");
  }
}

TEST_F(PrivateRoomTest, ABadSlotAndALobbyEventAfterTheStartArePassedOver) {
  SignIn();
  PushPrivateLobby({0, 2}, 0);
  // Below the range, above it, and the user's own slot: three slots with two messages for each
  // make the six errors. The leaver messages also name slot 2 as owner, yet the user keeps the
  // start button.
  for (const int slot : {-1, 4, ownPeer}) {
    server.Push("friend_setnewuser_inroom", Player(1, {{"index_id", slot}}));
    PushLeaver(slot, 2);
  }
  EXPECT_EQ(errors.size(), 6);
  EXPECT_EQ(InvitingSeats(), "13");
  EXPECT_TRUE(CanTap("Button_StartGame"));

  // From here on the four lobby messages, a second start among them, add one error each and leave
  // the seats alone.
  PushStart({0, 2});
  server.Push("friend_setnewuser_inroom", Player(1));
  PushLeaver(1, 0);
  server.Push("friend_current_room_data", Lobby({0}, Json::Object()));
  PushStart({0, 1, 2});
  EXPECT_EQ(errors.size(), 10);
  EXPECT_THAT(Names(), ElementsAre("", "Player 2", ""));
}

// The new lobby replaces a running match, a team search, another private lobby or an offline
// match. One request fits each of them, and the flag, waiting text and music of the old screen
// must be gone.
TEST_F(PrivateRoomTest, AnAnswerOnAMatchScreenFirstEndsWhatItShowed) {
  struct Case {
    Action enter;
    const char* request;
  };
  const Action playOffline = [this] {
    Tap("Button_Computer");
    Tap("Button_Play");
  };
  const Action waitInTeamRoom = [this] {
    Tap("Button_TeamUp");
    Tap("Button_Play");
    GrantTeamSeat("reqTeamFindRoom", {0});
  };
  SignIn();
  for (const auto& [enter, request] :
       {Case{[this] { StartMatch(4); }, "request_leave_game"}, Case{waitInTeamRoom, "leave_request_join"},
        Case{[this] {
               PushPrivateLobby({0, 1}, 1);
             },
             "friend_remove_join"},
        Case{playOffline, "request_current_screenstatus"}}) {
    enter();
    server.requests.clear();
    PushPrivateLobby({0, 3}, 3);
    EXPECT_THAT(server.Events(), ElementsAre(request));
    EXPECT_THAT(Names(), ElementsAre("", "", "Player 3"));
    EXPECT_EQ(Text("Text_WaitingForPlayer"), "");
    EXPECT_FALSE(IsTeamUp());
    EXPECT_FALSE(audio->looping);
    Back();
    Tap("Button_Yes");
    Settle();
  }
}

// Before the start a lost link covers nothing, so that back and Yes lead out of a table; the leave goes when it can.
TEST_F(PrivateRoomTest, WithoutALinkBackAndYesStillLeaveTheTable) {
  SignIn();
  PushPrivateLobby({0}, 0);
  server.DropLink();
  server.ReportConnectivity(false);
  Back();
  Tap("Button_Yes");
  EXPECT_EQ(Screen(), "lobby");
  // The leave is asked for once although nothing can carry it yet.
  EXPECT_EQ(server.Count("friend_remove_join"), 1);
}

}  // namespace
