// Three real games on one real development server, under random taps, typing, back keys, pauses, kills and cut links.
// None may crash or report a diagnostic, and from wherever it has got to each must find back to the idle lobby.
// The seed fixes the choices, but not the timing of the network, so a failure comes with the steps that led to it.
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "platform/engine/node.h"
#include "platform/text.h"
#include "soak/accounts_made.h"
#include "soak/invitations.h"
#include "soak/monkey_links.h"
#include "soak/soak.h"
#include "soak/views.h"
#include "support/drive_process.h"
#include "support/fake_server.h"
#include "support/game_test.h"

namespace {

constexpr double kSpeed = 20;
constexpr int kStepsBetweenReturns = 150;
constexpr size_t kStepsReported = 40;
constexpr size_t kLogBytesReported = 1500;
constexpr std::array kWaits = {0.0, 0.05, 0.2, 0.2, 0.5, 1.0};
// A player whose die is offered minimises the window now and then, for up to so many steps, which with the waits
// between steps is from a fraction of a second to the whole turn and beyond.
constexpr int kMinimiseOneIn = 2;
constexpr int kLongestMinimise = 40;
constexpr double kTurnSeconds = 20;
constexpr double kCatchUpSeconds = 2;
// For the step of a frame; time counted twice would miss by far more.
constexpr double kFillSlack = 0.005;
constexpr int kIdleStepsToAKeypad = 3;
constexpr int kIdleStepsToALinkErrand = 12;
constexpr int kStepsToAQuit = 400;
constexpr double kQuitSeconds = 60;
constexpr int kStartsWithoutTheServerOneIn = 3;
constexpr int64_t kRoundsBetweenInvitations = 100;

// Short matches, and bonuses that come back, so that chance gets to the end of things.
constexpr const char* kSettings = R"({
  "start_positions": [56, 56, 55, 50], "bot_fill_seconds": 6, "start_coins": 100000, "start_diamonds": 500,
  "daily_bonus_seconds": 300, "lucky_roll_seconds": 300, "video_ladder_seconds": 300})";

const std::vector<std::string> kTexts = {"\n",  "0",      "123456\n",   "5550100200", "DELETE",
                                         "   ", "Mira\n", "<b>%zz</b>", "नमस्ते 🎲",     std::string(120, 'W')};

// What a person who wants the lobby taps, the first that is offered. Failing these, the back key.
constexpr const char* kAgreeToThePolicy = "Please read and agree privacy policy.";
constexpr std::array kWaysOut = {"Button_Dismiss",    "Button_Later",       "Button_Ok",        "Button_Home",
                                 "Button_GuestLogin", "Button_PlayAsGuest", "Button_LeaveTeam", "Button_Close"};

// How often the steps that visit the keypads, quit and minimise were taken.
struct StepCounts {
  // Of all steps, those taken with a turn watched: minimising, minimised, and after. Some turns the server cuts short.
  int64_t minimisations = 0;
  int64_t watchedSteps = 0;
  int64_t turnsChecked = 0;
  int64_t keypadsVisited = 0;
  int64_t quits = 0;
  // Taken by those two.
  int64_t keypadSteps = 0;

  StepCounts& operator+=(const StepCounts& other) {
    minimisations += other.minimisations;
    watchedSteps += other.watchedSteps;
    turnsChecked += other.turnsChecked;
    keypadsVisited += other.keypadsVisited;
    quits += other.quits;
    keypadSteps += other.keypadSteps;
    return *this;
  }
};

class Player {
 public:
  // `account` is the index of a seeded one, or null for a guest.
  Player(const DevServer& server, int seed, Json account)
      : game(server, seed, {"--ads", "on"}), server_(server), account_(std::move(account)), chance_(seed) {}

  // Random taps soon sign a player out, and only the seeded accounts have friends from the start.
  void SignIn() {
    if (!account_.IsNull()) game.RestartAsSeeded(server_.Post("/inspect/seed").At(account_.Int()));
  }

  void EnterOfflineAndBeRefused(DevServer& server) {
    Note("(start without the server)");
    AccountsMade::instance->EnterOfflineAndBeRefused(server, game, [this] { Restart(); });
  }

