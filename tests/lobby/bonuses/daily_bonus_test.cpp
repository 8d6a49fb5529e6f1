/*
 * Takes the daily bonus through its countdown, claim, chest and flying coins, with the test
 * playing the server. The user data set before the sign-in decides how long the countdown runs,
 * and the pushed answer to the claim brings the new balance. The point watched throughout is when
 * that balance reaches the header: not with the answer, but once the chest is collected or its
 * panel is closed by force. The rest covers answers that are refused, late or lost, after which
 * the panel must still be closable.
 */
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "support/server_test.h"

namespace {

constexpr const char* kClaim = "request_dailybonus_claim";

class DailyBonus : public ServerTest {
 protected:
  // The seconds have to be in the user data before the sign-in, which is when the game gets them.
  // With 0 the bonus can be claimed at once.
  void OpenWhenDueIn(double seconds) {
    user = With(user, {{"daily_reward_remain_seconds", seconds}});
    SignIn();
    Tap("Button_DailyBonus");
  }

  void ClaimAndGrant() {
    Tap("Button_ClaimBonus");
    // The stored user changes along with the answer, so a later sign-in reports the same 4000
    // coins and does not take the header back to the old balance.
    user = With(user, {{"user_coin", "4000"}, {"daily_reward_remain_seconds", 7200}});
    server.Push("response_dailybonus_claim",
                ForClaim(kClaim, With(user, {{"status", true}, {"daily_bonus_coin", "1500"}, {"user_diamond", "51"}})));
    Settle();
  }

