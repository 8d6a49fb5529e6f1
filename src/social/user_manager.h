// The other players as the user knows them: their pictures, the lists of friends, requests and challenges.
// Each group below has a source file of its name.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/manager.h"

class UserManager : public Manager<UserManager> {
  // ---- Avatar loader ----
 public:
  // Shows a built-in avatar or, for index 0, the default picture until the one at `profileUrl` has been fetched.
  void SetUserProfileDp(const std::string& userId, const Node& rawImage, int userDpIndex,
                        const std::string& profileUrl);

 private:
  struct PictureWait {
    Node image;
    int ticket;
  };

  std::vector<PictureWait> pictureWaits_;
  int lastPictureTicket_ = 0;

  // ---- Links ----

  // ---- Friends ----
};
