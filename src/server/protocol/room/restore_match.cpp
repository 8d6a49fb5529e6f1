// MultiPlayerManager: a running match rebuilt from the server's snapshot, on a new board or on the one that shows.
#include <algorithm>

#include "lobby/panels/ui_manager.h"
#include "match/online/board_manager.h"
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "match/online/timer_manager.h"
#include "server/multi_player_manager.h"
#include "server/wire/snapshots.h"
#include "social/voice/voice_chat_controller.h"

namespace {

// Rebuilds a running match from a snapshot. SetPreviousRoomGamePlayingData takes the room and its
// seating first, because later steps find the players through RoomPlayerAt and SeatedPeerIds.
// Tokens and finished seats follow, and the turn comes after them, since offering a move depends
// on where the tokens stand. The turn itself is restored as sign, timer ring, dice already rolled
// and then the next action.
void RestoreDiceRow(PlayerManager& seat, const std::vector<int>& values) {
  if (values.empty()) return;
  for (const int value : values) seat.GenerateDiceImageForShowInRowPanel(value);
  // The die keeps the last value: a row of 6, 6, 3 gives three images and leaves 3 on the die,
  // dimmed and not tappable. OfferNextAction brightens it again if a roll is due.
  seat.die.ShowFace(values.back());
  seat.die.SetAlpha(Die::kDimmed);
  seat.die.SetTappable(false);
  GamePlayManager::instance->DoTurnIndicatorAnimation(false);
}

void OfferNextAction(PlayerManager& seat, bool hasToRoll) {
  GamePlayManager& match = *GamePlayManager::instance;
  if (hasToRoll) seat.die.SetAlpha(Die::kFull);
  // Other players' seats get no offer. For the user it is the die if a roll is due, otherwise a
  // look for a token that can move.
  if (seat.IsUser()) hasToRoll ? match.OfferDie() : match.CheckMovableToken();
}

void RestoreTurn(int peerId, const MatchSnapshot& snapshot) {
  GamePlayManager& match = *GamePlayManager::instance;
  PlayerManager* seat = match.PlayerOfPeer(peerId);
  if (!seat) return;
  match.ReceiveCurrentTurnAndChangeTheTurn(peerId);
  // Half of TIMER_LIMIT left gives a fill of 0.5. More than the limit is capped at a full ring,
  // while the seconds are passed on as they came.
  const float fill = std::min(1.0f, snapshot.secondsLeft / TimerManager::TIMER_LIMIT);
  TimerManager::instance->StartRing(seat->playerId, fill, snapshot.secondsLeft);
  RestoreDiceRow(*seat, snapshot.diceRow);
  if (!snapshot.isUserInAutoPlay) OfferNextAction(*seat, snapshot.hasToRoll);
}

void RestoreBoosts(int boostsLeft) {
  BoostDiceManager& boosts = *BoostDiceManager::instance;
  boosts.SetBoostsLeft(boostsLeft);
  boosts.powerUpDiceButton.SetInteractable(boostsLeft > 0);
}

}  // namespace

void MultiPlayerManager::SetPreviousRoomGamePlayingData(const MatchSnapshot& snapshot) {
  GamePlayManager& match = *GamePlayManager::instance;
  // Comes first, so that what was begun before the snapshot does not run on into the rebuilt
  // match.
  match.StopEverythingInFlight();
  // The movable check below may play a token at once, and that move counts on from the snapshot's number.
  EVENT_ID = snapshot.eventId;
  TakeRoom(snapshot);
  (snapshot.isPrivate ? isPlayWithCreatedRoomFriend : isPlayWithOnlineFriend) = true;

  // There are three cases. A new board needs its players; a kept board without play means that the
  // start was missed, so the wait is ended; a kept board with play running needs neither. The flag
  // must be read here, before MarkPlayAsStarted sets it.
  if (SetGameBoardInPreviousRoom(snapshot.seating.ownColour)) {
    PutPlayersOnTheBoard();
  } else if (!isOnlineGamePlayOnGoing) {
    EndMissedWait(snapshot.isPrivate);
  }
  MarkPlayAsStarted();
  RestoreSeats(snapshot);
  // A user who finished before a restart watches on, and leaves, as one who has just finished.
  if (const RoomPlayers* own = RoomPlayerAt(snapshot.seating.ownPeerId.value_or(-1));
      own && own->playerStatus == PlayerStatus::WIN) {
    isPlayerWinTheGameAndWatchingGamePlay = true;
    match.myCurrentStatus = PlayerStatus::WIN;
  }

  // The flag may also still be set from ResponseWinGame if the game was not restarted. A user who
  // watches gets neither automatic play nor boosts.
  if (!isPlayerWinTheGameAndWatchingGamePlay) {
    match.SetAutomaticPlay(snapshot.isUserInAutoPlay);
    RestoreBoosts(snapshot.boostsLeft);
  }
  if (snapshot.peerOnTurn) {
    CURRENT_TURN_PEERID = *snapshot.peerOnTurn;
    RestoreTurn(CURRENT_TURN_PEERID, snapshot);
  }
  match.EnableSocialButtons();
  match.SetLeavingAllowed(true);
  VoiceChatController::instance->JoinGameForVoiceChat(StoredRoomId());
}

// The match has started while the user still saw the waiting screen or the private lobby.
void MultiPlayerManager::EndMissedWait(bool isPrivate) const {
  if (isPrivate) {
    GamePlayManager::instance->CloseRoomCodePanel();
    return ReseatLobbyPlayers();
  }
  UIManager::instance->waitingForPlayerPanel.SetActive(false);
  for (const int peerId : SeatedPeerIds()) EndSearchFor(peerId);
}

void MultiPlayerManager::RestoreSeats(const MatchSnapshot& snapshot) {
  GamePlayManager& match = *GamePlayManager::instance;
  for (const auto& [peerId, tokenId, pathIndex] : snapshot.tokens) {
    BoardManager::SetTokenAtThePosition(match.GetPlayerId(peerId), tokenId, pathIndex);
  }
  for (const int peerId : SeatedPeerIds()) {
    BoardManager::SetHomePathBlockImageActiveOrDeactiveForOnlineGamePlayMode(peerId);
    const PlayerStatus status = RoomPlayerAt(peerId)->playerStatus;
    if (status == PlayerStatus::LEFT) match.PlayerLeftTheGame(peerId);
    if (status == PlayerStatus::WIN) match.PlayerWinTheGame(peerId);
    // Dice left on a kept board would otherwise stand beside those that RestoreTurn adds from the
    // snapshot.
    ClearDiceRowOf(peerId);
  }
  // Waits until the tokens are placed and the statuses applied, so that the squares are laid out
  // for the final positions.
  match.LayOutAllSquares();
  match.StopTurnSigns();
}
