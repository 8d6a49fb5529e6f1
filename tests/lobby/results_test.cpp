/*
 * Fills the result panels with rows made by hand and reads back the texts, the turning chips and
 * the effects. No match is played: each test launches the game and opens a panel straight through
 * the UI manager.
 */
#include "lobby/panels/ui_manager.h"
#include "lobby/results/result_row.h"
#include "server/multi_player_manager.h"
#include "support/game_test.h"

namespace {

class Results : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    ui = UIManager::instance;
  }

  // The name is also the user id, so a test can make a row the user's own by setting USER_ID to
  // that name.
  static ResultRow Player(const std::string& name, const std::string& coins, const std::string& team = "") {
    return {.userName = name, .userId = name, .winningCoin = coins, .userDpIndex = 1, .teamId = team};
  }

  UIManager* ui = nullptr;
};

TEST_F(Results, GameOverShowsOnlyThisMatchsRowsAndStopsItsEffectsWhenClosed) {
  ui->ShowGameOverPanel(std::vector(5, Player("WWWWWWWWWWWWWWWWWWWW", "9876543210")), true);
  EXPECT_EQ(errors.size(), 1) << "the fifth player has no row";
  // The panel is filled again with two rows, so whatever the earlier rows left in the third place
  // must be gone.
  ui->ShowGameOverPanel({Player("Ann", "12500"), {.userName = "Bob"}}, true);
  EXPECT_EQ(Text("Panel_FirstPlayerWinInfo/Text_CoinAmount"), "12,500");
  EXPECT_EQ(Text("Panel_SecondPlayerWinInfo/Text_PlayerName"), "Bob");
  EXPECT_EQ(Text("Panel_SecondPlayerWinInfo/Text_CoinAmount"), "");
  EXPECT_EQ(Text("Panel_ThirdPlayerWinInfo/Text_PlayerName"), "");
  EXPECT_THAT(audio->played, testing::IsSupersetOf({"gameFinish", "rocket"}));

  const Node chip = ui->gameOverPanelParent.FindAll("Image_BackRotationImage").front();
  Wait(1);
  const float turned = chip.Rotation();
  EXPECT_NEAR(turned, -72, 2);
  Tap("Button_Home");
  Wait(1);
  // The node was kept from before the close; a chip still turning would be some 72 degrees further
  // on by now.
  EXPECT_EQ(chip.Rotation(), turned);
  EXPECT_FALSE(ui->gameOverPanelParent.Find("Fireworks").IsClipPlaying("Celebration"));
}

TEST_F(Results, TheWinnerPanelShowsOneLayoutAtATime) {
  ui->ShowWinnerPanel({Player("Ann", "900"), Player("Me", "300")});
  EXPECT_EQ(Text("Panel_FirstPlayerWinInfo/Text_PlayerName"), "Ann");
  EXPECT_EQ(Text("Panel_SecondPlayerWinInfo/Text_PlayerName"), "Me");

  ui->ShowWinnerPanel({Player("Me", "1800")});
  EXPECT_EQ(Text("Panel_SingleInfoPlayerWinPanel/Text_CoinAmount"), "1,800");
  EXPECT_THAT(Texts(), Not(Contains("Ann")));
}

TEST_F(Results, TeamsAreSortedIntoWinnersAndOthers) {
  MultiPlayerManager::instance->USER_ID = "Me";
  // Rows keep their order within a team: B holds Bob and Me, A holds Ann and Cid. The winners'
  // amount is 12500 from Me, not Bob's 7.
  ui->ShowTeamUpGameOverPanel(
      {Player("Ann", "0", "A"), Player("Bob", "7", "B"), Player("Cid", "0", "A"), Player("Me", "12500", "B")}, "B");
  EXPECT_EQ(Text("Panel_WinnerTeam/Text_TeamName"), "Team : B");
  EXPECT_EQ(Text("Panel_WinnerTeam/Panel_FirstPlayerWinInfo/Text_PlayerName"), "Bob");
  EXPECT_EQ(Text("Panel_OtherTeam/Panel_SecondPlayerWinInfo/Text_PlayerName"), "Cid");
  EXPECT_EQ(Text("Panel_WinnerTeam/Text_CoinAmount"), "12500");
}

}  // namespace
