// The bubble over a token that asks which of several values it should move by.
#pragma once

#include <functional>

#include "platform/engine/node.h"

class Token;

class ValuePicker {
 public:
  explicit ValuePicker(Node pickerPanel) : panel(std::move(pickerPanel)) {}

  const Node panel;

  // A choice closes the picker and then calls `choose`.
  void GenerateTokenMovablePosibilitiesButtonsPanel(const Token& token,
                                                    const std::function<void(int value)>& choose) const;
  void CloseIfOpen() const;

 private:
  const Node arrow_ = panel.Find("Image_Arrow");
  const Node buttons_ = arrow_.Find("Panel_Buttons");
  const Node buttonTemplate_ = buttons_.Find("Button_Dice");
};
