// MultiPlayerManager: the steps on the match screen that every kind of room shares, from its entry to the start of
// play.
#include <algorithm>

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "match/online/board_manager.h"
#include "match/online/game_play_manager.h"
#include "server/amount.h"
#include "server/multi_player_manager.h"
#include "server/wire/room_records.h"

namespace {

// Three players sit at a board of four.
int BoardSizeFor(int roomSize) { return roomSize == 2 ? 2 : kSeats; }

// Balances are kept as text: "500" less 100 becomes 400. If the difference does not fit into 64
// bits, the balance stays unchanged.
void Deduct(std::string& balance, int amount) {
  int64_t rest = 0;
  if (!__builtin_sub_overflow(ReadAmount(balance), amount, &rest)) balance = ToText(rest);
}

}  // namespace

void MultiPlayerManager::TakeSeating(const Seating& seating, int roomSize) {
  roomPlayers = seating.players;
  ROOM_SIZE = roomSize;
  // If the user is not found in the seating, the old peer id is kept but held within the room: 3
  // becomes 1 in a room of two. The mapping below is built from the result, so this must come
  // first.
  PEER_ID = seating.ownPeerId.value_or(std::min(PEER_ID, roomSize - 1));
  GamePlayManager::instance->SetMappingArray(PEER_ID, BoardSizeFor(roomSize));
}

void MultiPlayerManager::ShowFreshBoard(int roomSize, int colourIndex) {
  UIManager& ui = *UIManager::instance;
  GamePlayManager& match = *GamePlayManager::instance;
  // A board from an earlier match is cleared before the new one is set.
  if (!match.playerOnBoard.empty()) match.ResetGamePlayThings();
  ui.EndPlayOnThisDevice();
  MainMenuCanvas::instance->Hide();
  ui.gamePlayParent.SetActive(true);
  isUserIsWinAtFirstRank = false;

  BoardManager& board = *BoardManager::instance;
  // Colour and size must be in place before SetBoard, which takes no arguments.
  board.boardSpriteIndex = colourIndex;
  board.playerSize = BoardSizeFor(roomSize);
  board.SetBoard();
  match.User().nameLabel.SetText(myData.userName);
}

void MultiPlayerManager::PutPlayersOnTheBoard() const {
  for (const int peerId : SeatedPeerIds()) BoardManager::PutPlayerOnToTheBoard(peerId);
}

// Starts a search at the seats of all others and then ends it where somebody already sits. On a
// board of four with the user and one other player seated, three searches start, one ends and two
// go on.
void MultiPlayerManager::ShowWaitingRoom() const {
  GamePlayManager& match = *GamePlayManager::instance;
  match.ShowWaitingForPlayer();
  for (PlayerManager* seat : match.playerOnBoard) {
    if (seat->IsUser()) continue;
    seat->nameLabel.SetText("");
    match.StartDoMatchMakingAnimationCoroutine(*seat);
  }
  for (const int peerId : SeatedPeerIds()) EndSearchFor(peerId);
}

void MultiPlayerManager::EndSearchFor(int peerId) {
  PlayerManager* seat = GamePlayManager::instance->PlayerOfPeer(peerId);
  // A peer without a seat on the board has no search to end.
  if (!seat) return;
  GamePlayManager::StopDoMatchMakingAnimationCoroutine(*seat);
  BoardManager::PutPlayerOnToTheBoard(peerId);
}

void MultiPlayerManager::MarkPlayAsStarted() {
  isOnlineGamePlayOnGoing = true;
  isGameStartMethodAlreadyCalledFromTheServerSide = true;
  for (const int peerId : SeatedPeerIds()) BoardManager::SetInteractableOfGiftAndProfileButtonOfPlayers(peerId);
}

// The server takes the bets too, but sends no balances until the match is over.
void MultiPlayerManager::TakeEntryBets() {
  const int bet = MainMenuCanvas::instance->selectedRoomAmount;
  // The user's balance exists twice, in roomPlayers and in myData, so the bet comes off both
  // copies. RoomPlayerAt cannot return null here, since SeatedPeerIds lists occupied seats.
  for (const int peerId : SeatedPeerIds()) Deduct(RoomPlayerAt(peerId)->userCoin, bet);
  Deduct(myData.userCoin, bet);
  SetMyDataIntoPrefs();
  UIManager::instance->DisplayOwnCoinAndDiamondValueInTheWholeGame();
}
