// UIManager: the yes-or-no question of each screen, and the way back from a match to the main menu.
#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/stack_manager.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "lobby/store/admob_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "lobby/team_up/team_up_mode_manager.h"
#include "match/online/game_play_manager.h"
#include "offline/offline_game_play_manager.h"
#include "offline/tutorial_game_play_manager.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"
#include "social/user_manager.h"
#include "social/voice/voice_chat_controller.h"

// Puts the yes-or-no question that fits the current screen and carries out the answer. In the
// lobby a yes leaves the team or quits; elsewhere it follows an accepted challenge or leaves the
// match. Leaving sends the request to the server first, then BackToTheMainMenu resets whichever
// match screens are active and calls for the interstitial. The lobby returns in
// InterstitialCloseBackButtonOfflineGamePlayClose, which hides the online screen that was left
// standing until then. The tutorial has a shorter way back of its own, without an interstitial.
void UIManager::BindConfirmation() {
  confirmationPanel.Find("Panel_PanelImage/Button_Yes").BindTap([this] { UserConfirmation(true); });
  confirmationPanel.Find("Panel_PanelImage/Button_No").BindTap([this] { UserConfirmation(false); });
}

void UIManager::AskForConfirmation() {
  const auto ask = [this](const char* title, const char* question) {
    confirmationMessageTitleTextRef.SetText(title);
    confirmationMessageTextRef.SetText(question);
  };
  switch (CurrentScreen()) {
    case Screen::Online: return ask("Leave?", "Are you sure you want to leave room?");
    case Screen::Offline: return ask("Leave?", "Are you sure you want to leave game?");
    // Any screen but the two match screens gets the quit question, so the lobby is covered here.
    default: return ask("Quit?", "Are you sure you want to quit?");
  }
}

// With no panel open, the key asks to leave or, if mayAskToLeave is false, does nothing. With one
// open, the results are tested before the general case, since they need more than closing.
void UIManager::HandleBackKeyInMatch(bool mayAskToLeave) {
  if (StackManager::instance->IsEmpty()) {
    if (mayAskToLeave) OpenPanel(confirmationPanel);
  } else if (IsOnTop(gameOverPanelParent) || IsOnTop(gameOverTeamUpModePanelParent)) {
    // The results stand for a finished match, so the key goes through LeaveResults and does not
    // just close the panel on top.
    LeaveResults();
  } else if (!TopPanelBlocksBackKey(CurrentScreen())) {
    CloseCurrentActivePanel();
  }
}

void UIManager::UserConfirmation(bool confirm) {
  UserManager& users = *UserManager::instance;
  // A copy, because ForgetPendingChallenge runs below before the challenge is used to join.
  const std::optional<UserNotificationData> acceptedChallenge = users.acceptedChallenge;
  // The question goes first, so that whatever the answer opens stays open.
  CloseCurrentActivePanel();
  if (!confirm) return users.ForgetPendingChallenge();

  if (CurrentScreen() == Screen::Lobby) {
    // Inside a team a yes means leaving the team; the game quits just when LeaveTeam returns
    // false.
    if (!TeamUpModeManager::instance->LeaveTeam()) QuitGame();
  } else if (acceptedChallenge) {
    users.ForgetPendingChallenge();
    UserManager::JoinFromMatch(*acceptedChallenge);
  } else {
    LeaveMatch();
    // Waits until LeaveMatch is through, so the old match's data is reset before the panel for
    // friends is prepared.
    if (users.isSendRequestForGamePlayFromTheHomeScreen) MainMenuCanvas::instance->PlayWithFriendsButton();
  }
}

void UIManager::QuitGame() {
  Log::Debug("Game Quit");
  Device::instance->Quit();
}

void UIManager::LeaveMatch() {
  Log::Debug("Close The GamePlay, Send Leave Game Request, BackToTheMainMenu");
  // Sent before BackToTheMainMenu, which resets the multiplayer data of an online match.
  MultiPlayerManager::instance->LeaveRoom();
  BackToTheMainMenu();
}

void UIManager::BackToTheMainMenu() {
  Log::Debug("BackToTheMainMenu");
  if (gamePlayParent.IsActive()) EndOnlineMatch();
  EndPlayOnThisDevice();
  AdmobManager::instance->ShowInterstitial();
  SoundManager::instance->StopLoop();
  Device::instance->ReturnFreedMemory();
}

// The screen itself stays, behind the interstitial.
void UIManager::EndOnlineMatch() {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  // The winner's leave request has to precede ResetMultiPlayerData at the end of this method.
  if (server.isPlayerWinTheGameAndWatchingGamePlay) server.RequestWinGameLeave();
  GamePlayManager::instance->ResetGamePlayThings();
  VoiceChatController::instance->ResetCall();
  server.ResetMultiPlayerData();
}

void UIManager::EndPlayOnThisDevice() {
  if (offlineGamePlayParent.IsActive()) EndOfflineMatch();
  if (tutorialGamePlayParent.IsActive()) EndTutorial();
}

void UIManager::EndOfflineMatch() {
  offlineGamePlayParent.SetActive(false);
  OfflineGamePlayManager::instance->ResetOfflineGamePlayThings();
  // The match is already hidden and reset here, so being offline skips just the report that the
  // player is home again. It answers the status sent by PlayButtonForOffline.
  if (!CheckIsUserConnectedToInternetAndServer(false)) return;
  MultiPlayerManager::instance->RequestCurrentScreenStatus(MultiPlayerManager::AT_HOME);
}

void UIManager::EndTutorial() {
  tutorialGamePlayParent.SetActive(false);
  TutorialGamePlayManager::instance->ResetTutorialGamePlayThings();
}

void UIManager::BackToTheHomeFromTutorial() {
  Log::Into();
  // Records in the preferences that the tutorial has been played, ahead of the teardown.
  Preferences::instance->SetInt(PREFS_CHECK_PLAY_GAME_TUTORIAL, 1);
  EndTutorial();
  ShowLobby();
}

void UIManager::InterstitialCloseBackButtonOfflineGamePlayClose() {
  // Hides the online screen that EndOnlineMatch left active; an offline match has hidden its own
  // already.
  gamePlayParent.SetActive(false);
  ShowLobby();
  Log::Debug("HERE WE HAVE TO PUT RATE US DIALOGUE");
  // Runs after ShowLobby, so that the dialogue opens over the lobby and not over the match just
  // left.
  MainMenuCanvas::instance->CheckAllowToShowRateUsDialogue();
  GamePlayInsuranceManager::instance->StartCoroutineForRequestInsuranceReward();
}

// Free coins and the daily dice are decided anew on each return, as time has passed during play.
void UIManager::ShowLobby() {
  mainMenuCanvasParent.SetActive(true);
  MainMenuCanvas::instance->DoInviteButtonPlusIconAnimation(true);
  DecideFreeCoinsAvailableOrNot();
  LuckyDiceManager::instance->DecideFreeDailyLuckyDiceAvailableOrNot();
}
