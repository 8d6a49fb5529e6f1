// OfflineGamePlayManager: spending the dice row, one move at a time, and what a landing brings.
#include <algorithm>

#include "offline/offline_computer_player_logic_manager.h"
#include "offline/offline_game_play_manager.h"

namespace {

// A captured token's picture walks back as far as this path index before it jumps into the yard.
constexpr int kWalkBackEnd = 1;
constexpr double kPauseAfterCaptureSeconds = 0.5;

}  // namespace

OfflinePlayerManager& OfflineGamePlayManager::SeatToMove() {
  OfflinePlayerManager& player = *currentPlayerTurn;
  return player.isMyDiceUseForMovePartnerTokenInTeamUpGameMode ? GetPlayer(player.myPartnerPlayerIndex) : player;
}

void OfflineGamePlayManager::CheckMovableToken() {
  const std::vector<Token*> movable = SeatToMove().FindMovableTokens(currentPlayerTurn->diceRow.Values());
  if (movable.empty()) return ChangeTurnAfterAPause();
  if (SeatToMove().IsComputer()) return LetComputerChoose(movable);

  // Tokens that are played for the user stay highlighted behind the value picker, which may be closed unanswered.
  for (Token* token : movable) token->StartHighlight();
  if (StandOnOneSquare(movable)) TappTokenByUser(*movable.front());
}

void OfflineGamePlayManager::TappTokenByUser(Token& token) {
  const std::vector<int> values = token.DistinctValues();
  if (values.size() == 1) return TokenTapped(token, values.front());
  valuePicker_.GenerateTokenMovablePosibilitiesButtonsPanel(token,
                                                            [this, &token](int value) { TokenTapped(token, value); });
}

void OfflineGamePlayManager::LetComputerChoose(const std::vector<Token*>& movable) {
  using Computer = OfflineComputerPlayerLogicManager;
  std::vector<Computer::MovableToken> candidates;
  for (const Token* token : movable) candidates.push_back({token->currentPositionIndex, token->movableValues});
  std::vector<int> otherSquares;
  for (const OfflinePlayerManager* player : playerOnBoard) {
    if (player == currentPlayerTurn) continue;
    for (const Token& token : player->myTokens) otherSquares.push_back(token.Square());
  }
  const auto choice =
      Computer::CheckComputerTokenMovePosibilities(candidates, currentPlayerTurn->playerId, otherSquares);
  TokenTapped(*movable.at(choice.token), choice.diceValue);
}

void OfflineGamePlayManager::TokenTapped(Token& token, int diceValue) {
  currentPlayerTurn->DeletePerticularDiceFromRowAndDiceStorageList(diceValue);
  token.myPlayer.StopHighlights();
  turn_.Start(MakeTokenMove(&token, diceValue));
}

Routine OfflineGamePlayManager::MakeTokenMove(Token* token, int diceValue) {
  const int from = token->Depart(token->TargetOf(diceValue));
  co_await token->Walk(from, diceValue);
  token->Land();

  const std::vector<Token*> captured = board_.CheckTokenOnSameSquare(token->Square(), token->myPlayer.playerId);
  if (!captured.empty()) {
    co_await KillTokens(captured);
  } else if (token->currentPositionIndex == FINAL_POSITION) {
    ReachFinalSquare(*token);
  } else {
    // With an empty row nothing can move, and the turn passes.
    CheckMovableToken();
  }
}

// However many tokens fall, they earn one further roll, once the last of them is back.
Routine OfflineGamePlayManager::KillTokens(std::vector<Token*> captured) {
  currentPlayerTurn->rolls.Restart();
  currentPlayerTurn->homeLock.Break(currentPlayerTurn->myTokensColor);
  for (Token* token : captured) token->SendHome(kWalkBackEnd);
  while (std::ranges::any_of(captured, &Token::IsWalkingBack)) co_await NextFrame();
  co_await Seconds(kPauseAfterCaptureSeconds);
  DoCurrentPlayerTurnAgain();
}

void OfflineGamePlayManager::ReachFinalSquare(const Token& token) {
  token.Celebrate();
  currentPlayerTurn->rolls.Restart();
  CheckIsAllTokenAtFinalPosition(token.myPlayer) ? FinishSeatOnTurn() : DoCurrentPlayerTurnAgain();
}
