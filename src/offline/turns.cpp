// OfflineGamePlayManager: the rolls of the seat on turn, and how the turn passes.
#include <algorithm>

#include "lobby/sound_manager.h"
#include "offline/offline_game_play_manager.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

constexpr int kSixesThatEndTheTurn = 3;
constexpr double kComputerTapSeconds = 0.3;
constexpr double kTurnPauseSeconds = 0.5;

}  // namespace

// The die stops taking taps before the roll starts, so a second tap cannot start another. The
// value is settled here, and the animation only shows it.
void OfflineGamePlayManager::DiceTapped() {
  currentPlayerTurn->die.SetTappable(false);
  currentPlayerTurn->ShowTurnArrow(false);
  turn_.Start(PlayDiceAnimation(TakeDicisionToGetDiceValueForOffline()));
}

int OfflineGamePlayManager::TakeDicisionToGetDiceValueForOffline() {
  OfflinePlayerManager& player = *currentPlayerTurn;
  // Read once before the roll, so that the check for a catch-up six and the record agree.
  const bool waiting = player.HasNoTokenOnTheWay();
  int diceValue = kSix;
  if (player.playerId == 0 && boosts_.SelectedKind()) {
    diceValue = boosts_.PerformPowerUpDice();
  } else if (!player.rolls.IsCatchUpSixDue(waiting, /*leastMisses=*/0)) {
    diceValue = Random::instance->Between(1, kSix);
  }
  player.rolls.Record(diceValue, waiting);
  player.sixDiceCounter = diceValue == kSix ? player.sixDiceCounter + 1 : 0;
  return diceValue;
}

Routine OfflineGamePlayManager::PlayDiceAnimation(int diceValue) {
  co_await currentPlayerTurn->die.Roll(diceValue);
  currentPlayerTurn->GenerateDiceImageForShowInRowPanel(diceValue);
  // A 6 stays in the row and brings another roll before anything moves: 6, 6, 3 leaves three
  // values to spend. A third 6 in a row passes the turn, and EndTurn drops all three.
  if (diceValue != kSix) {
    CheckMovableToken();
  } else if (currentPlayerTurn->sixDiceCounter < kSixesThatEndTheTurn) {
    DoCurrentPlayerTurnAgain();
  } else {
    Log::Error("SIX DICE COUNTER IS 3 SO CHANGE THE TURN");
    ChangeTurnAfterAPause();
  }
}

void OfflineGamePlayManager::DoCurrentPlayerTurnAgain() {
  currentPlayerTurn->OfferDie();
  currentPlayerTurn->IsComputer() ? TapDiceManuallyForComputer() : SoundManager::instance->DoVibration();
}

// A computer's die takes no taps, so the roll is started by a timer.
void OfflineGamePlayManager::TapDiceManuallyForComputer() {
  turn_.After(kComputerTapSeconds, [this] { DiceTapped(); });
}

void OfflineGamePlayManager::ChangeTurnAfterAPause() {
  turn_.After(kTurnPauseSeconds, [this] { ChangeTurn(); });
}

// The seat on turn may have left the board by now, so the next one is found by its number and not by its place.
void OfflineGamePlayManager::ChangeTurn() {
  currentPlayerTurn->EndTurn();
  // Needs a list that is sorted by seat and not empty. If seat 1 has left and 0, 2 and 3 remain,
  // the first number above 1 is 2; after seat 3 the search reaches the end and wraps to seat 0.
  const auto next = std::ranges::upper_bound(playerOnBoard, currentPlayerTurn->playerId, {}, &Seat::playerId);
  currentPlayerTurn = next == playerOnBoard.end() ? playerOnBoard.front() : *next;
  DoCurrentPlayerTurnAgain();
  Log::Debug("CurrentPlayerTurn = ", currentPlayerTurn->seatObject.Name());
}
