/*
 * Drives the refer-a-friend panel and the share sheet by taps, while a fake server records
 * requests and gets its answers from the test. The Referral tests open the panel, enter a code
 * with Submit, play the server's reward with Grant, and then check the requests sent, the panels
 * left open and the texts shown. The Sharing tests compare the complete shared text and follow the
 * pause that the open sheet puts on the game. SignIn comes first in each test, because the buttons
 * and the share manager belong to a running lobby.
 */
#include "lobby/share_manager.h"
#include "platform/engine/manager.h"
#include "support/server_test.h"

namespace {

// Compared character by character, so the space before each line break and the blank line between
// the two links count as well.
const std::string kLinks =
    "VARNELO : Download And Play. \n\nFor Android : https://varnelo.example/android \n\nFor iOS : "
    "https://varnelo.example/ios";

class Referral : public ServerTest {
 protected:
  // Needs the refer panel open. An empty code is not typed at all, so the submit button is pressed
  // on an untouched field.
  void Submit(const std::string& code) {
    Tap("Button_EnterReferralCode");
    if (!code.empty()) Type(code);
    Tap("Button_Submit");
  }

  // The figures fit together: 500 for each of 3 friends makes 1500, and 4000 is the new balance.
  // They are the same for both values of side, so a difference on the screen comes from ref_type
  // alone: 0 for the user who entered a code, 1 for the one whose friends did.
  void Grant(int side) {
    server.Push("response_referral", {{"status", true},
                                      {"ref_type", side},
                                      {"receiver_referral_baseamount", "500"},
                                      {"new_referral_count", "3"},
                                      {"receiver_referral_totalamount", "1500"},
                                      {"user_coin", "4000"}});
    Settle();
  }
};

TEST_F(Referral, AnEmptyCodeAndTheOwnOneAreNotSent) {
  SignIn();
  Tap("Button_Refer");
  // The own code is shared as MIRA42 but typed here in lower case, so the comparison has to ignore
  // case.
  for (const auto& [code, message] :
       {std::pair{"mira42", "Please don't enter your own referral code.."}, {"", "Please enter referral code.."}}) {
    Submit(code);
    EXPECT_EQ(Text("Text_DialogueMessage"), message);
    Tap("Button_Ok");
    // Leaves the code entry, so that the next round can tap Button_EnterReferralCode again.
    Back();
  }
  // Counted over both rounds: each refusal comes from the game itself, before anything is sent.
  EXPECT_EQ(server.Count("request_referral"), 0);
}

TEST_F(Referral, AFriendsCodeIsAcceptedOnce) {
  SignIn();
  Tap("Button_Refer");
  EXPECT_EQ(Text("Text_ShareCodeInfoTexts"), "Invite your friends and get 1,500 coins");
  EXPECT_EQ(Text("Text_JoinUsingCodeInfoTexts"), "Enter friends code and get 500 coins");
  Submit("wrong");
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Submitting...");
  server.Push("response_referral", {{"status", false}, {"message", "No such code"}});
  // A refusal takes the progress panel and the refer panel away with it, which is why Button_Refer
  // is tapped again below.
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  Tap("Button_Ok");

  Tap("Button_Refer");
  Submit("Theo7");
  EXPECT_EQ(server.Last("request_referral"), Json({{"user_id", kUserId}, {"referral_code", "Theo7"}}));
  Grant(0);
  Back();
  // The grant arrived while the refer panel was in use. The back key must not cost the user the
  // bonus, so its panel is the one that remains.
  EXPECT_THAT(OpenPanels(), ElementsAre("referralBonusPanelParent"));
  // The line that multiplies a sum by the number of friends belongs to side 1; here it stays empty
  // although the answer carries the same figures.
  EXPECT_EQ(Text("Text_ReceiverCoinMessage"), "");
  Tap("Button_ClaimBonus");
  Wait(3);
  EXPECT_EQ(Text("Text_UserCoin"), "4k");

  Tap("Button_Refer");
  EXPECT_FALSE(CanTap("Button_EnterReferralCode"));
  EXPECT_EQ(Text("Text_JoinUsingCodeInfoTexts"), "You have already used referral code");
}

TEST_F(Referral, TheBonusForFriendsShowsItsSumAndLeavesTheEntryOpen) {
  SignIn();
  // No code was entered before this, so the answer arrives unasked.
  Grant(1);
  EXPECT_EQ(Text("Text_ReceiverCoinMessage"), "500 X 3");
  EXPECT_EQ(Text("Text_ClaimCoinAmount"), "1,500");
  Tap("Button_ClaimBonus");
  Wait(3);
  Tap("Button_Refer");
  // Being rewarded for friends does not use up the right to enter a friend's code, unlike Grant(0)
  // in the test above.
  EXPECT_TRUE(CanTap("Button_EnterReferralCode"));
}

TEST_F(Referral, OnlyAFacebookUserIsOfferedTheRewardForTheLink) {
  // The guest goes first, so a count of 0 is checked before any such request can exist. The number
  // also serves as the flag for whether the offer text is expected.
  for (const auto& [kind, requests] : {std::pair{GUEST_LOGIN, 0}, {FACEBOOK_LOGIN, 1}}) {
    SignIn(kind);
    Tap("Button_Refer");
    EXPECT_EQ(Text("Text_ShareLinkOffer"), requests ? "Share the game and get free coins." : "");
    Tap("Button_ShareFacebook");
    EXPECT_EQ(server.Count("request_share_refer"), requests);
  }
}

using Sharing = ServerTest;

TEST_F(Sharing, EveryTextEndsWithTheWayToTheGame) {
  SignIn();
  Tap("Button_Refer");
  Tap("Button_ShareReferralCode");
  EXPECT_EQ(Text("Text_Shared"),
            "VARNELO : Enter referral code and earn coins.\n Go to invite and enter referral code. \n Referral Code Is "
            ": MIRA42\n\n" +
                kLinks);

  ShareTextOrScreenShotManager& sharing = *ShareTextOrScreenShotManager::instance;
  // The room code is read from a text node, so the node that shows the referral code can take its
  // place without a room. That is why MIRA42 appears as the room code below.
  const Node code = Node::Root().FindAll("Text_ReferralCode").at(0);
  const std::string invitation = "VARNELO : Play with me, Go to play with friends and enter room code. \n";
  sharing.ShareRoomCode(code);
  // The two ways of sharing a room code differ by one space before "Room Code Is", and both forms
  // are pinned.
  EXPECT_EQ(Text("Text_Shared"), invitation + " Room Code Is : MIRA42\n\n" + kLinks);
  sharing.ShareRoomCodeOnWhatsApp(code);
  EXPECT_EQ(Text("Text_Shared"), invitation + "Room Code Is : MIRA42\n\n" + kLinks);
  sharing.ShareGameViaWhatsapp("");
  EXPECT_EQ(Text("Text_Shared"), kLinks);
}

TEST_F(Sharing, TheSheetPausesTheGameAndTakesTheBackKey) {
  // Keeps each pause message in order, so a repeated one would fail the checks as surely as a lost
  // one.
  struct PauseListener : LifeCycle {
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
    std::vector<bool> heard;
  };
  SignIn();
  PauseListener listener;
  Tap("Button_Refer");
  Tap("Button_ShareGame");
  Tap("Button_Copy");
  Settle();
  // Copying leaves the sheet open: the game is still paused and no resume has been heard.
  EXPECT_THAT(listener.heard, ElementsAre(true));
  Back();
  EXPECT_THAT(listener.heard, ElementsAre(true, false));
  // The key closed the sheet alone; the refer panel below it is still open and takes taps again.
  EXPECT_TRUE(CanTap("Button_ShareGame"));
}

}  // namespace
