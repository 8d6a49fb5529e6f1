/*
 * Turns the server's league answer and the contest's winner list into plain records. One template
 * walks a JSON list and hands each entry to the decoder for its type, so the records keep the
 * server's order. The league's own lists lie under "ledge", while the friends' list is read from
 * the top of the answer.
 */
#include "server/wire/leaderboard.h"

#include "platform/text.h"

namespace {

// The record type is deduced from the decoder passed in, so a new list needs only a function from
// one entry to one record.
template <typename T>
std::vector<T> DecodeEach(const Json& list, T (*decode)(const Json&)) {
  std::vector<T> records;
  for (const Json& entry : list.Items()) records.push_back(decode(entry));
  return records;
}

// Serves last week's, the global and the friends' lists alike, so a changed key affects all three.
RankedPlayer DecodePlayer(const Json& entry) {
  return {
      .userId = entry["user_id"].Text(),
      .userName = PercentDecoded(entry["user_name"].Text()),
      .winGames = entry["win_game"].Text(),
      .wonCoins = entry["total_wincoin"].Text(),
      .userDpIndex = entry["user_dp_id"].Int(),
      .profileUrl = entry["profile_picurl"].Text(),
  };
}

LeaguePrize DecodePrize(const Json& entry) {
  return {entry["rank"].Text(), entry["win_val"].Text(), RewardKind{entry["coin_diamond"].Int()}};
}

LeagueOverview DecodeOverview(const Json& entry) {
  return {entry["ledge_id"].Int(), entry["ledge_name"].Text(), entry["level"].Text(), entry["win_val"].Text(),
          RewardKind{entry["coin_diamond"].Int()}};
}

// Unlike the other names, a winner's arrives plain.
ContestWinner DecodeWinner(const Json& entry) {
  return {entry["user_id"].Text(), entry["user_name"].Text(), entry["user_image_url"].Text(),
          entry["win_price"].Text()};
}

}  // namespace

Leaderboard Leaderboard::Decode(const Json& answer) {
  const Json league = answer["ledge"];
  Leaderboard board = {
      .endsAt = league["ledge_end_timestamp"].Long(),
      .prizes = DecodeEach(league["ledge_winning_price"], DecodePrize),
      .overview = DecodeEach(league["overview"], DecodeOverview),
      .lastWeek = DecodeEach(league["previous_winner"], DecodePlayer),
      .global = DecodeEach(league["ledge_lederlist"], DecodePlayer),
      .friends = DecodeEach(answer["friend"]["friend_lederlist"], DecodePlayer),
  };
  // The outer "user_rank" is an object with its own status; the inner one is the rank itself.
  if (const Json own = league["user_rank"]; own["status"].Bool()) {
    board.ownRank = own["user_rank"].Text();
    board.ownCoins = own["total_wincoin"].Text();
  }
  return board;
}

std::vector<ContestWinner> ContestWinner::DecodeList(const Json& list) { return DecodeEach(list, DecodeWinner); }
