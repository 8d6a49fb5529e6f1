/*
 * Drives one invitation at a time between two running games and checks the outcome both on the
 * guest's screen and in the server's own records. Invite picks the case, readies both players,
 * brings the guest to its screen, lets the host invite and the guest accept, and then checks the
 * seat and the match. The steps on screen go through Await, which throws a runtime_error when its
 * time runs out; Invite catches it, restores the server's settings and throws again with the steps
 * taken. The helpers rely on the games, commands and trail that Invite sets first, so they work
 * only within a call of it.
 */
#include "soak/invitations.h"

#include <stdexcept>

#include "platform/text.h"
#include "soak/views.h"
#include "support/fake_server.h"

namespace {

// Enough for the dearest table and team of the game settings.
constexpr int64_t kCoins = 1'000'000;
// Longer than an ad break and its ad.
constexpr double kAdSeconds = 8;
// Real seconds, in place of the usual 30, because a whole match has to be played within this one
// wait.
constexpr double kMatchPatience = 90;
constexpr size_t kStepsReported = 60;
constexpr size_t kLogBytesReported = 1500;
// A seat's status on the server: neither left nor taken over.
constexpr int kPlaying = 0;

constexpr const char* kAccept = "inGameFriendRequestNotification/Button_AcceptRequest";
constexpr const char* kYes = "confirmationPanel/Panel_PanelImage/Button_Yes";

bool IsInWaitingRoom(const View& view) { return !view.Text("Text_WaitingForPlayer").empty(); }

// A button of the panel, which is on top.
std::string ButtonOf(const std::string& panel, const View& view) {
  for (const Json& path : view.look["tappable"].Items()) {
    // The slashes on both sides make the name match a whole part of the path, not a longer name
    // that contains it.
    if (path.Text().find("/" + panel + "/") != std::string::npos && path.Text().find("Button_") != std::string::npos) {
      return path.Text();
    }
  }
  return "";
}

// What the user taps to play a turn of an online match; empty when nothing is offered.
std::string OfferedTap(const View& view) {
  // The outer loop is over the wanted parts, so their order decides and not the order of the
  // screen: with a Panel_Buttons/ path listed before a _Sprite path, the _Sprite path is still
  // returned.
  for (const char* wanted : {"Player0/DiceHandller", "_Sprite", "Panel_Buttons/"}) {
    for (const Json& path : view.look["tappable"].Items()) {
      if (path.Text().find(wanted) != std::string::npos) return path.Text();
    }
  }
  return "";
}

}  // namespace

// The seed sets where the round of the 8 cases begins: seed 11 starts at case 3, a team from an
// offline match, and the next call takes case 4, a table from the results.
Invitations::Invitations(const DevServer& server, Json settings, int64_t seed)
    : server_(server), settings_(std::move(settings)), chance_(seed), next_(seed % kCases) {}

const char* Invitations::NameOf(Kind kind) { return kind == Kind::Table ? "a table" : "a team"; }

const char* Invitations::NameOf(Screen screen) {
  switch (screen) {
    case Screen::Tutorial: return "the tutorial";
    case Screen::OfflineMatch: return "an offline match";
    case Screen::Results: return "the results";
    case Screen::WaitingRoom: return "a waiting room";
  }
  return "";
}

void Invitations::Invite(const Friend& first, const Friend& second, const std::vector<DriveProcess*>& all) {
  all_ = all;
  trail_.clear();
  // The kinds take turns, so that a short run has both.
  const size_t index = next_++ % kCases;
  // The remainder picks the kind and the quotient the screen, so case 5 is 5 % 2 = 1, a team, and
  // 5 / 2 = 2, the results. Report takes the index apart in the same way, and the two must stay
  // alike.
  const Kind kind = kKinds.at(index % kKinds.size());
  const Screen screen = kScreens.at(index / kKinds.size());
  // A deleted account is seeded again under a new id.
  std::vector<std::string> ids;
  for (const Json& account : server_.Post("/inspect/seed").Items()) ids.push_back(account["user_id"].Text());
  const bool firstHosts = chance_.OneIn(2);
  const Friend& host = firstHosts ? first : second;
  const Friend& guest = firstHosts ? second : first;
  // The seeded ids come in the order first, second, so they are swapped together with the games
  // when the second friend hosts.
  const Episode episode{kind, screen, host.game, guest.game, ids.at(firstHosts ? 0 : 1), ids.at(firstHosts ? 1 : 0)};
  host_ = &host.game;
  // Keyed by the game's address, so that Do finds the right player's command from the game alone.
  commands_ = {{&first.game, first.command}, {&second.game, second.command}};
  trail_.push_back(Concat("(an invitation to ", NameOf(kind), " from ", NameOf(screen), ")"));
  // The server's players would fill a room that waits before the checks are made; they take their seats when told.
  server_.OverrideSettings(With(settings_, {{"bot_fill_seconds", -1}}));
  try {
    Prepare(host, episode.hostId);
    Prepare(guest, episode.guestId);
    GoTo(episode);
    SendInvitation(episode);
    Accept(episode);
    ExpectSeated(episode);
    ExpectInMatch(episode);
  } catch (const std::runtime_error& error) {
    // Fail throws, so the line after the try block is not reached from here and the settings have
    // to be restored first.
    server_.OverrideSettings(settings_);
    Fail(episode, error.what());
  }
  server_.OverrideSettings(settings_);
  // Reached only when every check held, since a failure has left by an exception.
  ++accepted_.at(index);
}

