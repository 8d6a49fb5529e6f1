// LuckyDiceManager: a roll, from the tap on the die to the reward put away.
#include "lobby/bonuses/local_notifications.h"
#include "lobby/bonuses/lost_link.h"
#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/rewards/position_animation.h"
#include "lobby/sound_manager.h"
#include "match/global_storage.h"
#include "server/multi_player_manager.h"

namespace {

constexpr int kReminderHours = 24;

constexpr double kFrameSeconds = 0.06;
constexpr float kGlowTurnSeconds = 1.5f;
constexpr double kFaceShownSeconds = 1;
constexpr float kSwellScale = 2;
constexpr float kSwellSeconds = 0.3f;
// Swelling and shrinking together last as long as the copy's flight, 0.3 + 0.2 = 0.5 s.
constexpr float kShrinkSeconds = 0.2f;
constexpr float kCardSeconds = 0.5f;

constexpr double kSecondsToNewBalance = 2.5;
constexpr double kSecondsToPutAway = 0.2;
// Longer than kCardSeconds, so that the card has shrunk away before the tiles slide. The four
// waits make 4.5 s from the tap on collect to the end of the roll.
constexpr double kSecondsToFreshTiles = 0.6;
constexpr double kSecondsToNextRoll = 1.2;

}  // namespace

// Locks the panel and starts the tumbling die before it sends the request, so that a request that
// fails at once is undone by the same path as a later refusal.
void LuckyDiceManager::StartRollLuckyDiceAnimationCoroutine() {
  if (!UIManager::instance->CheckIsUserConnectedToInternetAndServer(true)) return;
  isLuckyDiceRolled = true;
  rollLucyDiceButtonRef.SetInteractable(false);
  closeButtonRefOfLuckyDicePanel.SetInteractable(false);
  SoundManager::instance->PlaySound(SoundManager::rollDice);
  roll_.Start(PlayRollLuckyDiceAnimation());
  // While this task runs, an answer is still expected. SetAndDisplayBonusDice uses that to tell
  // the roll on screen from one given up earlier.
  awaitedAnswer_ = roll_.Start(WhenLinkDrops([this] { EndRollWithoutReward(); }));
  if (!MultiPlayerManager::instance->RequestRollLuckyDiceBonus()) EndRollWithoutReward();
}

// Never ends by itself; it tumbles until roll_ is cancelled.
Routine LuckyDiceManager::PlayRollLuckyDiceAnimation() {
  while (true) {
    for (const char* frame : GlobalStorage::diceAnimSprites) {
      luckyRollingDiceSpriteRef.SetPicture(frame);
      co_await Seconds(kFrameSeconds);
    }
  }
}

void LuckyDiceManager::SetAndDisplayBonusDice(const LuckyRoll& roll) {
  if (!awaitedAnswer_.IsRunning() && !ShowRollOfAnEarlierLink()) {
    // The roll cannot be shown here, so only the balance, tiles and offers are brought up to date.
    UIManager::instance->SetUserProfileData();
    return Refresh();
  }
  // Stops the tumbling, which would overwrite the final face, and the watch on the link, so that a
  // drop from here on no longer ends the roll.
  roll_.CancelAll();
  // Faces count from 1 and the pictures from 0: a 3 takes the picture at index 2.
  const char* face = GlobalStorage::diceNormalSprites[roll.dice - 1];
  luckyRollingDiceSpriteRef.SetPicture(face);
  rewardCard_.Find("Image_LuckyDiceBonus/Image_Dice").SetPicture(face);
  rewardCard_.Find("Image_LuckyDiceBonus/Text_Amount").SetText(roll.bonus_value);
  // CollectLuckyDiceBonus reads the kind of reward back from this picture.
  rewardPicture_.SetPicture(PictureOf(roll.bonus_type));
  roll_.Start(DoGiveLuckyDiceAnimation(roll.dice));
}

// A roll given up with its link is asked for again at a sign-in, and its answer shows as a roll of now, on the panel
// opened for it. Outside the lobby only the header shows it.
bool LuckyDiceManager::ShowRollOfAnEarlierLink() {
  UIManager& ui = *UIManager::instance;
  if (ui.CurrentScreen() != Screen::Lobby) return false;
  if (!ui.luckyDicePanelParent.IsActive()) {
    ui.OpenPanel(ui.luckyDicePanelParent);
    FillTiles();
  }
  // Puts the panel in the same locked state as a tap on the die, which EndRoll later undoes.
  isLuckyDiceRolled = true;
  rollLucyDiceButtonRef.SetInteractable(false);
  closeButtonRefOfLuckyDicePanel.SetInteractable(false);
  return true;
}

