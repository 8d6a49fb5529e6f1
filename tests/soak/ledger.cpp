// Three real games on one development server earn and spend in every way they offer, each on a phone with a guest and
// a Google account. Before any step of any flow a cut link, a killed game or a switch of account may strike. The soak
// keeps its own books of what was done, and at rest holds the server's ledger, and the balances shown, to them.
//
// Each game is played by a thread of its own, so the seed fixes the choices of each but not how they interleave.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <deque>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "lobby/panels/ui_manager.h"
#include "platform/text.h"
#include "server/dues.h"
#include "soak/ledger_audit.h"
#include "soak/soak.h"
#include "soak/views.h"
#include "support/drive_process.h"
#include "support/fake_server.h"

namespace {

using namespace ledger;

constexpr double kSpeed = 20;
constexpr int kDevices = 3;
const std::array<const char*, kDevices> kGoogleAccounts = {"iris@varnelo.example", "omar@varnelo.example",
                                                           "suki@varnelo.example"};
constexpr int kOfflineBoostPrice = 5;
constexpr int kFaultOdds = 2;  // one step in so many, but for one flow in so many, which nothing disturbs
constexpr int kCalmFlowOdds = 4;
constexpr double kStepSeconds = 0.25;
constexpr double kPatience = 8;  // game seconds for a button to be offered
constexpr double kMatchSeconds = 120;
// Real seconds that a game waits at its offer while other games may still take it, and for a guest who took it.
constexpr double kHostSeconds = 45;
constexpr double kGuestSeconds = 30;
constexpr double kSettleSeconds = 6;
constexpr int kLeaguePrizeCoins = 1'000'000;
constexpr int kLooksBeforeTheBackKey = 12;
constexpr std::array kWaysOut = {"Button_Ok",
                                 "Button_Dismiss",
                                 "Button_Later",
                                 "Button_CollectCoinRewards",
                                 "Button_CollectDiamondRewards",
                                 "Button_CollectBonus",
                                 "Button_Collect",
                                 "Button_ClaimBonus",
                                 "Panel_InsuranceRewardsPanel/Button_Claim",
                                 "Panel_LuckyDiceInAppRewardsPanel/Button_Ok",
                                 "Button_Home",
                                 "Button_Close"};

enum class Fault {
  CutBeforeRequest,
  RequestLost,
  AnswerLost,
  CutBeforeCollect,
  CutAtSignIn,
  CutTwice,
  Restart,
  Switch,
  TokenGone,
  FailedOnServer,
  AnswerTwice,
  AnswerLate,
  KillWithin,
  KillAfterAd,
  RefusedWhileWaiting
};
constexpr std::array kFaultNames = {"cut before the request",
                                    "cut with the request",
                                    "cut with the answer",
                                    "cut before collecting",
                                    "cut at the sign-in",
                                    "cut twice",
                                    "kill and restart",
                                    "switch of account",
                                    "stored token removed",
                                    "failed on the server, not finally",
                                    "answer sent twice",
                                    "answer sent late",
                                    "killed within the step",
                                    "killed 0 to 0.3 s after an ad closed",
                                    "sign-in refused with a claim waiting, the other account signs in"};
// The requests of claims, which the server can fail for a while, or answer twice or late.
const std::set<std::string> kEconomyRequests = {
    "request_inapp_verify",     "request_video_rewards",  "request_dailyads_rewards",     "request_insurance_reward",
    "request_dailybonus_claim", "request_rolldice_bonus", "request_booster_dice_computer"};
constexpr double kLongestKillDelay = 0.3;  // game seconds after a tap or after an ad closed
constexpr double kFineStep = 0.02;
constexpr int kKillAfterAdOdds = 4;
constexpr int kLateAnswerSeconds = 6;
constexpr int kLongestRefusedCut = 5;
constexpr int kChallengeOdds = 3;  // of the matches played to their results
// A team's terms are not to be inspected, so an invitation to one names the smallest table, as in quick play.
constexpr int64_t kSmallestTable = 100;
constexpr int64_t kQuickMode = 1;
constexpr const char* kClosedTable = "999999";
// A claim that came to nothing must have told the player so: the server's refusal, or the lost link.
const std::set<std::string> kClaimRefusals = {"Your next bonus is not ready yet.", "You have no lucky dice left.",
                                              "You are not connected to server...",
                                              "Please check your internet connection..."};
constexpr const char* kSessionOver = "Your session has expired. Please sign in again.";
constexpr const char* kPurchaseWaits = "Thank you! Your purchase is safe";
constexpr const char* kPurchaseThanksEnd = " are yours.";
constexpr const char* kRewardsPanelName = "rewardsCollectionPanelParent";
constexpr const char* kRewardsPanel = "rewardsCollectionPanelParent/";
constexpr const char* kGoogleTokenKey = "auth_GoogleToken";
constexpr int kLowDiamonds = 12;  // an insurance and a boost or two
constexpr size_t kStepsKeptOfAClaim = 200;

// What one step of a flow sends, and whether it collects what an answer brought.
struct Moment {
  const char* request = "";
  bool collects = false;
};

struct Figures {
  int flows = 0;
  std::map<std::string, int> flowsByKind;
  std::map<std::string, int> faults;
  std::map<std::string, int> refusalsSeen;
  std::map<std::string, int> resultsLeftBy;        // by the kind of the accepted challenge
  std::map<std::string, int> refusedWhileWaiting;  // by the request whose claim waited
  int switchesAtARefusal = 0;
  int messagesHeld = 0;
  int duesHeld = 0;  // devices whose dues were held at rest
  void Add(const Figures& other) {
    duesHeld += other.duesHeld;
    messagesHeld += other.messagesHeld;
    for (const auto& [kind, count] : other.resultsLeftBy) resultsLeftBy[kind] += count;
    for (const auto& [request, count] : other.refusedWhileWaiting) refusedWhileWaiting[request] += count;
    switchesAtARefusal += other.switchesAtARefusal;
    flows += other.flows;
    for (const auto& [kind, count] : other.flowsByKind) flowsByKind[kind] += count;
    for (const auto& [kind, count] : other.faults) faults[kind] += count;
    for (const auto& [text, count] : other.refusalsSeen) refusalsSeen[text] += count;
  }
  int FaultCount() const {
    int total = 0;
    for (const auto& [kind, count] : faults) total += count;
    return total;
  }
};

bool HasPanel(const View& view, const std::string& name) {
  const std::vector<Json> panels = view.look["panels"].Items();
  return std::ranges::any_of(panels, [&name](const Json& panel) { return panel.Text() == name; });
}

bool ShowsAd(const View& view) { return !view.Text("Sheets/HouseAd").empty(); }

std::string Shown(int64_t amount) { return UIManager::FormatPriceValue(amount); }

// Closing a league touches every account, so one thread does it at a time.
std::mutex leagueMutex;

// The ways into a room that take two games: one opens it and waits, another joins it by its code.
enum class Table { Private, PrivateTeam, TeamCode };

// What one game has opened and waits at, for another to join.
struct Offer {
  Table table = Table::Private;
  std::string code;
  int host = 0;  // the index of the device
  std::string hostUser;
};

// The codes that the games offer one another.
class TableBoard {
 public:
  void Open(const Offer& offer) {
    const std::lock_guard lock(mutex_);
    offers_.push_back(offer);
    waiting_.insert(offer.code);
  }
  // From a guest who could not go through with it, while its host still waits.
  void GiveBack(const Offer& offer) {
    const std::lock_guard lock(mutex_);
    if (waiting_.contains(offer.code)) offers_.push_back(offer);
  }
  // An offer of another game, once: whoever takes it is the guest.
  std::optional<Offer> Take(int guest) {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find_if(offers_, [guest](const Offer& offer) { return offer.host != guest; });
    if (found == offers_.end()) return std::nullopt;
    const Offer offer = *found;
    offers_.erase(found);
    return offer;
  }
  bool IsOpen(const std::string& code) {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(offers_, [&code](const Offer& offer) { return offer.code == code; });
  }
  void Close(const std::string& code) {
    const std::lock_guard lock(mutex_);
    std::erase_if(offers_, [&code](const Offer& offer) { return offer.code == code; });
    waiting_.erase(code);
  }

