// Friends on the real development server, each in a game process of their own.
#include <gmock/gmock.h>

#include "support/fake_server.h"
#include "support/match_table.h"

namespace {

// Waits, with the other's game running too, until a text reads so.
[[nodiscard]] bool Sees(DriveProcess& player, DriveProcess& other, const std::string& path, const std::string& text) {
  return player.WaitUntil([&](const View& view) { return view.Text(path).find(text) != std::string::npos; }, {&other});
}

// Waits in the same way until the tap is possible, and makes it.
void TapSoon(DriveProcess& player, DriveProcess& other, const std::string& path) {
  std::ignore = player.WaitUntil([&](const View& view) { return view.CanTap(path); }, {&other});
  player.Tap(path);
}

// Waits as `TapSoon` until the condition holds, and puts off moving the account, which each of its sign-ins offers: the
// server's own after a match too.
[[nodiscard]] bool ReachesAsSeeded(DriveProcess& player, DriveProcess& other,
                                   const std::function<bool(const View&)>& condition) {
  return player.WaitUntil(
      [&](const View& view) {
        if (view.CanTap("Button_Later")) player.Tap("Button_Later");
        return condition(view);
      },
      {&other});
}

// Leaves the room, whether its match runs or has ended.
[[nodiscard]] bool LeavesForTheLobby(DriveProcess& player, DriveProcess& other) {
  return ReachesAsSeeded(player, other, [&player](const View& view) {
    if (view.Screen() == "lobby") return true;
    player.Command(view.CanTap("Button_Yes") ? "tap Button_Yes" : "back");
    return false;
  });
}

// Types into a chat that is sliding in.
void Write(DriveProcess& player, const std::string& line) {
  player.Wait(0.5);
  player.Command("type " + line);
  player.Tap("BottomBar/Button");
}

class RealFriends : public testing::Test {
 protected:
  RealFriends() {
    asha.SignInAsSeeded(accounts.At(0));
    ben.SignInAsSeeded(accounts.At(1));
  }

  std::string AshasRow() const { return accounts.At(0)["user_id"].Text(); }
  std::string BensRow() const { return accounts.At(1)["user_id"].Text(); }

  // The amounts of Asha's insurance payouts in the server's books.
  Json Payouts() const {
    std::vector<Json> amounts;
    for (const Json& entry : server.Get("/inspect/ledger?user_id=" + AshasRow()).Items()) {
      if (entry["cause"].Text() == "insurance") amounts.push_back(entry["amount"]);
    }
    return Json::Array(amounts);
  }

