/*
 * Plays the tutorial through its buttons twice: the first run is quit after a roll and a tap on a
 * token, the second goes to its end. The stored flag must still be 0 after the quit, and 1 once
 * the finished run is left by the home button.
 */
#include "offline/tutorial_game_play_manager.h"
#include "platform/services/preferences.h"
#include "support/game_test.h"

using Tutorial = GameTest;

TEST_F(Tutorial, TakesTwoRollsAndTwoMovesAlsoAfterOneWasLeftHalfWay) {
  const auto guide = [] { return Text("tutorialGuideMessageText"); };
  const auto roll = [this] {
    Tap("DiceHandller");
    Wait(0.5);
  };
  Launch();
  Tap("Button_Tutorial");
  roll();
  Tap("Token 1_Sprite");
  Back();
  EXPECT_EQ(Text("confirmationPanel/Panel_PanelImage/Text_Title"), "Quit?");
  Tap("Button_Yes");
  Wait(1);
  EXPECT_EQ(Preferences::instance->GetInt("check_play_game_tutorial"), 0);

  Tap("Button_Tutorial");
  EXPECT_EQ(guide(), "Tap on the dice for roll the dice.");
  roll();
  EXPECT_EQ(guide(), "Now tap on the token for move token.");
  Tap("Token 2_Sprite");
  Wait(0.5);
  roll();
  // The token moved first is the one that must move again, so the other cannot be tapped after the
  // second roll.
  EXPECT_FALSE(CanTap("Token 1_Sprite"));
  Tap("Token 2_Sprite");
  Wait(1.8);
  EXPECT_EQ(guide(), "Welldone. Tutorial Completed Successfully.");
  const int index = TutorialGamePlayManager::instance->Player().myTokens[2].currentPositionIndex;
  EXPECT_TRUE(index >= 1 && index <= 5) << index;

  Tap("Button_Home");
  EXPECT_EQ(Preferences::instance->GetInt("check_play_game_tutorial"), 1);
  EXPECT_TRUE(CanTap("Button_Tutorial"));
}
