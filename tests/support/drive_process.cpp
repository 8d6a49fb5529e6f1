/*
 * Steers a game in another process by sending it a line for each command and reading one line of
 * JSON back. Views are snapshots of such answers and do not follow the game. Game time moves only
 * by "wait" commands, so waiting for a condition means alternating short waits with fresh looks,
 * under a limit in real time.
 */
#include "support/drive_process.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "platform/text.h"
#include "server/multi_player_manager.h"

namespace {

// In game time. At a higher speed the same step takes less real time.
constexpr double kSecondsBetweenLooks = 0.25;
constexpr std::array kWaysToTheLobby = {"Button_Home", "Button_Close"};

}  // namespace

std::string View::TopPanel() const {
  const std::vector<Json> panels = look["panels"].Items();
  return panels.empty() ? "" : panels.back().Text();
}

std::string View::Text(std::string_view pathEnd) const {
  for (const auto& [path, text] : look["texts"].Members()) {
    // Compares letters, not whole path parts: "Button_Home" fits "Panel/Button_Home" and also
    // "MyButton_Home". The first match wins.
    if (path.ends_with(pathEnd)) return text.Text();
  }
  return "";
}

bool View::CanTap(std::string_view pathEnd) const {
  return std::ranges::any_of(look["tappable"].Items(),
                             [&](const Json& path) { return path.Text().ends_with(pathEnd); });
}

DriveProcess::DriveProcess(const DevServer& server, int seed, const std::vector<std::string>& options)
    : command_{TestProgramFolder() / "drive", "--services", server.Url(), "--data", folder.Path(), "--speed",
               ToText(server.Speed()),        "--seed",     ToText(seed), "--ads",  "off"} {
  command_.insert(command_.end(), options.begin(), options.end());
  Restart();
}

Json DriveProcess::Command(const std::string& line) {
  // Throws when the process has been killed and not restarted.
  process_.value().WriteLine(line);
  return Json::Parse(process_->ReadLine()).value();
}

void DriveProcess::Tap(const std::string& pathEnd) {
  if (Command("tap " + pathEnd)["ok"].Bool()) return;
  throw std::runtime_error("Cannot tap " + pathEnd + " among " + Look().look["tappable"].Dump());
}

void DriveProcess::WaitTogether(const std::vector<DriveProcess*>& players, double seconds) {
  // Every game is told to wait before any answer is read, so they run side by side. Reading after
  // each command would make them take turns.
  for (DriveProcess* player : players) player->process_.value().WriteLine(Concat("wait ", seconds));
  for (DriveProcess* player : players) {
    // The answer has to be taken even though it is not used, or the next command would read it as
    // its own.
    player->process_->ReadLine();
    player->seconds_ += seconds;
  }
}

bool DriveProcess::WaitUntil(const std::function<bool(const View&)>& condition,
                             const std::vector<DriveProcess*>& others, double realSeconds) {
  std::vector<DriveProcess*> players = others;
  // This game must wait too, but only once, even if the caller listed it among the others.
  if (std::ranges::count(players, this) == 0) players.push_back(this);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  // The condition is tried before the clock, so one that already holds succeeds without any game
  // time passing.
  while (!condition(Look())) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    WaitTogether(players, kSecondsBetweenLooks);
  }
  return true;
}

void DriveProcess::SignInAsGuest() {
  Expect("the login panel", [](const View& view) { return view.CanTap("Button_GuestLogin"); });
  Tap("Button_GuestLogin");
  ReachLobby();
}

void DriveProcess::RestartAsSeeded(const Json& account) {
  // Killed before the files are written, so the running game can neither overwrite them nor miss
  // them.
  Kill();
  folder.Write("preferences.json", Json({{MultiPlayerManager::PREFS_LOGINWITH, FACEBOOK_LOGIN}}).Dump());
  folder.Write("secrets.json", Json({{"auth_FacebookToken", account["auth_token"]}}).Dump());
  Restart();
}

void DriveProcess::SignInAsSeeded(const Json& account) {
  RestartAsSeeded(account);
  // The path is long enough to single out the Button_Later of this panel.
  const std::string later = "panelLoginChange/Panel_PanelImage/Button_Later";
  Expect("the sign-in", [&later](const View& view) { return view.CanTap(later); });
  Tap(later);
  ReachLobby();
}

// A new account is greeted with panels, such as the profile editor, and a match ends with its results.
void DriveProcess::ReachLobby() {
  Expect("the lobby", [this](const View& view) {
    // The condition acts as well as looks: each look taps at most one way out, Button_Home before
    // Button_Close, so stacked panels go one by one. The view was taken before the tap and does
    // not show its effect.
    const auto* way = std::ranges::find_if(kWaysToTheLobby, [&view](const char* path) { return view.CanTap(path); });
    if (way != kWaysToTheLobby.end()) Tap(*way);
    return view.CanTap("Button_PlayOnline");
  });
}

void DriveProcess::Expect(const std::string& what, const std::function<bool(const View&)>& condition) {
  if (!WaitUntil(condition)) throw std::runtime_error("Waited in vain for " + what + ": " + Look().look.Dump());
}