 private:
  std::mutex mutex_;
  std::vector<Offer> offers_;
  std::set<std::string> waiting_;  // the codes whose hosts wait
};
TableBoard tableBoard;
// The games that may still take an offer: those that play their flows and are not waiting at an offer of their own.
std::atomic<int> possibleGuests = kDevices;

constexpr std::array kGuestFlows = {"private room, joined", "private team room, joined", "team code room, joined"};

class Device {
 public:
  Device(const DevServer& server, int index, int64_t seed)
      : game(server, static_cast<int>(seed) * kDevices + index, {"--ads", "on"}),
        server_(server),
        email_(kGoogleAccounts.at(index)),
        index_(index),
        chance_(seed * kDevices + index) {}

  // Both accounts exist from the start, and the guest is signed in.
  void SetUp() {
    TapWhenOffered("Button_Allow");
    TapWhenOffered("Button_GuestLogin");
    ToTheLobby();
    accounts_[0] = SignedInUser();
    SignInAs(1);
    SignInAs(0);
  }

  void PlayFlow() {
    using FlowFunction = void (Device::*)();
    static const std::vector<std::pair<const char*, FlowFunction>> kFlows = {
        {"coins", &Device::BuyCoins},
        {"diamonds", &Device::BuyDiamonds},
        {"lucky dice", &Device::BuyRolls},
        {"daily bonus", &Device::DailyBonus},
        {"lucky roll", &Device::LuckyRoll},
        {"store video", &Device::StoreVideo},
        {"video ladder", &Device::Ladder},
        {"random room", &Device::RandomRoom},
        {"room low on diamonds", &Device::LowOnDiamonds},
        {"team room", &Device::TeamRoom},
        {"private room", &Device::PrivateRoom},
        {"private team room", &Device::PrivateTeamRoom},
        {"team code room", &Device::TeamCodeRoom},
        {"offline boosts", &Device::OfflineBoosts},
        {"referral", &Device::Referral},
        {"league prize", &Device::LeaguePrize},
        {"purchases across a refused session", &Device::BuyAcrossARefusedSession},
        {"insured room left by a challenge", &Device::InsuredRoomLeftByAChallenge},
    };
    auto [kind, flow] = chance_.AnyOf(kFlows);
    isCalm_ = chance_.OneIn(kCalmFlowOdds);
    killAfterTap_ = brokenOff_ = false;
    cutAfterTap_ = 0;
    // What another game has opened is joined first, so that no game waits long for a guest.
    const std::optional<Offer> offer = tableBoard.Take(index_);
    if (offer) kind = kGuestFlows.at(static_cast<size_t>(offer->table));
    ++figures.flows;
    ++figures.flowsByKind[kind];
    Trace(kind);
    const int faultsBefore = figures.FaultCount();
    if (offer) {
      Join(*offer);
    } else {
      (this->*flow)();
    }
    ToTheLobby();
    SettleClaim();
    // After a flow that nothing disturbed, the header must come to show the server's balances by itself.
    if (figures.FaultCount() == faultsBefore) CompareShown(mismatches, Concat(" after ", kind));
  }

  // Every account of the phone signs in once more and gets what it is owed. Then the header must show the server's.
  void Rest() {
    for (const std::string& user : accounts_) server_.Post("/inspect/faults", {{"user_id", user}});
    switchAtTheLoginPanel_ = false;
    ToTheLobby();
    const int first = current_;
    for (const int account : {1 - first, first}) {
      // An account whose diamonds were spent elsewhere since its last sign-in here shows what it was last told, until
      // the sign-in that follows.
      if (untold_.at(current_)) {
        Trace("(not told of the diamonds spent elsewhere: held after its sign-in)");
      } else {
        CompareShown(mismatches, " at rest");
      }
      SignInAs(account);
    }
    CompareShown(mismatches, " at rest, signed in again");
    ExpectNoDues();
  }

  // Both accounts have signed in since the last fault, so the device owes the server nothing more. A game that never
  // kept a due has no list of them to hold, and is not counted.
  void ExpectNoDues() {
    Json dues;
    bool isKept = false;
    const auto isEmpty = [this, &dues, &isKept](const View&) {
      const Json preferences = Json::Parse(game.folder.Read("preferences.json")).value_or(Json());
      isKept = preferences.Has(Dues::PREFS_DUES);
      dues = Json::Parse(preferences[Dues::PREFS_DUES].Text()).value_or(Json());
      return dues.Items().empty();
    };
    if (!WaitFor(isEmpty, kSettleSeconds))
      mismatches.push_back(Concat(email_, "'s game keeps dues at rest: ", dues.Dump()));
    figures.duesHeld += isKept ? 1 : 0;
  }

  std::string Report() const {
    std::string report;
    for (const std::string& step : trail_) report += "  " + step + '\n';
    const std::string log = game.Log();
    return report + log.substr(log.size() - std::min<size_t>(log.size(), 2000));
  }

  const std::array<std::string, 2>& UserIds() const { return accounts_; }

  DriveProcess game;
  std::map<std::string, Account> books;  // by user id
  Figures figures;
  std::vector<std::string> mismatches;

 private:
  // --- The flows -----------------------------------------------------------------------------------------------

  void Buy(const char* shelf, const char* product, const char* productId, const char* collect) {
    if (!Step({}) || !TapWhenOffered("Button_Store") || (*shelf && !TapWhenOffered(shelf))) return;
    if (!Step({}) || !TapWhenOffered(product)) return;
    if (!Step({"request_inapp_verify"})) return;
    const std::string buyer = Current();
    if (!TapWhenOffered("Button_Confirm")) return;
    ++books[buyer].bought[productId];
    if (Step({.collects = true})) TapWhenOffered(collect);
  }

  void BuyCoins() { Buy("", "5,000_$0.99", "coins_5000", "Button_CollectCoinRewards"); }
  void BuyDiamonds() { Buy("Button_GetDiamonds", "120_$1.99", "diamonds_120", "Button_CollectDiamondRewards"); }

