// Real games against the development server.
#include <gmock/gmock.h>

#include "lobby/profile/avatars.h"
#include "platform/text.h"
#include "support/fake_server.h"
#include "support/match_table.h"

namespace {

constexpr const char* kOwnPicture = "userUpperProfileInfoPanel/Image_ProfileBack";
// The user's own line below the list, which shows a rank even if the user's row is scrolled out of
// sight.
constexpr const char* kOwnRank = "ownRankDataBottomSidePanelRefInLeaderBoardPanel/Image_NumberBackImage/Text_Number";

// Waits for the panel to come to the top, since answers from a real server take their time. The
// result has to be checked; the wait alone fails no test.
bool Reaches(DriveProcess& game, const std::string& topPanel) {
  return game.WaitUntil([&topPanel](const View& view) { return view.TopPanel() == topPanel; });
}

// Starts from the lobby and returns there. A player without a rank, shown as "-", yields 0, which
// fails both comparisons below instead of passing for a good place.
int RankOf(DriveProcess& game) {
  game.Tap("Button_Leaderboard");
  EXPECT_TRUE(Reaches(game, "leaderBoardPanel"));
  const std::string rank = game.Look().Text(kOwnRank);
  game.Tap("Button_Close");
  return static_cast<int>(ParseInteger(rank).value_or(0));
}

TEST(RealLeagues, AWinMovesThePlayerUpAndTheWeekEndsWithAPrize) {
  // The first player's last piece stands at 54 with the others on 56, while the opponent's are all
  // at -1, so the match is short and its winner hardly in doubt. 90000 coins cover the entry of
  // 50000.
  MatchTable table(2, ParseJson(R"({"start_positions": [[56, 56, 56, 54], [-1, -1, -1, -1]],
                                    "start_coins": 90000, "roomcoin_entrylist": [50000]})"));
  DriveProcess& ann = table.players[0];
  // A single coin this week puts her on the board, but low. The first place after the match is
  // then owed to the win.
  table.server.Post("/inspect/users/" + table.UserId(0), {{"weekCoins", 1}});
  EXPECT_GT(RankOf(ann), 3);

  table.JoinRandomRoom(2);
  table.PlayToTheResults();
  ann.Tap("Button_Home");
  ASSERT_TRUE(ann.WaitUntil([](const View& view) { return view.CanTap("Button_Leaderboard"); }));
  EXPECT_EQ(RankOf(ann), 1);

  // Read before the league closes, so that the claimed prize is the only thing that can change it.
  const std::string coins = ann.Look().Text("Text_UserCoin");
  table.server.Post("/inspect/close-league");
  ASSERT_TRUE(Reaches(ann, "leagueWinnerBonusPanelParent"));
  EXPECT_EQ(ann.Look().Text("Text_CoinOrDiamondAmount"), "5,000");
  ann.Tap("Button_ClaimBonus");
  ASSERT_TRUE(Reaches(ann, ""));
  EXPECT_NE(ann.Look().Text("Text_UserCoin"), coins);
  EXPECT_EQ(ann.Look().look["diagnostics"].Int(), 0);
}

TEST(RealLeagues, AnOpponentSeesTheNewNameAvatarAndCountry) {
  MatchTable table(2);
  DriveProcess& ann = table.players[0];
  DriveProcess& bob = table.players[1];
  // The server decides which avatar a new user gets, so another one is chosen: 2 if it is 1,
  // otherwise 1. Saving the same one would prove nothing.
  const bool isFox = table.server.Get("/inspect/users/" + table.UserId(0))["user_dp_id"].Int() == 1;
  const int avatar = isFox ? 2 : 1;

  ann.Tap(kOwnPicture);
  ann.Tap("Button_EditCountryDetails");
  ann.Tap("Countries/KE");
  ann.Tap("Button_Save");
  ASSERT_TRUE(Reaches(ann, "playerProfileInfoPanel"));
  ann.Tap("Button_EditProfile");
  ann.Tap(Concat("Button_Avatar", avatar));
  ann.Tap("InputField_UserName");
  // A tag, an accent, a plus and a percent sign are what markup or URL decoding would damage on
  // the way. The field is not emptied first, so the whole name is read back for the comparison.
  ann.Command("type <i>Zoë+%");
  const std::string name = ann.Look().Text("InputField_UserName");
  ASSERT_THAT(name, testing::HasSubstr("<i>Zoë+%"));
  ann.Tap("Button_Save");
  ASSERT_TRUE(Reaches(ann, ""));

  table.JoinRandomRoom(2);
  table.PlayTaps(1);
  bob.Tap("Profile2/Image_ProfileBack");
  const View profile = bob.Look();
  EXPECT_EQ(profile.Text("Panel_ProfileInfo/Text_UserName"), name);
  EXPECT_EQ(profile.Text("Text_CountryName"), "Kenya");
  EXPECT_EQ(profile.Text("Text_LeagueName"), "League : Bronze");
  // The avatar leaves no text to read, so the picture's name is asked for by the node's full path.
  const Json picture =
      bob.Command("picture Panels/playerProfileInfoPanel/Panel_ProfileInfo/Image_ProfileBack/RawImage_Profile");
  EXPECT_EQ(picture["picture"].Text(), BuiltInAvatar(avatar));
}

}  // namespace
