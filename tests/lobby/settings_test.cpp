/*
 * Launches the game and checks that the sound and vibration choices outlive a restart, what is
 * heard behind the splash, and how the scene fits tall screens.
 */
#include "lobby/sound_manager.h"
#include "support/game_test.h"

using Settings = GameTest;

TEST_F(Settings, SoundAndVibrationAreSwitchedAndKeptOverARestart) {
  Launch();
  SoundManager::instance->DoVibration();
  EXPECT_EQ(device->vibrations, 0);
  EXPECT_FALSE(audio->muted);
  Tap("Button_Setting");
  Tap("Toggle_SoundOnOff");
  Tap("Toggle_VibrationOnOff");
  EXPECT_TRUE(audio->muted);

  // The second launch has to read the choices back: vibration, off at first, now works, and the
  // sound is still muted.
  Launch();
  SoundManager::instance->DoVibration();
  EXPECT_EQ(device->vibrations, 1);
  EXPECT_TRUE(audio->muted);
  Tap("Button_Setting");
  Tap("Toggle_SoundOnOff");
  EXPECT_FALSE(audio->muted);
}

TEST_F(Settings, OnlyTheClickIsHeardBehindTheSplash) {
  LaunchToSplash();
  SoundManager::instance->PlaySound(SoundManager::gift);
  SoundManager::instance->PlayButtonClickSound();
  // The wait outlasts the splash, after which the dice are heard; the gift sound asked for behind
  // it was dropped, not delayed.
  Wait(2);
  SoundManager::instance->PlaySound(SoundManager::rollDice);
  EXPECT_THAT(audio->played, ElementsAre("buttonClickSound", "rollDice"));
}

TEST_F(Settings, TheSceneKeepsToTheSafeArea) {
  options.screenSize = {1080, 2400};
  LaunchToSplash([this] { device->safeAreaHeight = 2200; });
  // 2200 of 2400 pixels is 0.91667, so the root is about 978.1 high, and its y is 1067 * 0.0375,
  // about 40.0.
  EXPECT_NEAR(Node::Root().Number("height"), 1067 * 0.91667, 0.1);
  EXPECT_NEAR(Node::Root().Number("y"), 1067 * (1 - 0.91667 - 0.04583), 0.1);
}

TEST_F(Settings, OnATallIphoneTheBoardsShrinkAndStayOnTheScreen) {
  options.screenSize = {1080, 2400};
  options.platform = PlatformKind::Ios;
  LaunchToSplash();
  for (const Node& board : Node::Root().FindAll("BoardParent")) {
    EXPECT_FLOAT_EQ(board.Scale(), 0.9f);
    // Half of the screen is 2.81 units wide, and half of a card 0.88.
    EXPECT_GT(board.Find("Profile0").WorldPosition().x - 0.88, -2.81);
  }
}
