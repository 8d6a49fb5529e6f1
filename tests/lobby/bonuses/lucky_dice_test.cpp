/*
 * Plays the lucky die against answers pushed by the test: the free and the paid table of rewards,
 * a roll from the tap to the collected reward, and the ways a roll can be cut short. The tap sends
 * the request and the die keeps rolling until the answer comes; only then do the face, the reward
 * and the flight to the wallet follow, each at its own time. The waits in the tests are set close
 * around those times, so a change to the animation's lengths shows up here.
 */
#include "lobby/countdown_text.h"
#include "lobby/panels/ui_manager.h"
#include "support/server_test.h"

namespace {

constexpr const char* kRoll = "request_rolldice_bonus";

class LuckyDice : public ServerTest {
 protected:
  // With 0 seconds the free roll is ready; otherwise a roll is possible only from those held.
  void Open(double secondsToFreeRoll, int rollsHeld) {
    user = With(user, {{"lucky_roll_remain_seconds", secondsToFreeRoll}, {"lucky_roll_remain_counter", rollsHeld}});
    SignIn();
    Tap("Button_LuckyDice");
  }

  // The reward is 1234 of the given kind, 1 for diamonds and 2 for coins, but the wallet is set by
  // the two balances, 900 coins and 77 diamonds, whichever kind was rolled.
  void Answer(int face, int kind) {
    server.Push("response_rolldice_bonus",
                ForClaim(kRoll, {{"status", true},
                                 {"lucky_roll_obj", {{"dice", face}, {"bonus_type", kind}, {"bonus_value", 1234}}},
                                 {"lucky_roll_remain_counter", 1},
                                 {"lucky_roll_remain_seconds", 600},
                                 {"user_coin", "900"},
                                 {"user_diamond", "77"}}));
  }

  static std::string Picture(const std::string& path) {
    return UIManager::instance->luckyDicePanelParent.Find("Panel_LuckyDice/" + path).Picture();
  }
  static std::string Die() { return Picture("Panel_Rolling/Button_Roll/Image_Dice"); }

