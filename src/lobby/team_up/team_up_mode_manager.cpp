/*
 * Runs the panels in front of a team match: choosing a bet, then a quick match, a new team or a
 * join by code. Two states are kept apart. The stored flag says that the online match is a team
 * one, and hasFormedTeam_ says that this run has a team that can be left. Forming a team sets
 * both, quick match and the join button set only the flag, and clearing the flag clears both.
 * LeaveTeam needs both, and then goes by the link and the invite panel.
 */
#include "lobby/team_up/team_up_mode_manager.h"

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/share_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "match/online/board_manager.h"
#include "match/rules.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"
#include "social/user_manager.h"

namespace {

constexpr const char* PREFS_IS_PLAY_IN_TEAMUP_MODE_IN_ONLINE_GAMEPLAY = "is_play_in_teamup_mode_in_online_gameplay";
constexpr const char* kProfilePicture = "Image_ProfileBack/RawImage_Profile";
constexpr const char* kLeftWithoutLink =
    "You have left the team. There is no connection now, so the server will be told as soon as it is back.";

}  // namespace

// Both cards are found here because the header's other nodes are looked up inside them, in the
// order of declaration. UIManager must exist by now.
TeamUpModeManager::TeamUpModeManager()
    : selectionCard_(UIManager::instance->teamUpSelectionPanelParent.Find("Panel_TeamUpSelectionPanel")),
      inviteCard_(UIManager::instance->teamUpMatchingInvitePanelParent.Find("Panel_TeamUpInvite")) {
  BindSelectionPanel();
  BindInvitePanel();
}

void TeamUpModeManager::Start() {
  // Only fills a gap: a value stored by an earlier run must survive, or an interrupted team room
  // would come back as an ordinary one.
  Preferences::instance->SetIntIfAbsent(PREFS_IS_PLAY_IN_TEAMUP_MODE_IN_ONLINE_GAMEPLAY, 0);
}

bool TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay() {
  const bool teamUp = Preferences::instance->GetInt(PREFS_IS_PLAY_IN_TEAMUP_MODE_IN_ONLINE_GAMEPLAY) == 1;
  Log::Debug("IsPlayInTeamUpModeInOnlineGamePlay ==> ", teamUp ? "TRUE" : "FALSE");
  return teamUp;
}

void TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(bool teamUp) {
  Preferences::instance->SetInt(PREFS_IS_PLAY_IN_TEAMUP_MODE_IN_ONLINE_GAMEPLAY, teamUp);
  // Without the flag there can be no team to leave. The method is static and may be called before
  // the manager exists, hence the test of instance; the flag is stored either way.
  if (!teamUp && instance) instance->ForgetFormedTeam();
}

void TeamUpModeManager::BindSelectionPanel() {
  bets_.Bind([this](int step) { ChooseBetForTeamUpModeGamePlay(step); });
  selectionCard_.Find("Button_Play").BindTap(QuickMatchInTeamUpModeGamePlay);
  selectionCard_.Find("Button_CreateTeam").BindTap(CreateRoomInTeamUpModeGamePlay);
  selectionCard_.Find("Button_Join").BindTap(JoinButtonInTeamUpSelectionPanel);
  selectionCard_.Find("Button_JoinTeam").BindTap([this] { JoinCreatedTeamModeTable(); });
  // Submitting the code from the keyboard does the same as the button.
  enterTeamCodeForJoinTeamRoomInputField.BindSubmit([this] { JoinCreatedTeamModeTable(); });
}

void TeamUpModeManager::SetTeamUpSelectionPanelData() {
  // The board's settings are shared with the other online matches, so the values from the last one
  // must be replaced.
  BoardManager::instance->playerSize = kSeats;
  BoardManager::instance->boardSpriteIndex = 0;
  MainMenuCanvas::instance->ChooseOnlineGamePlayMode(MultiPlayerManager::instance->onlineGamePlayMode);
  // The stored insurance outlives a match and a restart, so an earlier choice would otherwise be
  // carried into the team match.
  GamePlayInsuranceManager::SetCurrentInsuranceTypeIntoPrefs(InsuranceType::NO_INSURANCE);
  enterTeamCodeForJoinTeamRoomInputField.SetText("");
  bets_.Rewind();
  // The step of 0 follows Rewind, so that the panel opens on the bet it was rewound to.
  ChooseBetForTeamUpModeGamePlay(0);
}

void TeamUpModeManager::ChooseBetForTeamUpModeGamePlay(int step) {
  bets_.Step(MainMenuCanvas::instance->roomSelectionArray, step);
}

void TeamUpModeManager::QuickMatchInTeamUpModeGamePlay() {
  if (!MainMenuCanvas::instance->CheckConnectionAndCoins()) return;
  // Set before the request goes out, so that the match is already known as a team one when the
  // answer comes. No team is formed here, so LeaveTeam finds nothing to leave.
  SetTeamUpModeInOnlineGamePlay(true);
  if (MultiPlayerManager::instance->RequestTeamFindRoom()) UIManager::instance->ShowProgress("Joining...");
}

void TeamUpModeManager::CreateRoomInTeamUpModeGamePlay() {
  // The flag is not set here: SetDataOnTeamUpMatchingInvitePanel sets it once there is a team
  // code.
  if (MainMenuCanvas::instance->CheckConnectionAndCoins() && MultiPlayerManager::instance->RequestTeamCreate()) {
    UIManager::instance->ShowProgress("Creating Room...");
  }
}

