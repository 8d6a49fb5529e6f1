// Opens panels without a long frame. A panel is an item with the property "isDrawn", which is true while it shows.
// In a window the pictures of a panel that is not showing are drawn off the main thread, and an opening panel shows in
// the first step after the layout that has them all. So the frame that opens it does not draw it too, nor its pictures.
// Until then the window is laid out but not drawn, for a few steps at most: what closed as the panel opened, such as
// the wait for the server's answer, goes in the frame in which the panel comes, and no frame shows neither.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <vector>

class QQuickImageBase;

// Every picture in the item and in all that is inside it.
void ForEachPicture(QQuickItem* item, const std::function<void(QQuickImageBase*)>& action);

class PanelOpenings : public QObject {
 public:
  // Finds the panels of the scene. Without `drawsOffThread` a panel shows as it opens.
  PanelOpenings(QQuickWindow& window, QQuickItem& scene, bool drawsOffThread);

  // Something new in a panel that has yet to show is drawn off the main thread too.
  void Adopt(QQuickItem* item) const;

  // For the window, when it is to draw: whether it waits for a panel instead, having laid it out.
  bool HoldsDrawing();

 private:
  struct Opening {
    QPointer<QQuickItem> panel;
    bool isLaidOut = false;
    int stepsWaited = 0;
  };

  void Watch(QQuickItem* panel);
  void VisibilityChanged(QQuickItem* panel);
  void ShowThoseDrawnInTheNextStep();
  void ShowThoseDrawn();
  bool IsWorthHolding() const;
  void DrawIfNoLongerHeld();

  QQuickWindow& window_;
  bool drawsOffThread_;
  bool isHeld_ = false;
  std::vector<Opening> opening_;
  bool isPosted_ = false;
};