  // The Google account pays, and the link drops with its receipt. At the reconnect the server refuses its session as
  // no longer valid, so the receipt waits while the player signs in to the guest from the login panel and buys too.
  // Then the Google account signs in again, and its receipt goes out. Each purchase is held to its buyer at rest.
  // (A guest whose session is refused has lost its account with it, so the refused account is the Google one.)
  void BuyAcrossARefusedSession() {
    switchAtTheLoginPanel_ = false;
    if (current_ != 1) SignInAs(1);
    const std::string first = Current();
    Cut({{"cut_on", "request_inapp_verify"}, {"refuse_sign_in", 1}});
    if (!TapWhenOffered("Button_Store") || !TapWhenOffered("5,000_$0.99") || !TapWhenOffered("Button_Confirm")) {
      server_.Post("/inspect/faults", {{"user_id", first}});
      return;
    }
    ++books[first].bought["coins_5000"];
    ++figures.faults["sign-in refused"];
    const auto refused = [](const View& view) { return view.Text("Text_DialogueMessage") == kSessionOver; };
    if (!WaitFor(refused, 20)) return mismatches.push_back(first + ": no refusal shown after paying");
    Tap("Button_Ok");
    sessionRefusedSeen_ = false;
    if (!WaitFor([](const View& view) { return view.TopPanel() == "loginPanel"; }, 10))
      return mismatches.push_back(first + ": no login panel after the refusal");
    if (!Step({})) return;
    Tap("Button_GuestLogin");
    current_ = 0;
    ToTheLobby();
    if (const std::string id = SignedInUser(); id != Current())
      throw std::runtime_error(Concat("signed in as ", id, " for ", Current(), " from the login panel"));
    BuyCoins();
    ToTheLobby();
    if (current_ != 1) SignInAs(1);
  }

  void BuyRolls() {
    if (!Step({}) || !TapWhenOffered("Button_LuckyDice")) return;
    if (!Step({"request_inapp_verify"})) return;
    const std::string buyer = Current();
    if (!TapWhenOffered("Button_Buy") || !TapWhenOffered("Button_Confirm")) return;
    ++books[buyer].bought["lucky_rolls_5"];
    if (Step({.collects = true})) TapWhenOffered("Panel_LuckyDiceInAppRewardsPanel/Button_Ok");
  }

  void DailyBonus() {
    if (!Step({}) || !TapWhenOffered("Button_DailyBonus")) return;
    if (!Step({"request_dailybonus_claim"}) || !TapClaim("daily_bonus", "Button_ClaimBonus")) return;
    if (chance_.OneIn(2)) {
      if (!Step({"request_video_rewards"}) || !TapWhenOffered("Button_DoubleUpWatchVideo")) return;
      if (!WatchAd(books[Current()].doubles, "request_video_rewards")) return;
    }
    if (Step({.collects = true})) TapWhenOffered("Button_CollectBonus");
  }

  void LuckyRoll() {
    if (!Step({}) || !TapWhenOffered("Button_LuckyDice")) return;
    if (!Step({"request_rolldice_bonus"}) || !TapClaim("lucky_roll", "Button_Roll")) return;
    if (Step({.collects = true})) TapWhenOffered("Button_Collect");
  }

  void StoreVideo() {
    if (!Step({}) || !TapWhenOffered("Button_Store")) return;
    if (!Step({"request_video_rewards"}) || !TapWhenOffered("Button_WatchVideo")) return;
    if (WatchAd(books[Current()].videos, "request_video_rewards") && Step({.collects = true}))
      TapWhenOffered("Button_CollectCoinRewards");
  }

  void Ladder() {
    if (!Step({}) || !TapWhenOffered("Button_DailyVideos")) return;
    if (!Step({"request_dailyads_rewards"}) || !TapWhenOffered("Button_WatchVideo")) return;
    if (!WatchAd(books[Current()].ladderVideos, "request_dailyads_rewards") || !Step({.collects = true})) return;
    if (!TapWhenOffered("Button_CollectCoinRewards", 2)) TapWhenOffered("Button_CollectDiamondRewards", 2);
  }

  // The server's diamonds drop to fewer than an insurance and a few boosts cost, as if spent on another phone. Insured
  // joins and boosts that the account cannot pay are refused. When the game has learnt the balance at a sign-in, the
  // header must show the server's after them, faults or not; when it has not, the server refuses it, and only at rest
  // is the header held to the server's.
  void LowOnDiamonds() {
    server_.Post("/inspect/users/" + Current(), {{"diamonds", chance_.Pick(kLowDiamonds)}});
    const bool isKnown = chance_.OneIn(2);
    if (isKnown) {
      Restart();
    } else {
      ++figures.faults["diamonds spent elsewhere"];
      untold_.at(current_) = true;
    }
    ToTheLobby();
    RandomRoom();
    ToTheLobby();
    if (isKnown) CompareShown(mismatches, " after a room low on diamonds");
  }

  // An insured match whose results are left by accepting a challenge, which must leave its payout due all the same.
  void InsuredRoomLeftByAChallenge() {
    mustInsure_ = leaveByChallenge_ = true;
    RandomRoom();
    mustInsure_ = leaveByChallenge_ = false;
  }

  void RandomRoom() {
    if (!Step({}) || !TapWhenOffered("Button_PlayOnline")) return;
    if (!TapWhenOffered("Toggle_Quick") || !TapWhenOffered(chance_.OneIn(2) ? "Button_2Player" : "Button_4Player"))
      return;
    const int insurance = mustInsure_ ? 1 + chance_.Pick(2) : chance_.Pick(3);
    if (!Step({"request_join"})) return;
    if (insurance == 0 && !TapWhenOffered("Button_Play")) return;
    if (insurance > 0 && !TapWhenOffered("Button_PlayWithInsurance")) return;
    if (insurance == 1 && !TapWhenOffered("Button_SpendDiamond")) return;
    if (insurance == 2) {
      if (!TapWhenOffered("Button_WatchVideoAd") || !WatchAd(books[Current()].insuranceVideos, "request_join")) return;
    }
    EnterRoom(insurance == 2);
  }

  void TeamRoom() {
    if (!Step({}) || !TapWhenOffered("Button_TeamUp") || !TapWhenOffered("Toggle_Quick")) return;
    if (Step({"reqTeamFindRoom"}) && TapWhenOffered("Button_Play")) EnterRoom(/*videoInsured=*/false);
  }

  // Opens a table, and starts it once another game has joined it.
  void PrivateRoom() {
    if (!Step({}) || !TapWhenOffered("Button_PlayWithFriends")) return;
    if (!Step({"friend_create_room"}) || !TapWhenOffered("Button_Play")) return;
    if (!WaitFor([](const View& view) { return view.CanTap("Button_InvitePlayerAt_1"); }, 10)) return;
    const Offer offer{Table::Private, Look().Text("Text_RoomCode"), index_, Current()};
    if (!AwaitGuest(offer, [](const View& view) { return view.CanTap("Button_StartGame"); })) return;
    if (Step({"friend_request_game_start"}) && TapWhenOffered("Button_StartGame")) EnterRoom(/*videoInsured=*/false);
  }

  // Opens a private team room for another game. The seats that no game takes go to the server's players, as if
  // friends had come.
  void PrivateTeamRoom() {
    if (!Step({}) || !TapWhenOffered("Button_PlayWithFriends") || !TapWhenOffered("Toggle_TeamUpMode")) return;
    if (!Step({"reqCreateTeamFriendRoom"}) || !TapWhenOffered("Button_Play")) return;
    if (!WaitFor([](const View& view) { return view.Text("Text_RoomCode").starts_with('0'); }, 10)) return;
    const Offer offer{Table::PrivateTeam, Look().Text("Text_RoomCode"), index_, Current()};
    const std::string room = server_.Get("/inspect/users/" + Current())["room_id"].Text();
    AwaitGuest(offer, [this, &room](const View&) { return HumansIn(room) >= 2; });
    const std::vector<Json> rooms = server_.Get("/inspect/rooms").Items();
    const bool isWaiting = std::ranges::any_of(
        rooms, [&room](const Json& state) { return state["id"].Text() == room && state["state"].Text() == "waiting"; });
    if (!room.empty() && isWaiting && HumansIn(room) > 0) server_.Post("/inspect/rooms/" + room + "/fill");
    EnterRoom(/*videoInsured=*/false);
  }

