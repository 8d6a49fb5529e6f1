// The books that the ledger soak keeps of what its games did, and the audit that holds the server's to them at rest.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/json.h"
#include "support/dev_server.h"

namespace ledger {

// Quick matches that one roll can end, bonuses that come back, and videos that always pay.
inline constexpr const char* kSettings = R"({
  "start_coins": 100000, "start_diamonds": 1000, "bot_fill_seconds": 1, "turn_seconds": 2,
  "start_positions": [50, 52, 53, 54], "start_with_capture": true,
  "daily_bonus_seconds": 20, "lucky_roll_seconds": 20, "video_reward_seconds": 0, "video_ladder_seconds": 100000,
  "daily_bonus_coins": 500, "daily_bonus_diamonds": 1, "video_rewards_amount": 200, "insurance_share": 0.5,
  "reward_video_ads": [
    {"reward_val": "100", "reward_type": 2}, {"reward_val": "200", "reward_type": 2}, {"reward_val": "2", "reward_type": 1},
    {"reward_val": "400", "reward_type": 2}, {"reward_val": "600", "reward_type": 2}, {"reward_val": "5", "reward_type": 1},
    {"reward_val": "1000", "reward_type": 2}, {"reward_val": "10", "reward_type": 1}],
  "lucky_roll_bonus": [
    {"dice": 1, "bonus_type": 2, "bonus_value": 50}, {"dice": 2, "bonus_type": 1, "bonus_value": 2},
    {"dice": 3, "bonus_type": 2, "bonus_value": 150}, {"dice": 4, "bonus_type": 2, "bonus_value": 250},
    {"dice": 5, "bonus_type": 1, "bonus_value": 5}, {"dice": 6, "bonus_type": 2, "bonus_value": 500}]})";
inline constexpr int kCoinReward = 2;  // the reward kinds of the ladder and the lucky die; 1 is diamonds
inline constexpr int kBoughtRollFactor = 10;
inline constexpr int kByVideo = 1;  // the insurance kinds of a seat
inline constexpr int kByDiamonds = 2;
inline constexpr int kOnlineBoostsPerMatch = 3;
inline constexpr int kLadderRungs = 8;
inline constexpr int kLeftStatus = 1;

// A tap that claims the daily bonus or rolls the lucky die. Its credit is an entry of its cause after `lastSeq`.
struct Claim {
  std::string cause;
  int64_t lastSeq = 0;
  bool refusalSeen = false;
  bool cutShort = false;           // the game was killed before it could show how the claim ended
  std::vector<std::string> steps;  // from the tap to the lobby, to tell what became of a claim that came to nothing
};

// What the soak did for one account, kept apart from the server's ledger.
struct Account {
  std::map<std::string, int> bought;  // by product id
  int videos = 0;                     // watched to their end in the store
  int doubles = 0;                    // watched to their end to double a daily bonus
  int ladderVideos = 0;
  int insuranceVideos = 0;
  std::vector<Claim> claims;
  int offlineBoostDiamonds = 0;
  std::map<std::string, int> boostTaps;  // by room id
  std::map<std::string, int> giftTaps;
  std::map<std::string, int> resultsSeen;   // of claims, by cause: the bonus's chest or the lucky die's prize
  std::set<std::string> videoInsuredRooms;  // those whose insured join the soak saw through
  int leagueWins = 0;
};

// The server's books, held to the soak's own at rest.
class Audit {
 public:
  Audit(const DevServer& server, std::map<std::string, Json> rooms);
  void Check(const std::string& user, const Account& books);

  std::vector<std::string> mismatches;
  int roomsUnseen = 0;
  std::map<std::string, std::set<std::string>> roomsByKind;  // the rooms held to the ledger, by id
  int payoutAccountsHeld = 0;
  int insuredLossesHeld = 0;
  int insuredLossesUnheld = 0;
  int claimsCredited = 0;
  int claimsRefused = 0;
  int claimsCutShort = 0;

 private:
  // The entries of one cause, of any currency unless one is named.
  std::vector<Json> Of(const std::string& cause, const std::string& currency = "") const;
  static int64_t Sum(const std::vector<Json>& entries);

  void Expect(bool holds, const std::string& what);
  void ExpectEqual(int64_t found, int64_t expected, const std::string& what);

  void CheckBalances();
  void CheckPurchases(const Account& books);

  void CheckRewards(const Account& books);

  // Each video in the store pays its amount, and each that doubles a bonus pays the bonus's coins once more.
  void CheckVideos(const Account& books);

  // The ladder never opens again within a run: each rung once, at its own reward.
  void CheckLadder(const Account& books);

  // A bonus pays its coins and diamonds, a lucky roll one face's prize, ten times over for a bought roll.
  void CheckAmounts();

  // Each claim is credited once, or came to nothing with a message that the player saw, or was cut short by a kill. A
  // claim may be credited long after its tap, at a later sign-in of its owner, so each credit goes to the newest claim
  // before it that has none and was neither refused where the player saw it nor cut short, or failing such, to the
  // newest that has none.
  // What was credited and not cut short must have shown its result, the chest or the die.
  void CheckClaims(const Account& books);
  void CheckClaimsOf(const Account& books, const std::string& cause);

  void CheckRooms(const Account& books);
  void CheckReferrals();

  size_t EnteredCount() const;

  const DevServer& server_;
  std::map<std::string, std::string> referralCodes_;
  std::map<std::string, int64_t> referralsOf_;  // by code
  Json settings_;
  std::map<std::string, Json> rooms_;  // by id, as last seen
  std::string user_;
  std::vector<Json> entries_;
};

// Every state of every room that the server has shown, asked all through the run: the server remembers only so many
// finished rooms, and each that an account played is held to the ledger.
class RoomWatch {
 public:
  explicit RoomWatch(const DevServer& server);

  std::map<std::string, Json> Rooms();

 private:
  static constexpr auto kEvery = std::chrono::milliseconds(100);
  void Watch(const std::stop_token& stop);

  void Look();

  const DevServer& server_;
  std::mutex mutex_;
  std::map<std::string, Json> rooms_;
  std::jthread thread_;  // last, so that it stops before the rest goes
};

}  // namespace ledger
