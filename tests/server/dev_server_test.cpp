// The real game against the real development server.
#include "support/dev_server.h"

#include <gmock/gmock.h>

#include "server/multi_player_manager.h"
#include "support/drive_process.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr double kSpeed = 10;

// The strings are copied into the condition because the parameters are gone by the time it runs.
// It also wants no panel on top, so a value behind a dialog does not count yet.
auto Shows(std::string pathEnd, std::string text) {
  return [=](const View& view) { return view.Text(pathEnd) == text && view.TopPanel().empty(); };
}

// Looks at the first account alone, which suits a server that has just one.
bool IsAnybodyOnline(const DevServer& server) { return server.Get("/inspect/users").At(0)["online"].Bool(); }

// Counts matches that do not overlap: "aa" is found twice in "aaaa", at 0 and at 2. `part` must
// not be empty, as the search would then never advance and the loop never end.
int Count(std::string_view text, std::string_view part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace

TEST(OnTheDevServer, AGuestStaysSignedInOverRestartsOfTheGameAndOfTheServer) {
  // The balances 777, 555 and 333 all differ, so each check proves that a fresh value came from
  // the server and not one the game had kept.
  DevServer server({{"start_coins", 777}}, kSpeed);
  DriveProcess game(server, 1, {"--log", "debug"});
  game.SignInAsGuest();
  const Json user = server.Get("/inspect/users").At(0);
  const std::string userRoute = "/inspect/users/" + user["user_id"].Text();
  EXPECT_EQ(game.Look().Text("Text_UserName"), user["name"].Text());
  EXPECT_EQ(game.Look().Text("Text_UserCoin"), "777");

  server.Post(userRoute, {{"coins", 555}});
  game.Restart();
  EXPECT_TRUE(game.WaitUntil(Shows("Text_UserCoin", "555")));

  // This time the game keeps running and has to reconnect by itself. The post to the same user
  // route also relies on the account having outlived the server's restart.
  server.Kill();
  game.Wait(5);
  server.Restart();
  server.Post(userRoute, {{"coins", 333}});
  EXPECT_TRUE(game.WaitUntil(Shows("Text_UserCoin", "333")));
  // Still one account: neither restart made the game sign in as a further guest.
  EXPECT_EQ(server.Get("/inspect/users").Items().size(), 1);
  EXPECT_EQ(game.Look().look["diagnostics"].Int(), 0);

  const std::string token = Json::Parse(game.folder.Read("secrets.json")).value()["auth_GuestToken"].Text();
  // A token must really have been stored before its absence from the log and the preferences can
  // mean anything.
  ASSERT_FALSE(token.empty());
  // Each file must also contain something expected. Finding "get_userdata" shows that the log does
  // record the exchange with the server, so a missing token is not just the result of an empty
  // log.
  EXPECT_THAT(game.Log(), testing::AllOf(HasSubstr("get_userdata"), Not(HasSubstr(token))));
  EXPECT_THAT(game.folder.Read("preferences.json"), testing::AllOf(HasSubstr("loginWith"), Not(HasSubstr(token))));
}

TEST(OnTheDevServer, AGameThatStartedOfflineSignsInOnceTheServerIsUp) {
  DevServer server({{"start_coins", 777}}, kSpeed);
  // The server is created first because the game is built from it, and killed before the game
  // starts, so the first attempt to connect finds nobody.
  server.Kill();
  DriveProcess game(server);
  ASSERT_TRUE(game.WaitUntil([](const View& view) { return view.CanTap("Button_Computer"); }));
  // What an offline game shows without an account. It differs from the server's 777, which makes
  // the later change proof of a sign-in.
  EXPECT_EQ(game.Look().Text("Text_UserCoin"), "100");

  server.Restart();
  // Unlike `Shows`, this accepts a panel on top, since only the balance matters here.
  EXPECT_TRUE(game.WaitUntil([](const View& view) { return view.Text("Text_UserCoin") == "777"; }));
  EXPECT_TRUE(IsAnybodyOnline(server));
}

TEST(OnTheDevServer, ASeededAccountEndsItsSessionBySigningInElsewhere) {
  const DevServer server(Json::Object(), kSpeed);
  DriveProcess first(server);
  DriveProcess second(server);
  first.SignInAsSeeded(server.Post("/inspect/seed").At(0));
  EXPECT_EQ(first.Look().Text("Text_UserName"), "Asha Rao");

  // The test rests on both posts giving the same first account, so that the second game takes over
  // the session of the first.
  second.SignInAsSeeded(server.Post("/inspect/seed").At(0));
  // The first game is not touched in between: the message must come to it from the server.
  ASSERT_TRUE(first.WaitUntil([](const View& view) { return view.TopPanel() == "messageDialoguePanel"; }));
  first.Tap("Button_Ok");
  EXPECT_EQ(first.Look().TopPanel(), "loginPanel");
}

TEST(OnTheDevServer, EditedRemoteValuesCloseTheGate) {
  const DevServer server(Json::Object(), kSpeed);
  // The values are changed before the game exists, so it meets the closed gate at its very start.
  server.OverrideRemoteValues({{"isunder_maintenance", true}, {"android_note", "Back at noon"}});
  DriveProcess game(server);
  EXPECT_TRUE(game.WaitUntil(Shows("panelUpdateOrMaintenanceDialog/Panel_PanelImage/Text_Message", "Back at noon")));
}

// The server keeps a balance from going below 0: a boost that the shown balance could not pay would be free.
TEST(OnTheDevServer, BoostsAgainstTheComputerCostWhatTheShownBalanceSaysAndNoMoreCanBeHad) {
  DevServer server(Json::Object(), kSpeed);
  DriveProcess game(server);
  game.SignInAsGuest();
  const std::string userRoute = "/inspect/users/" + server.Get("/inspect/users").At(0)["user_id"].Text();
  server.Post(userRoute, {{"diamonds", 10}});
  // The diamonds were changed on the server behind the game's back, and the restart makes it fetch
  // them.
  game.Restart();
  ASSERT_TRUE(game.WaitUntil(
      [](const View& view) { return view.Text("Text_UserDiamonds") == "10" && view.CanTap("Button_Computer"); }));
  game.Tap("Button_Computer");
  game.Tap("Button_Play");
  const auto mayRoll = [](const View& view) { return view.CanTap("DiceHandller"); };
  // Two boosts use up the balance at 5 each: 10, then 5, then 0. Each is followed by its roll, and
  // the next round waits until the player may roll again.
  for (int boost = 0; boost < 2; ++boost) {
    ASSERT_TRUE(game.WaitUntil(mayRoll));
    game.Tap("Button_BoostDice");
    game.Tap("Button_LowDices");
    game.Tap("DiceHandller");
  }
  ASSERT_TRUE(game.WaitUntil(mayRoll));
  game.Tap("Button_BoostDice");
  // With 0 left, the tap on the boost button must open nothing, where the first two taps led to a
  // choice of dice.
  EXPECT_EQ(game.Look().TopPanel(), "");
  EXPECT_EQ(game.Look().Text("Text_UserDiamonds"), "0");
  EXPECT_EQ(server.Get(userRoute)["diamonds"].Int(), 0);
}

TEST(OnTheDevServer, AnAccountWhoseTokenIsGoneSignsInAgainAndIsNotReplacedByAGuest) {
  DevServer server(Json::Object(), kSpeed);
  DriveProcess game(server, 1, {"--log", "debug"});
  game.SignInAsSeeded(server.Post("/inspect/seed").At(0));
  // Counted after the seeding, as the number that must not grow when the game comes back without a
  // token.
  const size_t accounts = server.Get("/inspect/users").Items().size();
  // The game is stopped before its secrets are emptied, so it cannot write them again from memory.
  // With the server down as well, it starts from its preferences alone, which still name the
  // account.
  game.Kill();
  game.folder.Write("secrets.json", "{}");
  server.Kill();
  game.Restart();
  ASSERT_TRUE(game.WaitUntil(Shows("Text_UserName", "Asha Rao")));

  server.Restart();
  ASSERT_TRUE(game.WaitUntil([](const View& view) { return view.TopPanel() == "messageDialoguePanel"; }));
  game.Tap("Button_Ok");
  EXPECT_EQ(game.Look().TopPanel(), "loginPanel");
  // The login panel is open, but the account's name is kept and not replaced by a guest's.
  EXPECT_EQ(game.Look().Text("Text_UserName"), "Asha Rao");
  EXPECT_EQ(server.Get("/inspect/users").Items().size(), accounts);
  // The preferences reach the disk within a frame of their change.
  const auto isSignedOutOnTheDisk = [&game](const View&) {
    const std::optional<Json> preferences = Json::Parse(game.folder.Read("preferences.json"));
    // A file that does not parse, for instance one caught half written, counts as not yet signed
    // out, and the wait goes on.
    return preferences && (*preferences)[MultiPlayerManager::PREFS_LOGINWITH].Int() == LOGOUT;
  };
  EXPECT_TRUE(game.WaitUntil(isSignedOutOnTheDisk));

  // The link drops and returns before any tap: the new connection asks again, and still nobody signs in.
  constexpr const char* kAnswerOfTheNewConnection = "Received response_appupdate";
  // The log already holds answers of earlier connections, so finding the text proves nothing. Only
  // a count above this one shows that the connection after the restart was answered.
  const int asked = Count(game.Log(), kAnswerOfTheNewConnection);
  server.Restart();
  const auto hasAskedAgain = [&](const View& view) {
    // The progress panel must be gone too, so that the next check sees the panel that the game
    // settles on.
    return Count(game.Log(), kAnswerOfTheNewConnection) > asked && view.TopPanel() != "progressPanel";
  };
  ASSERT_TRUE(game.WaitUntil(hasAskedAgain));
  EXPECT_EQ(game.Look().TopPanel(), "loginPanel");
  EXPECT_EQ(server.Get("/inspect/users").Items().size(), accounts);
}

TEST(OnTheDevServer, ADeletedGuestPlaysAgainAsANewGuestAtTheFirstTap) {
  const DevServer server(Json::Object(), kSpeed);
  DriveProcess game(server);
  game.SignInAsGuest();
  const std::string deleted = server.Get("/inspect/users").At(0)["user_id"].Text();
  // The order follows the panels: settings, the delete entry, the question, and then the final
  // button.
  for (const char* button : {"Button_Setting", "Button_Delete_Ac", "Button_Yes", "Button_Delete"}) game.Tap(button);
  ASSERT_TRUE(game.WaitUntil([](const View& view) { return view.TopPanel() == "loginPanel"; }));
  EXPECT_THAT(server.Get("/inspect/users").Items(), testing::IsEmpty());

  game.Tap("Button_GuestLogin");
  // Both panels can be on top while the sign-in runs, so the wait ends at whatever comes after
  // them. A failed sign-in then fails the next check, which prints the dialog's message.
  ASSERT_TRUE(game.WaitUntil(
      [](const View& view) { return view.TopPanel() != "progressPanel" && view.TopPanel() != "loginPanel"; }));
  EXPECT_EQ(game.Look().TopPanel(), "editProfilePanelParent") << game.Look().Text("Text_DialogueMessage");
  const std::vector<Json> users = server.Get("/inspect/users").Items();
  ASSERT_EQ(users.size(), 1);
  // One account with another id: the tap made a new guest and did not bring the deleted one back.
  EXPECT_NE(users[0]["user_id"].Text(), deleted);
}

// What the settings tell a guest before a sign-in is what the sign-in does.
TEST(OnTheDevServer, AGuestWhoSignsInWithGoogleKeepsTheGuestForLater) {
  const DevServer server(Json::Object(), kSpeed);
  DriveProcess game(server);
  game.SignInAsGuest();
  const std::string guestRoute = "/inspect/users/" + server.Get("/inspect/users").At(0)["user_id"].Text();
  // Amounts that a new account would not have, so the guest can be told from the Google account by
  // its diamonds, 570 against 50.
  server.Post(guestRoute, {{"coins", 134'000}, {"diamonds", 570}});
  game.Restart();
  ASSERT_TRUE(game.WaitUntil(Shows("Text_UserDiamonds", "570")));
  game.ReachLobby();
  // The text is remembered as the lobby shows it, so the later comparison does not depend on how
  // 134,000 is formatted.
  const std::string guestCoins = game.Look().Text("Text_UserCoin");

  game.Tap("Button_Setting");
  EXPECT_THAT(game.Look().Text("Text_SignInKeepsGuest"), HasSubstr("Play as Guest brings them back"));
  game.Tap("Button_GoogleLogin");
  const std::string account = "Button_Account_omar@varnelo.example";
  // The list of accounts may take a moment to appear, and a tap before that would find no button.
  ASSERT_TRUE(game.WaitUntil([&](const View& view) { return view.CanTap(account); }));
  game.Tap(account);
  game.ReachLobby();
  EXPECT_EQ(game.Look().Text("Text_UserDiamonds"), "50");
  // Asked of the server while the other account is signed in: the guest's coins were neither moved
  // nor merged.
  EXPECT_EQ(server.Get(guestRoute)["coins"].Int(), 134'000);

  game.Tap("Button_Setting");
  game.Tap("Button_FacebookLogOut");
  ASSERT_TRUE(game.WaitUntil([](const View& view) { return view.CanTap("Button_GuestLogin"); }));
  game.Tap("Button_GuestLogin");
  ASSERT_TRUE(game.WaitUntil(Shows("Text_UserDiamonds", "570")));
  EXPECT_EQ(game.Look().Text("Text_UserCoin"), guestCoins);
  // The guest and the Google account. A third would mean that the last tap had made a new guest.
  EXPECT_EQ(server.Get("/inspect/users").Items().size(), 2);
}
