/*
 * Shows rewards to a signed-in user, by calls to UIManager or by pushed response_rewards events,
 * and collects them. Rewards share one panel, so those that come while it is open wait their turn.
 * A tap on a collect button starts a burst of about two and a half seconds, after which the
 * balance changes and the panel closes. The waits follow that timing and have to change with it.
 */
#include "lobby/panels/ui_manager.h"
#include "support/server_test.h"

using RewardsCollection = ServerTest;

TEST_F(RewardsCollection, TheNewBalanceShowsWhenTheBurstHasArrivedAndThenThePanelCloses) {
  SignIn();
  // The new balance is already stored before the reward shows, yet the label keeps the old 2.5k
  // until the burst has arrived.
  MultiPlayerManager::instance->myData.userCoin = "12600";
  UIManager::instance->ShowReward(true, "12500", "Well done");
  EXPECT_EQ(Text("Text_CoinOrDiamondAmount"), "12,500");
  // The back key must not close the panel, or the button tapped next would be gone.
  Back();

  Tap("Button_CollectCoinRewards");
  // The button goes dead at the first tap, so one reward cannot be collected twice.
  EXPECT_FALSE(CanTap("Button_CollectCoinRewards"));
  // Burst and label are checked on either side of the change: at 2.4 seconds the old balance, at
  // 2.6 the new one with the panel still open, at 2.8 no panel.
  Wait(2.4);
  EXPECT_THAT(Node::Root().FindAll("RewardBurst"), IsEmpty());
  EXPECT_EQ(Text("Text_UserCoin"), "2.5k");
  Wait(0.2);
  EXPECT_EQ(Text("Text_UserCoin"), "12.6k");
  EXPECT_EQ(TopPanel(), "rewardsCollectionPanelParent");
  Wait(0.2);
  EXPECT_THAT(OpenPanels(), IsEmpty());
}

TEST_F(RewardsCollection, ThePanelClosesFromUnderAMessageThatCameDuringTheBurst) {
  SignIn();
  UIManager::instance->ShowReward(false, "12500", "");
  // Diamonds are shown as they come, while the same amount in coins gets a thousands separator.
  EXPECT_EQ(Text("Text_CoinOrDiamondAmount"), "12500");
  Tap("Button_CollectDiamondRewards");
  // The message now lies on top, so the end of the burst has to close the reward panel itself and
  // not whichever panel is uppermost.
  UIManager::instance->ShowMessage("News");
  Wait(2.8);
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
}

TEST_F(RewardsCollection, CollectingBothRewardsClosesOnlyTheirPanel) {
  SignIn();
  Tap("Button_Setting");
  // This call fills the panel, and opening it is a separate step.
  UIManager::instance->SetRewardsCollectionOnPanel("700", "7", true, false, "");
  UIManager::instance->OpenPanel(UIManager::instance->rewardsCollectionPanelParent);
  Tap("Button_CollectBothRewards");
  Wait(2.8);
  EXPECT_THAT(OpenPanels(), ElementsAre("settingPanel"));
}

TEST_F(RewardsCollection, GrantsThatArriveTogetherAreEachShownAndCollectedInTurn) {
  SignIn();
  const auto grant = [this](int kind, const char* coins, const char* diamonds) {
    server.Push(
        "response_rewards",
        {{"status", true}, {"reward_coins", coins}, {"reward_diamond", diamonds}, {"iscoin_diamond_flag", kind}});
  };
  grant(1, "700", "0");
  grant(3, "800", "8");
  // A reward shown by a direct call joins the same queue as the grants from the server.
  UIManager::instance->ShowReward(false, "9", "");
  EXPECT_THAT(OpenPanels(), ElementsAre("rewardsCollectionPanelParent"));
  // Each amount occurs in one reward alone, so finding it proves which of the three is on show.
  for (const auto& [button, amount] :
       {std::pair{"CoinRewards", "700"}, {"BothRewards", "800"}, {"DiamondRewards", "9"}}) {
    EXPECT_THAT(Texts(), Contains(amount)) << amount;
    Tap(Concat("Button_Collect", button));
    Wait(2.8);
  }
  EXPECT_THAT(OpenPanels(), IsEmpty());
}

TEST_F(RewardsCollection, AGrantIsOfferedByItsKindAndAnUnknownKindOnlyChangesTheWallet) {
  const auto grant = [this](int kind) {
    SignIn();
    server.Push("response_rewards", {{"status", true},
                                     {"reward_coins", "700"},
                                     {"reward_diamond", "7"},
                                     {"user_coin", "900"},
                                     {"user_diamond", "57"},
                                     {"iscoin_diamond_flag", kind}});
  };
  for (const auto& [kind, button] : {std::pair{1, "CoinRewards"}, {2, "DiamondRewards"}, {3, "BothRewards"}}) {
    grant(kind);
    // Kind 2 offers diamonds alone, so the 700 coins in the same grant must not appear.
    EXPECT_EQ(std::ranges::count(Texts(), "700"), kind == 2 ? 0 : 1) << kind;
    Tap(Concat("Button_Collect", button));
    Wait(2.8);
    EXPECT_THAT(OpenPanels(), IsEmpty());
    EXPECT_EQ(Text("Text_UserDiamonds"), "57");
  }
  // No panel fits kind 4, but the balances in the grant still count and the kind is reported as an
  // error.
  grant(4);
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_EQ(Text("Text_UserCoin"), "900");
  EXPECT_THAT(errors, Contains(HasSubstr("kind 4")));
}

TEST_F(RewardsCollection, AGrantThatWaitsComesAfterTheMessageThatClosedThePanelBeforeIt) {
  SignIn();
  for (const auto& [kind, coins, diamonds] : {std::tuple{1, "700", "0"}, {2, "0", "8"}}) {
    server.Push(
        "response_rewards",
        {{"status", true}, {"reward_coins", coins}, {"reward_diamond", diamonds}, {"iscoin_diamond_flag", kind}});
  }
  // The refusal's message takes the place of the first reward panel while the second grant is
  // still waiting.
  server.Push("response_update_userdata", {{"status", false}, {"message", "That name is taken."}});
  Settle();
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));

  Tap("Button_Ok");
  Settle();
  EXPECT_THAT(OpenPanels(), ElementsAre("rewardsCollectionPanelParent"));
  // The 8 belongs to the second grant, so the first is not shown again.
  EXPECT_EQ(Text("Text_CoinOrDiamondAmount"), "8");
  Tap("Button_CollectDiamondRewards");
  Wait(2.8);
  EXPECT_THAT(OpenPanels(), IsEmpty());
}

// The waiting grants are of the account that was signed in when they came, and go with it.
TEST_F(RewardsCollection, GrantsStillWaitingAreNotShownToTheNextAccount) {
  SignIn();
  for (const char* coins : {"700", "800"}) {
    server.Push("response_rewards", {{"status", true}, {"reward_coins", coins}, {"iscoin_diamond_flag", 1}});
  }
  // At this point the 700 is on show and the 800 waits. Both must be gone before the next account
  // signs in.
  server.Push("session_expired", {{"message", "Signed in elsewhere"}});
  Settle();
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  Tap("Button_Ok");
  Tap("Button_GuestLogin");
  Settle();
  EXPECT_THAT(Texts(), Not(Contains("800")));
  EXPECT_THAT(OpenPanels(), Not(Contains("rewardsCollectionPanelParent")));
}
