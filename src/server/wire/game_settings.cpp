/*
 * Decodes the operator's settings from one JSON payload into a GameSettings value. Decode fills
 * plain fields directly and leaves lists, modes and reward tables to the helpers above it. It
 * touches no shared state; the caller gets a complete new value.
 */
#include "server/wire/game_settings.h"

#include "server/wire/lucky_dice.h"

namespace {

// The reader is a pointer to a Json member function, and its return type sets the element type:
// &Json::Int gives a vector of int, &Json::Text one of strings.
template <typename T>
std::vector<T> ListOf(const Json& array, T (Json::*read)() const) {
  std::vector<T> list;
  for (const Json& item : array.Items()) list.push_back((item.*read)());
  return list;
}

// If a mode number comes twice, the later entry wins. Modes absent from the payload are absent
// from the map too, not stored as false.
std::map<int, bool> DecodeModes(const Json& entries) {
  std::map<int, bool> modes;
  for (const Json& entry : entries.Items()) modes[entry["game_mode_id"].Int()] = entry["is_enable"].Bool();
  return modes;
}

// A face that LuckyRoll::Decode rejects is skipped, so the table can be shorter than the payload
// and a position in it does not tell the face; use the stored dice number.
LuckyDiceInfoData DecodeLuckyDice(const Json& faces) {
  LuckyDiceInfoData table;
  for (const Json& face : faces.Items()) {
    if (const auto roll = LuckyRoll::Decode(face)) {
      table.lucky_roll_bonus.push_back({roll->dice, roll->bonus_type, face["bonus_value"].Int()});
    }
  }
  return table;
}

DailyAdsWatchVideoRewardInfoData DecodeVideoSeries(const Json& videos) {
  DailyAdsWatchVideoRewardInfoData table;
  for (const Json& video : videos.Items()) {
    // The kind is cast unchecked, so readers of the table must allow for numbers outside
    // RewardKind.
    table.reward_video_ads.push_back({video["reward_val"].Text(), RewardKind{video["reward_type"].Int()}});
  }
  return table;
}

}  // namespace

// Every field is set here, so none keeps its default from the struct. Designated initializers must
// follow the order of declaration, and a new field left out of this list would silently keep its
// default.
GameSettings GameSettings::Decode(const Json& payload) {
  return {
      .isServerUnderMaintenance = payload["undermaintenance"].Bool(),
      .supportEmailId = payload["support_email"].Text(),
      .privacyPolicyUrl = payload["privacypolicy_url"].Text(),
      .gameModes = DecodeModes(payload["game_modes"]),
      .betWinValuePercentageOf2Player = static_cast<float>(payload["bet_win_value_2player"].Number()),
      .betWinValuePercentageOf4Player = static_cast<float>(payload["bet_win_value_4player"].Number()),
      .roomSelectionArray = ListOf(payload["roomcoin_entrylist"], &Json::Int),
      .friendRoomSelectionArray = ListOf(payload["friend_roomcoin_entry_list"], &Json::Int),
      .spendDiamondForInsuranceCount = payload["insurance_diamond"].Int(),
      .roomChatMessages = ListOf(payload["room_chat_msg_list"], &Json::Text),
      .watchVideoRewardAmount = payload["video_rewards_amount"].Int(),
      .referralSenderCoinAmount = payload["referral_sender_coin_amount"].Int(),
      .referralReceiverCoinAmount = payload["referral_receiver_coin_amount"].Int(),
      .isShowShareReferral = payload["isshow_share_referral"].Bool(),
      .shareReferralDescription = payload["share_referral_desc"].Text(),
      .luckyDiceInfoData = DecodeLuckyDice(payload["lucky_roll_bonus"]),
      .dailyAdsWatchVideoRewardData = DecodeVideoSeries(payload["reward_video_ads"]),
  };
}
