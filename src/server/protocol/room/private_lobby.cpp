// MultiPlayerManager: the lobby of a private room, where its players gather before the owner starts the match.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/board_manager.h"
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "platform/text.h"
#include "server/multi_player_manager.h"
#include "server/wire/ranges.h"
#include "server/wire/snapshots.h"
#include "social/user_manager.h"

namespace {

Node LobbyCard() { return UIManager::instance->createdTableRoomCodePanel.Find("Panel_TableCode"); }

}  // namespace

void MultiPlayerManager::RequestForStartFriendRoomGamePlay() {
  Emit("friend_request_game_start",
       {{"user_id", USER_ID}, {"room_id", ROOM_ID}, {"room_code", ROOM_CODE_OF_FRIEND_ROOM}});
}

// Fills the shared state that ShowPrivateLobby reads, including the room code, so it has to run
// first. The size is kSeats, however many players have come so far.
void MultiPlayerManager::TakeLobby(const LobbySnapshot& lobby) {
  SetRoomId(lobby.id);
  ROOM_CODE_OF_FRIEND_ROOM = lobby.code;
  MainMenuCanvas::instance->selectedRoomAmount = lobby.entryBet;
  TakeSeating(lobby.seating, kSeats);
}

void MultiPlayerManager::ShowPrivateLobby() {
  const Node panel = UIManager::instance->createdTableRoomCodePanel;
  panel.SetFlag("teamUp", TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay());
  panel.SetActive(true);
  GamePlayManager::instance->SetRoomCodeOnPlayWithFriends(ROOM_CODE_OF_FRIEND_ROOM);
  for (int slot = 0; slot < kSeats; ++slot) ShowLobbySlot(slot);
}

// Draws one slot from roomPlayers, so callers change that list first and call this after. The
// invite button is the reverse of the seat: shown when it is empty, hidden when taken. The user's
// own seat has none.
void MultiPlayerManager::ShowLobbySlot(int slot) {
  PlayerManager* seat = GamePlayManager::instance->PlayerOfPeer(slot);
  if (!seat) return;
  const bool isTaken = RoomPlayerAt(slot) != nullptr;
  isTaken ? BoardManager::PutPlayerOnToTheBoard(slot) : seat->Vacate();
  if (!seat->IsUser()) LobbyCard().Find(Concat("Button_InvitePlayerAt_", seat->playerId)).SetActive(!isTaken);
}

std::optional<int> MultiPlayerManager::SlotOfLobbyEvent(const Json& record) const {
  // Lobby events are numbered by slot, and the start may move players to other seats, so one that
  // arrives during a match must not be applied.
  if (!IsInRoom() || isOnlineGamePlayOnGoing) {
    Log::Error("A lobby event has come while the user is in no lobby");
    return std::nullopt;
  }
  const std::optional<int> slot = ReadSlot(record);
  // An unreadable slot also takes this return: an empty optional is unequal to any number, so the
  // caller receives nullopt.
  if (slot != PEER_ID) return slot;
  Log::Error("A lobby event names the user's own slot ", PEER_ID);
  return std::nullopt;
}

std::optional<int> MultiPlayerManager::FillSlot(const Json& newcomer, std::string_view reader) {
  const std::optional<int> slot = SlotOfLobbyEvent(newcomer);
  if (!slot) return std::nullopt;
  roomPlayers.resize(kSeats);  // a restored waiting room lists only those who were there
  // The resize above makes this index valid. A list of two grows to kSeats with empty entries, and
  // those already seated keep their slots. A player already in this slot is replaced.
  roomPlayers[*slot] = ReadRoomPlayer(newcomer, reader);
  ShowLobbySlot(*slot);
  SoundManager::instance->PlaySound(SoundManager::matchDone);
  UserManager::instance->RefreshChallengeButtons();
  return slot;
}

// Returns true only if somebody was removed. An invalid event or a slot that is already empty
// changes nothing.
bool MultiPlayerManager::EmptySlot(const Json& leaver) {
  const std::optional<int> slot = SlotOfLobbyEvent(leaver);
  if (!slot || !RoomPlayerAt(*slot)) return false;
  // The entry is emptied, not erased. Erasing it would shift every later player down a slot, and
  // the peer ids would no longer match.
  roomPlayers[*slot].reset();
  ShowLobbySlot(*slot);
  UserManager::instance->RefreshChallengeButtons();
  return true;
}

// Exactly one of the two is visible: the owner gets the start button, everyone else the waiting
// text.
void MultiPlayerManager::ShowLobbyOwner(int ownerSlot) const {
  LobbyCard().Find("Button_StartGame").SetActive(PEER_ID == ownerSlot);
  LobbyCard().Find("Text_WaitingMsg").SetActive(PEER_ID != ownerSlot);
}

void MultiPlayerManager::CheckFriendRoomGameStartButtonHaveToEnableOrDisable() const {
  // Counts occupied slots, not the length of roomPlayers, which includes empty entries: four
  // entries with two emptied count as 2.
  GamePlayManager::instance->SetStartButtonUsable(std::ssize(SeatedPeerIds()) >= kFewestPlayers);
}

// The start closes the gaps between the slots, so a player may now have another seat.
void MultiPlayerManager::ReseatLobbyPlayers() const {
  // All other seats are vacated before anyone is placed, or a player who moves would also remain
  // in the old seat.
  for (PlayerManager& seat : GamePlayManager::instance->allPlayers) {
    if (!seat.IsUser()) seat.Vacate();
  }
  PutPlayersOnTheBoard();
}

// Closes the lobby and prepares the board. GameStart calls it before marking play as started.
void MultiPlayerManager::StartFromPrivateLobby() const {
  GamePlayManager& match = *GamePlayManager::instance;
  match.CloseRoomCodePanel();
  UIManager::instance->CloseAllActivePanels();
  for (const int peerId : SeatedPeerIds()) {
    // An occupied slot may have no seat on the board, and is then passed over.
    if (PlayerManager* seat = match.PlayerOfPeer(peerId)) seat->StartCoinAnimationCoroutine();
  }
  match.EnableSocialButtons();
  BoostDiceManager::instance->powerUpDiceButton.SetInteractable(true);
}
