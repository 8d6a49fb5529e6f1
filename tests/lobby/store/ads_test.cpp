/*
 * Plays the adverts of the lobby, the rewards they earn and the insurance of a match against a
 * fake server, mainly with an ad network whose events the test fires itself. A test signs in, taps
 * its way to a video, ends the showing and then reads what was sent. Claims carry an id and belong
 * to an account: an unanswered one goes out again at the account's next sign-in, and an answer,
 * even a refusal, ends it. Many tests drop the link in between to check this.
 */
#include "lobby/panels/ui_manager.h"
#include "lobby/store/admob_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "platform/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/services/advertising.h"
#include "platform/services/preferences.h"
#include "support/server_test.h"

namespace {

constexpr const char* kClaimRung = "request_dailyads_rewards";

// An ad network that needs no consent, and leaves the events of a showing to the test.
struct SteeredAds : Advertising {
  struct Ad : FullScreenAd {
    explicit Ad(SteeredAds& owner) : network(owner) {}
    // Asks the network at the moment of showing, so setting `expired` also spoils ads that were
    // loaded earlier.
    bool CanShow() const override { return !network.expired; }
    void Show(AdEvents events) override { network.showing = std::move(events); }
    SteeredAds& network;
  };

  void UpdateConsentInformation(Completion done) override { done(""); }
  void ShowConsentFormIfRequired(Completion done) override { done(""); }
  bool CanRequestAds() const override { return true; }
  void Initialize(Action done) override { done(); }
  void Load(AdKind, const std::string&, const AdRequest&, Loaded loaded) override {
    ++loads;
    // The ad is handed over from the frame loop, not inside Load, so the caller gets it only after
    // Load has returned and the loop has run.
    FrameLoop::instance->Post([this, loaded] { loaded(std::make_shared<Ad>(*this), ""); });
  }

  AdEvents showing;
  bool expired = false;
  int loads = 0;
};

class Ads : public ServerTest {
 protected:
  void InstallFakes() override {
    ServerTest::InstallFakes();
    ads = &Fake<SteeredAds>();
  }

  // Runs a showing to its end in the order impression, payment, closing. An ad must be showing,
  // since the events come from its Show call.
  void FinishVideo() {
    ads->showing.impressionRecorded();
    Settle();
    ads->showing.paid(0, "USD");
    ads->showing.closed();
    Settle();
  }

  // The latest request of that name when it went out after the latest sign-in; null otherwise.
  Json SentSinceSignIn(const std::string& event) const {
    // Goes back from the newest request, with get_userdata as the mark of a sign-in: a claim
    // followed by get_userdata gives null, and get_userdata followed by a claim gives that claim.
    for (auto request = server.requests.rbegin(); request != server.requests.rend(); ++request) {
      if (request->event == event) return request->body;
      if (request->event == "get_userdata") break;
    }
    return Json();
  }

  // A reconnection whose sign-in the link does not outlive, and then one that completes.
  void ReconnectTwice() {
    server.RestoreLink();
    // There is no Settle before this drop, so the first sign-in has no time to complete.
    server.DropLink();
    server.RestoreLink();
    Settle();
  }

  void OfferInsurance() {
    Tap("Button_PlayOnline");
    Tap("Button_4Player");
    Tap("Button_PlayWithInsurance");
  }

  SteeredAds* ads = nullptr;
};

using HouseAds = ServerTest;
using VideoLadder = Ads;
using Insurance = Ads;

int StoredInsurance() { return Preferences::instance->GetInt("current_insurance_type"); }

std::string CachedDiamonds() {
  return Json::Parse(Preferences::instance->GetString("guest_my_data_storage")).value()["userDiamonds"].Text();
}

}  // namespace

