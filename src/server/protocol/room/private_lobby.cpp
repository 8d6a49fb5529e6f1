// MultiPlayerManager: the lobby of a private room, where its players gather before the owner starts the match.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "match/online/board_manager.h"
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/text.h"
#include "server/multi_player_manager.h"
#include "server/wire/snapshots.h"

namespace {

constexpr size_t kFewestPlayers = 2;

Node LobbyCard() { return UIManager::instance->createdTableRoomCodePanel.Find("Panel_TableCode"); }

}  // namespace

void MultiPlayerManager::RequestForStartFriendRoomGamePlay() {
  Emit("friend_request_game_start",
       {{"user_id", USER_ID}, {"room_id", ROOM_ID}, {"room_code", ROOM_CODE_OF_FRIEND_ROOM}});
}

void MultiPlayerManager::TakeLobby(const LobbySnapshot& lobby) {
  SetRoomId(lobby.id);
  ROOM_CODE_OF_FRIEND_ROOM = lobby.code;
  MainMenuCanvas::instance->selectedRoomAmount = lobby.entryBet;
  isPlayWithCreatedRoomFriend = true;
  TakeSeating(lobby.seating, kSeats);
}

void MultiPlayerManager::ShowPrivateLobby() {
  UIManager::instance->createdTableRoomCodePanel.SetActive(true);
  GamePlayManager::instance->SetRoomCodeOnPlayWithFriends(ROOM_CODE_OF_FRIEND_ROOM);
  for (int slot = 0; slot < kSeats; ++slot) ShowLobbySlot(slot);
}

void MultiPlayerManager::ShowLobbySlot(int slot) {
  PlayerManager* seat = GamePlayManager::instance->PlayerOfPeer(slot);
  if (!seat) return;
  const bool isTaken = RoomPlayerAt(slot) != nullptr;
  isTaken ? BoardManager::PutPlayerOnToTheBoard(slot) : seat->Vacate();
  if (!seat->IsUser()) LobbyCard().Find(Concat("Button_InvitePlayerAt_", seat->playerId)).SetActive(!isTaken);
}

void MultiPlayerManager::ShowLobbyOwner(int ownerSlot) const {
  LobbyCard().Find("Button_StartGame").SetActive(PEER_ID == ownerSlot);
  LobbyCard().Find("Text_WaitingMsg").SetActive(PEER_ID != ownerSlot);
}

void MultiPlayerManager::CheckFriendRoomGameStartButtonHaveToEnableOrDisable() const {
  GamePlayManager::instance->SetStartButtonUsable(SeatedPeerIds().size() >= kFewestPlayers);
}

// The start closes the gaps between the slots, so a player may now have another seat.
void MultiPlayerManager::ReseatLobbyPlayers() const {
  for (PlayerManager& seat : GamePlayManager::instance->allPlayers) {
    if (!seat.IsUser()) seat.Vacate();
  }
  PutPlayersOnTheBoard();
}

void MultiPlayerManager::StartFromPrivateLobby() const {
  GamePlayManager& match = *GamePlayManager::instance;
  match.CloseRoomCodePanel();
  UIManager::instance->CloseAllActivePanels();
  for (const int peerId : SeatedPeerIds()) {
    if (PlayerManager* seat = match.PlayerOfPeer(peerId)) seat->StartCoinAnimationCoroutine();
  }
  match.EnableSocialButtons();
  BoostDiceManager::instance->powerUpDiceButton.SetInteractable(true);
}
