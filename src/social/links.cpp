// UserManager: the ways from the game to its makers and its pages.
#include "app/build_settings.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"
#include "social/user_manager.h"

// The handlers are static and need no UserManager. The privacy policy can be reached from the
// login panel as well as from the settings.
void UserManager::BindLinks(const Node& settings, const Node& loginPanel) {
  loginPanel.Find("Button_PrivacyPolicy").BindTap(RedirectToPrivacyPolicyUrl);
  settings.Find("Button_PrivacyPolicy").BindTap(PrivacyPolicyButton);
  settings.Find("Button_Support").BindTap(SendSupportEmail);
  settings.Find("Button_RateUs").BindTap(RateUsButton);
  settings.Find("Button_Instagram").BindTap(InstagramFollowUsButton);
  settings.Find("Button_FacebookPage").BindTap(FBLikeButton);
}

void UserManager::SendSupportEmail() {
  Log::Debug("SendSupportEmail");
  const MultiPlayerManager& server = *MultiPlayerManager::instance;
  const std::string& address = server.gameSettings.supportEmailId;
  // The address comes with the game settings. While it is empty, a tap leaves just a line in the
  // log.
  if (address.empty()) return Log::Debug("SUPPORT EMAIL ID IS NULL OR EMPTY");

  // The subject joins the game's name and the user's display id. The body starts with the device,
  // its system and the game's version, and the user's own text goes below the last line.
  const Device& device = *Device::instance;
  PluginWrapper::instance->sendEmail(address, Concat(build_settings::kGameName, " : ", server.myData.displayUserId),
                                     Concat(device.Model(), " - ", device.OperatingSystem(), " - ",
                                            build_settings::kVersion, "\n\n Write From Here : \n\n"));
}

void UserManager::RedirectToPrivacyPolicyUrl() {
  // The address is read at the tap, so it follows the settings as they are then.
  Device::instance->OpenUrl(MultiPlayerManager::instance->gameSettings.privacyPolicyUrl);
}

void UserManager::PrivacyPolicyButton() {
  Log::Into();
  RedirectToPrivacyPolicyUrl();
}

// Rating shares the way that UpdateApp takes and has no address of its own.
void UserManager::RateUsButton() { FirebaseManager::UpdateApp(); }

void UserManager::InstagramFollowUsButton() {
  Log::Into();
  // This page is a build setting, unlike the privacy policy, whose address is in the game
  // settings.
  Device::instance->OpenUrl(build_settings::kInstagramPage);
}

void UserManager::FBLikeButton() {
  Log::Into();
  Device::instance->OpenUrl(build_settings::kFacebookPage);
}
