/*
 * Drives several game processes through the menus into a room and then through a match, with the
 * server's inspection pages as the reference. Play alternates between two steps: one polls the
 * server and all present games until their boards agree and a tap is on offer, the other makes
 * that tap and remembers the room it was made in. That remembered room keeps one event from being
 * tapped twice. Blind play goes round both steps and compares nothing. Waits that run out end in a
 * thrown report of the server's room and each present game's view.
 */
#include "support/match_table.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "match/rules.h"
#include "platform/text.h"
#include "server/room_codes.h"
#include "support/fake_server.h"

namespace {

using RealClock = std::chrono::steady_clock;

// The loops here measure these two in real time on the steady clock, whereas a step is time that a
// game is told to run.
constexpr std::chrono::seconds kPatience(40);
constexpr std::chrono::seconds kBeforeASecondTap(5);
constexpr double kStepSeconds = 0.5;
// A game that offers a tap runs on only so long, or its own turn timer would take the offer back.
constexpr int kStepsWhileOffering = 10;
constexpr int kStepsBeforeATimeOut = 16;
constexpr int kLongestMatchTaps = 3000;

Json WithEndlessPatience(const Json& settings) {
  // The given settings are laid over the defaults, so a test can still ask for short turns.
  return With({{"bot_fill_seconds", -1}, {"turn_seconds", 100'000}}, settings);
}

void ChooseTerms(DriveProcess& game, const char* entry, bool quick) {
  game.Tap(entry);
  game.Tap(quick ? "Toggle_Quick" : "Toggle_Classic");
}

bool IsSameMoment(const Json& room, const Json& other) {
  // Both parts are needed, since event numbers alone could coincide in two rooms.
  return room["id"] == other["id"] && room["event_id"] == other["event_id"];
}

bool ShowsResults(const View& view) { return view.TopPanel().starts_with("gameOver"); }

bool ChoosesValue(const View& view) { return view.TopPanel().starts_with("tokenMovablePossibilities"); }

// What a person would tap to do what the server waits for; empty when the game offers nothing for it.
std::string OfferedTap(const View& view, const std::string& phase) {
  // During a move an open value picker takes precedence over the tokens. The first matching path
  // wins, so the choice follows the order in which the game lists them.
  const char* wanted = phase == "roll" ? "DiceHandller" : ChoosesValue(view) ? "Panel_Buttons/" : "_Sprite";
  for (const Json& path : view.look["tappable"].Items()) {
    if (path.Text().find(wanted) != std::string::npos) return path.Text();
  }
  return "";
}

}  // namespace

MatchTable::MatchTable(int playerCount, const Json& settings) : server(WithEndlessPatience(settings), kSpeed) {
  for (int player = 0; player < playerCount; ++player) players.emplace_back(server, /*seed=*/player + 1);
  for (DriveProcess& player : players) {
    // Players sign in one at a time: the id that is new on the server after each sign-in belongs
    // to that player, which makes the index in userIds_ the player's number.
    player.SignInAsGuest();
    for (const Json& user : server.Get("/inspect/users").Items()) {
      if (std::ranges::count(userIds_, user["user_id"].Text()) == 0) userIds_.push_back(user["user_id"].Text());
    }
  }
}

void MatchTable::OverrideSettings(const Json& settings) const {
  server.OverrideSettings(WithEndlessPatience(settings));
}

void MatchTable::JoinRandomRoom(int roomSize, bool quick) {
  for (const int player : Present()) {
    ChooseTerms(players[player], "Button_PlayOnline", quick);
    players[player].Tap(Concat("Button_", roomSize, "Player"));
    players[player].Tap("Button_Play");
    // Waiting here before the next player asks is what fixes the order of the seats.
    AwaitRoom(player);
  }
}

void MatchTable::JoinTeamQuickMatch(int player, bool quick) {
  ChooseTerms(players[player], "Button_TeamUp", quick);
  players[player].Tap("Button_Play");
  AwaitRoom(player);
}

std::string MatchTable::CreateTable(bool teamUp, bool quick) {
  DriveProcess& game = players[0];
  ChooseTerms(game, "Button_PlayWithFriends", quick);
  if (teamUp) game.Tap("Toggle_TeamUpMode");
  game.Tap("Button_Play");
  WatchUntil(0, [](const View& view) { return view.CanTap("Button_InvitePlayerAt_1"); });
  return game.Look().Text("Text_RoomCode");
}

std::string MatchTable::CreateTeam(bool quick) {
  ChooseTerms(players[0], "Button_TeamUp", quick);
  players[0].Tap("Button_CreateTeam");
  WatchUntil(0, [](const View& view) { return view.CanTap("Button_InviteFriend"); });
  const std::string label = players[0].Look().Text("Text_TeamCode");
  // Keeps what follows the last space. In a label without one, rfind gives npos, which wraps to 0
  // when 1 is added, and the whole label is returned.
  return label.substr(label.rfind(' ') + 1);
}

void MatchTable::JoinByCode(int player, const char* entry, const std::string& code) {
  DriveProcess& game = players[player];
  game.Tap(entry);
  game.Tap("Button_Join");
  for (const char digit : code) game.Tap(Concat("Panel_Keypad/Button_", digit));
  game.Tap("Button_JoinRoom");
  AwaitRoom(player);
}

void MatchTable::StartPrivateMatch(int owner) {
  WatchUntil(owner, [](const View& view) { return view.CanTap("Button_StartGame"); });
  players[owner].Tap("Button_StartGame");
}

void MatchTable::AwaitRoom(int player) {
  WatchUntil(player, [](const View& view) { return view.Screen() == "online"; });
}

Json MatchTable::Room() const {
  // Relies on the server listing its newest room last. Without rooms the result is a null Json.
  const std::vector<Json> rooms = server.Get("/inspect/rooms").Items();
  return rooms.empty() ? Json() : rooms.back();
}

Json MatchTable::SeatOf(int player, const Json& room) const {
  for (const Json& seat : room["players"].Items()) {
    if (seat["user_id"].Text() == UserId(player)) return seat;
  }
  return {};
}

void MatchTable::Disturb(int player, const Json& faults) {
  // This is not reset: from now on every wait for a rest may offer the same event for a second
  // tap.
  wasDisturbed_ = true;
  server.Post("/inspect/faults", With(faults, {{"user_id", UserId(player)}}));
}

void MatchTable::SetAway(int player, bool away) {
  if (away) {
    away_.insert(player);
  } else {
    away_.erase(player);
  }
}

void MatchTable::PlayUntil(const Condition& condition) {
  for (int taps = 0; taps < kLongestMatchTaps; ++taps) {
    const Rest rest = ComeToRest();
    // Tested before the end of the match, so a condition may also hold on the finished room. A
    // match that ends without it counts as a failure.
    if (condition(rest.room)) return;
    if (IsOver(rest.room)) break;
    Act(rest);
  }
  GiveUp("the moment that the test needs");
}

void MatchTable::PlayTaps(int count) {
  // Counts on being asked exactly once at each rest. With a count of 2 it sees 2, 1 and 0, and so
  // stops at the third rest, after two taps.
  PlayUntil([&count](const Json&) { return count-- == 0; });
}

void MatchTable::PlayWhileOnTurn(int player) {
  // Passed as the cut-short condition, this ends the wait as soon as the turn moves on, before any
  // board is compared. The rest then has no tap, which ends the loop.
  const Condition hasPassed = [&](const Json& room) { return room["turn"] != SeatOf(player, room)["peer"]; };
  for (Rest rest = ComeToRest(hasPassed); !rest.tap.empty(); rest = ComeToRest(hasPassed)) Act(rest);
}

void MatchTable::PlayToTheResults() { PlayUntil(IsOver); }

void MatchTable::PlayBlind(int events) {
  Json room = Room();
  // A room at event 40 that is to play 5 events stops at 45 or later, or when the match is over.
  // The deadline below covers all these events together and is not renewed by progress.
  const int lastEvent = room["event_id"].Int() + events;
  int idleSteps = 0;
  for (const auto deadline = RealClock::now() + kPatience; room["event_id"].Int() < lastEvent && !IsOver(room);) {
    if (RealClock::now() > deadline) GiveUp("the next event");
    std::vector<DriveProcess*> games;
    for (const int player : Present()) {
      DriveProcess& game = *games.emplace_back(&players[player]);
      const View view = game.Look();
      // Both kinds of tap are tried, because a game's view need not match the phase that the
      // server is in.
      for (const std::string& tap : {OfferedTap(view, "roll"), OfferedTap(view, "move")}) {
        if (!tap.empty()) game.Command("tap " + tap);
      }
    }
    DriveProcess::WaitTogether(games, kStepSeconds);

    const Json before = std::exchange(room, Room());
    // Any new event starts the count again. After 16 steps of 0.5 seconds without one, the turn is
    // timed out, and again after every further step until the room moves on.
    idleSteps = IsSameMoment(room, before) ? idleSteps + 1 : 0;
    if (idleSteps >= kStepsBeforeATimeOut) server.Post("/inspect/rooms/" + room["id"].Text() + "/time-out");
  }
}

void MatchTable::WatchUntil(int player, const std::function<bool(const View&)>& condition) {
  std::vector<DriveProcess*> others;
  for (const int other : Present()) others.push_back(&players[other]);
  if (!players[player].WaitUntil(condition, others, kPatience.count())) GiveUp(Concat("the view of player ", player));
}

MatchTable::Rest MatchTable::ComeToRest(const Condition& isCutShort) {
  int stepsWhileOffering = 0;
  for (const auto begun = RealClock::now(); RealClock::now() < begun + kPatience;) {
    // On a bad network a tap can be refused and, after a snapshot, offered again at the same event.
    if (wasDisturbed_ && RealClock::now() > begun + kBeforeASecondTap) tappedAt_ = {};
    // Made afresh in each round, so a tap found earlier is not returned with a newer room.
    Rest rest{.room = Room()};
    if (isCutShort && isCutShort(rest.room)) return rest;
    const std::string phase = rest.room["phase"].Text();
    // After a tap at event 12 the server may still report event 12 for a while. Offers are ignored
    // until the number changes, or the same roll would be tapped twice.
    const bool awaitsTap = (phase == "roll" || phase == "move") && !IsSameMoment(rest.room, tappedAt_);
    std::vector<DriveProcess*> busy;
    std::vector<DriveProcess*> idle;
    bool inStep = true;

    for (const int player : Present()) {
      const View view = players[player].Look();
      const Json seat = SeatOf(player, rest.room);
      const bool isOnTurn = !IsOver(rest.room) && seat["peer"] == rest.room["turn"];
      // Level means equal tokens, no progress panel, and results showing exactly when the server's
      // match is over.
      const bool isLevel = view.look["tokens"] == BoardSeenBy(player, rest.room) &&
                           view.TopPanel() != "progressPanel" && ShowsResults(view) == IsOver(rest.room);
      const std::string tap = isOnTurn ? OfferedTap(view, phase) : "";
      if (view.look["diagnostics"].Int() > 0) GiveUp("a match without diagnostic reports");
      if (view.CanTap("Button_AutoMove")) players[player].Tap("Button_AutoMove");
      if (awaitsTap && !tap.empty() && seat["status"] == Json(PlayerStatus::PLAYING)) rest = {rest.room, player, tap};

      inStep = inStep && isLevel;
      // Without a tap to offer, a game runs while it is on turn or not level. With one, it runs
      // only while not level, for at most 10 steps, or 5 seconds, in the whole call. The counter
      // rises only in that last case.
      const bool needsTime =
          tap.empty() ? isOnTurn || !isLevel : !isLevel && ++stepsWhileOffering <= kStepsWhileOffering;
      (needsTime ? busy : idle).push_back(&players[player]);
    }
    if (inStep && (IsOver(rest.room) || !rest.tap.empty())) return rest;
    // Games with nothing to catch up with are given no game time, so their timers do not run ahead
    // while the others follow.
    DriveProcess::WaitTogether(idle, 0);
    DriveProcess::WaitTogether(busy, kStepSeconds);
  }
  GiveUp("every board to equal the server's");
}

void MatchTable::Act(const Rest& rest) {
  DriveProcess& actor = players[rest.actor];
  actor.Tap(rest.tap);
  // Tapping a token can open the picker instead of moving it. The first value on offer is then
  // taken, so that the move is complete before the room is remembered.
  if (rest.tap.ends_with("_Sprite") && ChoosesValue(actor.Look())) actor.Tap(OfferedTap(actor.Look(), "move"));
  tappedAt_ = rest.room;
  actor.Wait(kStepSeconds);
}

std::vector<int> MatchTable::Present() const {
  std::vector<int> present;
  for (int player = 0; player < std::ssize(players); ++player) {
    if (!away_.contains(player)) present.push_back(player);
  }
  return present;
}

// The server's tokens as the player's game should list them: by seat, counted from the player's own.
Json MatchTable::BoardSeenBy(int player, const Json& room) const {
  const std::vector<Json> seats = room["players"].Items();
  // Any room that does not have two players is laid out with all kSeats places.
  const int places = seats.size() == 2 ? 2 : kSeats;
  const int ownPeer = SeatOf(player, room)["peer"].Int();
  std::vector<Json::Member> board;
  for (int place = 0; place < places; ++place) {
    // A player's index in the server's list serves as the peer id. In a room of two with own peer
    // 1, place 0 reads peer 1 and place 1 reads (1 + 1) % 2, peer 0. A place beyond the list is
    // left out below.
    const size_t peer = (ownPeer + place) % places;
    if (peer < seats.size()) board.emplace_back(ToText(rules::SeatAt(place, places)), seats[peer]["tokens"]);
  }
  return Json::Object(board);
}

void MatchTable::GiveUp(const std::string& what) {
  std::string report = Concat("Waited in vain for ", what, ".\nThe server has ", Room().Dump());
  for (const int player : Present()) {
    const Json look = players[player].Look().look;
    report += Concat("\nPlayer ", player, " has ", look["tokens"].Dump(), " under ", look["panels"].Dump(),
                     " and can tap ", look["tappable"].Dump(), '\n', players[player].Log());
  }
  // ComeToRest ends in this call without a return value, so it must not come back.
  throw std::runtime_error(report);
}
