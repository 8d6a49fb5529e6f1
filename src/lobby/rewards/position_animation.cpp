#include "lobby/rewards/position_animation.h"

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/stack_manager.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "platform/log.h"

namespace {

constexpr double kBurstSeconds = 2.3;
constexpr double kSecondsToNewBalance = 2.5;
constexpr double kSecondsToClose = 0.2;

}  // namespace

Routine PositionAnimation::DoGetCoinOrDiamondRewardsAnimation(bool isDoCoinAnimation, Vec2 StartPosition) {
  Log::Debug("Into DoGetCoinOrDiamondRewardsAnimation");
  UIManager& ui = *UIManager::instance;
  const Node offeredOn = StackManager::instance->Peek();
  PlayBurst(isDoCoinAnimation, StartPosition);
  co_await Seconds(kSecondsToNewBalance);
  ui.SetUserProfileData();
  co_await Seconds(kSecondsToClose);
  // Only the bonus's own coins put its chest away: a prize collected over it leaves the chest still to be seen.
  if (offeredOn == ui.dailyBonusPanelParent) MainMenuCanvas::instance->ResetDailyBonusPanelThings();

  // Coins and diamonds fly together from one panel, which the first to land closes; nothing else is closed.
  if (!StackManager::instance->Contains(offeredOn)) co_return;
  // A reward panel has no other way out, so it must close even when a panel has opened over it meanwhile.
  ui.IsOnTop(offeredOn) ? ui.CloseCurrentActivePanel() : ui.ClosePanel(offeredOn);
}

void PositionAnimation::PlayBurst(bool coins, Vec2 position) {
  SoundManager::instance->PlaySound(moveCoinCenterAudioClip);
  const Node burst = (coins ? coinGivingParticleEffect : DiamondGivingParticleEffect).Clone("RewardBurst");
  const Node wallet = coins ? upperProfilePanelCoinObjectRef : upperProfilePanelDiamondObjectRef;
  burst.SetWorldPosition(position);
  burst.Find("Wallet").SetWorldPosition(wallet.WorldPosition());
  tasks.After(kBurstSeconds, [burst] { burst.Destroy(); });
}
