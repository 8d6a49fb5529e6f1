// Local notifications on a desktop. They wait in a file, and one that falls due goes to the desktop's notification
// service, or becomes a toast where there is none. Nothing runs while the game is closed, so what fell due then is
// shown at the next start. The file also keeps the desktop's ids of those shown, so that a later run can take them
// away.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <map>

#include "platform/clock.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/resources.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/services/storage/key_value_file.h"
#include "platform/services/notifications.h"
#include "platform/services/plugin.h"

namespace {

constexpr const char* kScheduledKey = "scheduled";
constexpr const char* kShownKey = "shown";
constexpr const char* kBusKey = "bus";
constexpr const char* kLastIdKey = "last_id";
constexpr const char* kTrayService = "org.freedesktop.Notifications";
constexpr int kLongToast = 1;

// `server` is the service's name, or that of the one program that serves it.
QDBusPendingCall CallTray(const QString& server, const char* method, const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(server, "/org/freedesktop/Notifications", kTrayService, method);
  call.setArguments(arguments);
  return QDBusConnection::sessionBus().asyncCall(call);
}

// Each desktop session has a bus of its own, with an id of its own; empty where there is none.
std::string BusId() {
  const QDBusMessage answer = QDBusConnection::sessionBus().call(
      QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
  return answer.arguments().value(0).toString().toStdString();
}

// A notification in the desktop's tray: its id there, and the program that shows it. Another session or another
// program counts its ids anew, so a shown one is only ever taken away by the program that shows it.
struct Shown {
  uint trayId = 0;
  QString server;
};

class DesktopNotifications : public Notifications, public LifeCycle {
 public:
  explicit DesktopNotifications(const DesktopOptions& options)
      : file_(options.dataFolder + "/notifications.json"), headless_(options.headless) {
    for (const Json& entry : file_.Get(kScheduledKey).Items()) {
      scheduled_[entry["id"].Int()] = {entry["title"].Text(), entry["text"].Text(), entry["icon"].Text(),
                                       entry["time"].Long()};
    }
    if (headless_) return;
    busId_ = BusId();
    if (file_.Get(kBusKey).Text() != busId_) return;
    for (const Json& entry : file_.Get(kShownKey).Items()) {
      shown_[entry["id"].Int()] = {static_cast<uint>(entry["tray"].Long()), ToQt(entry["server"].Text())};
    }
  }

  // A desktop has no channels.
  void RegisterChannel(const NotificationChannel&) override {}

  int Send(const Notification& notification, const std::string&) override {
    const int id = file_.Get(kLastIdKey).Int() % kIdCount + 1;
    file_.Set(kLastIdKey, id);
    scheduled_[id] = notification;
    Store();
    return id;
  }

  void Cancel(int id) override {
    const bool wasScheduled = scheduled_.erase(id) > 0;
    const auto shown = shown_.extract(id);
    if (shown) CallTray(shown.mapped().server, "CloseNotification", {shown.mapped().trayId});
    if (wasScheduled || shown) Store();
  }

  void RemoveAllShown() override {
    while (!shown_.empty()) Cancel(shown_.begin()->first);
  }

 private:
  static constexpr int kIdCount = 1'000'000;

  static bool IsDue(const Notification& notification) {
    return notification.deliveryTime <= Clock::instance->UnixMilliseconds();
  }

  void Update(float) override {
    const auto due = std::ranges::find_if(scheduled_, [](const auto& entry) { return IsDue(entry.second); });
    if (due == scheduled_.end()) return;
    Show(due->first, due->second);
    scheduled_.erase(due);
    Store();
  }

  void Show(int id, const Notification& notification) {
    const auto showToast = [text = notification.text] { Plugin::instance->showToast(text, kLongToast); };
    if (headless_) return showToast();

    constexpr uint kReplacesNone = 0;
    constexpr int kUsualTime = -1;
    const QString title = ToQt(notification.title);
    const QString icon = ResourcePath("scene/art/icon.svg");
    const QVariantList arguments = {title,         kReplacesNone, icon,      title, ToQt(notification.text),
                                    QStringList(), QVariantMap(), kUsualTime};
    auto* answer = new QDBusPendingCallWatcher(CallTray(kTrayService, "Notify", arguments), &calls_);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, [this, id, answer, showToast] {
      const QDBusPendingReply<uint> trayId = *answer;
      answer->deleteLater();
      if (trayId.isError()) return showToast();
      shown_[id] = {trayId.value(), trayId.reply().service()};
      Store();
    });
  }

  void Store() {
    std::vector<Json> scheduled;
    for (const auto& [id, each] : scheduled_) {
      scheduled.push_back({{"id", id},
                           {"title", each.title},
                           {"text", each.text},
                           {"icon", each.smallIcon},
                           {"time", each.deliveryTime}});
    }
    file_.Set(kScheduledKey, Json::Array(scheduled));
    std::vector<Json> shown;
    for (const auto& [id, each] : shown_) {
      shown.push_back({{"id", id}, {"tray", static_cast<int64_t>(each.trayId)}, {"server", each.server.toStdString()}});
    }
    file_.Set(kShownKey, Json::Array(shown));
    file_.Set(kBusKey, busId_);
  }

  KeyValueFile file_;
  bool headless_;
  std::map<int, Notification> scheduled_;
  std::string busId_;
  std::map<int, Shown> shown_;  // by our id, in this run or an earlier one of the same session
  QObject calls_;               // owns the calls that await an answer
};

}  // namespace

std::shared_ptr<void> MakeDesktopNotifications(const DesktopOptions& options) {
  return std::make_shared<DesktopNotifications>(options);
}
