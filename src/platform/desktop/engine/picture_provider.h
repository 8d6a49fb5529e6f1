// Draws every picture of the scene at the size it is shown in; `Picture.qml` tells the names.
// Tinting is done here because the software renderer has no shader effects. Pictures may be asked for on any thread.
#pragma once

#include <QImage>
#include <QQuickImageProvider>

#include "platform/desktop/engine/fetched_pictures.h"

class PictureProvider : public QQuickImageProvider {
 public:
  // Some eighty pictures, besides those that the scene names.
  static constexpr qsizetype kMostFetchedBytes = 8 << 20;

  explicit PictureProvider(FetchedPictures::NamesInUse namesInUse)
      : QQuickImageProvider(Image), fetched_(kMostFetchedBytes, std::move(namesInUse)) {}

  // Keeps a square picture fetched from the address, cut round, and gives its name.
  QString Keep(const QString& address, const QImage& picture);
  FetchedPictures& Fetched() { return fetched_; }
  const FetchedPictures& Fetched() const { return fetched_; }

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  QImage Draw(const QString& name, QSize size) const;

  FetchedPictures fetched_;
};
