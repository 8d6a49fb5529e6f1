// Team-up, the online match of two against two: whether the current room is a team room, who is on which team, and
// the panels in front of such a room.
#pragma once

#include <string>

#include "lobby/menu/bet_stepper.h"
#include "platform/engine/manager.h"

class TeamUpModeManager : public Manager<TeamUpModeManager> {
 public:
  TeamUpModeManager();

  // The flag is stored, so that a team room interrupted by a restart comes back as a team room.
  static bool IsPlayInTeamUpModeInOnlineGamePlay();
  static void SetTeamUpModeInOnlineGamePlay(bool teamUp);
  // Partners sit opposite each other, so their peer ids have the same parity.
  static std::string GetTeamNameUsingPeerId(int peerId) { return peerId % 2 == 0 ? "A" : "B"; }

  void SetTeamUpSelectionPanelData();

  void SetDataOnTeamUpMatchingInvitePanel(const std::string& teamCode);
  void SetTeamJoinedDataOnTeamUpMatchingInvitePanel(const std::string& userId, int userDpIndex,
                                                    const std::string& profileUrl) const;
  // The user has formed a team, and its invite panel is open.
  static bool IsWaitingForPartner();
  // Asks whether to leave the team, when its invite panel is on top.
  static void CloseButtonOfTeamUpMatchingInvitePanel();
  // False when there is no team to leave.
  bool LeaveTeam();
  // The team has been left, or has become a room.
  void ForgetFormedTeam() { hasFormedTeam_ = false; }
  bool HasFormedTeam() const { return hasFormedTeam_; }

  // Of the last team that the user formed.
  std::string TEAM_CODE;

 private:
  void Start() override;
  void BindSelectionPanel();
  void BindInvitePanel() const;
  void ChooseBetForTeamUpModeGamePlay(int step);
  static void QuickMatchInTeamUpModeGamePlay();
  static void CreateRoomInTeamUpModeGamePlay();
  static void JoinButtonInTeamUpSelectionPanel();
  void JoinCreatedTeamModeTable() const;
  void ShowPartner(bool hasJoined) const;
  void LeaveTeamWithoutLink();

  const Node selectionCard_;
  const Node enterTeamCodeForJoinTeamRoomInputField = selectionCard_.Find("InputField_TeamCode");
  BetStepper bets_{selectionCard_.Parent(),
                   selectionCard_.Find("Panel_CenterContent/Panel_SelectRoom"),
                   {"", "TeamUpModeManager", "ChooseBetForTeamUpModeGamePlay",
                    "roomSelectionArray Is Not Seted = roomSelectionArray.Length = 0", "129", "71"}};

  const Node inviteCard_;
  const Node teamCodeTextRefInTeamUpMatchingInvitePanel = inviteCard_.Find("Text_TeamCode");
  const Node ownProfileInTeamUpMatchingInvitePanel = inviteCard_.Find("Panel_OwnProfile");
  const Node friendProfileInTeamUpMatchingInvitePanel = inviteCard_.Find("Panel_FriendProfile");
  const Node inviteFriendButtonInTeamUpMatchingInvitePanel = inviteCard_.Find("Button_InviteFriend");

  // The flag alone is no team: the join button sets it before any team exists, and it outlives a restart.
  bool hasFormedTeam_ = false;
};
