#include "platform/services/preferences.h"
#include "support/offline_table.h"
#include "support/server_test.h"

using testing::AnyOf;

namespace {

class OfflineBoost : public OfflineTable<ServerTest> {
 protected:
  // A low boost moves no token out of the yard, so the turn comes round again.
  void RollALowBoost() {
    dice->rolls = {1};
    Tap("Button_BoostDice");
    Tap("Button_LowDices");
    Tap(kDie);
    Wait(0.41);
    EXPECT_THAT(Player(0).diceRow.Values(), ElementsAre(AnyOf(1, 2)));
    Place(2, {1, 56, 56, 56});
    WaitForDie();
  }
};

TEST_F(OfflineBoost, ConnectedTheServerIsChargedAndToldTheScreen) {
  user = With(user, {{"user_diamond", "100"}});
  SignIn();
  Play({"Button_Computer"});
  EXPECT_EQ(server.Last("request_current_screenstatus")["current_status_flag"], 5);
  for (int boost = 0; boost < 5; ++boost) RollALowBoost();
  EXPECT_EQ(server.Count("request_booster_dice_computer"), 5);
  EXPECT_EQ(server.Last("request_booster_dice_computer")["booster_val"], 5);
  EXPECT_EQ(Text("Text_RemainCounter"), "0 Left");
  EXPECT_FALSE(CanTap("Button_BoostDice"));

  Leave();
  EXPECT_EQ(server.Last("request_current_screenstatus")["current_status_flag"], 0);
}

TEST_F(OfflineBoost, DisconnectedTheChargeIsLocalUntilTheNextSignIn) {
  user = With(user, {{"user_diamond", "14"}});
  SignIn();
  server.DropLink();
  Play({"Button_Computer"});
  RollALowBoost();
  RollALowBoost();
  EXPECT_EQ(Text("Text_UserDiamonds"), "4");
  Tap("Button_BoostDice");
  Tap("Button_HighDices");
  EXPECT_THAT(Texts(), Contains("Insufficiant Diamonds"));

  LaunchWithSession();
  EXPECT_EQ(server.Last("request_booster_dice_computer")["booster_val"], 10);
  EXPECT_EQ(Preferences::instance->GetInt(kUserId), 0);
}

}  // namespace
