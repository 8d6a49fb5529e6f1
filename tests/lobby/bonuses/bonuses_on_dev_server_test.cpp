// Every bonus, by taps against the development server, ends with the server's balances in the header.
#include <gmock/gmock.h>

#include "support/dev_server.h"
#include "support/drive_process.h"

namespace {

constexpr double kSpeed = 10;

// Amounts stay below a thousand, which the header writes in full.
const Json kSmallAmounts = *Json::Parse(R"({
  "start_coins": 100, "start_diamonds": 10, "start_lucky_rolls": 1, "daily_bonus_coins": 30, "daily_bonus_diamonds": 1,
  "referral_sender_coin_amount": 50, "referral_receiver_coin_amount": 70,
  "lucky_roll_bonus": [{"dice": 4, "bonus_type": 2, "bonus_value": 7}]})");

// Every test starts with one guest signed in, who is account 0 on the server and holds the 100
// coins and 10 diamonds of the settings above.
class BonusesOnTheDevServer : public testing::Test {
 protected:
  BonusesOnTheDevServer() { game.SignInAsGuest(); }

  // The fatal assertion needs a function without a result, and it ends only this helper: the
  // caller goes on to its next step.
  static void Await(DriveProcess& player, const std::string& button) {
    ASSERT_TRUE(player.WaitUntil([&](const View& view) { return view.CanTap(button); })) << button;
  }

  // The game runs in a process of its own, and a button may depend on an answer or an animation,
  // so each one is awaited before it is tapped.
  static void TapInTurn(DriveProcess& player, const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
      Await(player, button);
      player.Tap(button);
    }
  }

  // `account` counts in the order of signing in.
  void ExpectInLobbyWith(DriveProcess& player, int coins, int diamonds, int account = 0) {
    // The play button can be tapped only when no panel covers the lobby. After that the server's
    // balance is checked against the expected number and the header against the server, so a
    // failure tells which side is off.
    Await(player, "Button_PlayOnline");
    const Json user = server.Get("/inspect/users").At(account);
    const View view = player.Look();
    EXPECT_EQ(user["coins"].Int(), coins);
    EXPECT_EQ(user["diamonds"].Int(), diamonds);
    EXPECT_EQ(view.Text("Text_UserCoin"), user["coins"].Text());
    EXPECT_EQ(view.Text("Text_UserDiamonds"), user["diamonds"].Text());
    EXPECT_EQ(view.look["diagnostics"].Int(), 0);
  }

  // The server must stay declared before the game, which is built from it and is destroyed first.
  DevServer server{kSmallAmounts, kSpeed};
  DriveProcess game{server};
};

TEST_F(BonusesOnTheDevServer, TheChestIsClaimedAndComesBackAfterItsCountdown) {
  // The settings are replaced as a whole, so the small amounts are copied and the short countdown
  // is added to them.
  std::vector<Json::Member> settings = kSmallAmounts.Members();
  settings.emplace_back("daily_bonus_seconds", 15);
  server.OverrideSettings(Json::Object(settings));

  TapInTurn(game, {"Button_DailyBonus", "Button_ClaimBonus", "Button_CollectBonus"});
  ExpectInLobbyWith(game, 130, 11);
  // The wait for the claim button spans the countdown. Two claims of 30 coins and 1 diamond lead
  // from 100 and 10 to 130 and 11, then to 160 and 12.
  TapInTurn(game, {"Button_DailyBonus", "Button_ClaimBonus", "Button_CollectBonus"});
  ExpectInLobbyWith(game, 160, 12);
}

// The free roll pays the plain 7 coins: 100 becomes 107. The roll that was held pays ten times as
// much: 107 + 70 = 177. With none left, the die can no longer be tapped.
TEST_F(BonusesOnTheDevServer, TheDieIsRolledFreeThenFromTheRollsHeld) {
  TapInTurn(game, {"Button_LuckyDice", "Button_Roll", "Button_Collect", "Button_Close"});
  ExpectInLobbyWith(game, 107, 10);
  TapInTurn(game, {"Button_LuckyDice", "Button_Roll", "Button_Collect", "Button_Close"});
  ExpectInLobbyWith(game, 177, 10);
  game.Tap("Button_LuckyDice");
  EXPECT_FALSE(game.Look().CanTap("Button_Roll"));
}

TEST_F(BonusesOnTheDevServer, AReferralPaysBothSides) {
  // The panel stays open on the first player's screen, so that the code can be read from it below.
  game.Tap("Button_Refer");
  DriveProcess newcomer(server, 2);
  newcomer.SignInAsGuest();
  TapInTurn(newcomer, {"Button_Refer", "Button_EnterReferralCode"});
  newcomer.Command("type " + game.Look().Text("Text_ReferralCode"));
  TapInTurn(newcomer, {"Button_Submit", "Button_ClaimBonus"});
  // The player who enters the code gets the sender amount, 100 + 50, and the owner of the code
  // gets the receiver amount, 100 + 70. The newcomer signed in second and so is account 1.
  ExpectInLobbyWith(newcomer, 150, 10, 1);

  TapInTurn(game, {"Button_ClaimBonus"});
  ExpectInLobbyWith(game, 170, 10);
}

}  // namespace
