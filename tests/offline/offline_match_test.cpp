/*
 * Plays whole offline matches through the screen: a test picks a mode in the menu, places tokens
 * by path index, scripts the die and then reads tokens, turn and texts. Time passes only through
 * the waiting helpers, so the order of rolls, taps and waits is part of what is tested. Scripted
 * values are used up in turn order, across seats and extra rolls, and a two-player match uses
 * seats 0 and 2.
 */
#include "platform/services/preferences.h"
#include "support/offline_table.h"

using testing::IsSupersetOf;

namespace {

class OfflineMatch : public OfflineTable<GameTest> {
 protected:
  void SetUp() override { Launch(); }

  // Reads the results panel from first to last place. Places with no name are left out, so a match
  // with two sides gives two names.
  static std::vector<std::string> Ranking() {
    std::vector<std::string> names;
    for (const char* place : {"First", "Second", "Third", "Fourth"}) {
      const std::string name = Text(Concat("Panel_", place, "PlayerWinInfo/Text_PlayerName"));
      if (!name.empty()) names.push_back(name);
    }
    return names;
  }

  void Remove(int seat) {
    Tap(Concat("Profile", seat, "/Button_RemovePlayerFromBoard"));
    Tap("Button_Yes");
  }
};

TEST_F(OfflineMatch, TheMenusChoicesLayTheTable) {
  Play({"Button_Computer", "Button_YellowToken", "Toggle_Quick", "Button_LocationTypeToken"});
  EXPECT_THAT(Texts(), IsSupersetOf({"You", "Computer 1", "5 Left"}));
  EXPECT_EQ(Player(0).myTokens[0].body.Find("location").Picture(), "token_pin_yellow");
  EXPECT_EQ(Player(2).myTokensColorIndex, 3);
  EXPECT_THAT(Player(1).myTokens, IsEmpty());
  EXPECT_EQ(Preferences::instance->GetInt("current_token_type"), 0);
  Tap("Button_RoomInfo");
  EXPECT_THAT(Texts(), IsSupersetOf({"Mode : Quick", "With : Computer"}));
  Tap("Button_GamePlayModeInfo");
  EXPECT_EQ(TopPanel(), "quickGamePlayModeRulesInfoPanelParent");
  // Two panels are open, the rules above the room info, so it takes two steps back before leaving.
  Back();
  Back();
  Leave();

  Tap("Button_Local");
  Tap("Toggle_TeamUpMode");
  EXPECT_FALSE(CanTap("Button_2Player"));
  Play({});
  EXPECT_EQ(Text("Profile2/Text_PlayerName"), "Team A");
  EXPECT_EQ(Text("Profile3/Text_PlayerName"), "Team B");
  EXPECT_FALSE(CanTap("Button_RemovePlayerFromBoard") || CanTap("Button_BoostDice"));
  Leave();

  Play({"Button_Local"});
  EXPECT_EQ(Text("Profile3/Text_PlayerName"), "Player 4") << "team-up ends with its match, the seat count stays";
  EXPECT_TRUE(Player(3).homeLock.IsLocked());
}

// The row stays visible for about half a second after the third six, with the die locked, and is
// then dropped unplayed: no token has left the yard.
TEST_F(OfflineMatch, ThreeSixesLoseTheTurnAndTheRow) {
  Play({"Button_Local"});
  Roll({6, 6, 6});
  Wait(0.45);
  EXPECT_THAT(Player(0).diceRow.Values(), ElementsAre(6, 6, 6));
  EXPECT_FALSE(CanTap(kDie));
  Wait(0.1);
  EXPECT_EQ(OnTurn(), 2);
  EXPECT_TRUE(Player(0).diceRow.IsEmpty());
  EXPECT_EQ(Where(0), (Indexes{-1, -1, -1, -1}));

  Roll({1, 6});
  EXPECT_TRUE(CanTap("Player0/DiceHandller")) << "the count starts anew in the next turn";
}

TEST_F(OfflineMatch, TheThirdRollWithNoTokenOnTheWayIsASix) {
  Play({"Button_Local"});
  Place(2, {1, -1, -1, -1});
  // The values alternate between seats 0 and 2, so seat 0 misses with 2 and 5, and its third roll,
  // scripted as 3, comes out as 6. Seat 2 meanwhile walks from 1 to 3, and its later 2 brings it
  // to 5.
  Roll({2, 1, 5, 1, 3});
  EXPECT_THAT(Player(0).diceRow.Values(), ElementsAre(6));
  Roll({1});
  Wait(1);
  dice->rolls.clear();
  Roll({2});
  EXPECT_EQ(Where(2)[0], 5) << "a seat with a token on the way gets no gift";
}

TEST_F(OfflineMatch, TheUserChoosesTheTokenAndThenTheValue) {
  Play({"Button_Local"});
  Place(0, {10, -1, 55, 56});
  Roll({6, 3});
  // The yard token can use the 6, but the one on 55 needs exactly 1, so neither value fits it.
  EXPECT_TRUE(CanTap(TokenPath(0, 1)));
  EXPECT_FALSE(CanTap(TokenPath(0, 2)));

  Tap(TokenPath(0, 0));
  EXPECT_EQ(TopPanel(), kPicker);
  // Closing the picker spends nothing; the same token can be tapped again and still offers its
  // values.
  Back();
  Tap(TokenPath(0, 0));
  Tap("Panel_Buttons/3");
  Wait(0.75);
  EXPECT_FALSE(CanTap("_Sprite")) << "three squares take 0.8 seconds";
  Wait(0.1);
  Tap(TokenPath(0, 1));
  WaitForDie();
  EXPECT_EQ(Where(0), (Indexes{13, 0, 55, 56}));
  EXPECT_EQ(OnTurn(), 2);
}

TEST_F(OfflineMatch, CapturingAStackGivesOneMoreRollAndKeepsTheRow) {
  Play({"Button_Local"});
  Place(0, {1, 56, 56, 56});
  // Seat 2's index 30 is square 26 + 30 - 52 = 4, where seat 0 lands from 1 with a 3, and its
  // index 34 is square 8, a safe one. The later 4 therefore meets that token without capturing,
  // and the 6 left in the row takes seat 0 on to 14.
  Place(2, {30, 30, 34, -1});
  Roll({6, 3});
  Tap("Panel_Buttons/3");
  WaitForDie();
  EXPECT_EQ(Where(2), (Indexes{-1, -1, 34, -1}));
  EXPECT_GT(Player(2).myTokens[1].root.Position().x, 1) << "the die waits for the walk back";

  Roll({4});
  EXPECT_THAT(Player(0).diceRow.Values(), ElementsAre(6, 4));
  Tap("Panel_Buttons/4");
  WaitForDie();
  EXPECT_EQ(Where(0)[0], 14);
  EXPECT_EQ(Where(2)[2], 34) << "it was met on a safe square";
  EXPECT_EQ(OnTurn(), 2);
}

TEST_F(OfflineMatch, QuickModeGoesRoundAgainUntilACaptureAndThenOneTokenWins) {
  Play({"Button_Local", "Button_3Player", "Toggle_Quick"});
  Place(0, {50, -1, -1, -1});
  Place(1, {40, -1, -1, -1});
  // Seat 0 is still locked and goes to the lap square, while seat 1 moves from 40 to 41, which is
  // square 2. The 3 then takes seat 0 over 0 and 1 to square 2, and that capture opens its home
  // column.
  Roll({1, 1, 1});
  EXPECT_EQ(Where(0)[0], CIRCULAR_ROUND_LAST_POSITION);
  Roll({3});
  WaitForDie();
  EXPECT_EQ(Where(1)[0], START_POSITION);
  EXPECT_FALSE(Player(0).homeLock.IsLocked());

  Place(0, {51, -1, -1, -1});
  Roll({5});
  WaitForDie();
  EXPECT_EQ(Where(0), (Indexes{56, 56, 56, 56}));
  EXPECT_EQ(OnTurn(), 1);
  EXPECT_FALSE(CanTap("Button_RemovePlayerFromBoard")) << "two seats are left";
}

TEST_F(OfflineMatch, TheResultsListTheSeatsAsTheyFinished) {
  Play({"Button_Local", "Button_4Player"});
  for (int seat = 0; seat < kSeats; ++seat) Place(seat, {56, 56, 56, 55});
  Place(3, {56, 56, 55, 55});
  // Seats 2 and 0 finish with their 1s, in that order, and drop out of the turn order. Seat 1 gets
  // only 2s, which cannot move a token from 55, so it comes last without finishing.
  Roll({2, 2, 1, 2, 1, 2, 1});
  WaitForDie();
  EXPECT_EQ(OnTurn(), 3) << "a token home earns a roll";
  Roll({1});
  WaitForDie();
  EXPECT_THAT(Ranking(), ElementsAre("Player 3", "Player 1", "Player 4", "Player 2"));
  Back();
  EXPECT_TRUE(CanTap("Button_Local"));
}

TEST_F(OfflineMatch, AFinishedPartnerMovesTheOthersTokens) {
  Play({"Button_Local", "Toggle_TeamUpMode"});
  Place(0, {56, 56, 56, 55});
  Place(1, {28, -1, -1, -1});
  Place(2, {56, 56, 56, 52});
  Place(3, {4, -1, -1, -1});
  // Seat 0 finishes with the 1. Seat 1 goes from 28 to 30, square 43, where its partner's index 4
  // also lies.
  Roll({1, 2});
  WaitForDie();
  EXPECT_EQ(Where(3)[0], 4) << "partners share a square";
  EXPECT_TRUE(Player(3).myTokens[0].isTokenTogetherOnSameSquare);

  // Seat 2 moves from 52 to 53 and seat 3 takes its 1; then finished seat 0 rolls the 3 that
  // brings its partner's token from 53 home.
  Roll({1, 1, 3});
  WaitForDie();
  EXPECT_THAT(Ranking(), ElementsAre("Team A", "Team B"));
}

TEST_F(OfflineMatch, ARemovedSeatLosesWhatWasPendingAndLeavesItsStacks) {
  Play({"Button_Local", "Button_4Player"});
  Place(0, {13, -1, -1, -1});
  // Seat 1's index 0 is square 13, so it shares a square with seat 0 and is drawn smaller until
  // that seat is removed.
  Place(1, {0, -1, -1, -1});
  dice->rolls = {6};
  Tap(kDie);
  Tap("Profile0/Button_RemovePlayerFromBoard");
  EXPECT_EQ(Text("Panel_RemoveConfirmationDialogue/Text_Message"), "Are you sure you want to remove Player 1");
  Tap("Button_Yes");
  Wait(3);
  EXPECT_EQ(OnTurn(), 1);
  EXPECT_TRUE(Player(1).diceRow.IsEmpty());
  EXPECT_EQ(Player(1).myTokens[0].body.Scale(), 1);

  Remove(2);
  EXPECT_FALSE(CanTap("Button_RemovePlayerFromBoard"));
  Roll({1});
  WaitForDie();
  EXPECT_EQ(OnTurn(), 3);
}

TEST_F(OfflineMatch, AFinishBehindTheRemoveQuestionTakesTheOfferBack) {
  Play({"Button_Local", "Button_3Player"});
  Place(0, {56, 56, 56, 55});
  Roll({1});
  // The question opens while the last token is still walking. By the time it is answered seat 0
  // has finished and two seats are left, so the Yes must remove nobody.
  Tap("Profile1/Button_RemovePlayerFromBoard");
  Wait(2);
  Tap("Button_Yes");
  EXPECT_TRUE(CanTap("Player1/DiceHandller"));
}

TEST_F(OfflineMatch, TheComputerRollsByItselfAndTakesACapture) {
  Play({"Button_Computer"});
  Place(0, {30, -1, -1, -1});
  Place(2, {20, 1, 56, 56});
  // Seat 0 steps to square 31, which is index 5 for seat 2. The computer's 4 captures there with
  // its second token, from 1, and the extra roll of 2 moves its first token from 20 to 22.
  Roll({1});
  dice->rolls = {4, 2};
  ASSERT_TRUE(WaitUntil([] { return OnTurn() == 2; }));
  Wait(0.25);
  EXPECT_FALSE(CanTap(kDie));
  EXPECT_EQ(dice->rolls.size(), 2);
  Wait(0.1);
  EXPECT_EQ(dice->rolls.size(), 1);
  WaitForDie();
  EXPECT_EQ(Where(0)[0], START_POSITION);
  EXPECT_EQ(Where(2), (Indexes{22, 5, 56, 56}));
}

}  // namespace
