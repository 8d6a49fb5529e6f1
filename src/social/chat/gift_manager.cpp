/*
 * Lets the user pick a gift for a seat and flies its picture from the sender's gift button to the
 * receiver's. A tap on a gift button stores the peer id of that seat and opens the grid. A tap in
 * the grid closes the panel, looks the receiver up by that id, starts the flight and sends the
 * request to the server.
 */
#include "social/chat/gift_manager.h"

#include <array>

#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "match/online/game_play_manager.h"
#include "server/multi_player_manager.h"
#include "social/chat/picture_grid.h"

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;

// A gift travels as its index here, so new ones go at the end.
constexpr std::array giftsContentSprites = {
    "emoji:🌹", "emoji:🍫", "emoji:🧸", "emoji:🎂", "emoji:☕", "emoji:🍕",
    "emoji:🍦", "emoji:🎈", "emoji:🍅",    "emoji:🐢", "emoji:🚀", "emoji:👑",
};

}  // namespace

GiftManager::GiftManager()
    : giftPanel_(UIManager::PanelNamed("giftPanel")),
      cloneForTransferGiftToThePlayer(
          UIManager::instance->gamePlayParent.Find("Canvas_GamePlay/FlyingGifts/cloneForTransferGiftToThePlayer")) {
  FillPictureGrid(giftPanel_.Find("Panel_PanelImage/Gift"), giftsContentSprites,
                  [this](int index) { SelectGiftFromGiftPanel(index); });
  // The taps hold the seats by reference, so allPlayers must keep its elements in place while the
  // buttons are bound.
  for (const PlayerManager& seat : GamePlayManager::instance->allPlayers) {
    seat.giftButton.BindTap([this, &seat] {
      SetPeerIdOfUserWhosGiftPanelIsOpened(seat.playerId);
      giftPanel_.Find("Panel_PanelImage/RawImage_ProfilePic").SetPicture(seat.profilePicture.Picture());
      giftPanel_.Find("Panel_PanelImage/Text_Receiver").SetText("For " + seat.nameLabel.Text());
      UIManager::instance->OpenPanel(giftPanel_);
    });
  }
}

void GiftManager::SetPeerIdOfUserWhosGiftPanelIsOpened(int playerId) {
  selectedUsersPeerIdToSendGift = GamePlayManager::instance->GetPeerId(playerId);
}

void GiftManager::SelectGiftFromGiftPanel(int spriteIndex) {
  GamePlayManager& match = *GamePlayManager::instance;
  UIManager::instance->CloseCurrentActivePanel();
  const PlayerManager* receiver = match.PlayerOfPeer(selectedUsersPeerIdToSendGift);
  // With no player for the stored peer id, nothing is flown or sent, though the panel has already
  // closed.
  if (!receiver) return;
  SetGiftTransferImage(spriteIndex, match.User(), *receiver);
  MultiPlayerManager::instance->RequestSendGift(selectedUsersPeerIdToSendGift, spriteIndex);
}

void GiftManager::SetGiftTransferImage(int giftSpriteIndex, const PlayerManager& sender,
                                       const PlayerManager& receiver) {
  // The twelve pictures have the indexes 0 to 11, so 12 or -1 gives the closed box.
  const char* picture = PictureAt(giftsContentSprites, giftSpriteIndex, giftBoxSprite);
  // A gift to oneself has no way to fly, so the button changes at once, without a clone or a
  // sound.
  if (&sender == &receiver) return receiver.giftButton.SetPicture(picture);
  const Node gift = cloneForTransferGiftToThePlayer.Clone(ToText(giftSpriteIndex));
  gift.SetPicture(picture);
  tasks.Start(DoGiftTransferAnimation(gift, sender.giftButton, receiver.giftButton));
}

// The button changes after 0.5 + 1 + 0.5 = 2 seconds. No tween is awaited; the wait of equal
// length after it keeps the steps in order.
Routine GiftManager::DoGiftTransferAnimation(Node gift, Node from, Node to) {
  gift.SetWorldPosition(from.WorldPosition());
  tasks.Tween(gift).ScaleTo(1, kGrowSeconds);
  co_await Seconds(kGrowSeconds);
  tasks.Tween(gift).MoveToWorld(to.WorldPosition(), kFlightSeconds);
  co_await Seconds(kFlightSeconds);
  SoundManager::instance->PlaySound(SoundManager::gift);
  tasks.Tween(gift).ScaleTo(0, kShrinkSeconds);
  co_await Seconds(kShrinkSeconds);
  to.SetPicture(gift.Picture());
  gift.Destroy();
}

void GiftManager::StopFlights() {
  // The routines stop first, because one that ran on would use a clone that is gone.
  tasks.CancelAll();
  cloneForTransferGiftToThePlayer.Parent().DestroyClones();
}
