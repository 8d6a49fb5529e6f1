// MultiPlayerManager: who is signed in, the user's record and its cached copy.
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "platform/services/protected_store.h"
#include "server/multi_player_manager.h"

namespace {

constexpr const char* PREFS_GUEST_MY_DATA_STORAGE = "guest_my_data_storage";
constexpr const char* PREFS_FACEBOOK_MY_DATA_STORAGE = "facebook_my_data_storage";
constexpr const char* PREFS_APPLE_USER_MY_DATA_STORAGE = "apple_user_my_data_storage";
constexpr const char* PREFS_GOOGLE_USER_MY_DATA_STORAGE = "google_user_my_data_storage";

// Null while nobody is signed in.
const char* CachedRecordKey() {
  switch (MultiPlayerManager::StoredSignInKind()) {
    case GUEST_LOGIN: return PREFS_GUEST_MY_DATA_STORAGE;
    case FACEBOOK_LOGIN: return PREFS_FACEBOOK_MY_DATA_STORAGE;
    case APPLE_LOGIN: return PREFS_APPLE_USER_MY_DATA_STORAGE;
    case GOOGLE_LOGIN: return PREFS_GOOGLE_USER_MY_DATA_STORAGE;
    default: return nullptr;
  }
}

}  // namespace

SignInKind MultiPlayerManager::StoredSignInKind() {
  return static_cast<SignInKind>(Preferences::instance->GetInt(PREFS_LOGINWITH));
}

void MultiPlayerManager::CheckUserLogin() {
  Log::Into();
  UIManager::instance->ShowProgress("Loading Data...");
  if (IsNetConnected()) return;

  if (!GetMyDataFromPrefs()) SetMyDataIntoPrefs();
  SetMyDataToTheGameWhenUserNotConnected();
  isUserAlreadyEnterIntoTheGameWhenNetNotConnected = true;
}

void MultiPlayerManager::SetMyDataIntoPrefs() const {
  const char* key = CachedRecordKey();
  if (!key) return;
  Preferences::instance->SetString(key, myData.ToCachedCopy().Dump());
  ProtectedStore::instance->Set(key, myData.fbAccessToken);
}

bool MultiPlayerManager::GetMyDataFromPrefs() {
  const char* key = CachedRecordKey();
  if (!key || !Preferences::instance->HasKey(key)) return false;
  const auto copy = Json::Parse(Preferences::instance->GetString(key));
  if (!copy || !copy->IsObject()) {
    Log::Error("The cached user record is damaged");
    return false;
  }
  myData = MyData::FromCachedCopy(*copy);
  myData.fbAccessToken = ProtectedStore::instance->Get(key);
  return true;
}

void MultiPlayerManager::SetMyDataToTheGameWhenUserNotConnected() {
  UIManager& ui = *UIManager::instance;
  ui.SetUserProfileData();
  ui.CloseProgress();
  ui.plainPanelWithLogo.SetActive(false);
}
