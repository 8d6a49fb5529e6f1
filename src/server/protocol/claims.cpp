// MultiPlayerManager: the one way out and in for every claim. A claim is written to the disk before anything else
// happens (`Dues`), goes out only under its owner, and is settled only by a final answer to it for that owner.
#include "lobby/panels/ui_manager.h"
#include "lobby/store/admob_manager.h"
#include "platform/log.h"
#include "platform/text.h"
#include "server/dues.h"
#include "server/multi_player_manager.h"

bool MultiPlayerManager::SendClaim(const Due& due, const std::string& event, const std::vector<Json::Member>& fields,
                                   Handler acknowledged) {
  if (!IsSignedInAs(due.userId)) {
    Log::Debug("The claim ", due.id, " waits for its account to be signed in");
    return false;
  }
  std::vector<Json::Member> request = {{"user_id", due.userId}};
  request.insert(request.end(), fields.begin(), fields.end());
  request.emplace_back(Dues::CLAIM_ID, due.id);
  return Emit(event, Json::Object(request), acknowledged);
}

Settlement MultiPlayerManager::SettleClaim(const Json& answer, DueKind kind,
                                           const std::function<bool(const Due&)>& fits) {
  const Settlement settled = Dues::instance->Settle(answer, signedInUserId_, kind, fits);
  if (settled.answer != ClaimAnswer::PassingFailure) return settled;
  UIManager& ui = *UIManager::instance;
  ui.CloseProgress();
  const std::string reason = answer["message"].Text();
  ui.ShowMessage(reason.empty() ? kSentAgainAtSignIn : Concat(reason, ' ', kSentAgainAtSignIn));
  return settled;
}

void MultiPlayerManager::SendOwnClaims() {
  ChargeOfflineBoosts();
  AdmobManager::instance->ClaimVideoRewards();
  RequestInsuranceRewards();
  SendBonusClaims();
}

std::optional<Due> MultiPlayerManager::ClaimOnce(DueKind kind) {
  const std::vector<Due> waiting = Dues::instance->Of(USER_ID, kind);
  if (!waiting.empty()) return waiting.front();
  std::optional<Due> due = Dues::instance->Add(kind, USER_ID, Json::Object());
  if (!due) Log::Error("A claim could not be written, so it is not sent");
  return due;
}
