// MainMenuCanvas: the daily bonus chest, from the claim to the collected coins.
#include "lobby/bonuses/local_notifications.h"
#include "lobby/bonuses/lost_link.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/rewards/position_animation.h"
#include "lobby/sound_manager.h"
#include "lobby/store/admob_manager.h"
#include "server/amount.h"
#include "server/multi_player_manager.h"

namespace {

constexpr int kReminderHours = 2;
constexpr float kChipTurnSeconds = 3;

constexpr const char* kCloseButton = "Button_ClosePanel";
constexpr const char* kClaimButton = "Button_ClaimBonus";
constexpr const char* kCollectButton = "Button_CollectBonus";
constexpr const char* kDoubleUpButton = "Button_DoubleUpWatchVideo";
constexpr const char* kAmountGroup = "Panel_CoinAndDiamondAmountParent";

// Looks the node up afresh at each call, so UIManager must exist before any function here runs.
Node Card(std::string_view path) {
  return UIManager::instance->dailyBonusPanelParent.Find("Panel_DailyBonus").Find(path);
}

// This text is also where the granted amount is kept: CoinsInOpenChest reads it back from here.
Node AmountText() { return Card(kAmountGroup).Find("Text_ClaimCoinAmount"); }

}  // namespace

void MainMenuCanvas::BindDailyBonus() {
  UIManager& ui = *UIManager::instance;
  ui.dailyBonusButtonParentOnMainMenu.Find("Button_DailyBonus").BindTap([this] { OpenDailyBonusPanel(); });
  Card(kCloseButton).BindTap([&ui] { ui.CloseCurrentActivePanel(); });
  Card(kClaimButton).BindTap([this] { ClaimDailyBonus(); });
  Card(kCollectButton).BindTap([this] { CollectDailyBonus(); });
  Card(kDoubleUpButton).BindTap([] { AdmobManager::instance->ShowRewardVideo(); });

  const auto setUp = [this, &ui] {
    // Closing all panels may have left the chest open, and the panel without its cross.
    ResetDailyBonusPanelThings();
    ui.DecideFreeCoinsAvailableOrNot();
  };
  // Two signs are needed to cover the whole claim. The flag is set from the claim until the tap on
  // collect, which clears it; from then on the disabled collect button marks the panel as busy,
  // until ResetDailyBonusPanelThings enables it again through ShowChest.
  const auto isIdle = [this] { return !isDailyBonusClaimed && Card(kCollectButton).IsInteractable(); };
  ui.SetPanelRules(ui.dailyBonusPanelParent, {.setUp = setUp,
                                              .closedAlone = [this] { ResetDailyBonusPanelThings(); },
                                              .mayClose = isIdle,
                                              .holdsResult = [isIdle] { return !isIdle(); }});
}

// Asking to play is not enough: without a connection the button is set to not ready, since a claim
// could not be made.
void MainMenuCanvas::DoDailyBonusButtonAnimation(bool play) {
  UIManager& ui = *UIManager::instance;
  ui.dailyBonusButtonParentOnMainMenu.SetFlag("ready", play && ui.CheckIsUserConnectedToInternetAndServer(false));
}

void MainMenuCanvas::OpenDailyBonusPanel() {
  UIManager& ui = *UIManager::instance;
  if (ui.CheckIsUserConnectedToInternetAndServer(true)) ui.OpenPanel(ui.dailyBonusPanelParent);
}

void MainMenuCanvas::ClaimDailyBonus() {
  // A second claim would be refused, and the refusal would unlock the panel under the open chest.
  if (awaitedClaim_.IsRunning() || !UIManager::instance->CheckIsUserConnectedToInternetAndServer(true)) return;
  isDailyBonusClaimed = true;
  // The watch starts before the request goes out, so a request that fails at once finds it running
  // and can cancel it. While it runs, its handle is also what turns away a second tap.
  awaitedClaim_ = tasks.Start(WhenLinkDrops([this] { EndDailyBonusClaimWithoutReward(); }));
  if (!MultiPlayerManager::instance->RequestClaimDailyBonus()) EndDailyBonusClaimWithoutReward();
}

void MainMenuCanvas::EndDailyBonusClaimWithoutReward() {
  // Cancelling the watch makes IsRunning false, so the user can claim again. The chest was never
  // opened on this path, and clearing the flag is enough to let the panel close.
  awaitedClaim_.Cancel();
  isDailyBonusClaimed = false;
}

