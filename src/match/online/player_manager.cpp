/*
 * Drives one seat's card through a match: avatars flicker until the seat is taken, coins fly for
 * the entry bet, rolled values take the place of the name, and a win or departure is marked. The
 * avatar and coin routines each have a handle that is cancelled before a new start, so neither
 * runs twice on a card. Each change of the dice row also decides whether the name or the
 * automatic-play button shows. ResetPlayerThings puts the card back for another match and leaves
 * it hidden.
 */
#include "match/online/player_manager.h"

#include "lobby/panels/ui_manager.h"
#include "lobby/profile/avatars.h"
#include "lobby/rewards/position_animation.h"
#include "lobby/sound_manager.h"
#include "match/online/game_play_manager.h"
#include "match/online/timer_manager.h"
#include "social/chat/gift_manager.h"
#include "social/user_manager.h"

namespace {

constexpr float kAvatarSeconds = 0.2f;

// From the middle of the card's picture.
constexpr std::array coinGeneratePosition = {Pixels(-16, 14), Pixels(16, 14), Pixels(16, -14), Pixels(-16, -14)};
constexpr int kCoinBatches = 2;
constexpr float kNewCoinScale = 0.2f;
constexpr float kCoinGrowSeconds = 0.3f;
// Counted from the start of the growth, so it must stay above kCoinGrowSeconds: coins are full
// size 0.1 s before they move.
constexpr float kCoinRestSeconds = 0.4f;
constexpr float kCoinFlightSeconds = 0.9f;
// Longer than the flight of 0.9 s, so every coin has come to rest at the centre before the first
// one leaves for the prize.
constexpr float kGatherSeconds = 1;
constexpr float kNextCoinSeconds = 0.13f;

}  // namespace

void PlayerManager::GenerateDiceImageForShowInRowPanel(int shownDiceValue) {
  diceRow.Add(shownDiceValue);
  ActiveOrDeactiveNameOrAutoButtonInMyProfile(false);
}

void PlayerManager::DeletePerticularDiceFromRowAndDiceStorageList(int diceValueForDelete) {
  diceRow.Spend(diceValueForDelete);
  // On other seats, spending the last value leaves the name hidden until ResetMyDiceStorageList
  // runs.
  if (IsUser() && diceRow.IsEmpty()) ActiveOrDeactiveNameOrAutoButtonInMyProfile(true);
}

void PlayerManager::ResetMyDiceStorageList() {
  diceRow.Clear();
  ActiveOrDeactiveNameOrAutoButtonInMyProfile(true);
}

void PlayerManager::ActiveOrDeactiveNameOrAutoButtonInMyProfile(bool flag) const {
  // Other seats count as PLAYING here, so on their cards only the name is switched. On the user's
  // card a status other than these two changes nothing.
  const PlayerStatus status = IsUser() ? GamePlayManager::instance->myCurrentStatus : PlayerStatus::PLAYING;
  if (status == PlayerStatus::AUTO_PLAYING) ShowAutoMoveButton(flag);
  if (status == PlayerStatus::PLAYING) nameLabel.SetActive(flag);
}

void PlayerManager::ShowAutoMoveButton(bool show) const {
  myProfileParent.Find("Button_AutoMove").SetActive(show);
  myProfileParent.Find("Image_ArrowAutoButtonIndicator").SetActive(show);
  if (show) nameLabel.SetActive(false);
}

void PlayerManager::StartAvatarCycle() {
  StopAvatarCycle();
  myMatchMakingCoroutine = tasks_.Start(DoMatchMakingAnimation());
}

bool PlayerManager::StopAvatarCycle() {
  // Has to be read before the cancel, which ends the run that it asks about.
  const bool wasRunning = myMatchMakingCoroutine.IsRunning();
  myMatchMakingCoroutine.Cancel();
  return wasRunning;
}

Routine PlayerManager::DoMatchMakingAnimation() {
  SoundManager::instance->PlaySoundInLoop();
  // Ends only by being cancelled. The avatar list must not be empty, or the loop would spin
  // without ever suspending.
  while (true) {
    for (const char* avatar : allProfileAvatars) {
      profilePicture.SetPicture(avatar);
      co_await Seconds(kAvatarSeconds);
    }
  }
}

void PlayerManager::StartCoinAnimationCoroutine() {
  StopCoinAnimationCoroutine();
  myCoinAnimationCoroutine = tasks_.Start(StartCoinAnim());
}

