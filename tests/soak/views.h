// What the soak's scenarios read off a look at one game.
#pragma once

#include <algorithm>

#include "support/drive_process.h"

// The main menu with nothing over it, ready for the next errand.
inline bool IsIdleLobby(const View& view) {
  return view.Screen() == "lobby" && view.TopPanel().empty() && view.CanTap("Button_PlayOnline");
}

// The game answered its last command with an end: it has quit.
inline bool HasQuit(const View& view) { return !view.look["ok"].Bool(); }

// A formed team's panel, which a question may cover.
inline bool HasTeamPanel(const View& view) {
  return std::ranges::count(view.look["panels"].Items(), Json("teamUpMatchingInvitePanelParent")) > 0;
}
