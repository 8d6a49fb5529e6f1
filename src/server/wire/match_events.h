// The three numbered events of a match. One that does not fit the room must not be applied.
#pragma once

#include <optional>

#include "platform/json.h"

// Whether the server plays for a peer.
struct AutoPlayStatus {
  explicit AutoPlayStatus(const Json& status);

  int peerId;
  bool isAutomatic;
};

struct TurnEvent {
  explicit TurnEvent(const Json& event);
  bool Fits(int playerCount) const;

  int eventId;
  int peerId;
  int previousPeerId;
  bool resetsDiceRows;
  std::optional<AutoPlayStatus> autoPlay;
};

struct DiceEvent {
  explicit DiceEvent(const Json& event);
  bool Fits(int playerCount) const;

  int eventId;
  int peerId;
  int diceValue;
  bool isAutoSend;  // the server acted for the player
};

// A move spends a die value, so it carries all that a roll does.
struct MoveEvent : DiceEvent {
  explicit MoveEvent(const Json& event);
  bool Fits(int playerCount) const;

  int ownerPeerId;  // in team-up, the partner of a player who is home
  int tokenId;
  int target;
};
