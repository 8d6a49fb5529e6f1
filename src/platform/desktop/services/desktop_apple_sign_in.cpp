// Sign in with Apple on a desktop that stands in for an iPhone: like a phone on which nobody has used it yet.
#include <utility>

#include "platform/desktop/services/desktop_services.h"
#include "platform/services/apple_sign_in.h"

namespace {

class EmptyAppleAuthManager : public AppleAuthManager {
 public:
  void QuickLogin(std::function<void(std::optional<Credential>)> answer) override {
    answers_.emplace_back([answer = std::move(answer)] { answer(std::nullopt); });
  }

  void GetCredentialState(const std::string&, std::function<void(std::optional<CredentialState>)> answer) override {
    answers_.emplace_back([answer = std::move(answer)] { answer(CredentialState::NotFound); });
  }

  void Update() override {
    for (const auto& answer : std::exchange(answers_, {})) answer();
  }

 private:
  std::vector<std::function<void()>> answers_;
};

class DesktopAppleSignIn : public AppleSignIn {
 public:
  explicit DesktopAppleSignIn(const DesktopOptions& options) : supported_(options.platform == PlatformKind::Ios) {}

  std::unique_ptr<AppleAuthManager> MakeManager() override {
    return supported_ ? std::make_unique<EmptyAppleAuthManager>() : nullptr;
  }

 private:
  bool supported_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopAppleSignIn(const DesktopOptions& options) {
  return std::make_shared<DesktopAppleSignIn>(options);
}
