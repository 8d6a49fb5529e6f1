// Secrets under a key, kept over restarts and apart from the preferences.
#pragma once

#include <string>

#include "platform/instance.h"

class ProtectedStore : public Service<ProtectedStore> {
 public:
  // An absent key reads as the empty text, and storing the empty text removes the key.
  virtual std::string Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& secret) = 0;
};
