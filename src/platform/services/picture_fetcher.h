// Fetches a player's picture from an http or https address.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/instance.h"

class PictureFetcher : public Service<PictureFetcher> {
 public:
  // A name for `Node::SetPicture`, or nothing when the picture is absent, too large, malformed or slow.
  using Answer = std::function<void(std::optional<std::string> picture)>;

  // Always answers, in a later frame. The answer shows the picture: one that nothing shows may be let go after it.
  virtual void Fetch(const std::string& address, Answer answer) = 0;
};