TEST_F(HouseAds, NothingIsShownWithoutConsentAndOnlyAYesIsKept) {
  options.advertising = true;
  SignIn();
  // Backing out of the question is not a yes: no video plays, and the next sign-in asks again.
  Back();
  Settle();
  Tap("Button_DailyVideos");
  Tap("Button_WatchVideo");
  EXPECT_EQ(Text("Text_Countdown"), "");

  SignIn();
  Tap("Button_Allow");
  SignIn();
  Tap("Button_DailyVideos");
  Tap("Button_WatchVideo");
  // Back must not cut the video short. After 4.5 seconds the count is still at 1 with nothing
  // claimed; a second later the claim is out.
  Back();
  Wait(4.5);
  EXPECT_EQ(Text("Text_Countdown"), "Reward in 1");
  EXPECT_EQ(server.Count(kClaimRung), 0);
  Wait(1);
  EXPECT_EQ(server.Count(kClaimRung), 1);
}

TEST_F(Ads, TheMenuComesBackAfterTheAdBreakOrAtOnceWithoutAnAd) {
  SignIn();
  UIManager& ui = *UIManager::instance;
  const auto leaveMatch = [&] {
    ui.mainMenuCanvasParent.SetActive(false);
    // Emptied so that an event left from the round before cannot pass for a new showing.
    ads->showing = {};
    ui.BackToTheMainMenu();
  };
  for (const bool opens : {true, false}) {
    leaveMatch();
    Wait(1.4);
    EXPECT_THAT(Texts(), Contains("Ad Break"));
    EXPECT_FALSE(ads->showing.closed);
    // The notice is up at 1.4 seconds with no ad yet; by 1.6 the ad is open and the menu waits for
    // it to close or fail.
    Wait(0.2);
    EXPECT_FALSE(ui.mainMenuCanvasParent.IsActive());
    opens ? ads->showing.closed() : ads->showing.failedToOpen("broken");
    EXPECT_TRUE(CanTap("Button_PlayOnline"));
  }
  ads->expired = true;
  leaveMatch();
  EXPECT_TRUE(CanTap("Button_PlayOnline"));
}

TEST_F(Ads, AVideoThatWaitedForTheLinkIsNotTakenForTheDoubleOfAClosedChest) {
  settings = With(settings, {{"video_rewards_amount", 250}});
  SignIn();
  Tap("Button_DailyBonus");
  // This is the ordinary video, asked for while the chest's panel is open. Its claim must carry
  // the 250 of the settings and not a bonus.
  AdmobManager::instance->ShowRewardVideo();
  server.DropLink();
  FinishVideo();
  Reconnect();
  EXPECT_EQ(server.Last("request_video_rewards")["coin_value"].Int(), 250);

  server.Push("response_video_rewards",
              ForClaim("request_video_rewards", {{"status", true}, {"rewards_coin", "250"}, {"user_coin", "2750"}}));
  EXPECT_EQ(Text("Text_CoinOrDiamondAmount"), "250");
}

// A prize handed over at a sign-in closes every panel, the chest's too, while the video to double the bonus plays.
TEST_F(Ads, AVideoAskedForToDoubleTheBonusEarnsItsCoinsThoughTheChestClosedWhileItPlayed) {
  settings = With(settings, {{"video_rewards_amount", 250}});
  user = With(user, {{"daily_reward_remain_seconds", 0}});
  SignIn();
  Tap("Button_DailyBonus");
  Tap("Button_ClaimBonus");
  server.Push(
      "response_dailybonus_claim",
      ForClaim("request_dailybonus_claim",
               With(user, {{"status", true}, {"daily_bonus_coin", "1500"}, {"daily_reward_remain_seconds", 7200}})));
  Settle();
  Tap("Button_DoubleUpWatchVideo");
  UIManager::instance->CloseAllActivePanels();
  FinishVideo();
  // The amount is the bonus of 1500 that the video was to double, not the 250 that an ordinary
  // video pays.
  EXPECT_EQ(server.Last("request_video_rewards")["coin_value"].Int(), 1500);

  server.Push("response_video_rewards",
              ForClaim("request_video_rewards", {{"status", true}, {"rewards_coin", "1500"}, {"user_coin", "5500"}}));
  EXPECT_EQ(TopPanel(), "rewardsCollectionPanelParent");
  EXPECT_EQ(Text("Text_CoinOrDiamondAmount"), "1,500");
}

