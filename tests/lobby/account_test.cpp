/*
 * Drives signing in, moving between kinds of account, logging out and deleting an account, by taps
 * on the real panels. The tests play the server's part themselves: they push or acknowledge its
 * answers, then check which requests went out, which sign-in kind is stored and which panels are
 * left open. Requests pile up in the server's record, so a test that counts them clears the record
 * first where earlier ones would blur the result.
 */
#include "app/build_settings.h"
#include "lobby/panels/ui_manager.h"
#include "platform/services/protected_store.h"
#include "server/sighin_with_apple_script.h"
#include "support/server_test.h"

namespace {

class Account : public ServerTest {
 protected:
  // Reads what is stored for the next start, so a check of it shows that a sign-in or a logout was
  // really kept.
  static SignInKind Kind() { return MultiPlayerManager::StoredSignInKind(); }

  // Needs a Google button that can be tapped, and leaves the account sheet open with the progress
  // message up.
  void OpenAccountSheet() {
    Tap("Button_GoogleLogin");
    Settle();
    EXPECT_EQ(UIManager::instance->ProgressMessage(), "Signing...");
  }

  // Goes as far as the request and returns it; the caller still has to push the server's
  // `auth_token` to finish the sign-in. The record is cleared first, so the count of one belongs
  // to this sign-in alone. The account arrives in real time, not game time, so the wait goes by
  // the real clock.
  Json SignInWithGoogle() {
    server.requests.clear();
    OpenAccountSheet();
    Tap("Button_Account_omar@varnelo.example");
    EXPECT_TRUE(WaitInRealTimeUntil([this] { return server.Count("add_googleuser") == 1; }));
    return server.Last("add_googleuser");
  }
};

}  // namespace

// The agreement is on at the start, so the single tap on the toggle takes it away. iOS is chosen
// because it has the Apple button as well as the other two.
TEST_F(Account, NoSignInStartsWithoutTheAgreement) {
  options.platform = PlatformKind::Ios;
  Launch();
  // Starting the game may send requests of its own; with these cleared, the empty record at the
  // end speaks for the three buttons only.
  server.requests.clear();
  Tap("Toggle_PrivacyPolicy");
  for (const char* button : {"Button_GuestLogin", "Button_GoogleLogin", "Button_AppleLogin"}) {
    Tap(button);
    Settle();
    EXPECT_EQ(Text("Text_DialogueMessage"), "Please read and agree privacy policy.") << button;
    Tap("Button_Ok");
  }
  EXPECT_THAT(OpenPanels(), ElementsAre("loginPanel"));
  EXPECT_THAT(server.Events(), IsEmpty());
}

// The first press closes the pop-up. The second finds only the login panel, which stays and gets a
// confirmation on top of it.
TEST_F(Account, TheBackKeyClosesTheGuestPopUpButNeverTheLoginPanel) {
  Launch();
  Tap("Button_AboutGuests");
  Back();
  EXPECT_THAT(OpenPanels(), ElementsAre("loginPanel"));
  Back();
  EXPECT_THAT(OpenPanels(), ElementsAre("loginPanel", "confirmationPanel"));
}

TEST_F(Account, AGoogleSignInCanBeCancelledOrCompleted) {
  Launch();
  OpenAccountSheet();
  Back();
  // The cancellation comes back in real time. The assertion is fatal because the second half needs
  // the login panel on top again.
  ASSERT_TRUE(WaitInRealTimeUntil([] { return TopPanel() == "loginPanel"; }));

  const Json request = SignInWithGoogle();
  EXPECT_EQ(request["user_email"].Text(), "omar@varnelo.example");
  EXPECT_EQ(request["disp_name"].Text(), "Omar Reyes");
  // There is no earlier session to hand over, so the token is sent as an empty string, not left
  // out.
  EXPECT_EQ(request["auth_token"], Json(""));
  server.Push("auth_token", {{"auth_token", "secret-google"}, {"login_type", "Google"}});
  Settle();
  EXPECT_EQ(Kind(), GOOGLE_LOGIN);
  EXPECT_EQ(ProtectedStore::instance->Get("auth_GoogleToken"), "secret-google");
  EXPECT_THAT(OpenPanels(), IsEmpty());
  // The log must not carry the identity token that Google's sign-in delivers.
  EXPECT_THAT(logLines, testing::Each(Not(HasSubstr("id-token"))));
}

