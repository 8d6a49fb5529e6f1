// The main menu: the home screen between matches, and every choice made before one.
// Each group below has a source file of its name.
#pragma once

#include <vector>

#include "platform/engine/manager.h"

class MainMenuCanvas : public Manager<MainMenuCanvas> {
  // ---- Home ----
 public:
  static constexpr const char* PREFS_CURRENTTOKENTYPE = "current_token_type";

  MainMenuCanvas();

  void DoInviteButtonPlusIconAnimation(bool play);

 private:
  void Start() override;
  void Update(float seconds) override;
  void WritePreferenceDefaults();
  void HandleBackKey();

  const Node menu_ = Node::Root().Find("mainMenuCanvasParent");
  const Node inviteButtonPlusIcon = menu_.Find("Panel_BottomBar/Button_Invite/inviteButtonPlusIcon");

  // ---- Online choices ----
 public:
  // The entry bets of random and team rooms, and the prize factors; all from the game settings.
  std::vector<int> roomSelectionArray;
  float betWinValuePercentageOf2Player = 0;
  float betWinValuePercentageOf4Player = 0;
  // The entry bet of the next room, or of the one that the user is in.
  int selectedRoomAmount = 0;

  // ---- Private tables ----
 public:
  std::vector<int> friendRoomSelectionArray;

  // ---- Offline choices ----

  // ---- Daily bonus, referral and rate-us ----

  // ---- Leaderboard ----
};
