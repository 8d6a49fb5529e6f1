// Draws every picture of the scene at the size it is shown in; `Picture.qml` tells the names.
// Tinting is done here because the software renderer has no shader effects. Pictures may be asked for on any thread.
#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider() : QQuickImageProvider(Image) {}

  // Keeps a square picture, cut round, and gives its name.
  QString Keep(const QImage& picture);

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  QImage Draw(const QString& name, QSize size) const;
  QImage Fetched(int index) const;

  mutable QMutex fetchedLock_;
  QList<QImage> fetched_;
};
