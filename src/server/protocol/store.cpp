// MultiPlayerManager: the catalogue, receipts, video rewards, grants and the insurance payout.
// The server credits every amount; an answer only brings the new balances.
#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "lobby/store/admob_manager.h"
#include "lobby/store/daily_ads_watch_video_rewards_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "lobby/store/in_app_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/dues.h"
#include "server/multi_player_manager.h"

namespace {

constexpr const char* RESPONSE_PURCHASE_PRODUCTS = "response_purchase_products";
constexpr const char* RESPONSE_RECIEPT_VALIDATION = "response_inapp_verify";
constexpr const char* RESPONSE_WATCH_VIDEO_REWARDS = "response_video_rewards";
constexpr const char* RESPONSE_DAILY_ADS_WATCH_VIDEO_REWARDS = "response_dailyads_rewards";
constexpr const char* RESPONSE_REWARDS = "response_rewards";
constexpr const char* RESPONSE_BOOST_DICES_FOR_OFFLINE_COMPUTER_MODE = "response_booster_dice_computer";
constexpr const char* kRequestingVideoRewards = "Requesting Video Rewards...";
// ResponseInsuranceRewards also compares this text with the message on the progress panel, to tell
// its own wait from another request's.
constexpr const char* kRequestingInsuranceRewards = "Requesting Insurance Rewards...";

// A grant numbers coins and diamonds the other way round from `RewardKind`.
enum class GrantKind { Coins = 1, Diamonds = 2, Both = 3 };

// Only the first catalogue with products in it fills the list; later ones leave it alone, so no
// product is listed twice. An empty answer leaves the list empty, and the next one may still fill
// it.
void FillIfEmpty(std::vector<InAppData>& list, const Json& products) {
  if (!list.empty()) return;
  for (const Json& product : products.Items()) list.push_back(InAppData::Decode(product));
}

// The balances have changed already, so without a panel to collect on they show at once.
void PassOverUnknownKind(const auto kind) {
  Log::Error("There is no reward of kind ", kind);
  UIManager::instance->DisplayOwnCoinAndDiamondValueInTheWholeGame();
}

// The panel takes a flag, true for coins and false for diamonds, so any other kind has to be
// turned away first. That includes LuckyRolls, which ResponseRecieptValidation handles before it
// calls this. Callers take the new balances beforehand, since nothing here changes them.
void ShowReward(RewardKind kind, const Json& amount, const Json& message) {
  if (kind != RewardKind::Coins && kind != RewardKind::Diamonds) return PassOverUnknownKind(kind);
  UIManager::instance->ShowReward(kind == RewardKind::Coins, amount.Text(), message.Text());
}

}  // namespace

// The insurance payout is not among these events: its handler travels with the claim, in
// RequestInsuranceReward.
void MultiPlayerManager::SubscribeStoreEvents() {
  Subscribe(RESPONSE_PURCHASE_PRODUCTS, &MultiPlayerManager::ResponsePurchaseProducts);
  Subscribe(RESPONSE_RECIEPT_VALIDATION, &MultiPlayerManager::ResponseRecieptValidation);
  Subscribe(RESPONSE_WATCH_VIDEO_REWARDS, &MultiPlayerManager::ResponseWatchVideoRewards);
  Subscribe(RESPONSE_DAILY_ADS_WATCH_VIDEO_REWARDS, &MultiPlayerManager::ResponseDailyAdsWatchVideoRewards);
  Subscribe(RESPONSE_REWARDS, &MultiPlayerManager::ResponseRewards);
  Subscribe(RESPONSE_BOOST_DICES_FOR_OFFLINE_COMPUTER_MODE,
            &MultiPlayerManager::ResponseBoostDicesForOfflineComputerMode);
}

// Copies amounts out of gameSettings into three panels. The panels do not follow gameSettings by
// themselves, so new settings show only once this has run after them.
void MultiPlayerManager::ApplyStoreSettings() const {
  UIManager::instance->ShowStoreVideoReward(gameSettings.watchVideoRewardAmount);
  DailyAdsWatchVideoRewardsManager::instance->DisplayDailyAdsWatchVideoRewardInfoData(
      gameSettings.dailyAdsWatchVideoRewardData.reward_video_ads);
  GamePlayInsuranceManager::instance->SetSpendDiamondCountForInsurance(gameSettings.spendDiamondForInsuranceCount);
}

// The remaining count is read from myData, not from the argument, so the user's record must be in
// place first. ResponseUserData keeps that order: it stores the record, then calls
// ShowUserInLobby, which calls this.
void MultiPlayerManager::ShowDailyVideos(int64_t opensAgainAt) const {
  DailyAdsWatchVideoRewardsManager& videos = *DailyAdsWatchVideoRewardsManager::instance;
  videos.dailyAdsWatchVideoRewardsRemainTimerSeconds = opensAgainAt;
  videos.SetDailyAdsWatchVideoRewardCompleteLine(myData.dailyAdsWatchVideoRewardsRemainCounter);
}

