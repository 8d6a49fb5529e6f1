// The numbered sequence of a match, automatic play and the purchase of a boost.
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/game_play_manager.h"
#include "support/room_test.h"

namespace {

constexpr const char* kResync = "request_previous_room_missevent";

class MatchEventsTest : public RoomTest {
 protected:
  void SetUp() override {
    SignIn();
    StartMatch(2);
  }

  // The server's word on automatic play for one peer. The status is true even when the state is
  // not the one asked for.
  static Json Automatic(bool on, int peer = 0) { return {{"status", true}, {"is_automove", on}, {"peer_id", peer}}; }
  static bool IsSpinning() {
    return GamePlayManager::instance->User().myProfileParent.Find("Button_AutoMove/Image_ProgressCircle").IsShowing();
  }
};

// The client counts its own roll and move in the sequence as it sends them. The server's relays of
// them must neither be applied nor counted again, or the other player's next event would look out
// of order.
TEST_F(MatchEventsTest, OwnActionsAreCountedWhenSentAndTheirRelaysDropped) {
  PushTurn(0);
  Roll(6);
  PushDice(0, 6);
  PushTurn(0);
  Roll(3);
  Wait(2);
  EXPECT_EQ(server.Last("send_dice").Dump(), R"({"room_id":"room-1","peer_id":0,"dice_value":3})");
  EXPECT_EQ(server.Last("send_token_move").Dump(),
            R"({"peer_id":0,"room_id":"room-1","token_id":0,"token_local_position":3,"dice_value":3})");
  PushDice(0, 3);
  // Both relays come after token 0 has reached 3. Applied again, the first would put it back on 0.
  PushMove(0, 0, 0, 6);
  PushMove(0, 0, 3, 3);

  PushTurn(1);
  PushDice(1, 6);
  PushMove(1, 2, 0, 6);
  Wait(1);
  EXPECT_EQ(TokensAt(0), "[3,-1,-1,-1]");
  // Peer 1 sits at seat 2, opposite the user, in a match of two. A token at -1 is still in the
  // yard.
  EXPECT_EQ(TokensAt(2), "[-1,-1,0,-1]");
  EXPECT_EQ(server.Count(kResync), 0);
}

TEST_F(MatchEventsTest, AnEventOutOfSequenceOrRangeIsNotAppliedAndAsksForASnapshot) {
  PushTurn(1);
  // The turn above was event 1, so 2 is the number the client expects. The cases that use it
  // unchanged can be refused for their values alone.
  const Json next = {{"event_id", 2}};
  // The inner lambda copies the changes, because it runs in the loop below, after the temporary
  // passed in here is gone.
  const auto moveWith = [&](const Json& changes) { return [=, this] { PushMove(1, 0, 0, 6, With(next, changes)); }; };
  // Name, push and the flag expected in the request for a snapshot. The flag is 1 for a repeated
  // move or roll and 0 for the rest, a repeated turn included.
  const std::vector<std::tuple<const char*, Action, int>> cases = {
      {"a move ahead", moveWith({{"event_id", 3}}), 0},
      {"a repeated move", moveWith({{"event_id", 1}}), 1},
      {"a repeated roll",
       [&] {
         PushDice(1, 4, {{"event_id", 1}});
       },
       1},
      {"a repeated turn",
       [&] {
         PushTurn(0, {{"event_id", 1}});
       },
       0},
      {"a turn of nobody", [&] { PushTurn(2, next); }, 0},
      {"a turn after nobody",
       [&] {
         PushTurn(0, With(next, {{"previous_turn_peer_id", -1}, {"is_reset_dice_list", true}}));
       },
       0},
      {"a roll of nobody", [&] { PushDice(-1, 4, next); }, 0},
      {"a seven", [&] { PushDice(1, 7, next); }, 0},
      {"nobody's token", moveWith({{"movedtoken_peerid", 2}}), 0},
      {"a fifth token", moveWith({{"token_id", 4}}), 0},
      {"beyond the last square", moveWith({{"token_local_position", 57}}), 0},
      {"into the yard", moveWith({{"token_local_position", -1}}), 0},
      {"no steps", moveWith({{"dice_value", 0}}), 0},
  };
  for (const auto& [name, push, flag] : cases) {
    // Without this, the request of an earlier case could satisfy the next one.
    server.requests.clear();
    push();
    EXPECT_EQ(server.Last(kResync), Json({{"room_id", kRoomId},
                                          {"user_id", kUserId},
                                          {"is_find_from_starting", false},
                                          {"missevent_previousroom_flag", flag}}))
        << name;
  }
  Wait(1);
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Poor Internet Connection..");
  EXPECT_EQ(TokensAt(2), "[-1,-1,-1,-1]");

  PushMove(1, 0, 0, 6);
  EXPECT_EQ(TokensAt(2), "[0,-1,-1,-1]") << "none of them may have been counted";
}

TEST_F(MatchEventsTest, TheServerTakesOverAndHandsBack) {
  // Token 0 can go 6 or 2 steps, so a tap on it opens a panel to choose from, which the server's
  // takeover then has to close.
  PushSnapshot(0, MatchData(2, ParseJson(R"({"tokendata": [[5, -1, -1, -1], [-1, -1, -1, -1]],
                                             "current_dice_value": [6, 2], "is_roll_dice": false})")));
  Tap("Token 0_Sprite");
  ASSERT_NE(TopPanel(), "");
  server.Push("stop_user_action", Json());
  EXPECT_EQ(TopPanel(), "");
  EXPECT_FALSE(CanTap("_Sprite"));
  EXPECT_THAT(server.Events(), ElementsAre("request_stop_user_action"));

  // The mark is_auto_send tells a move the server made for the user from a relay of the user's
  // own, so this one is applied: 5 + 6 = 11.
  PushMove(0, 0, 11, 6, {{"is_auto_send", true}});
  Wait(2);
  EXPECT_EQ(TokensAt(0), "[11,-1,-1,-1]");
  // News about the other player, inside a turn or by itself, must not end the user's automatic
  // play.
  PushTurn(1, {{"response_change_automove", Automatic(false, /*peer=*/1)}});
  server.Push("response_change_automove", Automatic(false, /*peer=*/1));
  PushTurn(0);
  EXPECT_FALSE(CanTap("DiceHandller"));

  Tap("Button_AutoMove");
  EXPECT_EQ(server.Last("request_change_automove").Dump(),
            R"({"room_id":"room-1","peer_id":0,"user_id":"user-1","is_automove":false})");
  EXPECT_FALSE(CanTap("Button_AutoMove"));
  EXPECT_TRUE(IsSpinning());
  // Automatic play still on, in answer to a request to turn it off, is a refusal.
  server.Push("response_change_automove", Automatic(true));
  EXPECT_TRUE(CanTap("Button_AutoMove")) << "a refusal must leave a way to ask again";
  EXPECT_FALSE(IsSpinning()) << "a button that takes taps does not wait";
  server.Push("response_change_automove", Automatic(false));
  PushTurn(0);
  EXPECT_TRUE(CanTap("DiceHandller"));

  // The state can also arrive inside a turn, and has to hold from that turn on.
  PushTurn(0, {{"response_change_automove", Automatic(true)}});
  EXPECT_FALSE(CanTap("DiceHandller"));
  EXPECT_TRUE(CanTap("Button_AutoMove"));
}

// The link hands over a whole turn of the other player at once, so that the second of its moves only starts when the
// turn is the user's. By hand the user's die waits until the board has caught up; the server rolls for a user in
// automatic play without waiting.
TEST_F(MatchEventsTest, AMoveThatStartsAfterTheTurnHasPassedSpendsOnlyItsMoversValue) {
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "the server plays for the user" : "the user plays by hand");
    PushSnapshot(0, MatchData(2, {{"tokendata", ParseJson("[[10, -1, -1, -1], [10, -1, -1, -1]]")},
                                  {"current_turn_peerid", 1},
                                  {"is_automove", automatic}}));
    // Everything up to the user's turn is pushed without a wait, so the moves from 10 to 16 and on
    // to 20 are still to be played when the turn passes.
    PushDice(1, 6);
    PushTurn(1);
    PushDice(1, 4);
    PushMove(1, 0, 16, 6);
    PushMove(1, 0, 20, 4);
    PushTurn(0);
    if (automatic) {
      // The user's value equals that of the other player's second move. If that move took its
      // value from whoever has the turn, it would use up this 4 and leave the row empty.
      PushDice(0, 4, {{"is_auto_send", true}});
      Wait(1.8);
      EXPECT_THAT(GamePlayManager::instance->User().diceRow.Values(), ElementsAre(4));
      PushMove(0, 0, 14, 4, {{"is_auto_send", true}});
      Wait(2);
    } else {
      // The die becomes available after the other player's moves have played out, within three
      // seconds.
      ASSERT_TRUE(WaitUntil([] { return CanTap("DiceHandller"); }, 3));
      Roll(4);
      EXPECT_EQ(server.Last("send_token_move")["dice_value"].Int(), 4);
    }
    EXPECT_EQ(TokensAt(0), "[14,-1,-1,-1]");
    EXPECT_EQ(TokensAt(2), "[20,-1,-1,-1]");
    EXPECT_THAT(GamePlayManager::instance->User().diceRow.Values(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
    // Keeps errors of the first pass from failing the second as well.
    errors.clear();
  }
}

TEST_F(MatchEventsTest, ABoostIsBoughtAtTheRoomsPriceAndOnlyAnAcceptedPurchaseChangesTheBalance) {
  PushTurn(0);
  Tap("Button_BoostDice");
  Tap("Button_HighDices");
  Tap("DiceHandller");
  // The purchase has to go out before the roll it is meant for.
  EXPECT_THAT(server.Events(), ElementsAre("request_booster_dice", "send_dice"));
  EXPECT_EQ(
      server.Last("request_booster_dice").Dump(),
      R"({"room_id":"room-1","user_id":"user-1","peer_id":0,"booster_id":4,"booster_val":4,"booster_pergame":3})");

  // The refusal names a balance other than the 50 on show, so a client that reads it without
  // looking at the status is caught.
  server.Push("response_booster_dice", {{"status", false}, {"message", "No."}, {"user_diamond", "1"}});
  EXPECT_EQ(Text("Text_UserDiamonds"), "50");
  EXPECT_EQ(TopPanel(), "");
  // The boost costs 4, and 50 - 4 = 46 is shown once the server confirms it.
  server.Push("response_booster_dice", {{"status", true}, {"user_diamond", "46"}});
  EXPECT_EQ(Text("Text_UserDiamonds"), "46");
}

TEST_F(MatchEventsTest, ATeamRoomSendsEveryRequestUnderItsTeamName) {
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(true);
  // All of the user's tokens are on the last square, 56, so the roll moves a token of the partner,
  // peer 2. The request then names peer 0 as the sender and peer 2 as the owner of the token.
  PushSnapshot(0, MatchData(4, {{"tokendata", ParseJson("[[56, 56, 56, 56], [], [7, -1, -1, -1], []]")}}));
  Tap("Button_BoostDice");
  Tap("Button_OddDices");
  Roll(1);
  // The move is checked against the value the roll request carried. With a 3, token 0 would go
  // from 7 to 10.
  const int value = server.Last("reqTeamSendDice")["dice_value"].Int();
  EXPECT_EQ(server.Last("reqTeamMoveToken"), Json({{"room_id", kRoomId},
                                                   {"peer_id", 0},
                                                   {"movedtoken_peerid", 2},
                                                   {"token_id", 0},
                                                   {"dice_value", value},
                                                   {"token_oldpos", 7},
                                                   {"token_newpos", 7 + value}}));
  server.Push("stop_user_action");
  server.Push("response_change_automove", Automatic(true));
  Tap("Button_AutoMove");
  // A number far ahead of the sequence makes the client ask for a snapshot, the last kind of
  // request to check for its team name.
  PushTurn(1, {{"event_id", 99}});
  EXPECT_THAT(server.Events(),
              ElementsAre("reqTeamBoosterDice", "reqTeamSendDice", "reqTeamMoveToken", "reqTeamStopUserAction",
                          "reqTeamChangeAutoMove", "reqTeamPreviousRoomMissevent"));
}

}  // namespace
