// PluginWrapper: sharing through the device's other apps.
#include "app/build_settings.h"
#include "platform/text.h"
#include "server/plugin_wrapper.h"

using namespace build_settings;

std::string PluginWrapper::GameLinkText() {
  return Concat(kGameName, " : Download And Play. \n\nFor Android : ", kPlayLink, " \n\nFor iOS : ", kAppLink);
}

void PluginWrapper::ShareText(const std::string& title, const std::string& message) {
  Plugin::instance->shareTex(title, message);
}

// The message and the link text are joined with nothing between them: "Hi" runs straight into the
// game's name, so a caller that wants a gap ends its message with one.
void PluginWrapper::ShareWhatsapp(const std::string& message) {
  Plugin::instance->shareWhatsapp(kGameName, message + GameLinkText());
}

// This passes the Play link alone; ShareMassanger() sends both store links.
void PluginWrapper::ShareFacebook() { Plugin::instance->shareFacebook("#TAMBRELO", kPlayLink); }

void PluginWrapper::ShareMassanger() {
  Plugin::instance->shareMessanger(kGameName, "Download now and play with me.", GameLinkText(), kPromotionPictureUrl);
}
