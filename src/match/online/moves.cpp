// GamePlayManager: the queue that shows the moves of all seats one after the other, and what a landing does.
#include "lobby/panels/ui_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

void GamePlayManager::ReceiveTokenMoveDataAndMakeMove(int peerId, int tokenId, int tokenToReachPositionIndex,
                                                      int stepToMoveToken, std::optional<int> moverPeerId) {
  const PlayerManager* owner = PlayerOfPeer(peerId);
  const PlayerManager* mover = moverPeerId ? PlayerOfPeer(*moverPeerId) : owner;
  if (!owner || !mover) return;
  AddTokenMoveIntoTokenMoveCoroutineStorageQueueList(
      {owner->playerId, tokenId, tokenToReachPositionIndex, stepToMoveToken, mover->playerId});
}

void GamePlayManager::AddTokenMoveIntoTokenMoveCoroutineStorageQueueList(const Move& move) {
  tokenMoveCoroutineStorageQueueList.push_back(move);
  if (tokenMoveCoroutineStorageQueueList.size() == 1) currentMovingTokenCoroutineRef.Start(MakeTokenMove(false));
}

// The moves of a seat that has left are skipped, a leaver's tokens can be captured no more, and a quick match puts a
// finisher's tokens home at once. So what the server has relayed until then must be on the board first, or this board
// would differ from the others for good.
void GamePlayManager::CatchUpWithMoves() {
  if (tokenMoveCoroutineStorageQueueList.empty()) return;
  currentMovingTokenCoroutineRef.CancelAll();
  currentMovingTokenCoroutineRef.Start(MakeTokenMove(true));
}

// Of moves that have piled up only the last is walked, so the board never lags by more than one.
Routine GamePlayManager::MakeTokenMove(bool isCatchingUp) {
  std::deque<Move>& queue = tokenMoveCoroutineStorageQueueList;
  Move move = {};
  bool earnedRoll = false;
  for (bool hasDeparted = isCatchingUp; !queue.empty(); hasDeparted = false) {
    move = queue.front();
    earnedRoll = false;
    if (hasDeparted) {
      earnedRoll = LandToken(*GetToken(move.playerId, move.tokenId), move.tokenToReachPositionIndex);
    } else if (Token* token = TokenToMove(move)) {
      DeletePerticularDiceValueFromMovablePosibilitiesDicesList(*token, move);
      const int from = token->Depart(move.tokenToReachPositionIndex);
      if (queue.size() == 1 && !isCatchingUp) co_await token->Walk(from, move.stepToMoveToken);
      earnedRoll = LandToken(*token, move.tokenToReachPositionIndex);
    }
    queue.pop_front();
  }
  // After a capture or a finish the values stay in the row until the server has given the next roll.
  if (!earnedRoll) OfferNextChoice(move.playerId);
}

// Null for a move that is to be skipped. A seat that has finished may still have a move to come: a late event can
// bring the move home after the "win_game" that it caused, and it must be played, or this board stays behind for
// good. Only a token that already stands home, as a quick match puts all four at the win, has nothing left to do.
Token* GamePlayManager::TokenToMove(const Move& move) {
  const PlayerManager& seat = GetPlayer(move.playerId);
  if (seat.playerStatus == PlayerStatus::LEFT) return nullptr;
  Token* token = GetToken(move.playerId, move.tokenId);
  if (token && seat.playerStatus == PlayerStatus::WIN && token->currentPositionIndex == FINAL_POSITION) return nullptr;
  if (token && token->currentPositionIndex + move.stepToMoveToken > FINAL_POSITION) {
    UIManager::PrintCustomExceptionMessageForInformation(
        "GamePlayManager", "MakeTokenMove", "512",
        Concat("TOKEN REACH POSITION IS GREATER THEN 56, currentPositionIndex = ", token->currentPositionIndex,
               " & Step = ", move.stepToMoveToken, " & PlayerId = ", move.playerId, " & TokenId = ", move.tokenId));
  }
  return token;
}

// Events that come in a burst may start a move after the turn has passed on, so the value is the mover's, whoever is
// on turn by now.
void GamePlayManager::DeletePerticularDiceValueFromMovablePosibilitiesDicesList(Token& token, const Move& move) {
  PlayerManager& mover = GetPlayer(move.moverId);
  mover.DeletePerticularDiceFromRowAndDiceStorageList(move.stepToMoveToken);
  if (mover.IsUser() && myCurrentStatus == PlayerStatus::PLAYING && !token.SpendValue(move.stepToMoveToken)) {
    Log::Error("SORRY TEMP IS NULL == PlayerId = ", mover.playerId, " & Status = ", mover.playerStatus);
  }
}

bool GamePlayManager::LandToken(Token& token, int target) {
  PlayerManager& owner = GetPlayer(token.myPlayer.playerId);
  token.Land();
  const std::vector<Token*> captured =
      board.CheckTokenOnSameSquare(rules::GetGlobalPosition(owner.playerId, target), owner.playerId);
  for (Token* victim : captured) KillToken(*victim, owner);
  if (token.currentPositionIndex == FINAL_POSITION) FinishToken(token, owner);
  return !captured.empty() || target == FINAL_POSITION;
}

void GamePlayManager::KillToken(Token& tokenToKill, PlayerManager& capturer) {
  tokenToKill.SendHome(0);
  if (&tokenToKill.myPlayer == &User()) history_.Restart();
  if (!capturer.homeLock.IsLocked()) return;

  capturer.homeLock.Break(capturer.myTokensColor);
  if (RoomPlayers* player = MultiPlayerManager::instance->RoomPlayerAt(GetPeerId(capturer.playerId))) {
    player->isAllowTokenToEnterIntoHomePath = true;
  }
}

void GamePlayManager::FinishToken(const Token& token, PlayerManager& owner) {
  token.Celebrate();
  if (owner.IsUser()) history_.Restart();
  if (!IsQuickMode()) return;
  owner.PutAllTokensOnFinalSquare();
  board.CheckTokenOnSameSquare(token.Square(), owner.playerId);
}

void GamePlayManager::OfferNextChoice(int movedSeat) {
  const bool wasUsersMove = movedSeat == User().playerId || movedSeat == MovingSeat().playerId;
  if (wasUsersMove && myCurrentStatus == PlayerStatus::PLAYING && !User().diceRow.IsEmpty()) CheckMovableToken();
}

void GamePlayManager::StopEverythingInFlight() {
  rolls_.CancelAll();
  currentMovingTokenCoroutineRef.CancelAll();
  tokenMoveCoroutineStorageQueueList.clear();
  delayedEnabling_.Cancel();
  StopMovableTokenAnimation();
  for (PlayerManager& seat : allPlayers) {
    seat.die.Reset();
    for (Token& token : seat.myTokens) token.Land();
  }
  LayOutAllSquares();
}

void GamePlayManager::LayOutAllSquares() {
  for (const PlayerManager& seat : allPlayers) {
    for (const Token& token : seat.myTokens) board.CheckTokenOnSameSquare(token.Square(), seat.playerId);
  }
}
