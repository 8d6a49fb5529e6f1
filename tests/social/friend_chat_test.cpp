/*
 * Follows chat messages from receive_friend_chat to the bubbles or the unread count, and typed
 * lines from the field to send_friend_chat. A message for the open conversation becomes a bubble,
 * and others wait as notifications. The chat can be opened from the friend list, from a
 * notification or from the list within a match, and the conversations are kept per friend for as
 * long as the user stays the same.
 */
#include "social/social_test.h"

namespace {

class FriendChat : public ServerTest {
 protected:
  void SetUp() override {
    SignIn(FACEBOOK_LOGIN);
    // Friends online in the first list are announced by pop-ups. The empty one uses that up, so A
    // and B arrive quietly. Both are online because an offline friend has no chat button.
    server.Push("receive_fbfriendlist", Json::Array());
    server.Push("receive_fbfriendlist", Json::Array({FriendObject("A", true), FriendObject("B", true)}));
  }

  void Receive(const std::string& id, const std::string& message) {
    server.Push("receive_friend_chat", {{"sender_userid", id}, {"sender_username", id + " Lee"}, {"message", message}});
  }

  void OpenChatWith(const std::string& id) {
    Tap("Button_Invite");
    Tap("Button_FbFriend");
    Tap(id + "/Button_Chat");
    // Lets the sheet finish sliding in before it is read or typed into.
    Wait(0.4);
  }

  static Node Sheet() { return Named("PanelGlobalChat"); }

  // The user's own begin with "> ", and one that shows an avatar ends with " @".
  static std::vector<std::string> Bubbles() {
    std::vector<std::string> bubbles;
    for (const Node& bubble : Sheet().Find("content").Clones()) {
      bubbles.push_back((bubble.Flag("isOwn") ? "> " : "") + bubble.Find("childText").Text() +
                        (bubble.Find("userImage").IsActive() ? " @" : ""));
    }
    return bubbles;
  }
};

TEST_F(FriendChat, LinesAreTrimmedSentPlainAndKeptPerFriend) {
  OpenChatWith("A");
  EXPECT_EQ(Text("Panel_UpperBar/Text_UserName"), "A Lee");
  Receive("A", "<img src=\"x\"> ~1");
  // The line break sends the text just as the button does. Spaces around it are cut off, and a
  // line with nothing else is not sent, which leaves the count at 2.
  Type("  100% sure \n");
  EXPECT_EQ(server.Last("send_friend_chat"), Json({{"sender_userid", kUserId},
                                                   {"sender_username", "Mira Sol"},
                                                   {"receiver_userid", "A"},
                                                   {"message", "100% sure"}}));
  Type("again");
  Tap("BottomBar/Button");
  Type("   \n");
  EXPECT_EQ(server.Count("send_friend_chat"), 2);
  // The avatar marks the first bubble of a run by one speaker, so "again" has none. Text that
  // looks like markup must appear literally.
  const std::vector<std::string> conversation = {"<img src=\"x\"> ~1 @", "> 100% sure @", "> again"};
  EXPECT_EQ(Bubbles(), conversation);
  EXPECT_EQ(Text("Text_NoOfNotifications"), "");

  Back();
  OpenChatWith("B");
  EXPECT_THAT(Bubbles(), IsEmpty());
  Back();
  OpenChatWith("A");
  EXPECT_EQ(Bubbles(), conversation);
}

TEST_F(FriendChat, MessagesOfAClosedChatWaitUntilAnsweredOrDismissed) {
  OpenChatWith("A");
  Back();
  Receive("A", "one");
  Receive("B", "two");
  Receive("A", "three");
  EXPECT_EQ(Text("Text_NoOfNotifications"), "3");

  Tap("chatNotificationButton");
  EXPECT_EQ(Text("B/Text_FriendName"), "B Lee Says :");
  Tap("A/Button_Reply");
  EXPECT_THAT(OpenPanels(), ElementsAre("globalChatPanel"));
  EXPECT_THAT(Bubbles(), ElementsAre("one @", "three"));
  // Replying to A reads both of A's messages, so 3 falls to 1 and B's stays unread.
  EXPECT_EQ(Text("Text_NoOfNotifications"), "1");

  Back();
  Tap("chatNotificationButton");
  Tap("B/Button_Close");
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_FALSE(CanTap("chatNotificationButton"));
}

TEST_F(FriendChat, ConversationsOutliveAReconnectionButNotAChangeOfUser) {
  Receive("A", "private");
  // The order matters: the same user comes back first and must find the conversation, then another
  // id signs in and must not.
  for (const char* userId : {kUserId, "user-2"}) {
    user = With(user, {{"user_id", userId}});
    Reconnect();
    UIManager::instance->panelLoginChange.SetActive(false);
    OpenChatWith("A");
    EXPECT_EQ(Bubbles().empty(), userId != kUserId);
    Back();
  }
}

TEST_F(FriendChat, AMatchHasItsOwnListOfFriendsToChatWith) {
  const char* listButton = "buttonForOpenFriendListPanelForGlobalChat";
  Tap("Button_Local");
  Tap("Button_Play");
  Tap(listButton);
  server.Push("fbfriend_statuschange", FriendObject("B", false));
  EXPECT_THAT(RowNames("Scroll View_FBFriendListForChat"), ElementsAre("A", "B"));
  // Going offline keeps B's row in the list but takes away the way to chat.
  EXPECT_FALSE(CanTap("B/Button_Chat"));
  Tap("A/Button_Chat");
  EXPECT_THAT(OpenPanels(), ElementsAre("globalChatPanel"));

  Back();
  server.Push("receive_fbfriendlist", Json::Array());
  EXPECT_FALSE(CanTap(listButton));
}

TEST_F(FriendChat, TheSheetRisesJustAboveTheKeyboardWhileItIsTypedInto) {
  OpenChatWith("A");
  const Node field = Sheet().Find("BottomBar/InputField");
  device->keyboardHeight = 0.4f;
  Wait(0.1);
  const float bottom = field.WorldPosition().y - field.Size().y / 2;
  // The screen reaches from -5 to 5 and the keyboard covers 0.4 of its ten units, so its top is at
  // -5 + 4 = -1. The field's lower edge must lie 20 pixels above that.
  EXPECT_NEAR(bottom, -1 + Pixels(0, 20).y, 0.01) << "the screen is ten units tall";

  field.SetFocus(false);
  Wait(0.1);
  // The keyboard's height is not reset here: losing the focus is enough to bring the sheet back to
  // its resting place.
  EXPECT_EQ(Sheet().Position(), Vec2());
}

}  // namespace
