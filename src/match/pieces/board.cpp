/*
 * Passes on taps on the pieces and sorts out tokens that share a square. After a landing, the
 * tokens there are split into those that stay, which are drawn again as a group, and those
 * captured, which go back to the caller untouched.
 */
#include "match/pieces/board.h"

#include "lobby/panels/stack_manager.h"
#include "lobby/panels/ui_manager.h"
#include "match/pieces/seat.h"
#include "platform/text.h"

Board::Board(const Node& screen, BoardStyle boardStyle)
    : style(std::move(boardStyle)), boardParent(screen.Find("BoardParent")) {}

void Board::BindTap(const Node& piece, Action action) {
  piece.BindTap([action = std::move(action)] {
    // Asked at each tap, not at binding, so one binding serves however often panels open and
    // close.
    if (StackManager::instance->IsEmpty()) action();
  });
}

void Board::SetColor(int boardSpriteIndex) const {
  boardImage.SetPicture(GlobalStorage::differentBoardSprites.at(boardSpriteIndex));
}

std::vector<Token*> Board::CheckTokenOnSameSquare(int square, int mover) {
  // Tokens without a square would otherwise match one another and be stacked or captured.
  if (square == rules::kNoSquare) return {};
  std::vector<Token*> together;
  std::vector<Token*> captured;
  for (Seat* seat : seats_) {
    for (Token& token : seat->myTokens) {
      if (token.Square() != square) continue;
      (rules::IsCaptured(seat->playerId, mover, square, style.isTeamUp()) ? captured : together).push_back(&token);
    }
  }
  PutTokensTogether(together);
  return captured;
}

void Board::PutTokensTogether(const std::vector<Token*>& tokens) const {
  const int count = static_cast<int>(tokens.size());
  // A token left alone is redrawn too, which takes it out of an earlier stack layout. An empty
  // list falls through the loop.
  if (count == 1) return tokens[0]->DrawAlone();
  for (int place = 0; place < count; ++place) {
    // Three tokens get places 0, 1 and 2 of 3. Nine are too many, and each of them is reported.
    count <= kLargestStack ? tokens[place]->DrawInStack(place, count) : ReportCrowd(*tokens[place], count);
  }
}

void Board::ReportCrowd(Token& token, int count) const {
  if (style.shrinksCrowds) {
    token.isTokenTogetherOnSameSquare = true;
    token.body.SetScale(rules::StackScale(count));
  }
  UIManager::PrintCustomExceptionMessageForInformation(
      style.manager, "PutTokensTogether", "646",
      Concat("TogetherAdjustmentPosition Array Is Out of Range, tempTokensPutTogetherList.Count = ", count,
             " & Exception e = no layout for so many tokens"));
}
