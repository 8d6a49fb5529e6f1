/*
 * Runs the chat of a match, from the buttons and panels to the speech bubbles and the message
 * list. What the user sends is shown at once and then passed to the server, without waiting for an
 * answer; received messages join the same display path. Lines go to a bubble and to the list,
 * emojis to a bubble alone. The constructor reaches into the UI and the game managers, so both
 * must exist before it runs.
 */
#include "social/chat/chat_manager.h"

#include "lobby/panels/stack_manager.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"
#include "social/chat/picture_grid.h"

namespace {

constexpr float kBubbleGrowSeconds = 0.3f;
// Counted from the end of the growth, so a bubble is up for 3.3 seconds in all.
constexpr double kBubbleShownSeconds = 3;

// An emoji travels as its index here, so new ones go at the end.
constexpr std::array emojiesSpriteReference = {
    "emoji:😀", "emoji:😂", "emoji:😎", "emoji:😍", "emoji:😜", "emoji:🥳", "emoji:🤔", "emoji:😮", "emoji:😱",
    "emoji:😭", "emoji:😡", "emoji:😴", "emoji:😈", "emoji:👍", "emoji:👏",    "emoji:🙏",    "emoji:🔥", "emoji:🍀",
};

PlayerManager& User() { return GamePlayManager::instance->User(); }

}  // namespace

ChatManager::ChatManager()
    : emojiPanel_(UIManager::PanelNamed("emojiPanel")),
      chatButtonRef(User().myProfileParent.Find("Button_Chat")),
      settingToggle_(UIManager::instance->settingPanel.Find("Panel_Setting/Toggle_ChatOnOff")) {
  UIManager& ui = *UIManager::instance;
  const std::vector<Node> nodes = ui.gamePlayParent.FindAll("Panel_MessageShown_Single_Fix");
  // Relies on the panels being found in seat order. With fewer panels than bubbles, at() throws.
  for (size_t seat = 0; seat < bubbles_.size(); ++seat) bubbles_[seat].node = nodes.at(seat);

  ui.SetPanelRules(chat_.panel, {.slide = [this](bool open) { chat_.Slide(open); }});
  chat_.BindSend([this] { SendChatMessageFromTheChatPanel(); });
  // `ui` is itself a reference, so the capture leads to the manager and not to a local that ends
  // with the constructor.
  chatButtonRef.BindTap([this, &ui] { ui.OpenPanel(chat_.panel); });
  User().myProfileParent.Find("Button_Emoji").BindTap([this, &ui] { ui.OpenPanel(emojiPanel_); });
  FillPictureGrid(emojiPanel_.Find("Panel_PanelImage/Emoji"), emojiesSpriteReference,
                  [this](int emojiId) { SendChatEmoji(emojiId); });
  settingToggle_.BindToggle([this](bool on) { ChatOnOff(on); });
}

void ChatManager::Start() {
  // Writes the default only where nothing is stored, so an earlier "off" survives. It has to come
  // before the toggle is set from the stored value.
  Preferences::instance->SetIntIfAbsent(PREFS_CHATENABLESTATUS, 1);
  settingToggle_.SetOn(IsChatOn());
}

bool ChatManager::IsChatOn() { return Preferences::instance->GetInt(PREFS_CHATENABLESTATUS) == 1; }

// The choice is stored at any time, as 1 or 0, but the chat button follows it here only during an
// online match.
void ChatManager::ChatOnOff(bool chatOnOrOff) const {
  Preferences::instance->SetInt(PREFS_CHATENABLESTATUS, chatOnOrOff);
  if (MultiPlayerManager::instance->isOnlineGamePlayOnGoing) chatButtonRef.SetInteractable(chatOnOrOff);
}

void ChatManager::DrawUIOfInBuiltChatMessagesOnEmojiAndChatPanel(const std::vector<std::string>& roomChatMessageList) {
  inbuiltChatMessageContentParentRef.DestroyClones();
  for (const std::string& message : roomChatMessageList) {
    // The template is looked up after the old clones are destroyed, so it must not be one of them.
    const Node button = inbuiltChatMessageContentParentRef.Find("inbuiltChatMessageContentRef").Clone(message);
    button.SetText(message);
    // The text is captured by value, since the list may be gone by the time of the tap.
    button.BindTap([this, message] { SendChatMessage(message); });
  }
}

