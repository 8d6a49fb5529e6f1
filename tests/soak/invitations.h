// The monkey's invitations. One of the two seeded friends invites the other to a table or into a team, while the other
// is in the tutorial, an offline match, the results of a match or a waiting room. Accepted, the invitation must seat
// the invited player in the host's room, also once any ad is over, and in its match once that starts.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/json.h"
#include "soak/soak.h"
#include "support/dev_server.h"
#include "support/drive_process.h"

class Invitations {
 public:
  // A monkey's player, as an invitation needs it.
  struct Friend {
    DriveProcess& game;
    // Restarts the game signed in as its seeded account, with nothing of the monkey's own steps pending.
    std::function<void()> signInAfresh;
    // Gives the game a command as the monkey's own steps are given.
    std::function<void(const std::string&)> command;
  };

  // `settings` are the server's overrides, which the invitations change for a while and then restore.
  Invitations(const DevServer& server, Json settings, int64_t seed);

  // One invitation between the two, each kind from each screen in turn. Throws, with its steps, when a check fails.
  // `all` are the games that run while it waits.
  void Invite(const Friend& first, const Friend& second, const std::vector<DriveProcess*>& all);

  // How often each was accepted, and how many checks held.
  void Report(std::ostream& out) const;

 private:
  enum class Kind { Table, Team };
  enum class Screen { Tutorial, OfflineMatch, Results, WaitingRoom };
  static constexpr std::array kKinds = {Kind::Table, Kind::Team};
  static constexpr std::array kScreens = {Screen::Tutorial, Screen::OfflineMatch, Screen::Results, Screen::WaitingRoom};
  static constexpr size_t kCases = kKinds.size() * kScreens.size();
  static constexpr double kPatience = 30;

  struct Episode {
    Kind kind;
    Screen screen;
    DriveProcess& host;
    DriveProcess& guest;
    std::string hostId;
    std::string guestId;
  };

  static const char* NameOf(Kind kind);
  static const char* NameOf(Screen screen);

  void Prepare(const Friend& player, const std::string& userId);
  void GoTo(const Episode& episode);
  void PlayToResults(DriveProcess& game);
  void SendInvitation(const Episode& episode);
  void Accept(const Episode& episode);
  void ExpectSeated(const Episode& episode);
  void ExpectInMatch(const Episode& episode);

  // Runs every game until the condition holds for this one, answering on the way what a sign-in offers (the ads'
  // consent, a move of the account to another kind). Throws, naming what was awaited, when it does not come about.
  void Await(DriveProcess& game, const std::string& what, const std::function<bool(const View&)>& condition,
             double realSeconds = kPatience);
  void TapSoon(DriveProcess& game, const std::string& path);
  void Do(DriveProcess& game, const std::string& command);
  std::string RoomIdOf(const std::string& userId) const;
  [[noreturn]] void Fail(const Episode& episode, const std::string& what) const;

  const DevServer& server_;
  const Json settings_;
  Chance chance_;
  std::vector<DriveProcess*> all_;
  const DriveProcess* host_ = nullptr;
  std::map<const DriveProcess*, std::function<void(const std::string&)>> commands_;
  size_t next_ = 0;
  std::array<int64_t, kCases> accepted_{};
  int64_t steps_ = 0;
  int64_t seatedChecks_ = 0;
  int64_t matchChecks_ = 0;
  std::deque<std::string> trail_;
};
