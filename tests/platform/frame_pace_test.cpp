#include "platform/desktop/frame_pace.h"

#include "lobby/panels/ui_manager.h"
#include "support/server_test.h"

namespace {

// In a window, as a user has the game, on the login panel, where nothing moves. The game's own steps go on beside
// those of the pace.
class Pacing : public ServerTest {
 protected:
  Pacing() { options.headless = false; }

  void SetUp() override {
    ServerTest::SetUp();
    Launch();
    pace = std::make_unique<FramePace>([this](double seconds) { steps.push_back(seconds); });
  }

  // The seconds of the pace's next step.
  double NextStep() {
    steps.clear();
    EXPECT_TRUE(WaitInRealTimeUntil([this] { return !steps.empty(); }));
    return steps.empty() ? 0 : steps.front();
  }

  bool Rests() {
    return WaitInRealTimeUntil([this] { return pace->IsResting(); }, 5);
  }

  std::vector<double> steps;
  std::unique_ptr<FramePace> pace;
};

TEST_F(Pacing, AStillScreenRestsUntilATouchOrSomethingToDraw) {
  ASSERT_EQ(TopPanel(), "loginPanel");
  ASSERT_TRUE(Rests());
  EXPECT_GE(NextStep(), 0.9 * FramePace::kRestingMilliseconds / 1e3);

  // What the touch begins moves by one frame first, as it does at the full rate.
  Tap("Toggle_PrivacyPolicy");
  EXPECT_FALSE(pace->IsResting());
  EXPECT_DOUBLE_EQ(NextStep(), FramePace::kFrameMilliseconds / 1e3);

  ASSERT_TRUE(Rests());
  UIManager::instance->ShowProgress("Loading...");
  EXPECT_TRUE(WaitInRealTimeUntil([this] { return !pace->IsResting(); }, 1));
}

}  // namespace
