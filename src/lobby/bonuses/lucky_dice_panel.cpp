// LuckyDiceManager: the reward tiles, the countdown to the free roll, and the offers to buy more.
#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/countdown_text.h"
#include "lobby/store/in_app_manager.h"
#include "server/multi_player_manager.h"

namespace {

// Multiplies the amounts on the tiles when the next roll is not free: a bonus_value of 50 reads 50
// while the free roll is ready and 500 otherwise. It changes the tiles alone; the reward card
// shows the amount that came with the roll.
constexpr int64_t kBoughtRollFactor = 10;
constexpr float kSlideDistance = Pixels(550, 0).x;
// Time for one half of the slide, so out and in take 1 s together. kSecondsToNextRoll in
// lucky_dice_roll.cpp has to outlast that.
constexpr float kSlideSeconds = 0.5f;

int RollsHeld() { return MultiPlayerManager::instance->myData.luckyDiceRollRemainCounter; }

}  // namespace

// The member nodes are looked up through UIManager::instance before this body runs, so the
// UIManager must exist first.
LuckyDiceManager::LuckyDiceManager() {
  UIManager& ui = *UIManager::instance;
  ui.luckyDiceButtonParentOnMainMenu.Find("Button_LuckyDice").BindTap([this] { OpenLuckyDicePanel(); });
  rollLucyDiceButtonRef.BindTap([this] { StartRollLuckyDiceAnimationCoroutine(); });
  collectLuckyDiceBonusButtonRef.BindTap([this] { CollectLuckyDiceBonus(); });
  luckyDiceInAppRewardsPanelParent.Find("Panel_LuckyDiceInAppRewardsPanel/Button_Ok").BindTap([this, &ui] {
    ui.ClosePanelIfOpen(luckyDiceInAppRewardsPanelParent);
  });

  // Closing all panels must not leave a roll hanging, and the back key dead. What it won is already credited.
  const auto endHangingRoll = [this, &ui] {
    // An ordinary close, with no roll under way, changes nothing.
    if (!isLuckyDiceRolled) return;
    EndRoll();
    // The header normally gets the new balance during the collect animation, which EndRoll has
    // just cancelled.
    ui.SetUserProfileData();
  };
  ui.SetPanelRules(ui.luckyDicePanelParent,
                   {.tearDown = endHangingRoll, .holdsResult = [this] { return isLuckyDiceRolled; }});
}

// Only the tiles are refilled here. The die, the counter and the offers stay as the last Refresh
// or OfferNextRoll left them.
void LuckyDiceManager::OpenLuckyDicePanel() {
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  ui.OpenPanel(ui.luckyDicePanelParent);
  FillTiles();
}

// CountDown is true only in the frame in which the wait reaches zero, so the lines after it run
// once for each wait.
void LuckyDiceManager::Update(float seconds) {
  if (!CountDown(freeDailyLuckyDiceRemainCounterSeconds, seconds, countdownText_)) return;
  DecideFreeDailyLuckyDiceAvailableOrNot();
  // During a roll the tiles stay put, because the die's copy is flying to one of them. The roll
  // slides in fresh ones when it ends.
  if (!isLuckyDiceRolled) SlideInFreshTiles();
}

void LuckyDiceManager::Refresh() {
  FillTiles();
  OfferNextRoll();
}

void LuckyDiceManager::FillTiles() {
  DisplayLuckyDiceInfoPanelsData(MultiPlayerManager::instance->gameSettings.luckyDiceInfoData.lucky_roll_bonus);
}

// The face in an entry picks its tile, so an entry for face 3 fills Tile_3. A face without an
// entry keeps what its tile showed before.
void LuckyDiceManager::DisplayLuckyDiceInfoPanelsData(
    const std::vector<LuckyDiceInfoDataContent>& luckyDiceInfoDataList) {
  const bool isFree = freeDailyLuckyDiceRemainCounterSeconds <= 0;
  luckyDiceInfoPanelTitleTextRef.SetText(isFree ? "Free Rewards" : "10X Better Rewards");
  for (const LuckyDiceInfoDataContent& entry : luckyDiceInfoDataList) {
    const Node tile = TileOf(entry.dice);
    tile.Find("Image_CoinOrDiamond").SetPicture(PictureOf(entry.bonus_type));
    tile.Find("Text_Amount").SetText(ToText(entry.bonus_value * (isFree ? 1 : kBoughtRollFactor)));
  }
}

Node LuckyDiceManager::TileOf(int face) const { return luckyDiceInfoPanelParent.Find(Concat("Tile_", face)); }

