// Rooms brought back after a restart, a lost link, a break in the sequence, or by a play button.
#include "lobby/panels/ui_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/game_play_manager.h"
#include "match/rules.h"
#include "platform/services/preferences.h"
#include "support/room_test.h"

namespace {

// Hands the client a snapshot of a room and checks the board, seats and panels rebuilt from it. A
// stored room id makes the sign-in or a play button ask for that room, and PushSnapshot or
// PushRoomIsGone answers. The order of these flags matters, since their values 0 to 3 are what the
// server sends. Rows of server data are indexed by peer or slot, while Seat, NameAt and TokensAt
// count from the user, so ownPeer decides which row lands where. The same answer restores a room
// after a restart but may give it up after a play button.
enum ScreenFlag { kMatch, kWaiting, kLobby, kFinished };

class RestoreTest : public RoomTest {
 protected:
  static void StoreRoom() { Preferences::instance->SetString(MultiPlayerManager::PREFS_ROOM_ID, kRoomId); }
  static PlayerManager& Seat(int seat) { return GamePlayManager::instance->GetPlayer(seat); }
  static Screen CurrentScreen() { return UIManager::instance->CurrentScreen(); }

  // StoreRoom is passed in to run as part of the launch, because the id must be there when the
  // sign-in looks for it.
  void RestartInRoom() { LaunchWithSession(GUEST_LOGIN, StoreRoom); }
  void PushRoomIsGone() { server.Push("response_previous_room", {{"status", false}, {"message", "It is over."}}); }

  Json WaitingData(int seated) const {
    return {{"_id", kRoomId}, {"room_size", 4}, {"room_coin", 500}, {"userdata", Players(seated)}};
  }

