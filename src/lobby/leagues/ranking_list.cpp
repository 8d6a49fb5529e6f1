/*
 * Builds the rows of a ranking by cloning a template row, the first few at once and the rest over
 * later frames. Draw clears the old rows and cancels additions still waiting, so rows of two
 * rankings never mix.
 */
#include "lobby/leagues/ranking_list.h"

#include <algorithm>

#include "lobby/panels/ui_manager.h"
#include "platform/text.h"
#include "server/wire/leaderboard.h"
#include "social/user_manager.h"

RankingList::RankingList(const Node& list) : rows_(list.Find("Rows")), noRecord_(list.Find("Text_NoRecord")) {}

void RankingList::ShowPlayer(const Node& row, const std::string& rank, const RankedPlayer& player) {
  row.Find("Image_NumberBackImage/Text_Number").SetText(rank);
  row.Find("Text_UserName").SetText(player.userName);
  row.Find("Text_CoinAmount").SetText(UIManager::PutCommaIntoString(player.wonCoins));
  // Not every kind of row has this text.
  if (const Node wins = row.Child("Text_WinGames")) wins.SetText("Win : " + player.winGames);
  UserManager::instance->SetUserProfileDp(player.userId, row.Find("Image_ProfileBackImage/RawImage_ProfilePic"),
                                          player.userDpIndex, player.profileUrl);
}

void RankingList::Draw(const std::vector<RankedPlayer>& players, const std::string& markedUserId) {
  Clear();
  ShowNoRecord(players.empty());
  AddRows(players, markedUserId, 0, kRowsAtOnce);
  if (players.size() > kRowsAtOnce) later_.Start(AddRowsLater(players, markedUserId));
}

void RankingList::Clear() {
  // Before the rows go, or a waiting routine would add old players to the new list.
  later_.CancelAll();
  rows_.DestroyClones();
}

void RankingList::AddRows(const std::vector<RankedPlayer>& players, const std::string& markedUserId, size_t from,
                          size_t count) const {
  const Node rowTemplate = rows_.Find("Row");
  // The end is capped, so a last batch may be short.
  for (size_t index = from; index < std::min(from + count, players.size()); ++index) {
    const RankedPlayer& player = players[index];
    const std::string rank = ToText(index + 1);
    const Node row = rowTemplate.Clone(rank);
    ShowPlayer(row, rank, player);
    if (!markedUserId.empty() && player.userId == markedUserId) row.SetFlag("own", true);
  }
}

// Takes copies, because it outlives the call to Draw and references could dangle. With 9 players,
// Draw makes ranks 1 and 2, and this adds 3 to 5, 6 to 8, then 9.
Routine RankingList::AddRowsLater(std::vector<RankedPlayer> players, std::string markedUserId) {
  co_await Seconds(kRestAfterSeconds);
  for (size_t from = kRowsAtOnce; from < players.size(); from += kRowsInAFrame) {
    AddRows(players, markedUserId, from, kRowsInAFrame);
    co_await NextFrame();
  }
}
