// MultiPlayerManager: the numbered sequence of turns, rolls and moves that keeps every board of a room in step,
// and automatic play.
#include "server/wire/match_events.h"

#include "lobby/panels/ui_manager.h"
#include "match/online/game_play_manager.h"
#include "match/online/timer_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "server/wire/ranges.h"

namespace {

constexpr const char* CURRENT_TURN = "current_turn";
constexpr const char* RECEIVE_DICE = "receive_dice";
constexpr const char* RECEIVE_MOVE = "receive_token_move";
constexpr const char* RESPONSE_AUTO_MOVE = "response_change_automove";
constexpr const char* RESPONSE_STOP_USER_ACTION = "stop_user_action";
constexpr const char* RESPONSE_BOOSTER_DICE = "response_booster_dice";

}  // namespace

void MultiPlayerManager::SubscribeMatchEvents() {
  Subscribe(CURRENT_TURN, &MultiPlayerManager::CurrentTurn);
  Subscribe(RECEIVE_DICE, &MultiPlayerManager::ReceiveDice);
  Subscribe(RECEIVE_MOVE, &MultiPlayerManager::ReceiveMove);
  Subscribe(RESPONSE_AUTO_MOVE, &MultiPlayerManager::ResponseChangeStatusOfAutoMove);
  SubscribeSignal(RESPONSE_STOP_USER_ACTION, &MultiPlayerManager::ResponseStopUserAction);
  Subscribe(RESPONSE_BOOSTER_DICE, &MultiPlayerManager::ResponseBoostDices);
}

// Lets an event through only if its number is exactly one above EVENT_ID. With EVENT_ID at 7,
// event 8 passes, 7 or lower is behind and is reported as ifBehind, and 9 or higher means a gap
// and is reported as Lost. A caller must drop the event when this returns false, since the room
// has been asked for again.
bool MultiPlayerManager::AcceptEvent(int eventId, bool fitsTheRoom, MissedEvent ifBehind) {
  if (eventId != EVENT_ID + 1) {
    Log::Error("Event ", eventId, " is out of sequence, EVENT_ID = ", EVENT_ID);
    RequestPreviousRoomBecauseOfMissEvent(eventId <= EVENT_ID ? ifBehind : MissedEvent::Lost);
    return false;
  }
  // The number was right but the content cannot be applied. EVENT_ID is left alone, because the
  // event has not taken effect on this board.
  if (!fitsTheRoom) {
    Log::Error("Event ", eventId, " names a peer, token, value or position that is out of range");
    RequestPreviousRoomBecauseOfMissEvent(MissedEvent::Lost);
    return false;
  }
  EVENT_ID = eventId;
  return true;
}

// True for the echo of an action the user made here. Moves and rolls sent automatically under the
// user's own peer id are not echoes, and must be played like those of other players.
bool MultiPlayerManager::IsOwnRelay(const DiceEvent& action) const {
  return action.peerId == PEER_ID && !action.isAutoSend;
}

void MultiPlayerManager::CurrentTurn(const Json& payload) {
  if (!IsInRoom()) return;
  const TurnEvent turn(payload);
  GamePlayManager& match = *GamePlayManager::instance;
  // Noted ahead of the sequence check, so even a turn event that AcceptEvent rejects updates it.
  // The range check keeps an impossible peer id out.
  if (IsPeerId(turn.peerId, ROOM_SIZE)) CURRENT_TURN_PEERID = turn.peerId;
  // A turn can arrive before "game_start". Play is then started here, and GameStart finds the flag
  // set and does not take the bets again.
  if (!isGameStartMethodAlreadyCalledFromTheServerSide) {
    MarkPlayAsStarted();
    match.DoWaitForSecondsAfterGameStartCall(false);
    TakeEntryBets();
  }
  if (!AcceptEvent(turn.eventId, turn.Fits(ROOM_SIZE), MissedEvent::Lost)) return;

  if (turn.autoPlay && turn.autoPlay->peerId == PEER_ID) match.SetAutomaticPlay(turn.autoPlay->isAutomatic);
  if (turn.resetsDiceRows) {
    ClearDiceRowOf(turn.previousPeerId);
    ClearDiceRowOf(turn.peerId);
  }
  match.ReceiveCurrentTurnAndChangeTheTurn(turn.peerId);
}

void MultiPlayerManager::ClearDiceRowOf(int peerId) {
  // There may be no seat for this peer id, and then there is no row to clear.
  PlayerManager* seat = GamePlayManager::instance->PlayerOfPeer(peerId);
  if (!seat) return;
  seat->ResetMyTokenMovableInfoList();
  seat->ResetMyDiceStorageList();
}

void MultiPlayerManager::ReceiveDice(const Json& payload) {
  const DiceEvent roll(payload);
  // The echo must be dropped before AcceptEvent. If EVENT_ID is 5 and the user rolls, EmitAction
  // makes it 6, so the echo numbered 6 would count as behind and set off a needless request for
  // the room.
  if (!IsInRoom() || IsOwnRelay(roll)) return;
  if (!AcceptEvent(roll.eventId, roll.Fits(ROOM_SIZE), MissedEvent::Repeated)) return;
  GamePlayManager::instance->ReceiveDiceDataAndDoAnimation(roll.diceValue, roll.peerId);
}

void MultiPlayerManager::ReceiveMove(const Json& payload) {
  const MoveEvent move(payload);
  if (!IsInRoom() || IsOwnRelay(move)) return;
  GamePlayManager& match = *GamePlayManager::instance;
  // Reached for the user's own peer id only when the move was sent automatically. The highlight on
  // the movable tokens is stopped even if the event is then rejected.
  if (move.peerId == PEER_ID) match.StopMovableTokenAnimation();
  if (!AcceptEvent(move.eventId, move.Fits(ROOM_SIZE), MissedEvent::Repeated)) return;
  match.ReceiveTokenMoveDataAndMakeMove(move.ownerPeerId, move.tokenId, move.target, move.diceValue, move.peerId);
}

void MultiPlayerManager::ResponseStopUserAction() {
  Log::Into();
  if (!IsInRoom()) return;
  GamePlayManager& match = *GamePlayManager::instance;
  TimerManager::instance->StopRing(match.User().playerId);
  // The status is set and input is locked before the server is told, so the user cannot act while
  // the confirmation is on its way.
  match.myCurrentStatus = PlayerStatus::AUTO_PLAYING;
  match.LockUserOut();
  match.valuePicker.CloseIfOpen();
  RequestStopUserAction();
}

void MultiPlayerManager::ResponseChangeStatusOfAutoMove(const Json& payload) {
  const AutoPlayStatus status(payload);
  // Carries no event number and so bypasses AcceptEvent. A change for another peer is ignored.
  if (!IsInRoom() || status.peerId != PEER_ID) return;
  GamePlayManager::instance->SetAutomaticPlay(status.isAutomatic);
}

// A refusal changes nothing: the boosted roll has been made, and stands.
void MultiPlayerManager::ResponseBoostDices(const Json& answer) {
  if (!answer["status"].Bool()) return;
  TakeBalances(answer);
  UIManager::instance->DisplayOwnCoinAndDiamondValueInTheWholeGame();
}
