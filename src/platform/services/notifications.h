// The device's scheduler of local notifications. What is scheduled outlives the run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/instance.h"

struct NotificationChannel {
  enum class Importance { Default, High };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  int64_t deliveryTime = 0;  // in Unix milliseconds
};

class Notifications : public Service<Notifications> {
 public:
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Gives the notification's id.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  // Whether it is still scheduled or already shown, the notification goes.
  virtual void Cancel(int id) = 0;
  // Leaves the scheduled ones alone.
  virtual void RemoveAllShown() = 0;
};
