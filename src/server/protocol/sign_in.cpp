// MultiPlayerManager: from a new connection to a signed-in user in the lobby.
#include <utility>

#include "lobby/leagues/share_and_earn_cash_manager.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/profile/avatars.h"
#include "lobby/profile/edit_profile_manager.h"
#include "lobby/store/admob_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "lobby/store/in_app_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"
#include "server/wire/user_data.h"
#include "social/chat/global_chat_manager.h"
#include "social/user_manager.h"

namespace {

constexpr const char* RESPONSE_UPDATE_REQUIRE_FOR_USER = "response_appupdate";
constexpr const char* AUTH_TOKEN = "auth_token";
constexpr const char* RESPONSE_USER_DATA = "user_data";
constexpr double kSignInRetrySeconds = 20;

SignInKind KindNamed(const std::string& loginType) {
  if (loginType == "Guest") return GUEST_LOGIN;
  if (loginType == "Facebook") return FACEBOOK_LOGIN;
  if (loginType == "Apple") return APPLE_LOGIN;
  return loginType == "Google" ? GOOGLE_LOGIN : LOGOUT;
}

// A new guest is asked for a name and an avatar, unless the account was made in the middle of a match.
void GreetNewGuest() {
  const bool isNew = std::exchange(MainMenuCanvas::instance->isShowEditProfilePanelAtFirstTimeGuestUserLogin, false);
  if (!isNew || UIManager::instance->CurrentScreen() != Screen::Lobby) return;
  EditProfileManager::instance->OpenEditProfilePanelAndSetTheData();
}

}  // namespace

void MultiPlayerManager::SubscribeSignInEvents() {
  Subscribe(RESPONSE_UPDATE_REQUIRE_FOR_USER, &MultiPlayerManager::ResponseOfUpdateIsRequireForTheUser);
  Subscribe(AUTH_TOKEN, &MultiPlayerManager::ResponseAuthToken);
  Subscribe(RESPONSE_USER_DATA, &MultiPlayerManager::ResponseUserData);
}

void MultiPlayerManager::RequestCheckUpdateIsRequireForTheUser() {
  Log::Into();
  Emit("request_appupdate", {{"os", OsName()}, {"app_version", build_settings::kVersion}});
}

void MultiPlayerManager::ResponseOfUpdateIsRequireForTheUser(const Json& answer) {
  Log::Into();
  const bool isUpdateRequired = answer["status"].Bool();
  if (!isUpdateRequired) return SignInAsStored();
  FirebaseManager::instance->SetUpdateOrMaintenanceDialoguePanelData(answer["message"].Text(),
                                                                     GateDialogue::ForcedUpdate);
}

void MultiPlayerManager::SignInAsStored() {
  UIManager& ui = *UIManager::instance;
  // A guest's sign-in whose answer was lost with the link left no session to resume, and the server would call an
  // empty one expired: it is asked for again. Any other kind is an account that the user signed in to, which no new
  // guest may take the place of: its empty session goes to the server, whose refusal leads to the login panel.
  if (StoredSignInKind() == GUEST_LOGIN && SessionToken().empty()) StoreSignInKind(LOGOUT);
  if (StoredSignInKind() != LOGOUT) {
    RequestUserData(SessionToken());
    if (ui.CurrentScreen() == Screen::Offline) RequestCurrentScreenStatus(AT_GAMEPLAY_OFFLINE);
    return;
  }

  if (const std::string token = SessionToken(GUEST_LOGIN); !token.empty()) SendRequestOfLogout(token);
  if (isUserAlreadyEnterIntoTheGameWhenNetNotConnected) return ui.GuestLogin();
  ui.CloseAllActivePanels();
  ui.plainPanelWithLogo.SetActive(false);
  ui.OpenPanel(ui.loginPanel);
}

void MultiPlayerManager::RequestUserData(const std::string& authToken) {
  Log::Into();
  if (!SendSignIn(authToken)) return;
  // A match on this device needs no server, and the sign-in goes on behind it.
  const Screen screen = UIManager::instance->CurrentScreen();
  if (screen != Screen::Offline && screen != Screen::Tutorial) UIManager::instance->ShowProgress(kLoadingData);
}

// A sign-in that the server leaves unanswered is sent again, for as long as the link lasts and the account is the one
// stored: one that has been signed out of since is not signed in to again.
bool MultiPlayerManager::SendSignIn(const std::string& authToken) {
  const Json request = {{"auth_token", authToken},
                        {"app_version", build_settings::kVersion},
                        {"fcm_token", Preferences::instance->GetString("fcm_token")},
                        {"isfinding_previousroom", !StoredRoomId().empty()}};
  if (!Emit("get_userdata", request)) return false;
  unansweredSignIn_.Cancel();
  unansweredSignIn_ = tasks.After(kSignInRetrySeconds, [this, authToken] {
    if (IsSocketAvailableAndOpen() && SessionToken() == authToken) SendSignIn(authToken);
  });
  return true;
}

void MultiPlayerManager::EnterWhileSignInWaits() {
  // A lobby that shows an account already stays as it is, and so does one signed out, which waits for a tap on the
  // login panel.
  if (!UIManager::instance->plainPanelWithLogo.IsActive() || StoredSignInKind() == LOGOUT) return;
  EnterWithoutServer();
}

