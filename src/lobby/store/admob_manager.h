// The game's ads: the interstitial after a match, and the rewarded videos, whose rewards it claims from the server.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/manager.h"
#include "platform/services/advertising.h"

class AdmobManager : public Manager<AdmobManager> {
 public:
  // The consent step, then the first two ads.
  void GoogleAdMobInitializeAndRequestAds();

  // Completes the return from a match: after an ad break, or at once when no ad is ready.
  void ShowInterstitial();

  bool IsRewardVideoAdLoaded() const { return rewardBasedVideo && rewardBasedVideo->CanShow(); }
  void RequestRewardBasedVideo() { LoadRewardedAd(); }
  // For coins; while the daily bonus shows, to double it.
  void ShowRewardVideo() { ShowVideoFor(Origin::Coins); }
  void ShowRewardVideoAdFromDailyAdsWatchVideoRewardPanel() { ShowVideoFor(Origin::DailyVideos); }
  void ShowRewardVideoAdFromActivateInsurancePanel() { ShowVideoFor(Origin::Insurance); }

  // Claims the reward of a video that ended while the link was down, if there is one.
  void HandOverPendingReward();

 private:
  // What a video is watched for.
  enum class Origin { Coins, DailyVideos, Insurance };

  void Update(float seconds) override;
  void InitializeIfAllowed();

  void RequestInterstitial();
  void InoveShowInterstitalAdsAndClosePopUp();
  void EndAdBreak() const;

  void LoadRewardedAd();
  void ShowVideoFor(Origin origin);
  AdEvents VideoEvents();
  void EnableVideoButtons(bool enabled) const;
  void MarkVideoSeen();
  void PerformPendingTask();

  const AdRequest adRequest = {{"max_ad_content_rating", "G"}};
  const Node adBreckPopUp = Node::Root().Find("Overlays/adBreckPopUp");
  const Node notice_ = adBreckPopUp.Find("Panel_Confirmation");
  const Node progressCircle_ = notice_.Find("Image_ProgressCircle");

  std::shared_ptr<FullScreenAd> interstitial;
  std::shared_ptr<FullScreenAd> rewardBasedVideo;
  int interstialAdsLoadFailCounter = 0;
  int rewardedAdsLoadFailCounter = 0;

  Origin origin_ = Origin::Coins;
  bool isShowingUnseen_ = false;
  bool isAdWatched = false;
  bool isRewardPending = false;
  bool adcloseSuccsefully = false;
};
