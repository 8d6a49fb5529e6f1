// Prepares the online board for a match, and seats the players of the room on it.
#pragma once

#include "platform/engine/manager.h"

class PlayerManager;
struct RoomPlayers;

class BoardManager : public Manager<BoardManager> {
 public:
  // The user's colour index and the number of seats, 2 or 4, of the next board.
  int boardSpriteIndex = 0;
  int playerSize = 2;

  void SetBoard() const;
  // Stands a token on a path index without animation. Seat and token must be in range.
  static void SetTokenAtThePosition(int playerId, int tokenId, int tokenPositionIndex);

  // These pass over a peer id that has no seat or no player.
  static void PutPlayerOnToTheBoard(int peerId);
  static void SetHomePathBlockImageActiveOrDeactiveForOnlineGamePlayMode(int peerId);
  static void SetInteractableOfGiftAndProfileButtonOfPlayers(int peerId);

 private:
  void InitializePlayerOnBoard() const;
  static void SetPlayerProfileDataOnBoard(int peerId, const PlayerManager& seat, const RoomPlayers& player);
};
