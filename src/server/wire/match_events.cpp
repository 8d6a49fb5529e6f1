/*
 * Reads the turn, roll and move events of a match from JSON. The constructors take the numbers as
 * they come and reject nothing; Fits then compares them with the room's ranges, so it belongs
 * between construction and use.
 */
#include "server/wire/match_events.h"

#include "server/wire/ranges.h"

AutoPlayStatus::AutoPlayStatus(const Json& status)
    : peerId(status["peer_id"].Int()), isAutomatic(status["is_automove"].Bool()) {}

TurnEvent::TurnEvent(const Json& event)
    : eventId(event["event_id"].Int()),
      peerId(event["current_turn_peer_id"].Int()),
      previousPeerId(event["previous_turn_peer_id"].Int()),
      resetsDiceRows(event["is_reset_dice_list"].Bool()) {
  // The nested record is decoded only if its own status is true; otherwise autoPlay stays empty.
  const Json status = event["response_change_automove"];
  if (status["status"].Bool()) autoPlay.emplace(status);
}

// The previous peer counts only when its dice row is to be emptied.
bool TurnEvent::Fits(int playerCount) const {
  // In a room of two, a previous peer of 3 passes while resetsDiceRows is false and fails once it
  // is true.
  return IsPeerId(peerId, playerCount) && (!resetsDiceRows || IsPeerId(previousPeerId, playerCount));
}

DiceEvent::DiceEvent(const Json& event)
    : eventId(event["event_id"].Int()),
      peerId(event["peer_id"].Int()),
      diceValue(event["dice_value"].Int()),
      isAutoSend(event["is_auto_send"].Bool()) {}

bool DiceEvent::Fits(int playerCount) const { return IsPeerId(peerId, playerCount) && IsDieValue(diceValue); }

MoveEvent::MoveEvent(const Json& event)
    : DiceEvent(event),
      ownerPeerId(event["movedtoken_peerid"].Int()),
      tokenId(event["token_id"].Int()),
      target(event["token_local_position"].Int()) {}

// Hides the base's Fits and is not virtual, so call it on a MoveEvent: through a DiceEvent
// reference only the roll's part is checked.
bool MoveEvent::Fits(int playerCount) const {
  return DiceEvent::Fits(playerCount) && IsPeerId(ownerPeerId, playerCount) && IsTokenId(tokenId) &&
         rules::IsPathIndex(target) && target != START_POSITION;
}
