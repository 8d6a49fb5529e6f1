// What the server lets its operator tune, as "game_setting" brings it before every "user_data".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/build_settings.h"
#include "platform/json.h"

// The kind of a reward in the lobby's messages.
enum class RewardKind { Diamonds = 1, Coins = 2, LuckyRolls = 3 };

struct LuckyDiceInfoDataContent {
  int dice = 1;  // the face, 1 to 6
  RewardKind bonus_type = RewardKind::Coins;
  int bonus_value = 0;
};

struct LuckyDiceInfoData {
  std::vector<LuckyDiceInfoDataContent> lucky_roll_bonus;
};

struct DailyAdsWatchVideoRewardInfoDataContent {
  std::string reward_val;
  RewardKind reward_type = RewardKind::Coins;
};

struct DailyAdsWatchVideoRewardInfoData {
  std::vector<DailyAdsWatchVideoRewardInfoDataContent> reward_video_ads;
};

// As it is made it holds the values of a game that has not reached the server yet.
struct GameSettings {
  bool isServerUnderMaintenance = false;
  std::string supportEmailId;
  std::string privacyPolicyUrl = build_settings::kPrivacyPolicyUrl;

  // Whether a mode may be chosen, by its number. One that is not named stays as it is.
  std::map<int, bool> gameModes;
  float betWinValuePercentageOf2Player = 0;
  float betWinValuePercentageOf4Player = 0;
  // The entry bets of random and team rooms, and of private rooms. Either may be empty.
  std::vector<int> roomSelectionArray;
  std::vector<int> friendRoomSelectionArray;
  int spendDiamondForInsuranceCount = 0;
  std::vector<std::string> roomChatMessages;

  int watchVideoRewardAmount = 0;
  int referralSenderCoinAmount = 0;
  int referralReceiverCoinAmount = 0;
  bool isShowShareReferral = false;
  std::string shareReferralDescription;
  LuckyDiceInfoData luckyDiceInfoData;
  DailyAdsWatchVideoRewardInfoData dailyAdsWatchVideoRewardData;

  static GameSettings Decode(const Json& payload);
};
