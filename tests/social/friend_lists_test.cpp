/*
 * Feeds the game lists and changes of status for two kinds of friends, buddies and social friends,
 * and reads back the rows, their order and the badge that counts those online in both. The
 * server's events and the user's taps change the same rows, so an answer may concern a friend who
 * is already gone. Presence pop-ups and logging out are covered as well.
 */
#include "social/social_test.h"

namespace {

constexpr const char* kBuddies = "gameBuddyListScrollView";
constexpr const char* kSocialFriends = "fbFriendListScrollView";
constexpr const char* kBadge = "onlineCountTextOnFriendsButtonInMainMenu";

using FriendLists = ServerTest;

TEST_F(FriendLists, ThoseOnlineStandAtTheTopAndAreCounted) {
  SignIn();
  server.Push("receive_gamebuddylist", Json::Array({FriendObject("A", true), FriendObject("B", false),
                                                    FriendObject("C", true), FriendObject("D", false)}));
  // Someone online goes in at the top and someone offline at the end: A, then A B, then C A B,
  // then C A B D.
  EXPECT_THAT(RowNames(kBuddies), ElementsAre("C", "A", "B", "D"));
  EXPECT_EQ(Text(kBadge), "2");

  server.Push("gamebuddy_statuschange", FriendObject("D", true, {{"user_coin", "9000000000"}}));
  server.Push("gamebuddy_statuschange", FriendObject("C", false));
  // A buddy who is not listed is ignored, whereas the unknown social friend E gets a row. C drops
  // just below the last one online, ahead of B, and the badge counts D, A and E.
  server.Push("gamebuddy_statuschange", FriendObject("Stranger", true));
  server.Push("fbfriend_statuschange", FriendObject("E", true));
  EXPECT_THAT(RowNames(kBuddies), ElementsAre("D", "A", "C", "B"));
  EXPECT_THAT(RowNames(kSocialFriends), ElementsAre("E"));
  EXPECT_EQ(Text(kBadge), "3");

  Tap("Button_Invite");
  EXPECT_EQ(Text("D/Text_FriendName"), "D Lee");
  // Nine billion does not fit into 32 bits, so amounts need a wider type.
  EXPECT_EQ(Text("D/Text_CoinAmount"), "9,000,000,000");
  EXPECT_EQ(Named("D").Find("Text_Status").Tint(), Color{0x2EA700});
  EXPECT_EQ(Named("C").Find("Text_Status").Tint(), Color{0x974500});
  Tap("Button_FbFriend");
  EXPECT_TRUE(CanTap("E/Button_Chat"));
  server.Push("fbfriend_statuschange", FriendObject("E", false));
  EXPECT_FALSE(CanTap("E/Button_Chat"));

  server.Push("receive_gamebuddylist", Json::Array());
  EXPECT_THAT(RowNames(kBuddies), IsEmpty());
  EXPECT_EQ(Text(kBadge), "");
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("secret-of-a-friend"))));
}

TEST_F(FriendLists, PresenceIsAnnouncedOneAtATimeAndOnlyForTheFirstList) {
  SignIn(FACEBOOK_LOGIN);
  const auto popUps = [] {
    std::vector<std::string> shown = Texts();
    // Keeps only the announcements, which read like "A Lee is Online", out of all the texts on
    // screen.
    std::erase_if(shown, [](const std::string& text) { return text.find(" Lee is ") == std::string::npos; });
    return shown;
  };
  const Json list = Json::Array({FriendObject("A", true), FriendObject("B", false)});
  server.Push("receive_fbfriendlist", list);
  server.Push("receive_fbfriendlist", list);
  // This change lacks isallow_notification, so it is not announced; neither is A a second time by
  // the repeated list.
  server.Push("fbfriend_statuschange", FriendObject("B", true));
  Wait(3.9);
  EXPECT_THAT(popUps(), ElementsAre("A Lee is Online"));

  // This one arrives while the first is sliding out, and still gets its own four seconds.
  Wait(0.4);
  server.Push("fbfriend_statuschange", FriendObject("A", false, {{"isallow_notification", true}}));
  // The change came at 4.3 seconds and this looks at 8.5, which is 4.2 later. The pop-up is still
  // up because its four seconds begin only once the first has left.
  Wait(4.2);
  EXPECT_THAT(popUps(), ElementsAre("A Lee is Offline"));
  Wait(2);
  EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(FriendLists, ABuddyIsListedOnceAndRemovedWithoutWaitingForTheServer) {
  SignIn();
  Tap("Button_Invite");
  EXPECT_NE(Text("Text_FriendListEmpty"), "");
  server.Push("response_newbuddy", FriendObject("A", false));
  server.Push("response_newbuddy", FriendObject("B", false));
  // Bo's second arrival must update the row there is and move it to the top, not add another.
  server.Push("response_newbuddy", FriendObject("B", true));
  EXPECT_THAT(RowNames(kBuddies), ElementsAre("B", "A"));
  EXPECT_EQ(Text("Text_FriendListEmpty"), "");
  EXPECT_EQ(Text(kBadge), "1");

  Tap("A/Button_RemoveGameBuddy");
  // Closing the question removes nobody, and the yes that follows must apply to B alone.
  Tap("Panel_RemoveConfirmationDialogue/Button_Close");
  Tap("B/Button_RemoveGameBuddy");
  Tap("Button_Yes");
  EXPECT_THAT(server.Events(), ElementsAre("request_removebuddy"));
  EXPECT_EQ(server.Last("request_removebuddy"), Json({{"sender_userid", kUserId}, {"removed_userid", "B"}}));
  EXPECT_THAT(RowNames(kBuddies), ElementsAre("A"));
  EXPECT_EQ(Text(kBadge), "");

  // The answer for B comes after its row has gone. The second id belongs to no buddy but reads
  // like the name of an interface object, so a search by name alone could hit the wrong thing; C's
  // arrival afterwards shows that the list still takes rows.
  for (const char* id : {"B", "inviteFriendGameBuddyContentPanelRef", "A"}) {
    server.Push("response_removebuddy", {{"removed_userid", id}});
  }
  EXPECT_NE(Text("Text_FriendListEmpty"), "");
  server.Push("response_newbuddy", FriendObject("C", true));
  EXPECT_THAT(RowNames(kBuddies), ElementsAre("C"));
}

TEST_F(FriendLists, LoggingOutDropsFriendsChallengesAndUnreadMessages) {
  SignIn(FACEBOOK_LOGIN);
  server.Push("receive_fbfriendlist", Json::Array({FriendObject("A", false)}));
  server.Push("receive_gamebuddylist", Json::Array({FriendObject("B", true)}));
  // Fills two of the texts checked below, the count of requests and the pop-up. The friend online
  // and the unread message fill the other two, so each has something to lose.
  server.Push("challenge_received", Challenge("123456"));
  server.Push("receive_friend_chat", {{"sender_userid", "A"}, {"sender_username", "A"}, {"message", "Hi"}});

  UIManager::instance->LogOut(kSessionToken);
  Wait(1);
  EXPECT_THAT(RowNames(kSocialFriends), IsEmpty());
  EXPECT_THAT(RowNames(kBuddies), IsEmpty());
  for (const char* text : {kBadge, "Text_NoOfRequests", "Text_NoOfNotifications", "Text_FreindRequestText"}) {
    EXPECT_EQ(Text(text), "") << text;
  }
}

}  // namespace
