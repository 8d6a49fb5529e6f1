// The weekly leagues: their names and badges, the week's prizes and countdown, the league panel and the prize pop-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/leagues/ranking_list.h"
#include "lobby/menu/choices.h"
#include "platform/engine/manager.h"
#include "server/wire/leaderboard.h"

class LeagueManager : public Manager<LeagueManager> {
 public:
  enum League : int { BRONZE, SILVER, GOLD, DIAMOND, KING };

  LeagueManager();

  static League GetLeagueFromId(int leagueId) { return League{leagueId}; }
  static const char* GetLeagueName(League league);
  // "League : Gold".
  static std::string LeagueCaption(int leagueId);
  // Fills the league bar of the user's own profile.
  static void ShowOwnProgress(const Node& progressBar);

  // Also starts the countdown. `endsAt` is in Unix milliseconds.
  void SetLeagueInfoPanelInLeaderBoardPanel(League league, int64_t endsAt, const std::vector<LeaguePrize>& prizes);
  void SetLeagueOverviewPanelInLeagueInfoPanel(const LeagueOverview& league) const;
  // The rows are made when the league panel opens, rather than in the frame that opens the leaderboard.
  void SetDataOnLeagueLeaderBoardLastWeekResultListPanel(const std::vector<RankedPlayer>& winners);
  // Fills the prize pop-up and opens it.
  void SetLeagueWinnerBonusPanel(const std::string& message, const std::string& leagueWinValue, RewardKind kind,
                                 int winLeagueId);

  bool isAllowToDoCountOfLeagueEndsInTime = false;

 private:
  void Update(float seconds) override;
  void ShowTimeLeft();
  void ShowLastWeek();
  static float GetLeagueProcessBarPercentageToShowInProfilePanel();
  void DoToggleListInLeagueInfoPanel(int toggleIndex) const { infoTabs_.Mark(toggleIndex); }
  void CollectLeagueWinnerBonus(RewardKind kind);
  void TurnChestChip(bool on) const;

  // The end of the week, in Unix milliseconds.
  int64_t leagueEndsInTimeRemainCounter = 0;

  const Node week_;
  const Node leagueNameTextInLeaderBoardPanel = week_.Find("Text_LeagueName");
  const Node endsInTimeTextInLeaderBoardPanel = week_.Find("Text_EndsIn");
  const std::vector<Node> leaguePrizeListShowInLeaderBoardPanel = week_.Find("Panel_Prizes").Children();

  const Node infoCard_;
  const ChoiceGroup infoTabs_{infoCard_, {"Button_Overview", "Button_Info", "Button_Result"}};
  const std::vector<Node> overviewRows_ = infoCard_.Find("Panel_TogglePanelsParent/Panel_Overview").Children();
  RankingList lastWeek_{infoCard_.Find("Panel_TogglePanelsParent/Panel_Result/LastWeek")};
  std::vector<RankedPlayer> lastWeekWinners_;
  bool isLastWeekShown_ = true;

  const Node bonusCard_;
  const Node claimButton_ = bonusCard_.Find("Button_ClaimBonus");
  const Node bonusPicture_ = bonusCard_.Find("Image_CoinOrDiamondAmountBack/Image_CoinOrDiamond");
};
