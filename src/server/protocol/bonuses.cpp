// MultiPlayerManager: the daily bonus, the lucky dice and referral codes.
#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/dues.h"
#include "server/multi_player_manager.h"
#include "server/wire/user_data.h"

namespace {

constexpr const char* RESPONSE_DAILY_BONUS_FOUNDED = "daily_bonus_founded";
constexpr const char* RESPONSE_DAILY_BONUS_CLAIM = "response_dailybonus_claim";
constexpr const char* RESPONSE_LUCKY_DICE_BONUS_CLAIM = "response_rolldice_bonus";
constexpr const char* RESPONSE_OF_SUBMIT_REFERRAL_CODE_REFERRAL_BONUS = "response_referral";
constexpr const char* REQUEST_DAILY_BONUS_CLAIM = "request_dailybonus_claim";
constexpr const char* REQUEST_LUCKY_DICE_BONUS = "request_rolldice_bonus";

// Any other "ref_type" answers the user's own entry of a code.
constexpr int kFriendsUsedOwnCode = 1;

}  // namespace

void MultiPlayerManager::SubscribeBonusEvents() {
  // It carries nothing to read, and whatever payload comes with it is no reason to pass it over.
  SubscribeSignal(RESPONSE_DAILY_BONUS_FOUNDED, &MultiPlayerManager::ResponseDailyBonusFounded);
  Subscribe(RESPONSE_DAILY_BONUS_CLAIM, &MultiPlayerManager::ResponseOfDailyBonusClaim);
  Subscribe(RESPONSE_LUCKY_DICE_BONUS_CLAIM, &MultiPlayerManager::ResponseOfRollLuckyDiceBonus);
  Subscribe(RESPONSE_OF_SUBMIT_REFERRAL_CODE_REFERRAL_BONUS, &MultiPlayerManager::ResponseReferralBonus);
}

void MultiPlayerManager::ShowBonusSettings() const {
  MainMenuCanvas& menu = *MainMenuCanvas::instance;
  menu.SetReferralCodeSenderAndReceiverCoinAmountToTheReferAndEarnPanel();
  // Both must hold, a stored Facebook sign-in and the setting: a guest gets no description of the
  // offer even with the setting on.
  const bool isOffered = StoredSignInKind() == FACEBOOK_LOGIN && gameSettings.isShowShareReferral;
  menu.ShowShareLinkOffer(isOffered ? gameSettings.shareReferralDescription : "");
  LuckyDiceManager::instance->DisplayLuckyDiceInfoPanelsData(gameSettings.luckyDiceInfoData.lucky_roll_bonus);
}

void MultiPlayerManager::ShowBonusesOf(const UserData& user) const {
  UIManager& ui = *UIManager::instance;
  ui.freeRewardCoinsRemainCounterSeconds = user.dailyRewardRemainSeconds;
  // The new counter is stored either way, but while this flag is set the decision about the free
  // coins is not made anew.
  if (!isWatchVideoFromTheDailyBonusPanelAndReconnectAgain) ui.DecideFreeCoinsAvailableOrNot();

  LuckyDiceManager::instance->freeDailyLuckyDiceRemainCounterSeconds = user.luckyRollRemainSeconds;
  LuckyDiceManager::instance->Refresh();

  MainMenuCanvas::instance->SetOwnReferralCodeToTheReferAndEarnPanel(user.referralCode);
  MainMenuCanvas::instance->EnableDisableEnterRoomCodeButtonOnReferAndEarnPanel(user.isShowReferral);
}

// A bonus or a roll is a claim, so that an answer lost with the link is asked for again, and its kept answer shown.
bool MultiPlayerManager::RequestClaimDailyBonus() {
  Log::Into();
  // ClaimOnce() gives back the claim that still waits for this account, if there is one, and adds
  // a new one only otherwise. Two taps before an answer therefore send one claim id twice, not two
  // claims.
  const std::optional<Due> due = ClaimOnce(DueKind::DailyBonus);
  // False covers two cases: the claim could not be written and is gone, or it is stored but was
  // not sent. In the second it stays among the dues, and SendBonusClaims() can send it later.
  return due && SendClaim(*due, REQUEST_DAILY_BONUS_CLAIM);
}

bool MultiPlayerManager::RequestRollLuckyDiceBonus() {
  Log::Into();
  const std::optional<Due> due = ClaimOnce(DueKind::LuckyRoll);
  return due && SendClaim(*due, REQUEST_LUCKY_DICE_BONUS);
}

