// MainMenuCanvas: the start of the game, and the lobby's back key.
#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/stack_manager.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/splash_screen_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"

namespace {

// A late answer or a challenge can close the way to the login panel. The server answers nobody who is signed out, so
// whatever such a user asked for next would wait for ever.
void ReopenLoginIfSessionEnded() {
  const MultiPlayerManager& server = *MultiPlayerManager::instance;
  // Update runs this every frame. Once the login panel is open the stack is no longer empty, which
  // keeps it from being opened again and again.
  if (!StackManager::instance->IsEmpty() || server.USER_ID.empty() || !server.IsSocketAvailableAndOpen()) return;
  if (MultiPlayerManager::StoredSignInKind() == LOGOUT) UIManager::instance->OpenPanel(UIManager::instance->loginPanel);
}

}  // namespace

// Only binds controls and panel rules; what depends on stored preferences or the server waits for
// Start. UIManager must already exist.
MainMenuCanvas::MainMenuCanvas() {
  UIManager& ui = *UIManager::instance;
  for (const Node& button : Node::Root().FindAll("Button_Setting")) {
    button.BindTap([&ui] { ui.OpenPanel(ui.settingPanel); });
  }
  BindDailyBonus();
  BindReferral();
  BindRateUs();
  BindLeaderboard();
  menu_.Find("Panel_BottomBar/Button_Invite").BindTap(OpenInviteFriendPanelFromBottomBarButton);
  BindModeChoices();
  BindOfflineChoices();
  BindOnlineChoices();
  BindPrivateTables();
}

void MainMenuCanvas::Start() {
  Log::Debug("MainMenuCanvasScript Start");
  // Comes first because the next line reads one of these preferences. On a first run that gives
  // style 1, the round tokens.
  WritePreferenceDefaults();
  ChooseTokenTypeForOnlineGamePlay(Preferences::instance->GetInt(PREFS_CURRENTTOKENTYPE));
  MultiPlayerManager::instance->CheckUserLogin();
  DoInviteButtonPlusIconAnimation(true);
  UIManager::instance->privacyPolicyAgreementToggleButton.SetOn(true);
  SetPlayerSelectionPanelDataForOffline();
}

void MainMenuCanvas::WritePreferenceDefaults() {
  Preferences& preferences = *Preferences::instance;
  // SetIntIfAbsent leaves a value from an earlier run alone, so a stored sign-in or token style is
  // not overwritten at each start.
  preferences.SetIntIfAbsent(MultiPlayerManager::PREFS_LOGINWITH, LOGOUT);
  preferences.SetIntIfAbsent(PREFS_CURRENTTOKENTYPE, 1);
  WriteRateUsDefaults();
}

void MainMenuCanvas::Update(float) {
  // Returning here also leaves the back key untaken while a match or the splash screen is showing.
  if (!menu_.IsActive() || SplashScreenManager::instance->splashScreenPanel.IsActive()) return;
  if (FrameLoop::instance->TakeBackKey()) HandleBackKey();
  // Follows the back key, so that if the key has just closed the last panel, a signed-out user
  // gets the login panel in the same frame.
  ReopenLoginIfSessionEnded();
}

void MainMenuCanvas::HandleBackKey() {
  UIManager& ui = *UIManager::instance;
  const StackManager& stack = *StackManager::instance;
  // The login panel counts as the bottom of the lobby: back does not close it but asks for
  // confirmation, as on the bare menu. The guest pop-up above it closes first, and the update or
  // maintenance dialog keeps the question from appearing.
  if (stack.IsEmpty() || stack.Contains(ui.loginPanel)) {
    if (stack.Contains(ui.loginPopUpPanelForGuestUserLogin)) return ui.CloseCurrentActivePanel();
    if (!FirebaseManager::instance->panelUpdateOrMaintenanceDialog.IsActive()) ui.OpenPanel(ui.confirmationPanel);
    return;
  }
  // While the dice are rolled, back does nothing, so their panel stays open.
  if (LuckyDiceManager::instance->isLuckyDiceRolled) return;
  if (!ui.TopPanelBlocksBackKey(Screen::Lobby)) ui.CloseCurrentActivePanel();
  TeamUpModeManager::CloseButtonOfTeamUpMatchingInvitePanel();
}

void MainMenuCanvas::OpenInviteFriendPanelFromBottomBarButton() {
  UIManager& ui = *UIManager::instance;
  if (ui.CheckIsUserConnectedToInternetAndServer(true)) ui.OpenPanel(ui.inviteFriendsPanelParent);
}

void MainMenuCanvas::Hide() {
  // With the menu inactive, Update returns at once, so the lobby stops handling the back key as
  // well.
  menu_.SetActive(false);
  DoInviteButtonPlusIconAnimation(false);
  DoDailyBonusButtonAnimation(false);
  LuckyDiceManager::instance->DoLuckyDiceButtonAnimation(false);
}

void MainMenuCanvas::DoInviteButtonPlusIconAnimation(bool play) {
  constexpr const char* kClip = "InviteFriendsButtonAtMainMenuAnimation";
  play ? inviteButtonPlusIcon.PlayClip(kClip) : inviteButtonPlusIcon.StopClip(kClip);
}
