// What the server still owes an account, or is still to be told for it: a receipt, a watched video, an insurance
// payout, diamonds spent offline, a daily bonus or lucky roll whose answer may be lost. A due is on the disk, with the
// account it belongs to, from the moment it arises until the server has answered for it for good; a cut link, a kill, a
// failing server or another account on the device delays it, and never moves or drops it. Each due has a random id of
// its own, sent with every request for it as "claim_id": the server answers a claim that it has answered before with
// the same answer, so a request sent again after a lost answer is not paid twice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "platform/json.h"

enum class DueKind { Receipt, VideoReward, InsurancePayout, BoostCharge, DailyBonus, LuckyRoll };

struct Due {
  std::string id;
  DueKind kind = DueKind::Receipt;
  std::string userId;
  // What the request for it needs, as that request's owner wrote it.
  Json detail;
};

// What an answer did to the claim it names.
enum class ClaimAnswer {
  // It names no claim of that account and kind: a copy of an answer that came before, or another account's.
  NotOurs,
  // The server failed for a moment; the due waits for the owner's next sign-in.
  PassingFailure,
  // Credited, or refused for good: the due is gone.
  Final,
};

struct Settlement {
  ClaimAnswer answer = ClaimAnswer::NotOurs;
  Due due;
};

class Dues : public Manager<Dues> {
 public:
  static constexpr const char* PREFS_DUES = "dues";
  static constexpr const char* CLAIM_ID = "claim_id";
  static constexpr const char* RETRY = "retry";

  Dues();

  // Nothing when it did not reach the disk: then nobody may count on the server hearing of it.
  std::optional<Due> Add(DueKind kind, const std::string& userId, const Json& detail);
  // For what is claimed even so: when the disk refuses it, it is kept for this run, and written with the next due.
  Due AddForThisRun(DueKind kind, const std::string& userId, const Json& detail);
  // Those of one account, oldest first.
  std::vector<Due> Of(const std::string& userId, DueKind kind) const;
  // Those of every account on the device.
  std::vector<Due> Of(DueKind kind) const;
  std::optional<Due> Find(const std::string& id) const;
  // Asks for something else from now on; false when that did not reach the disk, and the due is then as it was.
  bool Update(const std::string& id, const Json& detail);
  // Gives it to an account: what arose before any account existed is the first one's. False as for `Update`.
  bool Assign(const std::string& id, const std::string& userId);
  // The server has answered for it. An unknown id is passed over: the answer to a request sent twice comes twice.
  void Forget(const std::string& id);
  // What an answer settles: only the due of `userId` and `kind` whose id its "claim_id" names, and for which `fits`
  // holds. A final answer forgets it; a passing failure of the server ("retry" true) keeps it.
  Settlement Settle(const Json& answer, const std::string& userId, DueKind kind,
                    const std::function<bool(const Due&)>& fits = nullptr);

 private:
  bool Change(const std::string& id, const std::function<void(Due&)>& change);
  bool Save(const std::vector<Due>& dues);

  std::vector<Due> dues_;
};
