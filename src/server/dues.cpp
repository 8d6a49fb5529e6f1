/*
 * Keeps the unsettled claims as a list in memory and as one JSON text in the preferences, which
 * the constructor reads back. Apart from a due kept for this run only, a change is made on a copy
 * of the list and handed to `Save`, which takes the copy over only once the disk has it. `Settle`
 * matches a server's answer to a due and forgets that due, unless the server asks for a retry.
 * Lookups give copies, so a later change of the list cannot invalidate what a caller holds.
 */
#include "server/dues.h"

#include <algorithm>
#include <ranges>

#include "platform/log.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"

namespace {

// Must stay the last enumerator of DueKind: `Decode` refuses higher numbers, and a refused due is
// missing from the next save. Kinds are read back by number, so their order must not change
// either.
constexpr DueKind kLastKind = DueKind::LuckyRoll;

Json Encode(const Due& due) {
  return {{"id", due.id}, {"kind", due.kind}, {"user_id", due.userId}, {"detail", due.detail}};
}

std::optional<Due> Decode(const Json& stored) {
  const int kind = stored["kind"].Int();
  if (stored["id"].Text().empty() || kind < 0 || kind > static_cast<int>(kLastKind)) return std::nullopt;
  return Due{stored["id"].Text(), DueKind{kind}, stored["user_id"].Text(), stored["detail"]};
}

}  // namespace

Dues::Dues() {
  const std::optional<Json> stored = Json::Parse(Preferences::instance->GetString(PREFS_DUES));
  if (!stored) return;
  for (const Json& item : stored->Items()) {
    if (std::optional<Due> due = Decode(item)) {
      dues_.push_back(std::move(*due));
    } else {
      // Its detail may hold a receipt, which stays out of the log.
      Log::Error("A stored due that cannot be read was passed over: ", item["id"].Text());
    }
  }
}

std::optional<Due> Dues::Add(DueKind kind, const std::string& userId, const Json& detail) {
  // Neither a seed nor a reinstall may repeat an id: the server would give the earlier claim's answer to the new one.
  Due due{Device::instance->RandomId(), kind, userId, detail};
  // `dues_` stays untouched until the save succeeds, so a refused due leaves no trace in memory.
  std::vector<Due> dues = dues_;
  dues.push_back(due);
  if (!Save(dues)) return std::nullopt;
  return due;
}

Due Dues::AddForThisRun(DueKind kind, const std::string& userId, const Json& detail) {
  if (std::optional<Due> due = Add(kind, userId, detail)) return *due;
  Log::Error("A due is kept for this run only: the disk refused it");
  // This goes past `Save` on purpose. Since each save writes the whole list, the next one that
  // succeeds brings this due to the disk too.
  dues_.push_back(Due{Device::instance->RandomId(), kind, userId, detail});
  return dues_.back();
}

std::vector<Due> Dues::Of(const std::string& userId, DueKind kind) const {
  std::vector<Due> found = Of(kind);
  std::erase_if(found, [&userId](const Due& due) { return due.userId != userId; });
  return found;
}

std::vector<Due> Dues::Of(DueKind kind) const {
  std::vector<Due> found;
  for (const Due& due : dues_) {
    if (due.kind == kind) found.push_back(due);
  }
  return found;
}

std::optional<Due> Dues::Find(const std::string& id) const {
  const auto due = std::ranges::find(dues_, id, &Due::id);
  if (due == dues_.end()) return std::nullopt;
  return *due;
}

bool Dues::Update(const std::string& id, const Json& detail) {
  return Change(id, [&detail](Due& due) { due.detail = detail; });
}

bool Dues::Assign(const std::string& id, const std::string& userId) {
  return Change(id, [&userId](Due& due) { due.userId = userId; });
}

// Gives false both for an unknown id and for a failed save; in either case the list is as before.
bool Dues::Change(const std::string& id, const std::function<void(Due&)>& change) {
  std::vector<Due> dues = dues_;
  const auto due = std::ranges::find(dues, id, &Due::id);
  if (due == dues.end()) return false;
  change(*due);
  return Save(dues);
}

void Dues::Forget(const std::string& id) {
  std::vector<Due> dues = dues_;
  // Nothing is written when the id is unknown.
  if (std::erase_if(dues, [&id](const Due& due) { return due.id == id; }) == 0) return;
  if (!Save(dues)) Log::Error("An answered due is still on the disk: ", id);
}

Settlement Dues::Settle(const Json& answer, const std::string& userId, DueKind kind,
                        const std::function<bool(const Due&)>& fits) {
  const std::string claimId = answer[CLAIM_ID].Text();
  const auto isAnswered = [&](const Due& due) {
    // An answer without a claim id matches nothing. Account and kind must match as well as the id,
    // and a null `fits` accepts any due.
    return !claimId.empty() && due.id == claimId && due.userId == userId && due.kind == kind && (!fits || fits(due));
  };
  const auto due = std::ranges::find_if(dues_, isAnswered);
  if (due == dues_.end()) return {};
  // A copy is needed, because `Forget` replaces the list and would leave `due` dangling.
  const Due answered = *due;
  // "retry" counts only beside a false "status"; a successful answer is final whatever "retry"
  // says.
  if (!answer["status"].Bool() && answer[RETRY].Bool()) return {ClaimAnswer::PassingFailure, answered};
  Forget(answered.id);
  return {ClaimAnswer::Final, answered};
}

bool Dues::Save(const std::vector<Due>& dues) {
  std::vector<Json> stored;
  for (const Due& due : dues) stored.push_back(Encode(due));
  Preferences& preferences = *Preferences::instance;
  preferences.SetString(PREFS_DUES, Json::Array(stored).Dump());
  if (!preferences.Save()) {
    // What is on the disk stays what it was, in memory too, so that both tell the same.
    std::vector<Json> before;
    for (const Due& due : dues_) before.push_back(Encode(due));
    preferences.SetString(PREFS_DUES, Json::Array(before).Dump());
    return false;
  }
  // Comes last, so that memory never runs ahead of the disk.
  dues_ = dues;
  return true;
}
