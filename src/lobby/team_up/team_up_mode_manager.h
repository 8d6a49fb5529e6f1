// Team-up, the online match of two against two: whether the current room is a team room, and who is on which team.
#pragma once

#include <string>

#include "platform/engine/manager.h"

class TeamUpModeManager : public Manager<TeamUpModeManager> {
 public:
  // The flag is stored, so that a team room interrupted by a restart comes back as a team room.
  static bool IsPlayInTeamUpModeInOnlineGamePlay();
  static void SetTeamUpModeInOnlineGamePlay(bool teamUp);
  // Partners sit opposite each other, so their peer ids have the same parity.
  static std::string GetTeamNameUsingPeerId(int peerId) { return peerId % 2 == 0 ? "A" : "B"; }

 private:
  void Start() override;
};
