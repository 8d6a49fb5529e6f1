// Friends and their challenges, as the game server and the push service describe them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json.h"

// A social friend or a game buddy: the server describes both kinds alike.
struct Friend {
  std::string id;
  std::string name;
  bool isLive = false;
  int64_t coinValue = 0;
  std::string currentStatus;
  int userDpIndex = 0;
  std::string profileUrl;
};

// `handler` is named in the error line for a friend without a picture address.
Friend ReadFriend(const Json& object, std::string_view handler);

// The request kinds: what a challenge invites to.
constexpr const char* kSoloFriendChallenge = "SOLOFRIEND";
constexpr const char* kTeamRandomChallenge = "TEAMRANDOM";
constexpr const char* kTeamFriendChallenge = "TEAMFRIEND";

// One challenge, whether it came over the socket or by push.
struct UserNotificationData {
  std::string sender_id;
  std::string sender_name;
  std::string room_code;
  int64_t bet_amount = 0;
  int user_dp_id = 1;
  // Only by push, which reaches the device whoever is signed in on it.
  std::string receiverLoginType;
  int gamePlayMode = 0;
  std::string challengeReqType;
  // Only over the socket.
  std::string profileUrl;
};

// Nothing, and an error line, for a challenge whose amount is no integer.
std::optional<UserNotificationData> ReadChallenge(const Json& object);
