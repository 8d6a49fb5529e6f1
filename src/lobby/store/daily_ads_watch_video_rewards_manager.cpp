/*
 * Fills the panel of daily rewarded videos and switches it between a watch button, while rewards
 * remain, and a countdown, when none do. The rungs and the remaining count are handed in from
 * outside, and setting the progress line also chooses between the two states. Update runs the
 * countdown while its flag is set. A tap on the button goes on to AdmobManager, which turns the
 * button off while a video shows.
 */
#include "lobby/store/daily_ads_watch_video_rewards_manager.h"

#include <algorithm>
#include <array>
#include <span>

#include "lobby/panels/ui_manager.h"
#include "lobby/store/admob_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

namespace {

// From the top of the ladder down.
constexpr std::array coinsSpritesArray = {"coins_large", "coins_medium", "coins_medium", "coins_small"};
constexpr std::array diamondsSpritesArray = {"diamonds_large", "diamonds_medium", "diamonds_small"};

// The last picture serves for all that come after it.
const char* TakePicture(std::span<const char* const>& pictures) {
  const char* picture = pictures.front();
  // The span is the caller's own, so shortening it moves the next call on by one picture. At least
  // one picture stays in it, which keeps front() valid.
  if (pictures.size() > 1) pictures = pictures.subspan(1);
  return picture;
}

}  // namespace

DailyAdsWatchVideoRewardsManager::DailyAdsWatchVideoRewardsManager()
    : dailyAdsWatchVideoRewardInfoPanelParent(UIManager::PanelNamed("dailyAdsWatchVideoRewardInfoPanelParent")) {
  offer_.Find("Button_DailyVideos").BindTap([this] { OpenDailyAdsWatchVideoRewardInfoPanel(); });
  watchVideoButtonRef.BindTap(WatchVideoAdFromDailyAdsWatchVideoRewardPanel);
}

void DailyAdsWatchVideoRewardsManager::WatchVideoAdFromDailyAdsWatchVideoRewardPanel() {
  AdmobManager::instance->ShowRewardVideoAdFromDailyAdsWatchVideoRewardPanel();
}

void DailyAdsWatchVideoRewardsManager::OpenDailyAdsWatchVideoRewardInfoPanel() const {
  if (!UIManager::instance->CheckIsUserConnectedToInternetAndServer(true)) return;
  UIManager::instance->OpenPanel(dailyAdsWatchVideoRewardInfoPanelParent);
  // The button may still be off from an earlier video, since AdmobManager disables it before
  // showing one.
  watchVideoButtonRef.SetInteractable(true);
}

void DailyAdsWatchVideoRewardsManager::DisplayDailyAdsWatchVideoRewardInfoData(
    const std::vector<DailyAdsWatchVideoRewardInfoDataContent>& rungs) const {
  // Each kind has its own span, so one does not use up the other's pictures: coins, diamonds,
  // coins from the top gives coins_large, diamonds_large, coins_medium.
  std::span<const char* const> coins = coinsSpritesArray;
  std::span<const char* const> diamonds = diamondsSpritesArray;
  // Walks the rungs backwards, so the first tile gets the last rung; tiles left over once the
  // rungs run out are hidden.
  auto rung = rungs.rbegin();
  for (const Node& tile : dailyAdsWatchVideoRewardInfoPanelContentArray) {
    tile.SetActive(rung != rungs.rend());
    if (rung == rungs.rend()) continue;
    tile.Find("Text_Amount").SetText(rung->reward_val);
    const Node picture = tile.Find("Image_CoinOrDiamond");
    if (rung->reward_type == RewardKind::Coins) picture.SetPicture(TakePicture(coins));
    if (rung->reward_type == RewardKind::Diamonds) picture.SetPicture(TakePicture(diamonds));
    ++rung;
  }
  // More rungs than tiles: the ones without a tile are the first of the ladder, because filling
  // began at its end.
  if (rung != rungs.rend())
    Log::Error("INTO ELSE BECAUSE I IS GREATER THEN DAILY ADS WATCH VIDEO REWARDS INFO DATA CONTENT ARRAY");
}

void DailyAdsWatchVideoRewardsManager::SetDailyAdsWatchVideoRewardCompleteLine(int remainReward) {
  // The clamp keeps the fill between 0 and 1: 3 remaining gives 5 climbed and 0.625, while 10
  // counts as 8 and gives 0.
  const int climbed = TOTAL_DAILY_REWARDS - std::clamp(remainReward, 0, TOTAL_DAILY_REWARDS);
  completeAdsWatchVideoRewardFillLineRef.SetFill(static_cast<float>(climbed) / TOTAL_DAILY_REWARDS);
  DecideDailyAdsWatchVideoRewardAvailableOrNot();
}

void DailyAdsWatchVideoRewardsManager::DecideDailyAdsWatchVideoRewardAvailableOrNot() {
  // Reads the counter in myData, not the remainReward given to the progress line, so myData must
  // be up to date before that call.
  const bool isOpen = MultiPlayerManager::instance->myData.dailyAdsWatchVideoRewardsRemainCounter > 0;
  watchVideoButtonRef.SetActive(isOpen);
  watchVideoButtonRef.SetInteractable(true);
  timerPanelParentRef.SetActive(!isOpen);
  offer_.SetFlag("ready", isOpen);
  isAllowToShowDailyAdsWatchVideoRewardTimerSeconds = !isOpen;
}

void DailyAdsWatchVideoRewardsManager::Update(float) {
  if (isAllowToShowDailyAdsWatchVideoRewardTimerSeconds) DailyAdsWatchVideoRewardsRemainTimerSecondsController();
}

void DailyAdsWatchVideoRewardsManager::DailyAdsWatchVideoRewardsRemainTimerSecondsController() {
  const int64_t now = Clock::instance->UnixMilliseconds();
  // The max stops the difference from going below zero once the time has passed, and the division
  // drops the last part of a second.
  const int64_t seconds = (std::max(dailyAdsWatchVideoRewardsRemainTimerSeconds, now) - now) / 1000;
  if (seconds > 0) {
    // 3725 seconds gives 1 hour, 2 minutes and 5 seconds.
    return timerTextRef.SetText(Concat("Come Back In :  ", TwoDigits(seconds / 3600 % 24),
                                       "h : ", TwoDigits(seconds / 60 % 60), "m : ", TwoDigits(seconds % 60), "s"));
  }
  Log::Debug("Daily Ads Watch Video Rewards Timer Is Over");
  timerTextRef.SetText("Rewards Available. Please Reopen The Game");
  // Ends the per-frame calls, so the message is logged and set once. The button stays hidden until
  // the availability is decided again with a positive counter.
  isAllowToShowDailyAdsWatchVideoRewardTimerSeconds = false;
}
