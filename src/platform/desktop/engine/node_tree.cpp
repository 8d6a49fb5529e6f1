// Node: the tree, and the handles themselves.
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <unordered_map>

#include "platform/desktop/engine/node_state.h"
#include "platform/desktop/engine/panel_openings.h"
#include "platform/desktop/engine/scene_window.h"
#include "platform/desktop/qt_text.h"
#include "platform/log.h"

namespace {

// An entry goes when its item does.
std::unordered_map<const QQuickItem*, std::shared_ptr<Node::State>> states;

// Calls `visit` on each named child, looking through unnamed ones, until it returns true; gives that child.
QQuickItem* FirstNamedChild(const QQuickItem* parent, const auto& visit) {
  // Goes depth first, in child order. A named child for which `visit` gives false is not entered,
  // so a visitor that wants the levels below must walk them itself.
  if (!parent) return nullptr;
  for (QQuickItem* child : parent->childItems()) {
    if (child->objectName().isEmpty()) {
      if (QQuickItem* found = FirstNamedChild(child, visit)) return found;
    } else if (visit(child)) {
      return child;
    }
  }
  return nullptr;
}

// The counterpart of `FirstNamedChild`: it also looks through unnamed items, and gives null when
// no named one is above.
QQuickItem* NamedParent(const QQuickItem* item) {
  QQuickItem* parent = item ? item->parentItem() : nullptr;
  while (parent && parent->objectName().isEmpty()) parent = parent->parentItem();
  return parent;
}

}  // namespace

// An item has one state, made when first asked for, so every handle on it shares the same actions.
// The map holds the lasting reference and handles only weak ones; erasing an entry is what makes
// them inert.
Node NodeAccess::Of(QQuickItem* item) {
  if (!item) return {};
  std::shared_ptr<Node::State>& state = states[item];
  if (state) return Node(state);

  state = std::make_shared<Node::State>(item);
  // The state is the connection's context, so once `Forget` has erased it, the later deletion of
  // the item no longer calls this.
  QObject::connect(item, &QObject::destroyed, state.get(), [item] { states.erase(item); });
  // Qt's classes for these items are private, so the signals are matched by their text at run
  // time. A misspelt one fails only with a logged warning.
  if (IsButton(item)) QObject::connect(item, SIGNAL(clicked(QQuickMouseEvent*)), state.get(), SLOT(Tapped()));
  if (IsInputField(item)) {
    QObject::connect(item, SIGNAL(textEdited()), state.get(), SLOT(Edited()));
    QObject::connect(item, SIGNAL(accepted()), state.get(), SLOT(Submitted()));
  }
  return Node(state);
}

QQuickItem* NodeAccess::ItemOf(const Node& node) {
  const auto state = StateOf(node);
  return state ? state->item : nullptr;
}

void NodeAccess::Forget(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) Forget(child);
  states.erase(item);
}

// Leaves out the root and unnamed items: a "play" in an unnamed row of "menu" gives "menu/play".
// An unnamed item gives the path of its nearest named parent.
std::string NodeAccess::PathOf(const QQuickItem* item) {
  const QQuickItem* parent = NamedParent(item);
  const std::string above = parent && parent != SceneWindow::instance->Root() ? PathOf(parent) : "";
  const std::string name = item->objectName().toStdString();
  return above.empty() || name.empty() ? above + name : above + "/" + name;
}

Node Node::Root() { return NodeAccess::Of(SceneWindow::instance->Root()); }

std::string Node::Name() const {
  const QQuickItem* item = NodeAccess::ItemOf(*this);
  return item ? item->objectName().toStdString() : "";
}

Node Node::Parent() const { return NodeAccess::Of(NamedParent(NodeAccess::ItemOf(*this))); }

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  // Always giving false keeps the walk going, so it passes every named child.
  FirstNamedChild(NodeAccess::ItemOf(*this), [&children](QQuickItem* child) {
    children.push_back(NodeAccess::Of(child));
    return false;
  });
  return children;
}

// With duplicate names, the first in child order is found.
Node Node::Child(std::string_view name) const {
  const auto hasName = [wanted = ToQt(name)](const QQuickItem* child) { return child->objectName() == wanted; };
  return NodeAccess::Of(FirstNamedChild(NodeAccess::ItemOf(*this), hasName));
}

