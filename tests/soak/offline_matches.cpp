// Whole matches in every mode, played by random taps, with the back key, removals and leaving thrown in.
// A match repeats from its seed alone.
#include <cmath>

#include "lobby/panels/stack_manager.h"
#include "platform/desktop/engine/remote_control.h"
#include "soak/soak.h"
#include "support/offline_table.h"

namespace {

// Also the leaveAt of a match that is meant to run to its end, which lets PlayMatch tell a stuck
// match from one it cuts short, and the odds that make a removal a rarity.
constexpr int kLongestMatchInFrames = 200'000;

class OfflineMatches : public OfflineTable<GameTest> {
 protected:
  void PlayMatch(int64_t seed) {
    // The same generator rolls the dice and picks the taps.
    Random chance(seed);
    StartMatch(seed);
    const int leaveAt = OneIn(4) ? Pick(1500) : kLongestMatchInFrames;
    for (int frame = 0; frame < leaveAt && TopPanel() != "gameOverPanelParent" && !HasFailure(); ++frame) {
      // The turn is watched after the tap and again after the wait, because WatchTheTurn follows a
      // single pass: two passes between looks would seem to skip a seat.
      Act();
      WatchTheTurn();
      Wait(options.frameSeconds);
      --framesToSettle_;
      WatchTheTurn();
    }
    if (TopPanel() == "gameOverPanelParent") {
      ExpectTokensAtRest();
      OneIn(2) ? Back() : Tap("Button_Home");
    } else {
      ASSERT_LT(leaveAt, kLongestMatchInFrames) << "the match did not end";
      LeaveFromAnyPanel();
    }
    ExpectSilenceInTheLobby();
  }

 private:
  static int Pick(int count) { return Random::instance->Between(0, count - 1); }
  static bool OneIn(int count) { return Pick(count) == 0; }
  static std::string AnyOf(const std::vector<std::string>& paths) { return paths.at(Pick(std::ssize(paths))); }

  // Sixteen seeds in a row make every kind of match.
  void StartMatch(int64_t seed) {
    // Seed 13 gives 2 + 13 / 4 % 4 = 5, one more than the seats, which stands for team-up; 13 % 2
    // = 1 then picks Toggle_Computer and 13 / 2 % 2 = 0 picks Toggle_Classic.
    const int size = 2 + static_cast<int>(seed / 4 % 4);
    teamUp_ = size > kSeats;
    Tap("Button_Local");
    Tap(teamUp_ ? "Toggle_TeamUpMode" : Concat("Button_", size, "Player"));
    Tap("Toggle_Computer");
    Tap(AnyOf({"Button_RedToken", "Button_YellowToken", "Button_GreenToken", "Button_BlueToken"}));
    Play({seed % 2 == 0 ? "Toggle_Local" : "Toggle_Computer", seed / 2 % 2 == 0 ? "Toggle_Classic" : "Toggle_Quick",
          AnyOf({"Button_RoundTypeToken", "Button_LocationTypeToken"})});

    EXPECT_EQ(OnTurn(), 0);
    for (int seat = 0; seat < kSeats; ++seat) {
      EXPECT_TRUE(Player(seat).HasNoTokenOnTheWay() && Player(seat).diceRow.IsEmpty());
      // Two players sit on seats 0 and 2; three take 0 to 2, and sizes 4 and 5 fill the board.
      EXPECT_EQ(Plays(seat), size == 2 ? seat % 2 == 0 : seat < size);
    }
    removalOdds_ = OneIn(3) ? kLongestMatchInFrames : 200;
    onTurn_ = 0;
    framesToSettle_ = 0;
  }

  static bool HasMark(int seat, const char* mark) { return Player(seat).myProfileParent.Find(mark).IsActive(); }
  static bool Plays(int seat) {
    return !Player(seat).myTokens.empty() && !HasMark(seat, "Image_Win") && !HasMark(seat, "Image_Left");
  }

  void Act() {
    if (!StackManager::instance->IsEmpty()) return OneIn(2) ? AnswerPanel() : void();
    // The holder of the turn comes up in 1/2 + 1/2 * 1/4 = 5/8 of the picks, so that removals
    // often hit a turn in progress.
    const int seat = OneIn(2) ? OnTurn() : Pick(kSeats);
    if (OneIn(300)) return Back();
    if (OneIn(removalOdds_) && Player(seat).removeButton.IsShowing())
      return Tap(Concat(seat, "/Button_RemovePlayerFromBoard"));
    if (Player(OnTurn()).die.diceHandller.IsInteractable()) {
      ExpectTokensAtRest();
      return Tap(kDie);
    }
    // A token that is covered by another of its stack cannot be reached.
    const int token = Pick(kTokensPerSeat);
    // Every seat is tried with the same token number, not just the one on turn; a frame in which
    // no such token can be tapped does nothing, and a later one picks again.
    for (int owner = 0; owner < kSeats; ++owner) {
      if (Plays(owner) && Player(owner).myTokens[token].body.IsInteractable())
        remote_control::Tap(TokenPath(owner, token));
    }
  }

