/*
 * Schedules one reminder on the device and stores its id in the preferences, where a later run of
 * the game can still find and cancel it. SetLocalNotification registers the channel, cancels the
 * pending reminder and then sends the new one. Both managers register a channel, each under its
 * own id.
 */
#include "lobby/bonuses/local_notifications.h"

#include <chrono>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/services/notifications.h"
#include "platform/services/preferences.h"

namespace {

constexpr const char* PREF_NOTIFICATION_ID = "pref_notification_id";
constexpr const char* DailyBonusChannelId = "DailyBonus";
constexpr const char* kChannelDescription = "Generic notifications";

}  // namespace

void LocalNotificationController::Start() { Notifications::instance->RemoveAllShown(); }

void LocalNotificationController::SetLocalNotification(const std::string& message, int hours) {
  Notifications& scheduler = *Notifications::instance;
  scheduler.RegisterChannel(
      {DailyBonusChannelId, "Default Channel", kChannelDescription, NotificationChannel::Importance::High});
  // Must come before the new id is stored: that overwrites the old one, and the earlier reminder
  // could no longer be cancelled.
  CancleNotification();

  const std::chrono::milliseconds wait = std::chrono::hours(hours);
  // The time is absolute, in milliseconds: 24 hours add 86400000 to the present.
  const Notification reminder = {"Varnelo", message, "icon_0", Clock::instance->UnixMilliseconds() + wait.count()};
  Preferences::instance->SetInt(PREF_NOTIFICATION_ID, scheduler.Send(reminder, DailyBonusChannelId));
}

void LocalNotificationController::CancleNotification() {
  Preferences& preferences = *Preferences::instance;
  if (!preferences.HasKey(PREF_NOTIFICATION_ID)) return;
  const int id = preferences.GetInt(PREF_NOTIFICATION_ID);
  Log::Debug("Cancelling notification ", id);
  Notifications::instance->Cancel(id);
  // A missing key means that nothing is pending, so the same id is not cancelled twice.
  preferences.DeleteKey(PREF_NOTIFICATION_ID);
}

void LocalNotificationManager::Start() {
  Notifications::instance->RegisterChannel({"game_channel0", "Varnelo Game Channel", kChannelDescription});
}
