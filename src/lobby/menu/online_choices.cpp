// MainMenuCanvas: the player selection panel, and the way from it into a random room.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/board_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"

namespace {

// Takes the player from the online play button through the selection panel into a random room. The
// choices live in BoardManager, GamePlayManager and MultiPlayerManager, and the panel's controls
// are marked to match them. A connection and the absence of a stored room are required before the
// panel is filled and opened. Size and bet together decide the prize on show, so a change of
// either runs through SelectRoom. PlayButton checks the connection again, and the coins, before it
// asks to join.
constexpr std::array kRoomSizes = {2, 4};

// Halves go to the even neighbour.
int64_t PrizeOf(int bet, float factor) {
  // The bound lies inside the range of int64_t, about 9.2e18, so llrint gets a number it can
  // represent. A bet of 5 with a factor of 1.5 makes 7.5 and gives 8; with 0.5 it makes 2.5 and
  // gives 2.
  constexpr float kLargestPrize = 1e18f;
  return std::llrint(std::clamp(factor * static_cast<float>(bet), -kLargestPrize, kLargestPrize));
}

}  // namespace

void MainMenuCanvas::BindOnlineChoices() {
  menu_.Find("Button_PlayOnline").BindTap([this] { OnlinePlayButton(); });
  // Option 0 means two players and option 1 four; at() throws on an index beyond these.
  onlineSizes_.Bind([this](int option) { ChoosePlayerSize(kRoomSizes.at(option)); });
  onlineStyles_.Bind([this](int style) { ChooseTokenTypeForOnlineGamePlay(style); });
  colorSelectionPanelForOnline.Bind([this](int colour) { ChooseColor(colour); });
  onlineBets_.Bind([this](int step) { SelectRoom(step); });
  onlineChoices_.Parent().Find("Button_Play").BindTap([this] { PlayButton(); });
}

void MainMenuCanvas::OnlinePlayButton() {
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  if (AskForStoredRoom([this] { OnlinePlayButton(); })) return;
  SetPlayerSelectionPanelData();
  ui.OpenPanel(ui.playerSelectionPanel);
}

bool MainMenuCanvas::AskForStoredRoom(Action playButton) {
  const bool isRoomStored = !MultiPlayerManager::StoredRoomId().empty();
  // Keeps the tapped button's action for TakePlayButtonThatAsked, so the same path can be taken up
  // again once the stored room is settled. With no room stored, an action left from an earlier ask
  // is dropped. A true result tells the caller to stop.
  playButtonThatAsked_ = isRoomStored ? std::move(playButton) : Action();
  if (isRoomStored) MultiPlayerManager::instance->RequestPreviousRoom();
  return isRoomStored;
}

// Taking the action also empties the member, so one ask can't be resumed twice.
Action MainMenuCanvas::TakePlayButtonThatAsked() { return std::exchange(playButtonThatAsked_, {}); }

void MainMenuCanvas::SetPlayerSelectionPanelData() {
  const BoardManager& board = *BoardManager::instance;
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(false);
  GamePlayInsuranceManager::SetCurrentInsuranceTypeIntoPrefs(InsuranceType::NO_INSURANCE);
  ChooseOnlineGamePlayMode(MultiPlayerManager::instance->onlineGamePlayMode);
  ChooseColor(board.boardSpriteIndex);
  ShowOnlineTokenType();
  onlineBets_.Rewind();
  // Comes after the rewind because it ends in SelectRoom(0), which shows the prize for the bet as
  // it then stands.
  ChoosePlayerSize(board.playerSize);
}

void MainMenuCanvas::ChoosePlayerSize(int size) {
  BoardManager::instance->playerSize = size;
  onlineSizes_.Mark(size == kRoomSizes[0] ? 0 : 1);
  // The prize factor differs between two and four players, so a new size needs the prize worked
  // out again. playerSize must be stored before this, as SelectRoom reads it.
  SelectRoom(0);
}

void MainMenuCanvas::ChooseColor(int colourIndex) const {
  BoardManager::instance->boardSpriteIndex = colourIndex;
  colorSelectionPanelForOnline.Mark(colourIndex);
}

void MainMenuCanvas::SelectRoom(int step) {
  // A false from Step leaves the prize on show untouched.
  if (!onlineBets_.Step(roomSelectionArray, step)) return;
  const bool isForTwo = BoardManager::instance->playerSize == kRoomSizes[0];
  onlineBets_.ShowPrize(
      PrizeOf(selectedRoomAmount, isForTwo ? betWinValuePercentageOf2Player : betWinValuePercentageOf4Player));
}

void MainMenuCanvas::ChooseTokenTypeForOnlineGamePlay(int style) const {
  Preferences::instance->SetInt(PREFS_CURRENTTOKENTYPE, style);
  GamePlayManager::instance->currentTokenType = style == 0 ? LOCATION_TYPE_TOKEN : ROUND_TYPE_TOKEN;
  ShowOnlineTokenType();
}

void MainMenuCanvas::ShowOnlineTokenType() const {
  const TokenType type = GamePlayManager::instance->currentTokenType;
  onlineStyles_.Mark(type);
  colorSelectionPanelForOnline.ShowTokenStyle(type == ROUND_TYPE_TOKEN);
}

void MainMenuCanvas::PlayButton() const {
  // The join request goes out after the connection and the coins have passed, and the progress
  // display waits for a true from it.
  if (CheckConnectionAndCoins() && MultiPlayerManager::instance->RequestForGameJoin()) {
    UIManager::instance->ShowProgress("Joining...");
  }
}
