// The board of one match screen: its picture, the taps on its pieces, and who shares a square with whom.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/node.h"

class Seat;
class Token;

// Where the kinds of match differ.
struct BoardStyle {
  // The class that diagnostic reports name.
  const char* manager;
  float dieScale;
  // More than eight tokens on a square have no layout. They are either shrunk where they are or left as they were.
  bool shrinksCrowds = false;
  std::function<bool()> isTeamUp = [] { return false; };
};

class Board {
 public:
  // `screen` holds a `MatchBoard`. The board is made before its seats, and outlives them.
  Board(const Node& screen, BoardStyle boardStyle);

  const BoardStyle style;
  const Node boardParent;
  // The frame of board points.
  const Node ludoBoard = boardParent.Find("LudoBoard");
  const Node boardImage = ludoBoard.Find("Image_Board");
  const Node tokenParent = boardParent.Find("Pieces");

  // Set by the manager. Neither runs while a panel is open.
  std::function<void(Seat&)> onDieTapped;
  std::function<void(Token&)> onTokenTapped;

  // Turns the picture so that the user's colour is at the bottom left.
  void SetColor(int boardSpriteIndex) const;

  // Draws together the tokens that share the square with `mover`'s, and gives the others: those that a landing
  // captures.
  std::vector<Token*> CheckTokenOnSameSquare(int square, int mover);

 private:
  friend class Seat;
  friend class Token;

  static void BindTap(const Node& piece, Action action);
  void AddSeat(Seat& seat) { seats_.push_back(&seat); }
  void PutTokensTogether(const std::vector<Token*>& tokens) const;
  void ReportCrowd(Token& token, int count) const;

  std::vector<Seat*> seats_;
};
