// A seat's die: whether it takes taps, how it shows, and its roll. The value is the manager's to decide.
#pragma once

#include "platform/engine/node.h"
#include "platform/engine/routine.h"

class Die {
 public:
  static constexpr float kFull = 1;
  static constexpr float kDimmed = 0.5f;
  static constexpr float kInvisible = 0;
  // The `normalScale` of the offline match and the tutorial.
  static constexpr float kOfflineScale = 0.2250386f;

  // The roll grows the picture by a fixed amount, so a die with a smaller `normalScale` seems to breathe deeper.
  Die(Node tapArea, float normalScale);

  const Node diceHandller;
  const Node diceSprite;

  void SetTappable(bool tappable) const { diceHandller.SetInteractable(tappable); }
  void SetAlpha(float alpha) const { diceSprite.SetAlpha(alpha); }
  void ShowFace(int value) const;
  // Face 1, at full strength, taking no taps.
  void Reset() const;

  // Takes 0.4 seconds and leaves the value's face dimmed.
  Routine Roll(int value, bool breathes = true) const;

 private:
  const float normalScale_;
};
