/*
 * Fills the league part of the leaderboard, the league panel and the prize pop-up with data handed
 * in from outside, and runs the countdown to the end of the week. A new end time starts the
 * countdown, which Update redraws from the clock until it reaches zero. Last week's ranking is
 * only stored when it arrives and is drawn when its panel opens, or at once if that is already
 * open. The prize pop-up is filled before it opens, and its claim button either starts the reward
 * animation or closes it.
 */
#include "lobby/leagues/league_manager.h"

#include <algorithm>
#include <array>

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/rewards/position_animation.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

namespace {

using League = LeagueManager::League;

// By league.
constexpr std::array kLeagueNames = {"Bronze", "Silver", "Gold", "Diamond", "King"};
// In the order of the League enum, like the names above, since the league's number is the index
// into both.
constexpr std::array leagueStarSpriteImagesRefArray = {"league_bronze", "league_silver", "league_gold",
                                                       "league_diamond", "league_king"};

constexpr int kOverviewTab = 0;

// GetLeagueFromId casts without a check and a League can hold any int, so this has to pass before
// one is used as an index.
bool IsKnown(League league) { return league >= League::BRONZE && league <= League::KING; }
const char* StarOf(League league) { return IsKnown(league) ? leagueStarSpriteImagesRefArray.at(league) : "star"; }

bool IsCoinsOrDiamonds(RewardKind kind) { return kind == RewardKind::Coins || kind == RewardKind::Diamonds; }

// For a kind other than coins or diamonds the picture stays as it was.
void ShowKind(const Node& picture, RewardKind kind) {
  if (IsCoinsOrDiamonds(kind)) picture.SetPicture(kind == RewardKind::Coins ? "coin" : "diamond");
}

void ShowPrize(const Node& row, const std::string& amount, RewardKind kind) {
  row.Find("Text_PrizeAmount").SetText(amount);
  ShowKind(row.Find("Text_PrizeAmount/Image_CoinOrDiamond"), kind);
}

}  // namespace

// The other nodes are looked up beneath these three by initializers in the header. Members are
// initialized in the order of their declaration, so each of the three must stay declared before
// the nodes found under it.
LeagueManager::LeagueManager()
    : week_(UIManager::instance->leaderBoardPanel.Find("Panel_LeaderBoard/Panel_League")),
      infoCard_(UIManager::instance->leagueInfoPanelParent.Find("Panel_LeagueInfoPanel")),
      bonusCard_(UIManager::instance->leagueWinnerBonusPanelParent.Find("Panel_LeagueWinnerBonus")) {
  UIManager& ui = *UIManager::instance;
  week_.Find("Button_LeagueInfo").BindTap([&ui] { ui.OpenPanel(ui.leagueInfoPanelParent); });
  infoTabs_.Bind([this](int tab) { DoToggleListInLeagueInfoPanel(tab); });
  // Runs as the league panel opens: it draws a ranking that is still waiting and returns to the
  // first tab.
  ui.SetPanelRules(ui.leagueInfoPanelParent, {.setUp = [this] {
                     ShowLastWeek();
                     DoToggleListInLeagueInfoPanel(kOverviewTab);
                   }});
  // The chip that SetLeagueWinnerBonusPanel sets turning is stopped when the pop-up closes,
  // whichever way that happens.
  ui.SetPanelRules(ui.leagueWinnerBonusPanelParent,
                   {.tearDown = [this] { TurnChestChip(false); }, .blocksBackKeyOn = {Screen::Lobby}});
}

const char* LeagueManager::GetLeagueName(League league) {
  return IsKnown(league) ? kLeagueNames.at(league) : "Undefined!";
}

std::string LeagueManager::LeagueCaption(int leagueId) {
  return Concat("League : ", GetLeagueName(GetLeagueFromId(leagueId)));
}

// Gives the share of the bar to fill: 150 XP of 600 gives 0.25. A target of zero or less gives an
// empty bar instead of a division by zero.
float LeagueManager::GetLeagueProcessBarPercentageToShowInProfilePanel() {
  const MyData& user = MultiPlayerManager::instance->myData;
  if (user.leagueTargetXP <= 0) return 0;
  return static_cast<float>(user.leagueCurrentXP) / static_cast<float>(user.leagueTargetXP);
}

void LeagueManager::ShowOwnProgress(const Node& progressBar) {
  const MyData& user = MultiPlayerManager::instance->myData;
  progressBar.Find("Image_LeagueStar").SetPicture(StarOf(GetLeagueFromId(user.currentLeague)));
  progressBar.Find("Image_LeagueStar/Text_LeagueLevel").SetText(ToText(user.currentLeagueLevel));
  progressBar.Find("Image_ProgressbarFill").SetFill(GetLeagueProcessBarPercentageToShowInProfilePanel());
}

void LeagueManager::SetLeagueInfoPanelInLeaderBoardPanel(League league, int64_t endsAt,
                                                         const std::vector<LeaguePrize>& prizes) {
  leagueNameTextInLeaderBoardPanel.SetText(GetLeagueName(league));
  week_.Find("Image_LeagueStar").SetPicture(StarOf(league));
  // A row's position is its league's number, so the rows in the scene must follow the enum. Marks
  // left from another league are cleared in the same pass.
  for (int id = 0; id < std::ssize(overviewRows_); ++id) overviewRows_[id].SetFlag("own", id == league);

  leagueEndsInTimeRemainCounter = endsAt;
  // Set before ShowTimeLeft, which clears it again if the end has already passed. The other way
  // round, the countdown would stay on for a week that is over.
  isAllowToDoCountOfLeagueEndsInTime = true;
  ShowTimeLeft();

  // Goes by the rows and not by the prizes: with 7 rows and 5 prizes the last two rows are hidden,
  // and prizes beyond the last row are not shown.
  for (size_t place = 0; place < leaguePrizeListShowInLeaderBoardPanel.size(); ++place) {
    const Node row = leaguePrizeListShowInLeaderBoardPanel[place];
    row.SetActive(place < prizes.size());
    if (!row.IsActive()) continue;
    row.Find("Text_Rank").SetText(prizes[place].rank);
    ShowPrize(row, prizes[place].amount, prizes[place].kind);
  }
}

