/*
 * Takes a user through the share-and-earn contest: three shares, a mobile number, the server's
 * verdict and the list of winners. The Share helper imitates leaving the game for a share sheet
 * and coming back after a given time, on which it depends whether the share counts. An accepted
 * entry, like one already recorded in the user's data at sign-in, closes the lobby button. The
 * winner list is opened twice to show that it is built anew.
 */
#include "lobby/panels/ui_manager.h"
#include "lobby/profile/avatars.h"
#include "support/server_test.h"

namespace {

class Contest : public ServerTest {
 protected:
  // The time passes while the sheet is open, so secondsAway is how long the user seems to be gone.
  void Share(const char* button, double secondsAway) {
    Tap(button);
    Wait(secondsAway);
    Tap("Button_Dismiss");
    Settle();
  }
};

TEST_F(Contest, IsEnteredWithThreeUnhurriedSharesAndANumber) {
  SignIn();
  Tap("Button_ShareAndEarn");
  // Back after 3.8 seconds, the share does not count and the button can be tried again. After 4.1
  // it counts and the button is spent, so the limit lies between the two.
  Share("Button_Share3", 3.8);
  EXPECT_TRUE(CanTap("Button_Share3"));
  Share("Button_Share3", 4.1);
  EXPECT_FALSE(CanTap("Button_Share3"));
  Share("Button_Share1", 4.1);
  // Two of three shares are not enough to move on. They may come in any order: here 3, 1, 2.
  EXPECT_EQ(TopPanel(), "shareAndEarnPaytmCashPanelParent");
  Share("Button_Share2", 4.1);
  Back();
  // The third share leads to the number entry, and the back key does not take it away.
  ASSERT_EQ(TopPanel(), "enterPaytmMobileNumberPanelParent");

  // Who closes the entry finds it again.
  Tap("Button_Close");
  Back();
  Tap("Button_ShareAndEarn");
  // Tapped straight after reopening: the three shares are remembered, and an untouched field is
  // refused by the game itself.
  Tap("Button_Submit");
  EXPECT_EQ(Text("Text_DialogueMessage"), "Please Enter Mobile Number..");
  Tap("Button_Ok");

  Tap("InputField_MobileNumber");
  // The line break ends the input and submits it, so the request is out without a tap on
  // Button_Submit.
  Type("5550123\n");
  EXPECT_EQ(server.Last("request_add_wappshare"),
            Json({{"user_id", kUserId}, {"user_name", "Mira Sol"}, {"mobile_no", "5550123"}, {"reward_flag_type", 0}}));
  server.Push("response_add_wappshare", {{"status", false}, {"message", "Try again"}});
  Tap("Button_Ok");
  // A refusal keeps the entry open, and the number need not be typed again.
  Tap("Button_Submit");
  server.Push("response_add_wappshare", {{"status", true}, {"message", "You are in"}});
  EXPECT_EQ(Text("Panel_PanelImage/Text_Message"), "You are in");
  Tap("Button_Close");
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_FALSE(CanTap("Button_ShareAndEarn"));
  // The mobile number is personal data and must not reach the log.
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("5550123"))));
}

TEST_F(Contest, IsNotOfferedToAUserWhoHasEntered) {
  user = With(user, {{"is_wappshare_used", true}});
  SignIn();
  EXPECT_FALSE(CanTap("Button_ShareAndEarn"));
}

TEST_F(Contest, ListsTheWinnersAnewEachTime) {
  // The price comes once as text and once as a number, and the second winner has no picture
  // address; the list has to cope with both.
  const Json winners = ParseJson(R"([{"user_id": "a", "user_name": "A%20B", "user_image_url": "", "win_price": "500"},
                                     {"user_id": "user-1", "user_name": "Mira", "win_price": 100}])");
  SignIn();
  Tap("Button_ShareAndEarn");
  for (int time = 0; time < 2; ++time) {
    Tap("Button_ContestWinners");
    server.Push("response_getwinner",
                {{"status", true}, {"data", {{"month", "May"}, {"year", "2031"}, {"winner_list", winners}}}});
    EXPECT_EQ(Text("Text_MonthAndYear"), "May, 2031");
    // The row's node is named after its place and the name as sent, so the escape %20 stays in the
    // path.
    EXPECT_EQ(Text("1_A%20B/Text_WinPrice"), "Win : 500");
    const auto pictures =
        UIManager::instance->shareAndEarnPaytmCashWinnerListPanelParent.FindAll("RawImage_ProfilePic");
    // Still two in the second round: the rows of the first were removed, not added to. The check
    // also guards the indexing below.
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_NE(pictures[0].Picture(), defaultDpForUser);
    EXPECT_EQ(pictures[1].Picture(), BuiltInAvatar(3));
    Back();
  }
}

}  // namespace
