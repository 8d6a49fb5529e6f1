// MultiPlayerManager: what the user does in a match, on its way to the server.
#include "match/online/boost_dice_manager.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"

// The server gives the relay of an action the next number, and that relay is dropped unread, so it is counted here.
void MultiPlayerManager::EmitAction(const char* event, const Json& request) {
  // Counted only when Emit succeeds. An unsent action gets no number from the server, and counting
  // it would make the next real event look like one already seen.
  if (Emit(event, request)) ++EVENT_ID;
}

void MultiPlayerManager::EmitDice(const char* event, int diceValue) {
  EmitAction(event, {{"room_id", ROOM_ID}, {"peer_id", PEER_ID}, {"dice_value", diceValue}});
}

void MultiPlayerManager::SendDice(int diceValue) { EmitDice("send_dice", diceValue); }

void MultiPlayerManager::RequestTeamSendDice(int diceValue) { EmitDice("reqTeamSendDice", diceValue); }

// Sends only the position to be reached, and names no owner: the token belongs to the sender. The
// team form below also names the owner and the old position.
void MultiPlayerManager::SendMove(int tokenId, int tokenToReachPositionIndex, int diceValueToMove) {
  EmitAction("send_token_move", {{"peer_id", PEER_ID},
                                 {"room_id", ROOM_ID},
                                 {"token_id", tokenId},
                                 {"token_local_position", tokenToReachPositionIndex},
                                 {"dice_value", diceValueToMove}});
}

// Here "peer_id" is the player who moves and "movedtoken_peerid" the one whose token is moved. The
// two can differ, as ownerPeerId and peerId can in ReceiveMove.
void MultiPlayerManager::RequestTeamMoveTokenSendMove(int movedTokenPeerId, int tokenId, int diceValueToMove,
                                                      int tokenOldPos, int tokenNewPos) {
  EmitAction("reqTeamMoveToken", {{"room_id", ROOM_ID},
                                  {"peer_id", PEER_ID},
                                  {"movedtoken_peerid", movedTokenPeerId},
                                  {"token_id", tokenId},
                                  {"dice_value", diceValueToMove},
                                  {"token_oldpos", tokenOldPos},
                                  {"token_newpos", tokenNewPos}});
}

// Goes through Emit rather than EmitAction, so EVENT_ID does not advance. The same holds for the
// two requests below; counting any of them would put the sequence out of step.
void MultiPlayerManager::RequestStopUserAction() {
  Emit(SoloOrTeam("request_stop_user_action", "reqTeamStopUserAction"),
       {{"room_id", ROOM_ID}, {"peer_id", PEER_ID}, {"user_id", USER_ID}});
}

// Always sends false, so this request can only ask to end automatic play. The board changes when
// ResponseChangeStatusOfAutoMove receives the status.
void MultiPlayerManager::RequestChangeStatusOfAutoMove() {
  Emit(SoloOrTeam("request_change_automove", "reqTeamChangeAutoMove"),
       {{"room_id", ROOM_ID}, {"peer_id", PEER_ID}, {"user_id", USER_ID}, {"is_automove", false}});
}

// Nothing is deducted here. The balances change only when ResponseBoostDices gets an accepted
// answer.
void MultiPlayerManager::RequestBoostDices(int boostedDiceId, int boostedDiceDiamondsValue) {
  Emit(SoloOrTeam("request_booster_dice", "reqTeamBoosterDice"),
       {{"room_id", StoredRoomId()},
        {"user_id", Preferences::instance->GetString(PREFS_USERID)},
        {"peer_id", PEER_ID},
        {"booster_id", boostedDiceId},
        {"booster_val", boostedDiceDiamondsValue},
        {"booster_pergame", BoostDiceManager::instance->totalPowerUpDiceAllowToBoostPerGame}});
}
