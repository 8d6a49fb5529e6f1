// Makes and owns the desktop's answer to every service.
#pragma once

#include <memory>
#include <vector>

#include "platform/desktop/desktop_options.h"

// To be made once the scene is there, as the plugin looks up its nodes while it is made. The
// services are held for as long as this object lives.
class DesktopServices {
 public:
  explicit DesktopServices(const DesktopOptions& options);
  ~DesktopServices();

 private:
  // In the order of making. A shared_ptr<void> keeps the deleter it was made with, so it destroys
  // the real class although that class is unknown here.
  std::vector<std::shared_ptr<void>> services_;
};

// Each is defined in the source file of its name, which keeps its class to itself.
std::shared_ptr<void> MakeDesktopPreferences(const DesktopOptions& options);
// Making it can take up to 30 seconds while the keyring is asked, unless the run is headless or
// the file of secrets already exists.
std::shared_ptr<void> MakeDesktopProtectedStore(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopDevice(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopAudio(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopMicrophonePermission(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopConference(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopPictureFetcher(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopConnectivity(const DesktopOptions& options);
// Declared before the plugin but made after it: the list in the constructor sets the order, not
// this one.
std::shared_ptr<void> MakeDesktopPushMessaging(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopPlugin(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopCountries(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopNotifications(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopMobileServices(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopRemoteConfig(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopSocketClient(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopBilling(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopAdvertising(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopAuthentication(const DesktopOptions& options);
std::shared_ptr<void> MakeDesktopAppleSignIn(const DesktopOptions& options);
