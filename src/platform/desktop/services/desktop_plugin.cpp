// The plugin on a desktop.
#include <QLocale>

#include "platform/desktop/engine/scene_window.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/services/share_sheet.h"
#include "platform/engine/tasks.h"
#include "platform/services/connectivity.h"
#include "platform/services/device.h"
#include "platform/services/plugin.h"

namespace {

constexpr double kShortToastSeconds = 2;
constexpr double kLongToastSeconds = 3.5;

class DesktopPlugin : public Plugin {
 public:
  void init(std::function<void(const std::string&)> networkStatusCallback) override {
    Connectivity::instance->Watch(
        [report = std::move(networkStatusCallback)](bool connected) { report(ToText(connected)); });
  }

  std::string getCountry() const override { return QLocale::territoryToCode(QLocale().territory()).toStdString(); }

  void sendEmail(const std::string& mailAddress, const std::string& subject, const std::string& body) override {
    // The address comes from outside: encoded, it cannot add recipients or fields of its own.
    const size_t at = mailAddress.rfind('@');
    const std::string domain = at == std::string::npos ? "" : '@' + PercentEncoded(mailAddress.substr(at + 1));
    Device::instance->OpenUrl(Concat("mailto:", PercentEncoded(mailAddress.substr(0, at)), domain,
                                     "?subject=", PercentEncoded(subject), "&body=", PercentEncoded(body)));
  }

  void minimizeApp() override { SceneWindow::instance->showMinimized(); }
  void quiteApp() override { Device::instance->Quit(); }

  void showToast(const std::string& message, int length) override {
    toast_.SetText(message);
    toast_.SetActive(true);
    // A toast may replace one that is still up. Were the older task left to run, a short toast
    // shown 3 seconds after a long one would vanish after half a second instead of 2.
    hiding_.Cancel();
    // Only 0 means short; any other length, a negative one too, is long.
    hiding_ = tasks_.After(length == 0 ? kShortToastSeconds : kLongToastSeconds, [this] { toast_.SetActive(false); });
  }

  bool isInternetConnected() const override { return Connectivity::instance->IsReachable(); }

  void shareTex(const std::string& title, const std::string& message) override {
    shareSheet_.Show("Share " + title, message);
  }
  // The sheet just offers a text to copy, so the first argument goes unused.
  void shareWhatsapp(const std::string&, const std::string& message) override {
    shareSheet_.Show("Share on WhatsApp", message);
  }
  void shareFacebook(const std::string& hashtag, const std::string& link) override {
    shareSheet_.Show("Share on Facebook", link + ' ' + hashtag);
  }
  // The first and last arguments are left out; a blank line parts the subtitle from the message.
  void shareMessanger(const std::string&, const std::string& subtitle, const std::string& message,
                      const std::string&) override {
    shareSheet_.Show("Share on Messenger", subtitle + "\n\n" + message);
  }

 private:
  ShareSheet shareSheet_;
  // Looked up once, when the plugin is made, so the scene has to be there by then.
  const Node toast_ = Node::Root().Find("Toast");
  TaskHandle hiding_;
  Tasks tasks_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopPlugin(const DesktopOptions&) { return std::make_shared<DesktopPlugin>(); }
