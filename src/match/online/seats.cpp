// GamePlayManager: the match screen's controls, and the way from a peer id to a seat and its tokens.
#include <algorithm>

#include "lobby/panels/ui_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

namespace {

constexpr float kDieScale = 0.1934518f;

Node UpperButton(std::string_view name) {
  return UIManager::instance->gamePlayParent.Find("Canvas_GamePlay/Panel_UpperPanel").Find(name);
}

}  // namespace

// The tap handlers keep `this`, so the manager must stay at one address for as long as the board
// and the buttons can be tapped.
GamePlayManager::GamePlayManager()
    : board(UIManager::instance->gamePlayParent, {.manager = "GamePlayManager",
                                                  .dieScale = kDieScale,
                                                  .isTeamUp = TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay}),
      valuePicker(UIManager::PanelNamed("tokenMovablePossibilitiesOptionsDicesParentPanelOfOnlineGamePlay")),
      backButtonOnUpperPanelInGamePlay(UpperButton("Button_Back")),
      roomInfoButton(UpperButton("Button_RoomInfo")) {
  board.onDieTapped = [this](Seat&) { DiceTapped(); };
  board.onTokenTapped = [this](Token& token) { TappTokenByUser(token); };
  AutoMoveButton().BindTap([this] {
    MultiPlayerManager::instance->RequestChangeStatusOfAutoMove();
    // The spinner also stops the button from taking taps, so a second request can't go out before
    // SetAutomaticPlay brings the answer and ends it.
    DoAutoMoveButtonClickProgressBarAnimation(true);
  });

  UIManager& ui = *UIManager::instance;
  backButtonOnUpperPanelInGamePlay.BindTap([&ui] { ui.OpenPanel(ui.confirmationPanel); });
  roomInfoButton.BindTap([&ui] { ui.OpenPanel(ui.roomInfoPanel); });
  BindRoomCodePanel();
}

void GamePlayManager::Update(float /*seconds*/) {
  UIManager& ui = *UIManager::instance;
  // The order matters: the back key is asked for only while the match screen is active, so other
  // screens still get theirs.
  if (ui.gamePlayParent.IsActive() && FrameLoop::instance->TakeBackKey()) {
    ui.HandleBackKeyInMatch(MultiPlayerManager::instance->isEnableOrDisableBackButtonForTheUser);
  }
}

bool GamePlayManager::IsQuickMode() {
  return MultiPlayerManager::instance->onlineGamePlayMode == OnlineGamePlayMode::QUICK_MODE;
}

// Gives null for a peer without a seat. The handlers of server events test for that and drop the
// event.
PlayerManager* GamePlayManager::PlayerOfPeer(int peerId) {
  const int seat = GetPlayerId(peerId);
  if (seat != GlobalStorage::kNoSeat) return &GetPlayer(seat);
  Log::Error("Peer ", peerId, " has no seat");
  return nullptr;
}

Token* GamePlayManager::GetToken(int playerId, int tokenId) {
  std::deque<Token>& tokens = GetPlayer(playerId).myTokens;
  // Only an empty list gives null, which TokenTapped treats as a move that doesn't fit. With
  // tokens present, an id out of range makes `at` throw. The pointer leads into the seat's own
  // list and is good only while that list stands.
  if (!tokens.empty()) return &tokens.at(tokenId);
  UIManager::PrintCustomExceptionMessageForInformation(
      "GamePlayManager", "GetToken", "831",
      Concat("myToken List Count Is 0, Passed PlayerId = ", playerId, " & TokenId = ", tokenId, " & Count = 0"));
  return nullptr;
}

// Picks the table by room size and the row by peer. In a room of two, peer 1 gets row 1 of table
// 0, while peer 2 is refused and the former mapping stays. Rooms of any other size use table 1.
void GamePlayManager::SetMappingArray(int peerId, int playerSize) {
  const bool ofTwo = playerSize == 2;
  if (peerId < 0 || peerId >= (ofTwo ? 2 : kSeats)) return Log::Error("No peer ", peerId, " in a room of ", playerSize);
  mappingArray = GlobalStorage::playerMapping.at(ofTwo ? 0 : 1).at(peerId);
}

// The mapping is indexed by peer and holds seats. The range test comes first, so a bad id from the
// server gives kNoSeat and not an exception.
int GamePlayManager::GetPlayerId(int peerId) const {
  return peerId >= 0 && peerId < kSeats ? mappingArray.at(peerId) : GlobalStorage::kNoSeat;
}

// The inverse of GetPlayerId, by search: were the mapping 2, 3, 0, 1, seat 0 would give peer 2. A
// seat that isn't in the mapping gives -1.
int GamePlayManager::GetPeerId(int playerId) const {
  const auto* entry = std::ranges::find(mappingArray, playerId);
  return entry == mappingArray.end() ? -1 : static_cast<int>(entry - mappingArray.begin());
}