  // Forms a team, and plays with the partner who joins it by its code.
  void TeamCodeRoom() {
    if (!Step({}) || !TapWhenOffered("Button_TeamUp") || !TapWhenOffered("Toggle_Quick")) return;
    if (!Step({"reqTeamCreate"}) || !TapWhenOffered("Button_CreateTeam")) return;
    constexpr std::string_view kCaption = "Team Code : ";
    const auto showsCode = [kCaption](const View& view) { return view.Text("Text_TeamCode").starts_with(kCaption); };
    if (!WaitFor(showsCode, 10)) return;
    const Offer offer{Table::TeamCode, Look().Text("Text_TeamCode").substr(kCaption.size()), index_, Current()};
    if (AwaitGuest(offer, [](const View& view) { return view.Screen() == "online"; }))
      EnterRoom(/*videoInsured=*/false);
  }

  // Takes a seat at what another game has offered, by its code on the keypad.
  void Join(const Offer& offer) {
    const bool isTeamCode = offer.table == Table::TeamCode;
    const std::array requests = {"friend_join_room", "reqJoinTeamFriendRoom", "reqTeamJoin"};
    const bool reached = Step({}) && TapWhenOffered(isTeamCode ? "Button_TeamUp" : "Button_PlayWithFriends") &&
                         TapWhenOffered("Button_Join");
    if (reached) {
      for (const char digit : offer.code) Tap(Concat("Panel_Keypad/Button_", digit));
    }
    const bool joined = reached && Step({requests.at(static_cast<size_t>(offer.table))}) &&
                        TapWhenOffered("Button_JoinRoom") && EnterRoom(/*videoInsured=*/false);
    if (!joined) tableBoard.GiveBack(offer);
  }

  // Offers a table or team to the other games, and waits until a guest has come, as `hasCome` tells, or until no game
  // is left that could come. True when one came.
  bool AwaitGuest(const Offer& offer, const std::function<bool(const View&)>& hasCome) {
    tableBoard.Open(offer);
    --possibleGuests;
    bool came = false;
    std::optional<std::chrono::steady_clock::time_point> taken;
    const bool isOver = WaitFor(
        [&](const View& view) {
          came = hasCome(view);
          if (tableBoard.IsOpen(offer.code)) {
            taken.reset();
          } else if (!taken) {
            taken = std::chrono::steady_clock::now();
          }
          const bool isLate =
              taken && std::chrono::steady_clock::now() - *taken > std::chrono::duration<double>(kGuestSeconds);
          return came || isLate || (!taken && possibleGuests == 0);
        },
        kHostSeconds);
    tableBoard.Close(offer.code);
    ++possibleGuests;
    Trace(came     ? "(a guest came)"
          : taken  ? "(the guest did not come)"
          : isOver ? "(no game is left to come)"
                   : "(no guest came in time)");
    return came;
  }

  // The players of a room who are not the server's.
  int HumansIn(const std::string& room) const {
    for (const Json& state : server_.Get("/inspect/rooms").Items()) {
      if (state["id"].Text() != room) continue;
      const std::vector<Json> players = state["players"].Items();
      return static_cast<int>(std::ranges::count_if(players, [](const Json& seat) { return !seat["bot"].Bool(); }));
    }
    return 0;
  }

  // False when the match screen never came.
  // After a challenge accepted at the results of room `left`, the room must be another.
  bool EnterRoom(bool videoInsured, const std::string& left = "") {
    const std::string user = Current();
    std::string room;
    const auto entered = [&](const View& view) {
      if (view.Screen() != "online") return false;
      room = server_.Get("/inspect/users/" + user)["room_id"].Text();
      return left.empty() || (!room.empty() && room != left);
    };
    if (!WaitFor(entered, 30)) return false;
    if (videoInsured && !room.empty()) books[user].videoInsuredRooms.insert(room);
    PlayMatch(room);
    return true;
  }

  void PlayMatch(const std::string& room) {
    bool isOver = false;
    for (double played = 0; played < kMatchSeconds && !isOver; played += kStepSeconds) {
      const View view = Look();
      isOver = view.TopPanel().starts_with("gameOver");
      if (isOver) break;
      if (view.Screen() != "online") return;
      if (view.CanTap("DiceHandller") && chance_.OneIn(3) && Step({"request_booster_dice"})) {
        if (Tap("Button_BoostDice") && Tap("Button_LowDices") && Tap("DiceHandller"))
          ++books[Current()].boostTaps[room];
      } else if (view.CanTap("Profile2/Button_GiftBox") && chance_.OneIn(20) && Step({"send_gift"})) {
        if (Tap("Profile2/Button_GiftBox") && Tap(Concat("Gift_", chance_.Pick(5)))) ++books[Current()].giftTaps[room];
      }
      Wait(kStepSeconds);
    }
    if (!Step({"request_insurance_reward", true})) return;
    if (isOver && !isAtAChallenge_ && (leaveByChallenge_ || chance_.OneIn(kChallengeOdds)))
      return LeaveByChallenge(room);
    Do("back");
    TapWhenOffered("Panel_InsuranceRewardsPanel/Button_Claim", kPatience);
  }

  // While the results show, a friend's challenge or team invitation comes, and the player accepts it and leaves them:
  // for the table that another game offers, when one does, and otherwise for one that has closed meanwhile. The server
  // sends it as it would for friends, whom the soak's accounts are not.
  void LeaveByChallenge(const std::string& room) {
    const std::optional<Offer> offer = tableBoard.Take(index_);
    const Json challenge = ChallengeTo(offer);
    const std::string kind = challenge["req_type"].Text();
    Trace(Concat("(a challenge ", kind, " to ", challenge["room_code"].Text(), ")"));
    // Over a link that is down the server would push it instead, which a desktop does not show.
    const bool sent =
        WaitFor([this](const View&) { return IsOnline(); }, kSettleSeconds) && Emit("challenge_received", challenge);
    const bool accepted = sent && TapWhenOffered("Button_AcceptRequest") && TapWhenOffered("Button_Yes");
    if (!accepted) {
      if (offer) tableBoard.GiveBack(*offer);
      return;
    }
    ++figures.resultsLeftBy[Concat(kind, offer ? "" : " to a closed table")];
    const std::string user = Current();
    const auto hasLeft = [this, &user, &room](const View&) {
      return server_.Get("/inspect/users/" + user)["room_id"].Text() != room;
    };
    if (!WaitFor(hasLeft, 20))
      return mismatches.push_back(Concat(user, ": still in room ", room, " after a challenge"));
    if (!offer) return;
    isAtAChallenge_ = true;
    if (!EnterRoom(/*videoInsured=*/false, room)) tableBoard.GiveBack(*offer);
    isAtAChallenge_ = false;
  }

