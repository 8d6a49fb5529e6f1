// Sign in with Apple. Nothing in the game obtains an Apple credential: one that is stored can be signed in with.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/manager.h"
#include "platform/services/apple_sign_in.h"

class SighinWithAppleScript : public Manager<SighinWithAppleScript> {
 public:
  // Ends the present session, if it is of another kind, and asks for the account of the stored credential.
  static void InvokeSocialLoginApiRequest();
  // These only write what they find to the log.
  static void SignInWithAppleMethod();
  void QuickLoginWithAppleMethod();
  void CheckCredentialForLogin();

 private:
  void Start() override { appleAuthManager = AppleSignIn::instance->MakeManager(); }
  void Update(float seconds) override;

  std::unique_ptr<AppleAuthManager> appleAuthManager;  // none where the platform has no such sign-in
  std::string userId;
};
