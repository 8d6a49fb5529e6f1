/*
 * Plays both ends of the talk around a match table. What the user taps and types is checked
 * against the requests that the fake server recorded, and events pushed in the name of other peers
 * are checked against bubbles, chat lines, gift buttons and profiles. The pushing helpers take
 * peer ids while those that look at the table take seats, so the two numbers for one player
 * differ. Waits sit just below and just above a duration to pin it down.
 */
#include "match/online/game_play_manager.h"
#include "social/social_test.h"
#include "support/room_test.h"

namespace {

// Four players, of whom the user is peer 1: so peer 2 has seat 1, peer 3 seat 2 and peer 0 seat 3.
class TableTalk : public RoomTest {
 protected:
  void SetUp() override {
    // The seats count on from the user's own peer: seat = (peer + 3) % 4, so peer 0 sits at 3 and
    // peer 1 at 0.
    ownPeer = 1;
    SignIn();
    StartMatch(4);
  }

  static PlayerManager& Seat(int seat) { return GamePlayManager::instance->GetPlayer(seat); }

  // The text or the picture over a seat.
  static std::string Bubble(int seat) {
    // A hidden bubble reads as empty whatever it held last. Text and picture are joined, so
    // expecting one of them also proves that the other is empty.
    const Node bubble = Node::Root().FindAll("Panel_MessageShown_Single_Fix").at(seat);
    return bubble.IsActive() ? bubble.Find("Text_Message").Text() + bubble.Find("Image_EmojiMessage").Picture() : "";
  }

  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const Node& line : Named("PanelGameplayChat").Find("content").Clones()) {
      // Only a space is added here. The colon in the expected lines belongs to the game's own
      // texts.
      lines.push_back(line.Find("Text_Name").Text() + " " + line.Find("childText").Text());
    }
    return lines;
  }

  void Say(int peer, const std::string& line) {
    // Chat travels percent-encoded in both directions, so a pushed line has to be encoded as the
    // game would send it.
    server.Push("receive_chat", {{"peer_id", peer}, {"chat_message", PercentEncoded(line)}});
  }
  void Emote(int peer, int emoji) { server.Push("receive_emoji", {{"peer_id", peer}, {"emoji_id", emoji}}); }
  void Give(int from, int to, int gift) {
    server.Push("receive_gift", {{"sender_peer_id", from}, {"receiver_peer_id", to}, {"content_gift_index", gift}});
  }
  void AskToBeBuddies(int peer) {
    // The name arrives encoded and has to be shown as "A B".
    server.Push("receive_buddy_request",
                {{"sender_userid", Concat("peer-", peer)}, {"sender_username", "A%20B"}, {"sender_peer_id", peer}});
  }
  void OpenProfile(int seat) { Tap(Concat("Profile", seat, "/Image_ProfileBack")); }
};

TEST_F(TableTalk, TheUserSpeaksByButtonByKeyboardAndByEmoji) {
  Tap("Button_Emoji");
  Tap("Good luck!");
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_EQ(server.Last("send_chat"), Json({{"room_id", kRoomId}, {"peer_id", 1}, {"chat_message", "Good%20luck%21"}}));

  Tap("Button_Chat");
  Wait(0.4);
  // Two line ends follow the text, yet the count goes only from 1 to 2 and neither of them is in
  // the text sent. The plus, the space and the percent sign each need an escape: %2B, %20 and %25.
  Type("1+1 100%\n\n");
  EXPECT_EQ(server.Count("send_chat"), 2);
  EXPECT_EQ(server.Last("send_chat")["chat_message"].Text(), "1%2B1%20100%25");
  EXPECT_EQ(TopPanel(), "chatPanelParent");
  EXPECT_EQ(Bubble(0), "1+1 100%");

  // Sending by keyboard leaves the chat panel open, unlike a ready-made phrase, so it has to be
  // closed before the emoji button is used.
  Back();
  Tap("Button_Emoji");
  Tap("Emoji_2");
  EXPECT_EQ(server.Last("send_emoji"), Json({{"room_id", kRoomId}, {"peer_id", 1}, {"emoji_id", 2}}));
  EXPECT_EQ(Bubble(0), "emoji:😎");
  // An emoji shows over the seat but adds no line to the chat.
  EXPECT_THAT(Lines(), ElementsAre("Mira Sol : Good luck!", "Mira Sol : 1+1 100%"));
}

