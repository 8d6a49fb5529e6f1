// UIManager: the winner panel and the two game-over panels.
#include <array>

#include "lobby/panels/ui_manager.h"
#include "lobby/results/result_row.h"
#include "lobby/sound_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/user_manager.h"

namespace {

// In order of place, first to last. The game-over panel uses all four, while the winner pair and
// each team use only the first two.
constexpr std::array kRowNames = {"Panel_FirstPlayerWinInfo", "Panel_SecondPlayerWinInfo", "Panel_ThirdPlayerWinInfo",
                                  "Panel_FourthPlayerWinInfo"};
constexpr std::array kTeamNames = {"Panel_WinnerTeam", "Panel_OtherTeam"};
constexpr size_t kTeamSize = 2;
constexpr float kChipTurnSeconds = 5;

void ShowPlayer(const Node& row, const ResultRow& player) {
  row.Find("Text_PlayerName").SetText(player.userName);
  UserManager::instance->SetUserProfileDp(player.userId, row.Find("Image_ProfileBackImage/RawImage_ProfilePic"),
                                          player.userDpIndex, player.profileUrl);
  // Callers hide the rows beforehand where some may stay unused; filling a row is what brings it
  // back.
  row.SetActive(true);
}

// A result without coins hides both the icon and the amount, so text left from an earlier match is
// not seen.
void ShowCoins(const Node& row, const ResultRow& player) {
  row.Find("Image_Coin").SetActive(player.winningCoin.has_value());
  row.Find("Text_CoinAmount").SetActive(player.winningCoin.has_value());
  if (player.winningCoin) row.Find("Text_CoinAmount").SetText(UIManager::PutCommaIntoString(*player.winningCoin));
}

void Celebrate(const Node& panel) {
  panel.Find("Fireworks").PlayClip("Celebration");
  panel.Find("Fireworks").PlayClip("Rocket");
  SoundManager::instance->PlaySound(SoundManager::rocket);
}

void StopCelebrating(const Node& panel) {
  panel.Find("Fireworks").StopClip("Celebration");
  panel.Find("Fireworks").StopClip("Rocket");
}

}  // namespace

void UIManager::BindResults() {
  const Action playFinishSound = [] { SoundManager::instance->PlaySound(SoundManager::gameFinish); };
  for (const Node& panel : {winnerPanelParent, gameOverPanelParent}) {
    // The panel is captured by value because the list in the loop header is gone by the time the
    // rule runs. Both panels share one chip animation, so either one's teardown cancels it.
    SetPanelRules(panel, {.setUp = playFinishSound, .tearDown = [this, panel] {
                            DoWinnerPlayerBackChipAnimation(false);
                            StopCelebrating(panel);
                          }});
  }
  // Nothing spins or bursts on the team panel, so it has no teardown.
  SetPanelRules(gameOverTeamUpModePanelParent, {.setUp = playFinishSound});

  for (const Node& panel : {winnerPanelParent, gameOverPanelParent, gameOverTeamUpModePanelParent}) {
    // Each of these panels must contain at least one such button, since front() needs a non-empty
    // result.
    panel.FindAll("Button_Home").front().BindTap([this] { LeaveResults(); });
  }
}

void UIManager::ShowWinnerPanel(const std::vector<ResultRow>& finishers) {
  // The code below takes the last element and counts back from the size, so it needs at least one
  // finisher.
  if (finishers.empty()) return;
  // Closing comes first, or the panel just opened would be closed with the rest. The animations
  // start later still, because the teardown of a results panel that was open cancels them.
  CloseAllActivePanels();
  OpenPanel(winnerPanelParent);

  const size_t rank = finishers.size();
  const Node alone = winnerPanelParent.Find("Panel_WinnerPanel/Panel_SingleInfoPlayerWinPanel");
  const Node pair = winnerPanelParent.Find("Panel_WinnerPanel/Panel_TwoPlayerInfoWinPanel");
  alone.SetActive(rank == 1);
  pair.SetActive(rank > 1);
  // The last finisher is shown below the one just ahead. With three finishers, the first row gets
  // finishers[1] as rank 2 and the second row gets finishers[2] as rank 3.
  if (rank > 1) SetUserProfileDataToWinnerPanel(pair.Find(kRowNames[0]), finishers[rank - 2], rank - 1);

  const Node own = rank == 1 ? alone : pair.Find(kRowNames[1]);
  SetUserProfileDataToWinnerPanel(own, finishers.back(), rank);
  DoWinnerPlayerBackChipAnimation(true, own.Find("Image_BackRotationImage"));
  Celebrate(winnerPanelParent);
}

