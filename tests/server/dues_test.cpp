#include "server/dues.h"

#include <filesystem>

#include "support/game_test.h"

namespace {

class DuesTest : public GameTest {
 protected:
  DuesTest() { Launch(); }

  static std::vector<std::string> IdsOf(const std::string& userId, DueKind kind) {
    std::vector<std::string> ids;
    for (const Due& due : Dues::instance->Of(userId, kind)) ids.push_back(due.id);
    return ids;
  }

  // The preferences cannot be written while a folder stands in their place.
  void BlockTheDisk() const {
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
  dues.Add(DueKind::Receipt, "ann", {{"receipt", "r"}});
  EXPECT_NE(first, second);

  Launch();
  EXPECT_THAT(IdsOf("ann", DueKind::VideoReward), ElementsAre(first, second));
  EXPECT_THAT(IdsOf("bob", DueKind::VideoReward), ElementsAre(other));
  EXPECT_EQ(Dues::instance->Find(second)->detail["origin"].Int(), 3);

  Dues::instance->Forget(first);
  Dues::instance->Forget(first);
  ASSERT_TRUE(Dues::instance->Update(second, {{"origin", 4}}));
  Launch();
  EXPECT_THAT(IdsOf("ann", DueKind::VideoReward), ElementsAre(second));
  EXPECT_EQ(Dues::instance->Find(second)->detail["origin"].Int(), 4);
  // A new due never takes the id of one that has gone.
  EXPECT_NE(Dues::instance->Add(DueKind::VideoReward, "ann", Json())->id, first);
}

TEST_F(DuesTest, WhatCannotReachTheDiskIsRefusedAndLeavesTheDuesAsTheyWere) {
  const std::string kept = Dues::instance->Add(DueKind::BoostCharge, "ann", {{"diamonds", 5}})->id;
  BlockTheDisk();
  EXPECT_FALSE(Dues::instance->Add(DueKind::BoostCharge, "ann", {{"diamonds", 6}}));
  EXPECT_FALSE(Dues::instance->Update(kept, {{"diamonds", 11}}));
  EXPECT_THAT(IdsOf("ann", DueKind::BoostCharge), ElementsAre(kept));
  EXPECT_EQ(Dues::instance->Find(kept)->detail["diamonds"].Int(), 5);
}

TEST_F(DuesTest, AnAnswerSettlesTheDueItNamesOrElseTheOldestThatFitsAndASecondCopyNone) {
  Dues& dues = *Dues::instance;
  const std::string named = dues.Add(DueKind::VideoReward, "ann", {{"origin", 1}})->id;
  const std::string older = dues.Add(DueKind::VideoReward, "ann", {{"origin", 2}})->id;
  const std::string newer = dues.Add(DueKind::VideoReward, "ann", {{"origin", 2}})->id;
  const auto isSecondOrigin = [](const Due& due) { return due.detail["origin"].Int() == 2; };

  EXPECT_EQ(dues.ForgetAnswered({{"claim_id", named}}, "bob", DueKind::VideoReward)->id, named);
  EXPECT_FALSE(dues.ForgetAnswered({{"claim_id", named}}, "ann", DueKind::VideoReward));
  EXPECT_FALSE(dues.ForgetAnswered({{"claim_id", older}}, "ann", DueKind::Receipt));
  EXPECT_EQ(dues.ForgetAnswered(Json::Object(), "ann", DueKind::VideoReward, isSecondOrigin)->id, older);
  EXPECT_EQ(dues.ForgetAnswered(Json::Object(), "bob", DueKind::VideoReward, isSecondOrigin)->id, "");
  EXPECT_THAT(IdsOf("ann", DueKind::VideoReward), ElementsAre(newer));
}