void MainMenuCanvas::ShowDailyBonusPanelAsClaimed() {
  UIManager& ui = *UIManager::instance;
  if (ui.CurrentScreen() != Screen::Lobby) return;
  // Zeroed before the branch, because both ways lead to DecideFreeCoinsAvailableOrNot: directly if
  // the panel is open, otherwise through its setUp rule.
  ui.freeRewardCoinsRemainCounterSeconds = 0;
  if (ui.dailyBonusPanelParent.IsActive()) {
    ui.DecideFreeCoinsAvailableOrNot();
  } else {
    ui.OpenPanel(ui.dailyBonusPanelParent);
  }
  // Must stay last. Opening the panel runs its setUp rule, which resets the flag to false, and the
  // panel could then be closed before the coins are collected.
  isDailyBonusClaimed = true;
}

void MainMenuCanvas::SetCoinAndDiamondAmountOnDailyBonusPanel(const std::string& coins) {
  // The answer has arrived, so a dropped link must no longer end the claim. The flag is left alone
  // and keeps the panel locked until the coins are collected.
  awaitedClaim_.Cancel();
  ShowChest(true, UIManager::PutCommaIntoString(coins));
  SoundManager::instance->PlaySound(SoundManager::dailyBonus);
  LocalNotificationController::instance->SetLocalNotification("Your daily bonus is ready, Claim now.", kReminderHours);
}

std::optional<int64_t> MainMenuCanvas::CoinsInOpenChest() {
  if (!AmountText().IsShowing()) return std::nullopt;
  return ReadGroupedAmount(AmountText().Text());
}

void MainMenuCanvas::ShowDoubledDailyBonus(int videoCoins) {
  // The amount is widened before it is doubled: 1500000000 becomes 3000000000, which a 32-bit int
  // cannot hold. Hiding the button below keeps the bonus from being doubled twice.
  AmountText().SetText(ToText(2 * int64_t{videoCoins}));
  Card(kDoubleUpButton).SetActive(false);
}

void MainMenuCanvas::CollectDailyBonus() {
  isDailyBonusClaimed = false;
  MultiPlayerManager::instance->isWatchVideoFromTheDailyBonusPanelAndReconnectAgain = false;
  // Both buttons are disabled before the animation starts, so that a second tap cannot start
  // another one or ask for a video in the meantime.
  Card(kCollectButton).SetInteractable(false);
  Card(kDoubleUpButton).SetInteractable(false);
  const Vec2 coin = Card(kAmountGroup).Find("Image_CoinAmountBack/Image_Coin").WorldPosition();
  tasks.Start(PositionAnimation::instance->DoGetCoinOrDiamondRewardsAnimation(true, coin));
}

void MainMenuCanvas::ResetDailyBonusPanelThings() {
  isDailyBonusClaimed = false;
  ShowChest(false, "");
  MultiPlayerManager::instance->isWatchVideoFromTheDailyBonusPanelAndReconnectAgain = false;
}

// Switches the whole card between its two states. Closed, it offers the cross and the claim; open,
// it shows the amount with collect and double up, and no cross.
void MainMenuCanvas::ShowChest(bool open, const std::string& amount) {
  const Node chest = Card("Panel_MegicChestParent");
  chest.Find("Image_MegicChestOpenBox").SetActive(open);
  chest.Find("Image_MegicChestCloseBox").SetActive(!open);
  DoDailyBonusAndRewardsMagicChestBackChipAnimation(open, chest.Find("Image_MegicChestBackRotationChip"));

  AmountText().SetText(amount);
  Card(kAmountGroup).SetActive(open);
  for (const char* button : {kCloseButton, kClaimButton}) Card(button).SetActive(!open);
  for (const char* button : {kCollectButton, kDoubleUpButton}) {
    Card(button).SetActive(open);
    // Done for the closed chest too, to undo what CollectDailyBonus disabled. Otherwise the panel
    // would still count as busy when it is next opened.
    Card(button).SetInteractable(true);
  }
}

void MainMenuCanvas::DoDailyBonusAndRewardsMagicChestBackChipAnimation(bool on, const Node& chip) {
  // Any earlier spin is cancelled first, so switching on twice does not leave two tweens turning
  // the same node.
  CancelTweens(chip);
  if (on) tasks.Tween(chip).Spin(-360, kChipTurnSeconds);
}
