// One seat of the online match: its player's status, its card, and what the card shows before the match starts.
#pragma once

#include <string_view>
#include <vector>

#include "match/pieces/seat.h"
#include "server/room_codes.h"

class PlayerManager : public Seat {
 public:
  PlayerManager(Board& onBoard, int id) : Seat(onBoard, id) {}

  PlayerStatus playerStatus = PlayerStatus::PLAYING;
  bool isUserBlock = false;
  bool isAlreadyGameBuddyRequestSendAndPending = false;
  bool isAlreadyGameBuddyRequestComedAndPendingForAction = false;

  const Node profileButton = myProfileParent.Find("Image_ProfileBack");
  const Node profilePicture = profileButton.Find("RawImage_ProfilePic");
  const Node nameLabel = myProfileParent.Find("Text_PlayerName");
  const Node giftButton = myProfileParent.Find("Button_GiftBox");

  bool IsUser() const { return playerId == 0; }
  bool IsOut() const { return playerStatus == PlayerStatus::LEFT || playerStatus == PlayerStatus::WIN; }

  // The dice row takes the place of the name, or of the user's automatic-play button.
  void GenerateDiceImageForShowInRowPanel(int shownDiceValue);
  void DeletePerticularDiceFromRowAndDiceStorageList(int diceValueForDelete);
  void ResetMyDiceStorageList();
  // On the user's card only.
  void ShowAutoMoveButton(bool show) const;

  // Avatars flick through the card, with the wait sound, until the seat is taken. Stopping says whether they did.
  void StartAvatarCycle();
  bool StopAvatarCycle();
  // The entry bet flies from the card to the room's prize.
  void StartCoinAnimationCoroutine();

  // Marks the card as left or won, and ends what is left of the seat's turn.
  void Retire(PlayerStatus status);
  // Hides the seat and its card, which gets the default picture and no name.
  void Vacate();
  void ResetPlayerThings();

 private:
  void ActiveOrDeactiveNameOrAutoButtonInMyProfile(bool flag) const;
  void ShowDefaultPicture() const;
  void ShowOutLabel(std::string_view text) const;
  Routine DoMatchMakingAnimation();
  Routine StartCoinAnim();
  void MakeCoins();
  void StopCoinAnimationCoroutine();

  Tasks tasks_;
  TaskHandle myMatchMakingCoroutine;
  TaskHandle myCoinAnimationCoroutine;
  std::vector<Node> coinListForAnimationCoinStorage;
};
