// Real games in the private and team rooms of the real development server.
#include <gmock/gmock.h>

#include "support/fake_server.h"
#include "support/match_table.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kOutOfSequence = "is out of sequence";

// The order of the paths matters, as one tap can open the panel that holds the button for the
// next.
void TapAll(DriveProcess& game, std::initializer_list<const char*> paths) {
  for (const char* path : paths) game.Tap(path);
}

// The condition holds `path` and `text` by reference, so it is meant for use during this call and
// must not be stored.
void AwaitText(MatchTable& table, int player, const char* path, const std::string& text) {
  table.WatchUntil(player, [&](const View& view) { return view.Text(path) == text; });
}

TEST(WholePrivateMatchTest, ThreePlayToTheResultsAfterTheOwnerHasLeftAGap) {
  MatchTable table(4, {{"start_positions", ParseJson("[56, 56, 52, 44]")}});
  const std::string code = table.CreateTable(/*teamUp=*/false);
  for (const int player : {1, 2, 3}) table.JoinByCode(player, "Button_PlayWithFriends", code);

  // The table passes on twice. The second player then comes back into the first slot, which leaves the second empty.
  for (const int player : {0, 1}) {
    TapAll(table.players[player], {"Button_Back", "Button_Yes"});
    // The start button moves to the next player once the owner is gone: from 0 to 1, then from 1
    // to 2. Waiting for it makes sure that the first departure has taken effect before the second
    // begins.
    table.WatchUntil(player + 1, [](const View& view) { return view.CanTap("Button_StartGame"); });
  }
  table.SetAway(0, true);
  table.JoinByCode(1, "Button_PlayWithFriends", code);
  // Slots 0, 2 and 3 are now taken by players 1, 2 and 3. These asserts secure the gap at 1,
  // without which the check after the match would prove nothing.
  ASSERT_EQ(table.SeatOf(1, table.Room())["peer"].Int(), 0);
  ASSERT_EQ(table.SeatOf(2, table.Room())["peer"].Int(), 2);

  // The owner restarts while still waiting, and must come back to the same room with the right to
  // start it.
  table.players[2].Restart();
  AwaitText(table, 2, "Text_RoomCode", code);
  table.StartPrivateMatch(2);
  table.PlayTaps(2);
  table.players[3].Restart();
  table.PlayToTheResults();

  // Starting the match closed the gap: player 2 went from peer 2 to peer 1. Seats are therefore
  // looked up by player and not by a remembered peer.
  EXPECT_EQ(table.SeatOf(2, table.Room())["peer"].Int(), 1);
  for (const int player : {1, 2, 3}) {
    EXPECT_NE(table.players[player].Look().Text("Panel_ThirdPlayerWinInfo/Text_PlayerName"), "");
    EXPECT_THAT(table.players[player].Log(), Not(HasSubstr(kOutOfSequence)));
  }
}

TEST(WholeTeamMatchTest, APlayerWhoIsHomeMovesThePartnersTokensAlsoAfterARestart) {
  // Peer 0 is about to finish, long before the others.
  constexpr const char* kPositions = "[[56, 56, 56, 55], [56, 56, 20, 10], [56, 56, 30, 14], [56, 56, 20, 10]]";
  MatchTable table(4, {{"start_positions", ParseJson(kPositions)}});
  // Players 0 and 2 are partners through the team's code, and 1 and 3 find their way in by quick
  // match.
  table.JoinByCode(2, "Button_TeamUp", table.CreateTeam());
  for (const int player : {1, 3}) table.JoinTeamQuickMatch(player);

  const auto tokensOf = [&table](int player, const Json& room) { return table.SeatOf(player, room)["tokens"]; };
  const auto movesForPartner = [&](const Json& room) {
    // All four tokens of player 0 are home and yet peer 0 owes a move, so that move can only be
    // one of a partner's token.
    return tokensOf(0, room) == ParseJson("[56, 56, 56, 56]") && room["turn"].Int() == 0 &&
           room["phase"].Text() == "move";
  };
  table.PlayUntil(movesForPartner);
  // Noted before the restart, so that the one tap after it must be what changes the partner's
  // tokens.
  const Json partnersTokens = tokensOf(2, table.Room());
  table.players[0].Restart();
  table.PlayTaps(1);
  EXPECT_NE(tokensOf(2, table.Room()), partnersTokens);
  table.PlayToTheResults();

  for (int player = 0; player < 4; ++player) {
    const View view = table.players[player].Look();
    // The prize of player 0's seat tells whether team A won. All four boards must name the same
    // winner, the losers' boards too.
    const bool hasTeamAWon = table.SeatOf(0, table.Room())["prize"].Int() > 0;
    EXPECT_EQ(view.Text("Panel_WinnerTeam/Text_TeamName"), hasTeamAWon ? "Team : A" : "Team : B");
    EXPECT_THAT(table.players[player].Log(), Not(HasSubstr(kOutOfSequence)));
  }
}

TEST(WholeTeamMatchTest, AQuickModeMatchWithTheServersOwnPlayersIsPlayedToTheResults) {
  // The single driven game gets its partner as well as its opponents from the server.
  MatchTable table(1, {{"bot_fill_seconds", 1}, {"start_positions", ParseJson("[49, 45, 38, 33]")}});
  table.JoinTeamQuickMatch(0, /*quick=*/true);
  table.PlayToTheResults();
  EXPECT_EQ(table.players[0].Look().TopPanel(), "gameOverTeamUpModePanelParent");
  EXPECT_THAT(table.players[0].Log(), Not(HasSubstr(kOutOfSequence)));
}

TEST(WholeTeamMatchTest, APrivateTeamRoomSurvivesARestartStartsWhenFullAndIsLostByLeaving) {
  MatchTable table(2);
  const std::string code = table.CreateTable(/*teamUp=*/true);
  table.JoinByCode(1, "Button_PlayWithFriends", code);
  table.players[1].Restart();
  AwaitText(table, 1, "Text_RoomCode", code);
  // The code of a table created for teams begins with 0.
  EXPECT_EQ(code.front(), '0');

  // Two games cannot fill four seats, so this route adds the rest. Nobody taps a start button
  // here: the full room has to begin by itself.
  table.server.Post("/inspect/rooms/" + table.Room()["id"].Text() + "/fill");
  // More than 12 events must have passed, so that player 0 walks out of a match under way and not
  // out of a waiting room.
  table.PlayUntil([](const Json& room) { return room["event_id"].Int() > 12 && room["phase"].Text() == "roll"; });
  TapAll(table.players[0], {"Button_Back", "Button_Yes"});
  // Player 0's departure loses the match for its whole team, so the player who stays sees the
  // other team win.
  AwaitText(table, 1, "Panel_WinnerTeam/Text_TeamName", "Team : B");
}

}  // namespace