  // What the server sends for an invitation to the table of `offer`, or to one that no longer is.
  Json ChallengeTo(const std::optional<Offer>& offer) {
    static constexpr std::array kKinds = {"SOLOFRIEND", "TEAMFRIEND", "TEAMRANDOM"};
    const Table table = offer ? offer->table : static_cast<Table>(chance_.Pick(std::ssize(kKinds)));
    int64_t bet = kSmallestTable;
    int64_t mode = kQuickMode;
    for (const Json& state : server_.Get("/inspect/rooms").Items()) {
      if (!offer || state["code"].Text() != offer->code) continue;
      bet = state["bet"].Long();
      mode = state["mode"].Long();
    }
    const std::string sender = offer ? offer->hostUser : "";
    return {{"sender_username", offer ? server_.Get("/inspect/users/" + sender)["name"].Text() : "A friend"},
            {"sender_userid", sender},
            {"room_code", offer ? offer->code : kClosedTable},
            {"room_coin", std::to_string(bet)},
            {"user_dp_id", "1"},
            {"game_mode", mode},
            {"fb_token", ""},
            {"req_type", kKinds.at(static_cast<size_t>(table))},
            {"profile_picurl", ""}};
  }

  void OfflineBoosts() {
    if (!Step({}) || !TapWhenOffered("Button_Computer") || !TapWhenOffered("Button_Play")) return;
    const int boosts = 1 + chance_.Pick(3);
    for (int boost = 0; boost < boosts; ++boost) {
      if (!Step({"request_booster_dice_computer"}) || !TapWhenOffered("DiceHandller")) return;
      const std::string left = Look().Text("Text_RemainCounter");
      if (!Tap("Button_BoostDice") || !Tap("Button_LowDices")) return;
      if (Look().Text("Text_RemainCounter") != left) books[Current()].offlineBoostDiamonds += kOfflineBoostPrice;
      if (!Tap("DiceHandller")) return;
      Wait(1);
    }
    Do("back");
    TapWhenOffered("Button_Yes");
  }

  void Referral() {
    const std::string own = server_.Get("/inspect/users/" + Current())["referral_code"].Text();
    std::vector<std::string> codes;
    for (const Json& user : server_.Get("/inspect/users").Items()) {
      if (user["referral_code"].Text() != own) codes.push_back(user["referral_code"].Text());
    }
    if (!Step({}) || !TapWhenOffered("Button_Refer") || !TapWhenOffered("Button_EnterReferralCode")) return;
    Do("type " + chance_.AnyOf(codes));
    if (!Step({"request_referral"}) || !TapWhenOffered("Button_Submit")) return;
    if (Step({.collects = true})) TapWhenOffered("Button_ClaimBonus");
  }

  // The prize is handed over at once in the lobby, and otherwise at the next sign-in.
  void LeaguePrize() {
    {
      const std::lock_guard lock(leagueMutex);
      server_.Post("/inspect/users/" + Current(), {{"weekCoins", kLeaguePrizeCoins}});
      server_.Post("/inspect/close-league");
      ++books[Current()].leagueWins;
    }
    if (Step({.collects = true})) TapWhenOffered("Button_ClaimBonus");
  }

  // Taps a claim of the daily bonus or a lucky roll, once it is offered, and keeps what the ledger held before it.
  bool TapClaim(const char* cause, const std::string& button) {
    if (!WaitFor([&button](const View& view) { return view.CanTap(button); }, kPatience / kSpeed + 5)) return false;
    const std::vector<Json> entries = server_.Get("/inspect/ledger?user_id=" + Current()).Items();
    const std::string user = Current();
    std::vector<Claim>& claims = books[user].claims;
    // Open before the tap, which a kill may follow at once.
    claims.push_back({.cause = cause, .lastSeq = entries.empty() ? 0 : entries.back()["seq"].Long()});
    openClaim_ = {.user = user, .index = claims.size() - 1, .messagesBefore = messagesSeen_.size()};
    if (Tap(button)) return true;
    books[user].claims.pop_back();
    openClaim_.reset();
    return false;
  }

  // Back in the lobby after the flow of a claim: whether the player was told that it came to nothing.
  void SettleClaim() {
    if (!openClaim_) return;
    Claim& claim = books[openClaim_->user].claims.at(openClaim_->index);
    for (size_t seen = openClaim_->messagesBefore; seen < messagesSeen_.size(); ++seen)
      claim.refusalSeen = claim.refusalSeen || kClaimRefusals.contains(messagesSeen_[seen]);
    claim.steps = std::move(openClaim_->steps);
    openClaim_.reset();
  }

  // --- Faults --------------------------------------------------------------------------------------------------

  // Before a step: at random, one fault that fits it. False when the flow cannot go on.
  bool Step(const Moment& moment) {
    if (brokenOff_) return false;
    if (isCalm_ || !chance_.OneIn(kFaultOdds)) return true;
    std::vector<Fault> fitting = {Fault::CutAtSignIn, Fault::CutTwice, Fault::Restart, Fault::Switch,
                                  Fault::KillWithin};
    if (current_ == 1) fitting.push_back(Fault::TokenGone);
    if (*moment.request)
      fitting.insert(fitting.end(), {Fault::CutBeforeRequest, Fault::RequestLost, Fault::AnswerLost});
    if (kEconomyRequests.contains(moment.request))
      fitting.insert(fitting.end(), {Fault::FailedOnServer, Fault::AnswerTwice, Fault::AnswerLate});
    // A guest whose session is refused has lost its account with it, so only the Google account's is.
    if (kEconomyRequests.contains(moment.request) && current_ == 1) fitting.push_back(Fault::RefusedWhileWaiting);
    if (moment.collects) fitting.push_back(Fault::CutBeforeCollect);
    const Fault fault = chance_.AnyOf(fitting);
    // These two strike only after the flow's next tap, and are counted when they do.
    if (fault == Fault::KillWithin) return killAfterTap_ = true;
    if (fault == Fault::RefusedWhileWaiting) return RefuseWhileWaiting(moment);
    Count(fault, moment.request);
    const int seconds = 1 + chance_.Pick(4);
    switch (fault) {
      case Fault::CutBeforeRequest:
      case Fault::CutBeforeCollect: return Cut({{"cut_seconds", seconds}});
      case Fault::RequestLost: return Cut({{"cut_on", moment.request}});
      case Fault::AnswerLost: return Cut({{"cut_on", moment.request}, {"cut_answered", 1}});
      case Fault::CutAtSignIn: return Cut({{"cut_seconds", 0}, {"cut_on", "get_userdata"}});
      case Fault::CutTwice: return Cut({{"cut_seconds", 0}, {"cut_on", "get_userdata"}, {"cut_answered", 1}});
      case Fault::FailedOnServer: return Cut({{"fail_on", moment.request}});
      case Fault::AnswerTwice: return Cut({{"repeat_on", moment.request}});
      case Fault::AnswerLate:
        return Cut({{"delay_on", moment.request}, {"delay_seconds", 1 + chance_.Pick(kLateAnswerSeconds)}});
      case Fault::KillWithin:
      case Fault::KillAfterAd:
      case Fault::RefusedWhileWaiting: break;
      case Fault::Restart: Restart(); return false;
      case Fault::Switch:
        ToTheLobby();
        SignInAs(1 - current_);
        return false;
      case Fault::TokenGone: ForgetToken(); return false;
    }
    return true;
  }

