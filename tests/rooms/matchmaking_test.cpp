// From the player selection panel to the start of play.
#include "lobby/sound_manager.h"
#include "support/room_test.h"

namespace {

class MatchmakingTest : public RoomTest {
 protected:
  static MultiPlayerManager& Client() { return *MultiPlayerManager::instance; }
  // Counts over everything played since the launch, not since the last call.
  int ArrivalSounds() const { return static_cast<int>(std::ranges::count(audio->played, SoundManager::matchDone)); }
};

TEST_F(MatchmakingTest, TheChoicesGoOutWithTheRequestAndAllButTheBetAreKept) {
  SignIn();
  Tap("Button_PlayOnline");
  // The panel opens on the lowest bet, so there is nothing below it to go to.
  EXPECT_FALSE(CanTap("Button_Decrement"));
  for (const char* choice : {"Button_4Player", "Toggle_Quick", "Button_LocationTypeToken",
                             "Panel_LocationTypeToken/Button_GreenToken", "Button_Increment", "Button_Increment"}) {
    Tap(choice);
  }
  EXPECT_EQ(Text("Panel_SelectRoom/Text_EntryAmount"), "1,000");
  EXPECT_EQ(Text("Panel_SelectRoom/Text_WinAmount"), "2,500");
  Tap("Button_Play");
  EXPECT_EQ(server.Last("request_join").Dump(),
            R"({"user_id":"user-1","room_size":4,"room_coin":1000,"user_token_color":2,"game_mode":1,)"
            R"("insurance_type":0})");
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Joining...");

  // Copied before the refusal, to compare the second request with it field by field.
  const Json first = server.Last("request_join");
  server.Push("response_match_making", {{"status", false}, {"message", "No table today."}});
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  EXPECT_THAT(Texts(), Contains("No table today."));
  Tap("Button_Ok");
  Tap("Button_PlayOnline");
  // The token panel is open without a tap on its toggle, because the kind of location was kept
  // too.
  EXPECT_TRUE(CanTap("Panel_LocationTypeToken/Button_RedToken"));
  Tap("Button_Play");
  // The bet is back at the first entry, 100, while size, colour and mode are as chosen before.
  EXPECT_EQ(server.Last("request_join"), With(first, {{"room_coin", 100}}));
}

TEST_F(MatchmakingTest, ThePrizeRoundsHalvesToEvenAndTheCoinsMustCoverTheBet) {
  settings = With(settings, {{"bet_win_value_2player", 1.5}, {"roomcoin_entrylist", Json::Array({15, 25})}});
  user = With(user, {{"user_coin", "15"}});
  SignIn();
  Tap("Button_PlayOnline");
  // 15 × 1.5 = 22.5 goes down to 22, and 25 × 1.5 = 37.5 goes up to 38: a half goes to the even
  // neighbour.
  EXPECT_EQ(Text("Panel_SelectRoom/Text_WinAmount"), "22");
  Tap("Button_Increment");
  EXPECT_EQ(Text("Panel_SelectRoom/Text_WinAmount"), "38");
  EXPECT_FALSE(CanTap("Button_Increment"));

  Tap("Button_Play");
  Settle();
  EXPECT_THAT(Texts(), Contains("Insufficiant Coins"));
  // The client turns the bet of 25 down by itself, as the user has 15 coins. A bet of exactly 15
  // is accepted below.
  EXPECT_THAT(server.requests, IsEmpty());
  Tap("Button_Decrement");
  Tap("Button_Play");
  EXPECT_EQ(server.Count("request_join"), 1);
}

TEST_F(MatchmakingTest, AnOpenPanelShowsTheBetThatANewSignInFallsBackTo) {
  SignIn();
  Tap("Button_PlayOnline");
  Tap("Button_Increment");
  Reconnect();
  // Read before the tap on play. The bet on show has to be the one sent, whatever the new sign-in
  // made of it. The texts compare directly because a bet below 1,000 has no separator.
  const std::string shown = Text("Panel_SelectRoom/Text_EntryAmount");
  Tap("Button_Play");
  EXPECT_EQ(shown, server.Last("request_join")["room_coin"].Text());
}

TEST_F(MatchmakingTest, APanelOpensBeforeThereAreBetsAndShowsThemWhenTheyCome) {
  // The server starts with an empty list of bets, and the full settings are kept to be pushed once
  // the panel is open.
  const Json withBets = std::exchange(settings, With(settings, {{"roomcoin_entrylist", ParseJson("[]")}}));
  SignIn();
  Tap("Button_PlayOnline");
  expectedDiagnostics = 1;
  server.Push("game_setting", withBets);
  EXPECT_EQ(Text("Panel_SelectRoom/Text_EntryAmount"), "100");
}

TEST_F(MatchmakingTest, AMasterModeLeftByAnEarlierRoomFallsBackToClassic) {
  SignIn();
  Client().onlineGamePlayMode = OnlineGamePlayMode::MASTER_MODE;
  JoinRoom(2, 1);
  // Classic goes out as 0; the mode left over must not reach the server.
  EXPECT_EQ(server.Last("request_join")["game_mode"], Json(0));
}

TEST_F(MatchmakingTest, SeatsFillAroundTheUserAndTheWaitSoundRunsUntilTheRoomIsFull) {
  // The user always sits at seat 0 and the others follow by peer: seat = (peer - 1 + 4) % 4 here,
  // so peer 0 gets seat 3, peer 2 seat 1 and peer 3 seat 2.
  ownPeer = 1;
  SignIn();
  JoinRoom(4, 2);
  EXPECT_EQ(Text("Text_WaitingForPlayer"), "Waiting For Player");
  EXPECT_EQ(NameAt(0), "Mira Sol");
  EXPECT_EQ(NameAt(3), "Player 0");
  EXPECT_EQ(MultiPlayerManager::StoredRoomId(), kRoomId);

  server.Push("setnewuser_inroom", Json::Array({Player(0), Player(2)}));
  EXPECT_EQ(NameAt(1), "Player 2");
  // The message names peer 0 again, who is already seated, so it counts as one arrival.
  EXPECT_EQ(ArrivalSounds(), 1);
  EXPECT_TRUE(audio->looping);

  // Peer 3 takes the last seat, which ends the wait sound. Peer 4 is one too many and is logged
  // without disturbing the others.
  server.Push("setnewuser_inroom", Json::Array({Player(3), Player(4)}));
  EXPECT_EQ(NameAt(2), "Player 3");
  EXPECT_FALSE(audio->looping);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("no seat for peer-4")));
}