void LeagueManager::Update(float) {
  if (isAllowToDoCountOfLeagueEndsInTime) ShowTimeLeft();
}

// Works from the clock and not from frame times, so a pause of the app does not make it lag. With
// 93784 s left it shows 1 day, 2 hours, 3 minutes and 4 seconds.
void LeagueManager::ShowTimeLeft() {
  const int64_t now = Clock::instance->UnixMilliseconds();
  // An end in the past counts as now, so the time left never goes below zero. The division drops
  // fractions, so the last second already reads as zero.
  const int64_t seconds = (std::max(leagueEndsInTimeRemainCounter, now) - now) / 1000;
  endsInTimeTextInLeaderBoardPanel.SetText(
      Concat("Ends In:  ", TwoDigits(seconds / 86400), "d : ", TwoDigits(seconds / 3600 % 24),
             "h : ", TwoDigits(seconds / 60 % 60), "m : ", TwoDigits(seconds % 60), 's'));
  if (seconds > 0) return;
  Log::Error("League Ends In Timer Is Over");
  // The zeros stay on display until SetLeagueInfoPanelInLeaderBoardPanel brings a new end time.
  isAllowToDoCountOfLeagueEndsInTime = false;
}

void LeagueManager::SetLeagueOverviewPanelInLeagueInfoPanel(const LeagueOverview& league) const {
  // The id becomes an index into the rows, so an unknown one is logged and dropped here.
  if (!IsKnown(GetLeagueFromId(league.leagueId))) return Log::Error("There is no league ", league.leagueId);
  const Node row = overviewRows_.at(league.leagueId);
  row.Find("Text_LeagueName").SetText(league.name);
  row.Find("Text_Level").SetText(league.levels);
  ShowPrize(row, league.amount, league.kind);
}

void LeagueManager::SetDataOnLeagueLeaderBoardLastWeekResultListPanel(const std::vector<RankedPlayer>& winners) {
  lastWeekWinners_ = winners;
  isLastWeekShown_ = false;
  // An open panel has its setup behind it and would otherwise keep the old ranking until it is
  // opened again.
  if (UIManager::instance->leagueInfoPanelParent.IsActive()) ShowLastWeek();
}

// Draws a ranking once, however often the panel opens. The flag starts as true, so nothing is
// drawn before the first ranking arrives; an empty one is still drawn, as the note that there is
// no record.
void LeagueManager::ShowLastWeek() {
  if (isLastWeekShown_) return;
  lastWeek_.Draw(lastWeekWinners_);
  isLastWeekShown_ = true;
}

void LeagueManager::SetLeagueWinnerBonusPanel(const std::string& message, const std::string& leagueWinValue,
                                              RewardKind kind, int winLeagueId) {
  bonusCard_.Find("Text_CongratulationMessage").SetText(message);
  bonusCard_.Find("Text_LeagueName").SetText(LeagueCaption(winLeagueId));
  bonusCard_.Find("Image_LeagueStar").SetPicture(StarOf(GetLeagueFromId(winLeagueId)));
  bonusCard_.Find("Text_CoinOrDiamondAmount").SetText(UIManager::PutCommaIntoString(leagueWinValue));
  ShowKind(bonusPicture_, kind);
  // The coin box and the diamond box exclude each other. A prize of another kind leaves both as
  // they stand.
  if (IsCoinsOrDiamonds(kind)) {
    bonusCard_.Find("Panel_MegicChestParent/Image_CoinBox").SetActive(kind == RewardKind::Coins);
    bonusCard_.Find("Panel_MegicChestParent/Image_DiamondBox").SetActive(kind == RewardKind::Diamonds);
  }
  TurnChestChip(true);
  // A claim made earlier has left the button disabled.
  claimButton_.SetInteractable(true);
  // The tap carries the kind of this prize, which decides how claiming goes on.
  claimButton_.SetTap([this, kind] { CollectLeagueWinnerBonus(kind); });
  UIManager::instance->OpenPanel(UIManager::instance->leagueWinnerBonusPanelParent);
}

void LeagueManager::CollectLeagueWinnerBonus(RewardKind kind) {
  // A second tap would start the reward animation again.
  claimButton_.SetInteractable(false);
  if (IsCoinsOrDiamonds(kind)) {
    tasks.Start(PositionAnimation::instance->DoGetCoinOrDiamondRewardsAnimation(kind == RewardKind::Coins,
                                                                                bonusPicture_.WorldPosition()));
    return;
  }
  // Nothing flies for such a prize, and the pop-up has no other way out.
  UIManager::instance->SetUserProfileData();
  UIManager::instance->CloseCurrentActivePanel();
}

void LeagueManager::TurnChestChip(bool on) const {
  const Node chip = bonusCard_.Find("Panel_MegicChestParent/Image_MegicChestBackRotationChip");
  MainMenuCanvas::instance->DoDailyBonusAndRewardsMagicChestBackChipAnimation(on, chip);
}
