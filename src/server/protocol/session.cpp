// MultiPlayerManager: who is signed in, the user's record and its cached copy.
#include "lobby/panels/ui_manager.h"
#include "lobby/profile/edit_profile_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "platform/services/protected_store.h"
#include "server/multi_player_manager.h"

namespace {

// Keeps the kind of sign-in, its session token and the user's record. KeysOf turns the stored kind
// into the keys of that account, so the kind must be stored before a token or record is read or
// written for it. Balances from the server go into myData and then into the cached copy, which
// lets the user enter when there is no network.
constexpr const char* PREFS_AUTH_GUESTTOKEN = "auth_GuestToken";
constexpr const char* PREFS_AUTH_FACEBOOKTOKEN = "auth_FacebookToken";
constexpr const char* PREFS_AUTH_APPLETOKEN = "auth_AppleToken";
constexpr const char* PREFS_AUTH_GOOGLETOKEN = "auth_GoogleToken";
constexpr const char* PREFS_GUEST_MY_DATA_STORAGE = "guest_my_data_storage";
constexpr const char* PREFS_FACEBOOK_MY_DATA_STORAGE = "facebook_my_data_storage";
constexpr const char* PREFS_APPLE_USER_MY_DATA_STORAGE = "apple_user_my_data_storage";
constexpr const char* PREFS_GOOGLE_USER_MY_DATA_STORAGE = "google_user_my_data_storage";

// Where a kind of account is kept. Both are null for a kind that is no account.
struct AccountKeys {
  const char* token = nullptr;
  // Used in two stores: the preferences hold the record under it, and ProtectedStore holds the
  // record's fbAccessToken.
  const char* record = nullptr;
};

AccountKeys KeysOf(SignInKind kind) {
  switch (kind) {
    case GUEST_LOGIN: return {PREFS_AUTH_GUESTTOKEN, PREFS_GUEST_MY_DATA_STORAGE};
    case FACEBOOK_LOGIN: return {PREFS_AUTH_FACEBOOKTOKEN, PREFS_FACEBOOK_MY_DATA_STORAGE};
    case APPLE_LOGIN: return {PREFS_AUTH_APPLETOKEN, PREFS_APPLE_USER_MY_DATA_STORAGE};
    case GOOGLE_LOGIN: return {PREFS_AUTH_GOOGLETOKEN, PREFS_GOOGLE_USER_MY_DATA_STORAGE};
    default: return {};
  }
}

// What is no amount must not take the place of a balance, least of all in the stored record.
void TakeAmount(const Json& amount, std::string& balance) {
  // "1200" replaces the balance and "12x" is logged and passed over. A null, as when the answer
  // lacks the field, is passed over silently.
  if (ParseInteger(amount.Text())) {
    balance = amount.Text();
  } else if (!amount.IsNull()) {
    Log::Error("A balance that is no amount was passed over");
  }
}

}  // namespace

SignInKind MultiPlayerManager::StoredSignInKind() {
  return static_cast<SignInKind>(Preferences::instance->GetInt(PREFS_LOGINWITH));
}

void MultiPlayerManager::StoreSignInKind(SignInKind kind) {
  Preferences::instance->SetInt(PREFS_LOGINWITH, kind);
  // Forgets who was signed in, so IsSignedInAs fails until a user id is set again. The function is
  // static and may run before there is an instance.
  if (instance) instance->signedInUserId_.clear();
}

bool MultiPlayerManager::IsSignedInAs(const std::string& userId) const {
  // The id is empty after a change of account, and without the first test an empty userId would
  // match it.
  return !userId.empty() && userId == signedInUserId_ && IsSocketAvailableAndOpen();
}

std::string MultiPlayerManager::SessionToken(SignInKind kind) {
  const char* key = KeysOf(kind).token;
  // A kind without a key gives an empty token, which AbandonPreviousRoom takes to mean that there
  // is no session.
  return key ? ProtectedStore::instance->Get(key) : "";
}

void MultiPlayerManager::StoreSessionToken(SignInKind kind, const std::string& token) {
  if (const char* key = KeysOf(kind).token) ProtectedStore::instance->Set(key, token);
}

void MultiPlayerManager::CheckUserLogin() {
  Log::Into();
  UIManager::instance->ShowProgress(kLoadingData);
  // Without a network the cached record is used at once, and that way also closes the progress
  // panel. With one, the panel stays open here.
  if (!IsNetConnected()) EnterWithoutServer();
}

void MultiPlayerManager::EnterWithoutServer() {
  // The default record knows nothing of what was spent from it before.
  if (!GetMyDataFromPrefs()) {
    SetMyDataIntoPrefs();
    TakeOffUnansweredBoosts();
  }
  SetMyDataToTheGameWhenUserNotConnected();
  isUserAlreadyEnterIntoTheGameWhenNetNotConnected = true;
}

void MultiPlayerManager::TakeBalances(const Json& answer) {
  TakeAmount(answer["user_coin"], myData.userCoin);
  TakeAmount(answer["user_diamond"], myData.userDiamonds);
  // An answer without diamonds leaves the local charge in place, since it brought no new balance
  // to replace the local one.
  if (!answer["user_diamond"].IsNull()) GamePlayInsuranceManager::instance->ForgetLocalCharge();
  SetMyDataIntoPrefs();
}

void MultiPlayerManager::SetMyDataIntoPrefs() const {
  const char* key = KeysOf(StoredSignInKind()).record;
  if (!key) return;
  Preferences::instance->SetString(key, myData.ToCachedCopy().Dump());
  // The token is stored apart from the record, and GetMyDataFromPrefs joins them again.
  ProtectedStore::instance->Set(key, myData.fbAccessToken);
}

// Returns false for a kind without an account, a missing copy or a damaged one, and leaves myData
// untouched in these cases. EnterWithoutServer then stores myData as it stands.
bool MultiPlayerManager::GetMyDataFromPrefs() {
  const char* key = KeysOf(StoredSignInKind()).record;
  if (!key || !Preferences::instance->HasKey(key)) return false;
  const auto copy = Json::Parse(Preferences::instance->GetString(key));
  if (!copy || !copy->IsObject()) {
    Log::Error("The cached user record is damaged");
    return false;
  }
  myData = MyData::FromCachedCopy(*copy);
  // Must follow the line above, which replaces the whole record.
  myData.fbAccessToken = ProtectedStore::instance->Get(key);
  return true;
}

void MultiPlayerManager::SetMyDataToTheGameWhenUserNotConnected() {
  UIManager& ui = *UIManager::instance;
  // The profile is filled in before the panels over it are closed.
  ui.SetUserProfileData();
  EditProfileManager::instance->OfferAccountPicture();
  ui.CloseProgress();
  ui.ClosePanelIfOpen(ui.loginPanel);
  ui.plainPanelWithLogo.SetActive(false);
}