// Faults that the monkey has set would cut the invitation short, and its own steps may have spent the coins.
void Invitations::Prepare(const Friend& player, const std::string& userId) {
  // No fault is named beside the user, which leaves none set. This and the coins come before the
  // sign-in, so that the game starts from them.
  server_.Post("/inspect/faults", {{"user_id", userId}});
  server_.Post("/inspect/users/" + userId, {{"coins", kCoins}});
  player.signInAfresh();
  // What a sign-in shows is closed by the back key, or by its own button where it blocks the key.
  Json panelsBeforeBack;
  Await(player.game, "the idle lobby", [&](const View& view) {
    const std::string top = view.TopPanel();
    // Nothing is tapped while progress shows; the next look decides again.
    if (top.empty() || top == "progressPanel") return IsIdleLobby(view);
    // In the lobby this panel may ask whether to quit the game, so it is declined.
    if (top == "confirmationPanel") {
      Do(player.game, "tap Button_No");
    } else if (const std::string button = ButtonOf(top, view); view.look["panels"] == panelsBeforeBack) {
      // The panels are the same as when the back key was last pressed, so the key did nothing and
      // the panel's own button is tried. Without a button, the wait simply goes on.
      if (!button.empty()) Do(player.game, "tap " + button);
    } else {
      // Kept before the key is pressed, for the next look to compare with. The first panel seen
      // differs from the empty value and so gets the back key first.
      panelsBeforeBack = view.look["panels"];
      Do(player.game, "back");
    }
    return false;
  });
}

// Only the guest moves; the host stays in the lobby, from where SendInvitation starts.
void Invitations::GoTo(const Episode& episode) {
  DriveProcess& guest = episode.guest;
  const auto enterRandomRoom = [&] {
    for (const char* button : {"Button_PlayOnline", "Button_2Player", "Button_Play"}) TapSoon(guest, button);
  };
  switch (episode.screen) {
    case Screen::Tutorial:
      TapSoon(guest, "Button_Tutorial");
      return Await(guest, "the tutorial", [](const View& view) { return view.Screen() == "tutorial"; });
    case Screen::OfflineMatch:
      TapSoon(guest, "Button_Computer");
      TapSoon(guest, "Panel_SelectPlayer/Button_Play");
      return Await(guest, "an offline match", [](const View& view) { return view.Screen() == "offline"; });
    case Screen::Results:
      enterRandomRoom();
      Await(guest, "a waiting room", IsInWaitingRoom);
      // Rooms do not fill by themselves during an invitation, so the server is told to seat its
      // players, or the match would never start.
      server_.Post("/inspect/rooms/" + RoomIdOf(episode.guestId) + "/fill");
      return PlayToResults(guest);
    case Screen::WaitingRoom: enterRandomRoom(); return Await(guest, "a waiting room", IsInWaitingRoom);
  }
}

void Invitations::PlayToResults(DriveProcess& game) {
  const auto showsResults = [&](const View& view) {
    if (view.TopPanel().starts_with("gameOver")) return true;
    // The condition itself plays the match: each look that does not show the results makes at most
    // one tap, and the next look sees what came of it.
    if (const std::string tap = OfferedTap(view); !tap.empty()) Do(game, "tap " + tap);
    return false;
  };
  Await(game, "the results", showsResults, kMatchPatience);
}

void Invitations::SendInvitation(const Episode& episode) {
  DriveProcess& host = episode.host;
  if (episode.kind == Kind::Table) {
    for (const char* button : {"Button_Invite", "Button_FbFriend"}) TapSoon(host, button);
    // The guest's id in the path picks that friend's own entry in the list.
    TapSoon(host, episode.guestId + "/Button_Challenge");
    return TapSoon(host, "Panel_PlayWithFriends/Button_Play");
  }
  for (const char* button : {"Button_TeamUp", "Button_CreateTeam", "Button_InviteFriend", "Button_FbFriend"}) {
    TapSoon(host, button);
  }
  TapSoon(host, episode.guestId + "/Button_Challenge");
}

// From a match, and so from its results, the player is asked first whether to leave.
void Invitations::Accept(const Episode& episode) {
  TapSoon(episode.guest, kAccept);
  // On the other three screens the question has to come: TapSoon throws if it does not.
  if (episode.screen != Screen::Tutorial) TapSoon(episode.guest, kYes);
}

