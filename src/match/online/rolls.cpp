// GamePlayManager: the user's roll, which is decided on this device, and the rolls that the server relays.
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "server/multi_player_manager.h"

namespace {

constexpr int kMissesBeforeCatchUpSix = 4;

}  // namespace

void GamePlayManager::DiceTapped() {
  User().die.SetTappable(false);
  DoTurnIndicatorAnimation(false);
  StopMovableTokenAnimation();
  const int value = TakeDicisionToGetDiceValue();
  SendDiceToTheServer(value);
  rolls_.Start(PlayDiceAnimation(&User(), value, true));
}

int GamePlayManager::TakeDicisionToGetDiceValue() {
  const bool noTokenOnTheWay = User().HasNoTokenOnTheWay();
  int value = kSix;
  if (BoostDiceManager::instance->SelectedKind()) {
    value = BoostDiceManager::instance->PerformPowerUpDice(history_.EndsWithTwoSixes());
  } else if (!history_.IsCatchUpSixDue(noTokenOnTheWay, kMissesBeforeCatchUpSix)) {
    value = Random::instance->Between(1, kSix);
  }
  history_.Record(value, noTokenOnTheWay);
  return value;
}

void GamePlayManager::SendDiceToTheServer(int diceValueParam) const {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  board.style.isTeamUp() ? server.RequestTeamSendDice(diceValueParam) : server.SendDice(diceValueParam);
}

void GamePlayManager::ReceiveDiceDataAndDoAnimation(int diceValue, int peerId) {
  if (PlayerManager* roller = PlayerOfPeer(peerId)) rolls_.Start(PlayDiceAnimation(roller, diceValue, false));
}

Routine GamePlayManager::PlayDiceAnimation(PlayerManager* roller, int diceValueParam, bool isUserTapped) {
  const bool playedForUser = roller->IsUser() && myCurrentStatus == PlayerStatus::AUTO_PLAYING;
  const int rowNumber = roller->diceRow.TimesCleared();
  co_await roller->die.Roll(diceValueParam, !playedForUser);
  // When events come in a burst, the turn that the value belongs to may be over by now.
  if (roller->diceRow.TimesCleared() != rowNumber) co_return;
  // A quick server gives the next roll before this one has been shown.
  if (roller->die.diceHandller.IsInteractable()) roller->die.SetAlpha(Die::kFull);
  roller->GenerateDiceImageForShowInRowPanel(diceValueParam);

  if (!roller->IsUser() || myCurrentStatus != PlayerStatus::PLAYING) co_return;
  if (!isUserTapped) {
    Log::Error("The server rolled for the user, who plays by hand");
  } else if (diceValueParam != kSix) {
    CheckMovableToken();
  }
}