// ---- Purchases ----

void MultiPlayerManager::RequestPurchaseProducts() {
  Log::Into();
  Emit("request_purchase_products", {{"os", OsName()}});
}

// The two lists keep what an earlier answer gave them, while the lucky dice product is decoded
// anew each time. All three are set before InitializePurchasing, which is handed them. A failed
// status leaves everything as it was.
void MultiPlayerManager::ResponsePurchaseProducts(const Json& answer) {
  Log::Into();
  if (!answer["status"].Bool()) return;
  FillIfEmpty(inAppCoinData, answer["ludo_inapp_coin"]);
  FillIfEmpty(inAppDiamondData, answer["ludo_inapp_diamond"]);
  inAppLuckyDiceData = InAppData::Decode(answer["inapp_lucky_roll"]);
  InAppManager::instance->InitializePurchasing(inAppCoinData, inAppDiamondData, inAppLuckyDiceData);
}

// The receipt text lies in the due's detail under the same key that the request uses, so one name
// serves both to read it and to send it.
void MultiPlayerManager::RequestRecieptValidation(const Due& receipt) {
  Log::Into();
  const char* key = InAppManager::PRODUCT_RECEIPT;
  SendClaim(receipt, "request_inapp_verify", {{key, receipt.detail[key]}, {"os", OsName()}});
}

void MultiPlayerManager::ResponseRecieptValidation(const Json& answer) {
  Log::Into();
  UIManager& ui = *UIManager::instance;
  // An answer that no receipt of the account signed in waited for is a copy of one that came before, or another's.
  if (SettleClaim(answer, DueKind::Receipt).answer != ClaimAnswer::Final || ShowIfRefused(answer)) return;
  ui.CloseProgress();
  // A receipt that was sent again may be answered while any other panel shows. The lucky dice stays open: its
  // message and its count of rolls show the purchase.
  if (ui.IsOnTop(ui.getMoreCoinsOrDiamondsPanel)) ui.CloseCurrentActivePanel();
  // The count of rolls is stored before the lucky dice panel is told of the purchase further down,
  // as that panel shows the count.
  myData.luckyDiceRollRemainCounter = answer["lucky_roll_remain_counter"].Int();
  TakeBalances(answer);

  // The cast accepts any integer, so an unlisted number such as 7 arrives here unchanged. It is
  // not LuckyRolls and goes to ShowReward, which logs it and shows the balances.
  const RewardKind kind{answer["product_flag"].Int()};
  if (kind != RewardKind::LuckyRolls) return ShowReward(kind, answer["rewards_value"], answer["message"]);
  // Rolls fly to no counter of the header, which shows the server's balances at once.
  ui.DisplayOwnCoinAndDiamondValueInTheWholeGame();
  LuckyDiceManager::instance->SetLuckyDiceInAppRewardsCollectionOnPanel(answer["message"].Text());
}

// ---- Videos ----

int64_t MultiPlayerManager::CoinsForAVideo() {
  // The optional tells an open chest from none, whatever it holds. With 500 coins in an open chest
  // the video is worth 500 and the flag is raised; with no chest open it is worth
  // watchVideoRewardAmount and the flag stays as it was.
  const std::optional<int64_t> bonusToDouble = MainMenuCanvas::CoinsInOpenChest();
  if (bonusToDouble) isWatchVideoFromTheDailyBonusPanelAndReconnectAgain = true;
  return bonusToDouble.value_or(gameSettings.watchVideoRewardAmount);
}

// The amount is the caller's and is not worked out again here, so a chest opened or closed in the
// meantime does not change what this claim asks for.
void MultiPlayerManager::RequestWatchVideoRewards(const Due& due, int64_t coins) {
  Log::Into();
  SendClaim(due, "request_video_rewards", {{"coin_value", coins}});
}

void MultiPlayerManager::ResponseWatchVideoRewards(const Json& answer) {
  Log::Into();
  // Both an answer that is not ours and a passing failure end here, before any panel or balance is
  // touched.
  if (AdmobManager::Answered(answer, VideoOrigin::Coins) != ClaimAnswer::Final) return;
  UIManager& ui = *UIManager::instance;
  if (ui.IsOnTop(ui.progressPanel)) ui.CloseProgress();
  if (!answer["status"].Bool()) return ui.ShowMessage(answer["message"].Text());
  TakeBalances(answer);
  // The chest is looked for again now, not remembered from the request. If it was closed while the
  // answer was on its way, the coins show on the ordinary reward panel instead.
  if (MainMenuCanvas::CoinsInOpenChest()) return MainMenuCanvas::ShowDoubledDailyBonus(answer["rewards_coin"].Int());
  ShowReward(RewardKind::Coins, answer["rewards_coin"], answer["message"]);
}