  void Step() {
    const View view = Look();
    if (turn_) return WatchTurn(view);
    if (isPaused_ || chance_.OneIn(100)) return Do((isPaused_ = !isPaused_) ? "pause" : "resume");
    if (IsOwnDieOffered(view) && chance_.OneIn(kMinimiseOneIn)) return MinimiseDuringTurn(view);
    if (chance_.OneIn(400)) return Restart();
    if (chance_.OneIn(15)) return Do("back");
    const std::string path = ChooseTap(view);
    if (path.empty()) return;
    Do("tap " + path);
    if (path.find("InputField") != std::string::npos) Type(chance_.OneIn(2) ? AnyCode() : chance_.AnyOf(kTexts));
  }

  Invitations::Friend AsFriend() {
    const auto signInAfresh = [this] {
      Restart();
      SignIn();
    };
    return {game, signInAfresh, [this](const std::string& command) { Do(command); }};
  }

  void ReturnToLobby(const std::vector<DriveProcess*>& all) {
    turn_.reset();
    if (std::exchange(isPaused_, false)) Do("resume");
    const auto tryAWayOut = [this](const View&) {
      const View view = Look();
      if (!IsIdleLobby(view)) Do(WayOut(view));
      return IsIdleLobby(view);
    };
    if (!game.WaitUntil(tryAWayOut, all, 60)) throw std::runtime_error("No way out of " + Look().look.Dump());
    if (chance_.OneIn(3)) SignIn();
  }

  // Now and then: from the idle lobby one of the keypads, for a team's code or a table's, to be left in any way that
  // comes next; from anywhere a quit.
  void VisitAKeypadOrQuit(const std::vector<DriveProcess*>& all) {
    if (isPaused_) return;
    if (chance_.OneIn(kIdleStepsToALinkErrand) && IsIdleLobby(Look())) return links.Run(all);
    if (chance_.OneIn(kIdleStepsToAKeypad) && IsIdleLobby(Look())) return VisitAKeypad(all);
    if (chance_.OneIn(kStepsToAQuit)) Quit(all);
  }

  std::string Report() const {
    std::string report;
    for (const std::string& step : trail_) report += "  " + step + '\n';
    const std::string log = game.Log();
    return report + log.substr(log.size() - std::min(log.size(), kLogBytesReported));
  }

  DriveProcess game;
  std::set<std::string> panelsSeen;
  StepCounts counts;

 private:
  // A turn of this player's as the server and the game saw it when the window was minimised.
  struct WatchedTurn {
    std::string roomId;
    std::string userId;
    int eventId = 0;
    int snapshots = 0;
    double minimisedAt = 0;  // in the game's time
    double fill = 0;         // of the user's ring
    int minimisedSteps = 0;
  };

  View Look() {
    View view = game.Look();
    if (HasQuit(view)) {
      Restart();
      view = game.Look();
    }
    Check(view);
    return view;
  }

  void Check(const View& view) {
    if (view.look["diagnostics"].Int() > 0) throw std::runtime_error("A diagnostic was reported");
    for (const Json& panel : view.look["panels"].Items()) panelsSeen.insert(panel.Text());
    if (HasTeamPanel(view)) hasSeenTeam_ = true;
    links.CheckBoard(view);
  }

  void VisitAKeypad(const std::vector<DriveProcess*>& all) {
    ++counts.keypadsVisited;
    std::vector<std::string> steps = {chance_.OneIn(2) ? "tap Button_TeamUp" : "tap Button_PlayWithFriends",
                                      "tap Button_Join"};
    for (int digit = chance_.Pick(4); digit > 0; --digit)
      steps.push_back(Concat("tap Panel_Keypad/Button_", chance_.Pick(10)));
    for (const std::string& step : steps) Do(step);
    counts.keypadSteps += std::ssize(steps);
    if (chance_.OneIn(3)) Quit(all);
  }

  // From wherever the game has got to, the back key and Yes end it. A panel that blocks the key is left by its own
  // button. Yes on the lobby may leave the game running only for a team that was formed, whose panel has been seen.
  void Quit(const std::vector<DriveProcess*>& all) {
    if (std::exchange(isPaused_, false)) Do("resume");
    ++counts.quits;
    std::string lastStep;
    Json lastLook;
    const auto tryToQuit = [&](const View& view) {
      if (HasQuit(view)) return true;
      Check(view);
      if (lastStep == "tap Button_Yes" && lastLook["screen"] == Json("lobby") && !hasSeenTeam_) {
        throw std::runtime_error("Yes on the lobby neither quit the game nor left a team");
      }
      const bool isStuck = lastStep == "back" && view.look["panels"] == lastLook["panels"];
      lastStep = QuitStep(view, isStuck);
      lastLook = view.look;
      Do(lastStep);
      ++counts.keypadSteps;
      return false;
    };
    Note("(quit)");
    if (!game.WaitUntil(tryToQuit, all, kQuitSeconds))
      throw std::runtime_error("No quit from " + game.Look().look.Dump());
    Restart();
  }

