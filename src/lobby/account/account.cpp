// UIManager: signing in and out, and deleting the account.
#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/chat/global_chat_manager.h"
#include "social/user_manager.h"

void UIManager::BindAccountPanels() {
  SetPanelRules(loginPanel, {.setUp = [this] { SetUpLoginPanel(); }, .blocksBackKeyOn = {Screen::Lobby}});
  loginPanel.Find("Button_GuestLogin").BindTap([this] { GuestLogin(); });
  loginPanel.Find("Button_AboutGuests").BindTap([this] { OpenPanel(loginPopUpPanelForGuestUserLogin); });
  loginPopUpPanelForGuestUserLogin.Find("Panel_PanelImage/Button_PlayAsGuest").BindTap([this] {
    CloseCurrentActivePanel();
    GuestLogin();
  });
  panelLoginChange.Find("Panel_PanelImage/Button_Later").BindTap([this] { panelLoginChange.SetActive(false); });
}

void UIManager::SetUpLoginPanel() {
  ShowContentAsPerDeviceItsAndroidOrIos(loginPanel.Find("Button_AppleLogin"));
  MultiPlayerManager::StoreSignInKind(LOGOUT);
  GlobalChatManager::instance->ClearUIOfChatMessagesToTheGlobalChatNotificationPanelList();
  MultiPlayerManager::instance->ResetMultiPlayerData();
}

bool UIManager::CheckMaySignIn() {
  if (!CheckIsUserConnectedToInternetAndServer(true)) return false;
  const bool agreed = privacyPolicyAgreementToggleButton.IsOn();
  if (!agreed) ShowMessage("Please read and agree privacy policy.");
  return agreed;
}

void UIManager::GuestLogin() {
  Log::Debug("GuestLogin");
  if (!CheckMaySignIn()) return;
  UserManager::instance->SetFBFriends({});
  ShowProgress("Signing...");
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  const std::string token = MultiPlayerManager::SessionToken(GUEST_LOGIN);
  token.empty() ? server.RequestAddGuestUser() : server.RequestUserData(token);
  MultiPlayerManager::StoreSignInKind(GUEST_LOGIN);
}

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
}

void UIManager::SessionExpiredListenerForMessageDialogueOkButton() {
  Log::Into();
  if (IsMatchScreenShowing()) BackToTheMainMenu();
  OpenPanel(loginPanel);
}
