// Sharing on a desktop: a sheet with the text and a button that copies it.
// The game is paused while the sheet is up, as it is on a phone behind the app that is shared to.
#pragma once

#include <string>

#include "platform/engine/node.h"

class ShareSheet {
 public:
  ShareSheet();

  void Show(const std::string& heading, const std::string& text) const;

 private:
  void SetUp(bool up) const;

  const Node sheet_ = Node::Root().Find("Sheets/Sheet_Share");
  const Node text_ = sheet_.Find("Text_Shared");
};
