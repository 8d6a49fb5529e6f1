/*
 * Finds items by walking the live scene and acts on them by sending the window ordinary mouse and
 * key events, so that input takes the same way as a person's. `Texts`, `Tappable` and `Tap` start
 * from `ShowingItems`, which settles the layout first, and the last two then look for a spot where
 * a press would really reach the item. The functions keep no state of their own, but they need a
 * `SceneWindow` to exist.
 */
#include "platform/desktop/engine/remote_control.h"

#include <private/qquickimagebase_p.h>
#include <private/qquickitem_p.h>

#include <QGuiApplication>
#include <optional>

#include "platform/desktop/engine/node_state.h"
#include "platform/desktop/engine/panel_openings.h"
#include "platform/desktop/engine/picture_provider.h"
#include "platform/desktop/engine/scene_window.h"
#include "platform/desktop/qt_text.h"

namespace remote_control {
namespace {

SceneWindow& Window() { return *SceneWindow::instance; }

bool TakesTaps(const QQuickItem* item) {
  return (IsButton(item) || IsInputField(item)) && item->isEnabled() && item->property("enabled").toBool();
}

void CollectShowing(QQuickItem* item, std::vector<QQuickItem*>& showing) {
  // `isVisible` is also false under a hidden parent, so the whole branch can be left out.
  if (!item->isVisible()) return;
  showing.push_back(item);
  for (QQuickItem* child : item->childItems()) CollectShowing(child, showing);
}

std::vector<QQuickItem*> ShowingItems() {
  // Rows and columns place their children only when the layout is settled; without this the
  // positions could be those from before the last change.
  Window().SettleLayout();
  std::vector<QQuickItem*> showing;
  CollectShowing(Window().Root(), showing);
  return showing;
}

// The item that a press at `point` would reach.
QQuickItem* ItemAt(QQuickItem* item, QPointF point) {
  if (!item->isVisible() || !item->isEnabled()) return nullptr;
  const auto isInside = [&] { return item->scale() > 0 && item->contains(item->mapFromScene(point)); };
  // Only a clipping item rules out its children here, since others may have children that lie
  // outside their own bounds.
  if (item->clip() && !isInside()) return nullptr;
  const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
  // Backwards through the painting order, so that the topmost child is asked first. Items that
  // take no taps let the press through to what is beneath.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* reached = ItemAt(*child, point)) return reached;
  }
  return TakesTaps(item) && isInside() ? item : nullptr;
}

// A spot where a finger would reach the item; its middle may be covered while an edge is not.
std::optional<QPointF> FreeSpot(QQuickItem* item) {
  if (item->objectName().isEmpty() || !TakesTaps(item)) return std::nullopt;
  // The middle comes first, then the sides, then the rows near the top and bottom: for an item of
  // 200 by 40 the spots begin at (100, 20), (20, 20) and (180, 20).
  for (const double down : {0.5, 0.1, 0.9}) {
    for (const double across : {0.5, 0.1, 0.9}) {
      const QPointF spot = item->mapToScene({item->width() * across, item->height() * down});
      if (Window().contentItem()->contains(spot) && ItemAt(Window().Root(), spot) == item) return spot;
    }
  }
  return std::nullopt;
}

bool CanBeSeen(const QQuickItem* item) {
  QRectF area = item->mapRectToScene(item->boundingRect());
  for (const QQuickItem* above = item; above; above = above->parentItem()) {
    if (above->opacity() == 0) return false;
    // Cuts the area down to each clipping ancestor and to the topmost item, even if that does not
    // clip. What is scrolled out of a list ends up empty; being covered by another item is not
    // considered.
    if (above->clip() || !above->parentItem()) area &= above->mapRectToScene(above->boundingRect());
  }
  return !area.isEmpty();
}

std::optional<QPointF> FreeSpotAfterScrolling(QQuickItem* item) {
  QQuickItem* list = item;
  while (list && !IsScrollList(list)) list = list->parentItem();
  if (!list) return std::nullopt;
  const double before = list->property("contentY").toDouble();
  // Never below zero, for content shorter than the list would give `std::clamp` an upper bound
  // under its lower one.
  const double farthest = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
  // Puts the item in the middle of the list. With the list 400 high and scrolled to 100, an item
  // 50 high at 600 gives 100 + 600 - 175 = 525, which leaves its top at 175.
  const double centred = before + item->mapToItem(list, {}).y() + (item->height() - list->height()) / 2;
  list->setProperty("contentY", std::clamp(centred, 0.0, farthest));
  const auto spot = FreeSpot(item);
  // A miss puts the list back, while a hit leaves it scrolled, because the spot holds only for
  // that position.
  if (!spot) list->setProperty("contentY", before);
  return spot;
}

void Click(QPointF spot) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The buttons still held after the event: none once the left one is released.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, spot, spot, Window().mapToGlobal(spot), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &event);
  }
}

