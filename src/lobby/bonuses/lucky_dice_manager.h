// The lucky dice: a die that the server rolls for a reward, free when its countdown has run out and else bought.
// The panel and its offers are in lucky_dice_panel.cpp, a roll in lucky_dice_roll.cpp.
#pragma once

#include <string>
#include <vector>

#include "lobby/panels/ui_manager.h"
#include "platform/engine/manager.h"
#include "server/wire/lucky_dice.h"

class LuckyDiceManager : public Manager<LuckyDiceManager> {
  // ---- The panel ----
 public:
  LuckyDiceManager();

  void DisplayLuckyDiceInfoPanelsData(const std::vector<LuckyDiceInfoDataContent>& luckyDiceInfoDataList);
  // Shows the rolls held, and chooses between rolling and buying.
  void SetLuckyDiceRollCounter(int remainCount);
  // Overrides that choice while the free roll is ready.
  void DecideFreeDailyLuckyDiceAvailableOrNot();
  // All three, from the settings and the user's record.
  void Refresh();
  void DoLuckyDiceButtonAnimation(bool flag);

  void SetGetMoreLuckyDiceInAppButton(const std::string& productDisplayValue, const std::string& priceValue,
                                      const std::string& productId);
  void SetLuckyDiceInAppRewardsCollectionOnPanel(const std::string& message);

  double freeDailyLuckyDiceRemainCounterSeconds = 0;

 private:
  void Update(float seconds) override;
  void OpenLuckyDicePanel();
  void FillTiles();
  void OfferNextRoll();
  void ShowRollingArea(bool canRoll);
  Routine DoLuckyDiceInfoPanelChangeAnimation();
  void SlideInFreshTiles();
  Node TileOf(int face) const;
  static const char* PictureOf(RewardKind kind);

  const Node panel_ = UIManager::instance->luckyDicePanelParent.Find("Panel_LuckyDice");
  const Node closeButtonRefOfLuckyDicePanel = panel_.Find("Button_Close");
  const Node luckyDiceInfoPanelTitleTextRef = panel_.Find("Text_RewardsTitle");
  const Node luckyDiceInfoPanelParent = panel_.Find("Panel_Tiles");
  const Node freeLuckyDiceRemainTimeCounterPanelParent = panel_.Find("Panel_FreeLuckyDiceRemainTimeCounterParent");
  const Node countdownText_ = freeLuckyDiceRemainTimeCounterPanelParent.Find("Text_FreeLuckyDiceRemainTimeCounter");
  const Node luckyDiceRollingPanelParent = panel_.Find("Panel_Rolling");
  const Node rollLucyDiceButtonRef = luckyDiceRollingPanelParent.Find("Button_Roll");
  const Node tapHereTextRef = rollLucyDiceButtonRef.Find("Text_TapHere");
  const Node luckyDiceRemainCounterTextRef = rollLucyDiceButtonRef.Find("Image_Counter/Text");
  const Node buyMore10XBetterRewardsLuckyDiceBottomPanel = panel_.Find("Panel_BuyMoreBottom");
  const Node buyMore10XBetterRewardsLuckyDiceCenterPanel = panel_.Find("Panel_BuyMoreCenter");
  // On the stack, so that the back key closes it before the panel beneath.
  const Node luckyDiceInAppRewardsPanelParent = UIManager::PanelNamed("luckyDiceInAppRewardsPanelParent");
  TaskHandle sliding_;

  // ---- A roll ----
 public:
  // The server's answer, once the user's record and the countdown hold it.
  void SetAndDisplayBonusDice(const LuckyRoll& roll);
  // For a roll that was refused, or whose answer cannot be shown.
  void EndRollWithoutReward();

  // From the tap on the die until the reward has been put away. Meanwhile the back key does nothing.
  bool isLuckyDiceRolled = false;

 private:
  void StartRollLuckyDiceAnimationCoroutine();
  Routine PlayRollLuckyDiceAnimation();
  Routine DoGiveLuckyDiceAnimation(int face);
  void CollectLuckyDiceBonus();
  Routine DoGetCoinOrDiamondAnimationForLuckyDiceBonus(bool coins, Vec2 start);
  void DoLuckyDiceRollImageBackRotationChipAnimation(bool flag);
  void EndRoll();

  const Node luckyRollingDiceSpriteRef = rollLucyDiceButtonRef.Find("Image_Dice");
  const Node luckyDiceRollBackRotationChipRef = luckyDiceRollingPanelParent.Find("Image_Glow");
  const Node luckyDiceBonusRewardsPanel = panel_.Find("Panel_Reward");
  const Node rewardCard_ = luckyDiceBonusRewardsPanel.Find("Panel_LuckyDiceBonusRewardPanel");
  const Node rewardPicture_ = rewardCard_.Find("Image_LuckyDiceBonus/Image_CoinOrDiamond");
  const Node collectLuckyDiceBonusButtonRef = rewardCard_.Find("Button_Collect");
  Tasks roll_;  // whatever the current stage of the roll runs
  TaskHandle awaitedAnswer_;
};