// The Google request carries the token of the Facebook session, which tells the server whose
// account is to move. Compare the plain Google sign-in, which sends an empty one.
TEST_F(Account, AFacebookAccountIsAskedToMoveAndTakesItsSessionAlong) {
  LaunchWithSession(FACEBOOK_LOGIN);
  EXPECT_EQ(SignInWithGoogle()["auth_token"].Text(), kSessionToken);
  server.Push("auth_token", {{"auth_token", "secret-google"}, {"login_type", "Google"}});
  Settle();
  EXPECT_TRUE(CanTap("Button_PlayOnline"));
}

// A guest or Facebook session is logged out before the Apple request; an Apple session goes
// straight to it. Only the Facebook token travels along in `auth_token`: the guest and Apple
// rounds send it empty.
TEST_F(Account, TheAppleRequestEndsASessionOfAnotherKindFirst) {
  for (const SignInKind kind : {GUEST_LOGIN, FACEBOOK_LOGIN, APPLE_LOGIN}) {
    SCOPED_TRACE(kind);
    SignIn(kind);
    // The Apple token is put straight into the store the request reads it from, so no Apple sheet
    // has to be opened.
    ProtectedStore::instance->Set("accessToken", "secret-apple");
    SighinWithAppleScript::InvokeSocialLoginApiRequest();
    EXPECT_EQ(server.Events().front(), kind == APPLE_LOGIN ? "add_appleuser" : "user_logout");
    EXPECT_EQ(server.Last("add_appleuser")["apple_token"].Text(), "secret-apple");
    EXPECT_EQ(server.Last("add_appleuser")["auth_token"].Text(), kind == FACEBOOK_LOGIN ? kSessionToken : "");
  }
  EXPECT_THAT(logLines, testing::Each(Not(HasSubstr("secret-"))));
}

// Each row signs in afresh and compares the settings panel with its flags. A Google account on
// iOS, for one, is offered Apple but not Google, while on Android the Apple button is missing in
// both rows.
TEST_F(Account, TheSettingsOfferWhatFitsTheAccountAndNothingInAMatch) {
  const struct {
    PlatformKind platform;
    SignInKind kind;
    bool google;
    bool apple;
    // That the guest is left behind; a Facebook account is moved.
    bool isGuestKeptApart;
  } cases[] = {
      {PlatformKind::Android, GUEST_LOGIN, true, false, true},
      {PlatformKind::Ios, GUEST_LOGIN, true, true, true},
      {PlatformKind::Ios, APPLE_LOGIN, false, false, false},
      {PlatformKind::Ios, GOOGLE_LOGIN, false, true, false},
      {PlatformKind::Android, FACEBOOK_LOGIN, true, false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.kind);
    options.platform = each.platform;
    SignIn(each.kind);
    Tap("Button_Setting");
    EXPECT_EQ(CanTap("Button_GoogleLogin"), each.google);
    EXPECT_EQ(CanTap("Button_AppleLogin"), each.apple);
    EXPECT_TRUE(CanTap("Button_Delete_Ac"));
    EXPECT_EQ(!Text("Text_SignInKeepsGuest").empty(), each.isGuestKeptApart);
  }
  // Closes the panel of the last row. An active offline board then stands for a match, in which
  // the same panel must offer neither Apple, nor deletion, nor logging out.
  Back();
  UIManager& ui = *UIManager::instance;
  ui.offlineGamePlayParent.SetActive(true);
  ui.OpenPanel(ui.settingPanel);
  EXPECT_FALSE(CanTap("Button_AppleLogin") || CanTap("Button_Delete_Ac") || CanTap("Button_FacebookLogOut"));
}

