// The ledger soak's audit: the server's books against the soak's own.
#include "soak/ledger_audit.h"

#include <algorithm>
#include <iostream>

#include "platform/text.h"
#include "soak/soak.h"
#include "support/fake_server.h"

namespace ledger {

// Reads the whole ledger once, up front, because a referral joins two accounts: the entry "entered
// CODE" stands on the friend's side, while CheckReferrals needs the count on the code owner's
// side. The 8 in substr is the length of "entered ". `server` is kept by reference and must
// outlive the audit, while `rooms` becomes the audit's own copy.
Audit::Audit(const DevServer& server, std::map<std::string, Json> rooms)
    : server_(server), settings_(ParseJson(kSettings)), rooms_(std::move(rooms)) {
  for (const Json& user : server.Get("/inspect/users").Items()) {
    referralCodes_[user["user_id"].Text()] = user["referral_code"].Text();
  }
  for (const Json& entry : server.Get("/inspect/ledger").Items()) {
    const std::string detail = entry["detail"].Text();
    if (entry["cause"].Text() == "referral" && detail.starts_with("entered ")) ++referralsOf_[detail.substr(8)];
  }
}

// Sets `user_` and `entries_` before any check runs, since the checks below read those members
// instead of taking the user as an argument. Both are replaced on each call, while the mismatches
// and public counters add up over all accounts checked by the same audit.
void Audit::Check(const std::string& user, const Account& books) {
  user_ = user;
  entries_ = server_.Get("/inspect/ledger?user_id=" + user).Items();
  if (Soak::instance->trace) {
    for (const Json& entry : entries_) std::cout << user << " " << entry.Dump() << '\n';
  }
  CheckBalances();
  CheckPurchases(books);
  CheckRewards(books);
  CheckRooms(books);
  CheckReferrals();
}

std::vector<Json> Audit::Of(const std::string& cause, const std::string& currency) const {
  std::vector<Json> found;
  for (const Json& entry : entries_) {
    if (entry["cause"].Text() == cause && (currency.empty() || entry["currency"].Text() == currency))
      found.push_back(entry);
  }
  return found;
}

// Amounts are signed, so spending lowers the sum. That is why CheckRewards negates the sum of the
// offline boosts before it compares it with a count of diamonds spent.
int64_t Audit::Sum(const std::vector<Json>& entries) {
  int64_t sum = 0;
  for (const Json& entry : entries) sum += entry["amount"].Long();
  return sum;
}

// A failure is recorded under the current user and the audit goes on, so one call can report
// several mismatches. Code that cannot continue after a failed check has to return or skip by
// itself.
void Audit::Expect(bool holds, const std::string& what) {
  if (!holds) mismatches.push_back(Concat(user_, ": ", what));
}

void Audit::ExpectEqual(int64_t found, int64_t expected, const std::string& what) {
  Expect(found == expected, Concat(what, ": the ledger has ", found, ", the soak expects ", expected));
}

// Holds each currency in two ways: the amounts must add up to the user's balance, and the running
// balance in the last entry must equal it too. The first finds a lost or doubled entry, the second
// a running balance that drifted from the record.
void Audit::CheckBalances() {
  const Json record = server_.Get("/inspect/users/" + user_);
  for (const auto& [currency, field] :
       {std::pair{"coins", "coins"}, {"diamonds", "diamonds"}, {"lucky_rolls", "luckyRolls"}}) {
    std::vector<Json> moves;
    for (const Json& entry : entries_) {
      if (entry["currency"].Text() == currency) moves.push_back(entry);
    }
    const int64_t balance = record[field].Long();
    ExpectEqual(Sum(moves), balance, Concat("the sum of the ", currency));
    // Relies on the entries arriving oldest first. An account with no entry in a currency must
    // have a balance of 0 in it.
    ExpectEqual(moves.empty() ? 0 : moves.back()["balance"].Long(), balance, Concat("the last balance of ", currency));
  }
}

void Audit::CheckPurchases(const Account& books) {
  std::map<std::string, int> credited;
  for (const Json& entry : Of("purchase")) {
    const std::string detail = entry["detail"].Text();
    ++credited[detail.substr(0, detail.find(' '))];
  }
  // The products of both sides are joined, so a credit that nobody bought shows as 1 against 0,
  // and a purchase never credited as 0 against 1. Looping over one side alone would miss one of
  // the two.
  std::set<std::string> products;
  for (const auto& [product, count] : credited) products.insert(product);
  for (const auto& [product, count] : books.bought) products.insert(product);
  for (const std::string& product : products) {
    const auto bought = books.bought.find(product);
    ExpectEqual(credited[product], bought == books.bought.end() ? 0 : bought->second, "purchases of " + product);
  }
}

void Audit::CheckRewards(const Account& books) {
  CheckVideos(books);
  CheckLadder(books);
  CheckAmounts();
  CheckClaims(books);
  ExpectEqual(-Sum(Of("offline_boost")), books.offlineBoostDiamonds, "diamonds for offline boosts");
  // Only a lower bound: more prizes than the wins the soak counted are accepted.
  Expect(std::ssize(Of("league_prize")) >= books.leagueWins, Concat("fewer league prizes than ", books.leagueWins));
}

void Audit::CheckVideos(const Account& books) {
  int doubles = 0;
  int rewards = 0;
  for (const Json& entry : Of("video")) {
    const bool isDouble = entry["detail"].Text() == "double";
    (isDouble ? doubles : rewards) += 1;
    const int64_t amount = settings_[isDouble ? "daily_bonus_coins" : "video_rewards_amount"].Long();
    ExpectEqual(entry["amount"].Long(), amount, Concat("the video at entry ", entry["seq"].Long()));
  }
  ExpectEqual(rewards, books.videos, "videos in the store");
  ExpectEqual(doubles, books.doubles, "videos that doubled a bonus");
}

void Audit::CheckLadder(const Account& books) {
  const std::vector<Json> rungs = settings_["reward_video_ads"].Items();
  std::set<int64_t> climbed;
  for (const Json& entry : Of("video_ladder")) {
    const std::string detail = entry["detail"].Text();
    // Takes the number after the first space. With no space, npos + 1 wraps to 0 and the whole
    // detail is parsed. Text that is no number becomes 0, which the range check below reports
    // before it can be used as an index.
    const int64_t rung = ParseInteger(detail.substr(detail.find(' ') + 1)).value_or(0);
    const std::string what = Concat("ladder ", detail);
    Expect(climbed.insert(rung).second, what + " paid twice");
    if (rung < 1 || rung > std::ssize(rungs)) {
      Expect(false, what + " is no rung");
      continue;
    }
    // Rungs count from 1 and the settings from 0: rung 3 reads index 2, which is 2 diamonds.
    const Json& reward = rungs.at(static_cast<size_t>(rung - 1));
    ExpectEqual(entry["amount"].Long(), ParseInteger(reward["reward_val"].Text()).value_or(-1), what);
    Expect(entry["currency"].Text() == (reward["reward_type"].Int() == kCoinReward ? "coins" : "diamonds"),
           what + " paid in " + entry["currency"].Text());
  }
  // Videos watched beyond the last rung earn nothing more: 10 watched still means 8 rungs climbed.
  ExpectEqual(std::ssize(climbed), std::min(books.ladderVideos, kLadderRungs), "ladder videos");
}

void Audit::CheckAmounts() {
  for (const Json& entry : Of("daily_bonus")) {
    const std::string currency = entry["currency"].Text();
    ExpectEqual(entry["amount"].Long(), settings_[Concat("daily_bonus_", currency)].Long(),
                Concat("the bonus's ", currency, " at entry ", entry["seq"].Long()));
  }
  for (const Json& entry : Of("lucky_roll")) {
    const std::string currency = entry["currency"].Text();
    if (currency == "lucky_rolls") continue;  // the bought roll spent
    const int64_t factor = entry["detail"].Text() == "bought" ? kBoughtRollFactor : 1;
    const std::vector<Json> faces = settings_["lucky_roll_bonus"].Items();
    // Amount, currency and factor must fit the same face. A free roll may pay 500 coins by the
    // face worth 500, and a bought one by the face worth 50 times 10, but a bought roll that paid
    // 150 coins fits none.
    const bool isAFace = std::ranges::any_of(faces, [&](const Json& face) {
      return face["bonus_value"].Long() * factor == entry["amount"].Long() &&
             (face["bonus_type"].Int() == kCoinReward) == (currency == "coins");
    });
    Expect(isAFace, Concat("lucky roll at entry ", entry["seq"].Long(), " paid ", entry["amount"].Long(), " ", currency,
                           ", which no face gives"));
  }
}

void Audit::CheckClaims(const Account& books) {
  for (const char* cause : {"daily_bonus", "lucky_roll"}) CheckClaimsOf(books, cause);
}

void Audit::CheckClaimsOf(const Account& books, const std::string& cause) {
  // A bonus pays coins and diamonds, a bought roll costs a lucky die: one entry of each claim is its credit.
  const auto isCredit = [&cause](const Json& entry) {
    const std::string currency = entry["currency"].Text();
    return entry["cause"].Text() == cause && (cause == "daily_bonus" ? currency == "coins" : currency != "lucky_rolls");
  };
  std::vector<size_t> claims;  // indexes into the books
  for (size_t index = 0; index < books.claims.size(); ++index) {
    if (books.claims[index].cause == cause) claims.push_back(index);
  }
  // Runs parallel to `claims`, not to `books.claims`, so a position here has to go through
  // `claims` to reach the claim itself.
  std::vector<bool> credited(claims.size());
  for (const Json& entry : entries_) {
    if (!isCredit(entry)) continue;
    const int64_t seq = entry["seq"].Long();
    // The newest open claim before the credit, one that ended as expected if there is such.
    const auto newestOpen = [&](bool mayHaveEndedOtherwise) {
      for (size_t open = claims.size(); open-- > 0;) {
        const Claim& claim = books.claims[claims[open]];
        const bool endedOtherwise = claim.refusalSeen || claim.cutShort;
        if (!credited[open] && claim.lastSeq < seq && (mayHaveEndedOtherwise || !endedOtherwise)) return open;
      }
      return claims.size();
    };
    size_t open = newestOpen(false);
    if (open == claims.size()) open = newestOpen(true);
    if (open == claims.size()) {
      Expect(false, Concat(cause, " credited at entry ", seq, " for no claim"));
      continue;
    }
    credited[open] = true;
  }
  int shouldShow = 0;
  for (size_t open = 0; open < claims.size(); ++open) {
    const size_t index = claims[open];
    const Claim& claim = books.claims[index];
    const std::string what = Concat(claim.cause, " claim ", index + 1);
    // A credit outranks the other endings: a claim that was refused and then credited counts as
    // credited, and its result must have been shown.
    if (credited[open]) {
      ++claimsCredited;
      shouldShow += claim.cutShort ? 0 : 1;
    } else if (claim.refusalSeen) {
      ++claimsRefused;
    } else if (claim.cutShort) {
      ++claimsCutShort;
    } else {
      std::string steps;
      for (const std::string& step : claim.steps) steps += "; " + step;
      Expect(false, Concat(what, " neither credited nor refused where the player saw it, after entry ", claim.lastSeq,
                           ": the steps from its tap", steps));
    }
  }
  const auto seen = books.resultsSeen.find(cause);
  const int shown = seen == books.resultsSeen.end() ? 0 : seen->second;
  // Results are counted by cause and not tied to single claims, so this is a lower bound. With
  // three credited claims, one of them cut short, at least two results must have shown.
  Expect(shown >= shouldShow, Concat(shouldShow, " ", cause, " claims credited and not cut short, but their result ",
                                     "showed ", shown, " times"));
}

void Audit::CheckRooms(const Account& books) {
  // Only rooms named in this user's entries are checked. Looking up a cause that a room lacks adds
  // an empty list, so a room with a prize but no bet is reported as having 0 bets.
  std::map<std::string, std::map<std::string, std::vector<Json>>> byRoom;  // room, cause
  for (const char* cause : {"bet", "insurance_premium", "prize", "boost", "gift"}) {
    for (const Json& entry : Of(cause)) {
      const std::string detail = entry["detail"].Text();
      byRoom[detail.substr(0, detail.find(' '))][cause].push_back(entry);
    }
  }
  int64_t insuranceDue = 0;
  int insuredLosses = 0;
  std::string videoInsuredRooms;
  bool isEveryRoomSeen = true;
  for (auto& [room, causes] : byRoom) {
    const std::string where = "room " + room;
    Expect(causes["bet"].size() == 1, Concat(where, ": ", causes["bet"].size(), " bets"));
    Expect(causes["insurance_premium"].size() <= 1, where + ": a premium charged twice");
    const auto taps = [&room](const std::map<std::string, int>& counts) {
      const auto found = counts.find(room);
      return found == counts.end() ? 0 : found->second;
    };
    // The cap applies to the taps: after 5 taps in one room at most 3 boosts may be charged. Fewer
    // than the taps is accepted, as a tap need not end in a charge.
    Expect(std::ssize(causes["boost"]) <= std::min(taps(books.boostTaps), kOnlineBoostsPerMatch),
           Concat(where, ": ", causes["boost"].size(), " boosts for ", taps(books.boostTaps), " taps"));
    Expect(std::ssize(causes["gift"]) <= taps(books.giftTaps),
           Concat(where, ": ", causes["gift"].size(), " gifts for ", taps(books.giftTaps), " taps"));

    // Every room was watched all through the run, so none can be unknown.
    const auto seen = rooms_.find(room);
    if (seen == rooms_.end()) {
      ++roomsUnseen;
      isEveryRoomSeen = false;
      Expect(false, where + " was never seen");
      continue;
    }
    const Json& state = seen->second;
    Expect(state["state"].Text() == "finished", where + " is not over at rest");
    roomsByKind[state["kind"].Text()].insert(room);
    for (const Json& seat : state["players"].Items()) {
      if (seat["user_id"].Text() != user_) continue;
      ExpectEqual(Sum(causes["prize"]), seat["prize"].Long(), where + ": the prize");
      const int insurance = seat["insurance"].Int();
      // Holds in both directions: a seat insured by diamonds needs a premium, and a premium needs
      // such a seat.
      Expect(
          (insurance == kByDiamonds) == !causes["insurance_premium"].empty(),
          Concat(where, ": insurance of kind ", insurance, " with ", causes["insurance_premium"].size(), " premiums"));
      if (books.videoInsuredRooms.contains(room))
        Expect(insurance == kByVideo, Concat(where, ": joined insured by a video, seated with insurance ", insurance));
      // A seat that was left can be paid nothing: a join that a lost answer made twice costs nobody.
      if (insurance == kByVideo && seat["status"].Int() != kLeftStatus) videoInsuredRooms += " " + room;
      if (insurance != 0 && seat["prize"].Long() == 0 && seat["status"].Int() != kLeftStatus) {
        // The cast drops any fraction: a bet of 101 at a share of 0.5 adds 50.
        insuranceDue +=
            static_cast<int64_t>(static_cast<double>(state["bet"].Long()) * settings_["insurance_share"].Number());
        ++insuredLosses;
      }
    }
  }
  // Each seat added one space and its room id, and ids were cut at their first space, so the
  // spaces count the seats.
  const auto videoInsuredSeats = std::ranges::count(videoInsuredRooms, ' ');
  Expect(videoInsuredSeats <= books.insuranceVideos,
         Concat(videoInsuredSeats, " seats insured by ", books.insuranceVideos,
                " insurance videos watched, kept to the end in rooms", videoInsuredRooms));
  // An unseen room adds nothing to `insuranceDue`, so the total would be too low to compare. The
  // losses found are counted as unheld instead.
  if (!isEveryRoomSeen) {
    insuredLossesUnheld += insuredLosses;
    return;
  }
  ExpectEqual(Sum(Of("insurance")), insuranceDue, Concat("insurance payouts for ", insuredLosses, " insured losses"));
  ++payoutAccountsHeld;
  insuredLossesHeld += insuredLosses;
}

void Audit::CheckReferrals() {
  Expect(EnteredCount() <= 1, "more than one referral code entered");
  int64_t owned = 0;
  for (const Json& entry : Of("referral")) {
    const std::string detail = entry["detail"].Text();
    // The number after "owner of " is how many friends that entry pays for, so entries for 2 and 1
    // match three uses of the code.
    if (detail.starts_with("owner of ")) owned += ParseInteger(detail.substr(9)).value_or(0);
  }
  ExpectEqual(owned, referralsOf_[referralCodes_[user_]], "friends paid for");
}

size_t Audit::EnteredCount() const {
  size_t count = 0;
  for (const Json& entry : Of("referral")) count += entry["detail"].Text().starts_with("entered ") ? 1 : 0;
  return count;
}

// The thread starts inside this initializer and calls Look at once, so the mutex and the map must
// already exist. Members are built in the order of their declaration, which puts `thread_` after
// both.
RoomWatch::RoomWatch(const DevServer& server)
    : server_(server), thread_([this](const std::stop_token& stop) { Watch(stop); }) {}

// Looks once more first, so the copy includes what changed since the thread's last round. Look
// takes the mutex itself, so it must be called before the lock here: a std::mutex cannot be locked
// twice by one thread.
std::map<std::string, Json> RoomWatch::Rooms() {
  Look();
  const std::lock_guard lock(mutex_);
  return rooms_;
}

// A stop is noticed only between rounds, so destroying the watch can wait for a request and a
// sleep of 100 ms.
void RoomWatch::Watch(const std::stop_token& stop) {
  for (; !stop.stop_requested(); std::this_thread::sleep_for(kEvery)) Look();
}

// The request is made before the lock is taken, so a slow answer does not block the other thread.
// Rooms are replaced by id and never erased, so one that the server no longer lists keeps its last
// seen state.
void RoomWatch::Look() {
  const std::vector<Json> rooms = server_.Get("/inspect/rooms").Items();
  const std::lock_guard lock(mutex_);
  for (const Json& room : rooms) rooms_.insert_or_assign(room["id"].Text(), room);
}

}  // namespace ledger
