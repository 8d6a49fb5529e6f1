// What asks for the user's attention after a while: the local reminders and the rate-us dialogue.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "platform/clock.h"
#include "support/server_test.h"

namespace {

// In milliseconds, the unit of Clock::UnixMilliseconds: 60 * 60 * 1000.
constexpr int64_t kHour = 3'600'000;

// Shifts the clock without waiting, so the game still needs a Settle or a new start to notice. A
// negative span turns time back.
void Skip(int64_t milliseconds) { Clock::instance->Set(Clock::instance->UnixMilliseconds() + milliseconds); }

class Reminders : public ServerTest {
 protected:
  // The bonus has to be claimable in the user's data before SignIn hands it to the game. The claim
  // then leaves one daily reminder pending for each test.
  void SetUp() override {
    user = With(user, {{"daily_reward_remain_seconds", 0}});
    SignIn();
    ClaimDailyBonus();
  }

  // The answer must come between the two taps: Button_ClaimBonus asks the server, and
  // Button_CollectBonus takes what it granted.
  void ClaimDailyBonus() {
    Tap("Button_DailyBonus");
    Tap("Button_ClaimBonus");
    server.Push("response_dailybonus_claim", With(user, {{"status", true}, {"daily_bonus_coin", "500"}}));
    Tap("Button_CollectBonus");
    Wait(3);
  }

  // Without a desktop to show it, a notification is a toast.
  std::string ShownAfter(int64_t milliseconds) {
    // Gives an earlier toast time to go, so that the text read below belongs to the skipped span.
    Wait(4);
    Skip(milliseconds);
    Settle();
    return Text("Toast");
  }
};

TEST_F(Reminders, TheDailyBonusIsAnnouncedOnceAfterTwoHoursAlsoInALaterRun) {
  SignIn();
  // One minute short of two hours shows nothing; the next two minutes bring the total to just over
  // two hours. The new SignIn before it shows that the reminder outlives the run that set it.
  EXPECT_EQ(ShownAfter(2 * kHour - 60'000), "");
  EXPECT_EQ(ShownAfter(120'000), "Your daily bonus is ready, Claim now.");
  SignIn();
  EXPECT_EQ(ShownAfter(3 * kHour), "");
}

TEST_F(Reminders, OneThatFellDueWhileTheGameWasClosedIsShownAtTheNextStart) {
  SignIn();
  // A claim made three hours back falls due two hours later, which is one hour before the time the
  // clock showed at first.
  Skip(-3 * kHour);
  ClaimDailyBonus();
  SignIn();
  EXPECT_EQ(Text("Toast"), "Your daily bonus is ready, Claim now.");
  SignIn();
  EXPECT_EQ(ShownAfter(kHour), "");
}

TEST_F(Reminders, TheLuckyDiceReplacesThePendingOne) {
  SignIn();
  Tap("Button_LuckyDice");
  Tap("Button_Roll");
  const Json roll = {{"dice", 1}, {"bonus_type", 2}, {"bonus_value", 500}};
  server.Push("response_rolldice_bonus", With(user, {{"status", true}, {"lucky_roll_obj", roll}}));
  Wait(2.1);
  Tap("Button_Collect");
  // The daily reminder would have come after two hours. Silence for 23 shows that the dice
  // replaced it, and one hour more completes the dice's own 24.
  EXPECT_EQ(ShownAfter(23 * kHour), "");
  EXPECT_EQ(ShownAfter(kHour), "Your lucky dice bonus is ready, Claim now.");
}

class RateUs : public ServerTest {
 protected:
  // Plays no match but sets its outcome and runs the check directly. A dialogue that opens stays
  // open, so the caller must close it before asking again, or the old one would count as a new
  // one.
  static bool AsksAfterAMatch(bool won) {
    MultiPlayerManager::instance->isUserIsWinAtFirstRank = won;
    MainMenuCanvas::instance->CheckAllowToShowRateUsDialogue();
    return TopPanel() == "rateUsDialoguePanel";
  }
};

TEST_F(RateUs, AsksAWinnerAtMostOnceADayUntilARatingIsGiven) {
  SignIn();
  EXPECT_FALSE(AsksAfterAMatch(true)) << "not on the first day";
  Skip(25 * kHour);
  // A defeat neither asks nor uses up the day's chance: the win right after it does ask.
  EXPECT_FALSE(AsksAfterAMatch(false));
  ASSERT_TRUE(AsksAfterAMatch(true));
  UIManager::instance->CloseCurrentActivePanel();

  // Exactly 24 hours after the last question is still too early; one second more is enough.
  // Closing the dialogue without rating only postpones it.
  Skip(24 * kHour);
  EXPECT_FALSE(AsksAfterAMatch(true));
  Skip(1000);
  ASSERT_TRUE(AsksAfterAMatch(true));
  Tap("Button_RateUs");
  EXPECT_THAT(device->opened, ElementsAre(build_settings::kPlayLink));
  // More than 41 days later a winner is still not asked, since tapping the rate button ended it
  // for good.
  Skip(1000 * kHour);
  EXPECT_FALSE(AsksAfterAMatch(true));
}

}  // namespace