// A bubble grows for 0.3 s and then shows for 3 s.
TEST_F(TableTalk, ABubbleShowsTheLatestOfItsSeatForThreeSecondsAfterItsGrowth) {
  // Counted from here, "first" would vanish at 3.3 s. "second" comes at 2 s and lasts until 5.3 s,
  // so it still shows at 5.2 s and is gone at 5.4 s. The timer of the replaced bubble must not
  // hide the new one.
  Say(3, "first");
  Wait(2);
  Say(3, "<b>second</b>");
  // An empty message neither clears the bubble nor adds a line.
  Say(3, "");
  Wait(3.2);
  EXPECT_EQ(Bubble(2), "<b>second</b>");
  Wait(0.2);
  EXPECT_EQ(Bubble(2), "");
  EXPECT_THAT(Lines(), ElementsAre("Player 3 : first", "Player 3 : <b>second</b>"));

  for (const int outside : {-1, 18}) {
    // A valid emoji goes first, so that the number outside the range has a picture that it must
    // leave alone.
    Emote(0, 5);
    Emote(0, outside);
    EXPECT_EQ(Bubble(3), "emoji:😀");
  }
}

TEST_F(TableTalk, AGiftFliesForTwoSecondsAndStaysInTheBox) {
  // Seat 2 is peer 3, which is the receiver expected in the request.
  Tap("Profile2/Button_GiftBox");
  Tap("Gift_4");
  EXPECT_EQ(server.Last("send_gift"), Json({{"user_id", kUserId},
                                            {"room_id", kRoomId},
                                            {"sender_peer_id", 1},
                                            {"receiver_peer_id", 3},
                                            {"content_gift_index", 4}}));
  // A gift to oneself lies in the box at once, without a flight.
  Give(0, 0, 0);
  EXPECT_EQ(Seat(3).giftButton.Picture(), "emoji:🌹");
  // Index -1 flies like a gift but leaves the plain box behind, here in place of the rose.
  Give(2, 0, -1);
  // The user's own gift set off at the tap, with no event from the server. It has not landed at
  // 1.9 s and has at 2 s.
  Wait(1.9);
  EXPECT_EQ(Seat(2).giftButton.Picture(), "emoji:🎁");
  Wait(0.2);
  EXPECT_EQ(Seat(2).giftButton.Picture(), "emoji:☕");
  EXPECT_EQ(Seat(3).giftButton.Picture(), "emoji:🎁");
  EXPECT_THAT(RowNames("FlyingGifts"), IsEmpty());
}

TEST_F(TableTalk, BlockingSilencesOneSeatAndTheSettingAllButGifts) {
  OpenProfile(1);
  Tap("Toggle_BlockUnBlock");
  Say(2, "blocked");
  Emote(2, 1);
  // Peer 2 gives to itself, which would show at once, so the unchanged box proves that the block
  // covers gifts too.
  Give(2, 2, 1);
  Say(0, "heard");
  // Coins are still updated for a blocked seat. The new sum is read after the profile is opened
  // again.
  server.Push("response_gift_updatecoin", {{"status", true}, {"peer_id", 2}, {"user_coin", "2475"}});
  EXPECT_EQ(Bubble(1), "");
  EXPECT_EQ(Seat(1).giftButton.Picture(), "emoji:🎁");

  Back();
  OpenProfile(1);
  EXPECT_EQ(Text("Text_TotalCoins"), "2,475");
  EXPECT_EQ(Text("Text_BlockUnblock"), "Unblock");
  Tap("Toggle_BlockUnBlock");
  Say(2, "again");
  Back();

  Tap("Button_Setting");
  Tap("Toggle_ChatOnOff");
  Back();
  Say(0, "switched off");
  // The chat setting stops lines and the chat button, but the gift from the unblocked peer still
  // arrives.
  Give(2, 2, 0);
  EXPECT_FALSE(CanTap("Button_Chat"));
  EXPECT_EQ(Seat(1).giftButton.Picture(), "emoji:🌹");
  EXPECT_THAT(Lines(), ElementsAre("Player 0 : heard", "Player 2 : again"));
}

