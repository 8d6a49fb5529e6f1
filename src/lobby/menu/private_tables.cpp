// MainMenuCanvas: the entries to play with friends and in teams, creating a private table, and joining by a code.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/board_manager.h"
#include "match/rules.h"
#include "platform/log.h"
#include "platform/text.h"
#include "server/multi_player_manager.h"
#include "social/user_manager.h"

namespace {

// The keypad's keys besides the digits.
constexpr int kClearKey = -1;
// Both special keys are negative, so they can't collide with the digits 0 to 9, which stand for
// themselves.
constexpr int kBackspaceKey = -2;

// The code's own form is looked at first: a team room code goes to the team request even with the
// team-up flag off. For other codes the flag picks the request.
bool RequestToJoin(const std::string& code) {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  if (IsTeamRoomCode(code)) return server.RequestJoinTeamFriendRoom(code);
  return TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay() ? server.RequestTeamJoin(code)
                                                                 : server.RequestForJoinFriendRoom(code);
}

// The toggle goes with its panel. In a room the flag is the room's.
void LeavePlayWithFriendsPanel() {
  if (UIManager::instance->CurrentScreen() != Screen::Lobby) return;
  Log::Debug("======> Clear SendRequestRef ");
  UserManager::instance->ForgetPendingChallenge();
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(false);
}

}  // namespace

void MainMenuCanvas::BindPrivateTables() {
  UIManager& ui = *UIManager::instance;
  menu_.Find("Button_PlayWithFriends").BindTap([this] { PlayWithFriendsButton(); });
  menu_.Find("Button_TeamUp").BindTap([this] { TeamUpPlayButton(); });

  friendBets_.Bind([this](int step) { ChooseBetForPlayWithFriends(step); });
  teamUpToggle_.BindToggle(TeamUpModeManager::SetTeamUpModeInOnlineGamePlay);
  friendsCard_.Find("Button_Play").BindTap([this] { CreateTableForPlayWithFriends(); });
  // The capture refers to the UIManager object and not to the local name, so it stays valid after
  // this method returns for as long as that object lives.
  friendsCard_.Find("Button_Join").BindTap([&ui] { ui.OpenPanel(ui.joinCreatedRoomPanel); });
  ui.SetPanelRules(ui.playWithFriendsPanel,
                   {.setUp = [this] { SetUpPlayWithFriendsPanel(); }, .closedAlone = LeavePlayWithFriendsPanel});

  BindCodeKeypad();
  // Opening the panel acts like a press of the clear key, so a code typed on an earlier visit is
  // gone.
  ui.SetPanelRules(ui.joinCreatedRoomPanel, {.setUp = [this] { InputKeyFromCustomKeyBoard(kClearKey); }});
}

void MainMenuCanvas::BindCodeKeypad() {
  const auto bind = [this](const std::string& name, int key) {
    // The key is captured by value because the parameter no longer exists when the tap comes.
    joinCard_.Find("Panel_Keypad/" + name).BindTap([this, key] { InputKeyFromCustomKeyBoard(key); });
  };
  // The button's name and its key come from the same number: Button_7 sends 7.
  for (int digit = 0; digit <= 9; ++digit) bind(Concat("Button_", digit), digit);
  bind("Button_Clear", kClearKey);
  bind("Button_Backspace", kBackspaceKey);
  joinCard_.Find("Button_JoinRoom").BindTap([this] { JoinCreatedTable(); });
  enterRoomCodeForJoinRoomInputField.BindSubmit([this] { JoinCreatedTable(); });
}

void MainMenuCanvas::TeamUpPlayButton() {
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  // Asked as the online play button asks: a room given up leads to the player selection, a running match comes back.
  if (AskForStoredRoom([this] { OnlinePlayButton(); })) return;
  TeamUpModeManager::instance->SetTeamUpSelectionPanelData();
  ui.OpenPanel(ui.teamUpSelectionPanelParent);
}

void MainMenuCanvas::PlayWithFriendsButton() {
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  GamePlayInsuranceManager::SetCurrentInsuranceTypeIntoPrefs(InsuranceType::NO_INSURANCE);
  // The stored action runs this method again from the top, so the connection and the stored room
  // are checked anew before the panel opens.
  if (AskForStoredRoom([this] { PlayWithFriendsButton(); })) return;

  teamUpToggle_.SetOn(false);
  // The flag is written along with the toggle, so the two agree whatever the last visit left in
  // either.
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(false);
  ChooseOnlineGamePlayMode(MultiPlayerManager::instance->onlineGamePlayMode);
  friendBets_.Rewind();
  // Follows the rewind, so the bet on show belongs to the position just reset.
  ChooseBetForPlayWithFriends(0);
  ui.OpenPanel(ui.playWithFriendsPanel);
}

// Whoever has come to challenge a friend needs a table of their own.
void MainMenuCanvas::SetUpPlayWithFriendsPanel() const {
  // The flag is read when the panel is set up, so the text and the button for joining by code
  // appear or vanish together on each opening.
  const bool mayJoin = !UserManager::instance->isSendRequestForGamePlayFromTheHomeScreen;
  for (const char* name : {"Text_HaveAPrivateTableCode", "Button_Join"}) friendsCard_.Find(name).SetActive(mayJoin);
}

// Unlike SelectRoom, this steps through the friends' own bet list and works out no prize.
void MainMenuCanvas::ChooseBetForPlayWithFriends(int step) { friendBets_.Step(friendRoomSelectionArray, step); }

void MainMenuCanvas::CreateTableForPlayWithFriends() const {
  if (!CheckConnectionAndCoins()) return;
  // Size and colour are fixed for a private table. They overwrite the fields that the random
  // room's panel also uses, and do so before the request goes out.
  BoardManager::instance->playerSize = kSeats;
  BoardManager::instance->boardSpriteIndex = 0;
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  const bool isSent = TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay()
                          ? server.RequestCreateTeamFriendRoom()
                          : server.RequestCreatePlayWithFriendRoom();
  // Without a true from the request no progress display comes up, and the panel stays as it was.
  if (isSent) UIManager::instance->ShowProgress("Creating Room...");
}

void MainMenuCanvas::InputKeyFromCustomKeyBoard(int key) const {
  // The field's text is the sole state of the keypad: it is read, changed and written back. From
  // "12", key 7 gives "127", backspace then gives "12" and clear gives an empty text.
  std::string code = enterRoomCodeForJoinRoomInputField.Text();
  if (key == kClearKey) {
    code.clear();
  } else if (key != kBackspaceKey) {
    // Whatever is not one of the two special keys is appended as its decimal digits, so bind must
    // pass single digits.
    code += ToText(key);
  } else if (!code.empty()) {
    // Reached just with text present, since pop_back on an empty string is undefined; backspace on
    // an empty field changes nothing.
    code.pop_back();
  }
  enterRoomCodeForJoinRoomInputField.SetText(code);
}

void MainMenuCanvas::JoinCreatedTable() const {
  UIManager& ui = *UIManager::instance;
  const std::string code = enterRoomCodeForJoinRoomInputField.Text();
  // The Enter key must not reach the field from under the next panel.
  enterRoomCodeForJoinRoomInputField.SetFocus(false);
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  // The connection is checked before this, so a player who is offline with an empty field gets no
  // message about the code.
  if (code.empty()) return ui.ShowMessage("Please enter room code..");
  if (RequestToJoin(code)) ui.ShowProgress("Joining...");
}
