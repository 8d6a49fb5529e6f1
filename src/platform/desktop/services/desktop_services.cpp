/*
 * Makes the services in one fixed order, keeps them in a vector and takes them down from the back,
 * so that each goes before those it may use.
 */
#include "platform/desktop/services/desktop_services.h"

DesktopServices::DesktopServices(const DesktopOptions& options) {
  // A service may use those above it.
  for (const auto make : {
           // Push messaging, for one, keeps its token in the preferences, so it belongs below
           // them.
           MakeDesktopPreferences,
           MakeDesktopProtectedStore,
           MakeDesktopDevice,
           MakeDesktopAudio,
           MakeDesktopMicrophonePermission,
           MakeDesktopConference,
           MakeDesktopPictureFetcher,
           MakeDesktopConnectivity,
           MakeDesktopPlugin,
           MakeDesktopCountries,
           MakeDesktopBilling,
           MakeDesktopAdvertising,
           MakeDesktopNotifications,
           MakeDesktopPushMessaging,
           MakeDesktopMobileServices,
           MakeDesktopRemoteConfig,
           MakeDesktopSocketClient,
           MakeDesktopAuthentication,
           MakeDesktopAppleSignIn,
       }) {
    services_.push_back(make(options));
  }
}

// The standard does not say in which order a vector destroys its elements, hence the loop.
DesktopServices::~DesktopServices() {
  while (!services_.empty()) services_.pop_back();
}