  // The link drops with the claim that the step makes waiting, in one of three ways: the request lost, its answer lost,
  // or the link down for a while before it. The next sign-in that reaches the server is refused as an expired session,
  // and the player signs in to the guest from the login panel: nothing of the Google account's may go under it.
  bool RefuseWhileWaiting(const Moment& moment) {
    switchAtTheLoginPanel_ = true;
    switch (chance_.Pick(3)) {
      case 0:
        Count(Fault::RefusedWhileWaiting, moment.request);
        return Cut({{"cut_on", moment.request}, {"refuse_sign_in", 1}});
      case 1:
        Count(Fault::RefusedWhileWaiting, moment.request);
        return Cut({{"cut_on", moment.request}, {"cut_answered", 1}, {"refuse_sign_in", 1}});
      default: break;
    }
    // Cut after the request has gone out, so that its claim waits for the link.
    cutAfterTap_ = 1 + chance_.Pick(kLongestRefusedCut);
    requestAfterTap_ = moment.request;
    return true;
  }

  void Count(Fault fault, const std::string& request = "") {
    ++figures.faults[kFaultNames.at(static_cast<size_t>(fault))];
    if (fault == Fault::RefusedWhileWaiting) ++figures.refusedWhileWaiting[request];
    Trace(Concat("fault: ", kFaultNames.at(static_cast<size_t>(fault)), " ", request));
  }

  // Just after a tap of the flow, a fault that a step planned: a kill at a random instant of the next few tenths of a
  // second, or the link cut while the request of the tap is on its way.
  void StrikeAfterTap() {
    if (std::exchange(killAfterTap_, false)) KillWithin();
    if (const int seconds = std::exchange(cutAfterTap_, 0); seconds > 0) {
      Count(Fault::RefusedWhileWaiting, requestAfterTap_);
      Cut({{"cut_seconds", seconds}, {"refuse_sign_in", 1}});
    }
  }

  // Lets a random part of the next few tenths of a second pass, and kills the game then. The flow breaks off.
  void KillWithin(Fault fault = Fault::KillWithin) {
    Count(fault);
    const double delay = chance_.Pick(static_cast<int>(kLongestKillDelay * 1000) + 1) / 1000.0;
    Do(Concat("wait ", delay));
    Trace(Concat("(killed ", delay, " s later)"));
    brokenOff_ = true;
    Restart();
  }

  bool Cut(const Json& faults) {
    server_.Post("/inspect/faults", With(faults, {{"user_id", Current()}}));
    return true;
  }

  void Restart() {
    Trace("(restart)");
    watching_ = nullptr;
    if (openClaim_) books[openClaim_->user].claims.at(openClaim_->index).cutShort = true;
    game.Restart();
  }

  // While the game is down, the Google account's session token goes from the protected store. The game must have the
  // player sign in to that same account again, and make no guest in its place.
  void ForgetToken() {
    Trace("(the stored token removed)");
    game.Kill();
    std::vector<Json::Member> kept;
    for (const Json::Member& secret : Json::Parse(game.folder.Read("secrets.json")).value_or(Json()).Members()) {
      if (secret.first != kGoogleTokenKey) kept.push_back(secret);
    }
    game.folder.Write("secrets.json", Json::Object(kept).Dump());
    Restart();
    ToTheLobby();
    if (const std::string id = SignedInUser(); id != Current())
      throw std::runtime_error(Concat("signed in as ", id, " for ", Current(), " once its token was gone"));
  }

  // --- Playing ------------------------------------------------------------------------------------------------

  // The ad plays to its end, unless a fault strikes on the way. A video that was watched to its end is counted, also
  // when it ends on the way back to the lobby.
  // `request` is what the game sends once the ad has ended.
  bool WatchAd(int& watched, const char* request) {
    if (!WaitFor(ShowsAd, 10)) return false;
    watching_ = &watched;
    if (!Step({request})) return false;
    if (!isCalm_ && chance_.OneIn(kKillAfterAdOdds)) return KillAfterTheAd();
    return WaitFor([this](const View& view) { return !ShowsAd(view) && SawAdEnd(); }, 20);
  }

