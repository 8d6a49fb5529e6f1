#include "platform/desktop/engine/picture_provider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include "platform/desktop/resources.h"

namespace {

constexpr QSize kFetchedSize(160, 160);
constexpr QSize kFallbackSize(32, 32);
constexpr double kEmojiShareOfAvatar = 0.7;

// A transparent picture with a painter on it.
class Canvas {
 public:
  explicit Canvas(QSize size) : image_(size, QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter_.setPen(Qt::NoPen);
  }

  QPainter* operator->() { return &painter_; }
  QPainter* Painter() { return &painter_; }
  QImage Finish() {
    painter_.end();
    return image_;
  }

 private:
  QImage image_;
  QPainter painter_;
};

QImage DrawArt(const QString& name, QSize size) {
  QSvgRenderer art(ResourcePath("scene/art/" + name + ".svg"));
  if (!art.isValid()) return {};
  Canvas canvas(art.viewBoxF().size().scaled(size, Qt::KeepAspectRatio).toSize().expandedTo({1, 1}));
  art.render(canvas.Painter());
  return canvas.Finish();
}

// The colour font holds bitmaps of one size; scaling them down ourselves is far smoother than the font's own way.
QImage DrawEmoji(const QString& emoji, QSize size) {
  constexpr int kStrikePixels = 109;
  constexpr QRect kGlyphBox(0, 0, 136, 136);
  QFont font("Noto Color Emoji");
  font.setPixelSize(kStrikePixels);
  Canvas canvas(kGlyphBox.size());
  canvas->setFont(font);
  canvas->setPen(Qt::white);
  canvas->drawText(kGlyphBox, Qt::AlignCenter, emoji);
  return canvas.Finish().scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage DrawDisc(const QBrush& brush, QSize size, const QImage& face = {}) {
  Canvas canvas(size);
  canvas->setBrush(brush);
  canvas->drawEllipse(QRect({}, size));
  canvas->drawImage((size.width() - face.width()) / 2, (size.height() - face.height()) / 2, face);
  return canvas.Finish();
}

// The pieces are those that `Plate.qml` joins; lengths are fractions of the width.
QImage DrawPlate(const QStringList& pieces, QSize size) {
  const double radius = pieces.value(1).toDouble() * size.width();
  const double rim = pieces.value(2).toDouble() * size.width();
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setStops({{0, QColor(pieces.value(3))}, {1, QColor(pieces.value(4))}});

  Canvas canvas(size);
  canvas->setBrush(gradient);
  if (rim > 0) canvas->setPen(QPen(QColor(pieces.value(5)), rim));
  const double inset = rim / 2;
  canvas->drawRoundedRect(QRectF({}, size).adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
  return canvas.Finish();
}

QImage Tinted(const QImage& picture, const QColor& tint) {
  if (picture.isNull() || tint == Qt::white) return picture;
  QImage tinted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  auto* pixels = reinterpret_cast<QRgb*>(tinted.bits());
  std::transform(pixels, pixels + tinted.sizeInBytes() / sizeof(QRgb), pixels, [by = tint.rgb()](QRgb pixel) {
    return qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                 qAlpha(pixel));
  });
  return tinted;
}

}  // namespace

QString PictureProvider::Keep(const QImage& picture) {
  const QBrush brush(picture.scaled(kFetchedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  fetched_.append(DrawDisc(brush, kFetchedSize));
  return "fetched:" + QString::number(fetched_.size() - 1);
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const QColor tint('#' + id.section('/', 0, 0));
  const QString name = QUrl::fromPercentEncoding(id.section('/', 1).toUtf8());
  QImage picture = Tinted(Draw(name, requestedSize.isEmpty() ? kFallbackSize : requestedSize), tint);
  *size = picture.size();
  return picture;
}

QImage PictureProvider::Draw(const QString& name, QSize size) const {
  const QStringList pieces = name.split(':');
  if (pieces[0] == "plate") return DrawPlate(pieces, size);
  if (pieces[0] == "emoji") return DrawEmoji(pieces.value(1), size);
  if (pieces[0] == "avatar") {
    return DrawDisc(QColor(pieces.value(2)), size, DrawEmoji(pieces.value(1), size * kEmojiShareOfAvatar));
  }
  if (pieces[0] == "fetched") {
    return fetched_.value(pieces.value(1).toInt()).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return DrawArt(name, size);
}
