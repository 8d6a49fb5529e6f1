// GamePlayManager: which tokens can use the user's dice row, and the user's choice of a token and a value.
#include <algorithm>

#include "match/online/game_play_manager.h"
#include "server/multi_player_manager.h"

PlayerManager& GamePlayManager::MovingSeat() {
  const bool movesForPartner = board.style.isTeamUp() && User().CheckIsAllTokenAtFinalPosition();
  return movesForPartner ? GetPlayer(User().myPartnerPlayerIndex) : User();
}

void GamePlayManager::CheckMovableToken() {
  StopMovableTokenAnimation();
  // The moves of a seat that is out are skipped and spend no value, so an only choice would be played without end.
  if (MovingSeat().IsOut()) return;
  const std::vector<Token*> movable = MovingSeat().FindMovableTokens(User().diceRow.Values());
  if (movable.empty()) return;

  const bool isAutoTap = StandOnOneSquare(movable);
  if (!isAutoTap || movable[0]->movableValues.size() > 1) std::ranges::for_each(movable, &Token::StartHighlight);
  if (isAutoTap) TappTokenByUser(*movable[0]);
}

void GamePlayManager::StopMovableTokenAnimation() {
  for (PlayerManager& seat : allPlayers) seat.StopHighlights();
}

void GamePlayManager::TappTokenByUser(Token& token) {
  const auto choose = [this, seat = token.myPlayer.playerId, id = token.myId](int value) {
    TokenTapped(seat, id, value);
  };
  const std::vector<int> values = token.DistinctValues();
  if (values.size() == 1) choose(values[0]);
  if (values.size() > 1) valuePicker.GenerateTokenMovablePosibilitiesButtonsPanel(token, choose);
}

void GamePlayManager::TokenTapped(int playerId, int tokenId, int diceValueParam) {
  StopMovableTokenAnimation();
  const Token* token = GetToken(playerId, tokenId);
  // The board may have changed under the value picker, by a capture say: what can still move is offered instead.
  const bool fits = token && std::ranges::count(token->movableValues, diceValueParam) > 0 &&
                    rules::CanMove(token->currentPositionIndex, diceValueParam);
  if (!fits) return OfferNextChoice(playerId);
  const int from = token->currentPositionIndex;

  const Move move = {playerId, tokenId, token->TargetOf(diceValueParam), diceValueParam, User().playerId};
  AddTokenMoveIntoTokenMoveCoroutineStorageQueueList(move);
  SendMoveToServer(move, from);
}

void GamePlayManager::SendMoveToServer(const Move& move, int tokenOldPos) const {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  if (board.style.isTeamUp()) {
    server.RequestTeamMoveTokenSendMove(GetPeerId(move.playerId), move.tokenId, move.stepToMoveToken, tokenOldPos,
                                        move.tokenToReachPositionIndex);
  } else {
    server.SendMove(move.tokenId, move.tokenToReachPositionIndex, move.stepToMoveToken);
  }
}
