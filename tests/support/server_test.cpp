/*
 * Answers the start-up requests of the game from two editable records, and launches the game with
 * a session already stored. The constructor parses the records and registers the answers, and a
 * launch stores the session before the splash, then waits until that has passed. The handlers read
 * `settings` and `user` when a request arrives, so a change made by a test shows at the next
 * sign-in, including the one after `Reconnect`.
 */
#include "support/server_test.h"

#include <array>

#include "platform/services/protected_store.h"
#include "platform/text.h"

namespace {

// By sign-in kind.
constexpr std::array kLoginTypes = {"", "Guest", "Facebook", "Apple", "Google"};

constexpr const char* kSettings = R"({
  "undermaintenance": false, "support_email": "help@example.org", "privacypolicy_url": "https://example.org/privacy",
  "game_modes": [{"game_mode_id": 0, "is_enable": true}, {"game_mode_id": 1, "is_enable": true}],
  "video_rewards_amount": 1000, "bet_win_value_2player": 1.75, "bet_win_value_4player": 2.5,
  "roomcoin_entrylist": [100, 500, 1000, 50000], "friend_roomcoin_entry_list": [200, 2000, 20000],
  "referral_sender_coin_amount": 500, "referral_receiver_coin_amount": 1500,
  "room_chat_msg_list": ["Hello!", "Good luck!", "Well played!"],
  "isshow_share_referral": true, "share_referral_desc": "Share the game and get free coins.",
  "lucky_roll_bonus": [
    {"dice": 1, "bonus_type": 2, "bonus_value": 50}, {"dice": 2, "bonus_type": 1, "bonus_value": 2},
    {"dice": 3, "bonus_type": 2, "bonus_value": 150}, {"dice": 4, "bonus_type": 2, "bonus_value": 250},
    {"dice": 5, "bonus_type": 1, "bonus_value": 5}, {"dice": 6, "bonus_type": 2, "bonus_value": 500}],
  "reward_video_ads": [
    {"reward_val": "100", "reward_type": 2}, {"reward_val": "200", "reward_type": 2},
    {"reward_val": "2", "reward_type": 1}, {"reward_val": "400", "reward_type": 2},
    {"reward_val": "600", "reward_type": 2}, {"reward_val": "5", "reward_type": 1},
    {"reward_val": "1000", "reward_type": 2}, {"reward_val": "10", "reward_type": 1}],
  "insurance_diamond": 5})";

// Several numbers are strings here, such as "2500" coins, while others are plain numbers, and the
// space in the name is written as %20. A test that replaces a field should keep its form.
constexpr const char* kUser = R"({
  "user_id": "user-1", "user_name": "Mira%20Sol", "user_dp_id": 3, "user_coin": "2500", "user_diamond": "50",
  "total_gameplay": "12", "win_game": "7", "win_2play_game": "4", "win_4play_game": "3", "user_level": "2",
  "login_type": "Guest", "app_version": "1.0", "display_userid": "100042", "fb_token": "", "profile_picurl": "",
  "user_country_code": "IN", "ledgeObj": {"xp": 40, "ledge": 0, "ledgeLevel": 2, "targetXp": 200},
  "lucky_roll_remain_counter": 1, "lucky_roll_remain_seconds": 3600, "daily_reward_remain_seconds": 3600,
  "remain_reward_ads": 8, "reward_ads_endtime": 0, "is_wappshare_used": false,
  "referral_code": "MIRA42", "isshow_referral": true, "is_check_previous_room": true})";

}  // namespace

ServerTest::ServerTest() : settings(ParseJson(kSettings)), user(ParseJson(kUser)) {
  server.OnRequest("request_appupdate", [this](const Json&) {
    server.Push("response_appupdate", {{"status", false}});
  });
  server.OnRequest("add_guestuser", [this](const Json&) {
    server.Push("auth_token", {{"auth_token", kSessionToken}, {"login_type", "Guest"}});
  });
  // The settings are pushed before the user, so they are already sent when the user's data
  // arrives.
  server.OnRequest("get_userdata", [this](const Json&) {
    server.Push("game_setting", settings);
    server.Push("user_data", {{"status", true}, {"message", ""}, {"data", user}});
  });
}

void ServerTest::InstallFakes() { Fake<std::shared_ptr<void>>(server.Install()); }

void ServerTest::SignIn(SignInKind kind) {
  LaunchWithSession(kind);
  // The panel is looked for only after a Facebook launch, and tapped only if it is there. Clearing
  // the requests comes last, so that those caused by this tap are dropped too.
  if (kind == FACEBOOK_LOGIN && CanTap("panelLoginChange/Panel_PanelImage/Button_Later")) Tap("Button_Later");
  server.requests.clear();
}

void ServerTest::LaunchWithSession(SignInKind kind, const std::function<void()>& prepare) {
  // The kind is an index into `kLoginTypes`, whose order must therefore match the enum; `at`
  // throws for an index past its end. The change stays in `user`, so later sign-ins report the
  // same type.
  user = With(user, {{"login_type", kLoginTypes.at(kind)}});
  LaunchToSplash([&] {
    MultiPlayerManager::StoreSignInKind(kind);
    // The key is built from the same name, for example "auth_GuestToken" for "Guest".
    ProtectedStore::instance->Set(Concat("auth_", kLoginTypes.at(kind), "Token"), kSessionToken);
    // Runs after the session is stored, so `prepare` can still replace or remove it.
    if (prepare) prepare();
  });
  Wait(kPastTheSplash);
}

void ServerTest::Reconnect() {
  server.DropLink();
  server.RestoreLink();
  Settle();
}
