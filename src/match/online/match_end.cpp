// GamePlayManager: a seat that leaves or finishes, and the reset of the whole match screen.
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "server/multi_player_manager.h"
#include "social/chat/chat_manager.h"
#include "social/chat/gift_manager.h"
#include "social/chat/global_chat_manager.h"

void GamePlayManager::PlayerLeftTheGame(int peerId) {
  PlayerManager* seat = PlayerOfPeer(peerId);
  if (!seat) return;
  CatchUpWithMoves();
  seat->Retire(PlayerStatus::LEFT);
  seat->TakeTokensOffTheBoard();
}

void GamePlayManager::PlayerWinTheGame(int peerId) {
  PlayerManager* seat = PlayerOfPeer(peerId);
  if (!seat) return;
  // A winning move that is already under way may walk to its end.
  if (tokenMoveCoroutineStorageQueueList.size() > 1) CatchUpWithMoves();
  seat->Retire(PlayerStatus::WIN);
  if (IsQuickMode()) seat->PutAllTokensOnFinalSquare();
  if (!seat->IsUser()) return;

  BoostDiceManager::instance->DeselectPowerUpDice();
  BoostDiceManager::instance->powerUpDiceButton.SetInteractable(false);
  WithdrawOffers();
  DoAutoMoveButtonIndicatorAnimation(false);
}

void GamePlayManager::ResetGamePlayThings() {
  StopEverythingInFlight();
  myGameStartWaitingCoroutine.Cancel();
  history_ = {};
  myCurrentStatus = PlayerStatus::PLAYING;
  for (PlayerManager& seat : allPlayers) {
    if (seat.StopAvatarCycle()) SoundManager::instance->StopLoop();
    seat.ResetPlayerThings();
  }
  StopTurnSigns();
  BoostDiceManager::instance->ResetBoosts();
  ResetRoomPanels();
  ChatManager::instance->ResetMatchChat();
  GiftManager::instance->StopFlights();
  GlobalChatManager::instance->ClearFriendListOfGlobalChat();
  // A countdown that was cut short would otherwise leave the next room without a way out.
  SetLeavingAllowed(true);

  currentPlayerTurn = &User();
  playerOnBoard.clear();
  MultiPlayerManager::instance->isPlayerWinTheGameAndWatchingGamePlay = false;
  UIManager::instance->isComeFromThePreviousRoom = false;
}
