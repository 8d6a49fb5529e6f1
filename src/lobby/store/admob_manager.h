// The game's ads: the interstitial after a match, and the rewarded videos, whose rewards it claims from the server.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/manager.h"
#include "platform/services/advertising.h"
#include "server/dues.h"

// What a video is watched for.
enum class VideoOrigin { Coins, DailyVideos, Insurance };

class AdmobManager : public Manager<AdmobManager> {
 public:
  // The consent step, then the first two ads.
  void GoogleAdMobInitializeAndRequestAds();

  // Completes the return from a match: after an ad break, or at once when no ad is ready.
  void ShowInterstitial();

  // The game shows no banner: these mark in the log where one would come and go.
  static void ShowBanner();
  static void HideBanner();

  bool IsRewardVideoAdLoaded() const { return rewardBasedVideo && rewardBasedVideo->CanShow(); }
  void RequestRewardBasedVideo() { LoadRewardedAd(); }
  // For coins; while the daily bonus shows, to double it.
  void ShowRewardVideo() { ShowVideoFor(VideoOrigin::Coins); }
  void ShowRewardVideoAdFromDailyAdsWatchVideoRewardPanel() { ShowVideoFor(VideoOrigin::DailyVideos); }
  void ShowRewardVideoAdFromActivateInsurancePanel() { ShowVideoFor(VideoOrigin::Insurance); }

  // A seen video is a due of the account that watched it until the server has answered for it. At a sign-in these
  // claim again the coins and rungs that the account's videos earned, and join the table that one of them insured.
  void ClaimVideoRewards() const;
  void JoinInsuredTable() const;
  // What an answer does to the account's video due of that origin that it names; see `Dues::Settle`.
  static ClaimAnswer Answered(const Json& answer, VideoOrigin origin);
  // The room has answered the join that a video insured.
  static void ForgetInsuredJoin();

 private:
  void Update(float seconds) override;
  void InitializeIfAllowed();

  void RequestInterstitial();
  void InoveShowInterstitalAdsAndClosePopUp();
  void EndAdBreak() const;

  void LoadRewardedAd();
  void ShowVideoFor(VideoOrigin origin);
  AdEvents VideoEvents();
  void EnableVideoButtons(bool enabled) const;
  void MarkVideoSeen();
  void PerformPendingTask(const Due& due) const;
  Json ClaimOf(VideoOrigin origin) const;
  void HandOver(const Due& due) const;
  void JoinInsuredTable(const Due& due) const;

  const AdRequest adRequest = {{"max_ad_content_rating", "G"}};
  const Node adBreckPopUp = Node::Root().Find("Overlays/adBreckPopUp");
  const Node notice_ = adBreckPopUp.Find("Panel_Confirmation");
  const Node progressCircle_ = notice_.Find("Image_ProgressCircle");

  std::shared_ptr<FullScreenAd> interstitial;
  std::shared_ptr<FullScreenAd> rewardBasedVideo;
  int interstialAdsLoadFailCounter = 0;
  int rewardedAdsLoadFailCounter = 0;

  VideoOrigin origin_ = VideoOrigin::Coins;
  // What the video showing now earns once seen, as it was when the video was asked for.
  Json claim_;
  bool isShowingUnseen_ = false;
  // The due of the video last seen, until its hand-off.
  Due seenVideo_;
  bool isAdWatched = false;
  bool adcloseSuccsefully = false;
};
