// The online engine on the real scene, told what the server would say.
#include <cmath>

#include "lobby/panels/ui_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/board_manager.h"
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/clock.h"
#include "platform/engine/frame_loop.h"
#include "support/server_test.h"

namespace {

using Indexes = std::vector<int>;

// The user sits at seat 0, so this is the die the user taps.
constexpr const char* kDie = "Player0/DiceHandller";
constexpr const char* kPicker = "tokenMovablePossibilitiesOptionsDicesParentPanelOfOnlineGamePlay";
// Time after which a tapped die has stopped and its value lies in the row.
constexpr double kRollSeconds = 0.5;

// The user is peer 0, so in a room of four every peer id is its seat.
class OnlineMatch : public ServerTest {
 protected:
  void SetUp() override { SignIn(); }

  static GamePlayManager& Match() { return *GamePlayManager::instance; }
  static MultiPlayerManager& Room() { return *MultiPlayerManager::instance; }
  static PlayerManager& At(int seat) { return Match().GetPlayer(seat); }
  // The ring shows what is left of a turn, from 1 down to 0 over 20 seconds.
  static Node Ring(int seat) { return At(seat).profileButton.Find("Image_Timer"); }

  // Sets up a running match without the server's matchmaking. The mapping from peers to seats
  // comes before the players, who are put on the board by peer id.
  static void Enter(OnlineGamePlayMode mode = OnlineGamePlayMode::CLASSIC_MODE, int size = 4, int peerId = 0) {
    UIManager::instance->mainMenuCanvasParent.SetActive(false);
    UIManager::instance->gamePlayParent.SetActive(true);
    Room().ROOM_ID = "room";
    Room().PEER_ID = peerId;
    Room().onlineGamePlayMode = mode;
    BoardManager::instance->playerSize = size;
    BoardManager::instance->SetBoard();
    Match().SetMappingArray(peerId, size);
    for (int peer = 0; peer < size; ++peer) {
      Room().roomPlayers.emplace_back(RoomPlayers{.userName = Concat("Peer ", peer), .loginType = "Guest"});
      BoardManager::PutPlayerOnToTheBoard(peer);
    }
    Match().DoWaitForSecondsAfterGameStartCall(false);
  }

  // Indexes count from the seat's own start: -1 is a token not yet out and 56 is home. Tokens
  // without an index in the list keep their place. The layout follows once all are set, because a
  // token's size depends on how many share its square.
  static void Place(int seat, const Indexes& indexes) {
    for (int token = 0; token < std::ssize(indexes); ++token) {
      BoardManager::SetTokenAtThePosition(seat, token, indexes[token]);
    }
    Match().LayOutAllSquares();
  }

  static void GiveTurn(int peerId) {
    Room().CURRENT_TURN_PEERID = peerId;
    Match().ReceiveCurrentTurnAndChangeTheTurn(peerId);
  }

  // The server gives the turn again for each roll.
  void Roll(const std::vector<int>& values) {
    for (const int value : values) {
      GiveTurn(0);
      dice->rolls = {value};
      Tap(kDie);
      Wait(kRollSeconds);
    }
  }

  static Indexes TokensOf(int seat) {
    Indexes indexes;
    for (const Token& token : At(seat).myTokens) indexes.push_back(token.currentPositionIndex);
    return indexes;
  }

  // The index changes as soon as a move is accepted, while the token is still walking. Comparing
  // the drawn position with the point of the index shows whether the walk is over.
  static bool IsAtRest(const Token& token) {
    const Vec2 miss =
        token.root.Position() - rules::PointOf(token.myPlayer.playerId, token.myId, token.currentPositionIndex);
    return std::hypot(miss.x, miss.y) < 1e-3;
  }

  static bool AllAtRest() {
    return std::ranges::all_of(Match().allPlayers,
                               [](const Seat& seat) { return std::ranges::all_of(seat.myTokens, IsAtRest); });
  }