void Invitations::ExpectSeated(const Episode& episode) {
  const auto isSeated = [&](const View& view) {
    // The two kinds of room tell of their waiting in different texts, so each is known by its own.
    const bool showsRoom = episode.kind == Kind::Table ? !view.Text("Text_WaitingMsg").empty() : IsInWaitingRoom(view);
    const std::string roomId = RoomIdOf(episode.hostId);
    // The server must agree with the screen. The check for an empty id keeps two players who are
    // in no room from counting as seated together.
    return view.Screen() == "online" && showsRoom && !roomId.empty() && RoomIdOf(episode.guestId) == roomId;
  };
  Await(episode.guest, "a seat in the host's room", isSeated);
  DriveProcess::WaitTogether(all_, kAdSeconds);
  // A single look without patience: a seat that was lost during the wait gets no time to come
  // back.
  if (!isSeated(episode.guest.Look())) {
    throw std::runtime_error("The seat in the host's room was lost: " + episode.guest.Look().look.Dump());
  }
  ++seatedChecks_;
}

void Invitations::ExpectInMatch(const Episode& episode) {
  // Read once, before the start, so that the checks below hold the guest to this very room and not
  // to one entered later.
  const std::string roomId = RoomIdOf(episode.hostId);
  if (episode.kind == Kind::Table) {
    TapSoon(episode.host, "Button_StartGame");
  } else {
    // A team has no start button to tap here; the match begins once the server's players take the
    // empty seats.
    server_.Post("/inspect/rooms/" + roomId + "/fill");
  }
  const auto isPlaying = [&](const View& view) {
    // The screen is checked first, so the server is asked only once the match can be seen.
    if (view.Screen() != "online" || !view.CanTap("Button_Emoji")) return false;
    const Json room = server_.Get("/inspect/rooms/" + roomId);
    for (const Json& seat : room["players"].Items()) {
      if (seat["user_id"].Text() == episode.guestId) {
        // The guest's own seat settles it: a seat that was left or taken over has another status
        // and does not count, even while the room plays on.
        return room["state"].Text() == "playing" && seat["status"].Int() == kPlaying;
      }
    }
    return false;
  };
  Await(episode.guest, "a seat in the host's match", isPlaying);
  DriveProcess::WaitTogether(all_, kAdSeconds);
  // Unlike the check of the seat, this one waits again, as an ad may still cover the match.
  Await(episode.guest, "the host's match once any ad is over", isPlaying);
  ++matchChecks_;
}

// The condition is asked at every look and may act on the game, as those of Prepare and
// PlayToResults do; it must therefore bear being called many times.
void Invitations::Await(DriveProcess& game, const std::string& what, const std::function<bool(const View&)>& condition,
                        double realSeconds) {
  const auto answered = [&](const View& view) {
    // Ends the wait at once instead of letting its time run out.
    if (view.look["diagnostics"].Int() > 0) throw std::runtime_error("A diagnostic was reported");
    for (const char* way : {"Button_Allow", "panelLoginChange/Panel_PanelImage/Button_Later"}) {
      if (view.CanTap(way)) {
        Do(game, Concat("tap ", way));
        // The look is out of date after the tap, so the condition has to wait for a fresh one.
        return false;
      }
    }
    return condition(view);
  };
  if (!game.WaitUntil(answered, all_, realSeconds)) {
    throw std::runtime_error("Waited in vain for " + what + ": " + game.Look().look.Dump());
  }
}

// The tap's own outcome is not returned; whether it worked shows in the next wait.
void Invitations::TapSoon(DriveProcess& game, const std::string& path) {
  Await(game, "a tap on " + path, [&path](const View& view) { return view.CanTap(path); });
  Do(game, "tap " + path);
}

void Invitations::Do(DriveProcess& game, const std::string& command) {
  const std::string step = Concat(&game == host_ ? "host: " : "guest: ", command);
  // Noted before the command is given, so that a command that throws is the last step in the
  // report.
  trail_.push_back(step);
  ++steps_;
  // The 61st entry pushes out the oldest, so a long match may drop the opening line that names the
  // case; Fail names it again.
  if (trail_.size() > kStepsReported) trail_.pop_front();
  commands_.at (&game)(command);
}

std::string Invitations::RoomIdOf(const std::string& userId) const {
  return server_.Get("/inspect/users/" + userId)["room_id"].Text();
}

void Invitations::Fail(const Episode& episode, const std::string& what) const {
  std::string report = Concat("An invitation to ", NameOf(episode.kind), " accepted from ", NameOf(episode.screen),
                              ": ", what, "\nafter\n");
  for (const std::string& step : trail_) report += "  " + step + '\n';
  const std::string log = episode.host.Log();
  // The smaller of the two sizes keeps the subtraction from going below zero: a log of 400 bytes
  // is given whole, and one of 5000 from byte 3500 on.
  report += "The host's log:\n" + log.substr(log.size() - std::min(log.size(), kLogBytesReported));
  throw std::runtime_error(report);
}

void Invitations::Report(std::ostream& out) const {
  out << "Invitations accepted:";
  for (size_t index = 0; index < kCases; ++index) {
    out << (index == 0 ? " " : ", ") << "to " << NameOf(kKinds.at(index % kKinds.size())) << " from "
        << NameOf(kScreens.at(index / kKinds.size())) << ' ' << accepted_.at(index);
  }
  out << "; in " << steps_ << " steps; the player seated in the host's room after any ad " << seatedChecks_
      << " times, and in its match " << matchChecks_ << " times\n";
}
