#include "lobby/store/admob_manager.h"

#include <utility>

#include "app/build_settings.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/store/daily_ads_watch_video_rewards_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/voice/voice_chat_controller.h"

namespace {

constexpr float kAdBreakSeconds = 1.5f;
constexpr double kHandOffSeconds = 0.2;
constexpr int kFailuresBeforeARest = 20;

// Counts a failure to open, and tells whether another ad is to be loaded.
bool CountFailure(int& counter) {
  counter = (counter + 1) % kFailuresBeforeARest;
  return counter != 0;
}

// On iOS an ad leaves the sound routed to the earpiece.
void RestoreVoiceRoute() {
  VoiceChatController& voice = *VoiceChatController::instance;
  if (!voice.GetLoudspeakerStatus()) voice.CheckItIsIOSAndHeadsetIsConnectedOrNot(false);
}

}  // namespace

void AdmobManager::GoogleAdMobInitializeAndRequestAds() {
  Advertising::instance->UpdateConsentInformation([this](const std::string& consentError) {
    if (!consentError.empty()) return Log::Info("consentError.Message => ", consentError);
    Advertising::instance->ShowConsentFormIfRequired([this](const std::string& formError) {
      if (!formError.empty()) return Log::Info("formError => ", formError);
      InitializeIfAllowed();
    });
  });
}

void AdmobManager::InitializeIfAllowed() {
  if (!Advertising::instance->CanRequestAds()) return;
  Advertising::instance->Initialize([this] {
    RequestInterstitial();
    LoadRewardedAd();
  });
}

void AdmobManager::Update(float) {
  // The screen under the ad break is over, and must not act on the key.
  if (adBreckPopUp.IsActive()) FrameLoop::instance->TakeBackKey();
  if (std::exchange(isAdWatched, false)) tasks.After(kHandOffSeconds, [this] { PerformPendingTask(); });
  if (std::exchange(adcloseSuccsefully, false)) RestoreVoiceRoute();
}

// ---- The interstitial ----

void AdmobManager::RequestInterstitial() {
  const auto hold = [this](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
    if (!ad) return Log::Info("interstitial ad failed to load an ad with error : ", error);
    interstitial = std::move(ad);
  };
  Advertising::instance->Load(AdKind::Interstitial, build_settings::kAdUnitIdInterstitial, adRequest, hold);
}

void AdmobManager::ShowInterstitial() {
  if (adBreckPopUp.IsActive()) return;
  if (interstitial && interstitial->CanShow()) {
    notice_.SetActive(true);
    adBreckPopUp.SetActive(true);
    tasks.Tween(progressCircle_).Spin(-360, kAdBreakSeconds);
    tasks.After(kAdBreakSeconds, [this] { InoveShowInterstitalAdsAndClosePopUp(); });
  } else {
    UIManager::instance->InterstitialCloseBackButtonOfflineGamePlayClose();
  }
  RequestInterstitial();
}

void AdmobManager::InoveShowInterstitalAdsAndClosePopUp() {
  const auto closed = [this] {
    Log::Debug("Interstitial ad full screen content closed.");
    adcloseSuccsefully = true;
    RequestInterstitial();
    EndAdBreak();
  };
  const auto failedToOpen = [this](const std::string& error) {
    Log::Warning("Interstitial ad failed to open full screen content with error : ", error);
    EndAdBreak();
    if (CountFailure(interstialAdsLoadFailCounter)) RequestInterstitial();
  };
  CancelTweens(progressCircle_);
  notice_.SetActive(false);
  interstitial->Show({
      .opened = [] { Log::Debug("Interstitial ad full screen content opened."); },
      .impressionRecorded = [] { Log::Debug("Interstitial ad recorded an impression."); },
      .paid = [](int64_t value,
                 const std::string& code) { Log::Debug("Interstitial ad paid ", value, ' ', code, '.'); },
      .closed = closed,
      .failedToOpen = failedToOpen,
  });
}

void AdmobManager::EndAdBreak() const {
  UIManager::instance->InterstitialCloseBackButtonOfflineGamePlayClose();
  adBreckPopUp.SetActive(false);
}

// ---- Rewarded videos ----

void AdmobManager::LoadRewardedAd() {
  rewardBasedVideo.reset();
  const auto hold = [this](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
    if (!ad) return Log::Info("Rewarded ad failed to load an ad with error : ", error);
    rewardBasedVideo = std::move(ad);
  };
  Advertising::instance->Load(AdKind::RewardedVideo, build_settings::kAdUnitIdRewardVideo, adRequest, hold);
}

void AdmobManager::ShowVideoFor(Origin origin) {
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true) || !rewardBasedVideo) return;
  if (!rewardBasedVideo->CanShow()) {
    LoadRewardedAd();
    return ui.ShowMessage("Video Ad not available. Please try later.");
  }
  origin_ = origin;
  isShowingUnseen_ = true;
  EnableVideoButtons(false);
  rewardBasedVideo->Show(VideoEvents());
}

AdEvents AdmobManager::VideoEvents() {
  const auto impressionRecorded = [this] {
    Log::Debug("Rewarded ad recorded an impression.");
    MarkVideoSeen();
  };
  const auto paid = [this](int64_t value, const std::string& currencyCode) {
    Log::Debug("Rewarded ad paid ", value, ' ', currencyCode, '.');
    MarkVideoSeen();
  };
  const auto closed = [this] {
    Log::Debug("Rewarded ad full screen content closed.");
    adcloseSuccsefully = true;
    LoadRewardedAd();
  };
  const auto failedToOpen = [this](const std::string& error) {
    Log::Warning("Rewarded ad failed to open full screen content with error : ", error);
    EnableVideoButtons(true);
    if (CountFailure(rewardedAdsLoadFailCounter)) LoadRewardedAd();
  };
  return {[] { Log::Debug("Rewarded ad full screen content opened."); }, impressionRecorded, paid, closed,
          failedToOpen};
}

void AdmobManager::EnableVideoButtons(bool enabled) const {
  if (origin_ == Origin::Insurance) GamePlayInsuranceManager::instance->EnableButtons(enabled);
  if (origin_ == Origin::DailyVideos) {
    DailyAdsWatchVideoRewardsManager::instance->watchVideoButtonRef.SetInteractable(enabled);
  }
}

// Both the impression and the payment say that the video was seen; only the first of them counts.
void AdmobManager::MarkVideoSeen() {
  if (std::exchange(isShowingUnseen_, false)) isAdWatched = true;
}

void AdmobManager::PerformPendingTask() {
  isRewardPending = true;
  if (!MultiPlayerManager::instance->IsSocketAvailableAndOpen()) return Log::Debug("Socket is not available and open");
  HandOverPendingReward();
}

void AdmobManager::HandOverPendingReward() {
  if (!isRewardPending) return;
  // The server holds what a signed-out user asks for, under a progress panel, until a sign-in: that hands it over.
  if (MultiPlayerManager::StoredSignInKind() == LOGOUT) return Log::Debug("Signed out: the reward waits for a sign-in");
  if (origin_ == Origin::Insurance && !UIManager::instance->CheckIsUserConnectedToInternetAndServer(false)) {
    return Log::Error("Not connected: the insured match waits for the next sign-in");
  }
  isRewardPending = false;
  switch (origin_) {
    case Origin::Coins: return MultiPlayerManager::instance->RequestWatchVideoRewards();
    case Origin::DailyVideos: return MultiPlayerManager::instance->RequestDailyAdsWatchVideoRewards();
    case Origin::Insurance:
      return GamePlayInsuranceManager::instance->PlayOnlineGameWithInsurance(InsuranceType::ADS_INSURANCE);
  }
}