void PlayerManager::StopCoinAnimationCoroutine() {
  // The routine goes first, so that it can't move coins that the next line destroys.
  myCoinAnimationCoroutine.Cancel();
  for (const Node& coin : coinListForAnimationCoinStorage) coin.Destroy();
  coinListForAnimationCoinStorage.clear();
}

void PlayerManager::MakeCoins() {
  const Node canvas = UIManager::instance->gamePlayParent.Find("Canvas_GamePlay");
  for (const Vec2 offset : coinGeneratePosition) {
    const Node coin = PositionAnimation::instance->coinImage.Clone("Coin", canvas);
    // The coins hang under the canvas, not the card, so the card's offsets are turned into world
    // positions.
    coin.SetWorldPosition(profileButton.ToWorld(offset));
    coin.SetScale(kNewCoinScale);
    tasks_.Tween(coin).ScaleTo(1, kCoinGrowSeconds);
    coinListForAnimationCoinStorage.push_back(coin);
  }
}

Routine PlayerManager::StartCoinAnim() {
  // Nothing is awaited between the batches: 2 times 4 gives 8 coins, lying in pairs on the four
  // offsets.
  for (int batch = 0; batch < kCoinBatches; ++batch) MakeCoins();
  const std::vector<Node> coins = coinListForAnimationCoinStorage;
  co_await Seconds(kCoinRestSeconds);

  SoundManager::instance->PlaySound(PositionAnimation::moveCoinCenterAudioClip);
  for (const Node& coin : coins) tasks_.Tween(coin).MoveToWorld({}, kCoinFlightSeconds, Ease::OutCubic);
  co_await Seconds(kGatherSeconds);

  const Vec2 prize = GamePlayManager::instance->roomInfoButton.WorldPosition();
  for (const Node& coin : coins) {
    SoundManager::instance->PlaySound(PositionAnimation::coinAudioClip);
    // Each coin destroys itself on landing. Starts are 0.13 s apart and flights take 0.9 s, so
    // several are in the air at once, and the last lands after this routine has ended.
    tasks_.Tween(coin).MoveToWorld(prize, kCoinFlightSeconds).Then([coin] { coin.Destroy(); });
    co_await Seconds(kNextCoinSeconds);
  }
}

void PlayerManager::Retire(PlayerStatus status) {
  playerStatus = status;
  const bool won = status == PlayerStatus::WIN;
  myProfileParent.Find(won ? "Image_Win" : "Image_Left").SetActive(true);
  ShowOutLabel(won ? "Win" : "Left");
  // A user who has won keeps the gift button as it was; on other retired cards it stops taking
  // taps.
  if (!won || !IsUser()) giftButton.SetInteractable(false);
  ResetMyTokenMovableInfoList();
  ResetMyDiceStorageList();
  TimerManager::instance->StopRing(playerId);
}

void PlayerManager::ShowOutLabel(std::string_view text) const {
  profileButton.Find("Image_LeftOrWin").SetActive(!text.empty());
  profileButton.Find("Image_LeftOrWin/Text_LeftOrWin").SetText(text);
}

// Through the loader, so that a picture still on its way is dropped.
void PlayerManager::ShowDefaultPicture() const { UserManager::instance->SetUserProfileDp("", profilePicture, 0, ""); }

void PlayerManager::Vacate() {
  SetActive(false);
  ShowDefaultPicture();
  nameLabel.SetText("");
  myProfileParent.SetActive(false);
}

void PlayerManager::ResetPlayerThings() {
  playerStatus = PlayerStatus::PLAYING;
  isUserBlock = false;
  isAlreadyGameBuddyRequestSendAndPending = false;
  isAlreadyGameBuddyRequestComedAndPendingForAction = false;
  StopCoinAnimationCoroutine();
  Vacate();
  TearDown();

  nameLabel.SetActive(true);
  ShowOutLabel("");
  myProfileParent.Find("Image_TeamNameTag").SetActive(false);
  profileButton.SetInteractable(false);
  giftButton.SetPicture(GiftManager::giftBoxSprite);
  giftButton.SetInteractable(false);
  // The emoji and chat buttons are looked up on the user's card only.
  if (!IsUser()) return;
  for (const char* button : {"Button_Emoji", "Button_Chat"}) myProfileParent.Find(button).SetInteractable(false);
}