  // Ends by closing the panel, so a test that goes on has to open it again.
  void ExpectAtRest() {
    EXPECT_EQ(Die(), "die_logo");
    EXPECT_TRUE(CanTap("Button_Roll"));
    EXPECT_TRUE(CanTap("Button_Close"));
    Back();
    EXPECT_THAT(OpenPanels(), IsEmpty());
  }
};

// 3725.9 seconds are 3600 + 120 + 5, and the fraction is dropped. 90,000 seconds are 25 hours, of
// which whole days fall away and one hour is left. Even a number far beyond any integer type must
// give eight characters.
TEST(Countdown, ShowsWholeHoursMinutesAndSecondsOfADay) {
  EXPECT_EQ(CountdownText(3725.9), "01:02:05");
  EXPECT_EQ(CountdownText(90'000), "01:00:00");
  EXPECT_EQ(CountdownText(1e300).size(), 8);
}

TEST_F(LuckyDice, OffersOnlyThePurchaseUntilTheFreeRollIsReady) {
  // With neither a free roll nor one held, the panel shows the paid table and puts the offer in
  // the centre. Once the five seconds are over the same tile shows a tenth, 150 for 1500, and the
  // offer is gone.
  Open(5, 0);
  EXPECT_EQ(Text("Text_RewardsTitle"), "10X Better Rewards");
  EXPECT_EQ(Text("Tile_3/Text_Amount"), "1500");
  EXPECT_EQ(Picture("Panel_Tiles/Tile_2/Image_CoinOrDiamond"), "diamond");
  EXPECT_FALSE(CanTap("Button_Roll"));
  EXPECT_NE(Text("Panel_BuyMoreCenter/Text_Product"), "");
  EXPECT_EQ(Text("Panel_BuyMoreBottom/Text_Product"), "");

  Wait(6);
  EXPECT_EQ(Text("Text_RewardsTitle"), "Free Rewards");
  EXPECT_EQ(Text("Tile_3/Text_Amount"), "150");
  EXPECT_EQ(Text("Text_TapHere"), "Tap Here To Roll Free Dice");
  EXPECT_EQ(Text("Panel_BuyMoreCenter/Text_Product"), "");
  EXPECT_EQ(Text("Text_FreeLuckyDiceRemainTimeCounter"), "");
  EXPECT_TRUE(CanTap("Button_Roll"));
  EXPECT_TRUE(
      UIManager::instance->luckyDiceButtonParentOnMainMenu.IsClipPlaying("LuckyDiceButtonAnimationInHomeScreen"));
}

TEST_F(LuckyDice, HoldsThePanelFromTheTapUntilTheRewardIsPutAway) {
  Open(0, 1);
  Tap("Button_Roll");
  // No answer has come yet, so the die must still be rolling after three seconds.
  Wait(3);
  EXPECT_THAT(Die(), HasSubstr("die_roll"));
  EXPECT_EQ(server.Last(kRoll)["user_id"].Text(), kUserId);
  // This user still has a free roll ready. Taken at face value it would unlock the button in the
  // middle of the roll.
  server.Push("user_data", {{"status", true}, {"data", user}});
  EXPECT_FALSE(CanTap("Button_Roll")) << "fresh user data offers no second roll";

  Answer(5, 1);
  // The reward appears about two seconds after the answer: at 1.9 the face is up but nothing can
  // be collected, and at 2.1 the amount shows. The diamonds in the header stay at 50 until the
  // reward is collected.
  Wait(1.9);
  EXPECT_EQ(Die(), "die_5");
  EXPECT_FALSE(CanTap("Button_Collect"));
  Wait(0.2);
  EXPECT_EQ(Text("Image_LuckyDiceBonus/Text_Amount"), "1234");
  EXPECT_EQ(Picture("Panel_Reward/Panel_LuckyDiceBonusRewardPanel/Image_LuckyDiceBonus/Image_CoinOrDiamond"),
            "diamond");
  EXPECT_EQ(Text("Text_UserDiamonds"), "50");

  Tap("Button_Collect");
  // After 4.3 seconds the new balance is in the header, but the panel is still held; 0.3 later it
  // is free. It now shows the paid table, since the next free roll is 600 seconds off and one roll
  // is held.
  Wait(4.3);
  Back();
  EXPECT_FALSE(CanTap("Button_Close"));
  EXPECT_EQ(TopPanel(), "luckyDicePanelParent");
  EXPECT_EQ(Text("Text_UserDiamonds"), "77");
  Wait(0.3);
  EXPECT_EQ(Text("Tile_1/Text_Amount"), "500");
  EXPECT_EQ(Text("Text_TapHere"), "Tap Here To Roll Dice");
  EXPECT_EQ(Text("Image_Counter/Text"), "1");
  ExpectAtRest();
}

TEST_F(LuckyDice, ARefusedRollEndsAtOnce) {
  Open(600, 2);
  Tap("Button_Roll");
  server.Push("response_rolldice_bonus", ForClaim(kRoll, {{"status", false}, {"message", "No dice"}}));
  EXPECT_EQ(Text("Text_DialogueMessage"), "No dice");
  Tap("Button_Ok");
  ExpectAtRest();
}

// The answer may have been lost with the link after the server had rolled: the roll is asked for again, and shown.
TEST_F(LuckyDice, ARollWhoseLinkDropsEndsAndIsAskedForAgainAtTheSignInToShowItsFace) {
  Open(600, 2);
  Tap("Button_Roll");
  // Kept to compare with the second request, which must carry the same id: it asks for the roll
  // already made, not for a new one.
  const std::string claim = server.Last(kRoll)["claim_id"].Text();
  server.DropLink();
  Settle();
  EXPECT_EQ(Text("Text_DialogueMessage"),
            "You are not connected to server... It will be sent again at your next sign-in.");
  Tap("Button_Ok");
  Back();
  EXPECT_THAT(OpenPanels(), IsEmpty());

  Reconnect();
  EXPECT_EQ(server.Count(kRoll), 2);
  EXPECT_EQ(server.Last(kRoll)["claim_id"].Text(), claim);
  Answer(1, 2);
  Wait(2.1);
  EXPECT_EQ(TopPanel(), "luckyDicePanelParent");
  EXPECT_EQ(Die(), "die_1");
  EXPECT_EQ(Text("Image_LuckyDiceBonus/Text_Amount"), "1234");
  Tap("Button_Collect");
  Wait(4.6);
  EXPECT_EQ(Text("Text_UserCoin"), "900");
  ExpectAtRest();
  // The roll has been answered, so a further sign-in must not ask for it again: the count stays at
  // two.
  Reconnect();
  EXPECT_EQ(server.Count(kRoll), 2);
}

TEST_F(LuckyDice, AFaceOrKindOutsideItsTableIsPassedOver) {
  // Faces run from 1 to 6 and kinds from 1 to 2, so each pair breaks just one of the limits.
  for (const auto& [face, kind] : {std::pair{0, 2}, {7, 2}, {3, 3}}) {
    const Json entry = {{"dice", face}, {"bonus_type", kind}, {"bonus_value", 9}};
    settings = With(settings, {{"lucky_roll_bonus", Json::Array({entry})}});
    Open(600, 2);
    // The rolls are held ones, so the paid table would show the entry's 9 as 90.
    EXPECT_THAT(Texts(), Not(Contains("90")));
    // Leaves only what the answer itself reports for the check below.
    errors.clear();
    Tap("Button_Roll");
    Answer(face, kind);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("The lucky die has no")));
    // The roll has no reward to show, yet the balance from the answer still counts.
    EXPECT_EQ(Text("Text_UserCoin"), "900");
    ExpectAtRest();
  }
}

// The first two moments lie before the reward appears at about two seconds, the last one after it.
// The balance must be in the header at once in all three cases.
TEST_F(LuckyDice, ClosingAllPanelsEndsARollAtAnyStage) {
  Open(600, 2);
  for (const double secondsAfterAnswer : {0.5, 1.2, 3.0}) {
    Tap("Button_Roll");
    Answer(2, 2);
    Wait(secondsAfterAnswer);
    UIManager::instance->CloseAllActivePanels();
    EXPECT_EQ(Text("Text_UserCoin"), "900");
    Tap("Button_LuckyDice");
    // Gives any step left over from the ended roll time to show itself. A die still in flight
    // would be found as a child of the reopened panel.
    Wait(3);
    EXPECT_FALSE(UIManager::instance->luckyDicePanelParent.Find("Panel_LuckyDice").Child("Image_FlyingDice"));
  }
  ExpectAtRest();
}

}  // namespace
