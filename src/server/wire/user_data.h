// The "data" of "user_data": the user's record, and what the lobby's offers need beside it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json.h"
#include "server/my_data.h"

struct UserData {
  MyData record;
  float dailyRewardRemainSeconds = 0;
  float luckyRollRemainSeconds = 0;
  int64_t rewardAdsEndTime = 0;  // Unix milliseconds
  std::string referralCode;
  bool isShowReferral = false;
  bool isCheckPreviousRoom = false;

  static UserData Decode(const Json& data);
};
