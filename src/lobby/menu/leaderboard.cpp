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

Node Card() { return UIManager::instance->leaderBoardPanel.Find("Panel_LeaderBoard"); }
RankingList GlobalList() { return RankingList(Card().Find("leaderBoardGlobalListScrollView")); }
RankingList FriendsList() { return RankingList(Card().Find("leaderBoardFbFriendListScrollView")); }

ChoiceGroup Tabs() {
  return {Card().Find("Panel_ToggleScrollViews"), {"Button_FriendsLeaderBoard", "Button_GlobalLeaderBoard"}};
}

}  // namespace

void MainMenuCanvas::BindLeaderboard() const {
  menu_.Find("Panel_BottomBar/Button_Leaderboard").BindTap([] {
    MultiPlayerManager::instance->RequestForLeaderBoardData();
  });
  Tabs().Bind(DoToggleListInLeaderBoardPanel);

  const auto showTheBest = [] {
    DoToggleListInLeaderBoardPanel(kGlobalTab);
    GlobalList().ScrollToTop();
  };
  const auto stopCountdown = [] { LeagueManager::instance->isAllowToDoCountOfLeagueEndsInTime = false; };
  UIManager& ui = *UIManager::instance;
  ui.SetPanelRules(ui.leaderBoardPanel, {.setUp = showTheBest, .tearDown = stopCountdown});
}

void MainMenuCanvas::DoToggleListInLeaderBoardPanel(int toggleIndex) {
  const bool friends = toggleIndex == kFriendsTab;
  Log::Debug(friends ? "FB Friends" : "Global");
  Tabs().Mark(friends ? kFriendsTab : kGlobalTab);
}

void MainMenuCanvas::SetDataOnLeaderBoardGlobalListPanel(const std::vector<RankedPlayer>& players) {
  GlobalList().Draw(players, MultiPlayerManager::instance->myData.userID);
}

void MainMenuCanvas::SetFbFriendsListOnLeaderBoard(const std::vector<RankedPlayer>& friends) {
  const RankingList list = FriendsList();
  list.Draw(friends);
  // No other kind of account has friends to list.
  if (MultiPlayerManager::StoredSignInKind() != FACEBOOK_LOGIN) list.ShowNoRecord(false);
}

void MainMenuCanvas::SetBottomSideOwnRankDataInLeaderBoardPanel(const std::string& rank, const std::string& coins) {
  const MyData& user = MultiPlayerManager::instance->myData;
  RankingList::ShowPlayer(Card().Find("ownRankDataBottomSidePanelRefInLeaderBoardPanel"), rank,
                          {user.userID, user.userName, user.winGames, coins, user.profileDpIndex, user.profileUrl});
}

void MainMenuCanvas::ClearLeaderBoardPanelGlobalListContent() { GlobalList().Clear(); }
void MainMenuCanvas::ClearLeaderBoardPanelFbFriendsContent() { FriendsList().Clear(); }
