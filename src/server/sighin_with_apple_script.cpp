/*
 * Signs in with a stored Apple token and logs what two credential checks report.
 * InvokeSocialLoginApiRequest takes the token and name from the device's stores and hands them to
 * MultiPlayerManager. The checks work through the manager that Start makes, which Update keeps
 * running; where there is none, they do nothing.
 */
#include "server/sighin_with_apple_script.h"

#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "platform/services/protected_store.h"
#include "server/multi_player_manager.h"

namespace {

const char* Describe(std::optional<AppleAuthManager::Credential> credential) {
  if (!credential) return "Quick login failed";
  return credential == AppleAuthManager::Credential::AppleId ? "Received an Apple ID credential"
                                                             : "Received a password credential";
}

// An empty state equals none of the named ones, so it falls through to the last text, as does any
// state not listed.
const char* Describe(std::optional<AppleAuthManager::CredentialState> state) {
  using enum AppleAuthManager::CredentialState;
  if (state == Revoked) return "User ID was revoked";
  if (state == Authorized) return "User ID is still valid";
  return state == NotFound ? "User ID was not found" : "Something went wrong";
}

}  // namespace

void SighinWithAppleScript::Update(float) {
  if (appleAuthManager) appleAuthManager->Update();
}

void SighinWithAppleScript::InvokeSocialLoginApiRequest() {
  Log::Into();
  const SignInKind kind = MultiPlayerManager::StoredSignInKind();
  // The token is read before LogOut ends the session, because a Facebook session's token still
  // goes out with the request below. A guest or Google session is logged out too, but
  // RequestAddAppleUser sends an empty token for it.
  const std::string sessionToken = MultiPlayerManager::SessionToken();
  if (kind != LOGOUT && kind != APPLE_LOGIN) UIManager::instance->LogOut(sessionToken);
  MultiPlayerManager::instance->RequestAddAppleUser(ProtectedStore::instance->Get("accessToken"),
                                                    Preferences::instance->GetString("appleUserName"),
                                                    kind == FACEBOOK_LOGIN, sessionToken);
}

void SighinWithAppleScript::SignInWithAppleMethod() { Log::Debug("SignInWithAppleMethod"); }

void SighinWithAppleScript::QuickLoginWithAppleMethod() {
  if (appleAuthManager) appleAuthManager->QuickLogin([](auto credential) { Log::Debug(Describe(credential)); });
}

void SighinWithAppleScript::CheckCredentialForLogin() {
  if (appleAuthManager) appleAuthManager->GetCredentialState(userId, [](auto state) { Log::Debug(Describe(state)); });
}
