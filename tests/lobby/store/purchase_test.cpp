/*
 * Plays purchases through the store's panels against a fake server. Tapping an offer and
 * confirming it yields a receipt, which goes out as a verify request; a pushed answer then brings
 * the reward to collect. The fixture's constructor answers the catalogue request, so an unready
 * store needs that handler replaced before the sign-in. The shared state is the fake server's
 * request log, the account in user and what a launch finds stored, so clearing the log restarts
 * the counts and the claim indexes.
 */
#include <filesystem>

#include "lobby/panels/ui_manager.h"
#include "lobby/store/in_app_manager.h"
#include "platform/services/preferences.h"
#include "server/dues.h"
#include "support/server_test.h"

using testing::Pair;

namespace {

constexpr const char* kVerify = "request_inapp_verify";
// Seconds to wait after a tap on a collect button, enough for the burst to end and the panel to
// close.
constexpr double kCollecting = 3;

// Every product has the same price, which CountOffers relies on. The amount tells offers apart,
// since it is part of the name that Buy taps, such as "/1,000_$1.99".
Json Product(const std::string& name, const std::string& amount) {
  return {{"product_name", name}, {"product_price", "1.99"}, {"product_display_value", amount}};
}

// Seven coin products are one more than the store shows, so the limit of six is really reached.
// The two diamond products stay below it.
Json Catalogue() {
  std::vector<Json> coins;
  for (int thousands = 1; thousands <= 7; ++thousands) {
    coins.push_back(Product(Concat("coins_", thousands), Concat(thousands, ",000")));
  }
  return {{"status", true},
          {"ludo_inapp_coin", Json::Array(coins)},
          {"ludo_inapp_diamond", Json::Array({Product("diamonds_50", "50"), Product("diamonds_120", "120")})},
          {"inapp_lucky_roll", Product("rolls_5", "5")}};
}

class Purchases : public ServerTest {
 protected:
  Purchases() {
    server.OnRequest("request_purchase_products",
                     [this](const Json&) { server.Push("response_purchase_products", Catalogue()); });
  }

  // The store is opened only if its button can be tapped, so a second purchase can follow while
  // the store is still open.
  void Buy(const std::string& amount) {
    if (CanTap("Button_Store")) Tap("Button_Store");
    Tap("/" + amount + "_$1.99");
    Tap("Button_Confirm");
    Settle();
  }

  // Without a claim it stands for the oldest receipt waiting.
  void Credit(RewardKind kind = RewardKind::Coins, const std::string& claim = "") {
    // Balances and roll count are the same for each kind, so a purchase of rolls can also be
    // checked for the coins and diamonds it reports.
    Json answer = {
        {"status", true},       {"message", "Thanks"},  {"rewards_value", "1000"},       {"user_coin", "3500"},
        {"user_diamond", "50"}, {"product_flag", kind}, {"lucky_roll_remain_counter", 6}};
    if (!claim.empty()) answer = With(answer, {{Dues::CLAIM_ID, claim}});
    server.Push("response_inapp_verify", answer);
    Settle();
  }

  // The receipt is JSON text inside the JSON request, so it has to be parsed a second time to
  // reach the product.
  static std::string ProductOf(const Json& request) {
    return ParseJson(request["product_receipt"].Text())["productId"].Text();
  }
  std::string ProductSent() const { return ProductOf(server.Last(kVerify)); }
  // Each verification asked for since the requests were cleared: for whom, and of what.
  std::vector<std::pair<std::string, std::string>> Verified() const {
    std::vector<std::pair<std::string, std::string>> verified;
    // The order of sending is kept, and the ElementsAre checks depend on it.
    for (const Json& request : VerifyRequests()) verified.emplace_back(request["user_id"].Text(), ProductOf(request));
    return verified;
  }
  // The index counts from the last clearing of server.requests. With too few requests at() throws,
  // which fails the test instead of reading past the end.
  std::string ClaimOf(int index) const { return VerifyRequests().at(index)[Dues::CLAIM_ID].Text(); }
  std::vector<Json> VerifyRequests() const {
    std::vector<Json> found;
    for (const FakeServer::Request& request : server.requests) {
      if (request.event == kVerify) found.push_back(request.body);
    }
    return found;
  }
  static int CountOffers() { return static_cast<int>(std::ranges::count(Texts(), "$1.99")); }
};

}  // namespace

