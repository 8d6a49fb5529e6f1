// MainMenuCanvas: the choices before a match on this device, and the way into the tutorial.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "offline/offline_game_play_manager.h"
#include "offline/tutorial_game_play_manager.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"

namespace {

using Offline = OfflineGamePlayManager;

// Sets up a match on this device from taps on the selection panel, then starts it. A choice is
// written straight into the OfflineGamePlayManager singleton and its control is marked in the same
// handler, which keeps panel and manager in step. The Local and Computer buttons settle the
// opponent and open the panel, while SetPlayerSelectionPanelDataForOffline puts in the starting
// values. The play button swaps the menu for the match screen before SetBoard runs on what was
// stored. The token style is also kept in Preferences, and the starting values read it back from
// there.
constexpr int kFewestSeats = 2;

// Looks the control up afresh on each call, so no node is held between taps. UIManager::instance
// has to exist by then, as it is dereferenced without a check.
Node Control(std::string_view name) {
  const Node panel = UIManager::instance->playerSelectionPanelForOffline;
  return panel.Find("Panel_SelectPlayer/Panel_CenterContent_VerticalLayOutGroup").Find(name);
}

// The order carries meaning: option 0 reaches the toggle handler as false (local) and option 1 as
// true (computer), and the handler marks by the same indices.
ChoiceGroup Opponents() { return {Control("Panel_SelectOpponents"), {"Toggle_Local", "Toggle_Computer"}}; }
ChoiceGroup Sizes() {
  return {Control("Panel_SelectPlayerSize"), {"Button_2Player", "Button_3Player", "Button_4Player"}};
}
ChoiceGroup Modes() { return ChoiceGroup::OfModes(Control("Panel_SelectOfflineMode")); }
ChoiceGroup Styles() { return ChoiceGroup::OfTokenStyles(Control("Panel_SelectTokenType")); }
Node ColourPanel() { return Control("colorSelectionPanelOfComputerPlayModeForOffline"); }
Node TeamUpToggle() { return Control("Panel_TeamUpModeToggleParent/Toggle_TeamUpMode"); }

void EnterScreen(const Node& screen) {
  UIManager& ui = *UIManager::instance;
  ui.CloseAllActivePanels();
  MainMenuCanvas::instance->Hide();
  screen.SetActive(true);
}

}  // namespace

void MainMenuCanvas::BindOfflineChoices() const {
  menu_.Find("Button_Local").BindTap(OfflinePlayButtonForLocalGamePlay);
  menu_.Find("Button_Computer").BindTap(OfflinePlayButtonForComputerGamePlay);
  menu_.Find("Button_Tutorial").BindTap(PlayButtonForTutorialGamePlay);

  Opponents().Bind(DoToggleOfLocalAndComputerPlayModeForOffline);
  // The tapped index becomes a seat count, so option 0 gives 2 and option 2 gives 4.
  // ChoosePlayerSizeForOffline subtracts the same constant to find the button to mark.
  Sizes().Bind([](int option) { ChoosePlayerSizeForOffline(kFewestSeats + option); });
  Modes().Bind(ChooseOfflineGamePlayMode);
  Styles().Bind(ChooseTokenTypeForOfflineGamePlay);
  ColourChoice(ColourPanel()).Bind(ChooseColorForOffline);
  TeamUpToggle().BindToggle(SelectDeselectOfflineTeamUpGamePlayMode);
  UIManager::instance->playerSelectionPanelForOffline.Find("Panel_SelectPlayer/Button_Play")
      .BindTap(PlayButtonForOffline);
}

void MainMenuCanvas::SetPlayerSelectionPanelDataForOffline() {
  ChoosePlayerSizeForOffline(kFewestSeats);
  ChooseColorForOffline(0);
  SelectDeselectOfflineTeamUpGamePlayMode(false);
  ChooseOfflineGamePlayMode(Offline::CLASSIC_MODE);
  ChooseTokenTypeForOfflineGamePlay(Preferences::instance->GetInt(PREFS_CURRENTTOKENTYPE));
  // Has to follow the token choice above, which has just written currentTokenType; copied earlier,
  // the tutorial would get the style from before.
  TutorialGamePlayManager::instance->currentTokenType = Offline::instance->currentTokenType;
}

