/*
 * Plays the game by tapping on it, as coroutines that wait between taps so that the game's frames
 * can go on. Nearly everything rests on one polling wait: a tap is retried until it succeeds, and
 * reaching the lobby or the first turn is a condition tried again and again. Some of these
 * conditions tap as they test, so asking them changes the game. Starting a match expects the
 * lobby; playing expects a match that is already showing.
 */
#include "player.h"

#include <algorithm>
#include <stdexcept>

#include "drive/look.h"
#include "lobby/panels/ui_manager.h"
#include "platform/desktop/engine/remote_control.h"
#include "platform/text.h"

namespace player {
namespace {

constexpr double kReactionSeconds = 0.25;
constexpr double kPatienceSeconds = 30;
constexpr double kLongestMatchSeconds = 3 * 3600;

bool ShowsResults() { return TopPanel().starts_with("gameOver"); }

bool TakesTaps(const Node& node) { return node.IsShowing() && node.IsInteractable(); }

// Tries the highest value first and stops at the first that can be tapped. If none can, nothing
// happens, and PlayMatch tries again on its next round.
void PickAnyValue() {
  for (int value = 6; value >= 1; --value) {
    if (remote_control::Tap(Concat("Panel_Buttons/", value))) return;
  }
}

// Each call also taps away whichever greeting is there, and those that are missing are passed
// over. Polled by ReachLobby, it thus works through several greetings in turn.
bool IsInLobby() {
  for (const char* greeting : {"Button_GuestLogin", "Button_Allow", "Button_Close"}) remote_control::Tap(greeting);
  const auto isEntry = [](const std::string& path) { return path.ends_with("Button_PlayOnline"); };
  return std::ranges::any_of(remote_control::Tappable(), isEntry);
}

Routine StartMatch(const char* entry) {
  co_await Tap(entry);
  co_await Tap("Button_4Player");
  co_await Tap("Toggle_Classic");
  co_await Tap("Button_Play");
}

}  // namespace

std::string TopPanel() {
  const std::vector<std::string> panels = OpenPanels();
  return panels.empty() ? "" : panels.back();
}

// Tests the condition at once, then after each pause. Only the pauses count as waiting, so with
// steps of 0.25 s it gives up after 121 of them, at 30.25 s, and the error carries what the game
// shows.
Routine WaitUntil(std::function<bool()> condition, const char* what) {
  for (double waited = 0; !condition(); waited += kReactionSeconds) {
    if (waited > kPatienceSeconds) {
      throw std::runtime_error(Concat("waited in vain for ", what, ": ", Json::Object(Look()).Dump()));
    }
    co_await Seconds(kReactionSeconds);
  }
}

Routine Tap(std::string pathEnd) {
  // The lambda may refer to `pathEnd` because the parameter is held by value in this coroutine,
  // which outlives the wait.
  co_await WaitUntil([&pathEnd] { return remote_control::Tap(pathEnd); }, pathEnd.c_str());
  co_await Seconds(kReactionSeconds);
}

Routine ReachLobby() { return WaitUntil(IsInLobby, "the lobby"); }

Routine StartMatchAgainstComputers() { return StartMatch("Button_Computer"); }

Routine JoinOnlineMatch() {
  co_await StartMatch("Button_PlayOnline");
  // The tap that proves the turn has come is also the first roll.
  co_await WaitUntil([] { return remote_control::Tap("DiceHandller"); }, "the first turn");
}

// Looking for something to tap takes time that would count as the game's, so it first asks the few nodes that matter.
Routine PlayMatch(double seconds) {
  const UIManager& ui = *UIManager::instance;
  const Node screen = ui.CurrentScreen() == Screen::Online ? ui.gamePlayParent : ui.offlineGamePlayParent;
  const std::vector<Node> dice = screen.FindAll("DiceHandller");
  const Node pieces = screen.Find("BoardParent/Pieces");
  const auto isOffered = [](const Node& token) { return TakesTaps(token.Children().front()); };

  // A match can ask for one thing at a time, so each round makes at most one kind of tap: first a
  // pending choice of value, then the dice, then a piece. When it is another player's turn, none
  // applies and the round only waits.
  for (double played = 0; played < seconds && !ShowsResults(); played += kReactionSeconds) {
    if (TopPanel().starts_with("tokenMovablePossibilities")) {
      PickAnyValue();
    } else if (std::ranges::any_of(dice, TakesTaps)) {
      remote_control::Tap("DiceHandller");
    } else if (std::ranges::any_of(pieces.Clones(), isOffered)) {
      remote_control::Tap("_Sprite");
    }
    co_await Seconds(kReactionSeconds);
  }
}

Routine PlayWholeMatchAgainstComputers() {
  co_await StartMatchAgainstComputers();
  co_await PlayMatch(kLongestMatchSeconds);
  co_await Tap("Button_Home");
  co_await ReachLobby();
}

}  // namespace player
