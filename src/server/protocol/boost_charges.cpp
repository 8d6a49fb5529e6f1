// MultiPlayerManager: the diamonds spent on boost dice against the computer. Each charge is a due of the account whose
// id is stored: the shown balance loses it at once, and the server hears of it now when that account is signed in,
// else at its next sign-in, until it has answered.
#include <algorithm>

#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "platform/text.h"
#include "server/dues.h"
#include "server/multi_player_manager.h"

namespace {

constexpr const char* DIAMONDS = "diamonds";

Json ChargeOf(int64_t diamonds) { return {{DIAMONDS, diamonds}}; }

// The account that a charge made now belongs to: the last that signed in on this device, or none yet.
std::string Owner() { return Preferences::instance->GetString(MultiPlayerManager::PREFS_USERID); }

int64_t UnansweredDiamonds(const std::string& owner) {
  int64_t diamonds = 0;
  for (const Due& due : Dues::instance->Of(owner, DueKind::BoostCharge)) diamonds += due.detail[DIAMONDS].Int();
  return diamonds;
}

}  // namespace

void MultiPlayerManager::TakeOverEarlierBoostCount() const {
  Preferences& preferences = *Preferences::instance;
  const std::string owner = Owner();
  const int count = preferences.GetInt(owner);
  if (count <= 0) return;
  // The count goes in the same write that stores the due, so that it is charged once whatever ends the run.
  preferences.DeleteKey(owner);
  if (Dues::instance->Add(DueKind::BoostCharge, owner, ChargeOf(count))) return;
  preferences.SetInt(owner, count);
  Log::Error("The diamonds spent offline stay counted as before: the disk refused them");
}

void MultiPlayerManager::ChargeOfflineBoost(int diamonds) {
  Log::Into();
  myData.userDiamonds = ToText(myData.Diamonds() - diamonds);
  SetMyDataIntoPrefs();
  UIManager::instance->DisplayOwnCoinAndDiamondValueInTheWholeGame();

  const std::optional<Due> due = AddBoostCharge(diamonds);
  if (!due) return Log::Error("A boost of ", diamonds, " diamonds could not be kept, and is not charged");
  Log::Debug("TOTAL USED DIAMOND IN OFFLINE = ", UnansweredDiamonds(due->userId));
  RequestBoostDicesForOfflineComputerMode(*due);
}

std::optional<Due> MultiPlayerManager::AddBoostCharge(int diamonds) {
  Dues& dues = *Dues::instance;
  // A charge that has never gone out may grow: nobody can have answered it yet.
  if (const std::optional<Due> unsent = dues.Find(unsentBoostCharge_); unsent && unsent->userId == Owner()) {
    if (dues.Update(unsent->id, ChargeOf(unsent->detail[DIAMONDS].Int() + diamonds))) return dues.Find(unsent->id);
  }
  std::optional<Due> due = dues.Add(DueKind::BoostCharge, Owner(), ChargeOf(diamonds));
  if (due) unsentBoostCharge_ = due->id;
  return due;
}

void MultiPlayerManager::RequestBoostDicesForOfflineComputerMode(const Due& due) {
  Log::Into();
  const bool sent = SendClaim(due, "request_booster_dice_computer", {{"booster_val", due.detail[DIAMONDS].Int()}});
  if (sent && due.id == unsentBoostCharge_) unsentBoostCharge_.clear();
}

void MultiPlayerManager::ChargeOfflineBoosts() {
  if (USER_ID.empty()) return;
  Dues& dues = *Dues::instance;
  // Spent before any account was signed in to: the first account pays.
  for (const Due& due : dues.Of("", DueKind::BoostCharge)) dues.Assign(due.id, USER_ID);
  for (const Due& due : dues.Of(USER_ID, DueKind::BoostCharge)) RequestBoostDicesForOfflineComputerMode(due);
  TakeOffUnansweredBoosts();
}

void MultiPlayerManager::ResponseBoostDicesForOfflineComputerMode(const Json& answer) {
  Log::Into();
  if (SettleClaim(answer, DueKind::BoostCharge).answer != ClaimAnswer::Final || ShowIfRefused(answer)) return;
  TakeBalances(answer);
  TakeOffUnansweredBoosts();
  UIManager::instance->DisplayOwnCoinAndDiamondValueInTheWholeGame();
}

void MultiPlayerManager::TakeOffUnansweredBoosts() {
  const int64_t unanswered = UnansweredDiamonds(Owner());
  if (unanswered == 0) return;
  myData.userDiamonds = ToText(std::max<int64_t>(0, myData.Diamonds() - unanswered));
  SetMyDataIntoPrefs();
}
