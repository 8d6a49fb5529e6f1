#include "lobby/panels/stack_manager.h"

#include <algorithm>

#include "platform/log.h"

void StackManager::Push(const Node& panel) {
  stack.push_back(panel);
  panel.SetDrawOrder(++pushes_);
}

Node StackManager::Pop() {
  Node top = Peek();
  if (!IsEmpty()) stack.pop_back();
  return top;
}

Node StackManager::Peek() const {
  if (!IsEmpty()) return stack.back();
  Log::Debug("Pool is empty!");
  return {};
}

void StackManager::Remove(const Node& panel) { std::erase(stack, panel); }

bool StackManager::Contains(const Node& panel) const { return std::ranges::find(stack, panel) != stack.end(); }