void MultiPlayerManager::SendBonusClaims() {
  // Their answers are shown on panels of the lobby; from a match they wait for a sign-in there.
  if (UIManager::instance->CurrentScreen() != Screen::Lobby) return;
  for (const Due& due : Dues::instance->Of(USER_ID, DueKind::DailyBonus)) SendClaim(due, REQUEST_DAILY_BONUS_CLAIM);
  for (const Due& due : Dues::instance->Of(USER_ID, DueKind::LuckyRoll)) SendClaim(due, REQUEST_LUCKY_DICE_BONUS);
}

// No due is stored for a code, so one lost with the link is not sent again. True means only that a
// connection object exists, as Emit() checks no more than that.
bool MultiPlayerManager::RequestForSubmitReferralCode(const std::string& referralCode) {
  Log::Into();
  return Emit("request_referral", {{"user_id", USER_ID}, {"referral_code", referralCode}});
}

void MultiPlayerManager::RequestForShareLinkReward() {
  Log::Into();
  Emit("request_share_refer", {{"user_id", USER_ID}, {"user_name", myData.userName}});
}

void MultiPlayerManager::ResponseDailyBonusFounded() { MainMenuCanvas::instance->DoDailyBonusButtonAnimation(true); }

void MultiPlayerManager::ResponseOfDailyBonusClaim(const Json& answer) {
  // SettleClaim() comes before any use of the answer: it decides whether the answer belongs to a
  // claim of this account at all, and one that does not must leave the panels as they are.
  const ClaimAnswer settled = SettleClaim(answer, DueKind::DailyBonus).answer;
  if (settled == ClaimAnswer::NotOurs) return;
  UIManager& ui = *UIManager::instance;
  MainMenuCanvas& menu = *MainMenuCanvas::instance;
  // The order matters: SettleClaim() has already shown a message for a passing failure, and
  // stopping there keeps ShowIfRefused() from showing a second one. Either way the claim on the
  // panel ends without a reward.
  if (settled == ClaimAnswer::PassingFailure || ShowIfRefused(answer)) return menu.EndDailyBonusClaimWithoutReward();

  menu.ShowDailyBonusPanelAsClaimed();
  ui.freeRewardCoinsRemainCounterSeconds = answer["daily_reward_remain_seconds"].Number();
  menu.SetCoinAndDiamondAmountOnDailyBonusPanel(answer["daily_bonus_coin"].Text());
  TakeBalances(answer);
  menu.DoDailyBonusButtonAnimation(false);
  // With no chest to collect on, the header shows the bonus.
  if (!ui.dailyBonusPanelParent.IsActive()) ui.SetUserProfileData();
}

void MultiPlayerManager::ResponseOfRollLuckyDiceBonus(const Json& answer) {
  const ClaimAnswer settled = SettleClaim(answer, DueKind::LuckyRoll).answer;
  if (settled == ClaimAnswer::NotOurs) return;
  LuckyDiceManager& luckyDice = *LuckyDiceManager::instance;
  if (settled == ClaimAnswer::PassingFailure || ShowIfRefused(answer)) return luckyDice.EndRollWithoutReward();

  myData.luckyDiceRollRemainCounter = answer["lucky_roll_remain_counter"].Int();
  TakeBalances(answer);
  luckyDice.freeDailyLuckyDiceRemainCounterSeconds = answer["lucky_roll_remain_seconds"].Number();

  // A roll that cannot be decoded is not treated as a refusal: the counter and balances above are
  // already taken over, so only the dice display is skipped and the header is refreshed instead.
  if (const auto roll = LuckyRoll::Decode(answer["lucky_roll_obj"])) return luckyDice.SetAndDisplayBonusDice(*roll);
  luckyDice.EndRollWithoutReward();
  UIManager::instance->SetUserProfileData();
}

void MultiPlayerManager::ResponseReferralBonus(const Json& answer) {
  UIManager& ui = *UIManager::instance;
  // A bonus or roll answered at the same sign-in is still to be seen under the prize.
  ui.CloseAllAboveAResult();
  if (ShowIfRefused(answer)) return;

  MainMenuCanvas& menu = *MainMenuCanvas::instance;
  const bool fromFriends = answer["ref_type"].Int() == kFriendsUsedOwnCode;
  // The button is switched off only when the user entered a code; a bonus because friends used the
  // user's own code leaves the entry as it was.
  if (!fromFriends) menu.EnableDisableEnterRoomCodeButtonOnReferAndEarnPanel(false);
  TakeBalances(answer);
  // For the display only: a base amount of 50 and a count of 3 give "50 X 3". The total on the
  // panel is the server's own figure and is not worked out from these two.
  const std::string sum = answer["receiver_referral_baseamount"].Text() + " X " + answer["new_referral_count"].Text();
  menu.SetReferralBonusPanel(answer["receiver_referral_totalamount"].Text(), fromFriends, sum);
  ui.OpenPanel(ui.referralBonusPanelParent);
}