void PressKey(int key, const QString& text = {}) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&Window(), &event);
  }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Texts() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const QQuickItem* item : ShowingItems()) {
    // `inherits` also accepts types derived from these, such as those that the scene's own files
    // define.
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit") && !IsInputField(item)) continue;
    const QString text = item->property("text").toString();
    if (!text.isEmpty() && CanBeSeen(item)) texts.emplace_back(NodeAccess::PathOf(item), text.toStdString());
  }
  return texts;
}

std::vector<std::string> Tappable() {
  std::vector<std::string> paths;
  for (QQuickItem* item : ShowingItems()) {
    if (FreeSpot(item)) paths.push_back(NodeAccess::PathOf(item));
  }
  return paths;
}

bool Tap(std::string_view pathEnd) {
  std::vector<QQuickItem*> named = ShowingItems();
  std::erase_if(named, [pathEnd](const QQuickItem* item) {
    return !TakesTaps(item) || !NodeAccess::PathOf(item).ends_with(pathEnd);
  });
  // All the candidates are tried where they stand before any list is scrolled, so one within reach
  // wins over an earlier one that is not.
  for (const auto find : {FreeSpot, FreeSpotAfterScrolling}) {
    for (QQuickItem* item : named) {
      if (const auto spot = find(item)) {
        Click(*spot);
        // Returns at once, for the click may have destroyed items that `named` still points to.
        return true;
      }
    }
  }
  return false;
}

bool Type(std::string_view text) {
  const QQuickItem* field = Window().activeFocusItem();
  if (!field || !field->isVisible() || !IsInputField(field)) return false;
  const QStringList lines = ToQt(text).split('\n');
  for (qsizetype index = 0; index < lines.size(); ++index) {
    // Keys go to the window, so after this one the remaining letters reach whatever has the focus
    // by then. "ab", a line feed and "c" give a, b, Return, c.
    if (index > 0) PressKey(Qt::Key_Return);
    // Goes by whole code points, so a character that takes two UTF-16 units arrives as one key
    // press.
    for (const char32_t letter : lines[index].toUcs4()) PressKey(Qt::Key_unknown, QString::fromUcs4(&letter, 1));
  }
  return true;
}

// `SceneWindow::event` catches this key and passes it to the window's own `PressBackKey`.
void PressBackKey() { PressKey(Qt::Key_Escape); }

bool SaveScreenshot(const std::string& file) { return Window().grabWindow().save(ToQt(file), "PNG"); }

PictureCounts CountPictures(const Node& node) {
  PictureCounts counts;
  QQuickItem* item = NodeAccess::ItemOf(node);
  if (!item) return counts;
  ForEachPicture(item, [&counts](const QQuickImageBase* picture) {
    ++counts.all;
    // Pictures that failed or have no source count in `all` alone, so `drawn` and `beingDrawn`
    // need not add up to it.
    counts.drawn += picture->status() == QQuickImageBase::Ready;
    counts.beingDrawn += picture->status() == QQuickImageBase::Loading;
    counts.offThread += picture->asynchronous();
  });
  return counts;
}

bool CanDrawPicture(std::string_view name) {
  constexpr QSize kSomeSize(40, 40);
  QSize size;
  // White leaves the colours alone, and the name is encoded because `requestImage` decodes it.
  const QString id = "ffffff/" + QUrl::toPercentEncoding(ToQt(name));
  return !Window().Pictures().requestImage(id, &size, kSomeSize).isNull();
}

FetchedPictureBytes CountFetchedPictureBytes() {
  return {.kept = Window().Pictures().Fetched().Bytes(), .most = PictureProvider::kMostFetchedBytes};
}

FrameWatch WatchFrames(std::function<void()> afterEach) {
  // The connection ends with its receiver.
  auto watcher = std::make_shared<QObject>();
  QObject::connect(&Window(), &QQuickWindow::afterRendering, watcher.get(), std::move(afterEach));
  // Though its type becomes `void`, the shared pointer still deletes the `QObject` with the last
  // copy.
  return watcher;
}

}  // namespace remote_control
