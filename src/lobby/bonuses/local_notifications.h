// Reminds the user, through the device's notifications, that a free reward is ready again.
#pragma once

#include <string>

#include "platform/engine/manager.h"

// At most one reminder is pending: a new one replaces the one before, whatever its kind.
class LocalNotificationController : public Manager<LocalNotificationController> {
 public:
  void SetLocalNotification(const std::string& message, int hours);

 private:
  void Start() override;
  void CancleNotification();
};

// Registers the game's general channel.
class LocalNotificationManager : public Manager<LocalNotificationManager> {
  void Start() override;
};
