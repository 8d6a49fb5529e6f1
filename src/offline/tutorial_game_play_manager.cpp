/*
 * Runs a lesson for a single seat with the same board, die and tokens as a match. Taps drive it:
 * AskForRoll arms the die, the roll highlights the tokens that can move, and a tap on one moves
 * it. diceValue carries the roll from the first tap to the second and also decides whether the
 * lesson goes on. The steps that wait run in tasks, so a reset can stop them.
 */
#include "offline/tutorial_game_play_manager.h"

#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/random.h"

namespace {

constexpr int kColorIndex = 0;
constexpr double kCompletionPauseSeconds = 0.5;

}  // namespace

TutorialGamePlayManager::TutorialGamePlayManager()
    : screen_(UIManager::instance->tutorialGamePlayParent),
      board_(screen_, {.manager = "TutorialGamePlayManager", .dieScale = Die::kOfflineScale}) {
  board_.onDieTapped = [this](Seat&) { tasks.Start(DiceTapped()); };
  board_.onTokenTapped = [this](Token& token) { tasks.Start(TokenTapped(&token)); };

  UIManager& ui = *UIManager::instance;
  screen_.Find("Panel_UpperPanel/Button_Back").BindTap([&ui] { ui.OpenPanel(ui.confirmationPanel); });
  tutorialCompletedPanelRef.Find("Panel_PanelImage/Button_Home").BindTap([&ui] { ui.BackToTheHomeFromTutorial(); });
}

void TutorialGamePlayManager::Update(float) {
  if (screen_.IsActive() && FrameLoop::instance->TakeBackKey()) UIManager::instance->HandleBackKeyInMatch();
}

void TutorialGamePlayManager::SetBoard() {
  board_.SetColor(kColorIndex);
  seat_.SetUp(kColorIndex, currentTokenType);
  seat_.SetActive(true);
  seat_.myProfileParent.SetActive(true);
  // Set once here, as no other seat ever takes the turn.
  seat_.SetOnTurn(true);
  AskForRoll();
}

void TutorialGamePlayManager::AskForRoll() const {
  seat_.die.SetAlpha(Die::kFull);
  seat_.die.SetTappable(true);
  seat_.ShowTurnArrow(true);
  tutorialGuideMessageText.SetText("Tap on the dice for roll the dice.");
}

// The first roll brings a token out, and the second, never a 6, is the last.
Routine TutorialGamePlayManager::DiceTapped() {
  seat_.die.SetTappable(false);
  seat_.ShowTurnArrow(false);
  // TokenTapped asks for another roll after a 6, so keeping the second roll between 1 and 5 is
  // what ends the lesson.
  diceValue = seat_.HasNoTokenOnTheWay() ? kSix : Random::instance->Between(1, kSix - 1);
  co_await seat_.die.Roll(diceValue);
  CheckMovableToken();
}

void TutorialGamePlayManager::CheckMovableToken() {
  const std::vector<Token*> movable = seat_.FindMovableTokens({diceValue});
  for (Token* token : movable) token->StartHighlight();
  // The arrow shows only when every token of the seat can move.
  myTokenTapIndicatorArrowObj.SetActive(movable.size() == kTokensPerSeat);
  tutorialGuideMessageText.SetText("Now tap on the token for move token.");
}

Routine TutorialGamePlayManager::TokenTapped(Token* token) {
  myTokenTapIndicatorArrowObj.SetActive(false);
  seat_.StopHighlights();
  const int from = token->Depart(token->TargetOf(diceValue));
  co_await token->Walk(from, diceValue);
  token->Land();

  if (diceValue == kSix) {
    AskForRoll();
    SoundManager::instance->DoVibration();
    co_return;
  }
  // Reached only after a value below 6; the pause lets the landing be seen before the panel covers
  // it.
  co_await Seconds(kCompletionPauseSeconds);
  TutorialCompleted();
}

void TutorialGamePlayManager::TutorialCompleted() const {
  tutorialGuideMessageText.SetText("Welldone. Tutorial Completed Successfully.");
  tutorialCompletedPanelRef.SetActive(true);
}

void TutorialGamePlayManager::ResetTutorialGamePlayThings() {
  // Cancelled first, because a step still waiting could otherwise resume on the cleared seat or
  // open the completion panel after the reset.
  tasks.CancelAll();
  seat_.TearDown();
  myTokenTapIndicatorArrowObj.SetActive(false);
  tutorialGuideMessageText.SetText("");
  tutorialCompletedPanelRef.SetActive(false);
}