  void AnswerPanel() {
    // Yes on this panel is how LeaveFromAnyPanel quits, so No keeps the match going until leaveAt.
    if (TopPanel() == "confirmationPanel") return Tap("Button_No");
    if (OneIn(5)) return Back();
    if (TopPanel() != kPicker) return Tap("Button_Yes");
    // Picks an entry, not a distinct value: from a row of 6, 6 and 3 the six comes up two times in
    // three.
    const std::vector<int>& row = Player(OnTurn()).diceRow.Values();
    remote_control::Tap(Concat("Panel_Buttons/", row.at(Pick(std::ssize(row)))));
  }

  void LeaveFromAnyPanel() {
    while (TopPanel() != "confirmationPanel" && TopPanel() != "gameOverPanelParent") Back();
    Tap(TopPanel() == "confirmationPanel" ? "Button_Yes" : "Button_Home");
  }

  // The turn goes to the next seat that plays, and only once its holder's roll is over or the holder is removed.
  void WatchTheTurn() {
    if (OnTurn() == onTurn_) return;
    if (!HasMark(onTurn_, "Image_Left")) {
      EXPECT_EQ(Player(onTurn_).die.diceSprite.Alpha(), Die::kDimmed);
    } else if (std::ranges::any_of(AllTokens(), &Token::IsWalkingBack)) {
      // A removal does not wait for a token that the seat had just captured.
      framesToSettle_ = kPathLength;
    }
    // Steps at least once, then passes over seats that are absent, have won or have left: with two
    // players the turn goes from 0 past 1 to 2.
    do onTurn_ = (onTurn_ + 1) % kSeats;
    while (!Plays(onTurn_));
    EXPECT_EQ(OnTurn(), onTurn_);
    for (int seat = 0; seat < kSeats; ++seat) {
      EXPECT_EQ(Player(seat).die.diceHandller.IsShowing(), seat == onTurn_);
      EXPECT_TRUE(Player(seat).diceRow.IsEmpty());
    }
  }

  // Addresses of the game's own tokens, not copies, since ExpectAtRest tells a token from the
  // others by its address.
  static std::vector<const Token*> AllTokens() {
    std::vector<const Token*> tokens;
    for (int seat = 0; seat < kSeats; ++seat) {
      for (const Token& token : Player(seat).myTokens) tokens.push_back(&token);
    }
    return tokens;
  }

  void ExpectTokensAtRest() const {
    // Above zero only while a captured token may still be walking back after a removal; PlayMatch
    // counts it down by one a frame.
    if (framesToSettle_ > 0) return;
    const std::vector<const Token*> tokens = AllTokens();
    for (const Token* token : tokens) ExpectAtRest(*token, tokens);
  }

  void ExpectAtRest(const Token& token, const std::vector<const Token*>& all) const {
    const int seat = token.myPlayer.playerId;
    const Vec2 off = token.root.Position() - rules::PointOf(seat, token.myId, token.currentPositionIndex);
    EXPECT_LT(std::hypot(off.x, off.y), 0.001f) << token.root.Name();
    EXPECT_FALSE(token.body.IsInteractable()) << token.root.Name();
    if (token.currentPositionIndex == FINAL_POSITION) return;

    // A token that is not on the way stays at a count of 1 and must have the scale of a lone
    // token.
    int together = 1;
    for (const Token* other : all) {
      if (other == &token || !token.IsOnTheWay() || other->Square() != token.Square()) continue;
      ++together;
      EXPECT_FALSE(rules::IsCaptured(other->myPlayer.playerId, seat, token.Square(), teamUp_)) << token.root.Name();
    }
    EXPECT_FLOAT_EQ(token.body.Scale(), rules::StackScale(together)) << token.root.Name();
  }

  void ExpectSilenceInTheLobby() {
    // Forgets the match's sounds, so that anything heard in the next four seconds comes from
    // something that outlived it.
    audio->played.clear();
    Wait(4);
    EXPECT_THAT(audio->played, IsEmpty());
    EXPECT_THAT(OpenPanels(), IsEmpty());
  }

  bool teamUp_ = false;
  int removalOdds_ = 1;
  int onTurn_ = 0;
  int framesToSettle_ = 0;
};

TEST_F(OfflineMatches, EndAndLeaveNothingBehind) {
  options.frameSeconds = 0.25;
  options.logLevel = LogLevel::Warning;
  // One launch serves all the matches, so whatever one leaves behind can upset the next.
  Launch();
  const Soak& soak = *Soak::instance;
  for (int64_t seed = soak.seed; seed < soak.seed + soak.offlineMatches && !HasFailure(); ++seed) {
    SCOPED_TRACE(Concat("--seed ", seed));
    PlayMatch(seed);
  }
}

}  // namespace
