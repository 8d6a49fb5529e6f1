// The day's ladder of eight rewarded videos: its tiles, its progress line, and the countdown once it is climbed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/manager.h"
#include "server/wire/game_settings.h"

class DailyAdsWatchVideoRewardsManager : public Manager<DailyAdsWatchVideoRewardsManager> {
 public:
  static constexpr int TOTAL_DAILY_REWARDS = 8;

  DailyAdsWatchVideoRewardsManager();

  // The first rung comes first.
  void DisplayDailyAdsWatchVideoRewardInfoData(const std::vector<DailyAdsWatchVideoRewardInfoDataContent>& rungs) const;
  void SetDailyAdsWatchVideoRewardCompleteLine(int remainReward);

  const Node dailyAdsWatchVideoRewardInfoPanelParent;
  const Node watchVideoButtonRef = dailyAdsWatchVideoRewardInfoPanelParent.Find("Panel_PanelImage/Button_WatchVideo");
  // When the ladder opens again, in Unix milliseconds.
  int64_t dailyAdsWatchVideoRewardsRemainTimerSeconds = 0;

 private:
  void Update(float seconds) override;
  void OpenDailyAdsWatchVideoRewardInfoPanel() const;
  static void WatchVideoAdFromDailyAdsWatchVideoRewardPanel();
  void DecideDailyAdsWatchVideoRewardAvailableOrNot();
  void DailyAdsWatchVideoRewardsRemainTimerSecondsController();

  const Node card_ = watchVideoButtonRef.Parent();
  const std::vector<Node> dailyAdsWatchVideoRewardInfoPanelContentArray = card_.FindAll("Tile");
  const Node completeAdsWatchVideoRewardFillLineRef = card_.Find("Image_FillLine");
  const Node timerPanelParentRef = card_.Find("Panel_Timer");
  const Node timerTextRef = timerPanelParentRef.Find("Text_Timer");
  const Node offer_ = Node::Root().Find("mainMenuCanvasParent/DailyVideos");
  bool isAllowToShowDailyAdsWatchVideoRewardTimerSeconds = false;
};