// The die lands, a copy of it leaps to its tile, and the reward grows out of that tile.
Routine LuckyDiceManager::DoGiveLuckyDiceAnimation(int face) {
  SoundManager::instance->PlaySound(SoundManager::dailyBonus);
  DoLuckyDiceRollImageBackRotationChipAnimation(true);
  luckyDiceInfoPanelParent.SetNumber("wonFace", face);
  co_await Seconds(kFaceShownSeconds);

  // World positions are used because the die and the tiles hang under different parents.
  const Vec2 tile = TileOf(face).WorldPosition();
  const Node copy = panel_.Find("FlyingDice").Clone("Image_FlyingDice");
  copy.SetPicture(luckyRollingDiceSpriteRef.Picture());
  copy.SetWorldPosition(luckyRollingDiceSpriteRef.WorldPosition());
  // One movement spans both changes of size, so the copy arrives just as it vanishes.
  roll_.Tween(copy).MoveToWorld(tile, kSwellSeconds + kShrinkSeconds);
  roll_.Tween(copy).ScaleTo(kSwellScale, kSwellSeconds);
  co_await Seconds(kSwellSeconds);
  roll_.Tween(copy).ScaleTo(0, kShrinkSeconds);
  co_await Seconds(kShrinkSeconds);
  // If the roll is cut short before this, the DestroyClones in EndRoll removes the copy.
  copy.Destroy();

  collectLuckyDiceBonusButtonRef.SetInteractable(false);
  // Placed and shrunk before it is activated, or the card would show at its old place and size.
  rewardCard_.SetWorldPosition(tile);
  rewardCard_.SetScale(0);
  luckyDiceBonusRewardsPanel.SetActive(true);
  roll_.Tween(rewardCard_).MoveToWorld({}, kCardSeconds, Ease::OutCubic);
  roll_.Tween(rewardCard_).ScaleTo(1, kCardSeconds, Ease::OutBack);
  co_await Seconds(kCardSeconds);
  collectLuckyDiceBonusButtonRef.SetInteractable(true);
}

void LuckyDiceManager::CollectLuckyDiceBonus() {
  // A second tap would start a second burst and a second run to the end of the roll.
  collectLuckyDiceBonusButtonRef.SetInteractable(false);
  const bool coins = rewardPicture_.Picture() == PictureOf(RewardKind::Coins);
  roll_.Start(DoGetCoinOrDiamondAnimationForLuckyDiceBonus(coins, rewardPicture_.WorldPosition()));
  // Set on collecting, so a roll that ends without its reward being collected sets no reminder.
  LocalNotificationController::instance->SetLocalNotification("Your lucky dice bonus is ready, Claim now.",
                                                              kReminderHours);
}

Routine LuckyDiceManager::DoGetCoinOrDiamondAnimationForLuckyDiceBonus(bool coins, Vec2 start) {
  PositionAnimation::instance->PlayBurst(coins, start);
  co_await Seconds(kSecondsToNewBalance);
  UIManager::instance->SetUserProfileData();
  co_await Seconds(kSecondsToPutAway);

  DoLuckyDiceRollImageBackRotationChipAnimation(false);
  luckyDiceInfoPanelParent.SetNumber("wonFace", 0);
  roll_.Tween(rewardCard_).ScaleTo(0, kCardSeconds, Ease::InBack).Then([this] {
    luckyDiceBonusRewardsPanel.SetActive(false);
  });
  co_await Seconds(kSecondsToFreshTiles);
  SlideInFreshTiles();
  co_await Seconds(kSecondsToNextRoll);
  // Comes last because EndRoll cancels roll_, to which this routine itself belongs.
  EndRoll();
}

void LuckyDiceManager::DoLuckyDiceRollImageBackRotationChipAnimation(bool flag) {
  luckyDiceRollBackRotationChipRef.SetActive(flag);
  // Also done before a new spin, so that two never turn the glow at once.
  CancelTweens(luckyDiceRollBackRotationChipRef);
  if (flag) roll_.Tween(luckyDiceRollBackRotationChipRef).Spin(-360, kGlowTurnSeconds);
}

void LuckyDiceManager::EndRollWithoutReward() {
  // The slide runs in tasks and not in roll_, so the CancelAll in EndRoll leaves it running.
  SlideInFreshTiles();
  EndRoll();
}

// Brings the panel to rest from any stage of a roll.
void LuckyDiceManager::EndRoll() {
  // First, so that no stage of the roll can change the panel again after it is cleaned up.
  roll_.CancelAll();
  panel_.DestroyClones();
  DoLuckyDiceRollImageBackRotationChipAnimation(false);
  luckyDiceInfoPanelParent.SetNumber("wonFace", 0);
  luckyDiceBonusRewardsPanel.SetActive(false);
  luckyRollingDiceSpriteRef.SetPicture(GlobalStorage::diceWithLogoSprite);
  closeButtonRefOfLuckyDicePanel.SetInteractable(true);
  // Must be cleared before OfferNextRoll, which leaves the die and the offers alone while a roll
  // is under way.
  isLuckyDiceRolled = false;
  OfferNextRoll();
}
