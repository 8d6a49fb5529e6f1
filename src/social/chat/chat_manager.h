// The chat of an online match: canned and typed lines, emojis, and the speech bubble over each seat.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "social/chat/chat_sheet.h"

class PlayerManager;

class ChatManager : public Manager<ChatManager> {
 public:
  static constexpr const char* PREFS_CHATENABLESTATUS = "chatEnable_status";

  ChatManager();

  static bool IsChatOn();
  // Replaces the buttons of the canned messages.
  void DrawUIOfInBuiltChatMessagesOnEmojiAndChatPanel(const std::vector<std::string>& roomChatMessageList);
  void DisplayReceivedChatMessage(const PlayerManager& seat, const std::string& userName,
                                  const std::string& messageString);
  // An id outside the list shows the first emoji.
  void DisplayReceivedChatEmoji(const PlayerManager& seat, int emojiId);
  // For the end of a match: nothing of what was said stays.
  void ResetMatchChat();

 private:
  struct SpeechBubble {
    Node node;
    Tasks tasks;
  };

  void Start() override;
  void ChatOnOff(bool chatOnOrOff) const;
  void SendChatMessage(const std::string& messageString);
  void SendChatMessageFromTheChatPanel();
  void SendChatEmoji(int emojiId);
  void Say(const std::string& messageString);
  void ShowLine(const PlayerManager& seat, const std::string& userName, const std::string& messageString);
  // Shows the text or, without one, the picture.
  void ShowSpeechBubble(const PlayerManager& seat, const std::string& text, const std::string& picture);
  static void HideMessageAndEmojiShownPanel(SpeechBubble& bubble);

  ChatSheet chat_{"chatPanelParent", "PanelGameplayChat"};
  const Node emojiPanel_;
  const Node inbuiltChatMessageContentParentRef =
      emojiPanel_.Find("Panel_PanelImage/inbuiltChatMessageContentParentRef");
  const Node chatButtonRef;
  const Node settingToggle_;
  // By seat.
  std::array<SpeechBubble, 4> bubbles_;
};
