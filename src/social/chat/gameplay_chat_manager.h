// The chat list view: a scrolling column of bubbles, the user's own on the right. Each chat panel has one.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/node.h"

enum class ChatOwner { Other, User };

// Who said a line. A bubble without a name has no header.
struct ChatAuthor {
  ChatOwner owner;
  std::string picture;
  std::string name = {};
  Color color = {};
};

class GameplayChatManager {
 public:
  explicit GameplayChatManager(Node bubbles) : content(std::move(bubbles)) {}

  void AppendMessageToChatWindow(const ChatAuthor& author, const std::string& messagecontent);
  void ClearContent();

 private:
  const Node content;
  // Only the first bubble of a run from one person has an avatar.
  std::optional<std::pair<ChatOwner, std::string>> lastUser;
};