TEST_F(Purchases, TheStoreOpensOnceItIsReadyAndShowsAtMostSixOfAKind) {
  // Replaces the fixture's answer with none, so the store stays unready after the sign-in.
  server.OnRequest("request_purchase_products");
  SignIn();
  EXPECT_FALSE(CanTap("Button_Store") || CanTap("Image_CoinBackPanel"));
  // Called directly, because no store button can be tapped yet.
  InAppManager::instance->BuyProductID("coins_1");
  EXPECT_EQ(Text("Text_DialogueMessage"), "Buy Product FAIL.Products Not initialized.");
  Tap("Button_Ok");

  // The catalogue comes twice, as it may after a reconnect. The counts below would double if the
  // second were added to the first.
  for (int times = 0; times < 2; ++times) server.Push("response_purchase_products", Catalogue());
  Settle();
  Tap("Image_DiamondBackPanel");
  EXPECT_EQ(CountOffers(), 2);
  Tap("Button_GetCoins");
  EXPECT_EQ(CountOffers(), 6);
  EXPECT_EQ(Text("1,000_$1.99/Text_NoOfCoins"), "1k Coins");
  EXPECT_EQ(Text("Image_CoinBackImage/Text_NoOfCoins"), "1,000 Coins");

  InAppManager::instance->BuyProductID("unknown");
  EXPECT_THAT(Text("Text_DialogueMessage"), HasSubstr("Not purchasing product"));
}

TEST_F(Purchases, ACancelledPurchaseSendsNothingAndARefusedOneIsNotSentAgain) {
  SignIn();
  Tap("Button_Store");
  Tap("/1,000_$1.99");
  // Goes back from the confirmation, so the purchase ends before there is a receipt to verify.
  Back();
  Settle();
  EXPECT_EQ(server.Count(kVerify), 0);

  Buy("1,000");
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Verifying Transaction..");
  EXPECT_EQ(server.Last(kVerify)["user_id"].Text(), kUserId);
  // The receipt's transaction id must not reach the log.
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("transactionId"))));
  server.Push("response_inapp_verify", {{"status", false}, {"message", "No"}});
  EXPECT_THAT(OpenPanels(), ElementsAre("getMoreCoinsOrDiamondsPanel", "messageDialoguePanel"));
  // A new sign-in sends receipts that still wait for an answer. A refusal is an answer too, so the
  // count stays at 1.
  Reconnect();
  EXPECT_EQ(server.Count(kVerify), 1);
}

