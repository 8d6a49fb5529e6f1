#include "soak/monkey_links.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/text.h"
#include "soak/views.h"
#include "support/fake_server.h"

namespace {

// Far longer than an errand's way out takes, so that the link comes back only when the errand ends the cut.
constexpr int kCutSeconds = 600;
constexpr double kSecondsToNotice = 1;
// A sign-in that the cut leaves unanswered covers the lobby until the progress panel offers a way on.
constexpr double kLeadOutSeconds = 40;
constexpr double kRealSecondsToSignIn = 30;
constexpr int kStepsWhileHung = 30;
constexpr std::array kWaitsWhileHung = {0.2, 0.5, 1.0, 2.0};
constexpr double kLongestCoverSeconds = 5;

bool IsOnThisDevice(const View& view) { return view.Screen() == "offline" || view.Screen() == "tutorial"; }

}  // namespace

LinkCounts& LinkCounts::operator+=(const LinkCounts& other) {
  teamsLeft += other.teamsLeft;
  tablesLeft += other.tablesLeft;
  quitsWithoutLink += other.quitsWithoutLink;
  leavesSeenByServer += other.leavesSeenByServer;
  matchesWhileSignInHung += other.matchesWhileSignInHung;
  stepsWhileSignInHung += other.stepsWhileSignInHung;
  boardsLookedAt += other.boardsLookedAt;
  boardsCovered += other.boardsCovered;
  longestCoverSeconds = std::max(longestCoverSeconds, other.longestCoverSeconds);
  steps += other.steps;
  return *this;
}

std::string LinkCounts::Report() const {
  return Concat("Left without a link: ", teamsLeft, " teams and ", tablesLeft, " tables, then quit ", quitsWithoutLink,
                " times; tables found left on the server: ", leavesSeenByServer, "\nPlayed on this device while the ",
                "sign-in hung: ", matchesWhileSignInHung, " matches, ", stepsWhileSignInHung, " steps\nBoards on ",
                "this device looked at: ", boardsLookedAt, ", covered by the progress panel: ", boardsCovered, ", for ",
                longestCoverSeconds, " s at most\nIn ", steps, " steps of these errands\n");
}

void LinkErrands::Run(const std::vector<DriveProcess*>& all) {
  chance_.OneIn(2) ? LeaveWithoutLink(all) : PlayWhileSignInHangs(all);
}

void LinkErrands::CheckBoard(const View& view) {
  const bool isCovered = IsOnThisDevice(view) && view.TopPanel() == "progressPanel";
  if (IsOnThisDevice(view)) ++counts.boardsLookedAt;
  if (!isCovered) {
    coveredSince_ = -1;
    return;
  }
  ++counts.boardsCovered;
  const double now = game_.Seconds();
  if (coveredSince_ < 0 || now < coveredSince_) coveredSince_ = now;  // a restart counts afresh
  const double covered = now - coveredSince_;
  counts.longestCoverSeconds = std::max(counts.longestCoverSeconds, covered);
  if (covered > kLongestCoverSeconds) {
    throw std::runtime_error(Concat("\"", view.Text("progressPanel/Text_Message"), "\" has covered the ", view.Screen(),
                                    " board for ", covered, " s"));
  }
}

// Back, or the team panel's own button, and Yes lead out while the link is down; the server hears of it later.
void LinkErrands::LeaveWithoutLink(const std::vector<DriveProcess*>& all) {
  const bool team = chance_.OneIn(2);
  if (!FormTeamOrOpenTable(team, all)) return;
  CutLink(all);
  Act(team && chance_.OneIn(2) ? "tap Button_LeaveTeam" : "back");
  LeadOut(team ? "a formed team" : "a table", all);
  ++(team ? counts.teamsLeft : counts.tablesLeft);
  if (chance_.OneIn(2)) QuitWithoutLink(all);

  const std::string userId = UserId();
  server_.Post("/inspect/faults", {{"user_id", userId}});
  const auto isSignedInAndGone = [&](const View&) {
    const Json user = server_.Get("/inspect/users/" + userId);
    return user["online"].Bool() && user["room_id"].IsNull();
  };
  if (!game_.WaitUntil(isSignedInAndGone, all, kRealSecondsToSignIn)) {
    throw std::runtime_error("Once the link was back the server still seated the user who had left " +
                             server_.Get("/inspect/users/" + userId).Dump());
  }
  if (!team) ++counts.leavesSeenByServer;
}

