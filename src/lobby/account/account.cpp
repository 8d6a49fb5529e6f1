// UIManager: signing in and out, and deleting the account.
#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/profile/edit_profile_manager.h"
#include "platform/log.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"
#include "server/sighin_with_apple_script.h"
#include "social/chat/global_chat_manager.h"
#include "social/user_manager.h"

namespace {

// Used both when the login panel is set up and when the lobby is cleared of an account.
void ClearSocialProfile() {
  EditProfileManager::instance->SetFacebookDpOnEditProfilePanel(false);
  MainMenuCanvas::ClearLeaderBoardPanelFbFriendsContent();
}

}  // namespace

void UIManager::BindAccountPanels() {
  SetPanelRules(loginPanel,
                {.setUp = [this] { SetUpLoginPanel(); }, .blocksBackKeyOn = {Screen::Lobby, Screen::Tutorial}});
  SetPanelRules(settingPanel, {.setUp = [this] { SetUpSettingPanel(); }});
  loginPanel.Find("Button_AboutGuests").BindTap([this] { OpenPanel(loginPopUpPanelForGuestUserLogin); });
  panelLoginChange.Find("Panel_PanelImage/Button_Later").BindTap([this] { panelLoginChange.SetActive(false); });
  accountButtons_.Find("Button_FacebookLogOut").BindTap([this] { LogOutToLoginPanel(); });
  BindSignInButtons();
  BindDeletion();
  UserManager::BindLinks(settingPanel.Find("Panel_Setting"), loginPanel);
}

void UIManager::BindSignInButtons() {
  loginPanel.Find("Button_GuestLogin").BindTap([this] { GuestLogin(); });
  loginPopUpPanelForGuestUserLogin.Find("Panel_PanelImage/Button_PlayAsGuest").BindTap([this] {
    // The explanation is closed before signing in, so that it does not stay open under the
    // progress or a message.
    CloseCurrentActivePanel();
    GuestLogin();
  });
  for (const Node& holder : {loginPanel, accountButtons_, panelLoginChange.Find("Panel_PanelImage")}) {
    holder.Find("Button_GoogleLogin").BindTap([] { FirebaseManager::instance->GoogleSignInClick(); });
  }
  for (const Node& holder : {loginPanel, accountButtons_}) {
    const Node appleButton = holder.Find("Button_AppleLogin");
    appleButton.BindTap([this] { AppleLogin(); });
    ShowContentAsPerDeviceItsAndroidOrIos(appleButton);
  }
}

// Deletion takes two questions: the account button opens the confirmation, its Yes opens the last
// warning, and Delete there calls DeleteAccount. No and Keep pass false, which closes the current
// panel and opens nothing.
void UIManager::BindDeletion() {
  accountButtons_.Find("Button_Delete_Ac").BindTap([this] { ConfirmationPanelOfDeleteAccount(true); });
  const Node question = deleteAccountConfirmationPanel.Find("Panel_PanelImage");
  question.Find("Button_Yes").BindTap([this] { ActionPanelOfDeleteAccount(true); });
  question.Find("Button_No").BindTap([this] { ActionPanelOfDeleteAccount(false); });
  const Node lastWarning = deleteAccountActionPanel.Find("Panel_PanelImage");
  lastWarning.Find("Button_Delete").BindTap(DeleteAccount);
  lastWarning.Find("Button_Keep").BindTap([this] { ConfirmationPanelOfDeleteAccount(false); });
}

void UIManager::SetUpSettingPanel() {
  // Hidden while a match screen shows, so that the account cannot be changed from the settings in
  // the middle of a match.
  accountButtons_.SetActive(!IsMatchScreenShowing());
  const SignInKind kind = MultiPlayerManager::StoredSignInKind();
  // A Facebook account is moved by its sign-in; a guest is left behind.
  accountButtons_.Find("Text_SignInKeepsGuest").SetActive(kind == GUEST_LOGIN);
  // For other kinds of sign-in the two buttons below stay as they are.
  if (kind != GUEST_LOGIN && kind != APPLE_LOGIN && kind != GOOGLE_LOGIN) return;

  // Google is offered to guests alone. Apple is hidden for an Apple account; for a guest or a
  // Google account the device decides. A Google user on a suitable device thus sees just the Apple
  // button.
  accountButtons_.Find("Button_GoogleLogin").SetActive(kind == GUEST_LOGIN);
  const Node appleButton = accountButtons_.Find("Button_AppleLogin");
  kind == APPLE_LOGIN ? appleButton.SetActive(false) : ShowContentAsPerDeviceItsAndroidOrIos(appleButton);
}

