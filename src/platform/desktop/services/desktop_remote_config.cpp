// The remote configuration on a desktop: one JSON object, fetched from the address of the services.
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/clock.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/tasks.h"
#include "platform/services/remote_config.h"

namespace {

constexpr int kTimeOutMilliseconds = 20'000;
constexpr int kTooManyRequests = 429;
// The game asks again at once after a failure, so a failure must take its time.
constexpr double kFailureSeconds = 1;

class DesktopRemoteConfig : public RemoteConfig {
 public:
  explicit DesktopRemoteConfig(const DesktopOptions& options) : address_(ToQt(options.services + "/remote-config")) {}

  void Fetch(Answer answer) override {
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(address_.adjusted(QUrl::NormalizePathSegments));
    // This runs out when no data moves for that long, not after a total time. The reply then
    // finishes with an error and is answered like any other failure.
    request.setTransferTimeout(kTimeOutMilliseconds);
    QNetworkReply* reply = network_->get(request);
    QObject::connect(reply, &QNetworkReply::finished, network_.get(), [this, reply, answer = std::move(answer)] {
      reply->deleteLater();
      const Result result = ResultOf(*reply);
      // The task holds copies, as the reply may be gone by the time it runs.
      tasks_.After(result.faulted ? kFailureSeconds : 0, [answer, result] { answer(result); });
    });
  }

 private:
  static Result ResultOf(QNetworkReply& reply) {
    // Checked first, because Qt reports this status as an error too, and the time to wait would be
    // lost below.
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute) == kTooManyRequests) {
      // The header is read as seconds: "120" gives a time 120,000 ms from now. A missing header,
      // or one that holds a date, reads as 0 and gives the present time.
      const int64_t seconds = reply.rawHeader("Retry-After").toInt();
      return {Status::Throttled, true, Clock::instance->UnixMilliseconds() + seconds * 1000};
    }
    if (reply.error() != QNetworkReply::NoError) return {Status::Error, true};
    // Text that cannot be parsed becomes null and so ends in the same error as JSON that is no
    // object.
    const Json values = Json::Parse(reply.readAll().toStdString()).value_or(Json());
    if (values.IsObject()) return {.values = values};
    Log::Error("The remote configuration is no JSON object");
    return {Status::Error, true};
  }

  QUrl address_;
  std::unique_ptr<QNetworkAccessManager> network_;
  Tasks tasks_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopRemoteConfig(const DesktopOptions& options) {
  return std::make_shared<DesktopRemoteConfig>(options);
}
