// GamePlayManager: passing the turn as the server says, and the signs on the user's card that go with it.
#include "lobby/sound_manager.h"
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "match/online/timer_manager.h"
#include "server/multi_player_manager.h"

namespace {

// How long the user's die waits for a board that is behind. The wait comes off the turn.
constexpr float kCatchUpSeconds = 2;

}  // namespace

void GamePlayManager::ReceiveCurrentTurnAndChangeTheTurn(int currentTurnPeerId) {
  PlayerManager* next = PlayerOfPeer(currentTurnPeerId);
  if (!next) return;
  TimerManager& timer = *TimerManager::instance;
  currentPlayerTurn->SetOnTurn(false);
  timer.StopRing(currentPlayerTurn->playerId);
  WithdrawOffers();

  currentPlayerTurn = next;
  next->SetOnTurn(true);
  next->die.SetAlpha(Die::kFull);
  timer.StartRing(next->playerId);
  if (next->IsUser()) BeginUsersTurn();
}

// Nothing that the user was offered for one turn may be tapped in the next.
void GamePlayManager::WithdrawOffers() {
  delayedEnabling_.Cancel();
  User().die.SetTappable(false);
  DoTurnIndicatorAnimation(false);
  StopMovableTokenAnimation();
  valuePicker.CloseIfOpen();
}

void GamePlayManager::BeginUsersTurn() {
  SoundManager::instance->DoVibration();
  if (myCurrentStatus == PlayerStatus::AUTO_PLAYING) User().die.SetAlpha(Die::kDimmed);
  if (myCurrentStatus != PlayerStatus::PLAYING) return;
  if (!IsBoardBehind()) return OfferDie();

  User().die.SetAlpha(Die::kInvisible);
  TimerManager::instance->StopRing(User().playerId);
  delayedEnabling_ = tasks.After(kCatchUpSeconds, [this] { EnableDiceOf0thPlayerWhenReceiveCurrentTurn(); });
}

// One move of another seat may still be stepping when the user rolls; more, or one of the user's own, may not.
bool GamePlayManager::IsBoardBehind() const {
  const std::deque<Move>& queue = tokenMoveCoroutineStorageQueueList;
  return queue.size() > 1 || (queue.size() == 1 && queue.front().playerId == 0);
}

void GamePlayManager::EnableDiceOf0thPlayerWhenReceiveCurrentTurn() {
  const MultiPlayerManager& server = *MultiPlayerManager::instance;
  if (server.ROOM_ID.empty() || server.PEER_ID != server.CURRENT_TURN_PEERID) return;
  if (myCurrentStatus != PlayerStatus::PLAYING) return;
  OfferDie();
  TimerManager::instance->StartRing(User().playerId, 1, TimerManager::TIMER_LIMIT - kCatchUpSeconds);
}

void GamePlayManager::OfferDie() {
  User().die.SetAlpha(Die::kFull);
  User().die.SetTappable(true);
  DoTurnIndicatorAnimation(true);
}

void GamePlayManager::LockUserOut() {
  User().die.SetTappable(false);
  User().die.SetAlpha(Die::kDimmed);
  StopMovableTokenAnimation();
  BoostDiceManager::instance->DeselectPowerUpDice();
  DoTurnIndicatorAnimation(false);
}

void GamePlayManager::SetAutomaticPlay(bool automatic) {
  myCurrentStatus = automatic ? PlayerStatus::AUTO_PLAYING : PlayerStatus::PLAYING;
  if (automatic) {
    StopMovableTokenAnimation();
    User().die.SetTappable(false);
  }
  DoAutoMoveButtonIndicatorAnimation(automatic);
  // Either way the request to play by hand has its answer, and a button that takes taps again does not spin.
  DoAutoMoveButtonClickProgressBarAnimation(false);
}

void GamePlayManager::StopTurnSigns() {
  for (const PlayerManager& seat : allPlayers) TimerManager::instance->StopRing(seat.playerId);
  WithdrawOffers();
  DoAutoMoveButtonIndicatorAnimation(false);
}

void GamePlayManager::DoTurnIndicatorAnimation(bool flag) {
  if (flag) DoAutoMoveButtonIndicatorAnimation(false);
  User().ShowTurnArrow(flag);
}

void GamePlayManager::DoAutoMoveButtonIndicatorAnimation(bool flag) {
  if (flag) DoTurnIndicatorAnimation(false);
  // A row that holds values has the place; emptying it brings back whichever belongs there.
  if (!User().diceRow.IsEmpty()) return;
  User().ShowAutoMoveButton(flag);
  User().nameLabel.SetActive(!flag);
  flag ? AutoMoveButton().SetInteractable(true) : DoAutoMoveButtonClickProgressBarAnimation(false);
}

void GamePlayManager::DoAutoMoveButtonClickProgressBarAnimation(bool flag) {
  const Node button = AutoMoveButton();
  const Node spinner = button.Find("Image_ProgressCircle");
  CancelTweens(spinner);
  spinner.SetActive(flag);
  button.SetInteractable(!flag);
  if (!flag) return;
  tasks.Tween(spinner).Spin(-360, 1);
  User().myProfileParent.Find("Image_ArrowAutoButtonIndicator").SetActive(false);
}
