// What the server still owes an account, or is still to be told for it: a receipt, a watched video, an insurance
// payout, diamonds spent offline. A due is on the disk, with the account it belongs to, from the moment it arises until
// the server has answered for it; a cut link, a kill or another account on the device delays it, and never moves or
// drops it. Each due has an id of its own, sent with every request for it as "claim_id": the server answers a claim
// that it has answered before with the same answer, so a request sent again after a lost answer is not paid twice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "platform/json.h"

enum class DueKind { Receipt, VideoReward, InsurancePayout, BoostCharge };

struct Due {
  std::string id;
  DueKind kind = DueKind::Receipt;
  std::string userId;
  // What the request for it needs, as that request's owner wrote it.
  Json detail;
};

class Dues : public Manager<Dues> {
 public:
  static constexpr const char* PREFS_DUES = "dues";
  static constexpr const char* PREFS_LAST_DUE_NUMBER = "lastDueNumber";
  static constexpr const char* CLAIM_ID = "claim_id";

  Dues();

  // Nothing when it did not reach the disk: then nobody may count on the server hearing of it.
  std::optional<Due> Add(DueKind kind, const std::string& userId, const Json& detail);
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
  // Forgets the due that an answer is for, and gives it back: the one that its "claim_id" names or, from a server that
  // echoes none, the account's oldest of that kind for which `fits` holds; a due without an id when none waits. Nothing
  // when the claim it names is not due: that is the second answer to a request sent twice, and is passed over.
  std::optional<Due> ForgetAnswered(const Json& answer, const std::string& userId, DueKind kind,
                                    const std::function<bool(const Due&)>& fits = nullptr);

 private:
  bool Change(const std::string& id, const std::function<void(Due&)>& change);
  bool Save(const std::vector<Due>& dues);

  std::vector<Due> dues_;
};