// False when the server refused, as for want of coins, or when the link was down already.
bool LinkErrands::FormTeamOrOpenTable(bool team, const std::vector<DriveProcess*>& all) {
  Act(team ? "tap Button_TeamUp" : "tap Button_PlayWithFriends");
  Act(team ? "tap Button_CreateTeam" : "tap Button_Play");
  const auto isOpen = [team](const View& view) {
    if (team) return view.TopPanel() == "teamUpMatchingInvitePanelParent";
    return view.Screen() == "online" && view.TopPanel().empty() && !view.Text("Text_RoomCode").empty();
  };
  const auto hasEnded = [&isOpen](const View& view) {
    const std::string top = view.TopPanel();
    return isOpen(view) || top == "messageDialoguePanel" || (top != "progressPanel" && view.Screen() == "lobby");
  };
  return game_.WaitUntil(hasEnded, all) && isOpen(game_.Look());
}

void LinkErrands::CutLink(const std::vector<DriveProcess*>& all) {
  server_.Post("/inspect/faults", {{"user_id", UserId()}, {"cut_seconds", kCutSeconds}});
  DriveProcess::WaitTogether(all, kSecondsToNotice);
}

// To the idle lobby by Yes, Ok and the back key, in less time than the cut lasts.
void LinkErrands::LeadOut(const char* what, const std::vector<DriveProcess*>& all) {
  const double deadline = game_.Seconds() + kLeadOutSeconds;
  for (View view = hands_.look(); !IsIdleLobby(view); view = hands_.look()) {
    if (game_.Seconds() > deadline) {
      throw std::runtime_error(
          Concat("Back and Yes did not lead out of ", what, " without a link: ", view.look.Dump()));
    }
    if (view.TopPanel() == "confirmationPanel" && view.CanTap("Button_Yes")) {
      // Yes on the lobby quits, unless there is a team to leave.
      Act(view.Screen() != "lobby" || HasTeamPanel(view) ? "tap Button_Yes" : "tap Button_No");
    } else if (view.CanTap("Button_Ok")) {
      Act("tap Button_Ok");
    } else if (view.CanTap("Button_GoOn")) {
      Act("tap Button_GoOn");  // the sign-ins of a link that the server cuts again and again go unanswered
    } else if (!view.Text("HouseAd/Text_Countdown").empty()) {
      DriveProcess::WaitTogether(all, 1);  // an ad ends by itself
    } else {
      Act("back");
    }
    DriveProcess::WaitTogether(all, 0.5);
  }
}

void LinkErrands::QuitWithoutLink(const std::vector<DriveProcess*>& all) {
  const double deadline = game_.Seconds() + kLeadOutSeconds;
  for (View view = game_.Look(); !HasQuit(view); view = game_.Look()) {
    if (game_.Seconds() > deadline) throw std::runtime_error("No quit without a link from " + view.look.Dump());
    const bool mayConfirm = view.TopPanel() == "confirmationPanel" && view.CanTap("Button_Yes");
    Act(mayConfirm ? "tap Button_Yes" : view.CanTap("Button_Ok") ? "tap Button_Ok" : "back");
    DriveProcess::WaitTogether(all, 0.5);
  }
  ++counts.quitsWithoutLink;
  hands_.restart();
}

// A match on this device while the link drops and the sign-ins that follow go unanswered for a while: the board must
// stay usable, which `CheckBoard` sees to at every look.
void LinkErrands::PlayWhileSignInHangs(const std::vector<DriveProcess*>& all) {
  const std::string entry = chance_.AnyOf(std::array{"Button_Computer", "Button_Local", "Button_Tutorial"});
  Act("tap " + entry);
  if (entry != "Button_Tutorial") Act("tap Panel_SelectPlayer/Button_Play");
  if (!game_.WaitUntil(IsOnThisDevice, all, kRealSecondsToSignIn)) return;

  ++counts.matchesWhileSignInHung;
  server_.Post("/inspect/faults",
               {{"user_id", UserId()}, {"cut_seconds", 1 + chance_.Pick(3)}, {"hang_sign_in", 1 + chance_.Pick(2)}});
  for (int step = 0; step < kStepsWhileHung; ++step) {
    const View view = hands_.look();
    if (!IsOnThisDevice(view)) return;
    if (const std::string path = hands_.chooseTap(view); !path.empty()) Act("tap " + path);
    DriveProcess::WaitTogether(all, chance_.AnyOf(kWaitsWhileHung));
    ++counts.stepsWhileSignInHung;
  }
}

std::string LinkErrands::UserId() const { return ParseJson(game_.folder.Read("preferences.json"))["userId"].Text(); }

void LinkErrands::Act(const std::string& command) {
  hands_.act(command);
  ++counts.steps;
}