TEST_F(MatchmakingTest, TheStartTakesTheRoomsBetAndHoldsTheUserUntilTheCountdownEnds) {
  SignIn();
  JoinRoom(2, 2);
  // The room's own bet of 500 counts, not the 100 chosen in the panel: 2500 - 500 = 2000 for both
  // players.
  server.Push("room_info", {{"room_entry_coin", 500}});
  Back();
  ASSERT_EQ(TopPanel(), "confirmationPanel");

  // The start closes the question about leaving, and Back opens no new one while the countdown
  // runs.
  server.Push("game_start", Json());
  Back();
  EXPECT_EQ(TopPanel(), "");
  EXPECT_EQ(Client().myData.userCoin, "2000");
  EXPECT_EQ(Client().RoomPlayerAt(1)->userCoin, "2000");
  Wait(3.1);
  EXPECT_TRUE(CanTap("Button_Back"));
}

TEST_F(MatchmakingTest, ATurnStartsPlayByItselfAndALateStartChangesNothing) {
  SignIn();
  JoinRoom(2, 2);
  // No start was sent before this turn, so the turn itself has to end the wait and take the bet.
  PushTurn(1);
  EXPECT_EQ(Text("Text_WaitingForPlayer"), "");
  server.Push("game_start");
  PushTurn(0);
  EXPECT_TRUE(CanTap("DiceHandller"));
  // 2500 - 100 = 2400. A late start that took the bet again would leave 2300, and a new countdown
  // would have blocked the die above.
  EXPECT_EQ(Client().myData.userCoin, "2400");
}

TEST_F(MatchmakingTest, TheRoomInfoShowsTheTermsAndLeadsToTheRulesOfTheMode) {
  SignIn();
  Client().onlineGamePlayMode = OnlineGamePlayMode::QUICK_MODE;
  JoinRoom(4, 4);
  server.Push("room_info", ParseJson(R"({"room_entry_coin": 5000, "winnner_coin_info": [12500, 5000, 1, 7],
                                         "booster_list": [{"booster_id": 5, "booster_val": 1}]})"));
  EXPECT_EQ(errors.size(), 2) << "a fourth prize and a sixth kind of boost";
  server.Push("game_start");
  // Gets past the countdown, during which the user is held.
  Wait(3.1);

  Tap("Button_RoomInfo");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Entry : 5,000", "Mode : Quick", "12,500", "5,000"}));
  Tap("Button_GamePlayModeInfo");
  // The rules open on top of the room info, which stays open below.
  EXPECT_THAT(OpenPanels(), ElementsAre("roomInfoPanel", "quickGamePlayModeRulesInfoPanelParent"));
}

}  // namespace
