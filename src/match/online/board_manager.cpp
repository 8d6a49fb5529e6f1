/*
 * Puts the players of a room on the online board. SetBoard clears what is still running, colours
 * the board and sets up the seats. PutPlayerOnToTheBoard then fills one seat from the room's entry
 * for a peer id. Peer ids are the room's numbering and seats are this device's, with the user on
 * seat 0, so the functions that take a peer id go through SeatedAt to find both sides.
 */
#include "match/online/board_manager.h"

#include <algorithm>
#include <optional>

#include "lobby/panels/ui_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/chat/global_chat_manager.h"
#include "social/user_manager.h"

namespace {

// Holds references to the seat and the room's entry, not copies, so use it within the call that
// looked it up.
struct SeatedPlayer {
  PlayerManager& seat;
  const RoomPlayers& player;
};

std::optional<SeatedPlayer> SeatedAt(int peerId) {
  PlayerManager* seat = GamePlayManager::instance->PlayerOfPeer(peerId);
  const RoomPlayers* player = MultiPlayerManager::instance->RoomPlayerAt(peerId);
  if (!seat || !player) return std::nullopt;
  return SeatedPlayer{*seat, *player};
}

// False for LEFT and WIN, so such a player's buttons are not switched on by the functions below.
bool PlaysByHand(const RoomPlayers& player) {
  return player.playerStatus == PlayerStatus::PLAYING || player.playerStatus == PlayerStatus::JOIN;
}

// Facebook and Google accounts pass their user id on, Guest and Apple do not. With any other login
// type the picture stays as it was.
void ShowPicture(const Node& picture, const RoomPlayers& player) {
  const bool hasAccountPicture = player.loginType == "Facebook" || player.loginType == "Google";
  if (!hasAccountPicture && player.loginType != "Guest" && player.loginType != "Apple") return;
  UserManager::instance->SetUserProfileDp(hasAccountPicture ? player.userID : "", picture, player.userDpIndex,
                                          player.profileUrl);
}

}  // namespace

// Set boardSpriteIndex and playerSize before this call. Stopping comes first because it lands
// tokens and restacks the squares, which must not happen to seats that are already set up anew.
void BoardManager::SetBoard() const {
  GamePlayManager& game = *GamePlayManager::instance;
  game.StopEverythingInFlight();
  game.board.SetColor(boardSpriteIndex);
  InitializePlayerOnBoard();
  GlobalChatManager::instance->StartCoroutineForDrawUIOfFriendListInGamePlayForGlobalChat();
}

void BoardManager::InitializePlayerOnBoard() const {
  GamePlayManager& game = *GamePlayManager::instance;
  const MultiPlayerManager& server = *MultiPlayerManager::instance;
  const bool isRandomRoom = server.isPlayWithOnlineFriend && !server.isPlayWithCreatedRoomFriend;
  game.playerOnBoard.clear();
  for (int place = 0; place < playerSize; ++place) {
    // A place is not a seat number: playerMapping gives a room of 2 the seats 0 and 2, so SeatAt
    // translates.
    PlayerManager& seat = game.GetPlayer(rules::SeatAt(place, playerSize));
    game.playerOnBoard.push_back(&seat);
    // In other rooms a card first shows when SetPlayerProfileDataOnBoard runs for its peer.
    if (isRandomRoom && !seat.IsUser()) seat.myProfileParent.SetActive(true);
    seat.playerStatus = PlayerStatus::PLAYING;
    seat.SetUp(rules::ColorOf(seat.playerId, boardSpriteIndex), game.currentTokenType);
  }
}

void BoardManager::SetTokenAtThePosition(int playerId, int tokenId, int tokenPositionIndex) {
  const auto report = [](std::string_view tag, const std::string& reason) {
    UIManager::PrintCustomExceptionMessageForInformation("BoardManager", "SetTokenAtThePosition", tag, reason);
  };
  Token* token = GamePlayManager::instance->GetToken(playerId, tokenId);
  if (!token) return report("222", "The token object is missing");
  if (tokenPositionIndex > FINAL_POSITION) {
    report("215", Concat("TOKEN POSITION INDEX Which Passed In Parameter Is Greater Then 56, PlayerId = ", playerId,
                         " & TokenId = ", tokenId, " & Index = ", tokenPositionIndex));
  }
  // Too large an index is reported but still placed: 58 becomes 56, the last entry of the path
  // tables. The yard's -1 passes unchanged.
  token->PlaceAt(std::min(tokenPositionIndex, FINAL_POSITION));
}

void BoardManager::PutPlayerOnToTheBoard(int peerId) {
  const auto seated = SeatedAt(peerId);
  if (!seated) return;
  const auto& [seat, player] = *seated;
  // Whatever the status: the tokens of a player whom the server plays, or who has finished, are on the board too.
  seat.SetActive(true);
  // Both calls need the seat switched on first: a leaver's tokens come off again, and in a quick
  // match a winner's all go to the final square.
  if (player.playerStatus == PlayerStatus::LEFT) GamePlayManager::instance->PlayerLeftTheGame(peerId);
  if (player.playerStatus == PlayerStatus::WIN) GamePlayManager::instance->PlayerWinTheGame(peerId);
  SetPlayerProfileDataOnBoard(peerId, seat, player);
}

void BoardManager::SetPlayerProfileDataOnBoard(int peerId, const PlayerManager& seat, const RoomPlayers& player) {
  seat.myProfileParent.SetActive(true);
  ShowPicture(seat.profilePicture, player);
  seat.nameLabel.SetText(player.userName);

  const Node teamTag = seat.myProfileParent.Find("Image_TeamNameTag");
  teamTag.SetActive(TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay());
  teamTag.Find("Text_TeamName").SetText(TeamUpModeManager::GetTeamNameUsingPeerId(peerId));

  if (seat.IsUser() || PlaysByHand(player)) seat.profileButton.SetInteractable(true);
  SetHomePathBlockImageActiveOrDeactiveForOnlineGamePlayMode(peerId);
}

void BoardManager::SetHomePathBlockImageActiveOrDeactiveForOnlineGamePlayMode(int peerId) {
  const auto seated = SeatedAt(peerId);
  if (!seated) return;
  // KillToken sets this flag at a seat's first capture, so a later call keeps the lock open.
  // Outside quick mode the column is never locked.
  seated->seat.homeLock.SetLocked(GamePlayManager::IsQuickMode() && !seated->player.isAllowTokenToEnterIntoHomePath);
}

void BoardManager::SetInteractableOfGiftAndProfileButtonOfPlayers(int peerId) {
  const auto seated = SeatedAt(peerId);
  if (!seated || !PlaysByHand(seated->player)) return;
  seated->seat.profileButton.SetInteractable(true);
  seated->seat.giftButton.SetInteractable(true);
}
