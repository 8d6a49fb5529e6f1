/*
 * Starts the game repeatedly on one folder and checks what its preferences and its protected store
 * leave there. A second Launch stands for a restart, so values set before it must come back from
 * the files. Other tests damage or remove those files between steps.
 */
#include <filesystem>

#include "platform/services/preferences.h"
#include "platform/services/protected_store.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using Storage = GameTest;

TEST_F(Storage, AnyKeyAndValueSurvivesARestart) {
  const std::string odd = "a/b=\"c\"\n\\ é";
  Launch();
  Preferences::instance->SetString(odd, odd);
  Preferences::instance->SetInt("", -7);
  ProtectedStore::instance->Set("token", "hush");
  Launch();
  EXPECT_EQ(Preferences::instance->GetString(odd), odd);
  EXPECT_EQ(Preferences::instance->GetInt(""), -7);
  EXPECT_EQ(Preferences::instance->GetInt(odd), 0);
  EXPECT_EQ(ProtectedStore::instance->Get("token"), "hush");
  EXPECT_THAT(folder.Read("preferences.json"), Not(HasSubstr("hush")));
  // Nobody but the owner may have any access to the file.
  EXPECT_EQ(fs::status(folder.PathOf("secrets.json")).permissions() & (fs::perms::group_all | fs::perms::others_all),
            fs::perms::none);
}

TEST_F(Storage, EachDamagedFileIsSetAside) {
  for (const char* damage : {R"({"sound_status": 0)", "[]"}) {
    folder.Write("preferences.json", damage);
    Launch();
    EXPECT_FALSE(audio->muted);
    Quit();
  }
  EXPECT_EQ(folder.Read("preferences.json.damaged"), R"({"sound_status": 0)");
  // A second damaged file gets a number and does not overwrite the first.
  EXPECT_EQ(folder.Read("preferences.json.damaged-2"), "[]");
}

TEST_F(Storage, AFailedWriteIsLoggedAndTriedAgain) {
  Launch();
  fs::remove_all(folder.Path());
  Preferences::instance->SetInt("kept", 1);
  Wait(0.1);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot write")));

  fs::create_directory(folder.Path());
  // With the folder back, the value must reach the disk without another Set.
  Wait(2.1);
  EXPECT_THAT(folder.Read("preferences.json"), HasSubstr(R"("kept":1)"));
}

}  // namespace
