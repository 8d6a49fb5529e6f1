/*
 * Turns the player's record into JSON for the cached copy and back, and gives its two balances as
 * numbers. One list of named fields drives both directions, so a field added there is both written
 * and read.
 */
#include "server/my_data.h"

#include "server/amount.h"

namespace {

// Visits the fields under their names, in the order of the cached copy.
void ForEachField(MyData& data, const auto& visit) {
  // These names are the keys of copies already stored: after a renaming, the value under the old
  // key is no longer found.
  visit("userID", data.userID);
  visit("userName", data.userName);
  visit("userCoin", data.userCoin);
  visit("totalGamePlay", data.totalGamePlay);
  visit("winGames", data.winGames);
  visit("twoPlayerWins", data.twoPlayerWins);
  visit("fourPlayerWins", data.fourPlayerWins);
  visit("userLevel", data.userLevel);
  visit("loginType", data.loginType);
  visit("appVersion", data.appVersion);
  visit("displayUserId", data.displayUserId);
  visit("userDiamonds", data.userDiamonds);
  visit("fbAccessToken", data.fbAccessToken);
  visit("userCountryCode", data.userCountryCode);
  visit("profileUrl", data.profileUrl);
  visit("profileDpIndex", data.profileDpIndex);
  visit("luckyDiceRollRemainCounter", data.luckyDiceRollRemainCounter);
  visit("dailyAdsWatchVideoRewardsRemainCounter", data.dailyAdsWatchVideoRewardsRemainCounter);
  visit("isWhatsAppShareUsed", data.isWhatsAppShareUsed);
  visit("leagueCurrentXP", data.leagueCurrentXP);
  visit("currentLeague", data.currentLeague);
  visit("currentLeagueLevel", data.currentLeagueLevel);
  visit("leagueTargetXP", data.leagueTargetXP);
}

// The field's type picks the overload, so a listed field of another type needs one of its own.
void Read(const Json& value, std::string& field) { field = value.Text(); }
void Read(const Json& value, int& field) { field = value.Int(); }
void Read(const Json& value, bool& field) { field = value.Bool(); }

}  // namespace

int64_t MyData::Coins() const { return ReadAmount(userCoin); }
int64_t MyData::Diamonds() const { return ReadAmount(userDiamonds); }

Json MyData::ToCachedCopy() const {
  // The token is cleared in a duplicate, so the live record keeps its own. The key is still
  // written, with empty text.
  MyData stored = *this;
  stored.fbAccessToken.clear();
  std::vector<Json::Member> members;
  ForEachField(stored, [&members](const char* name, const auto& field) { members.emplace_back(name, field); });
  return Json::Object(members);
}

MyData MyData::FromCachedCopy(const Json& copy) {
  MyData data;
  // Every listed field is assigned from the copy, so defaults of MyData last only in fields
  // outside the list.
  ForEachField(data, [&copy](const char* name, auto& field) { Read(copy[name], field); });
  return data;
}
