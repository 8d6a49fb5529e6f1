// The plugin on a desktop.
#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/tasks.h"
#include "platform/services/connectivity.h"
#include "platform/services/plugin.h"

namespace {

constexpr double kShortToastSeconds = 2;
constexpr double kLongToastSeconds = 3.5;

class DesktopPlugin : public Plugin {
 public:
  void showToast(const std::string& message, int length) override {
    toast_.SetText(message);
    toast_.SetActive(true);
    hiding_.Cancel();
    hiding_ = tasks_.After(length == 0 ? kShortToastSeconds : kLongToastSeconds, [this] { toast_.SetActive(false); });
  }

  bool isInternetConnected() const override { return Connectivity::instance->IsReachable(); }

 private:
  const Node toast_ = Node::Root().Find("Toast");
  TaskHandle hiding_;
  Tasks tasks_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopPlugin(const DesktopOptions&) { return std::make_shared<DesktopPlugin>(); }
