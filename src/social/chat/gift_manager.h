// Gifts between the players of an online match: the choice of one, and its flight from gift box to gift box.
// The server settles the price.
#pragma once

#include "platform/engine/manager.h"

class PlayerManager;

class GiftManager : public Manager<GiftManager> {
 public:
  static constexpr const char* giftBoxSprite = "emoji:🎁";

  GiftManager();

  // An index outside the list flies the closed box.
  void SetGiftTransferImage(int giftSpriteIndex, const PlayerManager& sender, const PlayerManager& receiver);
  // For the end of a match, so that no gift lands in the next.
  void StopFlights();

 private:
  void SetPeerIdOfUserWhosGiftPanelIsOpened(int playerId);
  void SelectGiftFromGiftPanel(int spriteIndex);
  Routine DoGiftTransferAnimation(Node gift, Node from, Node to);

  const Node giftPanel_;
  const Node cloneForTransferGiftToThePlayer;
  int selectedUsersPeerIdToSendGift = 0;
};
