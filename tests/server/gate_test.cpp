/*
 * Starts the game against a fake server whose remote values decide what the player meets first: a
 * download, maintenance or update dialogue, or a connection to the lobby. The tests put values in
 * place, launch, and then read the dialogue's title, note and buttons, the addresses connected to
 * and the number of fetches. Values and options have to be set before the launch or the
 * connectivity report that is to read them. The last test leaves the gate and checks how arriving
 * game settings replace each other.
 */
#include "app/build_settings.h"
#include "lobby/menu/main_menu_canvas.h"
#include "platform/engine/frame_loop.h"
#include "platform/services/mobile_services.h"
#include "support/server_test.h"

namespace {

class Gate : public ServerTest {
 protected:
  // Lays the values over the ones the server began with, not over those of the last call, so the
  // rows of a table cannot leak into each other. The list of connections is emptied for the same
  // reason.
  void LaunchWith(const Json& values) {
    server.remoteValues = With(openGate_, values);
    server.connectedTo.clear();
    LaunchWithSession();
  }

  static std::string Title() { return Text("panelUpdateOrMaintenanceDialog/Panel_PanelImage/Text_Title"); }
  static std::string Note() { return Text("panelUpdateOrMaintenanceDialog/Panel_PanelImage/Text_Message"); }
  // The names come out in this fixed order, so an expected string has to keep it: "Later Update",
  // not "Update Later". A button that cannot be tapped is left out.
  static std::string Buttons() {
    std::string buttons;
    for (const std::string name : {"Later", "Update", "ForceUpdate", "Download", "Ok"}) {
      if (CanTap("panelUpdateOrMaintenanceDialog/Panel_PanelImage/Button_" + name)) buttons += name + ' ';
    }
    return Trimmed(buttons);
  }

 private:
  // Copied while the fixture is constructed, before a test body can change the server's values.
  Json openGate_ = server.remoteValues;
};

// Services that are missing until they have been fixed, or for good.
struct MissingServices : MobileServices {
  explicit MissingServices(bool canBeFixed) : fixable(canBeFixed) {}

  void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
    // The status is read when the posted call runs, not when the check was made, so a fix in
    // between is seen.
    FrameLoop::instance->Post([this, answer] { answer(status); });
  }
  void FixDependencies(std::function<void()> done) override {
    // `done` carries no result: after a fix that failed, only another check tells that the
    // services are still missing.
    if (fixable) status = DependencyStatus::Available;
    FrameLoop::instance->Post(done);
  }

  bool fixable;
  DependencyStatus status = DependencyStatus::UnavailableOther;
};

}  // namespace

// The rows show what goes first: a download beats maintenance, and maintenance beats the version.
// The app is version 1.0, so 1.01 and the text "1.5" ask for an update, while 1 does not, even
// with the force flag set. An update that can be put off still connects.
TEST_F(Gate, TheRemoteValuesChooseTheDialogueAndWhetherToConnect) {
  const struct {
    const char* values;
    const char* title;
    const char* buttons;
    bool connects;
  } cases[] = {
      {R"({"android_isforce_download":true,"isunder_maintenance":true})", "Download", "Download", false},
      {R"({"isunder_maintenance":"true","android_version":9})", "Maintenance", "Ok", false},
      {R"({"android_version":1.01,"android_isforce_update":true})", "Update", "ForceUpdate", false},
      {R"({"android_version":"1.5"})", "Update", "Later Update", true},
      {R"({"android_version":1,"android_isforce_update":true,"ios_isforce_download":true})", "", "", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.values);
    LaunchWith(ParseJson(each.values));
    EXPECT_EQ(Title(), each.title);
    EXPECT_EQ(Buttons(), each.buttons);
    EXPECT_EQ(server.connectedTo.size(), each.connects ? 1 : 0);
    // The dialogue does not count as an open panel, so this list is empty even while its buttons
    // can be tapped.
    EXPECT_THAT(OpenPanels(), IsEmpty());
  }
}

TEST_F(Gate, AnIPhoneReadsItsOwnKeysAndOpensItsOwnStore) {
  options.platform = PlatformKind::Ios;
  // The Android flag is there to be ignored: if it were read, the dialogue would offer a download
  // and nothing would connect.
  LaunchWith({{"ios_version", 2}, {"ios_server_live_url", "http://127.0.0.1:2"}, {"android_isforce_download", true}});
  EXPECT_EQ(Note(), "Updated version with bug fix");
  EXPECT_THAT(server.connectedTo, ElementsAre("http://127.0.0.1:2"));
  EXPECT_EQ(server.Last("request_appupdate")["os"].Text(), "IPhonePlayer");
  Tap("Button_Update");
  EXPECT_THAT(device->opened, ElementsAre(build_settings::kAppLink));
  Tap("Button_Later");
  EXPECT_TRUE(CanTap("Button_PlayOnline"));
}

