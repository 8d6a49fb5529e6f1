/*
 * Visibility changes put an opening panel into `opening_`, and a call posted to the frame loop
 * goes over that list again and again until it is empty. An entry leaves once its panel is laid
 * out and has no picture loading, or once it has waited too long, and then `isDrawn` is set.
 * Meanwhile `HoldsDrawing` may swallow the window's requests to draw, so closing a panel and
 * showing one both end in `DrawIfNoLongerHeld`, which asks for the drawing again.
 */
#include "platform/desktop/engine/panel_openings.h"

#include <private/qquickimagebase_p.h>
#include <private/qquickwindow_p.h>

#include <algorithm>
#include <utility>

#include "platform/engine/frame_loop.h"

namespace {

constexpr const char* kIsDrawn = "isDrawn";
// Not for ever, whatever has become of a picture.
constexpr int kMostStepsWaited = 30;
// The rest of the screen stands still for no longer.
constexpr int kMostStepsHeld = 4;

// Asks the meta-object, so the property has to be declared by the item's type; one merely set on
// the object at run time does not count.
bool IsPanel(const QQuickItem* item) { return item->metaObject()->indexOfProperty(kIsDrawn) >= 0; }

void DrawOffThread(QQuickItem* item, bool offThread) {
  ForEachPicture(item, [offThread](QQuickImageBase* picture) { picture->setAsynchronous(offThread); });
}

bool IsDrawingAny(QQuickItem* panel) {
  bool drawing = false;
  // Only `Loading` counts, so a picture that failed or has no source does not keep its panel
  // waiting.
  ForEachPicture(panel,
                 [&drawing](QQuickImageBase* picture) { drawing |= picture->status() == QQuickImageBase::Loading; });
  return drawing;
}

void FindPanels(QQuickItem* item, std::vector<QQuickItem*>& panels) {
  // The search stops at a panel, so one nested inside another is not watched by itself.
  if (IsPanel(item)) return panels.push_back(item);
  for (QQuickItem* child : item->childItems()) FindPanels(child, panels);
}

}  // namespace

void ForEachPicture(QQuickItem* item, const std::function<void(QQuickImageBase*)>& action) {
  if (auto* picture = qobject_cast<QQuickImageBase*>(item)) action(picture);
  for (QQuickItem* child : item->childItems()) ForEachPicture(child, action);
}

PanelOpenings::PanelOpenings(QQuickWindow& window, QQuickItem& scene, bool drawsOffThread)
    : window_(window), drawsOffThread_(drawsOffThread) {
  std::vector<QQuickItem*> panels;
  FindPanels(&scene, panels);
  for (QQuickItem* panel : panels) Watch(panel);
  // Just after the layout, which may ask for pictures of another size, and before the drawing.
  connect(&window, &QQuickWindow::afterAnimating, this, [this] {
    for (Opening& opening : opening_) opening.isLaidOut = true;
  });
}

void PanelOpenings::Adopt(QQuickItem* item) const {
  if (!drawsOffThread_) return;
  for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    // The nearest panel above decides, so the item must have its parent by now. If that panel is
    // drawn already, the item is left as it is.
    if (IsPanel(above)) return above->property(kIsDrawn).toBool() ? void() : DrawOffThread(item, true);
  }
}

bool PanelOpenings::IsWorthHolding() const {
  return std::ranges::any_of(
      opening_, [](const Opening& opening) { return opening.panel && opening.stepsWaited < kMostStepsHeld; });
}

bool PanelOpenings::HoldsDrawing() {
  if (!IsWorthHolding()) return false;
  // As the drawing would: the layout asks for the pictures of the sizes that it gives.
  QQuickWindowPrivate::get(&window_)->polishItems();
  // A held window does not get as far as `afterAnimating`, so the layout made here is recorded by
  // hand.
  for (Opening& opening : opening_) opening.isLaidOut = true;
  isHeld_ = true;
  return true;
}

void PanelOpenings::DrawIfNoLongerHeld() {
  // The request that was held is used up, so without a new one the window could stay undrawn until
  // something else in it changed.
  if (!isHeld_ || IsWorthHolding()) return;
  isHeld_ = false;
  window_.requestUpdate();
}

void PanelOpenings::Watch(QQuickItem* panel) {
  connect(panel, &QQuickItem::visibleChanged, this, [this, panel] { VisibilityChanged(panel); });
  panel->setProperty(kIsDrawn, false);
  // No signal tells of the state that the panel is in already, so it is handled once by hand.
  VisibilityChanged(panel);
}

void PanelOpenings::VisibilityChanged(QQuickItem* panel) {
  // A panel that closes and opens again starts a fresh entry, with its wait back at zero.
  std::erase_if(opening_, [panel](const Opening& opening) { return opening.panel == panel; });
  const bool isVisible = panel->isVisible();
  if (drawsOffThread_ && isVisible) {
    opening_.push_back({.panel = panel});
    return ShowThoseDrawnInTheNextStep();
  }
  if (drawsOffThread_) DrawOffThread(panel, true);
  panel->setProperty(kIsDrawn, isVisible);
  DrawIfNoLongerHeld();
}

void PanelOpenings::ShowThoseDrawnInTheNextStep() {
  // One posted call serves the whole list, however many panels open before it runs.
  if (std::exchange(isPosted_, true)) return;
  FrameLoop::instance->Post([openings = QPointer(this)] {
    if (!openings) return;
    openings->isPosted_ = false;
    openings->ShowThoseDrawn();
  });
}

void PanelOpenings::ShowThoseDrawn() {
  std::vector<QPointer<QQuickItem>> drawn;
  std::erase_if(opening_, [&drawn](Opening& opening) {
    QQuickItem* panel = opening.panel;
    if (!panel) return true;
    const bool isReady = opening.isLaidOut && !IsDrawingAny(panel);
    // A panel still not ready at its 4th check no longer holds the drawing, and at its 30th the
    // count reaches 30 and it shows with whatever it has.
    if (!isReady && ++opening.stepsWaited < kMostStepsWaited) return false;
    drawn.emplace_back(panel);
    return true;
  });
  if (!opening_.empty()) ShowThoseDrawnInTheNextStep();
  // Last, for what a panel does as it shows may open or close another.
  for (QQuickItem* panel : drawn) {
    // A panel shown earlier in this loop may have closed or destroyed this one.
    if (!panel || !panel->isVisible()) continue;
    // What changes from now on shows in the same frame as all else.
    DrawOffThread(panel, false);
    panel->setProperty(kIsDrawn, true);
  }
  DrawIfNoLongerHeld();
}
