/*
 * Turns JSON objects into friends and challenges. A friend is always returned, while a challenge
 * is dropped if its bet cannot be read.
 */
#include "server/wire/friend_records.h"

#include "platform/log.h"

Friend ReadFriend(const Json& object, std::string_view handler) {
  // A missing picture is only logged; the friend is still read.
  if (!object.Has("profile_picurl")) Log::Error("profile url key not exist ", handler);
  return {
      .id = object["user_id"].Text(),
      .name = PercentDecoded(object["user_name"].Text()),
      .isLive = object["isonline"].Bool(),
      .coinValue = object["user_coin"].Long(),
      .currentStatus = object["current_screen_status"].Text(),
      .userDpIndex = object["user_dp_id"].Int(),
      .profileUrl = object["profile_picurl"].Text(),
  };
}

std::optional<UserNotificationData> ReadChallenge(const Json& object) {
  // The amount arrives as text and is parsed first, since a challenge without a bet is not passed
  // on: "500" gives 500, "5x" gives nothing.
  const auto amount = ParseInteger(object["room_coin"].Text());
  if (!amount) {
    Log::Error("Dropping a challenge whose amount \"", object["room_coin"].Text(), "\" is no integer");
    return std::nullopt;
  }
  // The avatar is less strict than the amount: "7" gives 7, and text that is no integer gives
  // avatar 1.
  const Json avatar = object["user_dp_id"];
  return UserNotificationData{
      .sender_id = object["sender_userid"].Text(),
      .sender_name = object["sender_username"].Text(),
      .room_code = object["room_code"].Text(),
      .bet_amount = *amount,
      .user_dp_id = ParseInteger(avatar.Text()) ? avatar.Int() : 1,
      .receiverLoginType = object["receiver_logintype"].Text(),
      .gamePlayMode = object["game_mode"].Int(),
      .challengeReqType = object["req_type"].Text(),
      .profileUrl = object["profile_picurl"].Text(),
  };
}
