#include "lobby/leagues/ranking_list.h"

#include "lobby/panels/ui_manager.h"
#include "platform/text.h"
#include "server/wire/leaderboard.h"
#include "social/user_manager.h"

RankingList::RankingList(const Node& list) : rows_(list.Find("Rows")), noRecord_(list.Find("Text_NoRecord")) {}

void RankingList::ShowPlayer(const Node& row, const std::string& rank, const RankedPlayer& player) {
  row.Find("Image_NumberBackImage/Text_Number").SetText(rank);
  row.Find("Text_UserName").SetText(player.userName);
  row.Find("Text_CoinAmount").SetText(UIManager::PutCommaIntoString(player.wonCoins));
  if (const Node wins = row.Child("Text_WinGames")) wins.SetText("Win : " + player.winGames);
  UserManager::instance->SetUserProfileDp(player.userId, row.Find("Image_ProfileBackImage/RawImage_ProfilePic"),
                                          player.userDpIndex, player.profileUrl);
}

void RankingList::Draw(const std::vector<RankedPlayer>& players, const std::string& markedUserId) const {
  Clear();
  ShowNoRecord(players.empty());
  const Node rowTemplate = rows_.Find("Row");
  int number = 0;
  for (const RankedPlayer& player : players) {
    const std::string rank = ToText(++number);
    const Node row = rowTemplate.Clone(rank);
    ShowPlayer(row, rank, player);
    if (!markedUserId.empty() && player.userId == markedUserId) row.SetFlag("own", true);
  }
}
