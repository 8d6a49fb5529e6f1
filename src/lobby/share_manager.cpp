/*
 * Builds the invitation texts and hands them to the platform through PluginWrapper. Messages with
 * a room or referral code and the bare game link end in SimpleShareMessage, which passes the
 * game's name as a separate argument beside the text. The WhatsApp route has a plugin call of its
 * own that takes the message alone.
 */
#include "lobby/share_manager.h"

#include "app/build_settings.h"
#include "platform/text.h"
#include "server/plugin_wrapper.h"

namespace {

using build_settings::kGameName;

// Begins with a colon because the game's name is joined directly in front of it.
constexpr const char* kRoomInvitation = " : Play with me, Go to play with friends and enter room code. \n";
constexpr const char* kReferralInvitation =
    " : Enter referral code and earn coins.\n Go to invite and enter referral code. \n";

}  // namespace

void ShareTextOrScreenShotManager::ShareRoomCode(const Node& roomCodeTextRef) { ShareCode(roomCodeTextRef.Text()); }

void ShareTextOrScreenShotManager::ShareCode(const std::string& code) {
  SimpleShareMessage(
      Concat(kGameName, kRoomInvitation, " Room Code Is : ", code, "\n\n", PluginWrapper::GameLinkText()));
}

// Builds its own text instead of using ShareCode: this one ends with the code and two line breaks,
// without GameLinkText.
void ShareTextOrScreenShotManager::ShareRoomCodeOnWhatsApp(const Node& roomCodeTextRef) {
  ShareGameViaWhatsapp(Concat(kGameName, kRoomInvitation, "Room Code Is : ", roomCodeTextRef.Text(), "\n\n"));
}

void ShareTextOrScreenShotManager::ShareReferralCode(const Node& referralCodeTextRef) {
  SimpleShareMessage(Concat(kGameName, kReferralInvitation, " Referral Code Is : ", referralCodeTextRef.Text(), "\n\n",
                            PluginWrapper::GameLinkText()));
}

void ShareTextOrScreenShotManager::ShareGame() { SimpleShareMessage(PluginWrapper::GameLinkText()); }

void ShareTextOrScreenShotManager::ShareGameViaWhatsapp(const std::string& message) {
  PluginWrapper::instance->ShareWhatsapp(message);
}

void ShareTextOrScreenShotManager::SimpleShareMessage(const std::string& message) {
  PluginWrapper::instance->ShareText(kGameName, message);
}
