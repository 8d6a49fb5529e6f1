// MultiPlayerManager: the weekly leagues and the share-and-earn contest.
#include "lobby/leagues/league_manager.h"
#include "lobby/leagues/share_and_earn_cash_manager.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "server/wire/leaderboard.h"

namespace {

// The strings here are matched against the event names the server sends, so their spelling is part
// of the protocol and must stay as it is, odd or not.
constexpr const char* RESPONSE_LEADERBOARD_DATA = "response_ledgeleaderbourd";
constexpr const char* RESPONSE_OF_LEAGUE_WINNER_BONUS = "ledge_winner";
constexpr const char* RESPONSE_OF_ADD_WHATSAPP_SHARE = "response_add_wappshare";
constexpr const char* RESPONSE_OF_GET_SHARE_AND_EARN_CASH_WINNER_LIST = "response_getwinner";

// The leagues' messages, unlike all others, are percent-encoded.
std::string LeagueMessage(const Json& answer) { return PercentDecoded(answer["message"].Text()); }

}  // namespace

void MultiPlayerManager::SubscribeLeagueEvents() {
  Subscribe(RESPONSE_LEADERBOARD_DATA, &MultiPlayerManager::ResponseOfLeaderBoardData);
  Subscribe(RESPONSE_OF_LEAGUE_WINNER_BONUS, &MultiPlayerManager::ResponseLeagueWinnerBonus);
  Subscribe(RESPONSE_OF_ADD_WHATSAPP_SHARE, &MultiPlayerManager::ResponseAddWhatsAppShare);
  Subscribe(RESPONSE_OF_GET_SHARE_AND_EARN_CASH_WINNER_LIST,
            &MultiPlayerManager::ResponseGetShareAndEarnCashWinnerList);
}

// Returns whether or not anything was sent. The rows arrive later, in ResponseOfLeaderBoardData,
// which also opens the panel.
void MultiPlayerManager::RequestForLeaderBoardData() {
  Log::Into();
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  // Both lists are emptied before the request goes out, so rows of an earlier answer cannot mix
  // with the new ones. They stay empty if the request is not sent or is refused.
  MainMenuCanvas::ClearLeaderBoardPanelGlobalListContent();
  MainMenuCanvas::ClearLeaderBoardPanelFbFriendsContent();
  // The progress panel is shown only when Emit reports success. The answer is what closes it here,
  // so showing it for an unsent request would leave it waiting for nothing.
  if (Emit("request_ledgeleaderbourd", {{"user_id", USER_ID}, {"ledge_id", myData.currentLeague}})) {
    ui.ShowProgress("Fetching Data..");
  }
}

void MultiPlayerManager::ResponseOfLeaderBoardData(const Json& answer) {
  Log::Into();
  UIManager& ui = *UIManager::instance;
  // Closed before the status is looked at, so that a refusal ends the wait as well.
  ui.CloseProgress();
  if (!answer["status"].Bool()) return ui.ShowMessage(LeagueMessage(answer));

  const Leaderboard board = Leaderboard::Decode(answer);
  LeagueManager& leagues = *LeagueManager::instance;
  // The league is the one stored in myData, the same value the request sent as "ledge_id". The
  // answer supplies the end time and the prizes.
  leagues.SetLeagueInfoPanelInLeaderBoardPanel(LeagueManager::GetLeagueFromId(myData.currentLeague), board.endsAt,
                                               board.prizes);
  MainMenuCanvas::SetBottomSideOwnRankDataInLeaderBoardPanel(board.ownRank, board.ownCoins);
  for (const LeagueOverview& league : board.overview) leagues.SetLeagueOverviewPanelInLeagueInfoPanel(league);
  leagues.SetDataOnLeagueLeaderBoardLastWeekResultListPanel(board.lastWeek);
  MainMenuCanvas::SetDataOnLeaderBoardGlobalListPanel(board.global);
  MainMenuCanvas::SetFbFriendsListOnLeaderBoard(board.friends);
  // Opened last, once every section has been filled, so the user does not see a half-built panel.
  ui.OpenPanel(ui.leaderBoardPanel);
}

void MultiPlayerManager::ResponseLeagueWinnerBonus(const Json& answer) {
  Log::Into();
  UIManager& ui = *UIManager::instance;
  // A bonus or roll answered at the same sign-in is still to be seen under the prize.
  ui.CloseAllAboveAResult();
  if (!answer["status"].Bool()) return ui.ShowMessage(LeagueMessage(answer));

  // The new balances are taken only after the status check, so a refused bonus leaves them as they
  // were.
  TakeBalances(answer);
  LeagueManager::instance->SetLeagueWinnerBonusPanel(LeagueMessage(answer), answer["ledge_win_val"].Text(),
                                                     RewardKind{answer["ledge_coin_diamond"].Int()},
                                                     answer["win_ledge_id"].Int());
}

// Returns what Emit returns, so the caller learns whether the request went out, not whether the
// number was accepted.
bool MultiPlayerManager::RequestAddWhatsAppShare(const std::string& mobileNumber) {
  Log::Into();
  return Emit(
      "request_add_wappshare",
      {{"user_id", USER_ID}, {"user_name", myData.userName}, {"mobile_no", mobileNumber}, {"reward_flag_type", 0}});
}

void MultiPlayerManager::ResponseAddWhatsAppShare(const Json& answer) {
  Log::Into();
  ShareAndEarnCashManager& contest = *ShareAndEarnCashManager::instance;
  // The flag follows the status both ways: a refusal sets it to false. It is then saved to the
  // preferences and passed to the menu button, so all three agree before any message is shown.
  myData.isWhatsAppShareUsed = answer["status"].Bool();
  SetMyDataIntoPrefs();
  contest.EnableOrDisableShareAndEarnCashButtonOnMainMenu(myData.isWhatsAppShareUsed);
  if (!ShowIfRefused(answer)) contest.ShowNumberAccepted(answer["message"].Text());
}

void MultiPlayerManager::RequestGetShareAndEarnCashWinnerList() {
  Log::Into();
  UIManager& ui = *UIManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  if (Emit("request_getwinner", Json::Object())) ui.ShowProgress("Loading...");
}

void MultiPlayerManager::ResponseGetShareAndEarnCashWinnerList(const Json& answer) {
  Log::Into();
  ShareAndEarnCashManager& contest = *ShareAndEarnCashManager::instance;
  UIManager::instance->CloseProgress();
  // The old winners are cleared ahead of the refusal check, so a refused request leaves an empty
  // list rather than a stale one.
  contest.ClearShareAndEarnCashWinnerList();
  if (ShowIfRefused(answer)) return;

  const Json data = answer["data"];
  contest.ShowWinners(data["month"].Text() + ", " + data["year"].Text(),
                      ContestWinner::DecodeList(data["winner_list"]));
}
