// The game's one bridge to the app's own plugin.
#pragma once

#include <string>

#include "platform/engine/manager.h"
#include "platform/services/plugin.h"

class PluginWrapper : public Manager<PluginWrapper> {
 public:
  static constexpr int kLongToast = 1;

  void ShowToast(const std::string& message, int length = kLongToast) { Plugin::instance->showToast(message, length); }
  bool IsInternetAvailable() const { return Plugin::instance->isInternetConnected(); }
};