void MainMenuCanvas::OfflinePlayButtonForLocalGamePlay() {
  DoToggleOfLocalAndComputerPlayModeForOffline(false);
  TeamUpToggle().Parent().SetActive(true);
  UIManager::instance->OpenPanel(UIManager::instance->playerSelectionPanelForOffline);
}

void MainMenuCanvas::OfflinePlayButtonForComputerGamePlay() {
  DoToggleOfLocalAndComputerPlayModeForOffline(true);
  TeamUpToggle().Parent().SetActive(false);
  // The toggle's row is hidden against the computer, so a team-up left on from local play could
  // not be switched off by the player. Clearing it here also makes the size buttons usable again.
  SelectDeselectOfflineTeamUpGamePlayMode(false);
  UIManager::instance->OpenPanel(UIManager::instance->playerSelectionPanelForOffline);
}

void MainMenuCanvas::DoToggleOfLocalAndComputerPlayModeForOffline(bool computer) {
  Offline::instance->currentGamePlayWithLocalOrComputer =
      computer ? Offline::WITH_COMPUTER_PLAYER : Offline::WITH_LOCAL_PLAYER;
  Opponents().Mark(computer ? 1 : 0);
  // Hiding the colours leaves boardSpriteIndex as it was, so a colour chosen earlier still holds
  // in a local match.
  ColourPanel().SetActive(computer);
}

void MainMenuCanvas::ChoosePlayerSizeForOffline(int seats) {
  Offline::instance->playerSize = seats;
  Sizes().Mark(seats - kFewestSeats);
}

void MainMenuCanvas::ChooseColorForOffline(int colourIndex) {
  Offline::instance->boardSpriteIndex = colourIndex;
  ColourChoice(ColourPanel()).Mark(colourIndex);
}

void MainMenuCanvas::ChooseOfflineGamePlayMode(int mode) {
  Offline::instance->offlineGamePlayMode = static_cast<Offline::OfflineGamePlayMode>(mode);
  Modes().Mark(mode);
}

void MainMenuCanvas::SelectDeselectOfflineTeamUpGamePlayMode(bool on) {
  Offline::instance->isPlayInTeamUpModeInOfflineGamePlay = on;
  TeamUpToggle().SetOn(on);
  const ChoiceGroup sizes = Sizes();
  for (const Node& button : sizes.Options()) button.SetInteractable(!on);
  // Team-up fixes the size at kSeats while its buttons are locked. Switching it off unlocks them
  // but does not bring back the earlier size: from two seats, on and off again ends at kSeats.
  if (on) ChoosePlayerSizeForOffline(kSeats);
}

void MainMenuCanvas::ChooseTokenTypeForOfflineGamePlay(int style) {
  // Style 0 gives the location token and any other number the round one. Preferences keeps the
  // number itself, while the toggle is marked by the enum's value, so the enum has to line up with
  // the order of the toggles.
  const TokenType type = style == 0 ? LOCATION_TYPE_TOKEN : ROUND_TYPE_TOKEN;
  Offline::instance->currentTokenType = type;
  Preferences::instance->SetInt(PREFS_CURRENTTOKENTYPE, style);
  Styles().Mark(type);
  ColourChoice(ColourPanel()).ShowTokenStyle(type == ROUND_TYPE_TOKEN);
}

void MainMenuCanvas::PlayButtonForOffline() {
  UIManager& ui = *UIManager::instance;
  EnterScreen(ui.offlineGamePlayParent);
  Offline::instance->SetBoard();
  // The board is set by now, so a missing connection costs the status report and not the match.
  if (!ui.CheckIsUserConnectedToInternetAndServer(false)) return;
  const bool local = Offline::instance->currentGamePlayWithLocalOrComputer == Offline::WITH_LOCAL_PLAYER;
  MultiPlayerManager::instance->RequestCurrentScreenStatus(local ? MultiPlayerManager::AT_GAMEPLAY_OFFLINE
                                                                 : MultiPlayerManager::AT_GAMEPLAY_COMPUTER);
}

void MainMenuCanvas::PlayButtonForTutorialGamePlay() {
  EnterScreen(UIManager::instance->tutorialGamePlayParent);
  TutorialGamePlayManager::instance->SetBoard();
}