void UIManager::SetUserProfileDataToWinnerPanel(const Node& winInfoSetParent, const ResultRow& player, size_t rank) {
  Log::Into();
  Log::Debug("WININFOSETPARENT = ", winInfoSetParent.Name());
  winInfoSetParent.SetNumber("rank", static_cast<double>(rank));
  ShowPlayer(winInfoSetParent, player);
  ShowCoins(winInfoSetParent, player);
}

void UIManager::ShowGameOverPanel(const std::vector<ResultRow>& ranking, bool celebrate) {
  const Node card = gameOverPanelParent.Find("Panel_GameOverPanel");
  // The panel is reused between matches, so with two players the third and fourth rows must not
  // keep earlier ones.
  for (const char* row : kRowNames) card.Find(row).SetActive(false);
  for (size_t rank = 0; rank < ranking.size(); ++rank) SetUserProfileDataToGameOverPanel(rank, ranking[rank]);

  CloseAllActivePanels();
  OpenPanel(gameOverPanelParent);
  // The chip behind first place turns whether or not there is a celebration.
  DoWinnerPlayerBackChipAnimation(true, card.Find(kRowNames[0]).Find("Image_BackRotationImage"));
  if (celebrate) Celebrate(gameOverPanelParent);
}

void UIManager::SetUserProfileDataToGameOverPanel(size_t childIndex, const ResultRow& player) {
  Log::Into();
  // Four rows exist, for indexes 0 to 3; a fifth player is logged and left out.
  if (childIndex >= kRowNames.size()) return Log::Error("The results have no row for ", player.userName);
  const Node row = gameOverPanelParent.Find("Panel_GameOverPanel").Find(kRowNames.at(childIndex));
  ShowPlayer(row, player);
  ShowCoins(row, player);
}

void UIManager::ShowTeamUpGameOverPanel(const std::vector<ResultRow>& players, const std::string& winnerTeamId) {
  for (const char* name : kTeamNames) {
    const Node team = gameOverTeamUpModePanelParent.Find("Panel_GameOverPanel").Find(name);
    team.Find("Text_TeamName").SetText("");
    team.Find("Text_CoinAmount").SetText("");
    for (size_t row = 0; row < kTeamSize; ++row) team.Find(kRowNames.at(row)).SetActive(false);
  }
  // Counts the rows already used on each side. With winning team A and players of teams A, B, A,
  // B, the calls get (0, 0), (1, 0), (0, 1) and (1, 1).
  std::array<size_t, kTeamNames.size()> filled{};
  for (const ResultRow& player : players) {
    // The winners take the first side; every other team id falls to the second.
    const size_t team = player.teamId == winnerTeamId ? 0 : 1;
    SetUserProfileDataToTeamUpModeGameOverPanel(team, filled.at(team)++, player);
  }
  CloseAllActivePanels();
  OpenPanel(gameOverTeamUpModePanelParent);
}

void UIManager::SetUserProfileDataToTeamUpModeGameOverPanel(size_t parentIndex, size_t childIndex,
                                                            const ResultRow& player) {
  const std::string coins = player.winningCoin.value_or("");
  Log::Debug("Into SetUserProfileDataToTeamUpModeGameOverPanel ==> parentIndex = ", parentIndex,
             " & childIndex = ", childIndex, " & userName = ", player.userName, " & userId = ", player.userId,
             " & winningCoin = ", coins, " & teamId = ", player.teamId, " & userDpIndex = ", player.userDpIndex);
  // A third player on one side is dropped here, before the team name or the prize is written.
  if (childIndex >= kTeamSize) return Log::Error("The results have no row for ", player.userName);

  const Node card = gameOverTeamUpModePanelParent.Find("Panel_GameOverPanel");
  const Node team = card.Find(kTeamNames.at(parentIndex));
  const Node row = team.Find(kRowNames.at(childIndex));
  Log::Debug("childObjToSetData = ", row.Name());
  team.Find("Text_TeamName").SetText("Team : " + player.teamId);
  ShowPlayer(row, player);
  // Only the signed-in user's result goes on to the prize text; for the others the row is all that
  // changes.
  if (player.userId != MultiPlayerManager::instance->USER_ID) return;

  // The panel has one place for the user's own prize, whichever side the user is on.
  Log::Debug("Set Winning Coin To The Game Over Screen == ", coins);
  card.Find(kTeamNames[0]).Find("Text_CoinAmount").SetText(coins);
}

void UIManager::DoWinnerPlayerBackChipAnimation(bool flag, const Node& backGroundRotationChip) {
  // One handle holds the only spin, so the old one is cancelled before it is replaced. With a
  // false flag the node is not used.
  chipSpin_.Cancel();
  if (flag) chipSpin_ = tasks.Tween(backGroundRotationChip).Spin(-360, kChipTurnSeconds);
}

void UIManager::LeaveResults() {
  CloseCurrentActivePanel();
  BackToTheMainMenu();
}