TEST_F(Ads, AVideoThatFailsToOpenCanBeTriedAgainButEveryTwentiethFailureLoadsNoNewOne) {
  SignIn();
  Tap("Button_DailyVideos");
  for (int failure = 1; failure <= 21; ++failure) {
    Tap("Button_WatchVideo");
    // Set back after the tap, so that only the loads brought on by the failure are counted. The
    // twenty-first failure shows that loading resumes after the twentieth.
    ads->loads = 0;
    ads->showing.failedToOpen("broken");
    Wait(0);
    EXPECT_EQ(ads->loads, failure == 20 ? 0 : 1) << failure;
  }
  ads->expired = true;
  Tap("Button_WatchVideo");
  EXPECT_EQ(Text("Text_DialogueMessage"), "Video Ad not available. Please try later.");
  EXPECT_EQ(server.Count(kClaimRung), 0);
}

// The server holds what a reconnected link asks for until its sign-in, and loses it when the link drops before that.
TEST_F(Ads, AWatchedVideoIsClaimedForItsAccountAtEachSignInUntilTheServerAnswers) {
  // One way to earn by video: the request that claims it, the steps that start it, the event that
  // answers it and what the answer pays.
  struct Origin {
    std::string claim;
    std::function<void()> watch;
    std::string answer;
    Json paid;
  };
  const Json rung = {{"reward_val", "100"}, {"reward_type", 2}};
  const std::vector<Origin> origins = {
      {"request_video_rewards",
       [] { AdmobManager::instance->ShowRewardVideo(); },
       "response_video_rewards",
       {{"rewards_coin", "1000"}, {"user_coin", "3500"}}},
      {kClaimRung,
       [this] { Tap("Button_DailyVideos"), Tap("Button_WatchVideo"); },
       "response_dailyads_rewards",
       {{"rewards_data", rung}, {"remain_reward_ads", 7}, {"user_coin", "2600"}}},
  };
  for (const auto& [claim, watch, answer, paid] : origins) {
    SCOPED_TRACE(claim);
    SignIn();
    watch();
    server.DropLink();
    FinishVideo();
    ReconnectTwice();
    ASSERT_FALSE(SentSinceSignIn(claim).IsNull());
    const std::string id = SentSinceSignIn(claim)["claim_id"].Text();
    ASSERT_NE(id, "");

    // Another account signs in on the same device and must not send the claim; it goes out with
    // its old id when the owner returns, even after a new launch.
    user = With(user, {{"user_id", "user-2"}});
    Reconnect();
    EXPECT_TRUE(SentSinceSignIn(claim).IsNull());
    user = With(user, {{"user_id", kUserId}});
    LaunchWithSession();
    EXPECT_EQ(SentSinceSignIn(claim)["claim_id"].Text(), id);

    server.Push(answer, With(paid, {{"status", true}, {"claim_id", id}}));
    EXPECT_EQ(TopPanel(), "rewardsCollectionPanelParent");
    Tap("Button_CollectCoinRewards");
    Wait(2.8);
    server.Push(answer, With(paid, {{"status", true}, {"claim_id", id}}));
    EXPECT_THAT(OpenPanels(), IsEmpty());
    Reconnect();
    EXPECT_TRUE(SentSinceSignIn(claim).IsNull());
  }
}

// The socket would hold them for whichever account signs in next.
TEST_F(Ads, NoClaimGoesOutWhileTheLinkIsDown) {
  const std::vector<std::pair<std::string, std::function<void()>>> claims = {
      {"request_video_rewards",
       [this] {
         AdmobManager::instance->ShowRewardVideo();
         server.DropLink();
         FinishVideo();
       }},
      {"request_insurance_reward",
       [this] {
         // Without an ad the return to the menu has no break, and 1.1 seconds are enough for the
         // payout to fall due.
         ads->expired = true;
         GamePlayInsuranceManager::SetCurrentInsuranceTypeIntoPrefs(InsuranceType::ADS_INSURANCE);
         server.DropLink();
         UIManager::instance->BackToTheMainMenu();
         Wait(1.1);
       }},
  };
  for (const auto& [claim, arise] : claims) {
    SCOPED_TRACE(claim);
    SignIn();
    arise();
    EXPECT_EQ(server.Count(claim), 0);
    server.RestoreLink();
    Settle();
    EXPECT_EQ(server.Count(claim), 1);
  }
}

