/*
 * Keeps the values in memory, reads the file once when made and rewrites it whole after a change.
 * Set only marks the change; Update then calls Save, which returns at once when there is nothing
 * to write. After a failure Update waits a while, but a direct call of Save tries again at once.
 */
#include "platform/desktop/services/storage/key_value_file.h"

#include <QFile>
#include <QSaveFile>

#include "platform/desktop/qt_text.h"
#include "platform/log.h"

namespace {

constexpr float kRetrySeconds = 2;

}  // namespace

KeyValueFile::KeyValueFile(std::string path) : path_(std::move(path)) { Load(); }

Json KeyValueFile::Get(const std::string& key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? Json() : entry->second;
}

void KeyValueFile::Set(const std::string& key, const Json& value) {
  // Setting the same value again, or null for an absent key, causes no write.
  if (Get(key) == value) return;
  if (value.IsNull()) {
    values_.erase(key);
  } else {
    values_[key] = value;
  }
  changed_ = true;
}

bool KeyValueFile::Save() {
  if (!changed_) return true;
  // Setting the damaged file aside has failed before. It is tried again here, and until it works
  // nothing is written over that file.
  if (!mayOverwrite_) SetAside();
  const QByteArray bytes = QByteArray::fromStdString(Json::Object({values_.begin(), values_.end()}).Dump());
  QSaveFile file(ToQt(path_));
  // The permissions are narrowed before any byte is written, and commit() replaces the old file
  // only when the new one is whole.
  if (mayOverwrite_ && file.open(QFile::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
      file.write(bytes) == bytes.size() && file.commit()) {
    changed_ = false;
    return true;
  }
  Log::Error("Cannot write ", path_, ": ", file.errorString().toStdString());
  secondsToRetry_ = kRetrySeconds;
  return false;
}

void KeyValueFile::Update(float seconds) {
  secondsToRetry_ = std::max(0.f, secondsToRetry_ - seconds);
  if (secondsToRetry_ == 0) Save();
}

void KeyValueFile::Load() {
  QFile file(ToQt(path_));
  if (!file.exists()) return;
  const auto stored = file.open(QFile::ReadOnly) ? Json::Parse(file.readAll().toStdString()) : std::nullopt;
  if (!stored || !stored->IsObject()) return SetAside();
  for (const auto& [key, value] : stored->Members()) values_[key] = value;
}

void KeyValueFile::SetAside() {
  std::string aside = path_ + ".damaged";
  // Earlier ones are kept: the names tried are ".damaged", ".damaged-2", ".damaged-3" and so on.
  for (int number = 2; QFile::exists(ToQt(aside)); ++number) aside = Concat(path_, ".damaged-", number);
  mayOverwrite_ = QFile::rename(ToQt(path_), ToQt(aside)) || !QFile::exists(ToQt(path_));
  Log::Error(path_, " is damaged, and ", mayOverwrite_ ? "was" : "could not be", " set aside as ", aside);
}