TEST_F(Gate, ADownloadIsOnlyOpenedFromTheWebAndCannotBeBackedOutOf) {
  LaunchWith({{"android_isforce_download", true}, {"android_app_download_url", "file:///etc/passwd"}});
  Tap("Button_Download");
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Not opening file:///etc/passwd")));
  Back();
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_EQ(Title(), "Download");
}

TEST_F(Gate, MaintenanceLeavesOfflinePlayWithTheCachedRecord) {
  SignIn();
  LaunchWith({{"isunder_maintenance", true}});
  Tap("Button_Ok");
  EXPECT_TRUE(CanTap("Button_Computer"));
  EXPECT_EQ(Text("Text_UserName"), "Mira Sol");
}

TEST_F(Gate, TheServerMayDemandAnUpdateInPlaceOfTheSignIn) {
  server.OnRequest("request_appupdate", [this](const Json&) {
    server.Push("response_appupdate", {{"status", true}, {"message", "Too old"}});
  });
  LaunchWithSession();
  EXPECT_EQ(Note(), "Too old");
  EXPECT_EQ(Buttons(), "ForceUpdate");
  // The version is asked about before the sign-in, so the demand has to stop the start before this
  // request goes out.
  EXPECT_EQ(server.Count("get_userdata"), 0);
}

TEST_F(Gate, AFailedFetchIsRepeatedAtOnceAndAThrottledOneAtTheNextReport) {
  using enum RemoteConfig::Status;
  // Each error is followed by another fetch at once, which makes three, and the throttled third
  // ends the repeating.
  server.fetchFailures = {{Error, true}, {Error, true}, {Throttled, true}};
  LaunchWithSession();
  EXPECT_EQ(server.fetches, 3);
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Loading Data...");

  server.ReportConnectivity(true);
  server.ReportConnectivity(true);
  Settle();
  // The two reports bring the count from 3 to 5, yet together they may lead to one connection and
  // one sign-in only.
  EXPECT_EQ(server.fetches, 5);
  EXPECT_EQ(server.connectedTo.size(), 1);
  EXPECT_EQ(server.Count("get_userdata"), 1);
}

TEST_F(Gate, AnUnusableAddressIsTriedAgainAtTheNextRun) {
  LaunchWith({{"android_server_live_url", ""}});
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Unusable")));
  server.remoteValues = {{"android_server_live_url", "http://127.0.0.1:3"}};
  server.ReportConnectivity(true);
  Settle();
  EXPECT_TRUE(CanTap("Button_PlayOnline"));
}

TEST_F(Gate, FetchesWaitForTheMobileServicesAndEndInOne) {
  for (const bool fixable : {false, true}) {
    LaunchToSplash([&] { Fake<MissingServices>(fixable); });
    server.ReportConnectivity(true);
    Settle();
    EXPECT_EQ(server.fetches, fixable ? 1 : 0);
  }
}

using GameSetting = ServerTest;

TEST_F(GameSetting, EachArrivalReplacesTheLastButAnEmptyListKeepsTheBet) {
  SignIn();
  const MainMenuCanvas& menu = *MainMenuCanvas::instance;
  const GameSettings& read = MultiPlayerManager::instance->gameSettings;
  EXPECT_EQ(menu.selectedRoomAmount, 100);
  EXPECT_THAT(menu.friendRoomSelectionArray, ElementsAre(200, 2000, 20000));
  EXPECT_EQ(menu.betWinValuePercentageOf4Player, 2.5f);

  server.Push("game_setting", ParseJson(R"({"roomcoin_entrylist": [700, 900],
      "lucky_roll_bonus": [{"dice": 0}, {"dice": 6, "bonus_type": 1, "bonus_value": 9}, {"dice": 7}]})"));
  EXPECT_THAT(menu.roomSelectionArray, ElementsAre(700, 900));
  // Of the three entries only the one for dice 6 is kept; 0 and 7 are no faces of a die.
  EXPECT_THAT(read.luckyDiceInfoData.lucky_roll_bonus, ElementsAre(testing::FieldsAre(6, RewardKind::Diamonds, 9)));
  EXPECT_THAT(errors, testing::SizeIs(2));

  server.Push("game_setting");
  // The message without a payload resets the settings, as the empty address below shows, but the
  // bet stays at 700, the first of the last list.
  EXPECT_EQ(menu.selectedRoomAmount, 700);
  EXPECT_EQ(read.supportEmailId, "");
}