void MultiPlayerManager::RequestDailyAdsWatchVideoRewards(const Due& due) {
  Log::Into();
  // The progress panel opens only if the claim was sent, since it is the answer that closes it.
  if (SendClaim(due, "request_dailyads_rewards")) UIManager::instance->ShowProgress(kRequestingVideoRewards);
}

void MultiPlayerManager::ResponseDailyAdsWatchVideoRewards(const Json& answer) {
  Log::Into();
  const ClaimAnswer settled = AdmobManager::Answered(answer, VideoOrigin::DailyVideos);
  // An answer that is not ours must leave before the lines below, or it would close the panel and
  // free the button while the real request still waits.
  if (settled == ClaimAnswer::NotOurs) return;
  DailyAdsWatchVideoRewardsManager& videos = *DailyAdsWatchVideoRewardsManager::instance;
  UIManager::instance->CloseProgress();
  videos.watchVideoButtonRef.SetInteractable(true);
  // A passing failure has closed the panel and freed the button by now, so the user can try again,
  // but it changes no count or balance. ShowIfRefused is reached only by a final answer.
  if (settled == ClaimAnswer::PassingFailure || ShowIfRefused(answer)) return;

  myData.dailyAdsWatchVideoRewardsRemainCounter = answer["remain_reward_ads"].Int();
  TakeBalances(answer);
  videos.SetDailyAdsWatchVideoRewardCompleteLine(myData.dailyAdsWatchVideoRewardsRemainCounter);
  const Json rung = answer["rewards_data"];
  ShowReward(RewardKind{rung["reward_type"].Int()}, rung["reward_val"], answer["message"]);
  SoundManager::instance->PlaySound(SoundManager::dailyBonus);
}

// ---- Grants and charges ----

void MultiPlayerManager::RequestInAppRewards(const std::string& coinValue) {
  Log::Into();
  Emit("request_inapp_rewards", {{"user_id", USER_ID}, {"coin_value", coinValue}});
}

void MultiPlayerManager::ResponseRewards(const Json& answer) {
  Log::Into();
  if (!answer["status"].Bool()) return;
  // The balances are taken before the kind is checked, so a grant of an unknown kind still brings
  // them and only its panel is left out.
  TakeBalances(answer);
  const GrantKind kind{answer["iscoin_diamond_flag"].Int()};
  // The three kinds are consecutive, 1 to 3, so two comparisons cover them: 0 and 4 are both
  // passed over. A kind added to the enum has to keep the run unbroken and move the upper bound.
  if (kind < GrantKind::Coins || kind > GrantKind::Both) return PassOverUnknownKind(kind);
  UIManager& ui = *UIManager::instance;
  // The two flags together tell the three kinds apart: Both gives true and false, Coins gives
  // false and true, and Diamonds gives false twice.
  ui.SetRewardsCollectionOnPanel(answer["reward_coins"].Text(), answer["reward_diamond"].Text(),
                                 kind == GrantKind::Both, kind == GrantKind::Coins, answer["message"].Text());
  ui.OpenPanel(ui.rewardsCollectionPanelParent);
}

// ---- Insurance ----

void MultiPlayerManager::RequestInsuranceRewards() {
  // Sends one claim for each payout still due to the account in USER_ID, and nothing if there is
  // none. USER_ID must therefore be that of the signed-in user already.
  for (const Due& due : Dues::instance->Of(USER_ID, DueKind::InsurancePayout)) RequestInsuranceReward(due);
}

void MultiPlayerManager::RequestInsuranceReward(const Due& due) {
  Log::Into();
  // An acknowledgement does not outlive a lost link: the sign-in after it closes the panel, and asks again.
  if (SendClaim(due, "request_insurance_reward", {}, &MultiPlayerManager::ResponseInsuranceRewards)) {
    UIManager::instance->ShowProgress(kRequestingInsuranceRewards);
  }
}

void MultiPlayerManager::ResponseInsuranceRewards(const Json& answer) {
  Log::Into();
  // The claim is settled before the status is read, so a final refusal goes through SettleClaim
  // just as a payment does.
  if (SettleClaim(answer, DueKind::InsurancePayout).answer != ClaimAnswer::Final) return;
  UIManager& ui = *UIManager::instance;
  // Another request may have put its own message on the progress panel since; that panel stays
  // open for its own answer.
  if (ui.ProgressMessage() == kRequestingInsuranceRewards) ui.CloseProgress();
  if (!answer["status"].Bool()) return;
  TakeBalances(answer);
  GamePlayInsuranceManager::instance->SetInsuranceRewardPanelData(answer["insurance_amount"].Text());
  ui.DisplayOwnCoinAndDiamondValueInTheWholeGame();
}
