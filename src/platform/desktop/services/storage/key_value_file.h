// One JSON object in a file that only its owner may read. A kill at any moment leaves the old file or the new one.
#pragma once

#include <map>
#include <string>

#include "platform/engine/manager.h"
#include "platform/json.h"

class KeyValueFile : public LifeCycle {
 public:
  // A damaged file is set aside under another name, and the store starts empty.
  explicit KeyValueFile(std::string path);
  ~KeyValueFile() override { Save(); }

  // Null for an absent key.
  Json Get(const std::string& key) const;
  // Null removes the key. The change is written in the next frame; a write that fails is tried again.
  void Set(const std::string& key, const Json& value);
  bool Save();

 private:
  void Update(float seconds) override;
  void Load();
  void SetAside();

  std::string path_;
  std::map<std::string, Json> values_;
  bool changed_ = false;
  bool mayOverwrite_ = true;
  float secondsToRetry_ = 0;
};