// The second start finds no session and logs the guest out once more, hence the count of two. The
// guest button then leads to a single `get_userdata`, with no request for a new guest, which shows
// that the old account is taken up again.
TEST_F(Account, AGuestWhoLogsOutComesBackToTheSameAccount) {
  SignIn();
  Tap("Button_Setting");
  Tap("Button_FacebookLogOut");
  EXPECT_EQ(server.Last("user_logout")["auth_token"].Text(), kSessionToken);
  EXPECT_EQ(Kind(), LOGOUT);

  Launch();
  EXPECT_EQ(server.Count("user_logout"), 2) << "a start without a session logs the guest token out again";
  server.requests.clear();
  Tap("Button_GuestLogin");
  EXPECT_THAT(server.Events(), ElementsAre("get_userdata"));
  EXPECT_EQ(Kind(), GUEST_LOGIN);
}

// The first pass stops at the first question, the second at the second one, and neither may reach
// the server.
TEST_F(Account, DeletionTakesTwoAgreementsAndTheServers) {
  SignIn(GOOGLE_LOGIN);
  const auto tapThrough = [this](std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) Tap(button);
  };
  tapThrough({"Button_Setting", "Button_Delete_Ac", "Button_No"});
  tapThrough({"Button_Setting", "Button_Delete_Ac", "Button_Yes", "Button_Keep"});
  EXPECT_THAT(server.Events(), IsEmpty());

  tapThrough({"Button_Setting", "Button_Delete_Ac", "Button_Yes", "Button_Delete"});
  EXPECT_EQ(server.Last("delete_user")["auth_token"].Text(), kSessionToken);
  // A refusal keeps the account signed in. The second question is still open beneath the message,
  // so after Ok, Delete can be tapped again without going through the settings.
  server.Acknowledge("delete_user", {{"status", false}, {"message", "Not today"}});
  EXPECT_EQ(Kind(), GOOGLE_LOGIN);

  tapThrough({"Button_Ok", "Button_Delete"});
  server.Acknowledge("delete_user", {{"status", true}});
  EXPECT_THAT(OpenPanels(), ElementsAre("loginPanel"));
  EXPECT_EQ(Kind(), LOGOUT);
}

// Without the server only the built-in privacy address can be opened, and the tap on support opens
// nothing.
TEST_F(Account, LinksUseTheServersAddressesWhichCannotAddToTheMail) {
  server.reachable = false;
  Launch();
  Tap("Button_Setting");
  Tap("Button_Support");
  Tap("Button_PrivacyPolicy");
  EXPECT_THAT(device->opened, ElementsAre(build_settings::kPrivacyPolicyUrl));

  server.reachable = true;
  // The address tries to smuggle in a second recipient. Its `?` and `=` must come out as %3F and
  // %3D, so that the mail program reads them as part of the address and the only real query is the
  // one that starts with the subject.
  settings = With(settings, {{"support_email", "help@example.org?bcc=x"}});
  SignIn();
  Tap("Button_Setting");
  Tap("Button_PrivacyPolicy");
  Tap("Button_RateUs");
  Tap("Button_Support");
  // Holds just the three taps made since the new sign-in; the address opened without a connection
  // is no longer in the list.
  EXPECT_THAT(device->opened,
              ElementsAre("https://example.org/privacy", build_settings::kPlayLink,
                          testing::StartsWith("mailto:help@example.org%3Fbcc%3Dx?subject=VARNELO%20%3A%20100042&")));
}

// With the link down, a tap on the button brings the same question back, now labelled Retry. Only
// a tap after the link has returned closes it.
TEST_F(Account, RetryAsksAgainForAsLongAsThereIsNoConnection) {
  SignIn();
  server.DropLink();
  UIManager::instance->RetryForConnectionForFirstTimeListenerForMessageDialogueOkButton();
  Tap("Button_Ok");
  EXPECT_EQ(Text("Button_Ok/Text"), "Retry");
  Reconnect();
  Tap("Button_Ok");
  EXPECT_THAT(OpenPanels(), IsEmpty());
}
