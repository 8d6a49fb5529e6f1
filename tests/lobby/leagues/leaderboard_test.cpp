/*
 * Checks the leaderboard panel against league data that each test builds itself. Player, Prize and
 * Overview make the entries, Open taps the button and answers its request, and Answer alone
 * replaces the data of a panel that is already open. The tests cover both lists, the countdown,
 * the tabs for leagues and last week's winners, and refusals. The last one covers the prize, which
 * the server pushes unasked and GrantPrize imitates.
 */
#include "lobby/panels/ui_manager.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "support/server_test.h"

namespace {

// The name is passed as the server sends it, percent-encoded. Wins travel as text and coins as a
// number.
Json Player(const std::string& id, const std::string& name, int coins = 1200) {
  return {{"user_id", id}, {"user_name", name}, {"win_game", "4"}, {"total_wincoin", coins}, {"user_dp_id", 2}};
}

// The rank is text because one prize can cover a range such as "3-9". A kind of 1 means diamonds.
Json Prize(const char* rank, const char* amount, int kind) {
  return {{"rank", rank}, {"win_val", amount}, {"coin_diamond", kind}};
}

Json Overview(int id, const char* name) {
  return {{"ledge_id", id}, {"ledge_name", name}, {"level", "5-9"}, {"coin_diamond", 1}, {"win_val", "70"}};
}

class LeaderboardTest : public ServerTest {
 protected:
  // Needs the lobby on top. The tap must come first: it opens the panel and sends the request that
  // Answer then meets.
  void Open(const Json& league, const std::vector<Json>& friends = {}) {
    Tap("Button_Leaderboard");
    Answer(league, friends);
  }

  void Answer(const Json& league, const std::vector<Json>& friends = {}) {
    server.Push("response_ledgeleaderbourd",
                {{"status", true}, {"ledge", league}, {"friend", {{"friend_lederlist", Json::Array(friends)}}}});
  }

  // Paths start at the card inside the panel, which keeps the two score lists and their like-named
  // rows apart.
  static Node InCard(const std::string& path) {
    return UIManager::instance->leaderBoardPanel.Find("Panel_LeaderBoard/" + path);
  }

