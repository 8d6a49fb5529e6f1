#include "platform/services/preferences.h"
#include "support/offline_table.h"
#include "support/server_test.h"

using testing::_;
using testing::AnyOf;
using testing::Pair;

namespace {

constexpr const char* kCharge = "request_booster_dice_computer";
constexpr const char* kChargeAnswer = "response_booster_dice_computer";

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

  // The charges sent since the requests were last cleared, by claim, each with its diamonds. All are the user's.
  std::map<std::string, int> Charges() const {
    std::map<std::string, int> charges;
    for (const FakeServer::Request& request : server.requests) {
      if (request.event != kCharge) continue;
      EXPECT_EQ(request.body["user_id"].Text(), kUserId);
      charges[request.body["claim_id"].Text()] = request.body["booster_val"].Int();
    }
    return charges;
  }

  int Charged() const {
    int diamonds = 0;
    for (const auto& [claim, charge] : Charges()) diamonds += charge;
    return diamonds;
  }

  // What the server answers once it has charged, with the balance that it then has.
  void AnswerCharges(int diamondsLeft) {
    server.OnRequest(kCharge, [this, diamondsLeft](const Json& body) {
      server.Push(kChargeAnswer, {{"status", true},
                                  {"message", ""},
                                  {"claim_id", body["claim_id"]},
                                  {"user_coin", "2500"},
                                  {"user_diamond", ToText(diamondsLeft)}});
    });
  }
};

TEST_F(OfflineBoost, ConnectedTheServerIsChargedAndToldTheScreen) {
  user = With(user, {{"user_diamond", "100"}});
  SignIn();
  Play({"Button_Computer"});
  EXPECT_EQ(server.Last("request_current_screenstatus")["current_status_flag"], 5);
  for (int boost = 0; boost < 5; ++boost) RollALowBoost();
  EXPECT_EQ(server.Count(kCharge), 5);
  EXPECT_EQ(server.Last(kCharge)["booster_val"], 5);
  EXPECT_EQ(Charges().size(), 5);
  EXPECT_EQ(Text("Text_RemainCounter"), "0 Left");
  EXPECT_FALSE(CanTap("Button_BoostDice"));

  Leave();
  EXPECT_EQ(server.Last("request_current_screenstatus")["current_status_flag"], 0);
}

// The server keeps a balance from going below 0, so a boost that the shown balance could not pay would be free.
TEST_F(OfflineBoost, ConnectedEachChargeLowersTheShownBalanceAndTheAnswerSettlesIt) {
  user = With(user, {{"user_diamond", "10"}});
  SignIn();
  Play({"Button_Computer"});
  RollALowBoost();
  EXPECT_EQ(Text("Text_UserDiamonds"), "5");
  AnswerCharges(0);
  RollALowBoost();
  EXPECT_EQ(Text("Text_UserDiamonds"), "0");
  Tap("Button_BoostDice");
  EXPECT_THAT(Texts(), Contains("Insufficiant Diamonds"));
  EXPECT_EQ(TopPanel(), "");

  // The first charge was not answered, so it goes again with its claim; the server answers it as before.
  user = With(user, {{"user_diamond", "0"}});
  server.requests.clear();
  LaunchWithSession();
  EXPECT_EQ(Charged(), 5);
  EXPECT_EQ(Text("Text_UserDiamonds"), "0");
  SignIn();
  EXPECT_EQ(server.Count(kCharge), 0);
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

  // Until the server has answered, the shown balance is its own less what it has not yet been told.
  LaunchWithSession();
  EXPECT_THAT(Charges(), ElementsAre(Pair(_, 10)));
  EXPECT_EQ(Text("Text_UserDiamonds"), "4");
}

// A charge made before the sign-in has been answered must neither be made for nobody nor drop the ones before it.
TEST_F(OfflineBoost, AChargeBeforeTheSignInKeepsWhatWasSpentOffline) {
  SignIn();
  server.reachable = false;
  Launch();
  Play({"Button_Computer"});
  RollALowBoost();
  RollALowBoost();
  EXPECT_EQ(Text("Text_UserDiamonds"), "40");

  // The first connection signs in only once the version is known to be good.
  server.OnRequest("request_appupdate");
  server.ReportConnectivity(true);
  Settle();
  ASSERT_EQ(server.Count("request_appupdate"), 1);
  RollALowBoost();
  EXPECT_EQ(Text("Text_UserDiamonds"), "35");

  server.Push("response_appupdate", {{"status", false}});
  Settle();
  EXPECT_EQ(Charged(), 15);
  EXPECT_EQ(Text("Text_UserDiamonds"), "35");
}

// With no account there is no cached record: the default one is shown, less what was spent from it.
TEST_F(OfflineBoost, WhoHasNeverSignedInKeepsTheLowerBalanceAndTheFirstAccountPaysForIt) {
  server.reachable = false;
  Launch();
  Play({"Button_Computer"});
  RollALowBoost();
  EXPECT_EQ(Text("Text_UserDiamonds"), "5");
  Launch();
  EXPECT_EQ(Text("Text_UserDiamonds"), "5");

  AnswerCharges(45);
  server.ReportConnectivity(true);
  Settle();
  EXPECT_EQ(server.Count("add_guestuser"), 1);
  EXPECT_EQ(Charged(), 5);
  EXPECT_EQ(Text("Text_UserDiamonds"), "45");
}

// What an earlier version kept under the user's id is charged once, however often the answer is lost.
TEST_F(OfflineBoost, ACountLeftByAnEarlierVersionIsSentAgainUntilAnsweredAndThenForgotten) {
  const auto leftCount = [] {
    Preferences::instance->SetString(MultiPlayerManager::PREFS_USERID, kUserId);
    Preferences::instance->SetInt(kUserId, 15);
  };
  LaunchWithSession(GUEST_LOGIN, leftCount);
  const std::map<std::string, int> first = Charges();
  ASSERT_EQ(first.size(), 1);
  EXPECT_EQ(first.begin()->second, 15);
  EXPECT_EQ(Text("Text_UserDiamonds"), "35");

  server.requests.clear();
  LaunchWithSession();
  EXPECT_EQ(Charges(), first);
  EXPECT_EQ(Preferences::instance->GetInt(kUserId), 0);

  // An answer that names no claim settles none: the charge goes again until its own answer comes.
  server.OnRequest(kCharge, [this](const Json&) {
    server.Push(kChargeAnswer, {{"status", true}, {"user_coin", "2500"}, {"user_diamond", "35"}});
  });
  user = With(user, {{"user_diamond", "50"}});
  for (int answered = 0; answered < 2; ++answered) {
    server.requests.clear();
    LaunchWithSession();
    EXPECT_EQ(Charges(), first);
    EXPECT_EQ(Text("Text_UserDiamonds"), "35");
    AnswerCharges(35);
  }
  server.requests.clear();
  LaunchWithSession();
  EXPECT_EQ(server.Count(kCharge), 0);
}

TEST_F(OfflineBoost, ARefusedChargeIsShownAndForgotten) {
  SignIn();
  server.OnRequest(kCharge, [this](const Json& body) {
    server.Push(kChargeAnswer, {{"status", false}, {"message", "No such charge"}, {"claim_id", body["claim_id"]}});
  });
  Play({"Button_Computer"});
  dice->rolls = {1};
  Tap("Button_BoostDice");
  Tap("Button_LowDices");
  Tap(kDie);
  Wait(0.41);
  EXPECT_EQ(Text("Text_DialogueMessage"), "No such charge");
  server.requests.clear();
  SignIn();
  EXPECT_EQ(server.Count(kCharge), 0);
}

}  // namespace
