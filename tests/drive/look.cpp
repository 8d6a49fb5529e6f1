/*
 * Turns the state of the running game into JSON by reading its live managers. Look gathers it in
 * one go: the helpers above it turn texts, tokens and turn rings into JSON objects, and OpenPanels
 * supplies the panel names. Which board the tokens come from, and whether there are rings at all,
 * depends on the screen that is current at the call. The managers are reached through their
 * instances, so the game must be up before Look is called.
 */
#include "drive/look.h"

#include <array>
#include <map>

#include "lobby/panels/stack_manager.h"
#include "lobby/panels/ui_manager.h"
#include "match/online/game_play_manager.h"
#include "offline/offline_game_play_manager.h"
#include "offline/tutorial_game_play_manager.h"
#include "platform/desktop/engine/remote_control.h"
#include "platform/log.h"

namespace {

// Indexed by the value of Screen, so the names must stand in the order of that enum. A screen
// without a name here makes `at` throw in Look.
constexpr std::array kScreenNames = {"lobby", "online", "offline", "tutorial"};

Json ArrayOf(const std::vector<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

// Texts that share a path stand on lines of their own.
Json Texts() {
  // The map sorts by path, so the answer lists paths alphabetically, while texts of one path keep
  // the order they were found in.
  std::map<std::string, std::string> byPath;
  for (const auto& [path, text] : remote_control::Texts()) {
    std::string& lines = byPath[path];
    // "a" and then "b" at one path give "a\nb". An empty first text leaves no line behind: "" and
    // then "b" give just "b".
    lines += lines.empty() ? text : '\n' + text;
  }
  return Json::Object({byPath.begin(), byPath.end()});
}

// Each seat in play, with the path indexes of its four tokens.
Json TokensOf(const auto& seats) {
  std::vector<Json::Member> members;
  for (const Seat* seat : seats) {
    // A seat that nobody uses has an inactive object and is left out, so the answer may have fewer
    // members than the board has seats.
    if (!seat->seatObject.IsActive()) continue;
    std::vector<Json> indexes;
    for (const Token& token : seat->myTokens) indexes.emplace_back(token.currentPositionIndex);
    members.emplace_back(std::to_string(seat->playerId), Json::Array(indexes));
  }
  return Json::Object(members);
}

// The tutorial has one player to show. Every screen but the tutorial and the offline match reads
// the online board, the lobby included.
Json Tokens() {
  const Screen screen = UIManager::instance->CurrentScreen();
  if (screen == Screen::Tutorial) return TokensOf(std::array{&TutorialGamePlayManager::instance->Player()});
  if (screen != Screen::Offline) return TokensOf(GamePlayManager::instance->playerOnBoard);

  PerSeat<const Seat*> seats{};
  for (int seat = 0; seat < kSeats; ++seat) seats.at(seat) = &OfflineGamePlayManager::instance->GetPlayer(seat);
  return TokensOf(seats);
}

// What is left of a turn: the fill of each ring of the online match that shows, by seat.
Json Rings() {
  // Outside an online match the answer is an empty object, not a missing member.
  std::vector<Json::Member> members;
  if (UIManager::instance->CurrentScreen() != Screen::Online) return Json::Object(members);
  for (const PlayerManager* seat : GamePlayManager::instance->playerOnBoard) {
    const Node ring = seat->profileButton.Find("Image_Timer");
    if (ring.IsShowing()) members.emplace_back(std::to_string(seat->playerId), ring.Fill());
  }
  return Json::Object(members);
}

}  // namespace

std::vector<std::string> OpenPanels() {
  std::vector<std::string> names;
  for (const Node& panel : StackManager::instance->Panels()) names.push_back(panel.Name());
  return names;
}

std::vector<Json::Member> Look() {
  return {
      {"screen", kScreenNames.at(static_cast<size_t>(UIManager::instance->CurrentScreen()))},
      {"panels", ArrayOf(OpenPanels())},
      {"texts", Texts()},
      {"tappable", ArrayOf(remote_control::Tappable())},
      {"tokens", Tokens()},
      {"rings", Rings()},
      {"diagnostics", Log::instance->DiagnosticCount()},
  };
}