void MultiPlayerManager::RequestAddGuestUser() {
  Log::Into();
  Emit("add_guestuser", {{"os", OsName()},
                         {"device_id", Device::instance->Identifier()},
                         {"user_dp_id", Random::instance->Between(1, kLastAvatar)},
                         {"country", PluginWrapper::instance->GetCountry()}});
}

void MultiPlayerManager::RequestAddGoogleUser(const std::string& email, const std::string& userId,
                                              const std::string& displayName, const std::string& photoUrl) {
  Log::Into();
  // With the Facebook session the server moves that account over.
  const Json request = {{"user_email", email},
                        {"google_userid", userId},
                        {"disp_name", displayName},
                        {"auth_token", StoredSignInKind() == FACEBOOK_LOGIN ? SessionToken() : ""},
                        {"os", OsName()},
                        {"device_id", Device::instance->Identifier()},
                        {"profile_picurl", photoUrl}};
  if (!Emit("add_googleuser", request)) UIManager::instance->CloseProgress();
}

void MultiPlayerManager::RequestAddAppleUser(const std::string& appleToken, const std::string& userName,
                                             bool isFacebookLogin, const std::string& fbAuthToken) {
  Log::Into();
  Emit("add_appleuser", {{"apple_token", appleToken},
                         {"user_name", userName},
                         {"os", OsName()},
                         {"auth_token", isFacebookLogin ? fbAuthToken : ""}});
}

void MultiPlayerManager::ResponseAuthToken(const Json& answer) {
  Log::Into();
  const std::string token = answer["auth_token"].Text();
  // Storing it would delete the token that there is, and that is the only key to a guest's account.
  if (token.empty()) {
    Log::Error("\"auth_token\" is empty");
    return UIManager::instance->CloseProgress();
  }
  if (const SignInKind kind = KindNamed(answer["login_type"].Text()); kind != LOGOUT) {
    StoreSessionToken(kind, token);
    StoreSignInKind(kind);
  }
  UIManager::instance->panelLoginChange.SetActive(false);
  RequestUserData(token);
}

void MultiPlayerManager::ResponseUserData(const Json& answer) {
  Log::Into();
  unansweredSignIn_.Cancel();
  UIManager& ui = *UIManager::instance;
  for (const Node& panel : {ui.progressPanel, ui.loginPopUpPanelForGuestUserLogin, ui.loginPanel, ui.settingPanel}) {
    ui.ClosePanelIfOpen(panel);
  }
  if (!answer["status"].Bool()) return EndRefusedSession(answer["message"].Text());

  const UserData user = UserData::Decode(answer["data"]);
  if (user.record.userID.empty()) {
    Log::Error("A record without a user id was passed over");
  } else {
    myData = user.record;
  }
  SetMyDataIntoPrefs();
  USER_ID = myData.userID;
  signedInUserId_ = USER_ID;
  Preferences::instance->SetString(PREFS_USERID, USER_ID);
  GamePlayInsuranceManager::instance->ForgetLocalCharge();
  SendOwnClaims();
  ShowUserInLobby(user);
  Log::Info("Signed in");

  if (user.isCheckPreviousRoom) LookForInterruptedRoom();
  isUserAlreadyEnterIntoTheGameWhenNetNotConnected = false;

  GlobalChatManager::instance->KeepOnlyConversationsOf(USER_ID);
  FirebaseManager::instance->ShowWaitingInvitations(myData.loginType);
  InAppManager::instance->ResumePurchases();
  if (StoredSignInKind() == FACEBOOK_LOGIN) ui.LoginChangePopUpOpen();
}

void MultiPlayerManager::ShowUserInLobby(const UserData& user) {
  UIManager::instance->SetUserProfileData();
  ShowBonusesOf(user);
  ShowDailyVideos(user.rewardAdsEndTime);
  ShareAndEarnCashManager::instance->EnableOrDisableShareAndEarnCashButtonOnMainMenu(myData.isWhatsAppShareUsed);
  EditProfileManager::instance->OfferAccountPicture();
  UserManager::instance->CountOnlineFriends();
  GreetNewGuest();
}

void MultiPlayerManager::LookForInterruptedRoom() {
  if (StoredRoomId().empty()) {
    UIManager::instance->plainPanelWithLogo.SetActive(false);
    // At the start, an insurance still chosen belongs to a match that was never returned from: the game went down on
    // its results, which had already forgotten the room. Its payout is due; the server pays only what it owes. (A
    // refused session keeps such a payout for its own account before it forgets the room.)
    if (std::exchange(isPlayerComeFirstTime, false)) {
      GamePlayInsuranceManager::instance->StartCoroutineForRequestInsuranceReward();
    }
    AdmobManager::instance->JoinInsuredTable();
  } else if (isUserAlreadyEnterIntoTheGameWhenNetNotConnected) {
    Log::Error("ALREADY IN THE GAME WHEN TRY TO REQUEST FOR PREVIOUS ROOM");
  } else {
    RequestPreviousRoom();
  }
}
