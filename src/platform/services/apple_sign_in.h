// The Sign in with Apple client.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/instance.h"

class AppleAuthManager {
 public:
  enum class Credential { AppleId, Password };
  enum class CredentialState { Revoked, Authorized, NotFound };

  virtual ~AppleAuthManager() = default;

  // Each is answered from a later `Update`; with nothing after an error.
  virtual void QuickLogin(std::function<void(std::optional<Credential>)> answer) = 0;
  virtual void GetCredentialState(const std::string& userId,
                                  std::function<void(std::optional<CredentialState>)> answer) = 0;
  virtual void Update() = 0;
};

class AppleSignIn : public Service<AppleSignIn> {
 public:
  // There is none where the platform does not support Sign in with Apple.
  virtual std::unique_ptr<AppleAuthManager> MakeManager() = 0;
};
