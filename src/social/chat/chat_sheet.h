// What the two chat panels have in common: the slide, the list of bubbles, the input bar and its keyboard lift.
#pragma once

#include <string_view>

#include "social/chat/gameplay_chat_manager.h"
#include "social/chat/inputfield_slide_screen.h"

class ChatSheet {
 public:
  ChatSheet(std::string_view panelName, std::string_view sheetName);

  // `send` runs for the send button and for Enter.
  void BindSend(const Action& send) const;
  void Slide(bool open);

  const Node panel;
  const Node sheet;
  const Node input = sheet.Find("BottomBar/InputField");
  GameplayChatManager list{sheet.Find("content")};

 private:
  InputfieldSlideScreen lift_{sheet, input};
  Tasks tasks_;
};
