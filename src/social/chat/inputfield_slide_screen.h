// The keyboard lift: raises a sheet while the on-screen keyboard would cover its input field.
#pragma once

#include "platform/engine/manager.h"

class InputfieldSlideScreen : public LifeCycle {
 public:
  // `sheet` is as large as the screen.
  InputfieldSlideScreen(Node sheet, Node field) : sheet_(std::move(sheet)), field_(std::move(field)) {}

 private:
  void Update(float seconds) override;
  bool InputFieldActive() const { return field_.Flag("focus"); }

  const Node sheet_;
  const Node field_;
};
