// The main menu: the home screen between matches, and every choice made before one.
// Each group below has a source file of its name.
#pragma once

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

  // ---- Private tables ----

  // ---- Offline choices ----

  // ---- Daily bonus, referral and rate-us ----

  // ---- Leaderboard ----
};
