// Node: what it shows, where it stands, and its clips.
#include <private/qquickitem_p.h>

#include <QColor>

#include "platform/desktop/engine/node_state.h"
#include "platform/desktop/engine/scene_window.h"
#include "platform/desktop/qt_text.h"
#include "platform/log.h"

namespace {

QQuickItem* ItemOf(const Node& node) { return NodeAccess::ItemOf(node); }

// Asked before each write by name, because `setProperty` on an undeclared name would quietly make
// a dynamic property that no binding reads.
bool Declares(const QQuickItem* item, const char* property) {
  return item && item->metaObject()->indexOfProperty(property) >= 0;
}

// The node's item, if it has the property; lacking it is a diagnostic.
QQuickItem* ItemWith(const Node& node, const char* property) {
  // An inert node passes as null without a diagnostic; only a live item that lacks the property is
  // reported.
  QQuickItem* item = ItemOf(node);
  if (!item || Declares(item, property)) return item;
  Log::Diagnostic(Concat('"', NodeAccess::PathOf(item), "\" has no ", property));
  return nullptr;
}

// An invalid variant stands for a missing value, and the getters below turn it into an empty
// string, 0 or false.
QVariant Read(const Node& node, const char* property) {
  const QQuickItem* item = ItemWith(node, property);
  return item ? item->property(property) : QVariant();
}

void Write(const Node& node, const char* property, const QVariant& value) {
  if (QQuickItem* item = ItemWith(node, property)) item->setProperty(property, value);
}

const char* TintProperty(const Node& node) { return Declares(ItemOf(node), "tint") ? "tint" : "color"; }

QPointF CentreOf(const QQuickItem* item) { return {item->width() / 2, item->height() / 2}; }

// A point of `frame`, from its top left in pixels to from its centre in units, and back.
Vec2 ToUnits(const QQuickItem* frame, QPointF point) {
  // Qt's y grows downwards and a unit's y upwards, hence the sign. In a frame of 200 by 100 pixels
  // the point (150, 25) is (50, -25) from the centre, so it becomes 50 pixels right and 25 up, in
  // units.
  const QPointF offset = point - CentreOf(frame);
  return Pixels(static_cast<float>(offset.x()), static_cast<float>(-offset.y()));
}

QPointF ToPoint(const QQuickItem* frame, Vec2 units) {
  return CentreOf(frame) + QPointF(units.x, -units.y) * kPixelsPerUnit;
}

// `findChild` searches at every depth, so a clip may belong to an item nested in this one.
QObject* ClipOf(const Node& node, std::string_view name) {
  const QQuickItem* item = ItemOf(node);
  if (!item) return nullptr;
  auto* clip = item->findChild<QObject*>(ToQt(name));
  if (!clip) Log::Diagnostic(Concat('"', NodeAccess::PathOf(item), "\" has no clip ", name));
  return clip;
}

}  // namespace

bool Node::IsActive() const {
  // `visible` also reflects the parents.
  return *this && QQuickItemPrivate::get(ItemOf(*this))->explicitVisible;
}

// Unlike `IsActive`, this is false as well when an item above is hidden.
bool Node::IsShowing() const { return *this && ItemOf(*this)->isVisible(); }

void Node::SetActive(bool active) const {
  if (QQuickItem* item = ItemOf(*this)) item->setVisible(active);
}

// A button has an "enabled" of its own, which hides the item's and is the one that the scene reads and sets.
bool Node::IsInteractable() const {
  // For other items this reads the item's own flag, which stays true while a disabled parent holds
  // it disabled.
  QQuickItem* item = ItemOf(*this);
  return item && (IsButton(item) ? Flag("enabled") : QQuickItemPrivate::get(item)->explicitEnable);
}

// Both writes are needed for a button: the first reaches the item's flag, the second goes by
// property name and so reaches the button's own. On other items both set the same flag.
void Node::SetInteractable(bool interactable) const {
  if (QQuickItem* item = ItemOf(*this)) item->setEnabled(interactable);
  SetFlag("enabled", interactable);
}

std::string Node::Text() const { return Read(*this, "text").toString().toStdString(); }
void Node::SetText(std::string_view text) const { SetString("text", text); }
std::string Node::Picture() const { return Read(*this, "picture").toString().toStdString(); }
void Node::SetPicture(std::string_view picture) const { SetString("picture", picture); }
Color Node::Tint() const { return {Read(*this, TintProperty(*this)).value<QColor>().rgb() & RGB_MASK}; }
// A `QColor` made from a `QRgb` is opaque whatever its top byte, so a tint carries no
// transparency; `SetAlpha` does that.
void Node::SetTint(Color tint) const { Write(*this, TintProperty(*this), QColor(QRgb{tint.rgb})); }
float Node::Fill() const { return static_cast<float>(Number("fill")); }
void Node::SetFill(float fill) const { SetNumber("fill", std::clamp(fill, 0.f, 1.f)); }

