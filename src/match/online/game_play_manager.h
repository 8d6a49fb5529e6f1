// The online match as this device shows it. The server says whose turn it is and relays every roll and move; each
// device applies them by the same rules. Each group below has a source file of its name.
// An operation that is given a peer id without a seat writes an error line and does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "match/online/player_manager.h"
#include "match/pieces/board.h"
#include "match/pieces/value_picker.h"
#include "platform/engine/manager.h"
#include "server/room_codes.h"

// One move that runs or waits for those ahead of it.
struct TokenMoveCoroutineStorageQueue {
  int playerId;
  int tokenId;
  int tokenToReachPositionIndex;
  int stepToMoveToken;
  // The seat whose dice row holds the value: the owner's or, in team-up, that of a partner who is home. The turn may
  // have passed on by the time the move starts.
  int moverId;
};

class GamePlayManager : public Manager<GamePlayManager> {
  // ---- Seats ----
 public:
  GamePlayManager();

  Board board;
  // By seat; the user has seat 0.
  std::array<PlayerManager, kSeats> allPlayers = {{{board, 0}, {board, 1}, {board, 2}, {board, 3}}};
  // The seats that were set up for this match, in seat order.
  std::vector<PlayerManager*> playerOnBoard;
  PlayerStatus myCurrentStatus = PlayerStatus::PLAYING;
  TokenType currentTokenType = LOCATION_TYPE_TOKEN;

  PlayerManager& GetPlayer(int playerId) { return allPlayers.at(playerId); }
  PlayerManager& User() { return allPlayers[0]; }
  // Null, with an error line, for a peer id without a seat.
  PlayerManager* PlayerOfPeer(int peerId);
  // Null, with a diagnostic report, while the seat has no tokens.
  Token* GetToken(int playerId, int tokenId);

  void SetMappingArray(int peerId, int playerSize);
  // Both give -1 where there is none.
  int GetPlayerId(int peerId) const;
  int GetPeerId(int playerId) const;

  static bool IsQuickMode();

 private:
  void Update(float seconds) override;

  PerSeat<int> mappingArray = GlobalStorage::playerMapping[1][0];

  // ---- Rolls ----
 public:
  void ReceiveDiceDataAndDoAnimation(int diceValue, int peerId);

 private:
  void DiceTapped();
  int TakeDicisionToGetDiceValue();
  void SendDiceToTheServer(int diceValueParam) const;
  Routine PlayDiceAnimation(PlayerManager* roller, int diceValueParam, bool isUserTapped);

  rules::RollHistory history_;
  Tasks rolls_;

  // ---- Token choice ----
 public:
  // Highlights the tokens that can use the user's dice row, or plays the first when there is nothing to choose.
  void CheckMovableToken();
  void StopMovableTokenAnimation();

  const ValuePicker valuePicker;

 private:
  // The seat whose tokens the user moves: the user's own or, in team-up once those are all home, the partner's.
  PlayerManager& MovingSeat();
  void TappTokenByUser(Token& token);
  void TokenTapped(int playerId, int tokenId, int diceValueParam);
  void SendMoveToServer(const TokenMoveCoroutineStorageQueue& move, int tokenOldPos) const;

  // ---- Moves ----
 public:
  // `peerId` is the token's owner, and `moverPeerId` the player who moved it when that is another. The token, the
  // target and the step must be in range.
  void ReceiveTokenMoveDataAndMakeMove(int peerId, int tokenId, int tokenToReachPositionIndex, int stepToMoveToken,
                                       std::optional<int> moverPeerId = std::nullopt);
  // Ends every roll, move, capture walk and highlight at once, and forgets the moves that wait.
  void StopEverythingInFlight();
  // Stacks the tokens of every square again, capturing nothing.
  void LayOutAllSquares();

 private:
  using Move = TokenMoveCoroutineStorageQueue;

  void AddTokenMoveIntoTokenMoveCoroutineStorageQueueList(const Move& move);
  // Lands the move in progress and places those that wait, all at once.
  void CatchUpWithMoves();
  Routine MakeTokenMove(bool isCatchingUp);
  Token* TokenToMove(const Move& move);
  void DeletePerticularDiceValueFromMovablePosibilitiesDicesList(Token& token, const Move& move);
  // Whether the landing earns another roll: it captured, or reached the final square.
  bool LandToken(Token& token, int target);
  void KillToken(Token& tokenToKill, PlayerManager& capturer);
  void FinishToken(const Token& token, PlayerManager& owner);
  void OfferNextChoice(int movedSeat);

  // The head is the move in progress.
  std::deque<Move> tokenMoveCoroutineStorageQueueList;
  Tasks currentMovingTokenCoroutineRef;

  // ---- Turns ----
 public:
  void ReceiveCurrentTurnAndChangeTheTurn(int currentTurnPeerId);
  // The user may roll: the die shows at full strength and takes a tap, and the arrow points at it.
  void OfferDie();
  // The user's turn has run out: the die is locked and dimmed; highlights, boost choice and turn arrow go.
  void LockUserOut();
  // The server takes over the user's turns, or hands them back from the next one on; either answers a request to play
  // by hand.
  void SetAutomaticPlay(bool automatic);
  // Stops every ring, the turn arrow and the automatic-play button: for a match that is over.
  void StopTurnSigns();

  void DoTurnIndicatorAnimation(bool flag);
  void DoAutoMoveButtonIndicatorAnimation(bool flag);
  void DoAutoMoveButtonClickProgressBarAnimation(bool flag);

 private:
  Node AutoMoveButton() { return User().myProfileParent.Find("Button_AutoMove"); }
  void WithdrawOffers();
  void BeginUsersTurn();
  bool IsBoardBehind() const;
  void EnableDiceOf0thPlayerWhenReceiveCurrentTurn();

  PlayerManager* currentPlayerTurn = &User();
  TaskHandle delayedEnabling_;

  // ---- Match start ----
 public:
  const Node backButtonOnUpperPanelInGamePlay;
  const Node roomInfoButton;

  void ShowWaitingForPlayer() const;
  static void StartDoMatchMakingAnimationCoroutine(PlayerManager& playerManagerObj);
  static void StopDoMatchMakingAnimationCoroutine(PlayerManager& playerManagerObj);
  void SetRoomCodeOnPlayWithFriends(const std::string& roomCode) const;
  // Whether the owner's start button takes taps, with its disabled look to match.
  void SetStartButtonUsable(bool usable) const;
  // Hides a private room's lobby, with its start button unusable and its code "- - - - -".
  void CloseRoomCodePanel() const;
  // Shows the prize of rank `childIndex` + 1. The panel is as high as its rows.
  void SetRoomInfoDataToRoomInfoPanel(int childIndex, int64_t winnerCoinInfo) const;
  // Starts the countdown with its coins or, without waiting, goes straight to its end.
  void DoWaitForSecondsAfterGameStartCall(bool isAllowWaiting);
  // The user's emoji and gift buttons, and the chat button while chat is switched on.
  void EnableSocialButtons();
  // The back button and the back key.
  void SetLeavingAllowed(bool allowed) const;

 private:
  void BindRoomCodePanel() const;
  void SendRequestForStartFriendRoomGamePlay() const;
  void ResetRoomPanels() const;
  Routine CountDownToStart(bool isAllowWaiting);

  TaskHandle myGameStartWaitingCoroutine;

  // ---- Match end ----
 public:
  void PlayerLeftTheGame(int peerId);
  void PlayerWinTheGame(int peerId);
  void ResetGamePlayThings();
};