// For the canned lines: unlike a typed line, one of these closes the panel it was picked from.
void ChatManager::SendChatMessage(const std::string& messageString) {
  if (messageString.empty()) return;
  UIManager::instance->CloseCurrentActivePanel();
  Say(messageString);
}

void ChatManager::SendChatMessageFromTheChatPanel() {
  // A copy, so that clearing the input in Say does not touch the text being sent.
  const std::string text = chat_.input.Text();
  if (!text.empty()) Say(text);
}

// The common end of typed and canned lines. It does not check for empty text; both callers do so
// first.
void ChatManager::Say(const std::string& messageString) {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  ShowLine(User(), server.myData.userName, messageString);
  server.SendChatMessageToTheServer(messageString);
  chat_.input.SetText("");
}

void ChatManager::SendChatEmoji(int emojiId) {
  UIManager::instance->CloseCurrentActivePanel();
  // The id comes from the grid that was filled from this same array, so at() finds it. An id from
  // the server takes the tolerant lookup in DisplayReceivedChatEmoji instead.
  ShowSpeechBubble(User(), "", emojiesSpriteReference.at(emojiId));
  MultiPlayerManager::instance->SendChatEmojiToTheServer(emojiId);
}

void ChatManager::DisplayReceivedChatMessage(const PlayerManager& seat, const std::string& userName,
                                             const std::string& messageString) {
  if (!messageString.empty()) ShowLine(seat, userName, messageString);
}

void ChatManager::DisplayReceivedChatEmoji(const PlayerManager& seat, int emojiId) {
  ShowSpeechBubble(seat, "", PictureAt(emojiesSpriteReference, emojiId, emojiesSpriteReference.front()));
}

// Shared by sent and received lines; the seat decides on which side the list shows them and lends
// its picture and colour.
void ChatManager::ShowLine(const PlayerManager& seat, const std::string& userName, const std::string& messageString) {
  ShowSpeechBubble(seat, messageString, "");
  const ChatOwner owner = seat.IsUser() ? ChatOwner::User : ChatOwner::Other;
  chat_.list.AppendMessageToChatWindow({owner, seat.profilePicture.Picture(), userName, seat.myTokensColor},
                                       messageString);
}

void ChatManager::ShowSpeechBubble(const PlayerManager& seat, const std::string& text, const std::string& picture) {
  SpeechBubble& bubble = bubbles_.at(seat.playerId);
  // Cancels the previous message's timer too. Without this, a line said 2 seconds after another
  // would vanish after 1.3 seconds, when the first one's 3.3 were over. It also sets the scale to
  // 0, from which the growth below starts.
  HideMessageAndEmojiShownPanel(bubble);
  bubble.node.Find("Text_Message").SetText(text);
  bubble.node.Find("Image_EmojiMessage").SetPicture(picture);
  bubble.node.SetActive(true);
  bubble.tasks.Tween(bubble.node).ScaleTo(1, kBubbleGrowSeconds);
  // The reference outlives this call, because it names an element of the member array `bubbles_`.
  bubble.tasks.After(kBubbleGrowSeconds + kBubbleShownSeconds, [&bubble] { HideMessageAndEmojiShownPanel(bubble); });
  SoundManager::instance->PlaySound(SoundManager::chatPopUp);
}

// Leaves the bubble ready for its next use: no pending task, inactive and at scale 0.
void ChatManager::HideMessageAndEmojiShownPanel(SpeechBubble& bubble) {
  bubble.tasks.CancelAll();
  bubble.node.SetActive(false);
  bubble.node.SetScale(0);
}

void ChatManager::ResetMatchChat() {
  UIManager& ui = *UIManager::instance;
  // The panel is closed only if it is on the stack, since a match can end with the chat shut.
  if (StackManager::instance->Contains(chat_.panel)) ui.ClosePanel(chat_.panel);
  chat_.list.ClearContent();
  chat_.input.SetText("");
  for (SpeechBubble& bubble : bubbles_) HideMessageAndEmojiShownPanel(bubble);
}