void UIManager::SetUpLoginPanel() {
  // From here on the stored kind says that nobody is signed in, until a sign-in stores its own, as
  // GuestLogin does at its end.
  MultiPlayerManager::StoreSignInKind(LOGOUT);
  ClearSocialProfile();
  GlobalChatManager::instance->ClearUIOfChatMessagesToTheGlobalChatNotificationPanelList();
  MultiPlayerManager::instance->ResetMultiPlayerData();
}

bool UIManager::CheckMaySignIn() {
  // The connection comes first: a user without one is not asked about the privacy policy as well.
  if (!CheckIsUserConnectedToInternetAndServer(true)) return false;
  const bool agreed = privacyPolicyAgreementToggleButton.IsOn();
  if (!agreed) ShowMessage("Please read and agree privacy policy.");
  return agreed;
}

void UIManager::GuestLogin() {
  Log::Debug("GuestLogin");
  if (!CheckMaySignIn()) return;
  // Empties the list, so that friends from an earlier Facebook account do not carry over to the
  // guest.
  UserManager::instance->SetFBFriends({});
  ShowProgress("Signing...");
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  const std::string token = MultiPlayerManager::SessionToken(GUEST_LOGIN);
  // An empty token means that this device has no guest session yet, so a new guest is requested;
  // otherwise the data of the existing one is fetched.
  token.empty() ? server.RequestAddGuestUser() : server.RequestUserData(token);
  // Set for a new guest and cleared for a returning one, so a value from an earlier sign-in cannot
  // linger.
  MainMenuCanvas::instance->isShowEditProfilePanelAtFirstTimeGuestUserLogin = token.empty();
  MultiPlayerManager::StoreSignInKind(GUEST_LOGIN);
}

void UIManager::AppleLogin() {
  Log::Debug("Apple Login");
  if (CheckMaySignIn()) SighinWithAppleScript::SignInWithAppleMethod();
}

void UIManager::LogOutToLoginPanel() {
  // Without the server the login panel has no way out.
  if (!CheckIsUserConnectedToInternetAndServer(true)) return;
  FirebaseManager::instance->SignOut();
  // The token is read before LogOut changes the stored kind. The login panel has to open
  // afterwards, because LogOut closes all active panels and would close it too.
  LogOut(MultiPlayerManager::SessionToken());
  OpenPanel(loginPanel);
}

// The caller supplies the token of the session to end. No result of the request is checked here:
// the lobby is cleared before it, and the stored kind becomes LOGOUT right after it.
void UIManager::LogOut(const std::string& authToken) {
  Log::Debug("LogOut");
  ClearAccountFromLobby();
  MultiPlayerManager::instance->SendRequestOfLogout(authToken);
  MultiPlayerManager::StoreSignInKind(LOGOUT);
}

void UIManager::ClearAccountFromLobby() {
  CloseAllActivePanels();
  MainMenuCanvas::instance->DoDailyBonusButtonAnimation(false);
  LuckyDiceManager::instance->DoLuckyDiceButtonAnimation(false);
  UserManager::instance->ForgetFriends();
  ClearSocialProfile();
}

void UIManager::ConfirmationPanelOfDeleteAccount(bool flag) {
  // Runs for both values of the flag. When the connection check fails, the panel is therefore
  // closed and the question does not open.
  CloseCurrentActivePanel();
  if (flag && CheckIsUserConnectedToInternetAndServer(true)) OpenPanel(deleteAccountConfirmationPanel);
}

void UIManager::ActionPanelOfDeleteAccount(bool flag) {
  CloseCurrentActivePanel();
  if (flag) OpenPanel(deleteAccountActionPanel);
}

void UIManager::DeleteAccount() {
  const SignInKind kind = MultiPlayerManager::StoredSignInKind();
  // The test relies on the order of the enumerators: moving one into or out of this range changes
  // which accounts can be deleted. Other kinds send nothing.
  if (kind < GUEST_LOGIN || kind > GOOGLE_LOGIN) return;
  // Just sends the request; neither the lobby nor the stored kind is changed here.
  MultiPlayerManager::instance->SendRequestOfDeleteAccount(MultiPlayerManager::SessionToken());
}
