// Real games against the real development server. `MatchTable` compares every board with the server's at every rest.
#include <gmock/gmock.h>

#include "lobby/panels/ui_manager.h"
#include "platform/text.h"
#include "server/room_codes.h"
#include "support/fake_server.h"
#include "support/match_table.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Matches without disturbance must never log this text, while a lost or repeated event must bring
// it into the log of the game that was hit.
constexpr const char* kOutOfSequence = "is out of sequence";

// Three tokens apart on the way, so that most rolls leave a choice and nobody finishes soon.
Json MidMatch() { return {{"start_positions", ParseJson("[3, 10, 20, -1]")}}; }

// `peer` is the server's number for a seat, the one that `room["turn"]` holds. It is captured by
// value, so the condition can be kept and called after this function has returned.
MatchTable::Condition AwaitsRollOf(int peer) {
  return [peer](const Json& room) { return room["turn"].Int() == peer && room["phase"].Text() == "roll"; };
}

struct Match {
  const char* name;
  int players;
  bool quick;
  // JSON text for the server's `start_positions`: "null" for none, one list of four tokens, or a
  // list of such lists with one for each seat.
  const char* startPositions;
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of `Match`. Failures then show the name of the case and not the bytes of the struct.
void PrintTo(const Match& match, std::ostream* stream) { *stream << match.name; }

class WholeMatchTest : public testing::TestWithParam<Match> {};

TEST_P(WholeMatchTest, IsPlayedToTheResultsAndPaidOut) {
  const Match& match = GetParam();
  MatchTable table(match.players, {{"start_positions", ParseJson(match.startPositions)}});
  table.JoinRandomRoom(match.players, match.quick);
  table.PlayToTheResults();

  const Json room = table.Room();
  // The server's mode is a number and `quick` a bool, so a quick room must report 1 and a classic
  // one 0.
  EXPECT_EQ(room["mode"].Int(), match.quick);
  const std::vector<Json> seats = room["players"].Items();
  // The seat with the largest prize is taken as the winner, and the first of them if prizes were
  // equal. The iterator is dereferenced unchecked, so the room must still list its seats.
  const Json winner = *std::ranges::max_element(seats, {}, [](const Json& seat) { return seat["prize"].Int(); });
  for (int player = 0; player < match.players; ++player) {
    DriveProcess& game = table.players[player];
    EXPECT_EQ(game.Look().Text("Panel_GameOverPanel/Panel_FirstPlayerWinInfo/Text_PlayerName"), winner["name"].Text());
    EXPECT_THAT(game.Log(), Not(HasSubstr(kOutOfSequence)));

    game.Tap("Button_Home");
    // The expected balance is built with the game's own formatter, because the lobby shows
    // formatted text. A prize of 175 gives 2500 - 100 + 175 = 2575, and a prize of 0 gives 2400.
    const std::string coins = UIManager::FormatPriceValue(2500 - 100 + table.SeatOf(player, room)["prize"].Int());
    // Screen and balance are asked for together, so a lobby that still shows the old balance just
    // lets the wait go on.
    EXPECT_TRUE(game.WaitUntil(
        [&coins](const View& view) { return view.Screen() == "lobby" && view.Text("Text_UserCoin") == coins; }));
  }
}

// The longer ones begin near their end, with opponents close enough behind one another to capture.
INSTANTIATE_TEST_SUITE_P(Rooms, WholeMatchTest,
                         testing::Values(Match{"TwoQuickFromTheYard", 2, true, "null"},
                                         Match{"TwoClassic", 2, false, "[[56, 56, 45, 30], [56, 56, 45, 7]]"},
                                         Match{"FourClassic", 4, false, "[56, 56, 52, 44]"},
                                         Match{"FourQuick", 4, true, "[49, 45, 38, 33]"}),
                         [](const auto& each) { return each.param.name; });

TEST(DisturbedMatchTest, OneGamePlaysAgainstTheServersOwnPlayers) {
  // One driven game enters a room for four, so the other three seats depend on the server filling
  // them after the configured second.
  MatchTable table(1, {{"bot_fill_seconds", 1}});
  table.JoinRandomRoom(4);
  table.PlayTaps(12);
  EXPECT_THAT(table.players[0].Log(), Not(HasSubstr(kOutOfSequence)));
}

TEST(DisturbedMatchTest, BoardsAgreeAgainAfterALostOrRepeatedEvent) {
  MatchTable table(2, MidMatch());
  table.JoinRandomRoom(2);
  // Only the next event shows that one was lost, and a turn's last move is sure to have one.
  const MatchTable::Condition awaitsLastMove = [](const Json& room) {
    return room["turn"].Int() == 0 && room["phase"].Text() == "move" && room["dice"].Items().size() == 1;
  };
  for (const char* fault : {"drop", "repeat"}) {
    // A braced list needs a single element type. That is why the lambda above is stored as a
    // `Condition`, the type that `AwaitsRollOf` returns. The two loops make four rounds: each
    // fault once before a roll and once before a last move.
    for (const MatchTable::Condition& moment : {AwaitsRollOf(0), awaitsLastMove}) {
      table.PlayUntil(moment);
      // The length of the log is noted before the fault, and the check below reads from there on.
      // Without it the message of the first round would satisfy the three later ones.
      const size_t logged = table.players[1].Log().size();
      // The fault hits player 1 while peer 0 is on turn, so the event that goes missing or comes
      // twice is one about the opponent.
      table.Disturb(1, {{fault, 1}});
      table.PlayUntil(AwaitsRollOf(1));
      EXPECT_THAT(table.players[1].Log().substr(logged), HasSubstr(kOutOfSequence)) << fault;
    }
  }
  table.PlayTaps(6);
}

TEST(DisturbedMatchTest, BoardsAgreeAgainAfterTheLinkWasCut) {
  MatchTable table(2, MidMatch());
  table.JoinRandomRoom(2);
  table.PlayUntil(AwaitsRollOf(0));

  // The cut is far longer than the test, so the link cannot come back by itself during the moves
  // that player 1 has to miss. The empty set of faults further down ends it.
  table.Disturb(1, {{"cut_seconds", 100'000}});
  // Player 1 counts as away only once its game has noticed the cut. Marked earlier, the test would
  // not show that the loss is reported to the player.
  table.WatchUntil(1, [](const View& view) { return view.Text("progressPanel/Text_Message") == "Reconnecting.."; });
  table.SetAway(1, true);
  table.PlayWhileOnTurn(0);
  table.Disturb(1, Json::Object());
  table.SetAway(1, false);
  table.PlayTaps(8);
}

TEST(DisturbedMatchTest, BoardsAgreeAgainAfterAPause) {
  MatchTable table(2, MidMatch());
  table.JoinRandomRoom(2);
  table.PlayUntil(AwaitsRollOf(0));

  table.players[1].Command("pause");
  table.SetAway(1, true);
  // Peer 0's turn is played out while player 1 is paused, so there are events to catch up with on
  // resuming.
  table.PlayWhileOnTurn(0);
  table.players[1].Wait(5);
  table.players[1].Command("resume");
  table.SetAway(1, false);
  table.PlayTaps(8);
}

TEST(DisturbedMatchTest, AKilledGameComesBackToItsMatch) {
  MatchTable table(2, MidMatch());
  table.JoinRandomRoom(2);
  table.PlayUntil(AwaitsRollOf(0));

  // Unlike a pause, a kill takes the match out of the game's memory. After the restart the board
  // has to be built anew, including the turn that was played meanwhile.
  table.players[1].Kill();
  table.SetAway(1, true);
  table.PlayWhileOnTurn(0);
  table.players[1].Restart();
  table.SetAway(1, false);

  // And once more between its own roll and its move.
  table.PlayUntil([](const Json& room) { return room["turn"].Int() == 1 && room["phase"].Text() == "move"; });
  // The roll is already made and the move still owed, so the restarted game must offer that same
  // move again. Player 1 is not set away here, since the match waits for its tap.
  table.players[1].Restart();
  table.PlayTaps(8);
}

TEST(DisturbedMatchTest, TheServerPlaysForAnIdlePlayerUntilAskedToStop) {
  constexpr double kRealSecondsOfATurn = 3;
  MatchTable table(
      1, With(MidMatch(), {{"bot_fill_seconds", 1}, {"turn_seconds", kRealSecondsOfATurn * MatchTable::kSpeed}}));
  table.JoinRandomRoom(2);
  table.PlayUntil(AwaitsRollOf(0));
  // The tokens are noted before the turn runs out. The button alone would not prove that the
  // server has moved, so the wait below also asks for a board that differs from this one.
  const Json tokens = table.SeatOf(0, table.Room())["tokens"];

  table.WatchUntil(
      0, [&](const View& view) { return view.CanTap("Button_AutoMove") && view.look["tokens"]["0"] != tokens; });
  EXPECT_EQ(table.SeatOf(0, table.Room())["status"], Json(PlayerStatus::AUTO_PLAYING));
  table.PlayTaps(4);  // the table taps the button, and then taps only for a seat that the server has handed back
}

TEST(DisturbedMatchTest, ThePlayerWhoStaysWinsWhenTheOtherLeaves) {
  MatchTable table(2, MidMatch());
  table.JoinRandomRoom(2);
  // The opponent leaves on its own turn, when the match could not go on without it.
  table.PlayUntil(AwaitsRollOf(1));

  DriveProcess& leaver = table.players[1];
  leaver.Tap("Button_Back");
  leaver.Tap("Button_Yes");
  leaver.Wait(1);
  table.WatchUntil(0, [](const View& view) { return view.TopPanel() == "gameOverPanelParent"; });
  // The leaver is back in the lobby and has no board to compare or tap, so it is set away before
  // the table plays on.
  table.SetAway(1, true);
  table.PlayToTheResults();
  EXPECT_EQ(table.SeatOf(0, table.Room())["prize"].Int(), 175);
  EXPECT_EQ(leaver.Look().Screen(), "lobby");
}

}  // namespace
