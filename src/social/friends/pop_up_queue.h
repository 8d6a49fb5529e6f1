// Pop-ups that slide in one at a time, stay for a few seconds, and slide out.
#pragma once

#include <deque>

#include "platform/engine/tasks.h"

class PopUpQueue {
 public:
  // `onShow` runs as each pop-up begins to slide in.
  PopUpQueue(Vec2 shown, Vec2 hidden, Action onShow = {})
      : shown_(shown), hidden_(hidden), onShow_(std::move(onShow)) {}

  // Takes a clone, which it destroys when it has slid out.
  void Push(const Node& popUp);
  // Sends the pop-up that shows away before its time.
  void Hide();
  void Clear();
  size_t Size() const { return popUps_.size(); }

 private:
  void Show();

  Vec2 shown_;
  Vec2 hidden_;
  Action onShow_;
  // The first is the one on the screen, until it has slid out.
  std::deque<Node> popUps_;
  bool isSlidingOut_ = false;
  Tasks tasks_;
};
