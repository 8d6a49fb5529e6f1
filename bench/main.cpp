// Prints every figure of docs/performance.md beside its bound; given the name of a group, only that group's.
#include <QProcess>
#include <algorithm>
#include <iostream>

#include "figures.h"
#include "platform/json.h"
#include "support/temporary_folder.h"

namespace {

struct Group {
  std::string_view name;
  void (*measure)();
};

constexpr Group kGroups[] = {
    {"start", MeasureStart},        {"lobby", MeasureLobby},       {"offline", MeasureOfflineMatch},
    {"online", MeasureOnlineMatch}, {"headless", MeasureHeadless}, {"growth", MeasureGrowth},
};

// A full-HD desktop that needs no display, the software renderer, and no session bus, so that no keyring is touched.
void SetUpDesktop(const TemporaryFolder& folder) {
  const Json screen = {{"name", "desktop"}, {"width", 1920}, {"height", 1080}};
  folder.Write("desktop.json", Json({{"screens", Json::Array({screen})}}).Dump());
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + folder.PathOf("desktop.json")).c_str(), /*overwrite=*/0);
  setenv("QT_QUICK_BACKEND", "software", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// Each group has a process of its own, so that none finds the memory or the caches of another.
int MeasureAll() {
  PrintHeading();
  const auto fails = [](const Group& group) { return QProcess::execute("/proc/self/exe", {group.name.data()}) != 0; };
  return std::ranges::count_if(kGroups, fails) > 0 ? 1 : 0;
}

}  // namespace

int main(int count, const char* arguments[]) try {
  if (count == 1) return MeasureAll();
  const Group* group = std::ranges::find(kGroups, arguments[1], &Group::name);
  if (count > 2 || group == std::end(kGroups)) {
    throw std::runtime_error("usage: speed [start|lobby|offline|online|headless|growth]");
  }
  const TemporaryFolder folder;
  SetUpDesktop(folder);
  group->measure();
  return 0;
} catch (const std::runtime_error& error) {
  std::cerr << "speed: " << error.what() << '\n';
  return 1;
}