  std::string QuitStep(const View& view, bool backKeyIsBlocked) {
    if (view.TopPanel() == "confirmationPanel") return view.CanTap("Button_Yes") ? "tap Button_Yes" : "back";
    // The login panel blocks the back key, and its guest button wants the policy agreed to first.
    if (view.Text("Text_DialogueMessage") == kAgreeToThePolicy) isPolicyToBeAgreed_ = true;
    if (isPolicyToBeAgreed_ && view.CanTap("Toggle_PrivacyPolicy")) {
      isPolicyToBeAgreed_ = false;
      return "tap Toggle_PrivacyPolicy";
    }
    if (!backKeyIsBlocked) return "back";
    const auto* way = std::ranges::find_if(kWaysOut, [&view](const char* path) { return view.CanTap(path); });
    if (way != kWaysOut.end()) return Concat("tap ", *way);
    const std::string path = ChooseTap(view);
    return path.empty() ? "back" : "tap " + path;
  }

  void Note(const std::string& step) {
    if (Soak::instance->trace) std::cout << account_.Dump() << ": " << step << std::endl;
    if (trail_.empty() || trail_.back() != step) trail_.push_back(step);
    if (trail_.size() > kStepsReported) trail_.pop_front();
  }

  void Do(const std::string& command) {
    Note(command);
    AccountsMade::instance->Before(command, game.folder);
    game.Command(command);
  }

  void Type(const std::string& text) {
    Do("type " + text.substr(0, text.find('\n')));
    if (text.ends_with('\n')) Do("enter");
  }

  void Restart() {
    Note("(restart)");
    turn_.reset();
    isPaused_ = false;
    hasSeenTeam_ = false;
    game.Restart();
  }

  // A match is mostly played. Otherwise the less often a thing was tapped the likelier it is, which leads deep.
  std::string ChooseTap(const View& view) {
    std::vector<std::string> paths;
    std::vector<std::string> plays;
    for (const Json& tappable : view.look["tappable"].Items()) {
      const std::string path = tappable.Text();
      (path.ends_with("DiceHandller") || path.ends_with("_Sprite") ? plays : paths).push_back(path);
    }
    if (!plays.empty() && !chance_.OneIn(4)) return chance_.AnyOf(plays);
    if (paths.empty()) return "";
    std::string path = chance_.AnyOf(paths);
    if (const std::string other = chance_.AnyOf(paths); taps_[other] < taps_[path] && !chance_.OneIn(4)) path = other;
    ++taps_[path];
    return path;
  }

  // That of a waiting room, or else somebody's referral code.
  std::string AnyCode() {
    for (const Json& room : server_.Get("/inspect/rooms").Items()) {
      if (room["state"].Text() == "waiting" && !room["code"].Text().empty()) return room["code"].Text() + '\n';
    }
    return chance_.AnyOf(server_.Get("/inspect/users").Items())["referral_code"].Text();
  }

  std::string WayOut(const View& view) {
    if (view.TopPanel() == "confirmationPanel" && view.CanTap("Button_Yes")) {
      // To quit the game is no way out.
      const bool asksToLeave = view.Screen() != "lobby" || HasTeamPanel(view);
      return asksToLeave ? "tap Button_Yes" : "tap Button_No";
    }
    // Some panels have only their own button, to collect or to claim.
    if (const std::string path = chance_.OneIn(4) ? ChooseTap(view) : ""; !path.empty()) return "tap " + path;
    const auto* way = std::ranges::find_if(kWaysOut, [&view](const char* path) { return view.CanTap(path); });
    return way == kWaysOut.end() ? "back" : Concat("tap ", *way);
  }

  static bool IsOwnDieOffered(const View& view) {
    return view.Screen() == "online" && view.TopPanel().empty() && view.CanTap("Player0/DiceHandller");
  }

