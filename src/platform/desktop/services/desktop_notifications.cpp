// Local notifications on a desktop. They wait in a file, and one that falls due while the game runs goes to the
// desktop's notification service, or becomes a toast where there is none.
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
constexpr const char* kLastIdKey = "last_id";
constexpr int kLongToast = 1;

QDBusPendingCall CallTray(const char* method, const QVariantList& arguments) {
  constexpr const char* kService = "org.freedesktop.Notifications";
  QDBusMessage call = QDBusMessage::createMethodCall(kService, "/org/freedesktop/Notifications", kService, method);
  call.setArguments(arguments);
  return QDBusConnection::sessionBus().asyncCall(call);
}

class DesktopNotifications : public Notifications, public LifeCycle {
 public:
  explicit DesktopNotifications(const DesktopOptions& options)
      : file_(options.dataFolder + "/notifications.json"), headless_(options.headless) {
    // Whoever starts the game needs no reminder of what fell due before.
    for (const Json& entry : file_.Get(kScheduledKey).Items()) {
      const Notification notification = {entry["title"].Text(), entry["text"].Text(), entry["icon"].Text(),
                                         entry["time"].Long()};
      if (!IsDue(notification)) scheduled_[entry["id"].Int()] = notification;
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
    if (scheduled_.erase(id) > 0) Store();
    if (const auto shown = trayIds_.extract(id)) CallTray("CloseNotification", {shown.mapped()});
  }

  void RemoveAllShown() override {
    while (!trayIds_.empty()) Cancel(trayIds_.begin()->first);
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
    auto* answer = new QDBusPendingCallWatcher(CallTray("Notify", arguments), &calls_);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, [this, id, answer, showToast] {
      const QDBusPendingReply<uint> trayId = *answer;
      answer->deleteLater();
      if (trayId.isError()) return showToast();
      trayIds_[id] = trayId.value();
    });
  }

  void Store() {
    std::vector<Json> entries;
    for (const auto& [id, each] : scheduled_) {
      entries.push_back({{"id", id},
                         {"title", each.title},
                         {"text", each.text},
                         {"icon", each.smallIcon},
                         {"time", each.deliveryTime}});
    }
    file_.Set(kScheduledKey, Json::Array(entries));
  }

  KeyValueFile file_;
  bool headless_;
  std::map<int, Notification> scheduled_;
  std::map<int, uint> trayIds_;  // of the shown ones, by our id
  QObject calls_;                // owns the calls that await an answer
};

}  // namespace

std::shared_ptr<void> MakeDesktopNotifications(const DesktopOptions& options) {
  return std::make_shared<DesktopNotifications>(options);
}
