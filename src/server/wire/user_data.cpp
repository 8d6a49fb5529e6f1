/*
 * Decodes the user's data in two layers: the inner function fills the player record, and the
 * public one sets the timers, the referral and the previous-room flag beside it. Both read from
 * the same JSON object, except for the league's progress, which is nested in "ledgeObj".
 */
#include "server/wire/user_data.h"

#include "platform/log.h"
#include "server/amount.h"

namespace {

// Coins and diamonds are parsed by ReadAmount and written again by ToText, so the record holds
// them in that form; the other counts keep the server's text. A missing picture address is logged,
// and decoding goes on.
MyData DecodeRecord(const Json& data) {
  if (!data.Has("profile_picurl")) Log::Error("profile url key not exist user data");
  const Json league = data["ledgeObj"];
  // Designated initialisers must follow the order in which MyData declares its fields, so a new
  // one goes in at its declared place.
  return {
      .userID = data["user_id"].Text(),
      .userName = PercentDecoded(data["user_name"].Text()),
      .userCoin = ToText(ReadAmount(data["user_coin"].Text())),
      .totalGamePlay = data["total_gameplay"].Text(),
      .winGames = data["win_game"].Text(),
      .twoPlayerWins = data["win_2play_game"].Text(),
      .fourPlayerWins = data["win_4play_game"].Text(),
      .userLevel = data["user_level"].Text(),
      .loginType = data["login_type"].Text(),
      .appVersion = data["app_version"].Text(),
      .displayUserId = data["display_userid"].Text(),
      .userDiamonds = ToText(ReadAmount(data["user_diamond"].Text())),
      .fbAccessToken = data["fb_token"].Text(),
      .userCountryCode = data["user_country_code"].Text(),
      .profileUrl = data["profile_picurl"].Text(),
      .profileDpIndex = data["user_dp_id"].Int(),
      .luckyDiceRollRemainCounter = data["lucky_roll_remain_counter"].Int(),
      .dailyAdsWatchVideoRewardsRemainCounter = data["remain_reward_ads"].Int(),
      .isWhatsAppShareUsed = data["is_wappshare_used"].Bool(),
      .leagueCurrentXP = league["xp"].Int(),
      .currentLeague = league["ledge"].Int(),
      .currentLeagueLevel = league["ledgeLevel"].Int(),
      .leagueTargetXP = league["targetXp"].Int(),
  };
}

}  // namespace

// The two countdowns are short enough for float. The ads' end time is a point in Unix milliseconds
// and must stay 64 bits wide: near 1.7 trillion, a float moves in steps of 131072 ms, over two
// minutes.
UserData UserData::Decode(const Json& data) {
  return {
      .record = DecodeRecord(data),
      .dailyRewardRemainSeconds = static_cast<float>(data["daily_reward_remain_seconds"].Number()),
      .luckyRollRemainSeconds = static_cast<float>(data["lucky_roll_remain_seconds"].Number()),
      .rewardAdsEndTime = data["reward_ads_endtime"].Long(),
      .referralCode = data["referral_code"].Text(),
      .isShowReferral = data["isshow_referral"].Bool(),
      .isCheckPreviousRoom = data["is_check_previous_room"].Bool(),
  };
}
