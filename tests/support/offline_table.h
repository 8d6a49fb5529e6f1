// The steps of a test that plays an offline match, on top of `GameTest` or a fixture made from it.
#pragma once

#include <array>
#include <initializer_list>

#include "offline/offline_game_play_manager.h"
#include "support/game_test.h"

using Indexes = std::array<int, kTokensPerSeat>;

template <typename Fixture>
class OfflineTable : public Fixture {
 protected:
  static constexpr const char* kDie = "DiceHandller";
  static constexpr const char* kPicker = "tokenMovablePossibilitiesOptionsDicesParentPanelOfOfflineGamePlay";

  // Taps an entry of the menu, then its choices, then Play.
  void Play(std::initializer_list<std::string> taps) {
    for (const std::string& path : taps) this->Tap(path);
    this->Tap("Button_Play");
  }

  void Leave() {
    this->Back();
    this->Tap("Button_Yes");
  }

  static OfflinePlayerManager& Player(int seat) { return OfflineGamePlayManager::instance->GetPlayer(seat); }
  static int OnTurn() { return OfflineGamePlayManager::instance->SeatOnTurn()->playerId; }
  static std::string TokenPath(int seat, int token) {
    return Concat(seat, "_Token", token, "/Token ", token, "_Sprite");
  }

  static Indexes Where(int seat) {
    Indexes indexes{};
    for (const Token& token : Player(seat).myTokens) indexes.at(token.myId) = token.currentPositionIndex;
    return indexes;
  }

  static void Place(int seat, Indexes indexes) {
    for (Token& token : Player(seat).myTokens) token.PlaceAt(indexes.at(token.myId));
    for (const Token& token : Player(seat).myTokens) Player(seat).board.CheckTokenOnSameSquare(token.Square(), seat);
  }

  // Runs until a person may roll or the match is over.
  void WaitForDie() {
    ASSERT_TRUE(this->WaitUntil([] { return Fixture::CanTap(kDie) || Fixture::TopPanel() == "gameOverPanelParent"; }));
  }

  // Each roll waits for the die, taps it and lets it come to rest.
  void Roll(std::initializer_list<int> values) {
    for (const int value : values) {
      WaitForDie();
      this->dice->rolls.push_front(value);
      this->Tap(kDie);
      this->Wait(0.41);
    }
  }
};
