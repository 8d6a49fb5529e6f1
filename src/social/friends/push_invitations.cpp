// FirebaseManager: the challenges that arrive by push message.
#include <array>
#include <utility>

#include "platform/log.h"
#include "platform/services/preferences.h"
#include "platform/services/push_messaging.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"
#include "server/wire/secrets.h"
#include "social/user_manager.h"

namespace {

// Merged copies these keys and no others, so further fields of a message never reach the
// remembered invitation.
constexpr std::array kInvitationKeys = {"sender_userid", "sender_username",    "room_code", "room_coin",
                                        "user_dp_id",    "receiver_logintype", "game_mode", "req_type"};

// A key that a message leaves out keeps its earlier value.
Json Merged(const Json& earlier, const Json& message) {
  std::vector<Json::Member> values;
  for (const char* key : kInvitationKeys) values.emplace_back(key, message.Has(key) ? message[key] : earlier[key]);
  return Json::Object(values);
}

}  // namespace

// The message handler captures this object, so it must not stay subscribed after the object is
// gone.
FirebaseManager::~FirebaseManager() { PushMessaging::instance->Unsubscribe(); }

void FirebaseManager::SubscribeToPushMessages() {
  PushMessaging::instance->Subscribe({OnTokenReceived, [this](const Json& data) { OnMessageReceived(data); }});
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
  Preferences::instance->SetString("fcm_token", token);
}

void FirebaseManager::OnMessageReceived(const Json& data) {
  Log::Debug("Received a new message");
  Log::Debug("data: ", WithoutSecrets(data).Dump());
  // A message without a room code is no challenge. It is dropped before the merge, so it cannot
  // alter the remembered invitation.
  if (data["room_code"].Text().empty()) return;

  // If the last message gave a room_coin of 500 and this one has no such key, the merged
  // invitation still says 500.
  lastInvitation_ = Merged(lastInvitation_, data);
  const auto invitation = ReadChallenge(lastInvitation_);
  if (!invitation) return;
  const bool isSocketOpen = MultiPlayerManager::instance->IsSocketAvailableAndOpen();
  Log::Debug("PREFS_LOGINWITH = ", static_cast<int>(MultiPlayerManager::StoredSignInKind()));
  Log::Debug("IsSocketAvailableAndOpen = ", isSocketOpen);
  // While the socket is closed the challenge is kept in the list, where ShowWaitingInvitations
  // finds it later.
  if (!isSocketOpen) return userNotificationDataList.push_back(*invitation);
  Log::Debug("show request notification directly");
  UserManager::instance->CreateGameJoinRequestNotificationAndPushIntoQueue(*invitation);
}

void FirebaseManager::ShowWaitingInvitations(const std::string& loginType) {
  // The list is emptied before the loop starts, so an invitation is shown at most once. Those for
  // another login type are dropped and not kept for later.
  for (const UserNotificationData& invitation : std::exchange(userNotificationDataList, {})) {
    if (invitation.receiverLoginType != loginType) continue;
    UserManager::instance->CreateGameJoinRequestNotificationAndPushIntoQueue(invitation);
  }
}
