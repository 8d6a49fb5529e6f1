/*
 * Builds the list by cloning a template bubble inside the content node, and empties it by
 * destroying those clones.
 */
#include "social/chat/gameplay_chat_manager.h"

#include <utility>

void GameplayChatManager::AppendMessageToChatWindow(const ChatAuthor& author, const std::string& messagecontent) {
  const Node bubble = content.Find("ChatListObject").Clone("");
  bubble.SetFlag("isOwn", author.owner == ChatOwner::User);
  bubble.Find("childText").SetText(messagecontent);

  const Node header = bubble.Find("Text_Name");
  header.SetActive(!author.name.empty());
  header.SetText(author.name + " :");
  header.SetTint(author.color);

  const std::pair speaker(author.owner, author.name);
  const Node avatar = bubble.Find("userImage");
  avatar.SetPicture(author.picture);
  // The exchange stores the new speaker and yields the one before, so an avatar shows only on a
  // change of speaker or after a clear.
  avatar.SetActive(std::exchange(lastUser, speaker) != speaker);
  content.ScrollToBottom();
}

void GameplayChatManager::ClearContent() {
  content.DestroyClones();
  content.ScrollToTop();
  lastUser.reset();
}
