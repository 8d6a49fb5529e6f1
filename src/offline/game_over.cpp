// OfflineGamePlayManager: the ways in which a seat leaves the board, the results, and the reset.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/results/result_row.h"
#include "offline/offline_game_play_manager.h"
#include "social/chat/global_chat_manager.h"

// In quick mode one token home is as good as all four.
bool OfflineGamePlayManager::CheckIsAllTokenAtFinalPosition(const Seat& seat) const {
  return offlineGamePlayMode == QUICK_MODE || seat.CheckIsAllTokenAtFinalPosition();
}

void OfflineGamePlayManager::FinishSeatOnTurn() {
  OfflinePlayerManager& player = *currentPlayerTurn;
  if (isPlayInTeamUpModeInOfflineGamePlay) {
    player.isMyDiceUseForMovePartnerTokenInTeamUpGameMode = true;
  } else {
    player.ShowWon();
  }
  player.ResetMyDiceStorageList();
  if (offlineGamePlayMode == QUICK_MODE) player.PutAllTokensOnFinalSquare();
  CheckGameOver();
}

void OfflineGamePlayManager::CheckGameOver() {
  OfflinePlayerManager& partner = GetPlayer(currentPlayerTurn->myPartnerPlayerIndex);
  if (isPlayInTeamUpModeInOfflineGamePlay && !CheckIsAllTokenAtFinalPosition(partner)) return ChangeTurnAfterAPause();

  winPlayerList.push_back(currentPlayerTurn);
  std::erase(playerOnBoard, currentPlayerTurn);
  if (isPlayInTeamUpModeInOfflineGamePlay) {
    // One seat stands for each side in the results.
    std::erase(playerOnBoard, &partner);
    playerOnBoard.erase(playerOnBoard.begin());
  }
  CheckPlayerOnTheBoardForRemoveButtonPerformance();
  if (playerOnBoard.size() > 1) return ChangeTurnAfterAPause();

  currentPlayerTurn->EndTurn();
  winPlayerList.push_back(playerOnBoard.front());
  ShowResults();
}

void OfflineGamePlayManager::ShowResults() const {
  std::vector<ResultRow> ranking;
  for (const OfflinePlayerManager* player : winPlayerList) ranking.push_back({.userName = player->Name()});
  UIManager::instance->ShowGameOverPanel(ranking, /*celebrate=*/!winPlayerList.front()->IsComputer());
}

void OfflineGamePlayManager::OpenRemovePlayerConfirmationPanel(OfflinePlayerManager& player) {
  const Node card = removePlayerConfirmationPanelRef.Find("Panel_RemoveConfirmationDialogue");
  card.Find("Text_Message").SetText("Are you sure you want to remove " + player.Name());
  card.Find("Button_Yes").SetTap([this, &player] {
    UIManager::instance->CloseCurrentActivePanel();
    // A move goes on behind the question, and a finish meanwhile may have taken the offer back.
    if (player.removeButton.IsActive()) RemovePlayerFromTheGamePlay(player);
  });
  UIManager::instance->OpenPanel(removePlayerConfirmationPanelRef);
}

void OfflineGamePlayManager::RemovePlayerFromTheGamePlay(OfflinePlayerManager& player) {
  player.ShowRemoved();
  std::erase(playerOnBoard, &player);
  CheckPlayerOnTheBoardForRemoveButtonPerformance();
  if (&player != currentPlayerTurn) return;

  turn_.CancelAll();
  valuePicker_.CloseIfOpen();
  ChangeTurn();
}

void OfflineGamePlayManager::CheckPlayerOnTheBoardForRemoveButtonPerformance() {
  if (playerOnBoard.size() > 2) return;
  for (const OfflinePlayerManager* player : playerOnBoard) player->removeButton.SetActive(false);
}

void OfflineGamePlayManager::ResetOfflineGamePlayThings() {
  turn_.CancelAll();
  // An invitation or an expired session can end the match from above these panels, whose buttons would act on it.
  for (const Node& panel :
       {valuePicker_.panel, removePlayerConfirmationPanelRef, boosts_.powerUpDicePanelParentForOfflineGamePlay}) {
    UIManager::instance->ClosePanelIfOpen(panel);
  }
  MainMenuCanvas::instance->SelectDeselectOfflineTeamUpGamePlayMode(false);
  for (OfflinePlayerManager& player : allPlayers) player.ResetOfflinePlayerThings();
  boosts_.ResetBoosts();
  GlobalChatManager::instance->ClearFriendListOfGlobalChat();
  winPlayerList.clear();
  playerOnBoard.clear();
  currentPlayerTurn = nullptr;
}
