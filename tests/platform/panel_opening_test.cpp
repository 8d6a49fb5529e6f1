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