  // Can be called with any panel open, since the game did not ask for this message. The balances
  // are the new totals, not the amount won.
  void GrantPrize(int kind) {
    server.Push("ledge_winner", {{"status", true},
                                 {"message", "You%20came%201st"},
                                 {"ledge_win_val", "2500"},
                                 {"ledge_coin_diamond", kind},
                                 {"win_ledge_id", 4},
                                 {"user_coin", "5000"},
                                 {"user_diamond", "75"}});
    Wait(0.5);
  }
};

TEST_F(LeaderboardTest, ListsThePlayersAndMarksTheUserOnlyAmongAll) {
  user = With(user, {{"ledgeObj", {{"ledge", 2}}}});
  SignIn(FACEBOOK_LOGIN);
  // The first name decodes to "<b>Zoë" and must appear with its tag as plain text. "50%zz" holds
  // no valid escape and stays as it is.
  const std::vector players = {Player("a", "%3Cb%3EZo%C3%AB", 1234567), Player(kUserId, "Mira"), Player("c", "50%zz")};
  Open({{"ledge_lederlist", Json::Array(players)},
        {"user_rank", {{"status", true}, {"user_rank", "2"}, {"total_wincoin", "1200"}}}},
       {players[1]});
  Wait(0.5);
  EXPECT_EQ(server.Last("request_ledgeleaderbourd"), Json({{"user_id", kUserId}, {"ledge_id", 2}}));
  EXPECT_THAT(OpenPanels(), ElementsAre("leaderBoardPanel"));
  // League 2 is shown as "Gold". The user's own row bears the name from the profile, "Mira Sol",
  // not the "Mira" of the list.
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Gold", "<b>Zoë", "1,234,567", "Win : 4", "50%zz", "Mira Sol"}));
  EXPECT_EQ(Text("InLeaderBoardPanel/Image_NumberBackImage/Text_Number"), "2");
  EXPECT_FALSE(InCard("leaderBoardGlobalListScrollView/Rows/1").Flag("own"));
  EXPECT_TRUE(InCard("leaderBoardGlobalListScrollView/Rows/2").Flag("own"));

  Tap("Button_FriendsLeaderBoard");
  EXPECT_EQ(Text("Rows/1/Text_UserName"), "Mira");
  // The same entry as in the full list, but among friends it is neither marked nor renamed.
  EXPECT_FALSE(InCard("leaderBoardFbFriendListScrollView/Rows/1").Flag("own"));

  Back();
  // Opened again without any list: the rows of the first answer must be gone. With a false status
  // the rank and the 9 coins are ignored, and "-" and "0" appear instead.
  Open({{"user_rank", {{"status", false}, {"user_rank", "0"}, {"total_wincoin", "9"}}}});
  EXPECT_EQ(Text("Rows/1/Text_UserName"), "");
  EXPECT_NE(Text("GlobalListScrollView/Text_NoRecord"), "");
  EXPECT_EQ(Text("InLeaderBoardPanel/Image_NumberBackImage/Text_Number"), "-");
  EXPECT_EQ(Text("InLeaderBoardPanel/Text_CoinAmount"), "0");
  Tap("Button_FriendsLeaderBoard");
  EXPECT_NE(Text("FriendListScrollView/Text_NoRecord"), "");
}

// A long list shows its top at once and the rest within a moment; one drawn again while its rows are still coming keeps
// only the new rows.
TEST_F(LeaderboardTest, ALongListShowsItsTopFirstAndOpensThere) {
  SignIn();
  const auto league = [](const char* name, int count) {
    std::vector<Json> players;
    for (int rank = 1; rank <= count; ++rank) players.push_back(Player(ToText(rank), Concat(name, " ", rank)));
    return Json({{"ledge_lederlist", Json::Array(players)}});
  };
  // Taken once and used across closing and reopening: the container stays and only its rows
  // change.
  const Node rows = InCard("leaderBoardGlobalListScrollView/Rows");
  Open(league("Player", 100));
  EXPECT_EQ(Text("Rows/2/Text_UserName"), "Player 2");
  // Read at once after the answer, while rows are still being added. The wait below gives the rest
  // time to arrive.
  EXPECT_LT(rows.Clones().size(), 100U);
  Wait(1);
  rows.ScrollToBottom();
  EXPECT_EQ(Text("Rows/100/Text_UserName"), "Player 100");
  // Closed while scrolled to the bottom, so that the next opening has to return to the top by
  // itself.
  Back();

  Open(league("Player", 100));
  EXPECT_EQ(Text("Rows/1/Text_UserName"), "Player 1");
  // Arrives while most of the 100 rows are still due. Exactly 12 a second later means that the
  // older build was stopped and its rows cleared.
  Answer(league("Rival", 12));
  Wait(1);
  EXPECT_EQ(rows.Clones().size(), 12U);
  rows.ScrollToBottom();
  EXPECT_EQ(Text("Rows/12/Text_UserName"), "Rival 12");
  Tap("Button_FriendsLeaderBoard");
  EXPECT_EQ(Text("FriendListScrollView/Text_NoRecord"), "");
}

TEST_F(LeaderboardTest, CountsDownToTheSecondAndStopsAtZero) {
  SignIn();
  const auto inMilliseconds = [](int64_t span) { return Clock::instance->UnixMilliseconds() + span; };
  // 3 days and 4 hours are 76 hours, 4,565 minutes, 273,906 seconds. The extra 600 ms keep the
  // display at 06s while the panel opens. Seven seconds later 5m 6.6s has become 4m 59.6s, and the
  // fraction is cut off.
  Open({{"ledge_end_timestamp", inMilliseconds((((3 * 24 + 4) * 60 + 5) * 60 + 6) * 1000 + 600)}});
  EXPECT_EQ(Text("Text_EndsIn"), "Ends In:  03d : 04h : 05m : 06s");
  Wait(7);
  EXPECT_EQ(Text("Text_EndsIn"), "Ends In:  03d : 04h : 04m : 59s");

  // One end passes during the wait, one is long past, and the last is so low that subtracting the
  // present time from it would overflow 64 bits. All three must stop at zero.
  for (const int64_t end : {inMilliseconds(1500), inMilliseconds(-90'000), INT64_MIN}) {
    Back();
    // Cleared for each round, because the check below wants exactly one line: a timer that kept
    // running past zero would log more.
    errors.clear();
    Open({{"ledge_end_timestamp", end}});
    Wait(2);
    EXPECT_EQ(Text("Text_EndsIn"), "Ends In:  00d : 00h : 00m : 00s");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("League Ends In Timer Is Over")));
  }
}

TEST_F(LeaderboardTest, ShowsTheLeaguesAndPassesOverWhatHasNoRow) {
  user = With(user, {{"ledgeObj", {{"ledge", 5}}}});
  SignIn();
  // The prizes have places for 1, 2 and 3-9, so the one for rank 10 is left out. Of the leagues,
  // -1 and 5 have no row and are skipped without disturbing the rest.
  Open({{"ledge_winning_price",
         Json::Array({Prize("1", "900", 2), Prize("2", "40", 1), Prize("3-9", "30", 2), Prize("10", "777", 2)})},
        {"overview", Json::Array({Overview(-1, "Tin"), Overview(1, "Argent"), Overview(5, "Myth")})},
        {"previous_winner", Json::Array({Player("a", "Ann"), Player("b", "Bo%20Li", 20000)})}});
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Undefined!", "900", "40", "3-9"}));
  EXPECT_THAT(Texts(), Not(Contains("777")));
  EXPECT_EQ(InCard("Panel_League/Panel_Prizes/Second/Text_PrizeAmount/Image_CoinOrDiamond").Picture(), "diamond");

  Tap("Button_LeagueInfo");
  // The id picks the row and the server supplies the caption: id 1 fills the row Silver with the
  // name "Argent".
  EXPECT_EQ(Text("Panel_Overview/Silver/Text_LeagueName"), "Argent");
  EXPECT_THAT(Texts(), Not(Contains(testing::AnyOf("Tin", "Myth"))));
  Tap("Button_Result");
  EXPECT_EQ(Text("LastWeek/Rows/2/Text_UserName"), "Bo Li");
  EXPECT_EQ(Text("LastWeek/Rows/2/Text_CoinAmount"), "20,000");
}

TEST_F(LeaderboardTest, ARefusalOrALostLinkIsTold) {
  SignIn();
  Tap("Button_Leaderboard");
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Fetching Data..");
  server.Push("response_ledgeleaderbourd", {{"status", false}, {"message", "Not%20now"}});
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  EXPECT_EQ(Text("Text_DialogueMessage"), "Not now");
  Tap("Button_Ok");

  server.DropLink();
  Tap("Button_Leaderboard");
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  // Still 1, from the first tap: without a link the game tells the user and sends nothing.
  EXPECT_EQ(server.Count("request_ledgeleaderbourd"), 1);
}

TEST_F(LeaderboardTest, APrizeStaysUntilItIsClaimedWhateverItsKind) {
  SignIn();
  // 2 and 1 are the kinds the prizes above use; 7 is unknown and must still be shown and
  // claimable. Only 2 brings the coin box.
  for (const int kind : {2, 1, 7}) {
    SCOPED_TRACE(kind);
    // Opens another panel first, so that the prize has to survive the back key that closes it.
    Tap("Button_Setting");
    GrantPrize(kind);
    Back();
    EXPECT_THAT(OpenPanels(), ElementsAre("leagueWinnerBonusPanelParent"));
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"You came 1st", "League : King", "2,500"}));
    const Node chest = UIManager::instance->leagueWinnerBonusPanelParent.FindAll("Image_CoinBox").at(0);
    EXPECT_EQ(chest.IsActive(), kind == 2);

    Tap("Button_ClaimBonus");
    // Locked from the first tap on, so one prize cannot be claimed twice while the panel is still
    // closing.
    EXPECT_FALSE(CanTap("Button_ClaimBonus"));
    ASSERT_TRUE(WaitUntil([] { return OpenPanels().empty(); }, 4));
    // Both balances are taken from the message, whichever kind was won.
    EXPECT_EQ(Text("Text_UserCoin"), "5k");
    EXPECT_EQ(Text("Text_UserDiamonds"), "75");
  }
}

}  // namespace
