// MultiPlayerManager: players who leave or finish, and the end of a match.
#include "server/wire/results.h"

#include "lobby/panels/ui_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/voice/voice_chat_controller.h"

namespace {

// Handles players who leave or finish and closes the match, solo or in teams. Events are dropped
// when IsInRoom is false, as one may still arrive after the room has been left. A "win_game" event
// lets play go on, while a result event shows its panel and then ends the match. EndMatch has to
// come last there, because it resets PEER_ID and the rest of the room state.
constexpr const char* RESPONSE_LEAVE_GAME = "response_leave_game";
constexpr const char* RESPONSE_WIN_GAME = "win_game";
constexpr const char* RESPONSE_OF_GAME_RESULT = "game_result";
constexpr const char* RESPONSE_TEAM_GAME_OVER = "resTeamGameOver";

}  // namespace

void MultiPlayerManager::SubscribeResultEvents() {
  Subscribe(RESPONSE_LEAVE_GAME, &MultiPlayerManager::ResponseLeaveGamePlay);
  Subscribe(RESPONSE_WIN_GAME, &MultiPlayerManager::ResponseWinGame);
  Subscribe(RESPONSE_OF_GAME_RESULT, &MultiPlayerManager::ResponseOfGameResult);
  Subscribe(RESPONSE_TEAM_GAME_OVER, &MultiPlayerManager::ResponseTeamGameOver);
}

void MultiPlayerManager::ResponseLeaveGamePlay(const Json& payload) {
  Log::Into();
  if (IsInRoom()) GamePlayManager::instance->PlayerLeftTheGame(payload["peer_id"].Int());
}

void MultiPlayerManager::ResponseWinGame(const Json& payload) {
  Log::Into();
  if (!IsInRoom() || !payload["status"].Bool()) return;
  const Ranking finishers(payload["winner_list"], "profile_picurl", "ResponseWinGame");
  if (finishers.rows.empty()) return Log::Error("\"winner_list\" is empty");

  GamePlayManager& match = *GamePlayManager::instance;
  // The newest finisher stands last and the winner first: with peer ids 2, 0 it is peer 0 who has
  // just finished. The check above makes back() valid.
  const int newest = finishers.peerIds.back();
  if (newest == PEER_ID) {
    match.myCurrentStatus = PlayerStatus::WIN;
    isPlayerWinTheGameAndWatchingGamePlay = true;
    // ResetMultiPlayerData leaves this flag alone, so it outlasts the match until ShowFreshBoard
    // clears it.
    if (finishers.IsLedBy(USER_ID)) isUserIsWinAtFirstRank = true;
    UIManager::instance->ShowWinnerPanel(finishers.rows);
  }
  match.PlayerWinTheGame(newest);
}

void MultiPlayerManager::ResponseOfGameResult(const Json& payload) {
  Log::Into();
  if (!IsInRoom() || !payload["status"].Bool()) return;
  const Ranking ranking(payload["game_result_list"], "profileUrl", "ResponseOfGameResult");
  if (ranking.IsLedBy(USER_ID)) isUserIsWinAtFirstRank = true;
  // The test for an empty list must precede front(). If PEER_ID is 1, a ranking of 1, 3 celebrates
  // and one of 3, 1 does not.
  const bool hasWon = !ranking.peerIds.empty() && ranking.peerIds.front() == PEER_ID;
  UIManager::instance->ShowGameOverPanel(ranking.rows, /*celebrate=*/hasWon);
  EndMatch();
}

void MultiPlayerManager::ResponseTeamGameOver(const Json& payload) {
  Log::Into();
  if (!IsInRoom() || !payload["status"].Bool()) return;
  const Ranking players(payload["data"]["userdata"], "profileUrl", "ResponseTeamGameOver");
  UIManager::instance->ShowTeamUpGameOverPanel(players.rows, payload["data"]["winner_teamid"].Text());
  EndMatch();
}

// The board stays as it is until the user goes back to the main menu.
void MultiPlayerManager::EndMatch() {
  GamePlayManager::instance->StopTurnSigns();
  VoiceChatController::instance->ResetCall();
  // Comes last, so that the steps before it still find the room's data.
  ResetMultiPlayerData();
}
