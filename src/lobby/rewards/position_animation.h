// The way every reward arrives: a burst of coins or diamonds that stream into the wallet.
#pragma once

#include <string_view>

#include "platform/engine/manager.h"

class PositionAnimation : public Manager<PositionAnimation> {
 public:
  static constexpr std::string_view moveCoinCenterAudioClip = "moveCoinCenterAudioClip";
  static constexpr std::string_view coinAudioClip = "coinAudioClip";

  // A burst at `StartPosition`; then the new balances show and the panel that offered the reward closes.
  // The caller starts the routine on its own tasks.
  Routine DoGetCoinOrDiamondRewardsAnimation(bool isDoCoinAnimation, Vec2 StartPosition);
  // The sound and the burst alone, at a world position. The burst removes itself.
  void PlayBurst(bool coins, Vec2 position);

  // A template of one coin.
  const Node coinImage = Node::Root().Find("Overlays/RewardBursts/coinImage");

 private:
  const Node coinGivingParticleEffect = coinImage.Parent().Find("coinGivingParticleEffect");
  const Node DiamondGivingParticleEffect = coinImage.Parent().Find("DiamondGivingParticleEffect");
  const Node header_ = Node::Root().Find("mainMenuCanvasParent/userUpperProfileInfoPanel");
  const Node upperProfilePanelCoinObjectRef = header_.Find("Image_CoinBackPanel/Image_Icon");
  const Node upperProfilePanelDiamondObjectRef = header_.Find("Image_DiamondBackPanel/Image_Icon");
};