// The server would hold the claim of a signed-out user, under a progress panel that nothing could close.
TEST_F(VideoLadder, AVideoThatEndsAfterTheSessionIsClaimedAtTheNextSignIn) {
  SignIn();
  Tap("Button_DailyVideos");
  Tap("Button_WatchVideo");
  // The session ends while the video plays, so its claim is kept back until the guest signs in
  // again.
  server.Push("session_expired", {{"message", "Signed in elsewhere"}});
  FinishVideo();
  EXPECT_EQ(server.Count(kClaimRung), 0);
  EXPECT_EQ(TopPanel(), "messageDialoguePanel");
  Tap("Button_Ok");
  Settle();
  EXPECT_EQ(TopPanel(), "loginPanel");

  Tap("Button_GuestLogin");
  Settle();
  EXPECT_EQ(server.Count(kClaimRung), 1);
}

TEST_F(VideoLadder, TheTopTileIsTheLastRungAndAClimbedLadderCountsDown) {
  user = With(user, {{"remain_reward_ads", 3}});
  SignIn();
  Tap("Button_DailyVideos");
  EXPECT_EQ(Text("Tile/Text_Amount"), "10");
  // Three rungs of eight are left, so five are climbed and the line is filled to 5 / 8 = 0.625.
  EXPECT_EQ(UIManager::PanelNamed("dailyAdsWatchVideoRewardInfoPanelParent").FindAll("Image_FillLine")[0].Fill(),
            0.625);

  // 26 hours, 3 minutes and 4.9 seconds ahead: the timer shows the hours without the whole day, 26
  // - 24 = 2, and drops the 900 milliseconds.
  const int64_t opensAt = Clock::instance->UnixMilliseconds() + ((26 * 60 + 3) * 60 + 4) * 1000 + 900;
  user = With(user, {{"remain_reward_ads", 0}, {"reward_ads_endtime", opensAt}});
  Reconnect();
  EXPECT_FALSE(CanTap("Button_WatchVideo"));
  EXPECT_EQ(Text("Text_Timer"), "Come Back In :  02h : 03m : 04s");
  Clock::instance->Set(opensAt);
  Wait(0);
  EXPECT_EQ(Text("Text_Timer"), "Rewards Available. Please Reopen The Game");
}

TEST_F(Insurance, ExactlyThePriceInDiamondsIsEnough) {
  user = With(user, {{"user_diamond", "4"}});
  SignIn();
  OfferInsurance();
  Tap("Button_SpendDiamond");
  EXPECT_THAT(Texts(), Contains("Insufficiant Diamonds"));
  EXPECT_EQ(server.Count("request_join"), 0);

  user = With(user, {{"user_diamond", "5"}});
  // The offer stays open over the reconnection, which brings the fifth diamond; the price of 5
  // then leaves 0 in the header before the server has answered.
  Reconnect();
  Tap("Button_SpendDiamond");
  EXPECT_EQ(server.Last("request_join")["insurance_type"].Int(), 2);
  EXPECT_EQ(Text("Text_UserDiamonds"), "0");
}

