/*
 * Tests the rules of the panel stack that UIManager keeps: which panel takes taps, what the back
 * key does, which panels are drawn and what closing one leaves behind. Panels are opened both by
 * taps and by direct calls on UIManager::instance, which needs a Launch first. Two tests of number
 * formats need no game at all, because those functions are static.
 */
#include "lobby/panels/ui_manager.h"
#include "support/game_test.h"

using PanelService = GameTest;

TEST_F(PanelService, BackKeyWaitsForTheSplashThenAsksToQuit) {
  LaunchToSplash();
  Back();
  EXPECT_THAT(OpenPanels(), IsEmpty());

  // Until the splash is over the key does nothing at all; only after it does the key bring up the
  // question.
  Wait(2.1);
  Back();
  EXPECT_EQ(Text("confirmationPanel/Panel_PanelImage/Text_Title"), "Quit?");
  Back();
  EXPECT_THAT(OpenPanels(), ElementsAre("confirmationPanel")) << "the question blocks the key";
  Tap("Button_No");
  EXPECT_FALSE(HasQuit());

  Back();
  Tap("Button_Yes");
  EXPECT_TRUE(HasQuit());
}

TEST_F(PanelService, TheTopPanelTakesEveryTapWhateverItsPlaceInTheScene) {
  Launch();
  Tap("Button_Setting");
  EXPECT_FALSE(CanTap("Button_Setting"));
  UIManager::instance->ShowMessage("Hello");
  // Opening a panel that is already open neither lists it twice nor lifts it above the message, so
  // its switches still take no tap.
  UIManager::instance->OpenPanel(UIManager::instance->settingPanel);
  EXPECT_THAT(OpenPanels(), ElementsAre("settingPanel", "messageDialoguePanel"));
  EXPECT_FALSE(CanTap("Toggle_SoundOnOff"));

  Tap("Button_Ok");
  Tap("Button_Close");
  EXPECT_TRUE(CanTap("Button_Setting"));
}

// No banner is ever shown: the hooks only mark in the log where one would come and go.
TEST_F(PanelService, APanelButAWaitOrTheSignInBringsTheBannerHookAndEveryCloseTheOtherHook) {
  Launch();
  UIManager& ui = *UIManager::instance;
  // Empties the log before the action, so the result holds only the marks of that action, in
  // order.
  const auto marksOf = [this](const Action& action) {
    logLines.clear();
    action();
    std::vector<std::string> marks;
    for (const std::string& line : logLines) {
      if (line.ends_with("Banner") || line.ends_with("OPENED")) marks.push_back(line);
    }
    return marks;
  };
  const std::vector<std::pair<Node, std::vector<std::string>>> cases = {
      {ui.settingPanel, {"Into ShowBanner"}},
      {ui.progressPanel, {}},
      {ui.luckyDicePanelParent, {}},
      {ui.loginPanel, {}},
      {UIManager::PanelNamed("globalChatListNotificationPanelParent"), {}},
      {UIManager::PanelNamed("chatPanelParent"), {"CHAT PANEL OPENED"}},
      {UIManager::PanelNamed("globalChatPanel"), {"GLOBAL CHAT PANEL OPENED"}},
  };
  for (const auto& [panel, marks] : cases) {
    SCOPED_TRACE(panel.Name());
    EXPECT_EQ(marksOf([&] { ui.OpenPanel(panel); }), marks);
    // Closing marks the log even for panels that brought no ShowBanner, so the two marks do not
    // come in pairs.
    EXPECT_THAT(marksOf([&] { ui.CloseCurrentActivePanel(); }), ElementsAre("Into HideBanner"));
  }

  ui.OpenPanel(ui.settingPanel);
  ui.ShowMessage("Two");
  // Two open panels leave three marks, one more than were closed. With nothing open, closing still
  // leaves one.
  EXPECT_THAT(marksOf([&] { ui.CloseAllActivePanels(); }),
              ElementsAre("Into HideBanner", "Into HideBanner", "Into HideBanner"));
  EXPECT_THAT(marksOf([&] { ui.CloseCurrentActivePanel(); }), ElementsAre("Into HideBanner"));
}