  // The user owns the room from slot 2; slots 1 and 3 are empty.
  Json LobbyData() {
    // Calling this moves the user to slot 2 as a side effect, which lasts. A test that goes on to
    // a room with other seats has to set ownPeer again. The empty objects keep their places
    // because an entry's index is its slot.
    ownPeer = 2;
    return {{"_id", kRoomId},
            {"room_code", "012345"},
            {"game_start_button_indexid", 2},
            {"userdata", Json::Array({Player(0), Json::Object(), Player(2), Json::Object()})}};
  }
};

TEST_F(RestoreTest, ARestartBringsBackARunningMatch) {
  ownPeer = 1;
  RestartInRoom();
  EXPECT_EQ(server.Last("request_previous_room").Dump(),
            R"({"room_id":"room-1","user_id":"user-1","is_find_from_starting":true})");
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Finding Previous Room..");

  // The user is peer 1, so the second row is his and the first belongs to seat 3. Peer 2 has left,
  // and his four 9s must not reach the board.
  const Json players = Json::Array({Player(0, {{"is_anytoken_killed", true}}), Player(1, {{"user_token_color", 3}}),
                                    Player(2, {{"player_status", PlayerStatus::LEFT}}), Player(3)});
  PushSnapshot(kMatch, With(MatchData(4, {{"userdata", players}}), ParseJson(R"({
    "game_mode": 1, "tokendata": [[13, -1, -1, 55], [0, -2, -1, -1], [9, 9, 9, 9], [1, 2, 3, 4]],
    "current_turn_peerid": 1, "current_timer_time": 5, "remain_booster_dicecount": 1, "event_id": 40})")));
  // This comes after the snapshot and gives the boosts per game, 3; it must not overwrite the 1
  // that remains.
  server.Push("room_info", {{"booster_pergame", 3}, {"isfrom_previousroom", true}});

  EXPECT_EQ(TokensAt(0), "[0,-2,-1,-1]");
  EXPECT_EQ(TokensAt(1), "[-1,-1,-1,-1]");
  EXPECT_EQ(TokensAt(3), "[13,-1,-1,55]");
  EXPECT_EQ(Seat(0).myTokensColorIndex, 3);
  // The seats start 13 squares apart, so token 13 of seat 3 stands on the user's square 0 and the
  // two share it.
  EXPECT_TRUE(Seat(0).myTokens[0].isTokenTogetherOnSameSquare);
  // In this mode home stays locked until a player has captured. Peer 0, at seat 3, has done so and
  // the user has not.
  EXPECT_TRUE(Seat(0).homeLock.IsLocked());
  EXPECT_FALSE(Seat(3).homeLock.IsLocked());
  EXPECT_THAT(Texts(), Contains("1 Left"));
  EXPECT_TRUE(CanTap("Button_Back"));

  // The snapshot said that 5 seconds of the turn were left, so the dice go dead between 4.9 and
  // 5.1.
  Wait(4.9);
  EXPECT_TRUE(CanTap("DiceHandller"));
  Wait(0.2);
  EXPECT_FALSE(CanTap("DiceHandller"));
  // The snapshot also set the place in the sequence, so the next turn is no break and opens no
  // progress panel.
  PushTurn(3);
  EXPECT_EQ(TopPanel(), "");
}

TEST_F(RestoreTest, TheUserGoesOnFromWhereTheTurnStood) {
  SignIn();
  StartMatch(2);
  const Json rolled = MatchData(2, ParseJson(R"({"tokendata": [[10, 56, 56, 56]], "current_dice_value": [6, 3],
                                                 "is_roll_dice": false, "event_id": 7})"));
  // One token and two values: the picker that this opens must not outlast the progress panel.
  PushTurn(1, {{"event_id", 5}});
  // The turn above jumps ahead to event 5, which counts as a break; this answer ends the wait that
  // it began.
  PushSnapshot(kMatch, rolled);
  EXPECT_EQ(TopPanel(), "");
  // The dice have been thrown already, so a token is what is waited for. Three are home at 56,
  // which leaves the one on 10.
  EXPECT_FALSE(CanTap("DiceHandller"));
  EXPECT_TRUE(CanTap("Token 0_Sprite"));

  PushSnapshot(kMatch, With(rolled, {{"is_automove", true}}));
  EXPECT_FALSE(CanTap("_Sprite"));
  EXPECT_FALSE(CanTap("DiceHandller"));

  // With nothing to choose the token is played at once, and that move is event 8.
  server.requests.clear();
  PushSnapshot(kMatch, With(rolled, {{"current_dice_value", Json::Array({3})}}));
  // The snapshot stood at 7 and the user's own move took 8, so 9 follows on. If that move were not
  // counted, a request for a snapshot would go out here too.
  PushTurn(1, {{"event_id", 9}});
  EXPECT_THAT(server.Events(), ElementsAre("send_token_move"));
}

TEST_F(RestoreTest, ASnapshotStopsEverythingInFlight) {
  SignIn();
  StartMatch(2);
  const Json before = MatchData(2, ParseJson(R"({"tokendata": [[30, -1, -1, -1], [3, -1, -1, -1]],
                                                 "current_turn_peerid": 1})"));
  PushSnapshot(kMatch, before);
  const Vec2 square = Seat(0).myTokens[0].root.Position();
  // Peer 1 sits opposite, 26 squares round the track, so his step from 3 to 4 lands on the user's
  // square 30 and captures.
  PushMove(1, 0, 4, 1);
  Wait(0.6);
  ASSERT_EQ(TokensAt(0), "[-1,-1,-1,-1]") << "captured, and walking back";
  // These pile up behind the walk back, so the snapshot has both a running animation and a waiting
  // queue to stop.
  PushDice(1, 5);
  PushMove(1, 0, 9, 5);
  PushMove(1, 0, 10, 1);

  PushSnapshot(kMatch, before);
  // Long enough for anything left over to play and spoil the restored board.
  Wait(3);
  EXPECT_EQ(TokensAt(2), "[3,-1,-1,-1]");
  // The token's index alone would not show a walk that went on, so the drawn position is compared
  // as well.
  EXPECT_EQ(Seat(0).myTokens[0].root.Position(), square);
  EXPECT_TRUE(Seat(2).diceRow.IsEmpty());
}

// The server remembers who has finished; after a restart the client must too.
TEST_F(RestoreTest, AUserWhoHadFinishedWatchesOnAndLeavesAsAWinner) {
  RestartInRoom();
  // Nothing but this status tells the client that the user has won, since no "win_game" comes
  // after a restart.
  const Json players = Json::Array({Player(0, {{"player_status", PlayerStatus::WIN}}), Player(1), Player(2)});
  PushSnapshot(kMatch, With(MatchData(3, {{"userdata", players}}), ParseJson(R"({
    "tokendata": [[56, 56, 56, 56], [3, -1, -1, -1], [9, -1, -1, -1]], "current_turn_peerid": 1,
    "remain_booster_dicecount": 2})")));
  EXPECT_EQ(GamePlayManager::instance->myCurrentStatus, PlayerStatus::WIN);
  // Two boosts remain in the data, but one who has finished has no dice to boost.
  EXPECT_FALSE(CanTap("Button_BoostDice"));
  EXPECT_FALSE(CanTap("DiceHandller"));

  server.requests.clear();
  Tap("Button_Back");
  Tap("Button_Yes");
  Settle();
  EXPECT_THAT(server.Events(), Contains("request_win_leave"));
  EXPECT_THAT(server.Events(), Not(Contains("request_leave_game")));
}

TEST_F(RestoreTest, AReportOfASquareOffTheBoardTellsOfTheRoomAndTheMatch) {
  const auto report = [this] {
    // The report is provoked on purpose, so it is entered as expected before it comes.
    ++expectedDiagnostics;
    // FINAL_POSITION is 56, so this asks for square 57, one beyond home.
    rules::GetGlobalPosition(1, FINAL_POSITION + 1);
    return errors.back();
  };
  RestartInRoom();
  const Json players = Json::Array({Player(0, {{"player_status", PlayerStatus::WIN}}), Player(1), Player(2)});
  PushSnapshot(kMatch, MatchData(3, {{"userdata", players}, {"current_turn_peerid", 1}}));
  EXPECT_THAT(report(),
              testing::AllOf(HasSubstr("PlayerId = 1 & TokenPositionIndex = 57 & "),
                             HasSubstr("IsComeFromThePreviousRoom = true & UserId = user-1 & RoomId = room-1"),
                             HasSubstr("Caller = "), HasSubstr("IsOnlineGamePlayOnGoing = true"),
                             HasSubstr("IsWatching = true")));

  Tap("Button_Back");
  Tap("Button_Yes");
  Settle();
  // The user is still signed in, so his id stays in the report while everything about the room is
  // back to its empty state.
  EXPECT_THAT(report(), testing::AllOf(HasSubstr("IsComeFromThePreviousRoom = false & UserId = user-1 & RoomId =  &"),
                                       HasSubstr("IsOnlineGamePlayOnGoing = false"), HasSubstr("IsWatching = false")));
}

TEST_F(RestoreTest, EntriesOutOfRangeArePassedOver) {
  RestartInRoom();
  PushSnapshot(kMatch, MatchData(2, ParseJson(R"({"game_mode": 7, "tokendata": [[57, 4, -3, 5, 6], [], [1]],
                                                  "current_dice_value": [0, 6], "current_timer_time": 1e99})")));
  // A bad entry costs its own place and no more: 57 and -3 become -1, 4 and 5 stay where they
  // were, and the fifth number has no token to go to.
  EXPECT_EQ(TokensAt(0), "[-1,4,-1,5]");
  EXPECT_THAT(Seat(0).diceRow.Values(), ElementsAre(6));
  EXPECT_EQ(errors.size(), 6);

  // Peer 2 in a room of two, five players, slot 4 and the unknown flag 9: whatever is made of such
  // a snapshot, no panel may be left covering the game.
  PushSnapshot(kMatch, MatchData(2, {{"current_turn_peerid", 2}}));
  PushSnapshot(kMatch, {{"_id", kRoomId}, {"userdata", Players(5)}});
  PushSnapshot(kLobby, {{"_id", kRoomId}, {"userdata", Json::Array({Player(4)})}});
  PushSnapshot(9, Json::Object());
  EXPECT_EQ(TopPanel(), "");
}

TEST_F(RestoreTest, AWaitingRoomComesBackAndGivesWayToAMatchThatStartedUnseen) {
  RestartInRoom();
  PushSnapshot(kWaiting, WaitingData(3));
  EXPECT_EQ(Text("Text_WaitingForPlayer"), "Waiting For Player");
  EXPECT_EQ(NameAt(2), "Player 2");

  Reconnect();
  // A waiting room is rebuilt from the whole list and not added to, so a seat that the list no
  // longer fills has to be cleared.
  PushSnapshot(kWaiting, WaitingData(2));
  EXPECT_EQ(NameAt(2), "") << "that player has gone meanwhile";
  EXPECT_TRUE(audio->looping);

  Reconnect();
  PushSnapshot(kMatch, MatchData(4));
  EXPECT_EQ(Text("Text_WaitingForPlayer"), "");
  EXPECT_EQ(NameAt(3), "Player 3");
  EXPECT_FALSE(audio->looping);
  EXPECT_TRUE(CanTap("DiceHandller"));
}

TEST_F(RestoreTest, APrivateLobbyComesBackAndIsReseatedForItsMatch) {
  RestartInRoom();
  PushSnapshot(kLobby, LobbyData());
  EXPECT_EQ(Text("Text_RoomCode"), "012345");
  EXPECT_EQ(NameAt(2), "Player 0");
  EXPECT_TRUE(CanTap("Button_InvitePlayerAt_1"));
  EXPECT_FALSE(CanTap("Button_InvitePlayerAt_2"));
  EXPECT_TRUE(CanTap("Button_StartGame"));

  // In the lobby Player 0 was opposite the user, at seat 2. As peer 1 of three the user has Player
  // 2 at seat 1 and Player 0 at seat 3, so seat 2 must be emptied and hidden.
  ownPeer = 1;
  PushSnapshot(kMatch, MatchData(3, {{"with_friend", true}}));
  EXPECT_EQ(Text("Text_RoomCode"), "");
  EXPECT_EQ(NameAt(3), "Player 0");
  EXPECT_EQ(NameAt(1), "Player 2");
  EXPECT_FALSE(Seat(2).myProfileParent.IsShowing());
}

TEST_F(RestoreTest, APrivateLobbyStartsWithoutACountdown) {
  RestartInRoom();
  PushSnapshot(kLobby, With(LobbyData(), {{"room_coin", 200}}));
  // No "friend_game_started" came before this, so the bet has to be taken here: 2500 less 200. The
  // boost button works at once, with no wait in between.
  server.Push("game_start");
  EXPECT_EQ(Text("Text_RoomCode"), "");
  EXPECT_TRUE(CanTap("Button_BoostDice"));
  EXPECT_EQ(MultiPlayerManager::instance->myData.userCoin, "2300");
}

// The play button would open its panel over the login panel, for a table that the server would never make.
TEST_F(RestoreTest, APlayButtonThatAskedIsForgottenWhenTheSessionEnds) {
  SignIn();
  // Stored after the sign-in, so that it is the button that asks for the room.
  StoreRoom();
  Tap("Button_PlayWithFriends");
  server.Push("session_expired", {{"message", "Signed in elsewhere"}});
  // This answers the button's question after the session has ended. Were the press still
  // remembered, the panel for a new table would open.
  PushRoomIsGone();
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  Tap("Button_Ok");
  EXPECT_THAT(OpenPanels(), ElementsAre("loginPanel"));
}

TEST_F(RestoreTest, APlayButtonGivesUpEveryRoomButARunningMatch) {
  SignIn();
  struct Case {
    const char* button;
    Action answer;
    const char* lastRequest;
  };
  // Team Up asks as the online play button does, so an abandoned room leads to the player selection too.
  const std::vector<Case> cases = {
      {"Button_PlayOnline", [this] { PushSnapshot(kWaiting, WaitingData(1)); }, "leave_request_join"},
      {"Button_PlayOnline", [this] { PushSnapshot(kFinished, Json::Array()); }, "request_previous_room"},
      {"Button_PlayOnline", [this] { PushRoomIsGone(); }, "request_previous_room"},
      {"Button_PlayOnline", [this] { PushSnapshot(kLobby, LobbyData()); }, "friend_remove_join"},
      {"Button_TeamUp", [this] { PushSnapshot(kWaiting, WaitingData(1)); }, "leave_request_join"},
  };
  for (const auto& [button, answer, lastRequest] : cases) {
    SCOPED_TRACE(button);
    // Giving up a room forgets its id, so each case has to store it again or the button would have
    // nothing to ask about.
    StoreRoom();
    Tap(button);
    answer();
    // A waiting room or a lobby is left by its own request. A room that is finished or gone needs
    // none, so the question itself stays the last thing sent.
    EXPECT_EQ(server.Events().back(), lastRequest);
    EXPECT_EQ(server.Last(lastRequest)["room_id"].Text(), kRoomId);
    EXPECT_THAT(OpenPanels(), ElementsAre("playerSelectionPanel"));
    Back();
  }
  // The leave names the user's slot in the abandoned lobby, which LobbyData set to 2.
  EXPECT_EQ(server.Last("friend_remove_join")["index_id"].Int(), 2);

  StoreRoom();
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(true);
  Tap("Button_PlayOnline");
  EXPECT_EQ(server.Events().back(), "reqTeamPreviousRoom");
  // A running match is restored even when a button asked. The user is still in slot 2 from
  // LobbyData, so the third row is his own.
  PushSnapshot(kMatch, MatchData(4, {{"tokendata", ParseJson("[[], [], [8, -1, -1, -1]]")}}));
  EXPECT_EQ(TokensAt(0), "[8,-1,-1,-1]");

  // The button's press is spent, so the next answer is a restore again.
  PushSnapshot(kFinished, Json::Array({Result(1, 250), Result(2, 0)}));
  EXPECT_THAT(OpenPanels(), ElementsAre("gameOverPanelParent"));
  EXPECT_EQ(Text("Panel_GameOverPanel/Panel_FirstPlayerWinInfo/Text_PlayerName"), "Player 1");
}

TEST_F(RestoreTest, ARoomThatIsOverIsForgottenAtTheStartAndAnnouncedInAMatch) {
  // At the start a refusal and a finished room without results come to the same: no message, the
  // logo screen gone and the lobby ready.
  for (const Action& answer : {Action([this] { PushRoomIsGone(); }), Action([this] { PushSnapshot(kFinished, {}); })}) {
    RestartInRoom();
    answer();
    EXPECT_TRUE(CanTap("Button_PlayOnline"));
    EXPECT_FALSE(UIManager::instance->plainPanelWithLogo.IsActive());
    EXPECT_EQ(MultiPlayerManager::StoredRoomId(), "");
  }

  StartMatch(2);
  Reconnect();
  PushRoomIsGone();
  // In a match the player sees his board vanish, so here the message is shown, and OK leads to the
  // lobby.
  EXPECT_THAT(Texts(), Contains("It is over."));
  Tap("Button_Ok");
  Settle();
  EXPECT_EQ(CurrentScreen(), Screen::Lobby);
}

}  // namespace
