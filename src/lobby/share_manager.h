// Composes the texts that the user shares: a room's code, the referral code, and the way to the game.
#pragma once

#include <string>

#include "platform/engine/manager.h"

class ShareTextOrScreenShotManager : public Manager<ShareTextOrScreenShotManager> {
 public:
  // Each shares the code that the text shows at the moment.
  void ShareRoomCode(const Node& roomCodeTextRef);
  void ShareRoomCodeOnWhatsApp(const Node& roomCodeTextRef);
  void ShareReferralCode(const Node& referralCodeTextRef);

  // The code of a room or of a team.
  void ShareCode(const std::string& code);
  void ShareGame();
  void ShareGameViaWhatsapp(const std::string& message);

 private:
  void SimpleShareMessage(const std::string& message);
};
