// UIManager: the countdown to the daily bonus, and whether its panel shows that or offers the claim.
#include "lobby/countdown_text.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"

void UIManager::FreeCoinsTimerController(float seconds) {
  if (!CountDown(freeRewardCoinsRemainCounterSeconds, seconds, freeCoinsCountdownText_)) return;
  Log::Error("Daily Coins Timer Is Over");
  DecideFreeCoinsAvailableOrNot();
}

void UIManager::DecideFreeCoinsAvailableOrNot() {
  MainMenuCanvas& menu = *MainMenuCanvas::instance;
  const bool isReady = freeRewardCoinsRemainCounterSeconds <= 0;
  Log::Debug(isReady ? "SHOW CLAIM FREE COINS" : "SHOW FREE COINS TIMER");
  // An open chest has no cross, and is about to lose its other buttons.
  if (!isReady) menu.ResetDailyBonusPanelThings();
  // A bonus still in its chest is collected before the next is offered.
  if (isReady && MainMenuCanvas::CoinsInOpenChest()) return;

  const Node card = dailyBonusPanelParent.Find("Panel_DailyBonus");
  freeCoinsCountdownText_.Parent().SetActive(!isReady);
  card.Find("Button_ClaimBonus").SetActive(isReady);
  card.Find("Button_CollectBonus").SetActive(false);
  card.Find("Text_Message").SetText(isReady ? "Congratulations you got free coins!" : "Your free coins ready in :");
  if (mainMenuCanvasParent.IsActive()) menu.DoDailyBonusButtonAnimation(isReady);
}
