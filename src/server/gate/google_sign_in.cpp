// FirebaseManager: signing in with a Google account.
#include "app/build_settings.h"
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"

namespace {

constexpr double kSecondsAfterTap = 0.15;

}  // namespace

// The check is made at the tap, and the login follows 0.15 seconds later as a task.
void FirebaseManager::GoogleSignInClick() {
  Log::Into();
  if (UIManager::instance->CheckMaySignIn()) tasks.After(kSecondsAfterTap, [this] { InvokeLogin(); });
}

void FirebaseManager::InvokeLogin() {
  Log::Into();
  // Without auth the tap leads to the dependency check instead, before any progress panel is shown
  // or hand-over made.
  if (!auth) return FirebaseDepedencyCheck();
  UIManager::instance->ShowProgress("Signing...");

  // Each attempt gets its own hand-over. A late answer to an earlier attempt writes into the old
  // object, which its callback keeps alive, and TakeOverGoogleSignIn does not see it.
  handOver_ = std::make_shared<HandOver>();
  const Authentication::GoogleSignInConfiguration configuration = {.webClientId = build_settings::kWebClientId,
                                                                   .requestEmail = true,
                                                                   .requestIdToken = true,
                                                                   .requestAuthCode = true};
  // The callback holds auth by reference, so that object must outlive the attempt.
  auth->SignInWithGoogle(configuration, std::bind_front(OnAuthenticationFinished, std::ref(*auth), handOver_));
}

// This and its continuation run on workers: they touch nothing but the hand-over.
void FirebaseManager::OnAuthenticationFinished(Authentication& service, const std::shared_ptr<HandOver>& handOver,
                                               const std::optional<std::string>& idToken, const std::string& failure) {
  const auto giveUp = [handOver](const std::string& reason) {
    Log::Info("No Google sign-in: ", reason);
    // Despite its name, this flag asks TakeOverGoogleSignIn to close the progress panel.
    handOver->isLoadingbarOpen = true;
  };
  if (!idToken) return giveUp(failure);

  service.SignInWithCredential(*idToken, [handOver, giveUp](const auto& user, const std::string& reason) {
    if (!user) return giveUp(reason);
    // The user must be stored before the flag is raised, or the reader could take a half-written
    // record.
    handOver->user = *user;
    handOver->isCompleteTaskThanRequest = true;
  });
}

void FirebaseManager::TakeOverGoogleSignIn() {
  // The exchange lowers the flag as it reads it, so repeated calls send one request for each
  // finished sign-in. Success does not raise the second flag, and the progress panel stays up.
  if (handOver_->isCompleteTaskThanRequest.exchange(false)) {
    const Authentication::User& user = handOver_->user;
    MultiPlayerManager::instance->RequestAddGoogleUser(user.email, user.userId, user.displayName, user.photoUrl);
  }
  if (handOver_->isLoadingbarOpen.exchange(false)) UIManager::instance->CloseProgress();
}

void FirebaseManager::SignOut() {
  Log::Into();
  if (UIManager::instance->CheckIsUserConnectedToInternetAndServer(true) && auth) auth->SignOut();
}