void TeamUpModeManager::JoinButtonInTeamUpSelectionPanel() {
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  // The player has only opened the panel for the code, so hasFormedTeam_ stays as it is.
  SetTeamUpModeInOnlineGamePlay(true);
  ui.OpenPanel(ui.joinCreatedRoomPanel);
}

void TeamUpModeManager::JoinCreatedTeamModeTable() const {
  UIManager& ui = *UIManager::instance;
  const std::string code = enterTeamCodeForJoinTeamRoomInputField.Text();
  // The field gives up the focus before the checks, so this happens on every way out, also when a
  // message follows.
  enterTeamCodeForJoinTeamRoomInputField.SetFocus(false);
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  // An empty code is answered here and never sent to the server.
  if (code.empty()) return ui.ShowMessage("Please enter team code..");
  if (MultiPlayerManager::instance->RequestTeamJoin(code)) ui.ShowProgress("Joining...");
}

void TeamUpModeManager::BindInvitePanel() const {
  UIManager& ui = *UIManager::instance;
  ui.SetPanelRules(ui.teamUpMatchingInvitePanelParent, {.blocksBackKeyOn = {Screen::Lobby}});
  inviteCard_.Find("Button_LeaveTeam").BindTap(CloseButtonOfTeamUpMatchingInvitePanel);
  inviteFriendButtonInTeamUpMatchingInvitePanel.BindTap(MainMenuCanvas::OpenInviteFriendPanelFromBottomBarButton);
  // The code is read at the tap, not at binding, so the latest team's code is the one shared.
  inviteCard_.Find("Button_Share").BindTap([this] { ShareTextOrScreenShotManager::instance->ShareCode(TEAM_CODE); });
}

// The entry point once a team has its code. Turning the flag on does not touch hasFormedTeam_, so
// that is set separately.
void TeamUpModeManager::SetDataOnTeamUpMatchingInvitePanel(const std::string& teamCode) {
  SetTeamUpModeInOnlineGamePlay(true);
  hasFormedTeam_ = true;
  TEAM_CODE = teamCode;
  teamCodeTextRefInTeamUpMatchingInvitePanel.SetText("Team Code : " + teamCode);
  const MyData& user = MultiPlayerManager::instance->myData;
  UserManager::instance->SetUserProfileDp(user.userID, ownProfileInTeamUpMatchingInvitePanel.Find(kProfilePicture),
                                          user.profileDpIndex, user.profileUrl);
  // The panel is used again for each team, so a partner shown for the last one must be hidden
  // first.
  ShowPartner(false);
  UIManager::instance->OpenPanel(UIManager::instance->teamUpMatchingInvitePanelParent);
}

void TeamUpModeManager::SetTeamJoinedDataOnTeamUpMatchingInvitePanel(const std::string& userId, int userDpIndex,
                                                                     const std::string& profileUrl) const {
  UserManager::instance->SetUserProfileDp(userId, friendProfileInTeamUpMatchingInvitePanel.Find(kProfilePicture),
                                          userDpIndex, profileUrl);
  ShowPartner(true);
}

// The partner and the invite button are never shown together: a team has one free seat, and the
// partner takes it.
void TeamUpModeManager::ShowPartner(bool hasJoined) const {
  friendProfileInTeamUpMatchingInvitePanel.SetActive(hasJoined);
  inviteFriendButtonInTeamUpMatchingInvitePanel.SetActive(!hasJoined);
}

bool TeamUpModeManager::IsWaitingForPartner() {
  return UIManager::instance->teamUpMatchingInvitePanelParent.IsActive();
}

void TeamUpModeManager::CloseButtonOfTeamUpMatchingInvitePanel() {
  UIManager& ui = *UIManager::instance;
  // With another panel on top the tap is ignored, so the question cannot open over it.
  if (ui.IsOnTop(ui.teamUpMatchingInvitePanelParent)) ui.OpenPanel(ui.confirmationPanel);
}

bool TeamUpModeManager::LeaveTeam() {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  // The flag may be left from an earlier run or from the join button, so it is not enough without
  // a team formed in this run.
  if (!hasFormedTeam_ || !IsPlayInTeamUpModeInOnlineGamePlay()) return false;
  if (server.IsSocketAvailableAndOpen()) {
    server.RequestTeamLeave(TEAM_CODE);  // the server may refuse, so its answer forgets the team
    // True here means that the request was made, not that the team is gone: the flag and
    // hasFormedTeam_ still stand.
    return true;
  }
  // Without a link a team whose panel has gone is out of sight, and Yes quits.
  if (!IsWaitingForPartner()) return false;
  LeaveTeamWithoutLink();
  return true;
}

// The answer could be a long time coming, and the player would be held on the team's panel: the team is forgotten
// here at once, and the request goes out when the link returns.
void TeamUpModeManager::LeaveTeamWithoutLink() {
  UIManager& ui = *UIManager::instance;
  // The request takes the code, and the flag is cleared after it. Clearing the flag also forgets
  // the team, so a second LeaveTeam returns false and sends nothing more.
  MultiPlayerManager::instance->RequestTeamLeave(TEAM_CODE);
  SetTeamUpModeInOnlineGamePlay(false);
  ui.CloseAllActivePanels();
  // Shown after the panels are closed, so that the closing cannot take the message away with them.
  ui.ShowMessage(kLeftWithoutLink);
}
