// A person at the game, as routines of real taps. One that cannot go on ends the benchmark.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/node.h"
#include "platform/engine/routine.h"

namespace player {

std::string TopPanel();
Routine WaitUntil(std::function<bool()> condition, const char* what);
// Waits until it can be tapped.
Routine Tap(std::string pathEnd);
// Closes whatever greets the user after the start.
Routine ReachLobby();

// Four seats, classic rules.
Routine StartMatchAgainstComputers();
Routine JoinOnlineMatch();
// Rolls and moves whenever the showing match asks for it, for so long or until the results.
Routine PlayMatch(double seconds);
// From the lobby back to the lobby.
Routine PlayWholeMatchAgainstComputers();

}  // namespace player
