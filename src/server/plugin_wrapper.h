// The game's one bridge to the app's own plugin.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/manager.h"
#include "platform/log.h"
#include "platform/services/plugin.h"

// Calls go straight through to Plugin::instance; the network status is what comes back, by the
// callback that Start() registers.
class PluginWrapper : public Manager<PluginWrapper> {
 public:
  static constexpr int kLongToast = 1;

  // There is room for one listener: assigning another replaces it, and a status that arrives while
  // it is empty is dropped.
  std::function<void(bool connected)> InternetStatusChanged;

  std::string GetCountry() const { return Plugin::instance->getCountry(); }
  void sendEmail(const std::string& mailAddress, const std::string& subject, const std::string& body) {
    Plugin::instance->sendEmail(mailAddress, subject, body);
  }
  void MinimizeApp() { Plugin::instance->minimizeApp(); }
  void QuiteApp() { Plugin::instance->quiteApp(); }
  void ShowToast(const std::string& message, int length = kLongToast) { Plugin::instance->showToast(message, length); }
  bool IsInternetAvailable() const {
    Log::Debug("NET STATUS CHECK");
    return Plugin::instance->isInternetConnected();
  }

  // The game's name and its pages in the two stores.
  static std::string GameLinkText();
  void ShareText(const std::string& title, const std::string& message);
  // The game-link text follows the message.
  void ShareWhatsapp(const std::string& message);
  void ShareFacebook();
  void ShareMassanger();

 private:
  void Start() override {
    // The callback holds a bare this, so the wrapper must outlive the plugin's use of it.
    Plugin::instance->init([this](const std::string& status) { networkStatusCallback(status); });
  }
  void networkStatusCallback(const std::string& status) const {
    // Only the exact text "true" counts as connected: "True" or "1" reaches the listener as false.
    if (InternetStatusChanged) InternetStatusChanged(status == "true");
  }
};
