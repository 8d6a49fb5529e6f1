// The ways to coins and diamonds, played in the real game against the real development server.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "lobby/panels/ui_manager.h"
#include "lobby/store/in_app_manager.h"
#include "platform/text.h"
#include "server/dues.h"
#include "server/multi_player_manager.h"
#include "support/drive_process.h"
#include "support/fake_server.h"

namespace {

constexpr double kSpeed = 20;
constexpr int kStartCoins = 300;
constexpr int kStartDiamonds = 20;
constexpr const char* kSmallestCoinOffer = "5,000_$0.99";
constexpr double kSecondsToNoticeTheLoss = 5;
constexpr int kVideoReward = 200;
// What an insured loss still costs once its payout is claimed: a wallet of 300 coins ends at 250.
constexpr int kLossAfterPayout = 50;
constexpr int kInsurancePrice = 5;

bool ShowsAd(const View& view) { return !view.Text("Sheets/HouseAd").empty(); }
// The server's own player is one step from winning, and the user's turns run out at once.
const Json kQuickLoss = ParseJson(R"({"bot_fill_seconds": 0, "turn_seconds": 1,
                                     "start_positions": [[-1, -1, -1, -1], [56, 56, 56, 55]]})");

// Runs the game and the development server as two processes, new for each test. SetUp answers the
// consent question and signs in as a guest, so a test begins in the lobby with the guest as the
// server's first user. Tests act through taps, files and server faults, and check both the screen
// and the server's records.
class Economy : public testing::Test {
 protected:
  void SetUp() override {
    TapWhenOffered("Button_Allow");
    game.SignInAsGuest();
  }

  // Looks at the running game, so a test that kills it has to start it again before its end.
  void TearDown() override { EXPECT_EQ(game.Look().look["diagnostics"].Int(), 0) << game.Log(); }

  void TapWhenOffered(const std::string& path) {
    // The wait's result is dropped: when it times out, the tap is tried all the same.
    std::ignore = game.WaitUntil([&path](const View& view) { return view.CanTap(path); });
    game.Tap(path);
  }

  void Collect(const std::string& button) {
    TapWhenOffered(button);
    game.Wait(3);
  }

  // The first user is the guest of SetUp; in the tests that add a Google account, that one is at
  // index 1.
  Json User() const { return server.Get("/inspect/users").At(0); }
  int64_t CoinsOf(const std::string& userId) const { return server.Get("/inspect/users/" + userId)["coins"].Long(); }

  // As a player who signs in with another account, or the stored one, at the next start.
  void RestartSignedInAs(SignInKind kind) {
    // The game must be down while its file is edited, so that it neither overwrites the edit nor
    // misses it. With leaves the other preferences alone, among them the claims that wait for the
    // server.
    game.Kill();
    const Json preferences = Json::Parse(game.folder.Read("preferences.json")).value();
    game.folder.Write("preferences.json", With(preferences, {{MultiPlayerManager::PREFS_LOGINWITH, kind}}).Dump());
    game.Restart();
  }

  // From the lobby, through the login panel.
  void SignInWithGoogle(const std::string& account) {
    game.Tap("Button_Setting");
    game.Tap("Button_FacebookLogOut");
    TapWhenOffered("Button_GoogleLogin");
    TapWhenOffered(Concat("Button_Account_", account));
  }

  std::string SignedInUser() const {
    return Json::Parse(game.folder.Read("preferences.json")).value()["userId"].Text();
  }

  // What waits on the device for the server, of every account.
  size_t DuesOnTheDevice() const {
    const Json preferences = Json::Parse(game.folder.Read("preferences.json")).value();
    // The list is JSON text within the JSON of the preferences, hence the second parse. Text that
    // does not parse counts as an empty list, so the result is 0.
    return Json::Parse(preferences[Dues::PREFS_DUES].Text()).value_or(Json::Array({})).Items().size();
  }

  void Fault(const std::string& userId, const Json& faults) const {
    server.Post("/inspect/faults", With(faults, {{"user_id", userId}}));
  }

  void ExpectToldItWillBeSentAgain() {
    EXPECT_TRUE(game.WaitUntil([](const View& view) {
      return view.Text("Text_DialogueMessage").ends_with(MultiPlayerManager::kSentAgainAtSignIn);
    })) << game.Look().look.Dump();
    game.Tap("Button_Ok");
  }

