// Every account on the server was made by something a player did: a tap on a guest or a Google sign-in, or the start
// of a game that had no account, without the server, which becomes a guest at its first connection. The test's own
// seeded accounts are of the Facebook kind, which no game can make. Any other account is a fault.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/instance.h"
#include "support/dev_server.h"
#include "support/drive_process.h"

class AccountsMade : public Instance<AccountsMade> {
 public:
  AccountsMade() : Instance(this) {}

  // Before each command of a game: a tap that may make an account allows one.
  void Before(const std::string& command, const TemporaryFolder& gameFolder);

  // The server goes down and the game starts without it. Once the server is back, the game's first sign-in is
  // refused, and then the link drops and returns before any tap. `restart` starts the game again with its data. The
  // other games wait meanwhile.
  void EnterOfflineAndBeRefused(DevServer& server, DriveProcess& game, const std::function<void()>& restart);

  // Once a round. Empty, or what is wrong.
  std::string Check(const DevServer& server);
  std::string Report() const;

 private:
  // By "login_type": the rounds in which each unspent allowance was given.
  using Allowances = std::map<std::string, std::deque<int64_t>>;

  void Allow(const std::string& loginType) { allowances_[loginType].push_back(round_); }

  int64_t round_ = 0;
  Allowances allowances_;
  std::set<std::string> known_;
  std::map<std::string, int64_t> made_;
  int64_t offlineEntries_ = 0;
  int64_t refusals_ = 0;
  int64_t reconnections_ = 0;
};
