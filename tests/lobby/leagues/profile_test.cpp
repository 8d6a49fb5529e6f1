/*
 * Opens the user's own profile from the lobby and edits country, name and avatar, checking when
 * Button_Save may be tapped and what it sends. Changes to the user's data reach the game at SignIn
 * or Reconnect, so a test sets them beforehand. The account kind matters too: a Google user may
 * not change the name, and a new guest is shown the editor unasked.
 */
#include "lobby/panels/ui_manager.h"
#include "lobby/profile/avatars.h"
#include "support/server_test.h"

namespace {

class OwnProfile : public ServerTest {
 protected:
  // Without an argument it stops at the profile; with one it goes on to the editor behind that
  // button.
  void Open(const char* editButton = nullptr) {
    Tap("userUpperProfileInfoPanel/Image_ProfileBack");
    if (editButton) Tap(editButton);
  }

  // Typing adds to what the field holds, so the field is emptied directly first. The tap then
  // gives it the focus that Type needs.
  void TypeName(const std::string& name) {
    UIManager::instance->editProfilePanelParent.Find("Panel_EditProfile/InputField_UserName").SetText("");
    Tap("InputField_UserName");
    Type(name);
  }

  static Node InProfile(const char* name) { return UIManager::instance->playerProfileInfoPanel.FindAll(name).at(0); }
};

TEST_F(OwnProfile, ShowsTheLeagueAndItsProgress) {
  struct Case {
    int league, xp, target;
    const char* caption;
    float fill;
  };
  SignIn();
  // 1500 of 2000 is 0.75, which a float holds exactly, so comparing for equality works. The second
  // case has a target of 0, where a division would yield no usable share; the bar has to be empty.
  for (const Case& each : {Case{4, 1500, 2000, "League : King", 0.75f}, Case{-1, 30, 0, "League : Undefined!", 0}}) {
    user = With(user, {{"ledgeObj", {{"xp", each.xp}, {"ledge", each.league}, {"targetXp", each.target}}}});
    // The game learns of the changed user only with fresh data from the server.
    Reconnect();
    Open();
    EXPECT_EQ(Text("Panel_LeagueInfo/Text_LeagueName"), each.caption);
    EXPECT_EQ(InProfile("Image_ProgressbarFill").Fill(), each.fill);
    Back();
  }
}

TEST_F(OwnProfile, OnlyAnotherCountryCanBeSavedAndItShowsAtOnce) {
  SignIn();
  Open("Button_EditCountryDetails");
  EXPECT_TRUE(CanTap("Countries/IN")) << "The list opens at the user's country";
  EXPECT_FALSE(CanTap("Button_Save"));
  Tap("Countries/BR");
  EXPECT_TRUE(CanTap("Button_Save"));
  Tap("Countries/IN");
  // Going back to the present country counts as no change, even after another one was picked.
  EXPECT_FALSE(CanTap("Button_Save"));

  Tap("Countries/NZ");
  Tap("Button_Save");
  EXPECT_EQ(server.Last("request_update_country")["user_country_code"], Json("NZ"));
  // The editor waits for this answer; then it closes and the profile below already shows the new
  // name and flag.
  server.Acknowledge("request_update_country", {{"status", true}, {"data", {{"user_country_code", "NZ"}}}});
  EXPECT_THAT(OpenPanels(), ElementsAre("playerProfileInfoPanel"));
  EXPECT_EQ(Text("Text_CountryName"), "New Zealand");
  EXPECT_EQ(InProfile("Image_CountryFlag").Picture(), "emoji:🇳🇿");
}

TEST_F(OwnProfile, AnUnknownCountryIsGlobal) {
  user = With(user, {{"user_country_code", "Row"}});
  SignIn();
  Open();
  EXPECT_EQ(Text("Text_CountryName"), "Global");
  Tap("Button_EditCountryDetails");
  // Possible without choosing anything: the stored "Row" is not the "global" that the list stands
  // at, so saving is already a change.
  Tap("Button_Save");
  EXPECT_EQ(server.Last("request_update_country")["user_country_code"], Json("global"));
}

TEST_F(OwnProfile, SavesOnlyAChangeWithANameThatIsLongEnough) {
  struct Case {
    const char* name;
    bool tooShort, saveable;
  };
  SignIn();
  Open("Button_EditProfile");
  EXPECT_FALSE(CanTap("Button_ProfileAvatarBackForFaceBook"));
  EXPECT_FALSE(CanTap("Button_Save"));
  Tap("Button_Avatar9");
  EXPECT_TRUE(CanTap("Button_Save"));
  // Avatar 3 is the one the user has, so choosing it takes the change back before the names are
  // tried.
  Tap("Button_Avatar3");
  // Outer spaces do not count: five of them are an empty name, and " Mira Sol " is the present
  // one. A change of case is a change. Length is measured in characters, not bytes: the three
  // Chinese ones take nine bytes and are too short, while "Zoë!" with four passes.
  for (const Case& each : {Case{"     ", true, false}, Case{" Mira Sol ", false, false}, Case{"mira sol", false, true},
                           Case{"李小龙", true, false}, Case{" Zoë! ", false, true}}) {
    TypeName(each.name);
    EXPECT_EQ(!Text("Text_Limitation").empty(), each.tooShort) << each.name;
    EXPECT_EQ(CanTap("Button_Save"), each.saveable) << each.name;
  }
  TypeName(std::string(25, 'W'));
  // The field itself stops at 20 characters and drops the other five.
  EXPECT_EQ(Text("InputField_UserName"), std::string(20, 'W'));
  TypeName(" Zoë! ");

  Tap("Button_Avatar15");
  Tap("Button_Save");
  EXPECT_EQ(server.Last("request_update_userdata"),
            Json({{"user_id", kUserId}, {"user_name", "Zoë!"}, {"user_dp_id", kLastAvatar}}));
}

TEST_F(OwnProfile, AGoogleUserKeepsTheNameAndMayChooseTheAccountPicture) {
  // An id other than 0 to start from, since 0 stands for the account picture: choosing it is then
  // a change that can be saved.
  user = With(user, {{"user_dp_id", 200}});
  SignIn(GOOGLE_LOGIN);
  Open("Button_EditProfile");
  EXPECT_FALSE(CanTap("InputField_UserName"));
  EXPECT_NE(Text("Text_FacebookUserNameNotification"), "");
  // Named after Facebook, but it offers a Google user's account picture as well.
  Tap("Button_ProfileAvatarBackForFaceBook");
  Tap("Button_Save");
  EXPECT_EQ(server.Last("request_update_userdata")["user_dp_id"], Json(0));
}

TEST_F(OwnProfile, TheEditorGreetsANewGuestOnce) {
  // Goes through the login screen by hand, because the greeting belongs to a guest's first
  // sign-in.
  Launch();
  Tap("Button_GuestLogin");
  Settle();
  EXPECT_THAT(OpenPanels(), ElementsAre("editProfilePanelParent"));
  Back();
  // New data for the same guest must not open the editor a second time.
  Reconnect();
  EXPECT_THAT(OpenPanels(), IsEmpty());
}

}  // namespace
