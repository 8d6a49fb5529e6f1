/*
 * Checks how claims on the server are kept on the device until they are answered. A due is written
 * to the preferences together with its account, kind and detail, and it goes when it is forgotten
 * or when a final answer names it. The tests work on `Dues::instance`, and `Launch` starts the
 * game again, so what they read afterwards has come from the disk. For that reason they fetch the
 * instance anew after a launch and do not use an earlier reference. Some tests write the
 * preferences themselves or block them, to set up a reinstall, older data or a failing disk.
 */
#include "server/dues.h"

#include <filesystem>

#include "platform/services/preferences.h"
#include "support/game_test.h"

namespace {

class DuesTest : public GameTest {
 protected:
  DuesTest() { Launch(); }

  // Keeps the order that `Of` gives, and as `ElementsAre` compares in order, the tests also check
  // that older dues come first.
  static std::vector<std::string> IdsOf(const std::string& userId, DueKind kind) {
    std::vector<std::string> ids;
    for (const Due& due : Dues::instance->Of(userId, kind)) ids.push_back(due.id);
    return ids;
  }

  // The preferences cannot be written while a folder stands in their place.
  void BlockTheDisk() const {
    // The file has to go first, because a folder cannot be created under a name that a file holds.
    // If there is no file yet, `remove` just returns false.
    std::filesystem::remove(folder.PathOf("preferences.json"));
    std::filesystem::create_directory(folder.PathOf("preferences.json"));
  }
};

}  // namespace

TEST_F(DuesTest, OutliveARestartWithTheirAccountAndGoOnlyWhenAnswered) {
  Dues& dues = *Dues::instance;
  const std::string first = dues.Add(DueKind::VideoReward, "ann", {{"origin", 1}})->id;
  const std::string other = dues.Add(DueKind::VideoReward, "bob", {{"origin", 2}})->id;
  const std::string second = dues.Add(DueKind::VideoReward, "ann", {{"origin", 3}})->id;
  // A due of another kind for the same account, which must not turn up among the video rewards
  // below.
  dues.Add(DueKind::Receipt, "ann", {{"receipt", "r"}});
  EXPECT_NE(first, second);

  Launch();
  EXPECT_THAT(IdsOf("ann", DueKind::VideoReward), ElementsAre(first, second));
  EXPECT_THAT(IdsOf("bob", DueKind::VideoReward), ElementsAre(other));
  EXPECT_EQ(Dues::instance->Find(second)->detail["origin"].Int(), 3);

  Dues::instance->Forget(first);
  // Forgetting an id that is already gone must do no harm to the others.
  Dues::instance->Forget(first);
  ASSERT_TRUE(Dues::instance->Update(second, {{"origin", 4}}));
  // The second launch shows that both the removal and the update reached the disk, not just the
  // memory.
  Launch();
  EXPECT_THAT(IdsOf("ann", DueKind::VideoReward), ElementsAre(second));
  EXPECT_EQ(Dues::instance->Find(second)->detail["origin"].Int(), 4);
  // A new due never takes the id of one that has gone.
  EXPECT_NE(Dues::instance->Add(DueKind::VideoReward, "ann", Json())->id, first);
}

