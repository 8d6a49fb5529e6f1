/*
 * Keeps a position in a list of bets that the caller passes in at every step, and writes the bet
 * found there into the menu as the stake of the next room. A tap runs the action given to Bind;
 * that action is expected to call Step with the right list, so the stepper never holds the bets
 * itself. The prize is the caller's to work out and goes in through ShowPrize. Bind has to come
 * before Restart, which replays the same action with a step of 0.
 */
#include "lobby/menu/bet_stepper.h"

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "platform/text.h"

namespace {

constexpr Color kAffordable{0x00374E};
constexpr Color kTooDear{0x6A6A6A};

}  // namespace

BetStepper::BetStepper(const Node& panel, const Node& root, const Wording& wording)
    : panel_(panel),
      roomSelectionEntryTextRef(root.Find("Text_EntryAmount")),
      roomSelectionWinnerTextRef(root.Find("Text_WinAmount")),
      decrement_(root.Find("Button_Decrement")),
      increment_(root.Find("Button_Increment")),
      wording_(wording) {}

// Each button keeps its own copy of the action, and step_ keeps one for Restart, which has no list
// of its own to pass to Step.
void BetStepper::Bind(const std::function<void(int)>& step) {
  step_ = step;
  decrement_.BindTap([step] { step(-1); });
  increment_.BindTap([step] { step(+1); });
}

bool BetStepper::Step(const std::vector<int>& bets, int step) {
  UIManager& ui = *UIManager::instance;
  MainMenuCanvas& menu = *MainMenuCanvas::instance;
  const auto report = [this](const char* line, const auto&... reason) {
    UIManager::PrintCustomExceptionMessageForInformation(wording_.fileName, wording_.methodName, line,
                                                         Concat(reason...));
  };
  menu.lastBetStepper = this;
  if (bets.empty()) {
    report(wording_.emptyListLine, wording_.emptyListReason);
    // CloseCurrentActivePanel closes whatever is on top, so it is called only when that is this
    // stepper's own panel.
    if (ui.IsOnTop(panel_)) ui.CloseCurrentActivePanel();
    return false;
  }

  currentSelectedRoomIndex += step;
  if (currentSelectedRoomIndex >= 0 && currentSelectedRoomIndex < std::ssize(bets)) {
    menu.selectedRoomAmount = bets[currentSelectedRoomIndex];
  } else {
    report(wording_.outOfRangeLine,
           "CurrentSelected Room Index Is Out Of Range Then Room Selection Array, CurrentSelectedRoomIndex = ",
           currentSelectedRoomIndex, " & Length Of RoomSelectionArray = ", bets.size());
  }
  // With three bets, index 0 leaves only the plus usable, index 1 both and index 2 only the minus.
  // A single bet turns both off.
  decrement_.SetInteractable(currentSelectedRoomIndex > 0);
  increment_.SetInteractable(currentSelectedRoomIndex + 1 < std::ssize(bets));
  roomSelectionEntryTextRef.SetText(UIManager::PutCommaIntoString(menu.selectedRoomAmount) + wording_.unit);
  // CoinsCoverTheBet takes no amount, so the tint is chosen after the new bet has been stored in
  // the menu. Entry and prize share one colour.
  for (const Node& text : {roomSelectionEntryTextRef, roomSelectionWinnerTextRef}) {
    text.SetTint(menu.CoinsCoverTheBet() ? kAffordable : kTooDear);
  }
  return true;
}

void BetStepper::ShowPrize(int64_t prize) const {
  roomSelectionWinnerTextRef.SetText(UIManager::PutCommaIntoString(prize));
}

void BetStepper::Restart() {
  if (!panel_.IsActive()) return;
  Rewind();
  step_(0);
}
