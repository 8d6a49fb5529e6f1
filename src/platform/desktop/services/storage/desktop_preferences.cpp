// The preferences: one file in the data folder.
#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/services/storage/key_value_file.h"
#include "platform/services/preferences.h"

namespace {

class DesktopPreferences : public Preferences {
 public:
  explicit DesktopPreferences(const DesktopOptions& options) : file_(options.dataFolder + "/preferences.json") {}

  // Tells of the key, not of the kind of value: for a stored text "7" this is true, yet GetInt
  // gives 0, as nothing is converted.
  bool HasKey(const std::string& key) const override { return !file_.Get(key).IsNull(); }

  int GetInt(const std::string& key) const override {
    const Json value = file_.Get(key);
    return value.IsNumber() ? value.Int() : 0;
  }

  std::string GetString(const std::string& key) const override {
    const Json value = file_.Get(key);
    return value.IsText() ? value.Text() : "";
  }

  void SetInt(const std::string& key, int value) override { file_.Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { file_.Set(key, value); }
  void DeleteKey(const std::string& key) override { file_.Set(key, Json()); }
  // The setters change the values in memory and the file follows by itself. This call is for
  // having them on disk at once and learning whether that worked.
  bool Save() override { return file_.Save(); }

 private:
  KeyValueFile file_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopPreferences(const DesktopOptions& options) {
  return std::make_shared<DesktopPreferences>(options);
}
