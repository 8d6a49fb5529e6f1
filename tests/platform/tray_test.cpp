// Reminders in the desktop's notification tray, which a bus and a tray of the test's own stand in for.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>

#include "lobby/bonuses/local_notifications.h"
#include "platform/clock.h"
#include "platform/desktop/services/desktop_services.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace {

constexpr const char* kTrayService = "org.freedesktop.Notifications";
constexpr const char* kTrayPath = "/org/freedesktop/Notifications";
constexpr const char* kDailyBonus = "Your daily bonus is ready, Claim now.";
constexpr int64_t kHour = 3'600'000;
constexpr auto kNameWait = std::chrono::seconds(5);

// What shows in the tray, by the tray's id.
class FakeTray : public QDBusVirtualObject {
 public:
  explicit FakeTray(QString address) : address_(std::move(address)) { Serve(); }

  // As the desktop's notification program does when it starts again: another name on the bus, and ids counted anew.
  void Restart() {
    QDBusConnection::disconnectFromBus(bus_.name());
    showing.clear();
    lastId_ = 0;
    Serve();
  }

  // What another program shows.
  void Show(const std::string& text) { showing[++lastId_] = text; }

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    constexpr int kBody = 4;
    if (message.member() == "Notify") {
      Show(message.arguments().at(kBody).toString().toStdString());
      return connection.send(message.createReply(QVariant::fromValue(lastId_)));
    }
    if (message.member() == "CloseNotification") {
      showing.erase(message.arguments().at(0).toUInt());
      return connection.send(message.createReply());
    }
    return false;
  }

  std::map<uint, std::string> showing;

 private:
  // The bus lets go of the name of a tray that went away a little later, the more so on a busy machine.
  void Serve() {
    bus_ = QDBusConnection::connectToBus(address_, QString("tray-%1").arg(++starts_));
    const auto deadline = std::chrono::steady_clock::now() + kNameWait;
    while (!bus_.registerService(kTrayService)) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("cannot serve the tray");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!bus_.registerVirtualObject(kTrayPath, this)) throw std::runtime_error("cannot serve the tray");
  }

  QString address_;
  QDBusConnection bus_{""};
  int starts_ = 0;
  uint lastId_ = 0;
};

// One bus for the whole run: the game's connection to it is made once, from the environment.
FakeTray& TheTray() {
  static const TemporaryFolder folder;
  static ChildProcess daemon(
      {"dbus-daemon", "--session", "--nofork", "--print-address=1", "--address=unix:path=" + folder.PathOf("bus")},
      folder.PathOf("bus.log"));
  static const QString address = [] {
    const std::string line = daemon.ReadLine();
    setenv("DBUS_SESSION_BUS_ADDRESS", line.c_str(), 1);
    return QString::fromStdString(line);
  }();
  static FakeTray tray(address);
  return tray;
}

class Tray : public GameTest {
 protected:
  void SetUp() override { TheTray().showing.clear(); }

  // The reminders go to the tray instead of the toast of a game without a desktop.
  void InstallFakes() override {
    DesktopOptions desktop = options;
    desktop.headless = false;
    desktop.dataFolder = folder.PathOf("tray");
    std::filesystem::create_directories(desktop.dataFolder);
    Fake<std::shared_ptr<void>>(MakeDesktopNotifications(desktop));
  }

  static void Remind(int hours) { LocalNotificationController::instance->SetLocalNotification(kDailyBonus, hours); }

  bool Shows(const std::vector<std::string>& texts) {
    return WaitInRealTimeUntil([&] {
      std::vector<std::string> shown;
      for (const auto& [id, text] : TheTray().showing) shown.push_back(text);
      return shown == texts;
    });
  }

  // The tray's answer comes back later than the tray shows it; a run that ends before could not take it away.
  bool HasNotedTheTraysAnswer() {
    return WaitInRealTimeUntil(
        [&] { return folder.Read("tray/notifications.json").find("\"tray\"") != std::string::npos; });
  }
};

TEST_F(Tray, AReminderThatFellDueWhileTheGameWasClosedShowsAtTheNextStart) {
  Launch();
  Clock::instance->Set(Clock::instance->UnixMilliseconds() - 3 * kHour);
  Remind(2);
  Launch();
  EXPECT_TRUE(Shows({kDailyBonus}));
}

TEST_F(Tray, AReminderShownInOneRunGoesAtTheNextStart) {
  Launch();
  Remind(0);
  ASSERT_TRUE(Shows({kDailyBonus}));
  ASSERT_TRUE(HasNotedTheTraysAnswer());
  Launch();
  EXPECT_TRUE(Shows({}));
}

TEST_F(Tray, WhatAnotherTrayShowsIsLeftAlone) {
  Launch();
  Remind(0);
  ASSERT_TRUE(Shows({kDailyBonus}));
  ASSERT_TRUE(HasNotedTheTraysAnswer());
  TheTray().Restart();
  TheTray().Show("News of another program");

  Launch();
  Remind(0);
  EXPECT_TRUE(Shows({"News of another program", kDailyBonus}));
}

}  // namespace
