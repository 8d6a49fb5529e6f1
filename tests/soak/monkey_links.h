// Two errands of the monkey's players that a lost link or a silent server makes hard: leaving a formed team or a table
// while the link is down, and playing on this device while the sign-in goes unanswered. Beside them, at every look, a
// board on this device that the progress panel covers for long is a failure.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "soak/soak.h"
#include "support/drive_process.h"

struct LinkCounts {
  int64_t teamsLeft = 0;
  int64_t tablesLeft = 0;
  // Of those two: quit before the link came back, and found gone on the server once it had.
  int64_t quitsWithoutLink = 0;
  int64_t leavesSeenByServer = 0;
  int64_t matchesWhileSignInHung = 0;
  int64_t stepsWhileSignInHung = 0;
  // Looks at a board on this device, those with the progress panel on top, and the longest such time.
  int64_t boardsLookedAt = 0;
  int64_t boardsCovered = 0;
  double longestCoverSeconds = 0;
  // The errands' own steps.
  int64_t steps = 0;

  LinkCounts& operator+=(const LinkCounts& other);
  std::string Report() const;
};

class LinkErrands {
 public:
  // What the player lends the errands: a look that checks as the monkey does, a command that is noted in the player's
  // trail, a tap chosen as the monkey chooses, and a restart of a game that has quit.
  struct Hands {
    std::function<View()> look;
    std::function<void(const std::string&)> act;
    std::function<std::string(const View&)> chooseTap;
    std::function<void()> restart;
  };

  LinkErrands(const DevServer& server, DriveProcess& game, int64_t seed, Hands hands)
      : server_(server), game_(game), chance_(seed), hands_(std::move(hands)) {}

  // From the idle lobby, one of the two errands. Throws where the game holds the player.
  void Run(const std::vector<DriveProcess*>& all);
  // Throws when a board on this device has been covered by the progress panel for more than a few seconds.
  void CheckBoard(const View& view);

  LinkCounts counts;

 private:
  void LeaveWithoutLink(const std::vector<DriveProcess*>& all);
  bool FormTeamOrOpenTable(bool team, const std::vector<DriveProcess*>& all);
  void CutLink(const std::vector<DriveProcess*>& all);
  void LeadOut(const char* what, const std::vector<DriveProcess*>& all);
  void QuitWithoutLink(const std::vector<DriveProcess*>& all);
  void PlayWhileSignInHangs(const std::vector<DriveProcess*>& all);
  std::string UserId() const;
  void Act(const std::string& command);

  const DevServer& server_;
  DriveProcess& game_;
  Chance chance_;
  Hands hands_;
  // In the game's time; negative while no board is covered.
  double coveredSince_ = -1;
};