TEST_F(PanelService, AnOkActionRunsOnceAndDiesWithItsDialogue) {
  Launch();
  UIManager& ui = *UIManager::instance;
  int runs = 0;
  ui.ShowMessage("First");
  ui.AddOkAction([&runs] { ++runs; });
  // The second message takes over the open dialogue, and the action added to the first stays with
  // it: one tap on Ok runs it once.
  ui.ShowMessage("Second");
  EXPECT_EQ(Text("Text_DialogueMessage"), "Second");
  Tap("Button_Ok");
  EXPECT_EQ(runs, 1);

  ui.ShowMessage("Third");
  ui.AddOkAction([&runs] { ++runs; });
  // Closes the dialogue without an Ok. The action has to go with it, or the Ok of the fourth
  // message would run it.
  ui.CloseAllActivePanels();
  ui.ShowMessage("Fourth");
  Tap("Button_Ok");
  EXPECT_EQ(runs, 1);
}

TEST_F(PanelService, ProgressBlocksTheKeyAndClosesSilentlyFromUnderAnotherPanel) {
  Launch();
  UIManager& ui = *UIManager::instance;
  ui.ShowProgress("Joining...");
  Back();
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Joining...");

  ui.ShowMessage("Meanwhile");
  // Progress lies below the message here, so it must be taken out of the middle of the stack, not
  // off its top.
  ui.CloseProgress();
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  EXPECT_THAT(audio->played, IsEmpty());
}

TEST(NumberDisplay, CompactFormCutsOff) {
  // Three digits are kept and the rest is cut, never rounded: 1,999 is 1.99k, and 999,999 stays
  // 999k instead of becoming 1M. Zeros at the end are dropped, as in 1k. Negative amounts are
  // written out in groups, and there is no unit above M.
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {-1'500, "-1,500"},
      {999, "999"},
      {1'000, "1k"},
      {1'050, "1.05k"},
      {1'999, "1.99k"},
      {10'549, "10.5k"},
      {12'345, "12.3k"},
      {99'999, "99.9k"},
      {100'000, "100k"},
      {999'999, "999k"},
      {1'000'000, "1M"},
      {9'999'999, "9.99M"},
      {12'345'678, "12.3M"},
      {123'456'789, "123M"},
      {9'876'543'210, "9876M"},
      {INT64_MAX, "9223372036854M"},
  };
  for (const auto& [amount, shown] : cases) EXPECT_EQ(UIManager::FormatPriceValue(amount), shown);
}

TEST(NumberDisplay, GroupsThousands) {
  // The minus sign does not count as a digit, so "-100" gets no comma. Text that is not a whole
  // number, such as "12k", becomes "0".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "0"}, {"-100", "-100"}, {"1234567", "1,234,567"}, {"-123456", "-123,456"}, {"12k", "0"}, {"", "0"}};
  for (const auto& [amount, shown] : cases) EXPECT_EQ(UIManager::PutCommaIntoString(amount), shown);
}

// The edges of a card under another card would show around it. A screen of its own has no such edges.
TEST_F(PanelService, ACardUnderAnotherPanelGivesWayUntilThatCloses) {
  Launch();
  UIManager& ui = *UIManager::instance;
  ui.OpenPanel(ui.playWithFriendsPanel);
  ui.OpenPanel(ui.joinCreatedRoomPanel);
  EXPECT_THAT(Texts(), testing::AllOf(Contains("Join"), Not(Contains("Play with Friends"))));
  // A message over both cards and its closing must not bring the lowest card back; that waits
  // until the card right above it closes.
  ui.ShowMessage("Hello");
  Tap("Button_Ok");
  EXPECT_THAT(Texts(), testing::AllOf(Contains("Join"), Not(Contains("Play with Friends"))));
  Tap("Button_Close");
  EXPECT_THAT(Texts(), Contains("Play with Friends"));

  ui.CloseAllActivePanels();
  // A screen of its own: unlike the cards above, it stays drawn under the message.
  ui.OpenPanel(ui.luckyDicePanelParent);
  ui.ShowMessage("Hello");
  EXPECT_THAT(Texts(), Contains("More Dices"));
}
