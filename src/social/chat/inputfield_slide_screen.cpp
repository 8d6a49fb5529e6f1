#include "social/chat/inputfield_slide_screen.h"

#include "platform/services/device.h"

void InputfieldSlideScreen::Update(float) {
  constexpr Vec2 kClearance = Pixels(0, 20);
  // A hidden field has no keyboard: the sheet is put back in the first step in which it shows again.
  if (!sheet_.IsShowing()) return;
  const float keyboardShare = InputFieldActive() ? Device::instance->KeyboardHeight() : 0;
  if (keyboardShare <= 0) return sheet_.SetPosition({});

  const float height = sheet_.Size().y;
  const float keyboardTop = (keyboardShare - 0.5f) * height;
  const float fieldBottom = field_.WorldPosition().y - field_.Size().y / 2 - sheet_.Position().y;
  sheet_.SetPosition(keyboardTop > fieldBottom ? Vec2{0, keyboardTop - fieldBottom} + kClearance : Vec2());
}
