// On a desktop the services depend on one thing only: a TLS library, when their address is an https one.
#include <QSslSocket>

#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/services/mobile_services.h"

namespace {

// Tells the game whether the services can be used: a plain http address needs nothing, while an
// https one needs Qt to find a TLS library. Both answers are posted to the frame loop, so they
// come after the call has returned.
class DesktopMobileServices : public MobileServices {
 public:
  explicit DesktopMobileServices(const DesktopOptions& options) : needsTls_(options.services.starts_with("https:")) {}

  void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
    const bool available = !needsTls_ || QSslSocket::supportsSsl();
    FrameLoop::instance->Post([answer = std::move(answer), available] {
      answer(available ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
  }

  // Installs nothing: `done` means only that the advice was logged, so CheckDependencies can still
  // answer UnavailableOther afterwards.
  void FixDependencies(std::function<void()> done) override {
    Log::Warning("The services have an https address, which needs OpenSSL: please install it");
    FrameLoop::instance->Post(std::move(done));
  }

 private:
  bool needsTls_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopMobileServices(const DesktopOptions& options) {
  return std::make_shared<DesktopMobileServices>(options);
}
