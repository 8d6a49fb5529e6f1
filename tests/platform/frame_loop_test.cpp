/*
 * Checks the timing of routines and tweens by stepping the game's clock. Routines append to one
 * string as they start and end, so its text shows their order, while tweens move a cloned node
 * whose position is read back.
 */
#include "platform/engine/tasks.h"
#include "support/game_test.h"

namespace {

class Timing : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    node = Node::Root().Find("BoardEffects/StepEffect").Clone("Subject");
    node.SetPosition({0, 0});
  }

  Routine Mark(char mark, double seconds) {
    marks += mark;
    co_await Seconds(seconds);
    marks += '.';
  }

  Routine MarkTwice() {
    co_await Mark('a', 0.2);
    co_await Mark('b', 0.2);
    marks += '!';
  }

  // Cancelling does not cut off the code that is running: c is still marked, but the wait after it
  // never ends, so no dot follows.
  Routine CancelSelf(Tasks* owner) {
    co_await NextFrame();
    owner->CancelAll();
    co_await Mark('c', 0.1);
  }

  Routine WalkThenJump() {
    tasks.Tween(node).MoveTo({1, 1}, 0.2f);
    co_await Seconds(0.2f);
    node.SetPosition({-1, 0});
  }

  Node node;
  std::string marks;
  // Destroyed before the marks and the node, being declared after them, so its routines never
  // outlive what they write to.
  Tasks tasks;
};

TEST_F(Timing, ARoutineRunsAtOnceAndWaitsForThoseItCalls) {
  const TaskHandle routine = tasks.Start(MarkTwice());
  EXPECT_EQ(marks, "a");
  Wait(0.19);
  // At 0.2 s the first wait ends and the second mark begins in the same step, with no frame
  // between them.
  EXPECT_EQ(marks, "a");
  Wait(0.01);
  EXPECT_EQ(marks, "a.b");
  Wait(0.2);
  EXPECT_EQ(marks, "a.b.!");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Timing, NothingOutlivesItsOwnerOrItsCancellation) {
  {
    Tasks shortLived;
    shortLived.Start(MarkTwice());
    shortLived.After(0.1, [this] { marks += 'x'; });
    shortLived.Tween(node).MoveTo({1, 1}, 0.1f).Then([this] { marks += 'y'; });
  }
  tasks.Start(CancelSelf(&tasks));
  Wait(1);
  EXPECT_EQ(marks, "ac");
  EXPECT_NEAR(node.Position().x, 0, 1e-4);
}

// If the tween still wrote a position after the wait of equal length, it would overwrite the jump
// to -1.
TEST_F(Timing, ATweenHasArrivedWhenAnEqualWaitEnds) {
  for (const double frame : {1.0 / 60, 0.017, 0.15}) {
    tasks.Start(WalkThenJump());
    for (int count = 0; count < 30; ++count) Wait(frame);
    EXPECT_NEAR(node.Position().x, -1, 1e-4) << "with frames of " << frame;
  }
}

TEST_F(Timing, TweensDelayEaseLoopAndEndWithTheirNode) {
  tasks.Tween(node).MoveTo({2, 0}, 1, Ease::OutCubic).Delay(0.5f).PingPong(1).Then([this] { marks += '!'; });
  Wait(1);
  // Half a second of delay leaves the tween halfway: 1 - 0.5^3 = 0.875 of the way to 2 is 1.75. It
  // arrives at 1.5 s and is back at 2.5 s.
  EXPECT_NEAR(node.Position().x, 1.75, 1e-3);
  Wait(1.5);
  EXPECT_NEAR(node.Position().x, 0, 1e-3);
  EXPECT_EQ(marks, "!");

  const TaskHandle spin = tasks.Tween(node).Spin(360, 1);
  Wait(2.25);
  // Two and a quarter turns make 810 degrees, which reads as 90.
  EXPECT_NEAR(node.Rotation(), 90, 0.1);
  node.Destroy();
  Wait(0.1);
  EXPECT_FALSE(spin.IsRunning());
}

}  // namespace
