// MultiPlayerManager: changes to the signed-in account, and the ways its session ends.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"
#include "social/user_manager.h"

namespace {

constexpr const char* RESPONSE_UPDATE_USER_DATA = "response_update_userdata";
constexpr const char* SESSION_EXPIRED = "session_expired";

}  // namespace

void MultiPlayerManager::SubscribeAccountEvents() {
  Subscribe(RESPONSE_UPDATE_USER_DATA, &MultiPlayerManager::ResponseUpdateUserData);
  Subscribe(SESSION_EXPIRED, &MultiPlayerManager::ResponseSessionExpired);
}

void MultiPlayerManager::RequestUpdateUserData(const std::string& userName, int userDpIndex) {
  Log::Into();
  if (Emit("request_update_userdata", {{"user_id", USER_ID}, {"user_name", userName}, {"user_dp_id", userDpIndex}})) {
    UIManager::instance->ShowProgress("Updating Data...");
  }
}

void MultiPlayerManager::ResponseUpdateUserData(const Json& answer) {
  Log::Into();
  UIManager::instance->CloseAllActivePanels();
  if (ShowIfRefused(answer)) return;
  myData.userName = PercentDecoded(answer["data"]["user_name"].Text());
  myData.profileDpIndex = answer["data"]["user_dp_id"].Int();
  SetMyDataIntoPrefs();
  UIManager::instance->SetUserProfileData();
}

void MultiPlayerManager::RequestUpdateCountry(const std::string& countryCode) {
  Log::Into();
  if (Emit("request_update_country", {{"user_id", USER_ID}, {"user_country_code", countryCode}},
           &MultiPlayerManager::ResponseUpdateCountry)) {
    UIManager::instance->ShowProgress("Requesting Update Country...");
  }
}

void MultiPlayerManager::ResponseUpdateCountry(const Json& answer) {
  Log::Into();
  if (ShowIfRefused(answer)) return;
  myData.userCountryCode = answer["data"]["user_country_code"].Text();
  SetMyDataIntoPrefs();
  UIManager::instance->CloseProgress();
  UIManager::instance->CloseCurrentActivePanel();
  PluginWrapper::instance->ShowToast("Country Details Updated Successfully.");
}

void MultiPlayerManager::SendRequestOfLogout(const std::string& authToken) {
  Log::Into();
  Emit("user_logout", {{"auth_token", authToken}});
  ResetMultiPlayerData();
}

void MultiPlayerManager::SendRequestOfDeleteAccount(const std::string& authToken) {
  Log::Into();
  if (Emit("delete_user", {{"auth_token", authToken}}, &MultiPlayerManager::ResponseDeleteAccount)) {
    UIManager::instance->ShowProgress("Loading...");
  }
}

void MultiPlayerManager::ResponseDeleteAccount(const Json& answer) {
  Log::Into();
  if (ShowIfRefused(answer)) return;
  // The server has forgotten the account, and its session with it: kept, the token would sign the next guest in to
  // nothing but "Your session has expired".
  StoreSessionToken(StoredSignInKind(), "");
  UIManager& ui = *UIManager::instance;
  ui.ClearAccountFromLobby();
  ui.OpenPanel(ui.loginPanel);
}

void MultiPlayerManager::ResponseSessionExpired(const Json& answer) {
  Log::Into();
  if (isOnlineGamePlayOnGoing) {
    GamePlayManager::instance->StopTurnSigns();
    LeaveRunningMatch();
  }
  EndRefusedSession(answer["message"].Text());
}

void MultiPlayerManager::EndRefusedSession(const std::string& message) {
  // The room is forgotten with the session, and with it the way back to an insured match that ended while the game
  // was down or on its results: its payout is kept for the account now, and asked for at its next sign-in, whoever
  // signs in before it.
  GamePlayInsuranceManager::instance->StartCoroutineForRequestInsuranceReward(
      Preferences::instance->GetString(PREFS_USERID));
  StoreSessionToken(StoredSignInKind(), "");
  StoreSignInKind(LOGOUT);
  // Whoever entered offline was the account that has just been refused, not a guest to be: from now on only a tap
  // on the login panel signs anybody in, also when the link drops and returns first.
  isUserAlreadyEnterIntoTheGameWhenNetNotConnected = false;
  ResetMultiPlayerData();

  UIManager& ui = *UIManager::instance;
  ui.CloseAllActivePanels();
  // What the ended session had asked for is no longer wanted: the server answers no table or join of it.
  UserManager::instance->ClearPopUps();
  MainMenuCanvas::instance->TakePlayButtonThatAsked();
  ui.panelLoginChange.SetActive(false);
  ui.ShowMessage(message);
  ui.AddOkAction([&ui] { ui.SessionExpiredListenerForMessageDialogueOkButton(); });
}