  // Lets the ad run to its last second, then steps finely until it has closed, so that the kill falls within a few
  // tenths of a second of the close, as the player's would. The video was watched to its end.
  bool KillAfterTheAd() {
    const auto lastSecond = [](const View& view) {
      return !ShowsAd(view) || view.Text("Sheets/HouseAd/Text_Countdown").ends_with(" 1");
    };
    if (!WaitFor(lastSecond, 20)) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ShowsAd(Look())) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Wait(kFineStep);
    }
    if (!SawAdEnd()) return false;
    KillWithin(Fault::KillAfterAd);
    return false;
  }

  // True when an ad was being watched; counts it.
  bool SawAdEnd() {
    if (watching_ == nullptr) return false;
    ++*std::exchange(watching_, nullptr);
    return true;
  }

  void SignInAs(int account) {
    Trace(Concat("(sign in as ", account == 0 ? "the guest" : email_, ")"));
    ToTheLobby();
    if (!TapWhenOffered("Button_Setting") || !TapWhenOffered("Button_FacebookLogOut")) {
      Restart();
      ToTheLobby();
      TapWhenOffered("Button_Setting");
      TapWhenOffered("Button_FacebookLogOut");
    }
    if (account == 0) {
      TapWhenOffered("Button_GuestLogin");
    } else {
      TapWhenOffered("Button_GoogleLogin");
      TapWhenOffered(Concat("Button_Account_", email_));
    }
    current_ = account;
    ToTheLobby();  // which may sign in to the guest instead, at a refusal of the Google account's session
    const std::string id = SignedInUser();
    Trace("(signed in as " + id + ")");
    untold_.at(current_) = false;
    if (accounts_[current_].empty()) accounts_[current_] = id;
    if (id != accounts_[current_]) throw std::runtime_error(Concat("signed in as ", id, " for ", accounts_[current_]));
  }

  // The id that the game keeps of its last sign-in.
  std::string SignedInUser() const {
    return Json::Parse(game.folder.Read("preferences.json")).value_or(Json())["userId"].Text();
  }

  const std::string& Current() const { return accounts_.at(current_); }

  // From wherever the game has got to, back to the idle lobby, signed in, with nothing on the way.
  void ToTheLobby() {
    int idleLooks = 0;
    const auto wayOut = [this, &idleLooks](const View& view) {
      if (view.TopPanel() == "teamUpMatchingInvitePanelParent" && view.CanTap("Button_LeaveTeam")) {
        return std::string("tap Button_LeaveTeam");
      }
      if (view.TopPanel() == "confirmationPanel" && view.CanTap("Button_Yes")) {
        // In the lobby a Yes quits the game, unless it leaves a team that was formed.
        const bool asksToLeave = view.Screen() != "lobby" || HasPanel(view, "teamUpMatchingInvitePanelParent");
        return std::string(asksToLeave ? "tap Button_Yes" : "tap Button_No");
      }
      if (view.TopPanel() == "loginPanel") {
        if (current_ == 1 && std::exchange(sessionRefusedSeen_, false) &&
            std::exchange(switchAtTheLoginPanel_, false)) {
          Trace("(the guest signs in at the refusal)");
          ++figures.switchesAtARefusal;
          current_ = 0;
        }
        return std::string(current_ == 0 ? "tap Button_GuestLogin" : "tap Button_GoogleLogin");
      }
      if (view.CanTap(Concat("Button_Account_", email_))) return Concat("tap Button_Account_", email_);
      // The chest may open by itself at a sign-in, and only a flow of its own claims it.
      if (view.TopPanel() == "dailyBonusPanelParent" && !view.CanTap("Button_CollectBonus")) {
        return std::string(view.CanTap("Button_Close") ? "tap Button_Close" : "back");
      }
      for (const char* way : kWaysOut) {
        if (view.CanTap(way)) return Concat("tap ", way);
      }
      // A flight of coins or a countdown offers nothing for a while. Only a game that stays so needs the back key.
      const bool isWaiting = ShowsAd(view) || view.TopPanel() == "progressPanel";
      return std::string(isWaiting || ++idleLooks % kLooksBeforeTheBackKey != 0 ? "wait 0.25" : "back");
    };
    const bool reached = WaitFor(
        [&](const View&) {
          const View view = Look();
          if (!ShowsAd(view)) SawAdEnd();
          if (IsIdleLobby(view)) {
            if (IsOnline()) return true;
            Do("wait 0.25");  // for the sign-in
            return false;
          }
          Do(wayOut(view));
          return false;
        },
        90);
    if (!reached) throw std::runtime_error("No way back to the lobby from " + Look().look.Dump());
  }

  bool IsOnline() const { return server_.Get("/inspect/users/" + CurrentOrAny())["online"].Bool(); }

  // False when the link dropped before it could go.
  bool Emit(const std::string& event, const Json& payload) const {
    try {
      server_.Post("/inspect/emit", {{"user_id", Current()}, {"event", event}, {"payload", payload}});
      return true;
    } catch (const std::runtime_error&) {
      if (IsOnline()) throw;
      return false;
    }
  }

  std::string CurrentOrAny() const { return accounts_.at(current_).empty() ? SignedInUser() : accounts_.at(current_); }

  // Idle in the lobby until what is owed has come, the header must show the server's balances.
  void CompareShown(std::vector<std::string>& found, const std::string& when) {
    std::string difference;
    for (double waited = 0; waited <= kSettleSeconds; waited += kStepSeconds * 4) {
      ToTheLobby();
      const Json user = server_.Get("/inspect/users/" + Current());
      const View view = Look();
      const std::string coins = view.Text("userUpperProfileInfoPanel/Image_CoinBackPanel/Text_UserCoin");
      const std::string diamonds = view.Text("userUpperProfileInfoPanel/Image_DiamondBackPanel/Text_UserDiamonds");
      if (coins == Shown(user["coins"].Long()) && diamonds == Shown(user["diamonds"].Long())) return;
      difference = Concat(Current(), " shows ", coins, " coins and ", diamonds, " diamonds", when, ", the server has ",
                          user["coins"].Long(), " and ", user["diamonds"].Long());
      Wait(kStepSeconds * 4);
    }
    found.push_back(difference);
  }

  bool TapWhenOffered(const std::string& path, double seconds = kPatience) {
    const bool offered = WaitFor([&path](const View& view) { return view.CanTap(path); }, seconds / kSpeed + 5);
    return offered && Tap(path);
  }

  bool Tap(const std::string& path) {
    Trace("tap " + path);
    const bool tapped = game.Command("tap " + path)["ok"].Bool();
    if (tapped) StrikeAfterTap();
    return tapped;
  }

  void Do(const std::string& command) {
    Trace(command);
    game.Command(command);
  }

  void Wait(double seconds) { game.Wait(seconds); }

  View Look() {
    View view = game.Look();
    if (!view.look["ok"].Bool()) {  // the game has quit
      Restart();
      view = game.Look();
    }
    NoteMessage(view);
    return view;
  }

  // Runs the game until the condition holds, noting each message on the way.
  bool WaitFor(const std::function<bool(const View&)>& condition, double realSeconds) {
    return game.WaitUntil(
        [&](const View& view) {
          NoteMessage(view);
          return condition(view);
        },
        {}, realSeconds);
  }

  // A message on top has been seen by the player, also when something else closes it before the soak taps it away
  // (a prize handed over at the sign-in closes every panel).
  void NoteMessage(const View& view) {
    const int64_t lookedBefore = std::exchange(lastLookAt_, UnixMilliseconds());
    NoteResult(view, "daily_bonus", "Button_CollectBonus", bonusShowing_);
    NoteResult(view, "lucky_roll", "Panel_LuckyDiceBonusRewardPanel/Button_Collect", prizeShowing_);
    HoldPurchaseThanks(view);
    const std::string showing = view.CanTap("Button_Ok") ? view.Text("Text_DialogueMessage") : "";
    if (showing == std::exchange(messageShowing_, showing) || showing.empty()) return;
    if (showing == kSessionOver) sessionRefusedSeen_ = true;
    if (showing.starts_with(kPurchaseWaits)) HoldPurchaseMessage(showing, lookedBefore);
    ++figures.refusalsSeen[showing];
    messagesSeen_.push_back(showing);
    Trace(Concat("(saw \"", showing, "\")"));
  }

  // The chest of a daily bonus or the prize of a lucky roll comes into sight.
  void NoteResult(const View& view, const char* cause, const char* button, bool& showing) {
    const bool shows = view.CanTap(button);
    if (shows && !showing) ++books[Current()].resultsSeen[cause];
    showing = shows;
  }

  // That a purchase waits is true only while one of this phone's accounts has a purchase that the server has not
  // credited. It was not showing at the look before, so a purchase credited before that look cannot be the one it
  // speaks of.
  void HoldPurchaseMessage(const std::string& message, int64_t lookedBefore) {
    ++figures.messagesHeld;
    for (const std::string& user : accounts_) {
      int credited = 0;
      for (const Json& entry : server_.Get("/inspect/ledger?user_id=" + user).Items()) {
        credited += entry["cause"].Text() == "purchase" && entry["at"].Long() < lookedBefore ? 1 : 0;
      }
      int bought = 0;
      for (const auto& [product, count] : books[user].bought) bought += count;
      if (credited < bought) return;
    }
    mismatches.push_back(Concat(Current(), " was shown \"", message, "\" with every purchase credited"));
  }

  // The server's thanks for a purchase of coins or diamonds speak to its buyer, who must be the account signed in and
  // have had at least as many purchases credited as it was thanked for. The panel gives way to a wait or a message
  // laid over it, and shows again as it was when that closes: one thanks, until the panel leaves the stack or shows
  // something else.
  void HoldPurchaseThanks(const View& view) {
    std::string thanks;
    bool isPanelSeen = false;
    for (const auto& [path, text] : view.look["texts"].Members()) {
      if (path.find(kRewardsPanel) == std::string::npos) continue;
      isPanelSeen = true;
      if (text.Text().ends_with(kPurchaseThanksEnd)) thanks = text.Text();
    }
    if (!isPanelSeen) {
      if (!HasPanel(view, kRewardsPanelName)) thanksShowing_.clear();
      if (!thanksShowing_.empty() && !isThanksCovered_) Trace("(the thanks are covered)");
      isThanksCovered_ = !thanksShowing_.empty();
      return;
    }
    if (std::exchange(isThanksCovered_, false) && thanks == thanksShowing_) Trace("(the same thanks show again)");
    if (thanks == std::exchange(thanksShowing_, thanks) || thanks.empty()) return;
    Trace(Concat("(thanked: \"", thanks, "\")"));
    ++figures.messagesHeld;
    const int shown = ++thanksShown_[Current()];
    int credited = 0;
    for (const Json& entry : server_.Get("/inspect/ledger?user_id=" + Current()).Items())
      credited += entry["cause"].Text() == "purchase" ? 1 : 0;
    if (shown <= credited) return;
    mismatches.push_back(
        Concat(Current(), " was shown \"", thanks, "\" ", shown, " times for ", credited, " purchases"));
    thanksShown_[Current()] = credited;  // so that one false thanks is told once
  }

  static int64_t UnixMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  }

  void Trace(const std::string& step) {
    if (Soak::instance->trace) std::cout << email_ << ": " << step << std::endl;
    if (trail_.empty() || trail_.back() != step) trail_.push_back(step);
    if (trail_.size() > 60) trail_.erase(trail_.begin());
    if (openClaim_ && openClaim_->steps.size() < kStepsKeptOfAClaim &&
        (openClaim_->steps.empty() || openClaim_->steps.back() != step)) {
      openClaim_->steps.push_back(step);
    }
  }

  const DevServer& server_;
  std::string email_;
  int index_;
  Chance chance_;
  std::array<std::string, 2> accounts_;
  int current_ = 0;
  int* watching_ = nullptr;  // what counts the ad that is showing
  // The claim of the flow under way: whose it is, and how many messages the player had seen before it.
  struct OpenClaim {
    std::string user;
    size_t index = 0;
    size_t messagesBefore = 0;
    std::vector<std::string> steps;
  };
  std::optional<OpenClaim> openClaim_;
  std::vector<std::string> messagesSeen_;
  std::string messageShowing_;
  int64_t lastLookAt_ = 0;     // Unix milliseconds
  std::string thanksShowing_;  // while its panel is on the stack, also under a wait or a message
  bool isThanksCovered_ = false;
  std::map<std::string, int> thanksShown_;  // by user id
  bool bonusShowing_ = false;
  bool prizeShowing_ = false;
  bool isCalm_ = false;
  std::array<bool, 2> untold_{};  // by account: its diamonds spent elsewhere since it last signed in by a tap here
  bool killAfterTap_ = false;
  int cutAfterTap_ = 0;  // game seconds that the link goes down for after the next tap
  std::string requestAfterTap_;
  bool brokenOff_ = false;              // the flow was killed within a step, and goes no further
  bool switchAtTheLoginPanel_ = false;  // a planned refusal of the Google account's session
  bool sessionRefusedSeen_ = false;
  bool isAtAChallenge_ = false;
  bool mustInsure_ = false;
  bool leaveByChallenge_ = false;
  std::vector<std::string> trail_;
};