const char* LuckyDiceManager::PictureOf(RewardKind kind) { return kind == RewardKind::Coins ? "coin" : "diamond"; }

// Stops both the routine and the movement it started before beginning again. Otherwise an old
// tween would pull the tiles against the new one when two slides overlap.
void LuckyDiceManager::SlideInFreshTiles() {
  sliding_.Cancel();
  CancelTweens(luckyDiceInfoPanelParent);
  sliding_ = tasks.Start(DoLuckyDiceInfoPanelChangeAnimation());
}

Routine LuckyDiceManager::DoLuckyDiceInfoPanelChangeAnimation() {
  tasks.Tween(luckyDiceInfoPanelParent).MoveTo({-kSlideDistance, 0}, kSlideSeconds);
  co_await Seconds(kSlideSeconds);
  // The tiles have left to the left and now jump to the right. They are refilled there, so that
  // amounts do not change in view.
  luckyDiceInfoPanelParent.SetPosition({kSlideDistance, 0});
  FillTiles();
  tasks.Tween(luckyDiceInfoPanelParent).MoveTo({}, kSlideSeconds);
}

// The order matters: the first call decides by the rolls held, and the second overrides that if a
// roll is free.
void LuckyDiceManager::OfferNextRoll() {
  SetLuckyDiceRollCounter(RollsHeld());
  DecideFreeDailyLuckyDiceAvailableOrNot();
}

void LuckyDiceManager::SetLuckyDiceRollCounter(int remainCount) {
  luckyDiceRemainCounterTextRef.SetText(ToText(remainCount));
  // User data that arrives during a roll must neither offer a second one nor take the die away.
  if (isLuckyDiceRolled) return;
  tapHereTextRef.SetText("Tap Here To Roll Dice");
  ShowRollingArea(remainCount > 0);
}

void LuckyDiceManager::DecideFreeDailyLuckyDiceAvailableOrNot() {
  const bool isFree = freeDailyLuckyDiceRemainCounterSeconds <= 0;
  const Node counterBadge = luckyDiceRemainCounterTextRef.Parent();
  freeLuckyDiceRemainTimeCounterPanelParent.SetActive(!isFree);
  DoLuckyDiceButtonAnimation(isFree);
  // While the wait runs, the rolling area stays as SetLuckyDiceRollCounter set it, from the rolls
  // held.
  if (!isFree) return counterBadge.SetActive(true);
  if (isLuckyDiceRolled) return;

  tapHereTextRef.SetText("Tap Here To Roll Free Dice");
  ShowRollingArea(true);
  counterBadge.SetActive(false);
}

// The two offers exclude each other: the bottom one accompanies the die, the centre one takes its
// place.
void LuckyDiceManager::ShowRollingArea(bool canRoll) {
  rollLucyDiceButtonRef.SetInteractable(canRoll);
  luckyDiceRollingPanelParent.SetActive(canRoll);
  buyMore10XBetterRewardsLuckyDiceBottomPanel.SetActive(canRoll);
  buyMore10XBetterRewardsLuckyDiceCenterPanel.SetActive(!canRoll);
}

// The connection is looked at only during this call, so the button keeps its state until the next
// one.
void LuckyDiceManager::DoLuckyDiceButtonAnimation(bool flag) {
  UIManager& ui = *UIManager::instance;
  ui.luckyDiceButtonParentOnMainMenu.SetFlag("ready", flag && ui.CheckIsUserConnectedToInternetAndServer(false));
}

void LuckyDiceManager::SetGetMoreLuckyDiceInAppButton(const std::string& productDisplayValue,
                                                      const std::string& priceValue, const std::string& productId) {
  for (const Node& offer : {buyMore10XBetterRewardsLuckyDiceBottomPanel, buyMore10XBetterRewardsLuckyDiceCenterPanel}) {
    offer.Find("Text_Product").SetText("Buy " + productDisplayValue + " Dices");
    const Node button = offer.Find("Button_Buy");
    button.Find("Text").SetText(priceValue);
    button.SetInteractable(true);
    // The id is captured by value, because the tap comes long after the parameter is gone.
    button.SetTap([productId] { InAppManager::instance->BuyProductID(productId); });
  }
}

void LuckyDiceManager::SetLuckyDiceInAppRewardsCollectionOnPanel(const std::string& message) {
  luckyDiceInAppRewardsPanelParent.Find("Panel_LuckyDiceInAppRewardsPanel/Text_Message").SetText(message);
  UIManager::instance->OpenPanel(luckyDiceInAppRewardsPanelParent);
  // Bought rolls may have turned an empty counter into one that allows a roll, so the die has to
  // come back.
  OfferNextRoll();
}
