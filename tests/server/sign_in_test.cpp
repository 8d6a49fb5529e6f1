/*
 * Follows a player's session through first starts, restarts, offline starts, reconnections,
 * refusals and log-outs, against a fake server that records requests and pushes answers. Once
 * connected, the client either waits at the login panel or sends "get_userdata" with its stored
 * token; a good answer fills the lobby and the cached record, and a refusal ends at the login
 * panel. Preferences and protected tokens outlive a launch, and many tests use that to prepare the
 * next start. The tests on SilentServer hold back the answer to the sign-in, to check what the
 * player can do while it is missing.
 */
#include "lobby/panels/ui_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "platform/services/preferences.h"
#include "platform/services/protected_store.h"
#include "support/server_test.h"

using testing::Each;
using testing::IsSupersetOf;

namespace {

class Session : public ServerTest {
 protected:
  static SignInKind Kind() { return MultiPlayerManager::StoredSignInKind(); }
  // Static, so that it can be handed to a launch by name and called from a lambda that captures
  // nothing.
  static void StoreRoom() { Preferences::instance->SetString(MultiPlayerManager::PREFS_ROOM_ID, "room-9"); }
};

}  // namespace

TEST_F(Session, AFirstStartAsksAndMakesAGuestAndARestartDoesNot) {
  Launch();
  EXPECT_THAT(OpenPanels(), ElementsAre("loginPanel"));
  EXPECT_EQ(server.Last("request_appupdate").Dump(), R"({"os":"Android","app_version":"1.0"})");
  // Sign-in with Apple is not offered here, since the platform is Android, as the request above
  // says.
  EXPECT_FALSE(CanTap("Button_AppleLogin"));

  Tap("Button_GuestLogin");
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Signing...");
  EXPECT_GE(server.Last("add_guestuser")["user_dp_id"].Int(), 1);
  EXPECT_EQ(server.Last("add_guestuser")["device_id"].Text(), device->Identifier());
  Settle();
  // The token is the one that the guest's sign-in brought, and "isfinding_previousroom" is false
  // because no room has been stored.
  EXPECT_EQ(server.Last("get_userdata").Dump(),
            R"({"auth_token":"secret-session","app_version":"1.0","fcm_token":"","isfinding_previousroom":false})");
  EXPECT_THAT(OpenPanels(), Not(Contains("loginPanel")));

  Launch();
  EXPECT_THAT(OpenPanels(), IsEmpty());
  // Still the one request of the first start: the restart took the stored session instead of
  // making another guest.
  EXPECT_EQ(server.Count("add_guestuser"), 1);
  EXPECT_THAT(Texts(), IsSupersetOf({"Mira Sol", "Level : 2", "2.5k", "50"}));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Session, TheRecordIsCachedWithoutItsSecretAndServesAnOfflineStart) {
  // More than 32 bits can hold, whose largest unsigned value is 4,294,967,295, so a balance
  // narrowed on its way would show up in the cached text below.
  user = With(user, {{"fb_token", "secret-social"}, {"user_coin", 9'000'000'000}});
  SignIn(GOOGLE_LOGIN);
  // The record has "fbAccessToken" blank although the user came with one. The balances are kept as
  // text, while "profileDpIndex" and the counters after it are numbers or flags, and a change of
  // either form would fail here.
  EXPECT_EQ(Preferences::instance->GetString("google_user_my_data_storage"),
            R"({"userID":"user-1","userName":"Mira Sol","userCoin":"9000000000","totalGamePlay":"12","winGames":"7",)"
            R"("twoPlayerWins":"4","fourPlayerWins":"3","userLevel":"2","loginType":"Google","appVersion":"1.0",)"
            R"("displayUserId":"100042","userDiamonds":"50","fbAccessToken":"","userCountryCode":"IN","profileUrl":"",)"
            R"("profileDpIndex":3,"luckyDiceRollRemainCounter":1,"dailyAdsWatchVideoRewardsRemainCounter":8,)"
            R"("isWhatsAppShareUsed":false,"leagueCurrentXP":40,"currentLeague":0,"currentLeagueLevel":2,)"
            R"("leagueTargetXP":200})");

  server.reachable = false;
  Launch();
  EXPECT_EQ(Text("Text_UserName"), "Mira Sol");
  // The record was cached without this token, so after an offline start it must have come from
  // somewhere else. Session and social token both begin with "secret-", so one search of the file
  // and the log covers them both.
  EXPECT_EQ(MultiPlayerManager::instance->myData.fbAccessToken, "secret-social");
  EXPECT_THAT(folder.Read("preferences.json"), Not(HasSubstr("secret-")));
  EXPECT_THAT(logLines, Each(Not(HasSubstr("secret-"))));
}

TEST_F(Session, WhoEnteredOfflineBecomesAGuestWithoutBeingAsked) {
  server.reachable = false;
  Launch();
  // With no account stored, the first connection makes the guest by itself, where a first start
  // with the server would wait for a tap at the login panel.
  server.ReportConnectivity(true);
  Settle();
  EXPECT_EQ(server.Count("add_guestuser"), 1);
  EXPECT_EQ(MultiPlayerManager::instance->USER_ID, kUserId);
  EXPECT_EQ(Kind(), GUEST_LOGIN);
}

TEST_F(Session, AStoredRoomIsAskedForUnlessTheUserHasJustEnteredOffline) {
  server.reachable = false;
  LaunchWithSession(GUEST_LOGIN, StoreRoom);
  server.ReportConnectivity(true);
  Settle();
  // The first sign-in after the offline entry mentions the stored room but does not ask to go back
  // to it, which would pull the player out of what was begun offline. The next connection does
  // ask.
  EXPECT_TRUE(server.Last("get_userdata")["isfinding_previousroom"].Bool());
  EXPECT_EQ(server.Count("request_previous_room"), 0);

  Reconnect();
  EXPECT_EQ(server.Count("request_previous_room"), 1);
}

TEST_F(Session, OnlyTheFirstConnectionChecksTheVersionAndALaterOneReportsAnOfflineMatch) {
  SignIn(APPLE_LOGIN);
  Reconnect();
  // "request_appupdate" is missing from the list: the new connection goes straight to the sign-in.
  EXPECT_THAT(server.Events(), ElementsAre("get_userdata"));

  // The active parent object is enough to make the client report an offline match on the next
  // connection.
  UIManager::instance->offlineGamePlayParent.SetActive(true);
  Reconnect();
  EXPECT_EQ(server.Last("request_current_screenstatus").Dump(), R"({"user_id":"user-1","current_status_flag":4})");
}

TEST_F(Session, ARefusedSessionLosesItsOwnTokenOnlyAndLeadsToTheLoginPanel) {
  server.OnRequest("get_userdata", [this](const Json&) {
    server.Push("user_data", {{"status", false}, {"message", "Who are you?"}});
  });
  // Two tokens are stored, so that clearing the refused session's own can be told from clearing
  // them all.
  LaunchWithSession(APPLE_LOGIN, [] {
    ProtectedStore::instance->Set("auth_GuestToken", "secret-guest");
    StoreRoom();
  });
  EXPECT_EQ(Text("Text_DialogueMessage"), "Who are you?");
  // Kind, token and room are gone while the message is still up. The tap on Ok only opens the
  // login panel, so a game closed before it does not start with the refused session.
  EXPECT_EQ(Kind(), LOGOUT);
  EXPECT_EQ(MultiPlayerManager::SessionToken(APPLE_LOGIN), "");
  EXPECT_EQ(MultiPlayerManager::SessionToken(GUEST_LOGIN), "secret-guest");
  EXPECT_EQ(MultiPlayerManager::StoredRoomId(), "");
  Tap("Button_Ok");
  EXPECT_THAT(OpenPanels(), ElementsAre("loginPanel"));
}

TEST_F(Session, AnExpiredSessionLeavesTheRunningMatch) {
  SignIn();
  MultiPlayerManager& client = *MultiPlayerManager::instance;
  // The match is put together by hand: the active game screen, the flag and the room that the
  // leave request has to name.
  UIManager::instance->gamePlayParent.SetActive(true);
  client.isOnlineGamePlayOnGoing = true;
  client.ROOM_ID = "room-9";

  server.Push("session_expired", {{"message", "Signed in elsewhere"}});
  EXPECT_EQ(server.Last("request_leave_game")["room_id"].Text(), "room-9");
  // The token goes when the message arrives, whereas the return to the lobby is checked after the
  // tap.
  EXPECT_EQ(MultiPlayerManager::SessionToken(GUEST_LOGIN), "");
  Tap("Button_Ok");
  EXPECT_EQ(UIManager::instance->CurrentScreen(), Screen::Lobby);
  EXPECT_EQ(TopPanel(), "loginPanel");
}

TEST_F(Session, AnEndedSessionLeadsToTheLoginPanelAlsoWhenALateAnswerClosesItsMessage) {
  SignIn();
  server.Push("session_expired", {{"message", "Signed in elsewhere"}});
  // The second message takes over the dialogue, so the Ok tapped next belongs to the referral. The
  // way to the login panel must not depend on the first message's own button.
  server.Push("response_referral", {{"status", false}, {"message", "No such code"}});
  Tap("Button_Ok");
  Settle();
  EXPECT_EQ(TopPanel(), "loginPanel");
}

// The server would hold the request until a sign-in, under a progress panel that nothing could close.
TEST_F(Session, AnInsurancePayoutWaitsForTheNextSessionWhenTheSessionEndsBeforeIt) {
  SignIn();
  GamePlayInsuranceManager::SetCurrentInsuranceTypeIntoPrefs(InsuranceType::DIAMOND_INSURANCE);
  GamePlayInsuranceManager::instance->StartCoroutineForRequestInsuranceReward();
  server.Push("session_expired", {{"message", "Signed in elsewhere"}});
  Tap("Button_Ok");
  // Long enough for the coroutine started above to reach its request. The payout has to be held
  // back here and not dropped, as the count of 1 after the guest's sign-in shows.
  Wait(2);
  EXPECT_EQ(server.Count("request_insurance_reward"), 0);
  EXPECT_EQ(TopPanel(), "loginPanel");

  Tap("Button_GuestLogin");
  Settle();
  EXPECT_EQ(server.Count("request_insurance_reward"), 1);
}

TEST_F(Session, AGuestSignInWhoseAnswerWasLostWithTheLinkIsOfferedAgain) {
  // Without a handler the request is taken and left unanswered, so the reconnection finds a guest
  // sign-in that never brought a token.
  server.OnRequest("add_guestuser");
  Launch();
  Tap("Button_GuestLogin");
  Reconnect();
  EXPECT_EQ(server.Count("get_userdata"), 0);
  EXPECT_THAT(OpenPanels(), ElementsAre("loginPanel"));
}

// Only a guest's sign-in can have been lost with the link before its token came. The token of any other kind is the
// key to an account that no new guest may take the place of: the server refuses the session, the user signs in again.
TEST_F(Session, AnAccountWhoseTokenIsGoneIsRefusedAndNeverReplacedByAGuest) {
  // The token alone decides: an empty one is refused, and any other gets the settings first and
  // then the user's record.
  server.OnRequest("get_userdata", [this](const Json& body) {
    if (body["auth_token"].Text().empty()) {
      return server.Push("user_data", {{"status", false}, {"message", "Your session has expired."}});
    }
    server.Push("game_setting", settings);
    server.Push("user_data", {{"status", true}, {"message", ""}, {"data", user}});
  });
  for (const auto& [kind, tokenKey] : {std::pair{FACEBOOK_LOGIN, "auth_FacebookToken"},
                                       {APPLE_LOGIN, "auth_AppleToken"},
                                       {GOOGLE_LOGIN, "auth_GoogleToken"}}) {
    SCOPED_TRACE(tokenKey);
    SignIn(kind);
    server.reachable = false;
    // Only the token is blanked. The sign-in kind and the cached record stay, so the offline lobby
    // still shows the name and the client still takes itself for the owner of an account.
    LaunchToSplash([key = tokenKey] { ProtectedStore::instance->Set(key, ""); });
    Wait(kPastTheSplash);
    EXPECT_EQ(Text("Text_UserName"), "Mira Sol");

    server.ReportConnectivity(true);
    Settle();
    EXPECT_EQ(server.Count("add_guestuser"), 0);
    EXPECT_EQ(server.Last("get_userdata")["auth_token"], "");
    EXPECT_EQ(Text("Text_DialogueMessage"), "Your session has expired.");
    Tap("Button_Ok");
    EXPECT_EQ(TopPanel(), "loginPanel");
    EXPECT_EQ(Kind(), LOGOUT);
    // The refusal takes the session but not the record in memory.
    EXPECT_EQ(MultiPlayerManager::instance->myData.userName, "Mira Sol");

    // The refusal ended what the offline start began: the next connection waits for a tap as well.
    Reconnect();
    EXPECT_EQ(server.Count("add_guestuser"), 0);
    EXPECT_THAT(OpenPanels(), ElementsAre("loginPanel"));
    EXPECT_EQ(Kind(), LOGOUT);
    // All kinds share one server, and the next round's sign-in needs it to be reachable again.
    server.reachable = true;
  }
}

TEST_F(Session, TheBackKeyCannotCloseTheLoginPanelOverTheTutorial) {
  SignIn();
  Tap("Button_Tutorial");
  server.Push("session_expired", {{"message", "Signed in elsewhere"}});
  Tap("Button_Ok");
  // The login panel lies over the tutorial here, and the key must not reach past it or take it
  // away.
  Back();
  EXPECT_EQ(TopPanel(), "loginPanel");
}

TEST_F(Session, ReconnectingShowsInAMatchOnlyAndGoesWhenTheGapIsOver) {
  SignIn();
  server.DropLink();
  EXPECT_THAT(OpenPanels(), IsEmpty());
  Reconnect();

  UIManager& ui = *UIManager::instance;
  ui.gamePlayParent.SetActive(true);
  MultiPlayerManager::instance->isOnlineGamePlayOnGoing = true;
  server.DropLink();
  EXPECT_EQ(ui.ProgressMessage(), "Reconnecting..");
  Reconnect();
  EXPECT_THAT(OpenPanels(), IsEmpty());

  // The link outlives these gaps.
  server.ReportConnectivity(false);
  EXPECT_EQ(ui.ProgressMessage(), "Reconnecting..");
  // Regained connectivity may take down only the progress that the gap itself put up. The message
  // here and the "Joining..." below belong to something else and have to stay.
  ui.ShowMessage("Meanwhile");
  server.ReportConnectivity(true);
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  ui.ShowProgress("Joining...");
  server.ReportConnectivity(true);
  EXPECT_EQ(ui.ProgressMessage(), "Joining...");
  // The reports add no fetch once one has succeeded, so the count is still that of the sign-in.
  EXPECT_EQ(server.fetches, 1);
}

TEST_F(Session, AnAnswerOfTheWrongTypeIsPassedOver) {
  SignIn();
  // None of the four is an object, so there is one error for each. The array is the nearest miss,
  // as it holds a valid user.
  for (const Json& payload : {Json(), Json("text"), Json(7), Json::Array({user})}) server.Push("user_data", payload);
  EXPECT_THAT(errors, testing::SizeIs(4));
  EXPECT_EQ(Kind(), GUEST_LOGIN);
  EXPECT_EQ(Text("Text_UserName"), "Mira Sol");
}

TEST_F(Session, ProfileAndCountryChangeOnlyWhenTheServerAgrees) {
  SignIn();
  MultiPlayerManager& client = *MultiPlayerManager::instance;
  client.RequestUpdateUserData("Zoë B", 5);
  EXPECT_EQ(server.Last("request_update_userdata").Dump(),
            R"({"user_id":"user-1","user_name":"Zoë B","user_dp_id":5})");
  server.Push("response_update_userdata", {{"status", false}, {"message", "Taken"}});
  EXPECT_THAT(OpenPanels(), ElementsAre("messageDialoguePanel"));
  EXPECT_EQ(client.myData.userName, "Mira Sol");
  // "%C3%AB" is the percent-encoded UTF-8 of "ë", so the name has to be decoded before it is shown
  // and stored. It also differs from the requested "Zoë B", which proves that the server's value
  // is taken and not the request's.
  server.Push("response_update_userdata",
              ParseJson(R"({"status":true,"data":{"user_name":"Zo%C3%AB","user_dp_id":5}})"));
  EXPECT_EQ(Text("Text_UserName"), "Zoë");

  client.RequestUpdateCountry("NO");
  // The country is answered by an acknowledgement of the request, unlike the profile, whose answer
  // is an event of its own.
  server.Acknowledge("request_update_country", {{"status", false}, {"message", "Not now"}});
  EXPECT_EQ(client.myData.userCountryCode, "IN");
  Tap("Button_Ok");
  client.RequestUpdateCountry("NO");
  server.Acknowledge("request_update_country", ParseJson(R"({"status":true,"data":{"user_country_code":"NO"}})"));
  EXPECT_EQ(Text("Toast"), "Country Details Updated Successfully.");
  EXPECT_THAT(Preferences::instance->GetString("guest_my_data_storage"),
              testing::AllOf(HasSubstr("Zoë"), HasSubstr(R"("userCountryCode":"NO")")));
}

// The server signs in the link and leaves the answer out: "user_data" comes only once `answering` is set again.
class SilentServer : public Session {
 protected:
  // Seconds of silence after which the sign-in is sent again and a progress panel offers its two
  // buttons.
  static constexpr double kPatience = 20;

  SilentServer() {
    server.OnRequest("get_userdata", [this](const Json&) {
      // Read at each request, so a test can silence the server and let it answer again in the
      // middle of a run.
      if (!answering) return;
      server.Push("game_setting", settings);
      server.Push("user_data", {{"status", true}, {"message", ""}, {"data", user}});
    });
  }

  bool answering = true;
};

TEST_F(SilentServer, AnUnansweredSignInNeverCoversAMatchOnThisDeviceAndIsTriedOnBehindIt) {
  for (const std::vector<const char*>& taps :
       {std::vector{"Button_Computer", "Panel_SelectPlayer/Button_Play"}, std::vector{"Button_Tutorial"}}) {
    answering = true;
    SignIn();
    for (const char* tap : taps) Tap(tap);
    const Screen screen = UIManager::instance->CurrentScreen();
    // From the lobby the rest would prove nothing, so the round ends here if the taps led nowhere.
    ASSERT_NE(screen, Screen::Lobby) << taps.front();
    answering = false;
    Reconnect();
    EXPECT_THAT(OpenPanels(), IsEmpty()) << taps.front();
    // The reconnection sent one request, and the second follows after 20 seconds of silence; the
    // extra half second makes sure that it is out. The next wait brings the third, which is
    // answered.
    Wait(kPatience + 0.5);
    EXPECT_EQ(server.Count("get_userdata"), 2) << taps.front();
    EXPECT_FALSE(MultiPlayerManager::instance->IsSignedInAs(kUserId));

    answering = true;
    Wait(kPatience);
    EXPECT_TRUE(MultiPlayerManager::instance->IsSignedInAs(kUserId)) << taps.front();
    EXPECT_EQ(server.Count("get_userdata"), 3);
    EXPECT_THAT(OpenPanels(), IsEmpty());
    EXPECT_EQ(UIManager::instance->CurrentScreen(), screen);
  }
}

TEST_F(SilentServer, AProgressPanelThatHasWaitedLongOffersToWaitOnOrToPlayOffline) {
  answering = false;
  LaunchWithSession();
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Loading Data...");
  EXPECT_FALSE(CanTap("Button_WaitOn"));
  Wait(kPatience);
  EXPECT_THAT(Text("Text_LongWait"), HasSubstr("The server is not answering."));
  EXPECT_EQ(Text("Button_GoOn/Text"), "Play Offline");
  Tap("Button_WaitOn");
  // Waiting on withdraws the offer, and it takes another full wait before the other button can be
  // tapped.
  EXPECT_FALSE(CanTap("Button_WaitOn"));
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Loading Data...");

  Wait(kPatience);
  Tap("Button_GoOn");
  EXPECT_THAT(OpenPanels(), ElementsAre("playerSelectionPanelForOffline"));
  // Playing offline did not give the sign-in up. It is still repeated, and when it succeeds the
  // panel that the player has open must stay.
  answering = true;
  Wait(kPatience);
  EXPECT_TRUE(MultiPlayerManager::instance->IsSignedInAs(kUserId));
  EXPECT_EQ(Text("Text_UserName"), "Mira Sol");
  EXPECT_THAT(OpenPanels(), ElementsAre("playerSelectionPanelForOffline"));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SilentServer, ASignInLostWithItsLinkNoLongerCoversTheLobby) {
  SignIn();
  answering = false;
  Reconnect();
  EXPECT_EQ(Text("progressPanel/Text_Message"), "Loading Data...");
  server.DropLink();
  // The progress ends with the link it was waiting on, which leaves offline play within reach.
  EXPECT_THAT(OpenPanels(), IsEmpty());
  EXPECT_TRUE(CanTap("Button_Computer"));
}

TEST_F(SilentServer, AnAccountSignedOutOfWhileItsSignInWaitedIsNotSignedInToAgain) {
  SignIn(FACEBOOK_LOGIN);
  answering = false;
  Reconnect();
  Wait(kPatience);
  Tap("Button_GoOn");
  Back();
  Tap("Button_Setting");
  // Counted just before the log-out, because the number depends on how many repeats the waiting
  // has already caused.
  const int signIns = server.Count("get_userdata");
  Tap("Button_FacebookLogOut");
  EXPECT_EQ(TopPanel(), "loginPanel");
  // The server would answer from now on, so a repeat left over from before the log-out would raise
  // the count and sign the account in again.
  answering = true;
  Wait(kPatience);
  EXPECT_EQ(server.Count("get_userdata"), signIns);
  EXPECT_FALSE(MultiPlayerManager::instance->IsSignedInAs(kUserId));
  EXPECT_EQ(TopPanel(), "loginPanel");
}
