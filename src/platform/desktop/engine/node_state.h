// What stands behind a `Node` on the desktop: one QML item and the actions bound to it.
#pragma once

#include <QObject>
#include <QQuickItem>

#include "platform/engine/node.h"

struct Node::State : QObject {
  Q_OBJECT

 public:
  explicit State(QQuickItem* qmlItem) : item(qmlItem) {}

  QQuickItem* item;
  bool isClone = false;
  std::vector<Action> boundTaps;
  std::vector<Action> addedTaps;
  std::vector<Action> anyButtonTaps;
  std::vector<Action> edits;
  std::vector<Action> submits;

 public Q_SLOTS:
  void Tapped();
  void Edited();
  void Submitted();
};

struct NodeAccess {
  static Node Of(QQuickItem* item);
  // Both are null for an inert node.
  static std::shared_ptr<Node::State> StateOf(const Node& node) { return node.state_.lock(); }
  static QQuickItem* ItemOf(const Node& node);

  // Makes every handle on the item, and on all inside it, inert.
  static void Forget(QQuickItem* item);
  static std::string PathOf(const QQuickItem* item);
};

inline bool IsButton(const QQuickItem* item) { return item->inherits("QQuickMouseArea"); }
inline bool IsInputField(const QQuickItem* item) { return item->inherits("QQuickTextInput"); }
inline bool IsScrollList(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }
