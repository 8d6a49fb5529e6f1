// One seat of an offline match: who plays it, its rolls so far, and the names and marks on its card.
#pragma once

#include <string>

#include "match/pieces/seat.h"

class OfflinePlayerManager : public Seat {
 public:
  enum OfflinePlayerMode { LOCAL_PLAYER, COMPUTER_PLAYER };

  using Seat::Seat;

  const Node removeButton = myProfileParent.Find("Button_RemovePlayerFromBoard");
  rules::RollHistory rolls;
  int sixDiceCounter = 0;
  // Team-up: the seat's own tokens are home, and its rolls now move its partner's.
  bool isMyDiceUseForMovePartnerTokenInTeamUpGameMode = false;

  // Puts a player on the seat, and shows the seat with its card.
  void SetPlayerProfileOnTheBoard(OfflinePlayerMode mode, const std::string& name, const std::string& picture);
  bool IsComputer() const { return playerMode == COMPUTER_PLAYER; }
  std::string Name() const { return NameText().Text(); }

  // The dice row. It stands where the name does.
  void GenerateDiceImageForShowInRowPanel(int value);
  void DeletePerticularDiceFromRowAndDiceStorageList(int value);
  void ResetMyDiceStorageList();

  // Offers the die for a roll; a computer's takes no taps.
  void OfferDie() const;
  // Hides the die and drops whatever the seat had left to spend.
  void EndTurn();

  void ShowWon() const;
  void ShowRemoved();
  void ResetOfflinePlayerThings();

 private:
  Node NameText() const { return IsComputer() ? computerName_ : playerName_; }
  void ActiveOrDeactiveNameInMyProfile(bool flag) const;

  const Node playerName_ = myProfileParent.Find("Text_PlayerName");
  const Node computerName_ = myProfileParent.Find("Text_ComputerName");
  const Node dieHolder_ = myProfileParent.Find("Image_DiceHandlerBackImage");
  OfflinePlayerMode playerMode = LOCAL_PLAYER;
};