// The node's own opacity, not multiplied by that of its parents; 0 for an inert node.
float Node::Alpha() const { return *this ? static_cast<float>(ItemOf(*this)->opacity()) : 0; }

void Node::SetAlpha(float alpha) const {
  if (QQuickItem* item = ItemOf(*this)) item->setOpacity(alpha);
}

void Node::SetFlag(const char* property, bool value) const { Write(*this, property, value); }
void Node::SetNumber(const char* property, double value) const { Write(*this, property, value); }
void Node::SetString(const char* property, std::string_view value) const { Write(*this, property, ToQt(value)); }
bool Node::Flag(const char* property) const { return Read(*this, property).toBool(); }
double Node::Number(const char* property) const { return Read(*this, property).toDouble(); }

// Gives the item's centre, measured from the centre of its direct parent item. That may be an
// unnamed item, which `Parent` would pass over.
Vec2 Node::Position() const {
  const QQuickItem* item = ItemOf(*this);
  return item ? ToUnits(item->parentItem(), item->position() + CentreOf(item)) : Vec2();
}

void Node::SetPosition(Vec2 position) const {
  // Qt places an item by its top left corner, so half the size is taken off the wanted centre.
  if (QQuickItem* item = ItemOf(*this)) item->setPosition(ToPoint(item->parentItem(), position) - CentreOf(item));
}

Vec2 Node::WorldPosition() const { return ToWorld({}); }

// `local` is measured from this node's centre, so zero gives the centre itself, as `WorldPosition`
// uses it. The layout is settled first, or the mapping could start from stale places and sizes.
Vec2 Node::ToWorld(Vec2 local) const {
  const QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  SceneWindow::instance->SettleLayout();
  const QQuickItem* root = SceneWindow::instance->Root();
  return ToUnits(root, item->mapToItem(root, ToPoint(item, local)));
}

void Node::SetWorldPosition(Vec2 position) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  const QQuickItem* root = SceneWindow::instance->Root();
  // The point goes from the root's frame into that of the parent item, the one in which the item's
  // position is kept.
  item->setPosition(root->mapToItem(item->parentItem(), ToPoint(root, position)) - CentreOf(item));
}

// The size before scaling: `SetScale` leaves it as it was.
Vec2 Node::Size() const {
  const QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  SceneWindow::instance->SettleLayout();
  return Pixels(static_cast<float>(item->width()), static_cast<float>(item->height()));
}

float Node::Scale() const { return *this ? static_cast<float>(ItemOf(*this)->scale()) : 0; }

void Node::SetScale(float scale) const {
  if (QQuickItem* item = ItemOf(*this)) item->setScale(scale);
}

// Qt turns clockwise for positive degrees and a node counterclockwise, so the sign flips here and
// in `SetRotation`.
float Node::Rotation() const { return *this ? static_cast<float>(-ItemOf(*this)->rotation()) : 0; }

void Node::SetRotation(float degrees) const {
  if (QQuickItem* item = ItemOf(*this)) item->setRotation(-degrees);
}

// A `z` orders an item among its siblings only; it cannot lift it above the siblings of its
// parent.
void Node::SetDrawOrder(int order) const {
  if (QQuickItem* item = ItemOf(*this)) item->setZ(order);
}

void Node::SetSortingLayer(std::string_view layer) const {
  const qsizetype index = SceneWindow::instance->SortingLayers().indexOf(ToQt(layer));
  if (index < 0) return Log::Diagnostic(Concat("No sorting layer ", layer));
  // The first layer gets 1, above siblings left at Qt's default of 0. It shares the `z` with
  // `SetDrawOrder`, so the later call wins.
  SetDrawOrder(static_cast<int>(index) + 1);
}

void Node::PlayClip(std::string_view clip) const {
  // `restart` begins again from the start even if the clip is running.
  if (QObject* animation = ClipOf(*this, clip)) QMetaObject::invokeMethod(animation, "restart");
}

void Node::StopClip(std::string_view clip) const {
  QObject* animation = ClipOf(*this, clip);
  if (!animation) return;
  // `complete` takes a running clip to its end values; `stop` alone would leave them wherever the
  // clip stood.
  QMetaObject::invokeMethod(animation, "complete");
  QMetaObject::invokeMethod(animation, "stop");
}

// A clip that is not found counts as not playing, after the diagnostic from `ClipOf`.
bool Node::IsClipPlaying(std::string_view clip) const {
  const QObject* animation = ClipOf(*this, clip);
  return animation && animation->property("running").toBool();
}