  void BuySmallestCoinOffer() {
    game.Tap("Button_Store");
    game.Tap(kSmallestCoinOffer);
    game.Tap("Button_Confirm");
  }

  // Fails, and goes on, when no purchase or other reward is credited.
  void ExpectCollected(const std::string& button = "Button_CollectCoinRewards") {
    EXPECT_TRUE(game.WaitUntil([&button](const View& view) { return view.CanTap(button); }));
    game.Command("tap " + button);
    game.Wait(3);
  }

  size_t LedgerEntries(const std::string& cause) const {
    const std::vector<Json> entries = server.Get("/inspect/ledger").Items();
    return std::ranges::count(entries, cause, [](const Json& entry) { return entry["cause"].Text(); });
  }

  // Joins with diamond insurance, and kills the game on the match screen; true once the match has ended without it.
  bool LoseAnInsuredMatchWhileKilled() {
    game.Tap("Button_PlayOnline");
    game.Tap("Button_PlayWithInsurance");
    game.Tap("Button_SpendDiamond");
    // The match screen has to be reached before the kill, or there might be no match to lose.
    if (!game.WaitUntil([](const View& view) { return view.Screen() == "online"; })) return false;
    game.Kill();
    const auto isOver = [this] {
      const std::vector<Json> rooms = server.Get("/inspect/rooms").Items();
      return !rooms.empty() && rooms.at(0)["state"].Text() == "finished";
    };
    // Real time, as a killed game cannot be told to wait: at most 100 looks 100 milliseconds
    // apart, about 10 seconds. The callers set kQuickLoss first so that the match can end within
    // it. The first room is the one looked at, so this serves for the first match of a server.
    for (int tries = 0; tries < 100 && !isOver(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return isOver();
  }

  // A payout that is not offered shows in the balances that the test expects.
  void ClaimThePayoutIfOffered() {
    std::ignore =
        game.WaitUntil([](const View& view) { return view.CanTap("Panel_InsuranceRewardsPanel/Button_Claim"); });
    game.Command("tap Panel_InsuranceRewardsPanel/Button_Claim");
    game.Wait(3);
  }

  // Both on the server and in the header.
  void ExpectWallet(int64_t coins, int64_t diamonds) {
    const View view = game.Look();
    EXPECT_EQ(User()["coins"].Long(), coins);
    EXPECT_EQ(User()["diamonds"].Long(), diamonds);
    EXPECT_EQ(view.Text("Text_UserCoin"), UIManager::FormatPriceValue(coins));
    EXPECT_EQ(view.Text("Text_UserDiamonds"), UIManager::FormatPriceValue(diamonds));
  }

  // Drops the user's link now, and again at each of its sign-ins for so long.
  void CutLink(double seconds) const {
    server.Post("/inspect/faults", {{"user_id", User()["user_id"].Text()}, {"cut_seconds", seconds}});
  }

  // Takes the button that pays for the insurance and stops on the results, before the return to
  // the menu that asks for the payout. The caller sets kQuickLoss first, and a failed ASSERT ends
  // only this helper.
  void LoseInsuredMatch(const std::string& insurance) {
    game.Tap("Button_PlayOnline");
    game.Tap("Button_PlayWithInsurance");
    game.Tap(insurance);
    ASSERT_TRUE(game.WaitUntil([](const View& view) { return view.TopPanel() == "gameOverPanelParent"; }));
  }

  // Declared before the game, which connects to it: members are built in this order and destroyed
  // in reverse, so the server outlives the game. A fill time of 0 brings the server's own player
  // in at once.
  DevServer server{{{"start_coins", kStartCoins}, {"start_diamonds", kStartDiamonds}, {"bot_fill_seconds", 0}}, kSpeed};
  DriveProcess game{server, 1, {"--ads", "on"}};
};

}  // namespace

TEST_F(Economy, EveryKindOfProductIsBoughtAndCollected) {
  game.Tap("Button_Store");
  game.Tap(kSmallestCoinOffer);
  game.Tap("Button_Confirm");
  Collect("Button_CollectCoinRewards");
  game.Tap("Image_DiamondBackPanel");
  game.Tap("120_$1.99");
  game.Tap("Button_Confirm");
  Collect("Button_CollectDiamondRewards");
  // 300 + 5000 coins and 20 + 120 diamonds; the rolls bought next are no part of the wallet.
  ExpectWallet(kStartCoins + 5000, kStartDiamonds + 120);

  game.Tap("Button_LuckyDice");
  TapWhenOffered("Button_Buy");
  game.Tap("Button_Confirm");
  TapWhenOffered("Panel_LuckyDiceInAppRewardsPanel/Button_Ok");
  EXPECT_EQ(User()["luckyRolls"].Int(), 6);
}

TEST_F(Economy, APurchaseIsCreditedExactlyOnceWhereverTheGameIsKilled) {
  const auto confirm = [this] { game.Tap("Button_Confirm"); };
  // Returns only when the receipt is in the game's preferences; whether the server has credited it
  // by then is left open.
  const auto storeReceipt = [&] {
    confirm();
    while (game.folder.Read("preferences.json").find("transactionId") == std::string::npos) game.Wait(0);
  };
  const auto withoutServer = [this](const Action& step) {
    server.Kill();
    step();
    // The game goes down before the server comes back, or it could reconnect and finish the
    // purchase that the kill is meant to interrupt.
    game.Kill();
    server.Restart();
  };
  // A kill between the game's write and the store's leaves the store's file as the confirmation wrote it.
  const auto storeReceiptOnly = [&] {
    storeReceipt();
    game.Kill();
    const Json preferences = Json::Parse(game.folder.Read("preferences.json")).value();
    // The receipt is taken out of the first claim and put back as pending in the store's file,
    // while the claim stays in the preferences. Both then offer the same purchase at the restart,
    // and it must count once.
    const Json due = Json::Parse(preferences[Dues::PREFS_DUES].Text()).value().At(0);
    const Json receipt = Json::Parse(due["detail"][InAppManager::PRODUCT_RECEIPT].Text()).value();
    game.folder.Write("purchases.json", Json({{"pending", Json::Array({receipt})}}).Dump());
  };
  int64_t coins = kStartCoins;
  const auto awaitCredit = [&] {
    storeReceipt();
    // `coins` has already been raised for this round, so this waits for the credit on the server
    // and not for the old balance; it gives up after 2000 looks.
    for (int tries = 0; tries < 2000 && User()["coins"].Long() != coins; ++tries) continue;
  };
  // Each row gives the moment of the kill, the coins it must bring in the end and how far to play
  // before it. Only the row that stops on the sheet brings nothing, as nothing was confirmed.
  const std::vector<std::tuple<const char*, int, Action>> kills = {
      {"on the sheet", 0, [] {}},
      {"paid", 5000, [&] { withoutServer(confirm); }},
      {"receipt stored, store not told", 5000, [&] { withoutServer(storeReceiptOnly); }},
      {"receipt stored, server not reached", 5000, [&] { withoutServer(storeReceipt); }},
      {"credited, answer not heard", 5000, awaitCredit},
      {"collecting", 5000, [&] { confirm(), TapWhenOffered("Button_CollectCoinRewards"); }},
  };
  for (const auto& [moment, price, playUpTo] : kills) {
    SCOPED_TRACE(moment);
    coins += price;
    game.Tap("Button_Store");
    game.Tap(kSmallestCoinOffer);
    playUpTo();
    game.Restart();
    // The condition also taps away whatever reward or message comes up. It holds only when the
    // store can be tapped and neither file has a receipt, so that nothing is left which could be
    // credited later.
    ASSERT_TRUE(game.WaitUntil([&](const View& view) {
      for (const char* button : {"Button_CollectCoinRewards", "Button_Ok"}) {
        if (view.CanTap(button)) game.Tap(button);
      }
      return view.CanTap("Button_Store") &&
             (game.folder.Read("purchases.json") + game.folder.Read("preferences.json")).find("transactionId") ==
                 std::string::npos;
    }));
    // Five of the six rounds pay, so the last expects 300 + 5 * 5000 = 25300 coins.
    ExpectWallet(coins, kStartDiamonds);
  }
}

TEST_F(Economy, APurchaseIsCreditedToTheAccountThatPaidWhoeverSignsInBefore) {
  const std::string guest = User()["user_id"].Text();
  game.Tap("Button_Store");
  game.Tap(kSmallestCoinOffer);
  server.Kill();
  // The loss must be noticed before the purchase is confirmed, because the message expected next
  // is the one for a purchase made offline.
  game.Wait(kSecondsToNoticeTheLoss);
  game.Tap("Button_Confirm");
  EXPECT_TRUE(game.WaitUntil([](const View& view) {
    return view.Text("Text_DialogueMessage").ends_with("back online.");
  })) << game.Look().look.Dump();
  game.Tap("Button_Ok");
  server.Restart();

  RestartSignedInAs(LOGOUT);
  TapWhenOffered("Button_GoogleLogin");
  TapWhenOffered("Button_Account_omar@varnelo.example");
  game.ReachLobby();
  const std::string google = server.Get("/inspect/users").At(1)["user_id"].Text();
  // The second account buys the same offer while the guest's receipt still waits. Only its own
  // 5000 may reach it, so it ends at 5300 and the guest stays at 300.
  BuySmallestCoinOffer();
  ExpectCollected();
  EXPECT_EQ(CoinsOf(google), kStartCoins + 5000);
  EXPECT_EQ(CoinsOf(guest), kStartCoins);

  RestartSignedInAs(GUEST_LOGIN);
  ExpectCollected();
  EXPECT_EQ(CoinsOf(guest), kStartCoins + 5000);
  EXPECT_EQ(CoinsOf(google), kStartCoins + 5000);
  EXPECT_EQ((game.folder.Read("purchases.json") + game.folder.Read("preferences.json")).find("transactionId"),
            std::string::npos);
}

// The store may deliver a purchase a moment after its sheet closes, when the player has already signed out, or at the
// next start, when another account signs in. Either way it waits for the account that paid.
TEST_F(Economy, APurchaseDeliveredAfterItsBuyerSignedOutIsCreditedToTheBuyer) {
  const std::string guest = User()["user_id"].Text();
  for (const bool isKilled : {false, true}) {
    SCOPED_TRACE(isKilled ? "killed at once" : "signed out at once");
    TapWhenOffered("Button_Store");
    game.Tap(kSmallestCoinOffer);
    game.Tap("Button_Confirm");
    if (isKilled) {
      RestartSignedInAs(LOGOUT);
    } else {
      game.Tap("Button_Close");
      game.Tap("Button_Setting");
      game.Tap("Button_FacebookLogOut");
      EXPECT_TRUE(game.WaitUntil([](const View& view) {
        return view.Text("Text_DialogueMessage").ends_with("when you next sign in.");
      })) << game.Look().look.Dump();
      game.Tap("Button_Ok");
    }
    TapWhenOffered("Button_GoogleLogin");
    TapWhenOffered("Button_Account_omar@varnelo.example");
    // Gives a credit to the wrong account time to show up before the balance is read.
    game.Wait(5);
    const std::string google = server.Get("/inspect/users").At(1)["user_id"].Text();
    EXPECT_EQ(CoinsOf(google), kStartCoins);

    RestartSignedInAs(GUEST_LOGIN);
    ExpectCollected();
    // The guest buys once in each round: 5300 coins after the first and 10300 after the second.
    EXPECT_EQ(CoinsOf(guest), kStartCoins + 5000 * (isKilled ? 2 : 1));
    EXPECT_EQ(CoinsOf(google), kStartCoins);
  }
}

TEST_F(Economy, AVideoPaysInTheStoreAlsoOverALostLinkAndDoublesTheDailyBonus) {
  game.Tap("Button_Store");
  game.Tap("Button_WatchVideo");
  // The server goes while the video plays and stays away past its end, so the claim arises without
  // a link.
  server.Kill();
  game.Wait(8);
  server.Restart();
  Collect("Button_CollectCoinRewards");
  game.Tap("Button_Close");
  ExpectWallet(kStartCoins + kVideoReward, kStartDiamonds);

  game.Restart();
  TapWhenOffered("Button_DailyBonus");
  game.Tap("Button_ClaimBonus");
  TapWhenOffered("Button_DoubleUpWatchVideo");
  EXPECT_TRUE(game.WaitUntil([](const View& view) { return view.Text("Text_ClaimCoinAmount") == "1000"; }));
  Collect("Button_CollectBonus");
  // The chest gives 500, the video doubles it to 1000, and one diamond comes with it: 300 + 200 +
  // 1000 = 1500 coins and 21 diamonds.
  ExpectWallet(kStartCoins + kVideoReward + 1000, kStartDiamonds + 1);
}

// The link drops as the video to double the bonus starts, and the sign-in that follows comes while it still plays.
TEST_F(Economy, AVideoThatDoublesTheDailyBonusPaysItsCoinsThoughTheLinkCameBackDuringIt) {
  const std::string userId = User()["user_id"].Text();
  TapWhenOffered("Button_DailyBonus");
  game.Tap("Button_ClaimBonus");
  ASSERT_TRUE(game.WaitUntil([](const View& view) {
    return view.Text("Text_ClaimCoinAmount") == "500" && view.CanTap("Button_DoubleUpWatchVideo");
  })) << game.Look().look.Dump();
  game.Tap("Button_DoubleUpWatchVideo");
  ASSERT_TRUE(game.WaitUntil(ShowsAd));
  CutLink(0);
  const auto isOnline = [this, &userId] { return server.Get("/inspect/users/" + userId)["online"].Bool(); };
  ASSERT_FALSE(isOnline());
  // Stops at whichever comes first, the sign-in or the end of the video. The assertion after it
  // makes sure that the video was still playing, without which the test would prove nothing about
  // this case.
  ASSERT_TRUE(game.WaitUntil([&](const View& view) { return isOnline() || !ShowsAd(view); }));
  ASSERT_TRUE(ShowsAd(game.Look())) << "signed in again only after the video";

  ASSERT_TRUE(game.WaitUntil([](const View& view) {
    return view.Text("Text_ClaimCoinAmount") == "1000" || view.CanTap("Button_CollectCoinRewards");
  }));
  // The newest entry has to be the video's half: 500 coins, marked as the doubling, and not the
  // 200 of an ordinary video.
  const Json ledger = server.Get("/inspect/ledger?user_id=" + userId);
  const Json video = ledger.At(ledger.Items().size() - 1);
  EXPECT_EQ(video["cause"].Text(), "video");
  EXPECT_EQ(video["amount"].Long(), 500);
  EXPECT_EQ(video["detail"].Text(), "double");
  ASSERT_EQ(game.Look().Text("Text_ClaimCoinAmount"), "1000") << game.Look().look.Dump();
  Collect("Button_CollectBonus");
  ExpectWallet(kStartCoins + 1000, kStartDiamonds + 1);
}

// Killed a moment after the video closes, long before its request would have gone out.
TEST_F(Economy, AVideoSeenJustBeforeAKillIsPaidOnceAfterTheRestart) {
  constexpr double kStep = 0.02;
  constexpr int kFirstRung = 100;
  const std::vector<std::tuple<const char*, const char*, int>> videos = {
      {"Button_Store", "video", kVideoReward},
      {"Button_DailyVideos", "video_ladder", kFirstRung},
  };
  int64_t coins = kStartCoins;
  for (const auto& [entry, cause, reward] : videos) {
    SCOPED_TRACE(cause);
    game.Tap(entry);
    game.Tap("Button_WatchVideo");
    ASSERT_TRUE(game.WaitUntil(ShowsAd));
    while (ShowsAd(game.Look())) game.Wait(kStep);
    game.Kill();
    game.Restart();
    ExpectCollected();
    // A second start must bring no second credit: the balances go 300, 500, 600, with one ledger
    // entry for each cause.
    game.Restart();
    game.ReachLobby();
    ExpectWallet(coins += reward, kStartDiamonds);
    EXPECT_EQ(LedgerEntries(cause), 1);
  }
}

TEST_F(Economy, TheLadderPaysItsEightRungsAndThenCountsDown) {
  game.Tap("Button_DailyVideos");
  // The kinds in the order of the rungs: five pay coins, 2300 together, and three pay diamonds, 17
  // together. The kind is part of the button's name, so a rung that paid the other one would not
  // be collected.
  for (const char* kind : {"Coin", "Coin", "Diamond", "Coin", "Coin", "Diamond", "Coin", "Diamond"}) {
    game.Tap("Button_WatchVideo");
    Collect(Concat("Button_Collect", kind, "Rewards"));
  }
  ExpectWallet(kStartCoins + 2300, kStartDiamonds + 17);
  EXPECT_THAT(game.Look().Text("Text_Timer"), testing::StartsWith("Come Back In"));
}

TEST_F(Economy, ALostMatchPaysOutAfterItsAdBreakWithEitherInsurance) {
  server.OverrideSettings(kQuickLoss);
  int64_t coins = kStartCoins;
  for (const char* insurance : {"Button_SpendDiamond", "Button_WatchVideoAd"}) {
    SCOPED_TRACE(insurance);
    LoseInsuredMatch(insurance);
    // Back leaves the results for the menu, which starts the ad break; the payout is offered after
    // it.
    game.Command("back");
    EXPECT_TRUE(game.WaitUntil([](const View& view) { return view.Text("Text_Countdown").starts_with("Closes"); }));
    Collect("Panel_InsuranceRewardsPanel/Button_Claim");
    // The coins go from 300 to 250 and then 200. The diamonds stay at 15 in both rounds, since
    // only the first insurance is paid in diamonds.
    ExpectWallet(coins -= kLossAfterPayout, kStartDiamonds - kInsurancePrice);
  }
}

// What a reconnected link asks for before its sign-in is lost when that sign-in is cut.
TEST_F(Economy, AVideoSeenWhileEverySignInIsCutPaysOnceWhenOneSucceeds) {
  game.Tap("Button_Store");
  game.Tap("Button_WatchVideo");
  CutLink(20);
  // Longer than the 20 seconds of cutting, so the sign-ins in between are lost and a later one
  // holds.
  game.Wait(25);
  Collect("Button_CollectCoinRewards");
  game.Tap("Button_Close");
  ExpectWallet(kStartCoins + kVideoReward, kStartDiamonds);
}

TEST_F(Economy, APayoutAskedForWhileEverySignInIsCutIsPaidOnce) {
  server.OverrideSettings(kQuickLoss);
  LoseInsuredMatch("Button_SpendDiamond");
  // Cut before the return to the menu, so the payout is asked for while no sign-in can hold.
  CutLink(10);
  game.Command("back");
  Collect("Panel_InsuranceRewardsPanel/Button_Claim");
  ExpectWallet(kStartCoins - kLossAfterPayout, kStartDiamonds - kInsurancePrice);
}

TEST_F(Economy, AnInsuredJoinThatTheServerRefusesChargesNoDiamondsAndShowsNone) {
  game.Tap("Button_PlayOnline");
  game.Tap("Button_PlayWithInsurance");
  // Taken away on the server alone, after the offer is open, so that the game lets the join
  // through and the refusal comes from the server.
  server.Post(Concat("/inspect/users/", User()["user_id"].Text()), {{"coins", 0}});
  game.Tap("Button_SpendDiamond");
  TapWhenOffered("Button_Ok");
  EXPECT_EQ(User()["diamonds"].Long(), kStartDiamonds);
  EXPECT_EQ(game.Look().Text("Text_UserDiamonds"), ToText(kStartDiamonds));
}

TEST_F(Economy, AnInsuredMatchLostWhileTheGameIsKilledStillPaysOut) {
  server.OverrideSettings(kQuickLoss);
  ASSERT_TRUE(LoseAnInsuredMatchWhileKilled());
  game.Restart();
  ClaimThePayoutIfOffered();
  ExpectWallet(kStartCoins - kLossAfterPayout, kStartDiamonds - kInsurancePrice);
}

// The game is killed on the results of an insured loss, before the return to the main menu, and at its restart the
// account signs in again, or its session has expired, which forgets the room.
TEST_F(Economy, AnInsuredLossIsPaidOutThoughTheGameWentDownOnItsResults) {
  constexpr const char* kAccount = "Button_Account_iris@varnelo.example";
  game.Tap("Button_Setting");
  game.Tap("Button_FacebookLogOut");
  TapWhenOffered("Button_GoogleLogin");
  TapWhenOffered(kAccount);
  // The lobby may show before the account is written to the disk: the server's second account is the Google one.
  std::string google;
  ASSERT_TRUE(game.WaitUntil([&](const View& view) {
    const std::vector<Json> users = server.Get("/inspect/users").Items();
    google = users.size() > 1 ? users.at(1)["user_id"].Text() : "";
    return view.TopPanel().empty() && !google.empty() && SignedInUser() == google;
  })) << SignedInUser();
  server.OverrideSettings(kQuickLoss);
  for (const bool expired : {false, true}) {
    SCOPED_TRACE(expired ? "the session expired" : "signed in again");
    const int64_t coins = CoinsOf(google);
    TapWhenOffered("Button_PlayOnline");
    game.Tap("Button_PlayWithInsurance");
    game.Tap("Button_SpendDiamond");
    ASSERT_TRUE(game.WaitUntil([](const View& view) { return view.TopPanel().starts_with("gameOver"); }));
    game.Kill();
    if (expired) {
      // Edited between the kill and the restart, so the start meets the change; the player is then
      // asked to sign in again.
      const Json secrets = Json::Parse(game.folder.Read("secrets.json")).value_or(Json::Object());
      game.folder.Write("secrets.json", With(secrets, {{"auth_GoogleToken", ""}}).Dump());
    }
    game.Restart();
    if (expired) {
      TapWhenOffered("Button_Ok");
      TapWhenOffered("Button_GoogleLogin");
      TapWhenOffered(kAccount);
    }
    ClaimThePayoutIfOffered();
    const int64_t paidOut = coins - kLossAfterPayout;
    EXPECT_TRUE(game.WaitUntil([&](const View&) { return CoinsOf(google) == paidOut; })) << CoinsOf(google);
  }
}

// The session is refused at the start after the kill, as one that is no longer valid; the player signs in again.
TEST_F(Economy, AnInsuredMatchLostWhileTheGameIsKilledPaysOutAfterARefusedSession) {
  RestartSignedInAs(LOGOUT);
  TapWhenOffered("Button_GoogleLogin");
  TapWhenOffered("Button_Account_omar@varnelo.example");
  game.ReachLobby();
  const std::string google = server.Get("/inspect/users").At(1)["user_id"].Text();
  server.OverrideSettings(kQuickLoss);
  ASSERT_TRUE(LoseAnInsuredMatchWhileKilled());
  // Posted while the game is down, so that the one refused sign-in is the one at the restart.
  server.Post("/inspect/faults", {{"user_id", google}, {"refuse_sign_in", 1}});
  game.Restart();
  TapWhenOffered("Button_Ok");
  TapWhenOffered("Button_GoogleLogin");
  TapWhenOffered("Button_Account_omar@varnelo.example");
  ClaimThePayoutIfOffered();
  EXPECT_TRUE(game.WaitUntil([&](const View&) { return CoinsOf(google) == kStartCoins - kLossAfterPayout; }))
      << CoinsOf(google);
}

// The link drops as a claim falls due, and the sign-in after it is refused as expired: the player goes on as the
// device's guest. Each claim waits for the account that it is due to.
TEST_F(Economy, AClaimDueBeforeARefusedSignInIsPaidToItsOwnerAndNotToTheNextAccount) {
  // One kind of claim: the steps up to the moment the link drops, the steps after it, how the
  // reward is collected, and the change in coins from before the first step. It is -50 for the
  // payout, as the lost bet is in it.
  struct Claim {
    const char* what;
    Action before;  // the link drops after this
    Action after;
    Action collect;
    int64_t earned;
  };
  const std::vector<Claim> claims = {
      {"an insurance payout",
       [this] {
         server.OverrideSettings(kQuickLoss);
         LoseInsuredMatch("Button_SpendDiamond");
       },
       [this] { game.Command("back"); }, [this] { ClaimThePayoutIfOffered(); }, -kLossAfterPayout},
      {"a video in the store",
       [this] {
         game.Tap("Button_Store");
         game.Tap("Button_WatchVideo");
       },
       [] {}, [this] { ExpectCollected(); }, kVideoReward},
  };
  const std::string guest = User()["user_id"].Text();
  SignInWithGoogle("omar@varnelo.example");
  game.ReachLobby();
  const std::string google = SignedInUser();
  for (const auto& [what, before, after, collect, earned] : claims) {
    SCOPED_TRACE(what);
    const int64_t coins = CoinsOf(google);
    before();
    // Two faults at once: for 6 seconds sign-ins are cut, and one sign-in is refused. The 8
    // seconds waited below outlast the cutting.
    Fault(google, {{"cut_seconds", 6}, {"refuse_sign_in", 1}});
    after();
    game.Wait(8);
    TapWhenOffered("Button_Ok");
    TapWhenOffered("Button_GuestLogin");
    game.ReachLobby();
    ASSERT_EQ(SignedInUser(), guest);
    game.Wait(3);
    EXPECT_EQ(CoinsOf(guest), kStartCoins);
    // The claim is still on the device and the guest has gained nothing; it leaves the device only
    // once its owner is back and paid.
    EXPECT_EQ(DuesOnTheDevice(), 1);

    SignInWithGoogle("omar@varnelo.example");
    collect();
    EXPECT_EQ(CoinsOf(google), coins + earned);
    EXPECT_EQ(CoinsOf(guest), kStartCoins);
    EXPECT_EQ(DuesOnTheDevice(), 0);
  }
}

// The store has completed the purchase when the server fails for a moment: the receipt waits for the next sign-in.
TEST_F(Economy, APurchaseThatTheServerFailsToVerifyIsSentAgainAtTheNextSignIn) {
  Fault(User()["user_id"].Text(), {{"fail_on", "request_inapp_verify"}});
  BuySmallestCoinOffer();
  EXPECT_TRUE(game.WaitUntil([](const View& view) {
    return view.Text("Text_DialogueMessage").ends_with(MultiPlayerManager::kSentAgainAtSignIn);
  })) << game.Look().look.Dump();
  EXPECT_EQ(User()["coins"].Long(), kStartCoins);
  // Nothing was credited, but the receipt stays as the one claim on the device and is what the
  // restart sends.
  EXPECT_EQ(DuesOnTheDevice(), 1);

  game.Restart();
  ExpectCollected();
  ExpectWallet(kStartCoins + 5000, kStartDiamonds);
  EXPECT_EQ(DuesOnTheDevice(), 0);
}

// The server credits the bonus and the roll, and their answers are lost with the link.
TEST_F(Economy, ABonusAndARollWhoseAnswersWereLostShowTheirRewardsAfterTheReconnection) {
  const std::string userId = User()["user_id"].Text();
  TapWhenOffered("Button_DailyBonus");
  // The server carries the claim out and the link is cut before its answer arrives. The bonus must
  // then show after the reconnection with no second tap on the chest.
  Fault(userId, {{"cut_on", "request_dailybonus_claim"}, {"cut_answered", 1}});
  game.Tap("Button_ClaimBonus");
  ExpectToldItWillBeSentAgain();
  EXPECT_TRUE(game.WaitUntil([](const View& view) {
    return view.Text("Text_ClaimCoinAmount") == "500" && view.CanTap("Button_DoubleUpWatchVideo");
  })) << game.Look().look.Dump();
  game.Tap("Button_DoubleUpWatchVideo");
  EXPECT_TRUE(game.WaitUntil([](const View& view) { return view.Text("Text_ClaimCoinAmount") == "1000"; }));
  Collect("Button_CollectBonus");
  ExpectWallet(kStartCoins + 1000, kStartDiamonds + 1);

  const int64_t coins = User()["coins"].Long();
  const int64_t diamonds = User()["diamonds"].Long();
  TapWhenOffered("Button_LuckyDice");
  Fault(userId, {{"cut_on", "request_rolldice_bonus"}, {"cut_answered", 1}});
  game.Tap("Button_Roll");
  ExpectToldItWillBeSentAgain();
  EXPECT_TRUE(game.WaitUntil([](const View& view) {
    return view.CanTap("Panel_LuckyDiceBonusRewardPanel/Button_Collect");
  })) << game.Look().look.Dump();
  const Json ledger = server.Get(Concat("/inspect/ledger?user_id=", userId));
  const Json prize = ledger.At(ledger.Items().size() - 1);
  EXPECT_EQ(prize["cause"].Text(), "lucky_roll");
  EXPECT_EQ(game.Look().Text("Image_LuckyDiceBonus/Text_Amount"), ToText(prize["amount"].Long()));
  Collect("Panel_LuckyDiceBonusRewardPanel/Button_Collect");
  const bool isCoins = prize["currency"].Text() == "coins";
  // A roll pays in one currency, so the other balance must be as it was.
  ExpectWallet(coins + (isCoins ? prize["amount"].Long() : 0), diamonds + (isCoins ? 0 : prize["amount"].Long()));
}
