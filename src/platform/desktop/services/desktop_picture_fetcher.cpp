// Fetches pictures within bounds on bytes, pixels and time. The scene's pictures keep those it got, for a while.
#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/desktop/engine/picture_provider.h"
#include "platform/desktop/engine/scene_window.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/tasks.h"
#include "platform/services/picture_fetcher.h"

namespace {

constexpr qint64 kMostBytes = 2'000'000;
constexpr int kLongestSide = 2048;
constexpr double kMostSeconds = 10;

// Gives a null image for data it refuses or cannot read, and otherwise the middle square of the
// picture.
QImage Decode(QByteArray bytes) {
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  // The format is told from the content, whatever the address or the server calls it.
  if (!QByteArrayList{"png", "jpeg", "gif"}.contains(reader.format())) return {};
  // The size comes from the header, so the limit holds before memory is taken for the pixels. An
  // unknown size counts as empty and is refused too.
  const QSize size = reader.size();
  if (size.isEmpty() || size.width() > kLongestSide || size.height() > kLongestSide) return {};
  const QImage picture = reader.read();
  const int side = std::min(picture.width(), picture.height());
  // A picture of 300 by 200 gives a side of 200, cut out at x 50 and y 0. After a failed read all
  // the numbers are 0 and the copy is null as well, which Keep checks.
  return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

class DesktopPictureFetcher : public PictureFetcher {
 public:
  void Fetch(const std::string& address, Answer answer) override {
    if (const std::optional<std::string> kept = Kept(address)) return Deliver(std::move(answer), kept);
    const QUrl url(ToQt(address));
    if (url.scheme() != "http" && url.scheme() != "https") return Deliver(std::move(answer), std::nullopt);

    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = network_->get(QNetworkRequest(url));
    // This limits the whole fetch, however steadily the data flows. abort() makes the reply
    // finish, so the handler below also answers a fetch that ran out of time.
    const TaskHandle timeOut = tasks_.After(kMostSeconds, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
      // Nothing is read before the end, so this counts the whole body so far.
      if (reply->bytesAvailable() > kMostBytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, network_.get(), [this, reply, timeOut, address, answer] {
      // Otherwise the task could still call abort() on a reply that is gone.
      timeOut.Cancel();
      reply->deleteLater();
      Deliver(answer, Keep(address, *reply));
    });
  }

 private:
  static FetchedPictures& Pictures() { return SceneWindow::instance->Pictures().Fetched(); }

  static void Deliver(Answer answer, std::optional<std::string> picture) {
    FrameLoop::instance->Post([answer = std::move(answer), picture = std::move(picture)] {
      answer(picture);
      if (picture) Pictures().Delivered(ToQt(*picture));
    });
  }

  static std::optional<std::string> Kept(const std::string& address) {
    const std::optional<QString> name = Pictures().HandOut(ToQt(address));
    return name ? std::optional(name->toStdString()) : std::nullopt;
  }

  static std::optional<std::string> Keep(const std::string& address, QNetworkReply& reply) {
    // Fetches of one address may overlap. The later one takes the picture that the first has kept
    // instead of decoding its own.
    if (const std::optional<std::string> kept = Kept(address)) return kept;
    if (reply.error() != QNetworkReply::NoError || reply.bytesAvailable() > kMostBytes) return std::nullopt;
    const QImage picture = Decode(reply.readAll());
    if (picture.isNull()) return std::nullopt;
    return SceneWindow::instance->Pictures().Keep(ToQt(address), picture).toStdString();
  }

  std::unique_ptr<QNetworkAccessManager> network_;
  Tasks tasks_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopPictureFetcher(const DesktopOptions&) {
  return std::make_shared<DesktopPictureFetcher>();
}