class Ledger : public testing::Test {
 protected:
  bool AreRoomsOver() const {
    const std::vector<Json> rooms = server.Get("/inspect/rooms").Items();
    return std::ranges::all_of(rooms, [](const Json& room) { return room["state"].Text() != "playing"; });
  }

  DevServer server{ParseJson(kSettings), kSpeed, static_cast<int>(Soak::instance->seed)};
  RoomWatch roomWatch{server};
  std::deque<Device> devices;
};

TEST_F(Ledger, HoldsEveryCreditAndDebitToWhatWasDone) {
  const Soak& soak = *Soak::instance;
  for (int index = 0; index < kDevices; ++index) devices.emplace_back(server, index, soak.seed);
  possibleGuests = kDevices;
  std::vector<std::string> failures(kDevices);
  // The rest begins once no game has anything left to do for another. A game lives only as long as the thread that
  // started it, so each game has one thread for the whole run.
  std::barrier flowsDone(kDevices);
  const auto play = [&](int index) {
    Device& device = devices[index];
    const auto attempt = [&](const std::function<void()>& act) {
      if (!failures[index].empty()) return;
      try {
        act();
      } catch (const std::exception& error) {
        failures[index] = Concat(error.what(), "\nafter\n", device.Report());
      }
    };
    attempt([&] {
      device.SetUp();
      for (int64_t flow = index; flow < soak.ledgerFlows; flow += kDevices) device.PlayFlow();
    });
    --possibleGuests;
    flowsDone.arrive_and_wait();
    attempt([&] { device.Rest(); });
  };
  std::vector<std::thread> threads;
  for (int index = 0; index < kDevices; ++index) threads.emplace_back(play, index);
  for (std::thread& thread : threads) thread.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");

  // A game that walked out of a match left it to the server's players, who end it soon.
  for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       std::chrono::steady_clock::now() < deadline && !AreRoomsOver();) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  Audit audit(server, roomWatch.Rooms());
  Figures figures;
  std::vector<std::string> mismatches;
  for (const Device& device : devices) {
    figures.Add(device.figures);
    mismatches.insert(mismatches.end(), device.mismatches.begin(), device.mismatches.end());
    for (const std::string& user : device.UserIds()) {
      const auto books = device.books.find(user);
      audit.Check(user, books == device.books.end() ? Account() : books->second);
    }
  }
  mismatches.insert(mismatches.end(), audit.mismatches.begin(), audit.mismatches.end());
  if (audit.insuredLossesUnheld > 0 && audit.insuredLossesHeld == 0)
    mismatches.push_back(Concat("the payouts of none of ", audit.insuredLossesUnheld, " insured losses were held"));
  // No account was ever replaced by a new guest: there are still the two of each phone.
  if (const size_t accounts = server.Get("/inspect/users").Items().size(); accounts != 2 * kDevices)
    mismatches.push_back(Concat(accounts, " accounts on the server"));
  EXPECT_THAT(mismatches, testing::IsEmpty());
  EXPECT_THAT(server.Log(), testing::Not(testing::HasSubstr("failed")));

  std::cout << figures.flows << " flows:";
  for (const auto& [kind, count] : figures.flowsByKind) std::cout << ' ' << kind << ' ' << count << ',';
  std::cout << '\n' << figures.FaultCount() << " faults:";
  for (const auto& [kind, count] : figures.faults) std::cout << ' ' << kind << ' ' << count << ',';
  std::cout << "\nrefusals seen:";
  for (const auto& [text, count] : figures.refusalsSeen) std::cout << " \"" << text << "\" " << count << ',';
  std::cout << "\nresults left by accepting:";
  for (const auto& [kind, count] : figures.resultsLeftBy) std::cout << ' ' << kind << ' ' << count << ',';
  std::cout << "\nsign-ins refused while a claim waited, by its request:";
  for (const auto& [request, count] : figures.refusedWhileWaiting) std::cout << ' ' << request << ' ' << count << ',';
  std::cout << "\nswitches to the guest at a refused sign-in: " << figures.switchesAtARefusal;
  std::cout << "\nrooms played to their results:";
  for (const auto& [kind, rooms] : audit.roomsByKind) std::cout << ' ' << kind << ' ' << rooms.size() << ',';
  std::cout << "\nclaims of the daily bonus and lucky rolls: " << audit.claimsCredited << " credited, "
            << audit.claimsRefused << " refused where the player saw it, " << audit.claimsCutShort
            << " cut short by a kill\n";
  std::cout << "insurance payouts held for " << audit.payoutAccountsHeld << " of " << 2 * kDevices << " accounts and "
            << audit.insuredLossesHeld << " insured losses; " << audit.insuredLossesUnheld << " losses not held\n";
  std::cout << "dues at rest held on " << figures.duesHeld << " of " << kDevices
            << " devices; messages held to the ledger when they showed: " << figures.messagesHeld << "\n";
  std::cout << mismatches.size() << " mismatches; " << audit.roomsUnseen << " rooms never seen\n";
}

}  // namespace
