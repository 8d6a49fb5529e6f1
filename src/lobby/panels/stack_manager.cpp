/*
 * Keeps the open panels in order, and after each push or removal walks from the top down to mark
 * those lying under a panel flagged "coversBelow". A removed panel has its own mark cleared first,
 * since that walk no longer reaches it.
 */
#include "lobby/panels/stack_manager.h"

#include <algorithm>
#include <ranges>

#include "platform/log.h"

void StackManager::Push(const Node& panel) {
  stack.push_back(panel);
  panel.SetDrawOrder(++pushes_);
  MarkCovered();
}

Node StackManager::Pop() {
  Node top = Peek();
  if (!IsEmpty()) Remove(top);
  return top;
}

Node StackManager::Peek() const {
  if (!IsEmpty()) return stack.back();
  Log::Debug("Pool is empty!");
  return {};
}

void StackManager::Remove(const Node& panel) {
  if (std::erase(stack, panel) == 0) return;
  panel.SetFlag("covered", false);
  MarkCovered();
}

void StackManager::MarkCovered() const {
  bool isCovered = false;
  for (const Node& panel : std::views::reverse(stack)) {
    panel.SetFlag("covered", isCovered);
    isCovered = isCovered || panel.Flag("coversBelow");
  }
}

bool StackManager::Contains(const Node& panel) const { return std::ranges::find(stack, panel) != stack.end(); }