  // The room of this player's user, as the server describes it, or null.
  Json RoomOf(const std::string& userId, std::string roomId = "") const {
    if (roomId.empty()) {
      for (const Json& user : server_.Get("/inspect/users").Items()) {
        if (user["user_id"].Text() == userId) roomId = user["room_id"].Text();
      }
    }
    for (const Json& room : server_.Get("/inspect/rooms").Items()) {
      if (!roomId.empty() && room["id"].Text() == roomId) return room;
    }
    return Json();
  }

  static Json SeatOf(const Json& room, const std::string& userId) {
    for (const Json& seat : room["players"].Items()) {
      if (seat["user_id"].Text() == userId) return seat;
    }
    return Json();
  }

  // As a desktop window is minimised: the frames go on, and the ring must not count the time away twice.
  void MinimiseDuringTurn(const View& view) {
    const std::string userId = ParseJson(game.folder.Read("preferences.json"))["userId"].Text();
    const Json room = RoomOf(userId);
    const Json seat = SeatOf(room, userId);
    const Json ring = view.look["rings"]["0"];
    if (seat.IsNull() || ring.IsNull()) return;
    turn_ = {room["id"].Text(),
             userId,
             room["event_id"].Int(),
             seat["snapshots"].Int(),
             game.Seconds(),
             ring.Number(),
             1 + chance_.Pick(kLongestMinimise)};
    ++counts.minimisations;
    ++counts.watchedSteps;
    isPaused_ = true;
    Do("pause");
  }

  // Minimised for some steps, then restored with nothing tapped: the ring has lost the time that passed, no more, and
  // the die is offered while the ring runs. Unless the server has stepped in: by a numbered event, by a snapshot, or
  // by taking over, which its clock, being ahead of the game's, may do any time.
  void WatchTurn(const View& view) {
    ++counts.watchedSteps;
    if (turn_->minimisedSteps > 0) {
      if (--turn_->minimisedSteps == 0) {
        isPaused_ = false;
        Do("resume");
      }
      return;
    }
    const WatchedTurn turn = *std::exchange(turn_, std::nullopt);
    if (view.Screen() != "online" || !view.TopPanel().empty()) return;  // a panel may cover the die
    const Json room = RoomOf(turn.userId, turn.roomId);
    const Json seat = SeatOf(room, turn.userId);
    if (seat.IsNull() || room["state"].Text() != "playing") return;
    if (seat["snapshots"].Int() != turn.snapshots || room["event_id"].Int() != turn.eventId) return;

    // The slowest ring is the 18 seconds of one that waited for the board.
    ++counts.turnsChecked;
    const double passed = game.Seconds() - turn.minimisedAt;
    const double leastFill = turn.fill - passed / (kTurnSeconds - kCatchUpSeconds) - kFillSlack;
    const Json ring = view.look["rings"]["0"];
    const bool isTakenOver = seat["status"].Int() != 0;
    if (ring.IsNull() && !isTakenOver && leastFill > 0) throw std::runtime_error("The ring went before its time");
    if (ring.IsNull()) return;
    if (ring.Number() < leastFill) {
      throw std::runtime_error(Concat("The ring shows ", ring.Number(), " where ", leastFill, " was left at least"));
    }
    if (ring.Number() > 0 && !isTakenOver && !IsOwnDieOffered(view)) {
      throw std::runtime_error("The die went with time on the ring");
    }
  }

  const DevServer& server_;
  Json account_;
  Chance chance_;
  std::optional<WatchedTurn> turn_;
  bool isPaused_ = false;
  // Since the start of this run of the game.
  bool hasSeenTeam_ = false;
  bool isPolicyToBeAgreed_ = false;
  std::map<std::string, int> taps_;
  std::deque<std::string> trail_;

 public:
  // After the members that it uses.
  LinkErrands links{server_,
                    game,
                    chance_.Pick(1 << 30),
                    {[this] { return Look(); }, [this](const std::string& command) { Do(command); },
                     [this](const View& view) { return ChooseTap(view); }, [this] { Restart(); }}};
};

class Monkey : public GameTest {
 protected:
  Monkey() {
    const int seed = static_cast<int>(Soak::instance->seed) * 10;
    for (const Json& account : {Json(), Json(0), Json(1)}) {
      players.emplace_back(server, seed + std::ssize(players), account).SignIn();
      games.push_back(&players.back().game);
    }
  }

