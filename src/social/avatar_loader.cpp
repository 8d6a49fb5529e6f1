// UserManager: the one way a player's picture gets on the screen.
#include "lobby/profile/avatars.h"
#include "platform/log.h"
#include "platform/services/picture_fetcher.h"
#include "social/user_manager.h"

void UserManager::SetUserProfileDp(const std::string& userId, const Node& rawImage, int userDpIndex,
                                   const std::string& profileUrl) {
  // A fetch still under way for this image is another person's picture now.
  std::erase_if(pictureWaits_, [&rawImage](const PictureWait& wait) { return wait.image == rawImage; });
  rawImage.SetPicture(BuiltInAvatar(userDpIndex));
  if (userDpIndex != 0) return;
  if (userId.empty()) return Log::Debug("Default dp loaded");

  Log::Debug("SetUserProfileDp URL = ", profileUrl);
  const int ticket = ++lastPictureTicket_;
  pictureWaits_.push_back({rawImage, ticket});
  PictureFetcher::instance->Fetch(profileUrl, [this, rawImage, ticket](const std::optional<std::string>& picture) {
    if (std::erase_if(pictureWaits_, [ticket](const PictureWait& wait) { return wait.ticket == ticket; }) == 0) return;
    Log::Debug(picture ? "Facebook dp loaded" : "Default dp loaded");
    if (picture) rawImage.SetPicture(*picture);
  });
}
