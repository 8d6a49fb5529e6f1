#include "drive/look.h"

#include <array>
#include <map>

#include "lobby/panels/stack_manager.h"
#include "lobby/panels/ui_manager.h"
#include "platform/desktop/engine/remote_control.h"
#include "platform/log.h"

namespace {

constexpr std::array kScreenNames = {"lobby", "online", "offline", "tutorial"};

Json ArrayOf(const std::vector<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

// Texts that share a path stand on lines of their own.
Json Texts() {
  std::map<std::string, std::string> byPath;
  for (const auto& [path, text] : remote_control::Texts()) {
    std::string& lines = byPath[path];
    lines += lines.empty() ? text : '\n' + text;
  }
  return Json::Object({byPath.begin(), byPath.end()});
}

// Each seat in play, with the path indexes of its four tokens.
Json Tokens() { return Json::Object(); }

}  // namespace

std::vector<std::string> OpenPanels() {
  std::vector<std::string> names;
  for (const Node& panel : StackManager::instance->Panels()) names.push_back(panel.Name());
  return names;
}

std::vector<Json::Member> Look() {
  return {
      {"screen", kScreenNames.at(static_cast<size_t>(UIManager::instance->CurrentScreen()))},
      {"panels", ArrayOf(OpenPanels())},
      {"texts", Texts()},
      {"tappable", ArrayOf(remote_control::Tappable())},
      {"tokens", Tokens()},
      {"diagnostics", Log::instance->DiagnosticCount()},
  };
}
