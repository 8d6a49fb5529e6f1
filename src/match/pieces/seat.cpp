/*
 * Builds a seat from the nodes of the board and looks after its tokens as a group. SetUp makes the
 * tokens and TearDown destroys them, while the seat itself stays registered with the board.
 * FindMovableTokens writes the usable values into the tokens, where the highlighting and the
 * choice of a move can read them. Changes of place go through PlaceAllTokensAt, which has the
 * board look again at the squares left behind.
 */
#include "match/pieces/seat.h"

#include <algorithm>

#include "match/pieces/board.h"
#include "platform/text.h"

namespace {

constexpr int kFirstRightHandSeat = 2;

}  // namespace

Seat::Seat(Board& onBoard, int id)
    : board(onBoard),
      playerId(id),
      seatObject(board.boardParent.Find(Concat("Player", id))),
      myProfileParent(board.boardParent.Find(Concat("Profile", id))),
      die(seatObject.Find("DiceHandller"), board.style.dieScale),
      diceRow(myProfileParent.Find("Panel_DiceRow"), id >= kFirstRightHandSeat),
      homeLock(seatObject.Find("Image_PathBlock")) {
  // The board is given the seat itself and the handler below holds `this`, so a seat must stay at
  // its address.
  board.AddSeat(*this);
  Board::BindTap(die.diceHandller, [this] { board.onDieTapped(*this); });
}

void Seat::SetUp(int colorIndex, TokenType type) {
  // The colour must be set before the tokens are made, since their constructor reads it to pick a
  // picture.
  myTokensColorIndex = colorIndex;
  myTokensColor = GlobalStorage::playersColors.at(colorIndex);
  myProfileParent.SetTint(myTokensColor);
  tokensTakenOff_ = false;
  myTokens.clear();
  for (int id = 0; id < kTokensPerSeat; ++id) myTokens.emplace_back(*this, id, type);
  // Gives the new tokens the visibility that the seat has now.
  SetActive(seatObject.IsActive());
}

void Seat::TearDown() {
  myTokens.clear();
  diceRow.Clear();
  die.Reset();
  homeLock.SetLocked(false);
  SetOnTurn(false);
  ShowTurnArrow(false);
  for (const char* badge : {"Image_Win", "Image_Left"}) myProfileParent.Find(badge).SetActive(false);
  myProfileParent.SetActive(false);
  SetActive(false);
}

void Seat::SetActive(bool active) {
  seatObject.SetActive(active);
  // A seat shown again must not bring back tokens that were taken off; only SetUp clears that
  // mark.
  for (const Token& token : myTokens) token.root.SetActive(active && !tokensTakenOff_);
}

void Seat::SetOnTurn(bool onTurn) const {
  die.diceHandller.SetActive(onTurn);
  myProfileParent.SetFlag("onTurn", onTurn);
}

void Seat::ShowTurnArrow(bool show) const { myProfileParent.Find("Image_ArrowTurnIndicator").SetActive(show); }

bool Seat::CheckIsAllTokenAtFinalPosition() const {
  return std::ranges::count(myTokens, FINAL_POSITION, &Token::currentPositionIndex) == kTokensPerSeat;
}

bool Seat::HasNoTokenOnTheWay() const { return std::ranges::none_of(myTokens, &Token::IsOnTheWay); }

std::vector<Token*> Seat::FindMovableTokens(const std::vector<int>& values) {
  std::vector<Token*> movable;
  for (Token& token : myTokens) {
    // Each value is judged alone from where the token stands, not as part of a sum. In the yard,
    // {6, 3} leaves {6}, because only a six leads out.
    token.movableValues = values;
    std::erase_if(token.movableValues,
                  [&token](int value) { return !rules::CanMove(token.currentPositionIndex, value); });
    if (!token.movableValues.empty()) movable.push_back(&token);
  }
  return movable;
}

void Seat::ResetMyTokenMovableInfoList() {
  for (Token& token : myTokens) token.movableValues.clear();
}

void Seat::StopHighlights() {
  for (Token& token : myTokens) token.StopHighlight();
}

void Seat::PutAllTokensOnFinalSquare() {
  PlaceAllTokensAt(FINAL_POSITION);
  board.CheckTokenOnSameSquare(rules::GetGlobalPosition(playerId, FINAL_POSITION), playerId);
  // Comes last, to override a smaller scale that the stacking may have given.
  for (const Token& token : myTokens) token.body.SetScale(1);
}

void Seat::TakeTokensOffTheBoard() {
  PlaceAllTokensAt(START_POSITION);
  tokensTakenOff_ = true;
  SetActive(seatObject.IsActive());
}

// Whoever shared a square with one of the tokens has it to themselves again.
void Seat::PlaceAllTokensAt(int index) {
  StopHighlights();
  for (Token& token : myTokens) {
    // Read before PlaceAt overwrites the index from which it is worked out.
    const int square = token.Square();
    token.PlaceAt(index);
    board.CheckTokenOnSameSquare(square, playerId);
  }
}

// Compares path indices, so the tokens must be of one seat. All tokens in the yard count as
// together, and an empty list gives true without touching tokens[0].
bool StandOnOneSquare(const std::vector<Token*>& tokens) {
  return std::ranges::all_of(
      tokens, [&tokens](const Token* token) { return token->currentPositionIndex == tokens[0]->currentPositionIndex; });
}
