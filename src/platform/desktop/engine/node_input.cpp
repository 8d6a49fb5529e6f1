// Node: taps, toggles, input fields and scroll lists.
#include "platform/desktop/engine/node_state.h"
#include "platform/desktop/engine/scene_window.h"
#include "platform/log.h"

namespace {

using ActionList = std::vector<Action> Node::State::*;

// Takes its own copy: an action may rebind the node, or destroy it.
void RunAll(std::vector<Action> actions) {  // NOLINT(performance-unnecessary-value-param)
  for (const Action& action : actions) action();
}

// `list` picks which of the state's action lists grows. On an inert node the action is dropped
// without a message.
void Append(const Node& node, ActionList list, Action action, bool (*isFit)(const QQuickItem*)) {
  const auto state = NodeAccess::StateOf(node);
  if (!state) return;
  if (!isFit(state->item)) Log::Diagnostic(Concat('"', NodeAccess::PathOf(state->item), "\" takes no such input"));
  ((*state).*list).push_back(std::move(action));
}

// Climbs from the node itself to the nearest scroll list around it, so any node inside a list will
// do. Without one, nothing happens.
void ScrollTo(const Node& node, double fraction) {
  QQuickItem* list = NodeAccess::ItemOf(node);
  while (list && !IsScrollList(list)) list = list->parentItem();
  if (!list) return;
  // The content height read below must be that of the settled layout, and a flick still under way
  // would move the list on from the new place.
  SceneWindow::instance->SettleLayout();
  QMetaObject::invokeMethod(list, "cancelFlick");
  // Content 900 high in a list 300 high scrolls to 600 at fraction 1. Content shorter than the
  // list stays at 0.
  list->setProperty("contentY", fraction * std::max(0.0, list->property("contentHeight").toDouble() - list->height()));
}

}  // namespace

// Runs the any-button actions first, if the item's `clicks` is set, then the bound and the added
// ones. All are gathered before the first runs, because an action may destroy this node and with
// it this state; nothing here may touch a member after `RunAll`. The any-button actions are read
// from the root's state alone.
void Node::State::Tapped() {
  std::vector<Action> actions;
  if (item->property("clicks").toBool()) actions = NodeAccess::StateOf(Root())->anyButtonTaps;
  actions.insert(actions.end(), boundTaps.begin(), boundTaps.end());
  actions.insert(actions.end(), addedTaps.begin(), addedTaps.end());
  RunAll(std::move(actions));
}

void Node::State::Edited() { RunAll(edits); }
void Node::State::Submitted() { RunAll(submits); }

void Node::BindTap(Action action) const { Append(*this, &State::boundTaps, std::move(action), IsButton); }
void Node::AddTap(Action action) const { Append(*this, &State::addedTaps, std::move(action), IsButton); }

void Node::RemoveAddedTaps() const {
  if (const auto state = state_.lock()) state->addedTaps.clear();
}

// Replaces the actions from `AddTap` and `SetTap`; those from `BindTap` stay and still run first.
void Node::SetTap(Action action) const {
  RemoveAddedTaps();
  AddTap(std::move(action));
}

void Node::BindAnyButtonTap(Action action) const {
  if (const auto state = state_.lock()) state->anyButtonTaps.push_back(std::move(action));
}

bool Node::IsOn() const { return Flag("checked"); }
void Node::SetOn(bool on) const { SetFlag("checked", on); }

// The captured node is a weak handle, so an action kept in the node's own state does not keep that
// state alive.
void Node::BindToggle(std::function<void(bool)> action) const {
  BindTap([node = *this, action = std::move(action)] { action(node.IsOn()); });
}

void Node::BindEdit(std::function<void(const std::string&)> action) const {
  Append(
      *this, &State::edits, [node = *this, action = std::move(action)] { action(node.Text()); }, IsInputField);
}

void Node::BindSubmit(Action action) const { Append(*this, &State::submits, std::move(action), IsInputField); }

// `forceActiveFocus` also gives focus to the focus scopes around the item, which `setFocus` alone
// would not.
void Node::SetFocus(bool focus) const {
  QQuickItem* item = NodeAccess::ItemOf(*this);
  if (!item) return;
  focus ? item->forceActiveFocus() : item->setFocus(false);
}

void Node::ScrollToTop() const { ScrollTo(*this, 0); }
void Node::ScrollToBottom() const { ScrollTo(*this, 1); }
