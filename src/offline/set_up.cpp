// OfflineGamePlayManager: the screen's buttons, and laying the table for a match.
#include "lobby/panels/ui_manager.h"
#include "lobby/profile/avatars.h"
#include "offline/offline_game_play_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/text.h"
#include "social/chat/global_chat_manager.h"

namespace {

constexpr const char* kComputerPicture = "avatar:🤖:#DCE8FF";
constexpr const char* kModeText = "Panel_RoomInfo/Image_GamePlayModeBack/Text_GamePlayMode";

}  // namespace

// Members are initialized in the order of their declaration: the board is built from the screen,
// and the seats from the board. Team-up is passed as a function, not a value, because the menu may
// change it before each match.
OfflineGamePlayManager::OfflineGamePlayManager()
    : screen_(UIManager::instance->offlineGamePlayParent),
      board_(screen_, {.manager = "OfflineGamePlayManager",
                       .dieScale = Die::kOfflineScale,
                       .shrinksCrowds = true,
                       .isTeamUp = [this] { return isPlayInTeamUpModeInOfflineGamePlay; }}),
      roomInfoPanelOfOfflineGamePlay(UIManager::PanelNamed("roomInfoPanelOfOfflineGamePlay")),
      valuePicker_(UIManager::PanelNamed("tokenMovablePossibilitiesOptionsDicesParentPanelOfOfflineGamePlay")),
      removePlayerConfirmationPanelRef(UIManager::PanelNamed("removePlayerConfirmationPanelRef")) {
  board_.onDieTapped = [this](Seat&) { DiceTapped(); };
  board_.onTokenTapped = [this](Token& token) { TappTokenByUser(token); };
  // The captured reference stays valid because the seats live in a fixed array of this manager.
  for (OfflinePlayerManager& player : allPlayers) {
    player.removeButton.BindTap([this, &player] { OpenRemovePlayerConfirmationPanel(player); });
  }

  UIManager& ui = *UIManager::instance;
  // The tap outlives this call, so the panel is captured by value.
  const auto bindOpener = [&ui](const Node& button, const Node& panel) {
    button.BindTap([&ui, panel] { ui.OpenPanel(panel); });
  };
  bindOpener(screen_.Find("Panel_UpperPanel/Button_Back"), ui.confirmationPanel);
  bindOpener(screen_.Find("Panel_UpperPanel/Button_RoomInfo"), roomInfoPanelOfOfflineGamePlay);
}

void OfflineGamePlayManager::Update(float) {
  if (screen_.IsActive() && FrameLoop::instance->TakeBackKey()) UIManager::instance->HandleBackKeyInMatch();
}

// The seats are appended to playerOnBoard, so it must be empty on entry, as
// ResetOfflineGamePlayThings leaves it. StartGame comes last because it takes the first seat of
// that list.
void OfflineGamePlayManager::SetBoard() {
  board_.SetColor(boardSpriteIndex);
  for (int place = 0; place < playerSize; ++place) InitializePlayerOnBoard(place);
  boosts_.Offer(IsAgainstComputer());
  SetRoomInfoDataToRoomInfoPanelInOfflineGamePlay();
  GlobalChatManager::instance->StartCoroutineForDrawUIOfFriendListInGamePlayForGlobalChat();
  StartGame();
}

void OfflineGamePlayManager::InitializePlayerOnBoard(int place) {
  // Two players at places 0 and 1 get seats 0 and 2; three get seats 0, 1 and 2. Seats thus enter
  // the list in rising order, which the search in ChangeTurn depends on.
  OfflinePlayerManager& player = GetPlayer(rules::SeatAt(place, playerSize));
  playerOnBoard.push_back(&player);
  player.SetUp(rules::ColorOf(player.playerId, boardSpriteIndex), currentTokenType);
  // In quick mode the home column stays locked until the seat's first capture, when KillTokens
  // breaks the lock.
  player.homeLock.SetLocked(offlineGamePlayMode == QUICK_MODE);
  // Removal is offered only where at least two seats would still play on and no partner would be
  // left alone.
  player.removeButton.SetActive(!IsAgainstComputer() && playerSize > 2 && !isPlayInTeamUpModeInOfflineGamePlay);

  if (IsAgainstComputer() && place > 0) {
    player.SetPlayerProfileOnTheBoard(OfflinePlayerManager::COMPUTER_PLAYER, NameAt(place), kComputerPicture);
  } else {
    player.SetPlayerProfileOnTheBoard(OfflinePlayerManager::LOCAL_PLAYER, NameAt(place), BuiltInAvatar(place + 1));
  }
}

// Names go by place, not seat: a lone computer opponent sits on seat 2 but is "Computer 1". In
// team-up, places 0 and 2 are Team A, which agrees with PartnerOf.
std::string OfflineGamePlayManager::NameAt(int place) const {
  if (IsAgainstComputer()) return place == 0 ? "You" : Concat("Computer ", place);
  if (isPlayInTeamUpModeInOfflineGamePlay) return place % 2 == 0 ? "Team A" : "Team B";
  return Concat("Player ", place + 1);
}

void OfflineGamePlayManager::SetRoomInfoDataToRoomInfoPanelInOfflineGamePlay() const {
  UIManager& ui = *UIManager::instance;
  const bool quick = offlineGamePlayMode == QUICK_MODE;
  const Node modeText = roomInfoPanelOfOfflineGamePlay.Find(kModeText);
  const Node rulesPanel = quick ? ui.quickGamePlayModeRulesInfoPanelParent : ui.classicGamePlayModeRulesInfoPanelParent;
  modeText.SetText(quick ? "Mode : Quick" : "Mode : Classic");
  modeText.Find("Button_GamePlayModeInfo").SetTap([&ui, rulesPanel] { ui.OpenPanel(rulesPanel); });
  roomInfoPanelOfOfflineGamePlay
      .Find("Panel_RoomInfo/Image_GamePlayWithLocalOrComputerBack/Text_GamePlayWithLocalOrComputer")
      .SetText(IsAgainstComputer() ? "With : Computer" : "With : Local");
}

// Place 0 is a person in either kind of match, so offering the die is enough and no computer tap
// needs to be scheduled.
void OfflineGamePlayManager::StartGame() {
  currentPlayerTurn = playerOnBoard.front();
  currentPlayerTurn->OfferDie();
}
