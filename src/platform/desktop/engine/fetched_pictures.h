// The pictures fetched from addresses, by the names that the scene shows them by. Once they take more than a bound on
// bytes, those asked for least recently go first; but never one that the scene names, which may be drawn again at any
// time (when its panel shows, or at another size), nor one whose name is still on its way. A name is never given
// twice, so that no picture drawn earlier stands for another. Pictures may be read on any thread.
#pragma once

#include <QImage>
#include <QMutex>
#include <QSet>
#include <functional>
#include <list>
#include <optional>

class FetchedPictures {
 public:
  static constexpr QLatin1String kNamePrefix{"fetched:"};
  // The names of fetched pictures that the scene holds.
  using NamesInUse = std::function<QSet<QString>()>;

  FetchedPictures(qsizetype mostBytes, NamesInUse namesInUse)
      : mostBytes_(mostBytes), namesInUse_(std::move(namesInUse)) {}

  // The name of the picture kept for the address, if there is one; this is its latest use. It stays until delivered.
  std::optional<QString> HandOut(const QString& address);
  // Keeps the picture of the address under a new name, which stays until delivered.
  QString Keep(const QString& address, const QImage& picture);
  // The name has reached the one who asked, who has shown it or not. Then room is made within the bound.
  void Delivered(const QString& name);

  // A null picture for a name that was let go.
  QImage Picture(const QString& name) const;
  qsizetype Bytes() const;

 private:
  struct Kept {
    QString address;
    QString name;
    QImage picture;
    int onTheWay = 1;
  };

  void MakeRoom();

  const qsizetype mostBytes_;
  const NamesInUse namesInUse_;
  mutable QMutex lock_;
  std::list<Kept> kept_;  // the latest first
  qsizetype bytes_ = 0;
  int lastNumber_ = 0;
};