TEST_F(Purchases, EachReceiptIsVerifiedOnceAndOnlyWhileItsBuyerIsSignedIn) {
  SignIn();
  server.DropLink();
  Buy("1,000");
  EXPECT_THAT(Text("Text_DialogueMessage"), HasSubstr("back online"));
  Tap("Button_Ok");
  Buy("2,000");
  Tap("Button_Ok");
  // Switches the account the server will report and keeps the first one for later.
  const Json buyer = std::exchange(user, With(user, {{"user_id", "somebody-else"}}));
  SignIn();
  Buy("3,000");
  // The receipts for coins_1 and coins_2 wait on the same device, but they belong to the first
  // buyer and are held back.
  EXPECT_THAT(Verified(), ElementsAre(Pair("somebody-else", "coins_3")));
  Credit(RewardKind::Coins, ClaimOf(0));

  user = buyer;
  // From here index 0 is the claim of coins_1 and index 1 that of coins_2.
  server.requests.clear();
  LaunchWithSession();
  EXPECT_THAT(Verified(), ElementsAre(Pair(kUserId, "coins_1"), Pair(kUserId, "coins_2")));
  // The second answer first, and the first twice, as after a lost answer and a repeat.
  Credit(RewardKind::Coins, ClaimOf(1));
  Credit(RewardKind::Coins, ClaimOf(0));
  // Each purchase is shown and collected in turn.
  for (int purchase = 0; purchase < 2; ++purchase) {
    Tap("Button_CollectCoinRewards");
    Wait(kCollecting);
  }
  // A claim that was already credited and collected must not open the reward panel again.
  Credit(RewardKind::Coins, ClaimOf(0));
  EXPECT_THAT(OpenPanels(), IsEmpty());

  for (const Json& account : {buyer, With(buyer, {{"user_id", "somebody-else"}})}) {
    user = account;
    LaunchWithSession();
  }
  // Still the two requests counted since the clearing: neither account has a receipt left to send.
  EXPECT_EQ(server.Count(kVerify), 2);
}

// A sign-in that sends a receipt again forgets the purchase that was chosen: the store's answer about it may come at
// any time after, and its buyer is known all the same.
TEST_F(Purchases, ASignInThatSendsAReceiptAgainForgetsThePurchaseChosenBefore) {
  SignIn();
  Buy("1,000");
  Reconnect();
  // Chooses an offer without confirming it, so the next sign-in comes between the choice and the
  // store's answer.
  Tap("/2,000_$1.99");
  Reconnect();
  EXPECT_THAT(Verified(), ElementsAre(Pair(kUserId, "coins_1"), Pair(kUserId, "coins_1"), Pair(kUserId, "coins_1")));

  server.DropLink();
  Tap("Button_Confirm");
  Settle();
  // The choice was forgotten, so no message about waiting is tied to it. The receipt is kept all
  // the same and goes out at the next launch.
  EXPECT_THAT(Text("Text_DialogueMessage"), Not(HasSubstr("back online")));
  server.requests.clear();
  LaunchWithSession();
  EXPECT_THAT(Verified(), ElementsAre(Pair(kUserId, "coins_1"), Pair(kUserId, "coins_2")));
}

// "Back online" holds until a sign-in of the buyer sends the receipt, also through a sign-in that the link cut short.
TEST_F(Purchases, ThePurchaseThatWaitsForTheLinkSaysSoUntilItsReceiptGoesOut) {
  SignIn();
  server.DropLink();
  Buy("1,000");
  EXPECT_EQ(TopPanel(), "messageDialoguePanel");
  EXPECT_THAT(Text("Text_DialogueMessage"), HasSubstr("back online"));
  // The link drops again before anything settles, so this sign-in cannot finish and the receipt
  // has to go on waiting.
  server.RestoreLink();
  server.DropLink();
  Settle();
  // Under the progress of that sign-in.
  EXPECT_THAT(OpenPanels(), Contains("messageDialoguePanel"));
  EXPECT_EQ(server.Count(kVerify), 0);

  server.RestoreLink();
  Settle();
  EXPECT_EQ(server.Count(kVerify), 1);
  // The message closes by itself once the receipt is sent, and the store beneath it stays open for
  // the answer.
  EXPECT_THAT(OpenPanels(), ElementsAre("getMoreCoinsOrDiamondsPanel"));
  Credit();
  Tap("Button_CollectCoinRewards");
  Wait(kCollecting);
  EXPECT_THAT(OpenPanels(), IsEmpty());
}