  void Round(int64_t round) {
    for (Player& player : players) As(player, [&] { player.VisitAKeypadOrQuit(games); });
    for (Player& player : players) As(player, [&] { player.Step(); });
    if (chance.OneIn(60)) Meddle();
    if (round % kRoundsBetweenInvitations == kRoundsBetweenInvitations / 2) {
      As(players[1], [&] { invitations.Invite(players[1].AsFriend(), players[2].AsFriend(), games); });
    }
    DriveProcess::WaitTogether(games, chance.AnyOf(kWaits));
    if (const std::string fault = accounts.Check(server); !fault.empty()) FailAfterAll(fault);

    // In turn, so that the others are left in mid-play with somebody who walks off.
    const int64_t interval = kStepsBetweenReturns / std::ssize(players);
    if (round % interval != 0) return;
    Player& player = players.at(round / interval % players.size());
    As(player, [&] { player.ReturnToLobby(games); });
  }

  void ReportNewSteps() const {
    StepCounts all;
    for (const Player& player : players) all += player.counts;
    std::cout << "Minimised during a turn: " << all.minimisations << " times, in " << all.watchedSteps << " steps, "
              << all.turnsChecked << " turns checked\n";
    std::cout << "Keypads visited: " << all.keypadsVisited << ", quits: " << all.quits << ", in " << all.keypadSteps
              << " steps\n";
    LinkCounts links;
    for (const Player& player : players) links += player.links.counts;
    std::cout << links.Report();
    std::cout << accounts.Report() << '\n';
    invitations.Report(std::cout);
  }

  std::set<std::string> PanelsNeverSeen() {
    Launch();
    std::set<std::string> panels;
    for (const Node& panel : Node::Root().Find("Panels").Children()) panels.insert(panel.Name());
    for (const Player& player : players) {
      for (const std::string& seen : player.panelsSeen) panels.erase(seen);
    }
    return panels;
  }

  DevServer server{ParseJson(kSettings), kSpeed, static_cast<int>(Soak::instance->seed)};
  AccountsMade accounts;
  std::deque<Player> players;
  std::vector<DriveProcess*> games;
  Chance chance{Soak::instance->seed};
  Invitations invitations{server, ParseJson(kSettings), Soak::instance->seed};

 private:
  static void As(const Player& player, const std::function<void()>& act) try {
    act();
  } catch (const std::runtime_error& error) {
    FAIL() << error.what() << "\nafter\n" << player.Report();
  }

  // Which player did it is not known.
  void FailAfterAll(const std::string& fault) const {
    std::string reports;
    for (const Player& player : players) reports += player.Report() + '\n';
    FAIL() << fault << "\nafter\n" << reports;
  }

  // What happens to a player without a tap.
  void Meddle() {
    // The first time also in the short runs.
    if (!std::exchange(hasStartedWithoutTheServer_, true) || chance.OneIn(kStartsWithoutTheServerOneIn)) {
      Player& player = players.at(chance.Pick(std::ssize(players)));
      return As(player, [&] { player.EnterOfflineAndBeRefused(server); });
    }
    if (chance.OneIn(25)) return server.Restart();
    if (chance.OneIn(10)) return void(server.Post("/inspect/close-contest"));
    const std::string user = chance.AnyOf(server.Get("/inspect/users").Items())["user_id"].Text();
    if (chance.OneIn(6)) {
      server.Post("/inspect/users/" + user, {{"weekCoins", 1'000'000}});
      server.Post("/inspect/close-league");
    } else {
      server.Post("/inspect/faults", {{"user_id", user}, {"cut_seconds", chance.Pick(10)}, {"drop", 1}, {"delay", 1}});
    }
  }

  bool hasStartedWithoutTheServer_ = false;
};

TEST_F(Monkey, FindsNoCrashNoFailedPathAndNoDeadEnd) {
  const int64_t rounds = (Soak::instance->steps + std::ssize(players) - 1) / std::ssize(players);
  for (int64_t round = 1; round <= rounds && !HasFailure(); ++round) Round(round);
  EXPECT_THAT(server.Log(), Not(HasSubstr("failed")));
  std::cout << "Panels never seen: " << testing::PrintToString(PanelsNeverSeen()) << '\n';
  ReportNewSteps();
}

}  // namespace
