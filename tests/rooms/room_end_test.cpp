// Leaving a room, finishing, and the results.
#include "lobby/panels/ui_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "support/room_test.h"

namespace {

// Takes matches to their end by leaving, by finishing and by the results, and checks what is sent,
// shown and forgotten. SetUp signs in, StartMatch or a snapshot sets the board, and PushFinishers
// sends the list of winners so far. A win does not end the match: the user watches on until he
// leaves or the results come. Moves play one after another and take time, so a win or a leave can
// overtake them, and tests wait before they read the tokens.
class RoomEndTest : public RoomTest {
 protected:
  void SetUp() override { SignIn(); }

  // The list is in order of rank and repeats the earlier winners, so a second finisher is pushed
  // together with the first.
  void PushFinishers(const std::vector<Json>& finishers) {
    server.Push("win_game", {{"status", true}, {"winner_list", Json::Array(finishers)}});
  }

  // Clears the requests first, so that what is read afterwards was sent by the leave alone.
  void Leave() {
    server.requests.clear();
    Tap("Button_Back");
    Tap("Button_Yes");
    Settle();
  }
};

TEST_F(RoomEndTest, LeavingSendsTheOneRequestThatFitsTheRoom) {
  const Action waiting = [this] { JoinRoom(4, 1); };
  const Action playing = [this] { StartMatch(4); };
  const Action inLobby = [this] {
    JoinRoom(4, 1);
    // Cleared so that nothing left from the case before makes this a room of friends; the lobby
    // snapshot has to do it.
    MultiPlayerManager::instance->isPlayWithOnlineFriend = false;
    PushSnapshot(2, {{"_id", kRoomId}, {"room_code", "123456"}, {"userdata", Players(1)}});
  };
  const Action watching = [this] {
    StartMatch(4);
    PushFinishers({Result(0, 250)});
    Back();
  };
  // The kind of room and the team flag choose the request together, except for a winner who
  // watches: his win goes first even with the flag on.
  const std::vector<std::tuple<Action, bool, const char*>> cases = {
      {waiting, false, "leave_request_join"}, {waiting, true, "reqTeamLeaveRoom"},
      {inLobby, false, "friend_remove_join"}, {inLobby, true, "reqLeaveTeamFriendRoom"},
      {playing, false, "request_leave_game"}, {playing, true, "reqTeamLeaveRoom"},
      {watching, true, "request_win_leave"},
  };
  for (const auto& [enter, teamUp, request] : cases) {
    enter();
    // Set once the room stands, so that one way in serves both the solo and the team cases.
    TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(teamUp);
    Leave();
    EXPECT_THAT(server.Events(), ElementsAre(request));
    EXPECT_EQ(server.Last(request)["room_id"].Text(), kRoomId) << request;
    EXPECT_EQ(MultiPlayerManager::StoredRoomId(), "") << request;
    EXPECT_FALSE(audio->looping) << request;
  }
}

TEST_F(RoomEndTest, WhatWasOnItsWayWhenTheUserLeftIsDropped) {
  StartMatch(2);
  Leave();
  server.requests.clear();

  PushTurn(1);
  PushMove(1, 0, 0, 6);
  server.Push("game_start");
  server.Push("stop_user_action");
  // The most harmful of these: taken at its word, it would put the user back into the match that
  // he has left.
  PushSnapshot(0, MatchData(2));
  server.Push("game_result", {{"status", true}, {"game_result_list", Json::Array({Result(1, 175), Result(0, 0)})}});
  Settle();
  EXPECT_TRUE(CanTap("Button_PlayOnline"));
  EXPECT_THAT(server.requests, IsEmpty());
  // This is the balance after the bet. The late result's 175 is not credited.
  EXPECT_EQ(MultiPlayerManager::instance->myData.userCoin, "2400");
}

TEST_F(RoomEndTest, OthersLeaveAndFinishOnTheBoardAndOnlyTheUsersFinishOpensAPanel) {
  StartMatch(4);
  server.Push("response_leave_game", {{"peer_id", 3}});
  // Its status is false, so the user's win in it is ignored and no panel opens.
  server.Push("win_game", {{"status", false}, {"winner_list", Json::Array({Result(0, 250)})}});
  PushFinishers({Result(1, 250)});
  EXPECT_EQ(Text("Profile3/Image_ProfileBack/Image_LeftOrWin/Text_LeftOrWin"), "Left");
  EXPECT_EQ(Text("Profile1/Image_ProfileBack/Image_LeftOrWin/Text_LeftOrWin"), "Win");
  EXPECT_EQ(TopPanel(), "");

  // An empty list, an unknown peer 9 and a peer of -1 are passed over with one error each.
  PushFinishers({});
  PushFinishers({Result(9, 0)});
  server.Push("response_leave_game", {{"peer_id", -1}});
  EXPECT_EQ(errors.size(), 3);

  PushFinishers({Result(1, 250), Result(0, 1200)});
  EXPECT_EQ(Text("Panel_TwoPlayerInfoWinPanel/Panel_FirstPlayerWinInfo/Text_PlayerName"), "Player 1");
  EXPECT_EQ(Text("Panel_TwoPlayerInfoWinPanel/Panel_SecondPlayerWinInfo/Text_CoinAmount"), "1,200");
  // The list puts Player 1 first and the user second, so he has won but not at the first rank.
  EXPECT_FALSE(MultiPlayerManager::instance->isUserIsWinAtFirstRank);

  // The user goes on watching, whatever a snapshot says of automatic play and boosts.
  Back();
  PushSnapshot(0, MatchData(4, {{"is_automove", true}, {"current_turn_peerid", 2}}));
  EXPECT_FALSE(CanTap("Button_AutoMove"));
  EXPECT_FALSE(CanTap("Button_BoostDice"));
}

TEST_F(RoomEndTest, MovesThatStillWaitCountWhenTheirPlayerFinishesOrLeaves) {
  StartMatch(4);
  PushSnapshot(0, MatchData(4, ParseJson(R"({"current_turn_peerid": 1, "tokendata":
      [[41, -1, -1, -1], [56, 56, 56, 50], [5, -1, -1, -1], [0, -1, -1, -1]]})")));
  // The fourth token needs both moves, 50 to 55 and 55 to 56, and the win arrives while they wait.
  // Dropping the queue at the win would leave it short of home.
  PushMove(1, 3, 55, 5);
  PushMove(1, 3, 56, 1);
  PushFinishers({Result(1, 250)});
  PushMove(2, 0, 9, 4);
  // Peer 3 starts 39 squares round from the user, so his square 2 is the user's 41. The capture
  // has to happen although the leave comes right behind the move.
  PushMove(3, 0, 2, 2);
  server.Push("response_leave_game", {{"peer_id", 3}});
  Wait(3);

  EXPECT_EQ(TokensAt(1), "[56,56,56,56]");
  EXPECT_EQ(TokensAt(2), "[9,-1,-1,-1]");
  EXPECT_EQ(TokensAt(0), "[-1,-1,-1,-1]") << "captured by the leaver's last move";
}

// A late move can come after the "win_game" that it brought about. It is still the next event, so nothing asks for a
// snapshot, and unless it is played this board stays behind the server's for good.
TEST_F(RoomEndTest, AFinishingMoveThatComesAfterItsWinIsStillPlayed) {
  const std::vector<std::tuple<const char*, bool, int, const char*>> cases = {
      {"watching", true, 0, "[[56, 56, 56, 56], [20, -1, -1, -1], [56, 56, 56, 50], [9, -1, -1, -1]]"},
      {"playing", false, 0, "[[56, 56, 56, 40], [20, -1, -1, -1], [56, 56, 56, 50], [9, -1, -1, -1]]"},
      {"watching a quick match, which puts all four home at the win", true, 1,
       "[[56, 56, 56, 56], [20, -1, -1, -1], [-1, 10, 20, 50], [9, -1, -1, -1]]"},
  };
  for (const auto& [name, hasWon, mode, tokens] : cases) {
    StartMatch(4);
    // Peer 2 is marked as having captured because the quick match keeps home locked without it.
    const Json players = Json::Array({Player(0), Player(1), Player(2, {{"is_anytoken_killed", true}}), Player(3)});
    PushSnapshot(0, MatchData(4, {{"game_mode", mode},
                                  {"current_turn_peerid", 2},
                                  {"userdata", players},
                                  {"tokendata", ParseJson(tokens)}}));
    if (hasWon) PushFinishers({Result(0, 250)});
    PushDice(2, 6);
    PushFinishers(hasWon ? std::vector{Result(0, 250), Result(2, 100)} : std::vector{Result(2, 250)});
    // From 50 with a 6 the token reaches 56. In the quick match it is there already, and the move
    // must do no harm.
    PushMove(2, 3, 56, 6);
    PushTurn(3);
    Wait(3);

    EXPECT_EQ(TokensAt(2), "[56,56,56,56]") << name;
    // A watching winner sees the new list of winners, while one who still plays is not interrupted
    // by another's win.
    EXPECT_EQ(TopPanel(), hasWon ? "winnerPanelParent" : "") << name;
    EXPECT_EQ(server.Count("request_previous_room_missevent"), 0) << name;
    // The winners' panel has to close before the back button beneath it can be tapped.
    if (hasWon) Back();
    Leave();
  }
}

// While the user watches, a lost move is noticed at the next event and mended by the snapshot, under the panel.
TEST_F(RoomEndTest, AWatchingWinnerAsksForTheBoardThatItHasMissed) {
  StartMatch(4);
  PushSnapshot(0, MatchData(4, ParseJson(R"({"current_turn_peerid": 2, "tokendata":
      [[56, 56, 56, 56], [20, -1, -1, -1], [56, 56, 56, 55], [9, -1, -1, -1]]})")));
  PushFinishers({Result(0, 250)});
  PushDice(2, 1);
  ++eventId;  // the move home is lost
  PushFinishers({Result(0, 250), Result(2, 100)});
  // The win is not part of the numbered sequence, so it is this turn that shows the gap.
  PushTurn(3);
  EXPECT_EQ(server.Last("request_previous_room_missevent")["missevent_previousroom_flag"], Json(0));

  const Json players = Json::Array({Player(0, {{"player_status", PlayerStatus::WIN}}), Player(1),
                                    Player(2, {{"player_status", PlayerStatus::WIN}}), Player(3)});
  // The fourth token of peer 2 stands at 56 here and at 55 on the client, which is the whole of
  // what was missed.
  PushSnapshot(0, MatchData(4, With(ParseJson(R"({"current_turn_peerid": 3, "event_id": 4, "tokendata":
      [[56, 56, 56, 56], [20, -1, -1, -1], [56, 56, 56, 56], [9, -1, -1, -1]]})"),
                                    {{"userdata", players}})));
  Settle();
  EXPECT_EQ(TokensAt(2), "[56,56,56,56]");
  EXPECT_EQ(TopPanel(), "winnerPanelParent");
  EXPECT_FALSE(CanTap("DiceHandller"));
}

TEST_F(RoomEndTest, TheResultsEndTheRoomAndTheNextMatchStartsAfresh) {
  StartMatch(2);
  PushTurn(1);
  PushMove(1, 0, 0, 6);
  const Json results = {{"status", true}, {"game_result_list", Json::Array({Result(0, 175), Result(1, 0)})}};
  // A result whose status is false must not end the match.
  server.Push("game_result", With(results, {{"status", false}}));
  EXPECT_EQ(TopPanel(), "");

  server.Push("game_result", results);
  EXPECT_EQ(Text("Panel_GameOverPanel/Panel_FirstPlayerWinInfo/Text_PlayerName"), "Mira Sol");
  EXPECT_TRUE(MultiPlayerManager::instance->isUserIsWinAtFirstRank);
  EXPECT_EQ(MultiPlayerManager::StoredRoomId(), "");
  Back();
  Settle();
  // The room is already over on the server, so closing the results sends no leave.
  EXPECT_THAT(server.requests, IsEmpty());

  StartMatch(4);
  PushTurn(0);
  // In the match before, seat 2 was peer 1, whose token had come out to square 0. It must be back
  // at its start for the new player.
  EXPECT_EQ(TokensAt(2), "[-1,-1,-1,-1]");
  EXPECT_TRUE(CanTap("DiceHandller"));
}

TEST_F(RoomEndTest, TeamResultsGroupThePlayersByTeam) {
  StartMatch(4);
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(true);
  std::vector<Json> players;
  // Odd peers make team B, so the winners are Players 1 and 3 and the user heads the other team.
  for (const int peer : {0, 1, 2, 3}) players.push_back(With(Result(peer, 0), {{"team_id", peer % 2 ? "B" : "A"}}));
  server.Push("resTeamGameOver",
              {{"status", true}, {"data", {{"winner_teamid", "B"}, {"userdata", Json::Array(players)}}}});

  EXPECT_EQ(Text("Panel_WinnerTeam/Panel_SecondPlayerWinInfo/Text_PlayerName"), "Player 3");
  EXPECT_EQ(Text("Panel_OtherTeam/Panel_FirstPlayerWinInfo/Text_PlayerName"), "Mira Sol");
  EXPECT_FALSE(TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay());
}

// A link that stays lost does not hold the player in the match: after a long wait he may leave it.
TEST_F(RoomEndTest, AMatchWhoseLinkStaysLostCanBeLeftAfterALongWait) {
  StartMatch(4);
  server.DropLink();
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Reconnecting..");
  // The back key is swallowed while the progress panel is up, so the wait cannot be dodged.
  Back();
  EXPECT_EQ(TopPanel(), "progressPanel");
  // A link that comes back only to be lost again, before the sign-in is answered, is the same wait.
  Wait(10);
  server.RestoreLink();
  server.DropLink();
  Wait(10);
  // Twenty seconds have passed in all but ten since the second loss, so a count that began anew
  // would be at half.
  EXPECT_EQ(Text("Button_GoOn/Text"), "Leave");
  Tap("Button_GoOn");
  EXPECT_EQ(UIManager::instance->CurrentScreen(), Screen::Lobby);
  // The player is in the lobby without waiting for the link, and the leave is still asked for,
  // once.
  EXPECT_EQ(server.Count("request_leave_game"), 1);
  EXPECT_EQ(MultiPlayerManager::StoredRoomId(), "");
}

}  // namespace
