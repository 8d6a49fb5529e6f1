#include "soak/accounts_made.h"

#include <stdexcept>

#include "platform/text.h"
#include "server/multi_player_manager.h"

namespace {

// A tap makes its account at once, or after a link that it waited for; an allowance older than this was not used.
constexpr int64_t kRoundsAnAllowanceLasts = 200;
constexpr double kSecondsToAPlayableStart = 30;
constexpr double kSecondsToTheSignIn = 10;
constexpr const char* kSessionOver = "Your session has expired. Please sign in again.";
// Made by the test's seeding only.
constexpr const char* kSeededKind = "Facebook";

Json Read(const TemporaryFolder& folder, const std::string& name) {
  return Json::Parse(folder.Read(name)).value_or(Json::Object());
}

bool HasGuestSession(const TemporaryFolder& gameFolder) {
  return !Read(gameFolder, "secrets.json")["auth_GuestToken"].Text().empty();
}

// Null when there is none.
Json UserOf(const DevServer& server, const std::string& userId) {
  for (const Json& user : server.Get("/inspect/users").Items()) {
    if (user["user_id"].Text() == userId) return user;
  }
  return Json();
}

}  // namespace

void AccountsMade::Before(const std::string& command, const TemporaryFolder& gameFolder) {
  if (!command.starts_with("tap ")) return;
  const std::string path = command.substr(4);
  if (path.ends_with("Button_GuestLogin") || path.ends_with("Button_PlayAsGuest")) {
    // With a guest session stored, the tap signs in to that guest.
    if (!HasGuestSession(gameFolder)) Allow("Guest");
  } else if (path.find("Button_Account_") != std::string::npos) {
    Allow("Google");
  }
}

void AccountsMade::EnterOfflineAndBeRefused(DevServer& server, DriveProcess& game,
                                            const std::function<void()>& restart) {
  const Json preferences = Read(game.folder, "preferences.json");
  const int kind = preferences[MultiPlayerManager::PREFS_LOGINWITH].Int();
  const std::string userId = preferences[MultiPlayerManager::PREFS_USERID].Text();
  const bool hasGuestSession = HasGuestSession(game.folder);
  // A guest whose sign-in was lost with its answer has no session to resume either.
  const bool isSignedOut = kind == LOGOUT || (kind == GUEST_LOGIN && !hasGuestSession);
  if (isSignedOut && !hasGuestSession) Allow("Guest");

  ++offlineEntries_;
  server.Kill();
  restart();
  const auto isPlayable = [](const View& view) { return !view.look["tappable"].Items().empty(); };
  if (!game.WaitUntil(isPlayable, {}, kSecondsToAPlayableStart)) {
    throw std::runtime_error("A start without the server never became playable: " + game.Look().look.Dump());
  }
  server.Restart();
  if (!isSignedOut && !UserOf(server, userId).IsNull()) {
    server.Post("/inspect/faults", {{"user_id", userId}, {"refuse_sign_in", 1}});
  }
  // Until then the lobby of the start without the server takes taps, and the online ones find no settings.
  const auto hasSignedInOrOut = [&](const View& view) {
    if (view.TopPanel() == "loginPanel" || view.TopPanel() == "messageDialoguePanel") return true;
    const std::string signedIn = Read(game.folder, "preferences.json")[MultiPlayerManager::PREFS_USERID].Text();
    return UserOf(server, signedIn)["online"].Bool();
  };
  if (!game.WaitUntil(hasSignedInOrOut, {}, kSecondsToTheSignIn)) return;
  if (game.Look().Text("Text_DialogueMessage") != kSessionOver) return;
  ++refusals_;

  // The other games wait, so that only this one can make an account meanwhile. The new connection takes the
  // message down, for the login panel or for a sign-in that nobody asked for.
  const size_t accounts = server.Get("/inspect/users").Items().size();
  server.Restart();
  const auto hasReconnected = [](const View& view) {
    return view.TopPanel() != "messageDialoguePanel" && view.TopPanel() != "progressPanel";
  };
  if (!game.WaitUntil(hasReconnected, {}, kSecondsToTheSignIn)) return;
  if (server.Get("/inspect/users").Items().size() > accounts) {
    throw std::runtime_error("The link came back after a refused sign-in and made an account without a tap");
  }
  ++reconnections_;
}

std::string AccountsMade::Check(const DevServer& server) {
  ++round_;
  for (auto& [kind, rounds] : allowances_) {
    while (!rounds.empty() && round_ - rounds.front() > kRoundsAnAllowanceLasts) rounds.pop_front();
  }
  for (const Json& user : server.Get("/inspect/users").Items()) {
    if (!known_.insert(user["user_id"].Text()).second) continue;
    const std::string kind = user["login_type"].Text();
    ++made_[kind];
    if (kind == kSeededKind) continue;
    std::deque<int64_t>& rounds = allowances_[kind];
    if (rounds.empty()) return "The server has an account that no tap made: " + user.Dump();
    rounds.pop_front();
  }
  return "";
}

std::string AccountsMade::Report() const {
  int64_t seeded = 0;
  std::string made;
  for (const auto& [kind, count] : made_) {
    if (kind == kSeededKind) {
      seeded = count;
    } else {
      made += Concat(made.empty() ? "" : ", ", count, " ", kind);
    }
  }
  return Concat("Accounts checked: ", known_.size(), ", of the seeding ", seeded, ", each of a tap or of a start ",
                "without an account: ", made.empty() ? "none" : made, "; starts without the server: ", offlineEntries_,
                ", of them refused at the sign-in: ", refusals_,
                ", and then cut and connected again before a tap, with no ", "account made: ", reconnections_);
}
