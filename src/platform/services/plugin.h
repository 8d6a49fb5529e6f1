// What the app's own plugin does for the game on a phone.
#pragma once

#include <functional>
#include <string>

#include "platform/instance.h"

class Plugin : public Service<Plugin> {
 public:
  // The callback hears "true" while the device is connected: once after this call, and then at every change.
  virtual void init(std::function<void(const std::string& status)> networkStatusCallback) = 0;
  // The device's two-letter country code, or the empty text.
  virtual std::string getCountry() const = 0;
  virtual void sendEmail(const std::string& mailAddress, const std::string& subject, const std::string& body) = 0;
  virtual void minimizeApp() = 0;
  virtual void quiteApp() = 0;
  // Length 0 is short and 1 is long.
  virtual void showToast(const std::string& message, int length) = 0;
  virtual bool isInternetConnected() const = 0;

  // Through the device's share sheet, or straight to one app. The game is paused until the user is back.
  virtual void shareTex(const std::string& title, const std::string& message) = 0;
  virtual void shareWhatsapp(const std::string& title, const std::string& message) = 0;
  virtual void shareFacebook(const std::string& hashtag, const std::string& link) = 0;
  virtual void shareMessanger(const std::string& title, const std::string& subtitle, const std::string& message,
                              const std::string& pictureUrl) = 0;
};