TEST_F(Purchases, AReceiptKeptByAnEarlierVersionGoesToItsBuyer) {
  // Writes the older form, one receipt and its buyer under two separate keys, for the launch to
  // find.
  const auto earlierVersion = [] {
    Preferences::instance->SetString("lastPurchaseRecipt", R"({"productId":"coins_1","transactionId":"t1"})");
    Preferences::instance->SetString("lastPurchaseUserId", kUserId);
  };
  user = With(user, {{"user_id", "somebody-else"}});
  // Another account signs in first, and the old receipt must neither be sent for it nor be lost.
  LaunchWithSession(GUEST_LOGIN, earlierVersion);
  EXPECT_EQ(server.Count(kVerify), 0);

  user = With(user, {{"user_id", kUserId}});
  LaunchWithSession();
  EXPECT_THAT(Verified(), ElementsAre(Pair(kUserId, "coins_1")));
  EXPECT_EQ(Preferences::instance->GetString("lastPurchaseRecipt"), "");
}

TEST_F(Purchases, APurchaseStaysWithTheStoreWhileItsReceiptCannotBeWritten) {
  SignIn();
  const std::string preferences = folder.PathOf("preferences.json");
  std::filesystem::remove(preferences);
  // A directory in the place of the file makes each attempt to write the preferences fail.
  std::filesystem::create_directory(preferences);
  Buy("1,000");
  EXPECT_EQ(server.Count(kVerify), 0);
  EXPECT_THAT(Text("Text_DialogueMessage"), HasSubstr("when you next sign in"));

  std::filesystem::remove(preferences);
  // With the path free again, the purchase comes back from the store and its receipt can be kept
  // and sent.
  LaunchWithSession();
  EXPECT_EQ(ProductSent(), "coins_1");
}

TEST_F(Purchases, TheAnswerClosesTheStoreButNoOtherPanel) {
  SignIn();
  server.DropLink();
  Buy("2,000");
  // The receipt goes out with this sign-in, so its answer arrives while the store is closed and
  // the settings are open.
  SignIn();
  Tap("Button_Setting");
  Credit(RewardKind::Diamonds);
  EXPECT_THAT(OpenPanels(), ElementsAre("settingPanel", "rewardsCollectionPanelParent"));
  EXPECT_TRUE(CanTap("Button_CollectDiamondRewards"));

  SignIn();
  Buy("1,000");
  Credit();
  EXPECT_THAT(OpenPanels(), ElementsAre("rewardsCollectionPanelParent"));
}

TEST_F(Purchases, BoughtRollsShowTheirCountOnTheLuckyDiceThatStaysOpen) {
  // No rolls are left, so the Roll button at the end depends on the bought ones. The 40 diamonds
  // differ from the answer's 50, so a balance that was not taken over would show.
  user = With(user, {{"lucky_roll_remain_seconds", 600}, {"lucky_roll_remain_counter", 0}, {"user_diamond", "40"}});
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "closed by the back key" : "closed by its button");
    SignIn();
    Tap("Button_LuckyDice");
    Tap("Panel_BuyMoreCenter/Button_Buy");
    Tap("Button_Confirm");
    Settle();
    EXPECT_EQ(ProductSent(), "rolls_5");

    Credit(RewardKind::LuckyRolls);
    EXPECT_THAT(OpenPanels(), ElementsAre("luckyDicePanelParent", "luckyDiceInAppRewardsPanelParent"));
    EXPECT_EQ(Text("luckyDiceInAppRewardsPanelParent/Panel_LuckyDiceInAppRewardsPanel/Text_Message"), "Thanks");
    EXPECT_EQ(Text("Image_Counter/Text"), "6");
    // Rolls bring no coins or diamonds, but the answer's balances are the server's, and may have changed elsewhere.
    EXPECT_EQ(Text("Text_UserCoin"), UIManager::FormatPriceValue(3500));
    EXPECT_EQ(Text("Text_UserDiamonds"), UIManager::FormatPriceValue(50));
    byBackKey ? Back() : Tap("Panel_LuckyDiceInAppRewardsPanel/Button_Ok");
    EXPECT_THAT(OpenPanels(), ElementsAre("luckyDicePanelParent"));
    EXPECT_TRUE(CanTap("Button_Roll"));
  }
}
