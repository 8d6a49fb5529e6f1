// A match on one device, between people who pass it round or against the computer. It needs no server.
// Each group below has a source file of its name.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/pieces/board.h"
#include "match/pieces/value_picker.h"
#include "offline/offline_boost_dice_manager.h"
#include "offline/offline_player_manager.h"
#include "platform/engine/manager.h"

class OfflineGamePlayManager : public Manager<OfflineGamePlayManager> {
 public:
  enum OfflineGamePlayWithLocalOrComputer { NOT_PLAYING, WITH_LOCAL_PLAYER, WITH_COMPUTER_PLAYER };
  enum OfflineGamePlayMode { CLASSIC_MODE, QUICK_MODE };

  OfflineGamePlayManager();

  // The menu's choices. They serve every match until they are changed.
  OfflineGamePlayWithLocalOrComputer currentGamePlayWithLocalOrComputer = NOT_PLAYING;
  OfflineGamePlayMode offlineGamePlayMode = CLASSIC_MODE;
  TokenType currentTokenType = ROUND_TYPE_TOKEN;
  bool isPlayInTeamUpModeInOfflineGamePlay = false;
  int playerSize = 2;
  int boardSpriteIndex = 0;

  OfflinePlayerManager& GetPlayer(int playerId) { return allPlayers.at(playerId); }
  // Null between matches.
  const OfflinePlayerManager* SeatOnTurn() const { return currentPlayerTurn; }

 private:
  const Node screen_;
  Board board_;
  PerSeat<OfflinePlayerManager> allPlayers = {{{board_, 0}, {board_, 1}, {board_, 2}, {board_, 3}}};
  // The seats that still play, in seat order.
  std::vector<OfflinePlayerManager*> playerOnBoard;
  OfflinePlayerManager* currentPlayerTurn = nullptr;
  OfflineBoostDiceManager boosts_;
  // Every timed step of the seat on turn, so that a turn can be cut short in one call.
  Tasks turn_;

  // ---- Set-up ----
 public:
  // Lays the table by the choices above and gives the first turn.
  void SetBoard();

 private:
  void Update(float seconds) override;
  bool IsAgainstComputer() const { return currentGamePlayWithLocalOrComputer == WITH_COMPUTER_PLAYER; }
  void InitializePlayerOnBoard(int place);
  std::string NameAt(int place) const;
  void SetRoomInfoDataToRoomInfoPanelInOfflineGamePlay() const;
  void StartGame();

  const Node roomInfoPanelOfOfflineGamePlay;

  // ---- Turns ----
  void DiceTapped();
  int TakeDicisionToGetDiceValueForOffline();
  Routine PlayDiceAnimation(int diceValue);
  void DoCurrentPlayerTurnAgain();
  void TapDiceManuallyForComputer();
  void ChangeTurnAfterAPause();
  void ChangeTurn();

  // ---- Moves ----
  OfflinePlayerManager& SeatToMove();
  void CheckMovableToken();
  void TappTokenByUser(Token& token);
  void LetComputerChoose(const std::vector<Token*>& movable);
  void TokenTapped(Token& token, int diceValue);
  Routine MakeTokenMove(Token* token, int diceValue);
  Routine KillTokens(std::vector<Token*> captured);
  void ReachFinalSquare(const Token& token);

  const ValuePicker valuePicker_;

  // ---- Game over ----
 public:
  // Ends the match wherever it stands. The menu's choices stay, but for team-up.
  void ResetOfflineGamePlayThings();

 private:
  bool CheckIsAllTokenAtFinalPosition(const Seat& seat) const;
  void FinishSeatOnTurn();
  void CheckGameOver();
  void ShowResults() const;
  void OpenRemovePlayerConfirmationPanel(OfflinePlayerManager& player);
  void RemovePlayerFromTheGamePlay(OfflinePlayerManager& player);
  void CheckPlayerOnTheBoardForRemoveButtonPerformance();

  // In finishing order.
  std::vector<const OfflinePlayerManager*> winPlayerList;
  const Node removePlayerConfirmationPanelRef;
};
