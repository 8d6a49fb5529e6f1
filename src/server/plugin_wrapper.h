// The game's one bridge to the app's own plugin.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/manager.h"
#include "platform/services/plugin.h"

class PluginWrapper : public Manager<PluginWrapper> {
 public:
  static constexpr int kLongToast = 1;

  std::function<void(bool connected)> InternetStatusChanged;

  std::string GetCountry() const { return Plugin::instance->getCountry(); }
  void sendEmail(const std::string& mailAddress, const std::string& subject, const std::string& body) {
    Plugin::instance->sendEmail(mailAddress, subject, body);
  }
  void ShowToast(const std::string& message, int length = kLongToast) { Plugin::instance->showToast(message, length); }
  bool IsInternetAvailable() const { return Plugin::instance->isInternetConnected(); }

 private:
  void Start() override {
    Plugin::instance->init([this](const std::string& status) { networkStatusCallback(status); });
  }
  void networkStatusCallback(const std::string& status) const {
    if (InternetStatusChanged) InternetStatusChanged(status == "true");
  }
};
