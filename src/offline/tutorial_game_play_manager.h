// The tutorial: one seat, two rolls and two moves, each asked for by a guide line and an arrow.
#pragma once

#include "match/pieces/board.h"
#include "match/pieces/seat.h"
#include "platform/engine/manager.h"

class TutorialGamePlayManager : public Manager<TutorialGamePlayManager> {
 public:
  TutorialGamePlayManager();

  TokenType currentTokenType = ROUND_TYPE_TOKEN;

  // Lays the table and asks for the first roll.
  void SetBoard();
  void ResetTutorialGamePlayThings();
  const Seat& Player() const { return seat_; }

 private:
  void Update(float seconds) override;
  void AskForRoll() const;
  Routine DiceTapped();
  void CheckMovableToken();
  Routine TokenTapped(Token* token);
  void TutorialCompleted() const;

  const Node screen_;
  Board board_;
  Seat seat_{board_, 0};
  const Node myTokenTapIndicatorArrowObj = board_.boardParent.Find("myTokenTapIndicatorArrowObj");
  const Node tutorialGuideMessageText = board_.boardParent.Find("tutorialGuideMessageText");
  const Node tutorialCompletedPanelRef = screen_.Find("tutorialCompletedPanelRef");
  int diceValue = 0;
};
