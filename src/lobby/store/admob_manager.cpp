#include "lobby/store/admob_manager.h"

#include <algorithm>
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
// What a video's due holds.
constexpr const char* kOrigin = "origin";
constexpr const char* kCoinValue = "coin_value";
constexpr const char* kTable = "table";

// Nothing for a damaged due, which is never claimed.
std::optional<VideoOrigin> OriginOf(const Due& due) {
  const int origin = due.detail[kOrigin].Int();
  if (origin < 0 || origin > static_cast<int>(VideoOrigin::Insurance)) return std::nullopt;
  return VideoOrigin{origin};
}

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
  if (std::exchange(isAdWatched, false)) {
    tasks.After(kHandOffSeconds, [this, due = seenVideo_] { PerformPendingTask(due); });
  }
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

void AdmobManager::ShowBanner() { Log::Into(); }

void AdmobManager::HideBanner() { Log::Into(); }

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

void AdmobManager::ShowVideoFor(VideoOrigin origin) {
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true) || !rewardBasedVideo) return;
  if (!rewardBasedVideo->CanShow()) {
    LoadRewardedAd();
    return ui.ShowMessage("Video Ad not available. Please try later.");
  }
  origin_ = origin;
  // What the video is watched for is what the player was offered as they asked for it: the panels may change while
  // it plays, as when the link comes back and its sign-in resets the daily bonus.
  claim_ = ClaimOf(origin);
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
  if (origin_ == VideoOrigin::Insurance) GamePlayInsuranceManager::instance->EnableButtons(enabled);
  if (origin_ == VideoOrigin::DailyVideos) {
    DailyAdsWatchVideoRewardsManager::instance->watchVideoButtonRef.SetInteractable(enabled);
  }
}

// Both the impression and the payment say that the video was seen; only the first of them counts. Its due is on the
// disk from this moment, so that a kill before the hand-off keeps it; only the request waits.
void AdmobManager::MarkVideoSeen() {
  if (!std::exchange(isShowingUnseen_, false)) return;
  const std::string& userId = MultiPlayerManager::instance->USER_ID;
  seenVideo_ = Dues::instance->AddForThisRun(DueKind::VideoReward, userId, claim_);
  isAdWatched = true;
}

// A sign-in in the meantime may have claimed it already, and had it answered.
void AdmobManager::PerformPendingTask(const Due& due) const {
  if (!Dues::instance->Find(due.id)) return;
  // The due then waits for the next sign-in of its account.
  if (!MultiPlayerManager::instance->IsSocketAvailableAndOpen()) Log::Info("Socket is not available and open");
  HandOver(due);
}

Json AdmobManager::ClaimOf(VideoOrigin origin) const {
  switch (origin) {
    case VideoOrigin::Coins: return {{kOrigin, origin}, {kCoinValue, MultiPlayerManager::instance->CoinsForAVideo()}};
    case VideoOrigin::DailyVideos: return {{kOrigin, origin}};
    case VideoOrigin::Insurance:
      return {{kOrigin, origin}, {kTable, GamePlayInsuranceManager::instance->RememberedTable()}};
  }
  return {};
}

void AdmobManager::HandOver(const Due& due) const {
  const std::optional<VideoOrigin> origin = OriginOf(due);
  if (!origin) return Log::Error("A video's due that cannot be read is not claimed: ", due.id);
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  switch (*origin) {
    case VideoOrigin::Coins: return server.RequestWatchVideoRewards(due, due.detail[kCoinValue].Long());
    case VideoOrigin::DailyVideos: return server.RequestDailyAdsWatchVideoRewards(due);
    case VideoOrigin::Insurance: return JoinInsuredTable(due);
  }
}

void AdmobManager::ClaimVideoRewards() const {
  for (const Due& due : Dues::instance->Of(MultiPlayerManager::instance->USER_ID, DueKind::VideoReward)) {
    if (OriginOf(due) != VideoOrigin::Insurance) HandOver(due);
  }
}

void AdmobManager::JoinInsuredTable() const {
  const std::vector<Due> dues = Dues::instance->Of(MultiPlayerManager::instance->USER_ID, DueKind::VideoReward);
  const auto insured = std::ranges::find(dues, VideoOrigin::Insurance, OriginOf);
  if (insured != dues.end()) JoinInsuredTable(*insured);
}

// The insurance is a join, not a credit: its due waits for the room's answer, or its refusal.
void AdmobManager::JoinInsuredTable(const Due& due) const {
  if (!MultiPlayerManager::instance->IsSignedInAs(due.userId)) {
    return Log::Debug("The insured table waits for its account");
  }
  UIManager& ui = *UIManager::instance;
  // A match of another kind is not left for it.
  if (ui.CurrentScreen() != Screen::Lobby || !ui.CheckIsUserConnectedToInternetAndServer(false)) {
    return Log::Error("Not in the lobby or not connected: the insured match waits for the next sign-in");
  }
  GamePlayInsuranceManager& insurance = *GamePlayInsuranceManager::instance;
  insurance.RememberTable(due.detail[kTable]);
  insurance.PlayOnlineGameWithInsurance(InsuranceType::ADS_INSURANCE);
}

ClaimAnswer AdmobManager::Answered(const Json& answer, VideoOrigin origin) {
  const auto isOfOrigin = [origin](const Due& due) { return OriginOf(due) == origin; };
  return MultiPlayerManager::instance->SettleClaim(answer, DueKind::VideoReward, isOfOrigin).answer;
}

void AdmobManager::ForgetInsuredJoin() {
  const std::vector<Due> dues = Dues::instance->Of(MultiPlayerManager::instance->USER_ID, DueKind::VideoReward);
  const auto insured = std::ranges::find(dues, VideoOrigin::Insurance, OriginOf);
  if (insured != dues.end()) Dues::instance->Forget(insured->id);
}
