#include "lobby/panels/ui_manager.h"
#include "server/multi_player_manager.h"
#include "support/game_test.h"

using RewardsCollection = GameTest;

TEST_F(RewardsCollection, TheNewBalanceShowsWhenTheBurstHasArrivedAndThenThePanelCloses) {
  Launch();
  MultiPlayerManager::instance->myData.userCoin = "12600";
  UIManager::instance->ShowReward(true, "12500", "Well done");
  EXPECT_EQ(Text("Text_CoinOrDiamondAmount"), "12,500");
  Back();

  Tap("Button_CollectCoinRewards");
  EXPECT_FALSE(CanTap("Button_CollectCoinRewards"));
  Wait(2.4);
  EXPECT_THAT(Node::Root().FindAll("RewardBurst"), IsEmpty());
  EXPECT_EQ(Text("Text_UserCoin"), "100");
  Wait(0.2);
  EXPECT_EQ(Text("Text_UserCoin"), "12.6k");
  EXPECT_EQ(TopPanel(), "rewardsCollectionPanelParent");
  Wait(0.2);
  EXPECT_THAT(OpenPanels(), IsEmpty());
}

TEST_F(RewardsCollection, ThePanelClosesFromUnderAMessageThatCameDuringTheBurst) {
  Launch();
  UIManager::instance->ShowReward(false, "12500", "");
  EXPECT_EQ(Text("Text_CoinOrDiamondAmount"), "12500");
  Tap("Button_CollectDiamondRewards");
  UIManager::instance->ShowMessage("News");
  Wait(2.8);
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
}
