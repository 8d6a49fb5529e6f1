// On a desktop, push messages are a stream of server-sent events from the online services.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>

#include "platform/desktop/qt_text.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/tasks.h"
#include "platform/services/preferences.h"
#include "platform/services/push_messaging.h"

namespace {

constexpr double kSecondsBetweenAttempts = 5;
constexpr qint64 kLongestLine = 64'000;

// Made once for each installation.
std::string DeviceToken() {
  const std::string key = "push_device_token";
  // The UUID is new at each call but stored only if there is none yet, so later calls return the
  // first. Id128 gives 32 hex digits without braces or hyphens, which can stand in a query as they
  // are.
  Preferences::instance->SetStringIfAbsent(key, QUuid::createUuid().toString(QUuid::Id128).toStdString());
  return Preferences::instance->GetString(key);
}

class DesktopPushMessaging : public PushMessaging {
 public:
  explicit DesktopPushMessaging(const DesktopOptions& options) : services_(ToQt(options.services)) {}

  // A second call replaces the listener and the stream of the first. Without an address of the
  // services it stops there, and no token is told.
  void Subscribe(Listener listener) override {
    Unsubscribe();
    if (services_.isEmpty()) return;
    listener_ = std::move(listener);
    Tell(&Listener::onToken, DeviceToken());
    network_ = std::make_unique<QNetworkAccessManager>();
    OpenStream();
  }

  // Deleting the manager ends the stream and its handlers. The waiting tasks must go too, since a
  // late OpenStream would use the manager that is gone.
  void Unsubscribe() override {
    network_.reset();
    tasks_.CancelAll();
    listener_ = {};
  }

 private:
  void OpenStream() {
    QUrl address = QUrl(services_ + "/push").adjusted(QUrl::NormalizePathSegments);
    address.setQuery("token=" + ToQt(DeviceToken()));
    QNetworkReply* stream = network_->get(QNetworkRequest(address));
    QObject::connect(stream, &QNetworkReply::readyRead, network_.get(), [this, stream] { Read(*stream); });
    // This comes after an error as well as after a normal end, so the stream is opened again
    // either way.
    QObject::connect(stream, &QNetworkReply::finished, network_.get(), [this, stream] {
      stream->deleteLater();
      tasks_.After(kSecondsBetweenAttempts, [this] { OpenStream(); });
    });
  }

  void Read(QNetworkReply& stream) {
    constexpr std::string_view kDataField = "data:";
    // An unfinished line stays in the buffer until its rest arrives. Each data line is taken as a
    // message of its own.
    while (stream.canReadLine()) {
      const std::string line = stream.readLine().toStdString();
      if (!line.starts_with(kDataField)) continue;
      const auto data = Json::Parse(line.substr(kDataField.size()));
      data && data->IsObject() ? Tell(&Listener::onMessage, *data) : Log::Error("A push message is no JSON object");
    }
    // What is left here is one unfinished line. Aborting leads to the finished handler, which
    // plans a new stream.
    if (stream.bytesAvailable() > kLongestLine) stream.abort();
  }

  void Tell(auto Listener::*call, auto news) {
    FrameLoop::instance->Post([this, call, news] {
      // The listener is looked up on delivery, so news still waiting at Unsubscribe finds no
      // callback and is dropped.
      if (listener_.*call) (listener_.*call)(news);
    });
  }

  QString services_;
  Listener listener_;
  Tasks tasks_;
  std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopPushMessaging(const DesktopOptions& options) {
  return std::make_shared<DesktopPushMessaging>(options);
}