  DevServer server{Json::Object(), /*speed=*/10};
  const Json accounts = server.Post("/inspect/seed");
  DriveProcess asha{server, 1};
  DriveProcess ben{server, 2};
};

TEST_F(RealFriends, SeeEachOtherComeAndGoAndChat) {
  ASSERT_TRUE(Sees(asha, ben, "Text_FriendName", "Ben Okafor is Online"));
  EXPECT_EQ(asha.Look().Text("onlineCountTextOnFriendsButtonInMainMenu"), "1");
  asha.Tap("Button_Invite");
  asha.Tap("Button_FbFriend");
  asha.Tap(BensRow() + "/Button_Chat");
  Write(asha, "100% ready?");

  TapSoon(ben, asha, "chatNotificationButton");
  EXPECT_EQ(ben.Look().Text("Text_ChatMessage"), "100% ready?");
  ben.Tap("Button_Reply");
  Write(ben, "Not today");
  ASSERT_TRUE(Sees(asha, ben, "childText", "Not today"));

  ben.Kill();
  asha.Command("back");
  asha.Wait(0.5);
  asha.Tap("Button_Invite");
  asha.Tap("Button_FbFriend");
  EXPECT_TRUE(asha.WaitUntil([&](const View& view) { return view.Text(BensRow() + "/Text_Status") == "Offline"; }));
}

TEST_F(RealFriends, AChallengeToATeamComesByPushWhileTheGameIsClosed) {
  ben.Kill();
  ASSERT_TRUE(asha.WaitUntil([&](const View&) { return !server.Get("/inspect/users/" + BensRow())["online"].Bool(); }));
  for (const char* button : {"Button_TeamUp", "Button_CreateTeam", "Button_InviteFriend", "Button_FbFriend"}) {
    TapSoon(asha, asha, button);
  }
  asha.Tap(BensRow() + "/Button_Challenge");
  asha.Wait(1);

  ben.Restart();
  TapSoon(ben, asha, "Button_Later");
  TapSoon(ben, asha, "friendGamePlayRequestButton");
  ben.Tap("Button_AcceptRequest");
  for (auto [player, other] : {std::pair(&asha, &ben), std::pair(&ben, &asha)}) {
    EXPECT_TRUE(player->WaitUntil([](const View& view) { return view.Screen() == "online"; }, {other}));
  }
  EXPECT_EQ(server.Get("/inspect/rooms").At(0)["kind"].Text(), "team-random");
}

// Asha's insured match is lost, and she leaves its results for Ben's table or team; back from it, she is paid out once.
TEST_F(RealFriends, AnInsuredLossLeftForAChallengeIsPaidOut) {
  constexpr int64_t kPayout = 50;
  server.OverrideSettings(ParseJson(
      R"({"bot_fill_seconds": 0, "turn_seconds": 1, "start_positions": [[-1, -1, -1, -1], [56, 56, 56, 55]]})"));
  const std::vector<std::pair<const char*, std::vector<const char*>>> invitations = {
      {"to a table", {"Button_Invite", "Button_FbFriend"}},
      {"to a team", {"Button_TeamUp", "Button_CreateTeam", "Button_InviteFriend", "Button_FbFriend"}},
  };
  std::vector<Json> payouts;
  for (const auto& [invitation, waysToTheChallenge] : invitations) {
    SCOPED_TRACE(invitation);
    for (const char* button : {"Button_PlayOnline", "Button_PlayWithInsurance", "Button_SpendDiamond"}) {
      TapSoon(asha, ben, button);
    }
    ASSERT_TRUE(asha.WaitUntil([](const View& view) { return view.TopPanel() == "gameOverPanelParent"; }, {&ben}));
    for (const char* button : waysToTheChallenge) TapSoon(ben, asha, button);
    ben.Tap(AshasRow() + "/Button_Challenge");
    if (payouts.empty()) TapSoon(ben, asha, "Panel_PlayWithFriends/Button_Play");
    TapSoon(asha, ben, "Button_AcceptRequest");
    TapSoon(asha, ben, "Button_Yes");
    ASSERT_TRUE(asha.WaitUntil([](const View& view) { return view.TopPanel() != "gameOverPanelParent"; }, {&ben}));
    EXPECT_EQ(Payouts(), Json::Array(payouts));

    for (auto [player, other] : {std::pair(&asha, &ben), std::pair(&ben, &asha)}) {
      ASSERT_TRUE(LeavesForTheLobby(*player, *other));
    }
    const std::string claim = "Panel_InsuranceRewardsPanel/Button_Claim";
    EXPECT_TRUE(ReachesAsSeeded(asha, ben, [&claim](const View& view) { return view.CanTap(claim); }));
    asha.Command("tap " + claim);
    payouts.emplace_back(kPayout);
    asha.Restart();
    for (auto [player, other] : {std::pair(&asha, &ben), std::pair(&ben, &asha)}) {
      ASSERT_TRUE(ReachesAsSeeded(*player, *other, [](const View& view) { return view.CanTap("Button_PlayOnline"); }));
    }
    EXPECT_EQ(Payouts(), Json::Array(payouts));
  }
}

TEST(RealBuddies, MeetInAMatchAndLaterChallengeEachOther) {
  MatchTable table(2);
  DriveProcess& ann = table.players[0];
  DriveProcess& bob = table.players[1];
  table.JoinRandomRoom(2);

  TapSoon(ann, bob, "Button_Chat");
  Write(ann, "Hello & good luck");
  ann.Command("back");
  ASSERT_TRUE(Sees(bob, ann, "Panel_MessageShown_Single_Fix/Text_Message", "Hello & good luck"));

  // What Ann says while she is blocked has arrived, and been dropped, by the time her gift has been paid for.
  TapSoon(bob, ann, "Profile2/Image_ProfileBack");
  const std::string coinsBefore = bob.Look().Text("Text_TotalCoins");
  bob.Tap("Toggle_BlockUnBlock");
  TapSoon(ann, bob, "Button_Emoji");
  ann.Tap("Oops!");
  ann.Tap("Profile2/Button_GiftBox");
  ann.Tap("Gift_0");
  ASSERT_TRUE(bob.WaitUntil(
      [&](const View& view) {
        bob.Tap("Button_Close");
        bob.Tap("Profile2/Image_ProfileBack");
        return view.Text("Text_TotalCoins") != coinsBefore;
      },
      {&ann}));
  bob.Tap("Toggle_BlockUnBlock");
  bob.Tap("Button_Close");
  TapSoon(bob, ann, "Button_Chat");
  ann.Tap("Button_Emoji");
  ann.Tap("Thanks!");
  ASSERT_TRUE(Sees(bob, ann, "childText", "Thanks!"));
  EXPECT_EQ(bob.Look().Text("childText"), "Hello & good luck\nThanks!");
  bob.Command("back");

  TapSoon(bob, ann, "Profile2/Image_ProfileBack");
  bob.Tap("addAsGameBuddyToggleButton");
  TapSoon(ann, bob, "Button_Accept");
  for (auto [player, other] : {std::pair(&ann, &bob), std::pair(&bob, &ann)}) {
    TapSoon(*player, *other, "Panel_PopUpOfBecomeGameBuddy/Button_Close");
  }
  EXPECT_EQ(table.server.Get("/inspect/users/" + table.UserId(0))["buddies"], Json::Array({table.UserId(1)}));

  // Bob leaves the match for a table of his own, and Ann is invited to it from her results.
  bob.Command("back");
  TapSoon(bob, ann, "Button_Yes");
  TapSoon(bob, ann, "Button_Invite");
  TapSoon(bob, ann, table.UserId(0) + "/Button_Challenge");
  TapSoon(bob, ann, "Panel_PlayWithFriends/Button_Play");
  TapSoon(ann, bob, "Button_AcceptRequest");
  TapSoon(ann, bob, "Button_Yes");
  TapSoon(bob, ann, "Button_StartGame");
  ASSERT_TRUE(ann.WaitUntil([](const View& view) { return view.CanTap("Button_Emoji"); }, {&bob}));
  EXPECT_EQ(table.Room()["kind"].Text(), "private");
  EXPECT_EQ(table.Room()["players"].Items().size(), 2);
}

}  // namespace
