// What a seat is in every kind of match: a colour, four tokens, a die with its row, a home-column lock and a card.
// Each kind of match derives its own player from it.
#pragma once

#include <deque>
#include <vector>

#include "match/pieces/dice_row.h"
#include "match/pieces/die.h"
#include "match/pieces/home_lock.h"
#include "match/pieces/token.h"

class Board;

class Seat {
 public:
  Seat(Board& onBoard, int id);
  Seat(const Seat&) = delete;
  Seat& operator=(const Seat&) = delete;

  Board& board;
  const int playerId;
  const int myPartnerPlayerIndex = rules::PartnerOf(playerId);
  const Node seatObject;
  const Node myProfileParent;
  Die die;
  DiceRow diceRow;
  HomeLock homeLock;
  int myTokensColorIndex = 0;
  Color myTokensColor;
  // Empty between matches. Stop a routine that moves a token before the tokens go.
  std::deque<Token> myTokens;

  // Gives the seat its colour and four new tokens in the yard.
  void SetUp(int colorIndex, TokenType type);
  // Destroys the tokens, and leaves the seat and its card hidden as they were before the first match.
  void TearDown();
  // Shows or hides the seat with its tokens; the card is shown apart.
  void SetActive(bool active);

  // Shows or hides the die, and lights up the card and the yard with it.
  void SetOnTurn(bool onTurn) const;
  // The arrow that asks for a tap on the die.
  void ShowTurnArrow(bool show) const;

  bool CheckIsAllTokenAtFinalPosition() const;
  // Whether every token is in the yard or on the final square.
  bool HasNoTokenOnTheWay() const;

  // The movable check: fills each token's `movableValues` and gives the tokens that have any.
  std::vector<Token*> FindMovableTokens(const std::vector<int>& values);
  void ResetMyTokenMovableInfoList();
  void StopHighlights();

  // The quick-mode finish: all four tokens stand on the final square, at full size.
  void PutAllTokensOnFinalSquare();
  // For a player who leaves: the tokens vanish and count as in the yard.
  void TakeTokensOffTheBoard();

 private:
  void PlaceAllTokensAt(int index);

  bool tokensTakenOff_ = false;
};

// Whether there is nothing to choose between the tokens, so that the first is played without a tap.
bool StandOnOneSquare(const std::vector<Token*>& tokens);
