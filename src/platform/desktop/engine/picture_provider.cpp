/*
 * Turns a picture's id into an image: `requestImage` splits off the tint, `Draw` picks a way of
 * drawing by the first piece of the name, and `Tinted` colours the result. Each way of drawing
 * paints on images of its own, so `fetched_` is the only member that requests share. `Keep` puts
 * pictures there, and a later request finds them by the name it returned.
 */
#include "platform/desktop/engine/picture_provider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <QtMath>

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
  // The painter has to end first: an image copied while it is still being painted on costs a full
  // copy of its pixels.
  QImage Finish() {
    painter_.end();
    return image_;
  }

 private:
  // Declared before the painter, so that it is destroyed after it; a painter must not outlive what
  // it paints on.
  QImage image_;
  QPainter painter_;
};

QImage DrawArt(const QString& name, QSize size) {
  QSvgRenderer art(ResourcePath("scene/art/" + name + ".svg"));
  if (!art.isValid()) return {};
  // The art keeps its proportions: a view box of 100 by 50 asked for at 64 by 64 gives 64 by 32.
  // Very thin art still gets one pixel each way, for an image without any cannot be painted on.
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
  // Text is drawn with the pen, and a canvas starts without one.
  canvas->setPen(Qt::white);
  canvas->drawText(kGlyphBox, Qt::AlignCenter, emoji);
  return canvas.Finish().scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage DrawDisc(const QBrush& brush, QSize size, const QImage& face = {}) {
  Canvas canvas(size);
  canvas->setBrush(brush);
  canvas->drawEllipse(QRect({}, size));
  // Without a face this draws nothing, since a null image is skipped.
  canvas->drawImage((size.width() - face.width()) / 2, (size.height() - face.height()) / 2, face);
  return canvas.Finish();
}

// Repeats the middle column of a picture until it is so wide.
QImage Widened(const QImage& narrow, int width) {
  // Needs 32-bit pixels and a width no less than that of `narrow`. From 5 columns to 9, `left` is
  // 2 and `right` is 3: columns 0 and 1 are copied, column 2 is written 4 times, and columns 2 to
  // 4 follow.
  const int left = narrow.width() / 2;
  const int right = narrow.width() - left;
  QImage wide(width, narrow.height(), narrow.format());
  for (int y = 0; y < wide.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(narrow.constScanLine(y));
    QRgb* to = std::copy_n(from, left, reinterpret_cast<QRgb*>(wide.scanLine(y)));
    std::copy_n(from + left, right, std::fill_n(to, width - narrow.width(), from[left]));
  }
  return wide;
}

// The pieces are those that `Plate.qml` joins; lengths are fractions of the width.
QImage DrawPlate(const QStringList& pieces, QSize size) {
  const double radius = pieces.value(1).toDouble() * size.width();
  const double rim = pieces.value(2).toDouble() * size.width();
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setStops({{0, QColor(pieces.value(3))}, {1, QColor(pieces.value(4))}});

  // Between the corners all columns are alike, and copying one is far quicker than painting them.
  const QSize corners(std::min(size.width(), 2 * qCeil(radius + rim) + 3), size.height());
  Canvas canvas(corners);
  canvas->setBrush(gradient);
  if (rim > 0) canvas->setPen(QPen(QColor(pieces.value(5)), rim));
  // A pen paints half its width on either side of the path. Moving the path in by that half keeps
  // the rim inside the image, and the smaller radius keeps the outer corner at `radius`.
  const double inset = rim / 2;
  canvas->drawRoundedRect(QRectF({}, corners).adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
  return Widened(canvas.Finish(), size.width());
}

// The pieces are those that `FullScreen.qml` joins: two colours, the art to tile, and how many tiles go across.
QImage DrawBackdrop(const QStringList& pieces, QSize size) {
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setStops({{0, QColor(pieces.value(1))}, {1, QColor(pieces.value(2))}});
  // Rounded up, so that the tiles asked for reach the far edge: 1000 pixels in 3 tiles gives 334,
  // which covers 1002. With 333 a fourth tile would show as a sliver.
  const int side = qCeil(size.width() / pieces.value(4).toDouble());
  Canvas canvas({side, size.height()});
  canvas->fillRect(0, 0, side, size.height(), gradient);
  // The image becomes a brush, which repeats, so the art fills the column from top to bottom.
  canvas->fillRect(0, 0, side, size.height(), DrawArt(pieces.value(3), {side, side}));
  const QImage column = canvas.Finish();

  // Without an alpha channel the renderer knows that nothing behind it needs drawing.
  QImage backdrop(size, QImage::Format_RGB32);
  QPainter painter(&backdrop);
  // The pixels of a new image are not initialised, so the column must replace them rather than
  // blend with them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (int x = 0; x < size.width(); x += side) painter.drawImage(x, 0, column);
  return backdrop;
}

QImage Tinted(const QImage& picture, const QColor& tint) {
  if (picture.isNull() || tint == Qt::white) return picture;
  QImage tinted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // `bits` detaches the image, so a picture shared with `fetched_` keeps its own colours. Lines of
  // 32-bit pixels have no padding, which lets the whole buffer be treated as one run.
  auto* pixels = reinterpret_cast<QRgb*>(tinted.bits());
  std::transform(pixels, pixels + tinted.sizeInBytes() / sizeof(QRgb), pixels, [by = tint.rgb()](QRgb pixel) {
    // A channel of 200 under a tint of 128 becomes 100. Channels can only shrink while alpha
    // stays, so no colour exceeds its alpha, as the premultiplied format demands.
    return qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                 qAlpha(pixel));
  });
  return tinted;
}

}  // namespace

QString PictureProvider::Keep(const QString& address, const QImage& picture) {
  // A brush made of an image repeats instead of stretching, so the picture is first brought to
  // exactly the size of the disc.
  const QBrush brush(picture.scaled(kFetchedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return fetched_.Keep(address, DrawDisc(brush, kFetchedSize));
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const QColor tint('#' + id.section('/', 0, 0));
  // Takes all that follows the first slash, so a name may hold slashes itself. Decoding comes
  // after the split, so an encoded slash cannot move it.
  const QString name = QUrl::fromPercentEncoding(id.section('/', 1).toUtf8());
  QImage picture = Tinted(Draw(name, requestedSize.isEmpty() ? kFallbackSize : requestedSize), tint);
  *size = picture.size();
  return picture;
}

QImage PictureProvider::Draw(const QString& name, QSize size) const {
  // Splitting gives at least one piece even for an empty name, so `pieces[0]` exists.
  const QStringList pieces = name.split(':');
  if (pieces[0] == "plate") return DrawPlate(pieces, size);
  if (pieces[0] == "backdrop") return DrawBackdrop(pieces, size);
  if (pieces[0] == "emoji") return DrawEmoji(pieces.value(1), size);
  if (pieces[0] == "avatar") {
    // At 40 by 40 the emoji is drawn 28 by 28, and `DrawDisc` sets it 6 pixels from the edges.
    return DrawDisc(QColor(pieces.value(2)), size, DrawEmoji(pieces.value(1), size * kEmojiShareOfAvatar));
  }
  if (name.startsWith(FetchedPictures::kNamePrefix)) {
    return fetched_.Picture(name).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return DrawArt(name, size);
}
