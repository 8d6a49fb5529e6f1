// MainMenuCanvas: the two lists of the leaderboard, and the user's own rank below them.
#include "server/wire/leaderboard.h"

#include "lobby/leagues/league_manager.h"
#include "lobby/leagues/ranking_list.h"
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

namespace {

constexpr int kFriendsTab = 0;
constexpr int kGlobalTab = 1;

}  // namespace

// The header's initialisers for both ranking lists call this, so UIManager has to exist before
// MainMenuCanvas is constructed.
Node MainMenuCanvas::LeaderboardCard() { return UIManager::instance->leaderBoardPanel.Find("Panel_LeaderBoard"); }

ChoiceGroup MainMenuCanvas::LeaderboardTabs() {
  // The order of the names must match kFriendsTab, 0, and kGlobalTab, 1, since a tap reports the
  // position in this list.
  return {LeaderboardCard().Find("Panel_ToggleScrollViews"), {"Button_FriendsLeaderBoard", "Button_GlobalLeaderBoard"}};
}

void MainMenuCanvas::BindLeaderboard() const {
  menu_.Find("Panel_BottomBar/Button_Leaderboard").BindTap([] {
    // The tap only requests the data; it does not open the panel itself.
    MultiPlayerManager::instance->RequestForLeaderBoardData();
  });
  LeaderboardTabs().Bind(DoToggleListInLeaderBoardPanel);

  // Runs as the panel's setUp rule, so each opening starts on the global list at its top,
  // whichever tab was left marked.
  const auto showTheBest = [] {
    DoToggleListInLeaderBoardPanel(kGlobalTab);
    instance->globalList_.ScrollToTop();
  };
  // Closing the panel withdraws the permission for the league's countdown.
  const auto stopCountdown = [] { LeagueManager::instance->isAllowToDoCountOfLeagueEndsInTime = false; };
  UIManager& ui = *UIManager::instance;
  ui.SetPanelRules(ui.leaderBoardPanel, {.setUp = showTheBest, .tearDown = stopCountdown});
}

void MainMenuCanvas::DoToggleListInLeaderBoardPanel(int toggleIndex) {
  // Any index other than 0 counts as the global tab, so one of the two is marked whatever number
  // comes in.
  const bool friends = toggleIndex == kFriendsTab;
  Log::Debug(friends ? "FB Friends" : "Global");
  LeaderboardTabs().Mark(friends ? kFriendsTab : kGlobalTab);
}

void MainMenuCanvas::SetDataOnLeaderBoardGlobalListPanel(const std::vector<RankedPlayer>& players) {
  // The user's own id goes along with the global rows; the friends list below is drawn without it.
  instance->globalList_.Draw(players, MultiPlayerManager::instance->myData.userID);
}

void MainMenuCanvas::SetFbFriendsListOnLeaderBoard(const std::vector<RankedPlayer>& friends) {
  RankingList& list = instance->friendsList_;
  list.Draw(friends);
  // No other kind of account has friends to list.
  if (MultiPlayerManager::StoredSignInKind() != FACEBOOK_LOGIN) list.ShowNoRecord(false);
}

void MainMenuCanvas::SetBottomSideOwnRankDataInLeaderBoardPanel(const std::string& rank, const std::string& coins) {
  const MyData& user = MultiPlayerManager::instance->myData;
  // Rank and coins come from the caller, while the name, wins and picture are taken from the
  // signed-in user's data. That data must therefore be filled in before this is called.
  RankingList::ShowPlayer(LeaderboardCard().Find("ownRankDataBottomSidePanelRefInLeaderBoardPanel"), rank,
                          {user.userID, user.userName, user.winGames, coins, user.profileDpIndex, user.profileUrl});
}

void MainMenuCanvas::ClearLeaderBoardPanelGlobalListContent() { instance->globalList_.Clear(); }
void MainMenuCanvas::ClearLeaderBoardPanelFbFriendsContent() { instance->friendsList_.Clear(); }
