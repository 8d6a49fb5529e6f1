/*
 * Checks the node handles against the launched game's own scene: visibility, failed lookups,
 * cloning and order, coordinates, and effects that remove themselves.
 */
#include "match/effects_manager.h"
#include "support/game_test.h"

namespace {

using Scene = GameTest;

std::vector<std::string> ChildNames(const Node& parent) {
  std::vector<std::string> names;
  for (const Node& child : parent.Children()) names.push_back(child.Name());
  return names;
}

TEST_F(Scene, ANodeKeepsItsOwnFlagUnderAHiddenParent) {
  Launch();
  const Node toggle = Node::Root().Find("Panels/settingPanel/Panel_Setting/Toggle_SoundOnOff");
  EXPECT_TRUE(toggle.IsActive());
  // Being active is the node's own flag, while showing also depends on its parents, and the panel
  // is closed here.
  EXPECT_FALSE(toggle.IsShowing());
}

TEST_F(Scene, AWrongPathOrPropertyIsADiagnosticAndTheHandleInert) {
  Launch();
  const Node nothing = Node::Root().Find("Panels/noSuchPanel/Text");
  nothing.Find("Deeper").SetText("ignored");
  Node::Root().SetText("the root has no text");
  // One for the path that is not found and one for the text set on the root; calls on the empty
  // handle add none.
  expectedDiagnostics = 2;
}

TEST_F(Scene, CopiesAreOrderedPlacedAndDestroyed) {
  Launch();
  const Node list = Node::Root().Find("BoardEffects");
  const std::vector<std::string> templates = ChildNames(list);
  const Node first = list.Find("StepEffect").Clone("first");
  list.Find("StepEffect").Clone("a/b").SetSiblingIndex(1);
  // A new clone goes to the end, so the first stays last when the second is moved to index 1. Its
  // name holds a slash, yet Child matches it whole.
  EXPECT_EQ(ChildNames(list).at(1), "a/b");
  EXPECT_EQ(ChildNames(list).back(), "first");
  EXPECT_TRUE(list.Child("a/b"));

  first.SetPosition({1, 2});
  EXPECT_NEAR(first.WorldPosition().y, 2, 1e-4);
  // The sum is the node's centre, measured down from the top. World y 2 is a fifth of the canvas
  // above the middle, 0.5 - 0.2 = 0.3; without the flip it would be 0.7.
  EXPECT_NEAR(first.Number("y") + first.Number("height") / 2, kCanvasHeight * 0.3, 0.01) << "y points up";

  list.DestroyClones();
  EXPECT_FALSE(first);
  EXPECT_EQ(ChildNames(list), templates);
}

TEST_F(Scene, BoardEffectsRemoveThemselves) {
  Launch();
  const auto count = [] { return Node::Root().Find("BoardEffects").FindAll("Effect").size(); };
  EffectsManager::instance->PlayPlayerWinEffect({0xFF0000}, {});
  EffectsManager::instance->PlayPlayerStepEffect({0xFF0000}, {});
  EffectsManager::instance->PlayPlayerStepEffect({0xFF0000}, {});
  Wait(0.45);
  EXPECT_EQ(count(), 3);
  Wait(1.5);
  // At 1.95 s the two step effects are gone and the win effect remains; it goes before 2.05 s.
  EXPECT_EQ(count(), 1);
  Wait(0.1);
  EXPECT_EQ(count(), 0);
}

}  // namespace