TEST_F(TableTalk, APeerWithoutASeatIsPassedOver) {
  // Errors from the start of the match are dropped, so that the count below is one for each of the
  // five pushes.
  errors.clear();
  Say(4, "nobody");
  Emote(-1, 0);
  // The sender has a seat and the receiver has none, which is enough to drop the gift.
  Give(0, 9, 0);
  AskToBeBuddies(7);
  server.Push("response_gift_updatecoin", {{"status", true}, {"peer_id", 4}, {"user_coin", "1"}});
  EXPECT_EQ(errors.size(), 5);
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(TableTalk, NothingOfOneMatchReachesTheNext) {
  Say(0, "old");
  // This gift is still in the air when the match is left.
  Give(0, 1, 0);
  OpenProfile(3);
  Tap("Toggle_BlockUnBlock");
  Back();
  // The first Back closes the profile, and the second asks whether to leave the match.
  Back();
  Tap("Button_Yes");
  ASSERT_TRUE(WaitUntil([] { return CanTap("Button_PlayOnline"); }));
  JoinRoom(4, 4);
  EXPECT_EQ(Bubble(3), "");
  // Longer than the two seconds of a flight, so a gift left over from the old match would have
  // landed by now.
  Wait(2.5);
  // Peer 0 was blocked in the old match, so hearing it again shows that the block ended with that
  // match.
  Say(0, "new");
  EXPECT_THAT(Lines(), ElementsAre("Player 0 : new"));
  EXPECT_EQ(Seat(0).giftButton.Picture(), "emoji:🎁");
}

TEST_F(TableTalk, ABuddyRequestIsOfferedOnceAndOnlyToAStrangerInPlay) {
  server.Push("receive_gamebuddylist", Json::Array({FriendObject("peer-2", true)}));
  Seat(2).playerStatus = PlayerStatus::WIN;
  // Three reasons for no offer: seat 0 is the user, seat 1 is peer 2, already a buddy, and seat 2
  // has finished playing.
  for (const int seat : {0, 1, 2}) {
    OpenProfile(seat);
    EXPECT_EQ(Text("Text_GameBuddyButtonText"), "") << seat;
    EXPECT_EQ(CanTap("Toggle_BlockUnBlock"), seat != 0);
    EXPECT_FALSE(CanTap("Button_EditProfile"));
    Back();
  }

  OpenProfile(3);
  Tap("addAsGameBuddyToggleButton");
  EXPECT_EQ(Text("Text_GameBuddyButtonText"), "Sent");
  EXPECT_EQ(server.Last("send_buddy_request"), Json({{"sender_userid", kUserId},
                                                     {"sender_username", "Mira Sol"},
                                                     {"receiver_userid", "peer-0"},
                                                     {"sender_peer_id", 1}}));
  Back();
  OpenProfile(3);
  EXPECT_EQ(Text("Text_GameBuddyButtonText"), "Already Sent");
  EXPECT_FALSE(CanTap("addAsGameBuddyToggleButton"));

  // The answer also closes the open profile, since the new panel is the only one left.
  server.Push("response_newbuddy", FriendObject("peer-0", true, {{"peer_id", 0}}));
  EXPECT_THAT(OpenPanels(), ElementsAre("becomeGameBuddyPopUpPanelParent"));
  EXPECT_EQ(Named("Image_FriendProfileBack").Find("RawImage_ProfilePic").Picture(), Seat(3).profilePicture.Picture());
}

TEST_F(TableTalk, ABuddyRequestWaitsOnTheProfileUntilItIsAnswered) {
  AskToBeBuddies(2);
  EXPECT_EQ(Text("Panel_PopUpOfAddGameBuddyRequest/Text_Message"), "A B sent you game buddy request.");
  Tap("Button_Reject");
  OpenProfile(1);
  EXPECT_EQ(Text("Text_GameBuddyButtonText"), "Add Buddy");
  Back();

  AskToBeBuddies(3);
  // Back closes the request without answering it, so it must still be found on the profile.
  Back();
  OpenProfile(2);
  Tap("Button_Accept");
  EXPECT_FALSE(CanTap("Button_Accept"));
  // Neither the rejection nor the Back sent anything.
  EXPECT_THAT(server.Events(), ElementsAre("accept_buddy_request"));
  // The name sent back is the one at the seat, "Player 3", and not the "A B" that came with the
  // request.
  EXPECT_EQ(server.Last("accept_buddy_request"), Json({{"user_id", kUserId},
                                                       {"user_name", "Mira Sol"},
                                                       {"peer_id", 1},
                                                       {"request_sender_userid", "peer-3"},
                                                       {"request_sender_username", "Player 3"},
                                                       {"request_sender_peerid", 3}}));
}

}  // namespace