// A device whose identifier outlives a reinstall would start a counter again, and the server's kept answer to an old
// claim would then settle a new one.
TEST_F(DuesTest, IdsAre128RandomBitsThatNoReinstallRepeats) {
  const std::string before = Dues::instance->Add(DueKind::Receipt, "ann", {{"receipt", "r"}})->id;
  const Json preferences = Json::Parse(folder.Read("preferences.json")).value();
  Quit();
  // Written after `Quit`, so that the running game cannot overwrite it. Everything but the
  // device's identifier is dropped, which is what a reinstall leaves on such a device.
  folder.Write("preferences.json", Json({{"device_identifier", preferences["device_identifier"]}}).Dump());
  Launch();
  const std::string after = Dues::instance->Add(DueKind::Receipt, "ann", {{"receipt", "r"}})->id;
  EXPECT_NE(after, before);
  // 32 hexadecimal digits of 4 bits each make the 128 bits.
  for (const std::string& id : {before, after}) EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(DuesTest, WhatCannotReachTheDiskIsRefusedAndLeavesTheDuesAsTheyWere) {
  const std::string kept = Dues::instance->Add(DueKind::BoostCharge, "ann", {{"diamonds", 5}})->id;
  BlockTheDisk();
  EXPECT_FALSE(Dues::instance->Add(DueKind::BoostCharge, "ann", {{"diamonds", 6}}));
  // A refused update must not linger in memory either: the detail read below is still 5 and not
  // 11.
  EXPECT_FALSE(Dues::instance->Update(kept, {{"diamonds", 11}}));
  EXPECT_THAT(IdsOf("ann", DueKind::BoostCharge), ElementsAre(kept));
  EXPECT_EQ(Dues::instance->Find(kept)->detail["diamonds"].Int(), 5);
}

// Only a final answer that names the due settles it, and only for its own account: another account's answer, or one
// that names no claim, leaves every due as it was.
TEST_F(DuesTest, AnAnswerSettlesOnlyTheDueItNamesOfItsOwnAccountAndOnlyWhenFinal) {
  Dues& dues = *Dues::instance;
  const std::string video = dues.Add(DueKind::VideoReward, "ann", {{"origin", 1}})->id;
  const std::string receipt = dues.Add(DueKind::Receipt, "ann", {{"receipt", "r"}})->id;
  const auto settle = [&dues](const Json& answer, const std::string& userId, DueKind kind) {
    return dues.Settle(answer, userId, kind).answer;
  };
  const Json credited = {{"status", true}, {"claim_id", video}};
  // `retry` is what separates the two failures: with it the due stays for another attempt, without
  // it a false status is final.
  const Json failed = {{"status", false}, {"retry", true}, {"claim_id", receipt}};
  const Json refused = {{"status", false}, {"claim_id", receipt}};

  // Three answers that miss: the wrong account, no claim named, and the right id under the wrong
  // kind.
  EXPECT_EQ(settle(credited, "bob", DueKind::VideoReward), ClaimAnswer::NotOurs);
  EXPECT_EQ(settle({{"status", true}}, "ann", DueKind::VideoReward), ClaimAnswer::NotOurs);
  EXPECT_EQ(settle(credited, "ann", DueKind::Receipt), ClaimAnswer::NotOurs);
  EXPECT_EQ(settle(failed, "ann", DueKind::Receipt), ClaimAnswer::PassingFailure);
  EXPECT_THAT(IdsOf("ann", DueKind::VideoReward), ElementsAre(video));
  EXPECT_THAT(IdsOf("ann", DueKind::Receipt), ElementsAre(receipt));

  EXPECT_EQ(settle(credited, "ann", DueKind::VideoReward), ClaimAnswer::Final);
  EXPECT_EQ(settle(refused, "ann", DueKind::Receipt), ClaimAnswer::Final);
  // The same answer again finds no due, so a repeated delivery is not taken for a second
  // settlement.
  EXPECT_EQ(settle(credited, "ann", DueKind::VideoReward), ClaimAnswer::NotOurs);
  Launch();
  EXPECT_THAT(IdsOf("ann", DueKind::VideoReward), IsEmpty());
  EXPECT_THAT(IdsOf("ann", DueKind::Receipt), IsEmpty());
}

// Earlier versions numbered the dues of a device.
TEST_F(DuesTest, DuesStoredWithTheEarlierIdsLoadAndAreSettledByThem) {
  const Json stored = Json::Array({{{"id", "device-7"}, {"kind", 0}, {"user_id", "ann"}, {"detail", {{"r", 1}}}}});
  Preferences::instance->SetString(Dues::PREFS_DUES, stored.Dump());
  // The running store has already been loaded, so the old format has to be saved to the disk and
  // read by a new launch. Kind 0 is a receipt, as the check below expects.
  Preferences::instance->Save();
  Launch();
  ASSERT_THAT(IdsOf("ann", DueKind::Receipt), ElementsAre("device-7"));
  EXPECT_EQ(Dues::instance->Settle({{"status", true}, {"claim_id", "device-7"}}, "ann", DueKind::Receipt).answer,
            ClaimAnswer::Final);
  EXPECT_THAT(IdsOf("ann", DueKind::Receipt), IsEmpty());
}
