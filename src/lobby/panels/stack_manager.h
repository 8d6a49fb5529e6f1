// The stack of open panels. Its top is drawn on top.
#pragma once

#include <vector>

#include "platform/engine/manager.h"

class StackManager : public Manager<StackManager> {
 public:
  void Push(const Node& panel);
  // Both give nothing on an empty stack.
  Node Pop();
  Node Peek() const;

  void Remove(const Node& panel);
  bool IsEmpty() const { return stack.empty(); }
  bool Contains(const Node& panel) const;
  // The top comes last.
  const std::vector<Node>& Panels() const { return stack; }

 private:
  // Tells each panel whether one that covers lies over it.
  void MarkCovered() const;

  std::vector<Node> stack;
  int pushes_ = 0;
};
