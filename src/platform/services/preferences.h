// Integers and texts under any key, kept over restarts. A change reaches the disk by itself within a frame.
#pragma once

#include <string>

#include "platform/instance.h"

class Preferences : public Service<Preferences> {
 public:
  virtual bool HasKey(const std::string& key) const = 0;
  // A key that is absent, or holds the other type, reads as 0 or the empty text.
  virtual int GetInt(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Writes now, and tells whether everything is on the disk.
  virtual bool Save() = 0;

  void SetIntIfAbsent(const std::string& key, int value) {
    if (!HasKey(key)) SetInt(key, value);
  }
  void SetStringIfAbsent(const std::string& key, const std::string& value) {
    if (!HasKey(key)) SetString(key, value);
  }
};
