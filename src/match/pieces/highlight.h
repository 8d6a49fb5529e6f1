// The chip that turns and pulses under a token that may be tapped.
#pragma once

#include "platform/engine/tasks.h"

class Highlight {
 public:
  explicit Highlight(Node chip) : tokenAnimChip(std::move(chip)) {}

  void Start();
  void Stop();

 private:
  Routine PlayMovableTokenAnimation();

  const Node tokenAnimChip;
  Tasks tasks_;
};
