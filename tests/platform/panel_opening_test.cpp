#include "lobby/panels/ui_manager.h"
#include "platform/desktop/engine/remote_control.h"
#include "support/game_test.h"

namespace {

using remote_control::CountPictures;

// In a window, as a user has the game.
class PanelOpening : public GameTest {
 protected:
  PanelOpening() { options.headless = false; }

  static bool AreAllDrawnOffTheMainThread(const Node& node) {
    const remote_control::PictureCounts counts = CountPictures(node);
    return counts.all > 0 && counts.offThread == counts.all;
  }
};

TEST_F(PanelOpening, APanelShowsOnceItsPicturesAreDrawnOffTheMainThread) {
  Launch();
  const Node panel = Node::Root().Find("Panels/settingPanel");
  ASSERT_TRUE(AreAllDrawnOffTheMainThread(panel));

  Tap("Button_Setting");
  Wait(0);
  EXPECT_TRUE(panel.IsShowing());
  EXPECT_EQ(panel.Alpha(), 0);
  EXPECT_GT(CountPictures(panel).beingDrawn, 0);
  ASSERT_TRUE(WaitInRealTimeUntil([&panel] { return panel.Alpha() == 1; }));
  const remote_control::PictureCounts counts = CountPictures(panel);
  EXPECT_GT(counts.drawn, 3);
  EXPECT_EQ(counts.beingDrawn, 0);
  // So that a picture that changes from now on shows in the same frame as all else.
  EXPECT_EQ(counts.offThread, 0);

  Back();
  Wait(0.5);
  EXPECT_FALSE(panel.IsShowing());
  EXPECT_TRUE(AreAllDrawnOffTheMainThread(panel));
  Tap("Button_Setting");
  EXPECT_TRUE(WaitInRealTimeUntil([&panel] { return panel.Alpha() == 1; }));
}

// What closes as a panel opens, as the wait for the server's answer does, goes in the frame that brings the panel.
TEST_F(PanelOpening, TheWindowDrawsNothingNewUntilTheOpeningPanelShows) {
  Launch();
  const Node panel = Node::Root().Find("Panels/settingPanel");
  const Node progress = Node::Root().Find("Panels/progressPanel");
  // Once drawn, its pictures come at once, well within the few steps that the window waits at most.
  Tap("Button_Setting");
  ASSERT_TRUE(WaitInRealTimeUntil([&panel] { return panel.Alpha() == 1; }));
  Back();
  Wait(0.5);
  int framesWithPanel = 0;
  int framesWithNeither = 0;
  const remote_control::FrameWatch counting = remote_control::WatchFrames([&] {
    const bool panelShows = panel.IsShowing() && panel.Alpha() == 1;
    framesWithPanel += panelShows ? 1 : 0;
    framesWithNeither += !panelShows && !progress.IsShowing() ? 1 : 0;
  });
  UIManager::instance->ShowProgress("Loading...");
  ASSERT_TRUE(WaitInRealTimeUntil([&progress] { return progress.Alpha() == 1; }));
  framesWithNeither = 0;

  UIManager::instance->CloseProgress();
  Tap("Button_Setting");
  EXPECT_TRUE(WaitInRealTimeUntil([&framesWithPanel] { return framesWithPanel > 0; }));
  EXPECT_EQ(framesWithNeither, 0);
}

TEST_F(PanelOpening, RowsMadeForAPanelThatHasYetToShowAreDrawnOffTheMainThreadToo) {
  Launch();
  const Node row =
      Node::Root().Find("Panels/leaderBoardPanel/Panel_LeaderBoard/leaderBoardGlobalListScrollView/Rows/Row");
  EXPECT_TRUE(AreAllDrawnOffTheMainThread(row.Clone("1")));
}

TEST_F(GameTest, WithoutAWindowAPanelShowsInTheStepThatOpensIt) {
  Launch();
  const Node panel = Node::Root().Find("Panels/settingPanel");
  Tap("Button_Setting");
  Wait(0);
  EXPECT_EQ(panel.Alpha(), 1);
  EXPECT_EQ(CountPictures(panel).offThread, 0);
}

}  // namespace