// For "a/b" the steps are 0 to 1 and 2 to 3, and `begin` then becomes 4 and ends the loop. A
// failed step leaves an inert node whose children are inert too, so one diagnostic covers the
// whole path. An empty step finds nothing, because unnamed items are never visited.
Node Node::Find(std::string_view path) const {
  if (!*this) return {};
  Node found = *this;
  for (size_t begin = 0; begin <= path.size();) {
    const size_t end = std::min(path.find('/', begin), path.size());
    found = found.Child(path.substr(begin, end - begin));
    begin = end + 1;
  }
  if (!found) Log::Diagnostic(Concat("No \"", path, "\" under \"", NodeAccess::PathOf(NodeAccess::ItemOf(*this)), '"'));
  return found;
}

std::vector<Node> Node::FindAll(std::string_view name) const {
  std::vector<Node> found;
  const QString wanted = ToQt(name);
  // Never gives true, so the whole subtree is walked. Each match comes before those inside it.
  const std::function<bool(QQuickItem*)> collect = [&](QQuickItem* child) {
    if (child->objectName() == wanted) found.push_back(NodeAccess::Of(child));
    return FirstNamedChild(child, collect) != nullptr;
  };
  FirstNamedChild(NodeAccess::ItemOf(*this), collect);
  return found;
}

// The index counts the named siblings without this item. Moving "a" of a, b, c to index 1 puts it
// before "c", giving b, a, c. A negative index means first, and one past the end means last.
void Node::SetSiblingIndex(int index) const {
  QQuickItem* item = NodeAccess::ItemOf(*this);
  if (!item) return;
  QList<QQuickItem*> others = item->parentItem()->childItems();
  others.removeIf([item](const QQuickItem* other) { return other == item || other->objectName().isEmpty(); });
  if (others.empty()) return;
  if (index < others.size()) return item->stackBefore(others[std::max(index, 0)]);
  item->stackAfter(others.back());
}

Node Node::Clone(std::string_view name, const Node& parent) const {
  const QQuickItem* original = NodeAccess::ItemOf(*this);
  if (!original) return {};
  auto* component = original->property("component").value<QQmlComponent*>();
  // `beginCreate` holds back the bindings and completion handlers until `completeCreate`, so they
  // first run with the name and parents already set.
  auto* copy = component ? qobject_cast<QQuickItem*>(component->beginCreate(component->creationContext())) : nullptr;
  if (!copy) {
    Log::Diagnostic(Concat('"', NodeAccess::PathOf(original), "\" is no template"));
    return {};
  }
  // An inert `parent` puts the copy beside its template.
  QQuickItem* holder = parent ? NodeAccess::ItemOf(parent) : original->parentItem();
  copy->setObjectName(name.empty() ? original->objectName() : ToQt(name));
  // The object parent owns the copy and deletes it in the end; the parent item places it in the
  // visual tree. They are separate in Qt, so both are set.
  copy->setParent(holder);
  copy->setParentItem(holder);
  SceneWindow::instance->Openings().Adopt(copy);
  component->completeCreate();

  Node node = NodeAccess::Of(copy);
  // The mark tells copies from their template, so that `DestroyClones` on the holder spares the
  // template.
  NodeAccess::StateOf(node)->isClone = true;
  return node;
}

void Node::Destroy() const {
  QQuickItem* item = NodeAccess::ItemOf(*this);
  if (!item) return;
  // Handles turn inert at once, here and on everything inside, so no action bound to them runs
  // while the item awaits deletion.
  NodeAccess::Forget(item);
  // The item may be in the middle of a tap, so it leaves the tree now and is deleted later. It keeps a parent, for the
  // bindings that read one.
  item->setParentItem(SceneWindow::instance->Bin());
  item->deleteLater();
}

std::vector<Node> Node::Clones() const {
  std::vector<Node> clones = Children();
  // `Children` has just made or found a state for each child, so the pointer is not null here.
  std::erase_if(clones, [](const Node& child) { return !NodeAccess::StateOf(child)->isClone; });
  return clones;
}

std::vector<Node> Node::Clones(std::string_view name) const {
  std::vector<Node> clones = Clones();
  std::erase_if(clones, [name](const Node& clone) { return clone.Name() != name; });
  return clones;
}

void Node::DestroyClones() const {
  // `Clones` gives a list of its own, so destroying nodes does not disturb the loop.
  for (const Node& clone : Clones()) clone.Destroy();
}