  // A phone stops the frame loop in the background and its clock jumps at the return; a desktop goes on stepping.
  void PauseFor(double seconds, bool framesRun = false) {
    FrameLoop::instance->SetPaused(true);
    // With frames running, time passes in steps. Otherwise the clock jumps and no frame sees the
    // time between.
    framesRun ? Wait(seconds) : Clock::instance->Advance(seconds);
    FrameLoop::instance->SetPaused(false);
  }
};

TEST_F(OnlineMatch, TwoPlayersFaceEachOtherWithTheUserAtTheBottom) {
  BoardManager::instance->boardSpriteIndex = 3;
  Enter(OnlineGamePlayMode::CLASSIC_MODE, 2, 1);

  EXPECT_EQ(Text("Profile0/Text_PlayerName"), "Peer 1");
  EXPECT_EQ(Text("Profile2/Text_PlayerName"), "Peer 0");
  // The opponent sits two seats on, so with board sprite 3 the colours are 3 and (3 + 2) % 4 = 1.
  EXPECT_EQ(At(0).myTokensColorIndex, 3);
  EXPECT_EQ(At(2).myTokensColorIndex, 1);
  EXPECT_THAT(TokensOf(1), IsEmpty());
  EXPECT_EQ(Match().GetPeerId(1), -1);

  // Peers outside the room of two. Three calls for each of three ids must be reported, nine errors
  // in all, and change nothing.
  for (const int stranger : {-1, 2, 99}) {
    GiveTurn(stranger);
    Match().ReceiveTokenMoveDataAndMakeMove(stranger, 0, 0, 6);
    Match().PlayerLeftTheGame(stranger);
  }
  EXPECT_THAT(errors, testing::SizeIs(9));
}

TEST_F(OnlineMatch, ASixWaitsForTheNextRollAndAnOnlyChoiceIsPlayedWithoutATap) {
  Enter();
  Roll({6});
  // After a six the die waits until the server gives the turn again, and no move is made yet.
  EXPECT_FALSE(CanTap(kDie));
  EXPECT_THAT(server.Events(), ElementsAre("send_dice"));

  Roll({3});
  Wait(2);
  // With all tokens at the start the 3 fits none, so the 6 brings one out to index 0 and the 3
  // then takes it to 3.
  EXPECT_EQ(TokensOf(0), (Indexes{3, -1, -1, -1}));
  EXPECT_THAT(server.Events(), ElementsAre("send_dice", "send_dice", "send_token_move", "send_token_move"));
  EXPECT_EQ(server.Last("send_token_move")["token_local_position"].Int(), 3);
  EXPECT_EQ(Text("Profile0/Text_PlayerName"), "Peer 0") << "the spent row gives the name its place back";
  EXPECT_TRUE(AllAtRest());
}

TEST_F(OnlineMatch, TheUserPicksATokenAndThenAValue) {
  Enter();
  // Token 0 can use the 6 alone and token 1 both values. Token 2 would need a 1 to get from 55 to
  // 56, so it cannot be tapped.
  Place(0, {-1, 10, 55, 56});
  Roll({6, 2});
  EXPECT_TRUE(CanTap("Token 0_Sprite"));
  EXPECT_FALSE(CanTap("Token 2_Sprite"));

  Tap("Token 1_Sprite");
  EXPECT_EQ(TopPanel(), kPicker);
  // Closing the picker spends nothing, so the same token can be tapped again.
  Back();
  Tap("Token 1_Sprite");
  Tap("Panel_Buttons/2");
  EXPECT_EQ(TopPanel(), "");
  EXPECT_FALSE(CanTap("_Sprite")) << "nothing can be tapped during the move";

  Wait(1);
  // The 6 is the one value left, so the token moves without the picker.
  Tap("Token 0_Sprite");
  EXPECT_EQ(TokensOf(0), (Indexes{0, 12, 55, 56}));
}

// One move of another seat may still be walking while the user chooses, and can capture the token under the picker.
TEST_F(OnlineMatch, AChoiceThatTheBoardHasOvertakenOffersWhatIsStillMovable) {
  Enter();
  Place(0, {10, 30});
  Place(1, {43});
  // Seat 1 starts 13 squares on, so its index 49 is square 62, which on a round of 52 is square
  // 10, where the user's token 0 stands.
  Match().ReceiveTokenMoveDataAndMakeMove(1, 0, 49, 6);
  Roll({6, 3});
  Tap("Token 0_Sprite");
  Wait(0.5);
  ASSERT_EQ(TokensOf(0)[0], START_POSITION);

  // The picker was opened for a token that has since been captured. The 3 cannot bring it out, so
  // the tap sends nothing and the remaining choices are offered anew.
  Tap("Panel_Buttons/3");
  EXPECT_EQ(server.Count("send_token_move"), 0);
  EXPECT_TRUE(CanTap("Token 1_Sprite"));
  Tap("Token 1_Sprite");
  Tap("Panel_Buttons/3");
  EXPECT_EQ(TokensOf(0)[1], 33);
}

TEST_F(OnlineMatch, TheFifthRollWithoutASixIsASix) {
  Enter();
  Roll({3, 2, 5, 1});
  EXPECT_EQ(server.Last("send_dice")["dice_value"].Int(), 1);
  // The die is told to show 4, but after four rolls without a six the fifth becomes one.
  Roll({4});
  EXPECT_EQ(server.Last("send_dice")["dice_value"].Int(), 6);
}

TEST_F(OnlineMatch, ALandingCapturesOpponentsAndStacksWithEveryoneElse) {
  const struct {
    const char* name;
    bool teamUp;
    int seat;
    int landsOn;
    bool captures;
  } cases[] = {
      {"opponents", false, 2, 30, true},
      {"a safe square", false, 2, 34, false},
      {"partners", true, 2, 30, false},
      {"the other team", true, 1, 30, true},
  };
  for (const auto& [name, teamUp, seat, landsOn, captures] : cases) {
    SCOPED_TRACE(name);
    Enter();
    TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(teamUp);
    // Turns the user's square into the other seat's own index: square 30 is 30 - 13 * 2 = 4 for
    // seat 2 and 17 for seat 1.
    const int theirIndex = landsOn - kSquaresPerSeat * seat;
    Place(seat, {theirIndex, theirIndex});
    // Two squares short of the target, so the 2 rolled next lands exactly on it.
    Place(0, {landsOn - 2});
    Roll({2});
    Wait(3);

    EXPECT_EQ(TokensOf(seat), captures ? (Indexes{-1, -1, -1, -1}) : (Indexes{theirIndex, theirIndex, -1, -1}));
    // Three tokens that share a square shrink to 10/13. A capture leaves the lander alone at full
    // size and sends both others home.
    EXPECT_FLOAT_EQ(At(0).myTokens[0].body.Scale(), captures ? 1 : 10.f / 13);
    EXPECT_FLOAT_EQ(At(seat).myTokens[1].body.Scale(), captures ? 1 : 10.f / 13);
    EXPECT_TRUE(AllAtRest());
    // Ends this match so that the next case starts on a clean board.
    UIManager::instance->BackToTheMainMenu();
  }
}

TEST_F(OnlineMatch, AfterACaptureTheValuesLeftWaitForTheNextRoll) {
  Enter();
  // The 6 takes token 1 from 24 to 30, which is index 4 of seat 2.
  Place(0, {-1, 24, 56, 56});
  Place(2, {4});
  Roll({6, 2});
  Tap("Token 1_Sprite");
  Tap("Panel_Buttons/6");
  Wait(3);
  // Token 1 could still walk 2 squares, but the value stays in the row and no token is offered
  // until the next roll.
  EXPECT_THAT(At(0).diceRow.Values(), ElementsAre(2));
  EXPECT_EQ(server.Count("send_token_move"), 1);
  EXPECT_FALSE(CanTap("_Sprite"));
}

TEST_F(OnlineMatch, InQuickModeACaptureOpensTheHomeColumnAndOneTokenWins) {
  Enter(OnlineGamePlayMode::QUICK_MODE);
  // 48 + 3 is the last square of the round. With the home column still locked, the token stays on
  // the ring.
  Place(0, {48});
  Roll({3});
  Wait(1);
  EXPECT_EQ(TokensOf(0)[0], CIRCULAR_ROUND_LAST_POSITION);

  // Index 15 of seat 3 is square 15 + 39 = 54, or 2 on the next round. Three steps from 51 lead
  // over 0 and 1 to that square, so the token goes round again and captures there.
  Place(3, {15});
  Roll({3});
  Wait(2);
  EXPECT_EQ(TokensOf(3)[0], START_POSITION);
  EXPECT_TRUE(Room().RoomPlayerAt(0)->isAllowTokenToEnterIntoHomePath);
  // The capture unlocks the column of the seat that made it, and the captured seat's stays shut.
  EXPECT_TRUE(At(3).homeLock.IsLocked());

  Place(0, {50, 8});
  // 47 + 13 = 60 is square 8, which the user's second token holds. It is a safe square, so the two
  // stack.
  Place(1, {47});
  Match().ReceiveTokenMoveDataAndMakeMove(0, 0, 56, 6);
  Wait(2);
  // One token home wins in this mode, and the seat's other tokens are put home with it.
  EXPECT_EQ(TokensOf(0), (Indexes{56, 56, 56, 56}));
  EXPECT_FLOAT_EQ(At(1).myTokens[0].body.Scale(), 1) << "it has the safe square to itself again";
  EXPECT_TRUE(AllAtRest());
}

TEST_F(OnlineMatch, OnceAllOwnTokensAreHomeATeamPlayerMovesThePartners) {
  Enter();
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(true);
  Place(0, {56, 56, 56, 56});
  // Two of the partner's tokens can use the 4, so the user has to choose.
  Place(2, {5, 9, 56, 56});
  Roll({4});
  Tap("Player2_Token1/Token 1_Sprite");

  EXPECT_THAT(server.Events(), ElementsAre("reqTeamSendDice", "reqTeamMoveToken"));
  const Json move = server.Last("reqTeamMoveToken");
  // The move names the partner's peer, not the user's, and goes from 9 to 13.
  EXPECT_EQ(move["movedtoken_peerid"].Int(), 2);
  EXPECT_EQ(move["token_oldpos"].Int(), 9);
  EXPECT_EQ(move["token_newpos"].Int(), 13);
}

TEST_F(OnlineMatch, TheTokensOfAPartnerWhoHasLeftAreNotPlayed) {
  Enter();
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(true);
  Place(0, {56, 56, 56, 56});
  // The 6 is held for the next roll. It could bring out a token of the partner, so the absence of
  // a move afterwards is due to the partner having left.
  Roll({6});
  Match().PlayerLeftTheGame(2);
  Roll({3});
  EXPECT_THAT(server.Events(), ElementsAre("reqTeamSendDice", "reqTeamSendDice"));
}

TEST_F(OnlineMatch, OfMovesThatPileUpOnlyTheLastIsWalkedAndTheUsersDieWaits) {
  Enter();
  for (int seat = 1; seat < kSeats; ++seat) Place(seat, {1});
  GiveTurn(1);
  // The later moves overtake the earlier ones: tokens 1 and 2 are put on their squares at once,
  // and the last move, by seat 3, is still walking after half a second.
  for (const auto& [peer, target, step] : {std::tuple{1, 2, 1}, {2, 7, 6}, {1, 8, 6}, {3, 6, 5}}) {
    Match().ReceiveTokenMoveDataAndMakeMove(peer, 0, target, step);
  }
  GiveTurn(0);
  // The turn has been given, but the die and the ring wait until the board has caught up.
  EXPECT_FALSE(CanTap(kDie));
  EXPECT_FALSE(Ring(0).IsActive());

  Wait(0.5);
  EXPECT_EQ(TokensOf(1)[0], 8);
  EXPECT_TRUE(IsAtRest(At(1).myTokens[0]) && IsAtRest(At(2).myTokens[0]));
  EXPECT_FALSE(IsAtRest(At(3).myTokens[0]));

  Wait(1.6);
  EXPECT_TRUE(AllAtRest());
  EXPECT_TRUE(CanTap(kDie));
  // 0.5 + 1.6 + 18 makes 20.1 seconds since the turn was given. The wait for the board counts
  // towards the 20 seconds.
  Wait(18);
  EXPECT_FALSE(CanTap(kDie));
}

TEST_F(OnlineMatch, ACapturedTokenThatIsPlayedOnItsWayHomeEndsWhereItsIndexSays) {
  Enter();
  Place(1, {45});
  Place(2, {31});
  // 32 + 26 = 58 and 45 + 13 = 58 are the same square, so seat 1's token is captured. The next
  // move brings it out again before it has arrived at its start.
  Match().ReceiveTokenMoveDataAndMakeMove(2, 0, 32, 1);
  Match().ReceiveTokenMoveDataAndMakeMove(1, 0, 0, 6);
  Wait(4);
  EXPECT_EQ(TokensOf(1)[0], 0);
  EXPECT_TRUE(AllAtRest());
}

TEST_F(OnlineMatch, ARollThatEndsAfterItsTurnLeavesNoValueBehind) {
  Enter();
  for (const int peer : {1, 2}) Match().ReceiveDiceDataAndDoAnimation(4, peer);
  // Clears the row while the die is still turning. The value that the roll ends with must not be
  // added afterwards, and the other seat's roll must not suffer.
  At(1).ResetMyDiceStorageList();
  Wait(kRollSeconds);
  EXPECT_THAT(At(1).diceRow.Values(), IsEmpty());
  EXPECT_THAT(At(2).diceRow.Values(), ElementsAre(4));
}

TEST_F(OnlineMatch, ATimeOutTakesBackEverythingThatWasOffered) {
  Enter();
  Place(0, {10, 10});
  Roll({6, 3});
  Tap("Token 1_Sprite");
  // The last roll took half a second of the turn, so this ends at 19.5 seconds, just before the
  // time-out.
  Wait(19);
  EXPECT_EQ(TopPanel(), kPicker);

  Wait(1);
  EXPECT_EQ(TopPanel(), "");
  EXPECT_FALSE(CanTap("_Sprite"));
  // Two tokens that share a square shrink to 11/13, so the size they had while on offer has been
  // taken back.
  EXPECT_FLOAT_EQ(At(0).myTokens[0].body.Scale(), 11.f / 13);
  EXPECT_EQ(server.Count("send_token_move"), 0);
}

TEST_F(OnlineMatch, TimeInTheBackgroundComesOffTheTurnOnce) {
  for (const bool framesRun : {false, true}) {
    SCOPED_TRACE(framesRun ? "frames go on in the background" : "frames stop in the background");
    Enter();
    GiveTurn(0);
    Wait(8);
    Match().PlayerLeftTheGame(3);
    PauseFor(5, framesRun);
    // 8 seconds before the pause and 5 within it leave 1 - 13 / 20 = 0.35. Counting the pause
    // twice would leave 0.1.
    EXPECT_NEAR(Ring(0).Fill(), 0.35, 0.01);
    Wait(6.9);
    EXPECT_TRUE(CanTap(kDie)) << "the whole turn is 20 seconds";
    Wait(0.2);
    EXPECT_FALSE(CanTap(kDie));

    GiveTurn(0);
    Wait(8);
    // 8 + 13 passes 20 seconds, so the turn runs out in the background and must be over at the
    // return.
    PauseFor(13, framesRun);
    EXPECT_FALSE(Ring(0).IsActive() && Ring(0).Fill() > 0);
    EXPECT_FALSE(CanTap(kDie));
  }
}

// The ring of a board that is behind starts after a wait, which on a desktop may end in the background.
TEST_F(OnlineMatch, TheTurnOfABoardThatIsBehindLastsItsTimeThroughAPause) {
  Enter();
  Place(1, {1});
  Place(2, {1});
  GiveTurn(1);
  Match().ReceiveTokenMoveDataAndMakeMove(1, 0, 7, 6);
  Match().ReceiveTokenMoveDataAndMakeMove(2, 0, 7, 6);
  GiveTurn(0);
  Wait(1);
  // The pause begins while the last move is still holding back the ring. Afterwards 1 + 5 + 13.9 =
  // 19.9 seconds are spent, and 0.2 more end the turn.
  PauseFor(5, /*framesRun=*/true);
  EXPECT_TRUE(CanTap(kDie));
  Wait(13.9);
  EXPECT_TRUE(CanTap(kDie)) << "the whole turn is 20 seconds";
  Wait(0.2);
  EXPECT_FALSE(CanTap(kDie));
}

TEST_F(OnlineMatch, InAutomaticPlayAButtonTakesTheNamesPlace) {
  Enter();
  Match().myCurrentStatus = PlayerStatus::AUTO_PLAYING;
  GiveTurn(0);
  Match().ReceiveDiceDataAndDoAnimation(4, 0);
  Wait(kRollSeconds);
  Match().DoAutoMoveButtonIndicatorAnimation(true);
  // A value in the row takes the place that the name and the button share, so the button has to
  // wait until the row is empty.
  EXPECT_FALSE(CanTap(kDie) || CanTap("Button_AutoMove"));

  At(0).ResetMyDiceStorageList();
  EXPECT_EQ(Text("Profile0/Text_PlayerName"), "");
  Tap("Button_AutoMove");
  EXPECT_FALSE(CanTap("Button_AutoMove"));
  EXPECT_THAT(server.Events(), ElementsAre("request_change_automove"));
}

TEST_F(OnlineMatch, ABoostIsBoughtWithTheRollAndNeverGivesAThirdSix) {
  Enter();
  BoostDiceManager& boosts = *BoostDiceManager::instance;
  // Enough for the boost at 5 diamonds and one short of the boost at 6.
  Room().myData.userDiamonds = "5";
  boosts.SetBoostsLeft(1);
  boosts.SetPrice(HIGH_DICES, 5);
  boosts.SetPrice(ODD_DICES, 6);
  // Two sixes already lie in the row, so the boosted roll has to give 5 and not another 6.
  Roll({6, 6});

  Tap("Button_BoostDice");
  Tap("Button_OddDices");
  EXPECT_FALSE(boosts.SelectedKind()) << "too dear";
  Tap("Button_HighDices");
  EXPECT_EQ(Text("Button_BoostDice/Text_PowerUpDiceName"), "High");

  server.requests.clear();
  GiveTurn(0);
  Tap(kDie);
  // The boost is paid for when the die is tapped, not when it is chosen, and its request goes out
  // before the roll.
  EXPECT_THAT(server.Events(), ElementsAre("request_booster_dice", "send_dice"));
  EXPECT_EQ(server.Last("request_booster_dice")["booster_val"].Int(), 5);
  EXPECT_EQ(server.Last("send_dice")["dice_value"].Int(), 5);
  EXPECT_EQ(Text("Text_RemainCounter"), "0 Left");
  EXPECT_FALSE(CanTap("Button_BoostDice"));
}

TEST_F(OnlineMatch, ALeavingSeatsTokensGoAndItsMovesAreSkipped) {
  Enter();
  Place(0, {13});
  // Seat 1's index 0 is square 13, so its first token shares the square with the user's. The
  // user's token is back at full size once seat 1 has left.
  Place(1, {0, 4});
  Match().PlayerLeftTheGame(1);
  Match().ReceiveTokenMoveDataAndMakeMove(1, 1, 6, 2);

  EXPECT_EQ(TokensOf(1), (Indexes{-1, -1, -1, -1}));
  EXPECT_FALSE(At(1).myTokens[0].root.IsShowing());
  EXPECT_FLOAT_EQ(At(0).myTokens[0].body.Scale(), 1);
  EXPECT_EQ(Text("Profile1/Image_ProfileBack/Image_LeftOrWin/Text_LeftOrWin"), "Left");
}

TEST_F(OnlineMatch, APlayerWhomTheServerPlaysIsOnTheBoardToo) {
  Enter();
  // Hides the seat first, so that its tokens can show only because the player was put on the
  // board.
  At(2).SetActive(false);
  Room().RoomPlayerAt(2)->playerStatus = PlayerStatus::AUTO_PLAYING;
  BoardManager::PutPlayerOnToTheBoard(2);
  EXPECT_TRUE(At(2).myTokens[0].root.IsShowing());
}

TEST_F(OnlineMatch, NothingOfOneMatchActsInTheNext) {
  Enter(OnlineGamePlayMode::QUICK_MODE);
  // Starts as many waits, animations and moves as possible, and leaves them unfinished when the
  // match ends.
  Match().SetLeavingAllowed(false);
  Match().ShowWaitingForPlayer();
  Match().DoWaitForSecondsAfterGameStartCall(true);
  GamePlayManager::StartDoMatchMakingAnimationCoroutine(At(3));
  Match().PlayerWinTheGame(2);
  Place(1, {5});
  Roll({6});
  Match().ReceiveTokenMoveDataAndMakeMove(1, 0, 11, 6);
  Match().ReceiveTokenMoveDataAndMakeMove(3, 0, 0, 6);
  Match().ReceiveDiceDataAndDoAnimation(3, 1);
  GiveTurn(0);
  Back();
  EXPECT_EQ(TopPanel(), "") << "there is no leaving during the countdown";

  UIManager::instance->BackToTheMainMenu();
  EXPECT_TRUE(Room().isEnableOrDisableBackButtonForTheUser);
  EXPECT_FALSE(audio->looping);
  Enter();
  audio->played.clear();
  // Longer than a whole turn of 20 seconds, so a timer or walk left over from the first match
  // would act within it.
  Wait(25);

  EXPECT_THAT(audio->played, IsEmpty());
  EXPECT_THAT(Node::Root().FindAll("Coin"), IsEmpty());
  EXPECT_FALSE(CanTap(kDie));
  for (const PlayerManager& seat : Match().allPlayers) {
    EXPECT_EQ(TokensOf(seat.playerId), (Indexes{-1, -1, -1, -1}));
    EXPECT_TRUE(seat.diceRow.IsEmpty() && seat.nameLabel.IsShowing());
    EXPECT_FALSE(seat.homeLock.IsLocked() || seat.IsOut() || seat.myProfileParent.Find("Image_Win").IsActive());
  }
  // Leaving was forbidden in the first match. Here the back key asks for confirmation, so the ban
  // has gone with that match.
  Back();
  EXPECT_EQ(TopPanel(), "confirmationPanel");
}

}  // namespace