  // The chest on the main menu moves while a bonus is ready; this asks whether that clip is
  // playing.
  static bool Beckons() {
    return UIManager::instance->dailyBonusButtonParentOnMainMenu.IsClipPlaying("DailyBonusBoxButtonAnimation");
  }
};

TEST_F(DailyBonus, GoesFromCountdownToClaimToCollectedAndBack) {
  OpenWhenDueIn(6);
  EXPECT_EQ(Text("Panel_DailyBonus/Text_Message"), "Your free coins ready in :");
  // The last digit is left open, because some of the six seconds may already have passed.
  EXPECT_THAT(Text("Text_FreeCoinsRemainTimeCounter"), testing::StartsWith("00:00:0"));
  EXPECT_FALSE(CanTap("Button_ClaimBonus"));
  EXPECT_FALSE(Beckons());

  Wait(6);
  EXPECT_EQ(Text("Panel_DailyBonus/Text_Message"), "Congratulations you got free coins!");
  EXPECT_TRUE(Beckons());

  ClaimAndGrant();
  EXPECT_EQ(server.Last(kClaim)["user_id"].Text(), kUserId);
  EXPECT_EQ(Text("Text_ClaimCoinAmount"), "1,500");
  EXPECT_THAT(audio->played, Contains("dailyBonus"));
  EXPECT_EQ(Text("Text_UserCoin"), "2.5k") << "the coins show only once they are collected";
  // Back must not put the chest away: the collect button can still be tapped after it. The second
  // press finds the coins in flight and must not close the panel either.
  Back();
  Tap("Button_CollectBonus");
  EXPECT_FALSE(CanTap("Button_DoubleUpWatchVideo"));
  Back();
  EXPECT_EQ(TopPanel(), "dailyBonusPanelParent") << "it stays from the claim until the coins have flown";

  Wait(3);
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_EQ(Text("Text_UserCoin"), "4k");
  EXPECT_EQ(Text("Text_UserDiamonds"), "51");
  EXPECT_FALSE(Beckons());
  Tap("Button_DailyBonus");
  // 7200 seconds would read 02:00:00; with up to ten of them gone since the answer, the text
  // starts with 01:59:5.
  EXPECT_THAT(Text("Text_FreeCoinsRemainTimeCounter"), testing::StartsWith("01:59:5"));
  Tap("Button_ClosePanel");
}

// The event's payload means nothing, whatever it is.
TEST_F(DailyBonus, TheChestBeckonsWhenTheServerSaysTheBonusIsReady) {
  // Ten minutes are left, so the countdown itself gives the chest no reason to move.
  user = With(user, {{"daily_reward_remain_seconds", 600}});
  SignIn();
  for (const Json& payload : {Json(), Json("ready"), Json(1), Json::Array({}), Json::Object()}) {
    // Stops the clip before each payload; otherwise the first event would make all later checks
    // pass.
    MainMenuCanvas::instance->DoDailyBonusButtonAnimation(false);
    server.Push("daily_bonus_founded", payload);
    EXPECT_TRUE(Beckons()) << payload.Dump();
  }
}

TEST_F(DailyBonus, AClaimThatIsRefusedOrLostLeavesThePanelClosable) {
  OpenWhenDueIn(0);
  Tap("Button_ClaimBonus");
  // A second tap while the answer is awaited must not send a second claim, as the count of one
  // shows.
  Tap("Button_ClaimBonus");
  Tap("Button_ClosePanel");
  EXPECT_EQ(server.Count(kClaim), 1);
  server.Push("response_dailybonus_claim", ForClaim(kClaim, {{"status", false}, {"message", "Not yet"}}));
  EXPECT_EQ(Text("Text_DialogueMessage"), "Not yet");
  Tap("Button_Ok");
  Tap("Button_ClosePanel");

  Tap("Button_DailyBonus");
  Tap("Button_ClaimBonus");
  // A lost link ends the wait just as a refusal does, but the claim is kept and goes out again at
  // the next sign-in.
  server.DropLink();
  Settle();
  EXPECT_EQ(Text("Text_DialogueMessage"),
            "You are not connected to server... It will be sent again at your next sign-in.");
  Tap("Button_Ok");
  Tap("Button_ClosePanel");
  EXPECT_THAT(OpenPanels(), IsEmpty());
}

// A chest can lose its buttons in two ways: by a new sign-in and by the closing of all panels.
// Either way the cross must work, or the player could not leave the panel.
TEST_F(DailyBonus, AnOpenChestThatLosesItsButtonsGetsItsCrossBack) {
  OpenWhenDueIn(0);
  ClaimAndGrant();
  Reconnect();
  EXPECT_EQ(Text("Text_UserCoin"), "4k");
  Tap("Button_ClosePanel");

  OpenWhenDueIn(0);
  ClaimAndGrant();
  UIManager::instance->CloseAllActivePanels();
  Tap("Button_DailyBonus");
  // The reopened panel has forgotten the amount of the chest that was closed.
  EXPECT_EQ(Text("Text_ClaimCoinAmount"), "");
  Tap("Button_ClosePanel");
  EXPECT_THAT(OpenPanels(), IsEmpty());
}

// The next bonus may fall due while the last is still in its chest, which stays until it is collected.
TEST_F(DailyBonus, AChestStillOpenWhenTheNextBonusIsDueCanBeCollected) {
  OpenWhenDueIn(0);
  Tap("Button_ClaimBonus");
  server.Push(
      "response_dailybonus_claim",
      ForClaim(kClaim,
               With(user, {{"status", true}, {"daily_bonus_coin", "500"}, {"daily_reward_remain_seconds", 2}})));
  // The answer puts the next bonus two seconds away, so it falls due here with the chest still
  // open. The claim button must not take the chest's place.
  Wait(3);
  EXPECT_FALSE(CanTap("Button_ClaimBonus"));
  Tap("Button_CollectBonus");
  Wait(3);
  EXPECT_THAT(OpenPanels(), IsEmpty());
}

TEST_F(DailyBonus, CoinsThatWillNotFlyShowInTheWalletAtOnce) {
  OpenWhenDueIn(0);
  Tap("Button_ClaimBonus");
  server.Push("response_dailybonus_claim", ForClaim(kClaim, With(user, {{"status", true},
                                                                        {"daily_bonus_coin", "1500"},
                                                                        {"user_coin", "4000"},
                                                                        {"daily_reward_remain_seconds", 7200}})));
  Settle();
  // The answer already holds 4000 coins, but the header keeps the old balance for the flight.
  // Closing all panels cancels the flight and must write the new balance at once.
  EXPECT_EQ(Text("Text_UserCoin"), "2.5k");
  UIManager::instance->CloseAllActivePanels();
  EXPECT_EQ(Text("Text_UserCoin"), "4k");
}

}  // namespace

namespace {

// A bonus whose answer was lost is asked for again at the sign-in, where the server may also hand over a referral
// bonus: the chest of the bonus must still be seen before its coins are put away.
TEST_F(DailyBonus, AChestAskedForAgainAtTheSignInOutlivesAPrizeHandedOverThere) {
  OpenWhenDueIn(0);
  Tap("Button_ClaimBonus");
  server.DropLink();
  Settle();
  Tap("Button_Ok");
  Tap("Button_ClosePanel");
  Reconnect();
  server.Push("response_dailybonus_claim",
              ForClaim(kClaim, With(user, {{"status", true}, {"daily_bonus_coin", "1500"}, {"user_coin", "4000"}})));
  // Pushed right behind the answer to the claim, so that the prize arrives while the chest is
  // still on its way to the screen. Its balance of 5000 is the 4000 after the bonus plus the 1000
  // of the referral.
  server.Push("response_referral", {{"status", true},
                                    {"ref_type", 1},
                                    {"new_referral_count", "1"},
                                    {"receiver_referral_baseamount", "1000"},
                                    {"receiver_referral_totalamount", "1000"},
                                    {"user_coin", "5000"}});
  Settle();
  // The daily bonus has a button of the same name, hence the path with the panel in it.
  Tap("Panel_ReferralBonus/Button_ClaimBonus");
  Wait(3);
  EXPECT_TRUE(CanTap("Button_CollectBonus")) << "the chest was put away unseen";
}

}  // namespace
