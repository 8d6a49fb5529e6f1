// A challenge accepted from each screen of the game takes the player to the host's table, and into its match, on the
// real development server. The invited game shows its ads, which a return to the main menu would start.
#include <gmock/gmock.h>

#include "platform/text.h"
#include "support/drive_process.h"

namespace {

// Longer than an ad break and its ad.
constexpr double kAdSeconds = 8;
// A seat's status on the server: not left, and not in automatic play.
constexpr int kPlaying = 0;

bool IsInLobby(const View& view) {
  return view.Screen() == "lobby" && view.TopPanel().empty() && view.CanTap("Button_PlayOnline");
}

// A guest's view of a private table, and anybody's of a room that waits for players.
bool IsAtTable(const View& view) { return view.Screen() == "online" && !view.Text("Text_WaitingMsg").empty(); }
bool IsInWaitingRoom(const View& view) {
  return view.Screen() == "online" && view.Text("Text_WaitingForPlayer") == "Waiting For Player";
}

bool IsInMatch(const View& view) { return view.Screen() == "online" && view.CanTap("Button_Emoji"); }

class AcceptedChallenge : public testing::Test {
 protected:
  AcceptedChallenge() {
    SignIn(asha, 0);
    SignIn(ben, 1);
  }

  DriveProcess& OtherThan(const DriveProcess& game) { return &game == &asha ? ben : asha; }

  // Runs both games until the condition holds for one. The ads' consent and the offer to move a seeded account to
  // another kind, which comes with every sign-in, are answered on the way.
  [[nodiscard]] bool Until(DriveProcess& game, const std::function<bool(const View&)>& condition) {
    return game.WaitUntil(
        [&](const View& view) {
          for (const char* way : {"Button_Allow", "panelLoginChange/Panel_PanelImage/Button_Later"}) {
            if (view.CanTap(way)) game.Tap(way);
          }
          return condition(view);
        },
        {&OtherThan(game)});
  }

  void TapSoon(DriveProcess& game, const std::string& path) {
    std::ignore = Until(game, [&](const View& view) { return view.CanTap(path); });
    game.Tap(path);
  }

  void SignIn(DriveProcess& game, int account) {
    game.RestartAsSeeded(accounts.At(account));
    ASSERT_TRUE(Until(game, IsInLobby)) << game.Look().look.Dump();
  }

  std::string UserId(int account) const { return accounts.At(account)["user_id"].Text(); }

  // The room in which the server has seated the account, or null.
  Json RoomOf(int account) const {
    const std::string roomId = server.Get("/inspect/users/" + UserId(account))["room_id"].Text();
    return roomId.empty() ? Json() : server.Get("/inspect/rooms/" + roomId);
  }

  // Ben goes to a screen of the game as a player would.
  void GoToTutorial() { ben.Tap("Button_Tutorial"); }
  void GoToOfflineMatch() {
    ben.Tap("Button_Computer");
    ben.Tap("Panel_SelectPlayer/Button_Play");
  }
  void GoToWaitingRoom(DriveProcess& game) {
    for (const char* button : {"Button_PlayOnline", "Button_2Player", "Button_Play"}) TapSoon(game, button);
  }
  // Asha and Ben meet in a random room, which Asha leaves at once: Ben has won, and sees his results.
  void GoToResults() {
    GoToWaitingRoom(ben);
    GoToWaitingRoom(asha);
    ASSERT_TRUE(Until(asha, IsInMatch));
    asha.Command("back");
    TapSoon(asha, "Button_Yes");
    ASSERT_TRUE(Until(ben, [](const View& view) { return view.TopPanel().starts_with("gameOver"); }));
    ASSERT_TRUE(Until(asha, IsInLobby)) << asha.Look().look.Dump();
  }

  // Asha opens a table from her main menu and challenges Ben to it.
  void ChallengeBenToATable() {
    for (const char* button : {"Button_Invite", "Button_FbFriend"}) TapSoon(asha, button);
    TapSoon(asha, UserId(1) + "/Button_Challenge");
    TapSoon(asha, "Panel_PlayWithFriends/Button_Play");
  }
  void StartTable() { TapSoon(asha, "Button_StartGame"); }

  // Asha forms a team and invites Ben into it. Once both sit in the team's room, the server's players fill it.
  void InviteBenIntoATeam() {
    for (const char* button : {"Button_TeamUp", "Button_CreateTeam", "Button_InviteFriend", "Button_FbFriend"}) {
      TapSoon(asha, button);
    }
    TapSoon(asha, UserId(1) + "/Button_Challenge");
  }
  void FillTeamRoom() { server.Post("/inspect/rooms/" + RoomOf(0)["id"].Text() + "/fill"); }

  // The server's players take seats only when the test asks, so that no room starts before its guest is checked.
  DevServer server{{{"bot_fill_seconds", -1}}, /*speed=*/20};
  const Json accounts = server.Post("/inspect/seed");
  DriveProcess asha{server, 1};
  DriveProcess ben{server, 2, {"--ads", "on"}};
};

TEST_F(AcceptedChallenge, SeatsThePlayerAtTheHostsTableAndInItsMatchFromEveryScreen) {
  struct Screen {
    const char* name;
    std::function<void()> goThere;
    bool asksToLeave;
  };
  struct Invitation {
    const char* kind;
    std::function<void()> send;
    std::function<bool(const View&)> isSeated;
    std::function<void()> start;
  };
  const Screen screens[] = {{"tutorial", [this] { GoToTutorial(); }, false},
                            {"offline match", [this] { GoToOfflineMatch(); }, true},
                            {"results", [this] { GoToResults(); }, true},
                            {"waiting room", [this] { GoToWaitingRoom(ben); }, true}};
  const Invitation invitations[] = {
      {"private", [this] { ChallengeBenToATable(); }, IsAtTable, [this] { StartTable(); }},
      {"team-random", [this] { InviteBenIntoATeam(); }, IsInWaitingRoom, [this] { FillTeamRoom(); }}};
  for (const Invitation& invitation : invitations) {
    for (const Screen& screen : screens) {
      SCOPED_TRACE(Concat(invitation.kind, " from the ", screen.name));
      screen.goThere();
      if (HasFatalFailure()) return;

      invitation.send();
      TapSoon(ben, "Button_AcceptRequest");
      if (screen.asksToLeave) TapSoon(ben, "Button_Yes");
      EXPECT_TRUE(Until(ben, invitation.isSeated)) << ben.Look().look.Dump();
      DriveProcess::WaitTogether({&ben, &asha}, kAdSeconds);
      EXPECT_TRUE(invitation.isSeated(ben.Look())) << ben.Look().look.Dump();
      const Json room = RoomOf(0);
      EXPECT_EQ(room["kind"].Text(), invitation.kind);
      EXPECT_EQ(RoomOf(1)["id"], room["id"]);

      invitation.start();
      EXPECT_TRUE(Until(ben, IsInMatch)) << ben.Look().look.Dump();
      DriveProcess::WaitTogether({&ben, &asha}, kAdSeconds);
      EXPECT_TRUE(Until(ben, IsInMatch)) << ben.Look().look.Dump();
      const Json match = RoomOf(1);
      EXPECT_EQ(match["id"], room["id"]);
      EXPECT_EQ(match["state"].Text(), "playing");
      for (const Json& seat : match["players"].Items()) {
        if (seat["user_id"].Text() == UserId(1)) {
          EXPECT_EQ(seat["status"].Int(), kPlaying) << match.Dump();
        }
      }

      SignIn(ben, 1);
      SignIn(asha, 0);
    }
  }
}

}  // namespace