TEST_F(Insurance, AVideoJoinsAtEachSignInWithTheTableChosenBeforeItUntilTheRoomAnswers) {
  SignIn();
  Tap("Button_PlayOnline");
  Tap("Button_4Player");
  Tap("Button_Increment");
  Tap("Button_PlayWithInsurance");
  Tap("Button_WatchVideoAd");
  Reconnect();  // the new settings also set the menu's entry bet back
  EXPECT_EQ(server.Count("request_join"), 0);

  server.DropLink();
  FinishVideo();
  ReconnectTwice();
  const Json table = {{"room_size", 4}, {"room_coin", 500}, {"insurance_type", 1}};
  const Json join = SentSinceSignIn("request_join");
  // With sets the three table fields in a copy, so the two are equal only if the request already
  // held those values; its other fields are not checked.
  EXPECT_EQ(join, With(join, table));

  LaunchWithSession();
  const Json again = SentSinceSignIn("request_join");
  EXPECT_EQ(again, With(again, table));
  // A refusal is an answer too, so the join is not sent at the sign-in after it.
  server.Push("response_match_making", {{"status", false}, {"message", "No such table"}});
  EXPECT_EQ(Text("Text_DialogueMessage"), "No such table");
  Reconnect();
  EXPECT_TRUE(SentSinceSignIn("request_join").IsNull());
}

TEST_F(Insurance, ThePayoutIsAskedForOnceAndARefusalShowsNothing) {
  SignIn();
  ads->expired = true;
  Preferences::instance->SetInt("current_insurance_type", 1);
  UIManager::instance->BackToTheMainMenu();
  Wait(1.1);
  server.Acknowledge("request_insurance_reward",
                     ForClaim("request_insurance_reward", {{"status", false}, {"message", "Nothing"}}));
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_EQ(StoredInsurance(), 0);

  // The stored insurance is back at 0, so a second return to the menu asks for nothing.
  UIManager::instance->BackToTheMainMenu();
  Wait(1.1);
  EXPECT_EQ(server.Count("request_insurance_reward"), 1);
}

TEST_F(Insurance, APayoutIsAskedForAtEachSignInUntilItIsAnsweredThoughTheLinkWasDownAtTheReturn) {
  SignIn();
  ads->expired = true;
  GamePlayInsuranceManager::SetCurrentInsuranceTypeIntoPrefs(InsuranceType::ADS_INSURANCE);
  server.DropLink();
  UIManager::instance->BackToTheMainMenu();
  Wait(1.1);
  GamePlayInsuranceManager::SetCurrentInsuranceTypeIntoPrefs(InsuranceType::NO_INSURANCE);  // the next table choice
  ReconnectTwice();
  ASSERT_FALSE(SentSinceSignIn("request_insurance_reward").IsNull());
  const std::string id = SentSinceSignIn("request_insurance_reward")["claim_id"].Text();
  ASSERT_NE(id, "");

  LaunchWithSession();
  EXPECT_EQ(SentSinceSignIn("request_insurance_reward")["claim_id"].Text(), id);
  server.Acknowledge(
      "request_insurance_reward",
      {{"status", true}, {"insurance_amount", "50"}, {"user_coin", "2550"}, {"user_diamond", "50"}, {"claim_id", id}});
  EXPECT_EQ(TopPanel(), "insuranceRewardPanelParent");
  EXPECT_EQ(Text("Text_Coins"), "50 Coins");
  Reconnect();
  EXPECT_TRUE(SentSinceSignIn("request_insurance_reward").IsNull());
}

TEST_F(Insurance, TheDiamondsOfARefusedJoinShowAgainButNoServerBalanceIsRaised) {
  user = With(user, {{"user_diamond", "20"}});
  SignIn();
  for (const bool balancesCameFirst : {false, true}) {
    SCOPED_TRACE(balancesCameFirst);
    OfferInsurance();
    Tap("Button_SpendDiamond");
    EXPECT_EQ(Text("Text_UserDiamonds"), "15");
    // The server's own 20 arrive before the refusal. Giving the 5 back on top would show 25,
    // whereas without them 15 has to go up to 20.
    if (balancesCameFirst) Reconnect();
    server.Push("response_match_making", {{"status", false}, {"message", "Not enough coins"}});
    Tap("Button_Ok");
    EXPECT_EQ(Text("Text_UserDiamonds"), "20");
    EXPECT_EQ(CachedDiamonds(), "20");
  }
}
