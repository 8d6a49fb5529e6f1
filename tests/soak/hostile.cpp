// Every event and acknowledgement of the server, mutated, in every situation of the game. After each the game runs on
// under a few random taps: it must not crash, report a diagnostic or damage a preference. A run repeats from its seed.
#include <iostream>
#include <map>
#include <set>

#include "lobby/panels/ui_manager.h"
#include "platform/desktop/engine/remote_control.h"
#include "platform/services/preferences.h"
#include "server/dues.h"
#include "server/gate/firebase_manager.h"
#include "soak/mutations.h"
#include "soak/soak.h"
#include "support/child_process.h"
#include "support/lobby_test.h"

namespace {

constexpr int kTapsAfterwards = 3;
// Attack gives up once a test has recorded more results than this, so that one fault met by many
// mutations does not flood the output.
constexpr int kMostFailures = 20;

// One recorded message. The name is that of the event or, for an acknowledgement, of the request
// it answers, which is how kRequests is looked up.
struct Sample {
  std::string name;
  bool isAcknowledgement = false;
  Json payload;
  std::vector<Mutation> mutations;
};

// The requests that are answered by an acknowledgement, and how each is made.
const std::map<std::string, void (*)(MultiPlayerManager&)> kRequests = {
    {"delete_user", [](MultiPlayerManager& game) { game.SendRequestOfDeleteAccount("token"); }},
    {"request_update_country", [](MultiPlayerManager& game) { game.RequestUpdateCountry("SE"); }},
    {"request_insurance_reward",
     [](MultiPlayerManager& game) {
       game.RequestInsuranceReward({.kind = DueKind::InsurancePayout, .userId = game.USER_ID});
     }},
    {"reqTeamFindRoom", [](MultiPlayerManager& game) { game.RequestTeamFindRoom(); }},
    {"reqTeamCreate", [](MultiPlayerManager& game) { game.RequestTeamCreate(); }},
    {"reqTeamJoin", [](MultiPlayerManager& game) { game.RequestTeamJoin("123456"); }},
    {"reqTeamLeave", [](MultiPlayerManager& game) { game.RequestTeamLeave("123456"); }},
    {"reqCreateTeamFriendRoom", [](MultiPlayerManager& game) { game.RequestCreateTeamFriendRoom(); }},
    {"reqJoinTeamFriendRoom", [](MultiPlayerManager& game) { game.RequestJoinTeamFriendRoom("012345"); }},
    {"reqJoinTeamRoom", [](MultiPlayerManager& game) { game.RequestTeamFindRoom(); }},  // and then its answer
};

// What the player has chosen, and no server may change.
const std::set<std::string> kPlayersOwnKeys = {
    "sound_status",     "music_status",     "vibration_status", "current_token_type", "check_play_game_tutorial",
    "IsMute_VoiceChat", "Volume_VoiceChat", "device_identifier"};

// The diagnostics that are meant for a server's fault: a move that overshoots home, no bets to choose from, and a seat
// whose player was not sent.
bool IsReportOnTheServer(const std::string& line) {
  return std::ranges::any_of(std::array{"TOKEN REACH POSITION IS GREATER", "Is Not Seted", "PlayerData Is Null"},
                             [&line](const char* report) { return line.find(report) != line.npos; });
}

std::vector<Sample> RecordSamples() {
  const TemporaryFolder folder;
  ChildProcess recorder({"node", SourceFolder() / "tests/soak/samples.mjs"}, folder.PathOf("log.txt"));
  std::vector<Sample> samples;
  // The recorder prints all samples as one JSON array on a single line, so one read takes in
  // everything.
  for (const Json& sample : ParseJson(recorder.ReadLine()).Items()) {
    Json payload = sample["payload"];
    // The situations end on event 1. With any other number than the next, the game would not look at the rest.
    if (payload.Has("event_id")) payload = With(payload, {{"event_id", 2}});
    // The mutations are made from the adjusted payload, so they start out from event 2 as well.
    samples.push_back({sample["name"].Text(), sample["isAcknowledgement"].Bool(), payload, MutationsOf(payload)});
  }
  return samples;
}

class Hostile : public LobbyTest {
 protected:
  // Recorded once for the whole suite, since it takes a process of its own. The tests only read
  // the samples.
  static void SetUpTestSuite() { samples = RecordSamples(); }

  Hostile() {
    // Long frames keep the many waits cheap: a second of game time passes in about four frames.
    options.frameSeconds = 0.25;
    options.logLevel = LogLevel::Error;
  }

  // `enter` leads from the idle lobby into the situation. It runs before every message.
  void Attack(const std::function<void()>& enter) {
    SignIn();
    int count = 0;
    size_t possible = 0;
    for (const Sample& sample : samples) {
      // A copy, because the loop below uses it up, and the next test needs the full list again.
      std::vector<Mutation> mutations = sample.mutations;
      possible += mutations.size();
      for (int64_t left = Soak::instance->mutations; left > 0 && !mutations.empty(); --left, ++count) {
        // Draws without repeating: the chosen mutation is swapped to the end, tried there and then
        // removed. With ten mutations and a limit of 3, three different ones run; with a limit of
        // 20, all ten do.
        std::swap(mutations.at(chance.Pick(std::ssize(mutations))), mutations.back());
        Try(enter, sample, mutations.back());
        mutations.pop_back();
        if (testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > kMostFailures) return;
      }
    }
    std::cout << count << " of " << possible << " mutations of " << samples.size() << " messages, " << restarts_
              << " restarts\n";
  }

  void PushSample(const std::string& name) {
    // Sends the payload as it was recorded, without a mutation. The name has to be that of a
    // sample, as the result of the search is used directly.
    server.Push(name, std::ranges::find(samples, name, &Sample::name)->payload);
  }

  // A running match at event 1, in which anybody may be about to roll or to move.
  void PushRunningMatch(int size) {
    // One draw sets both fields, so they agree: either the roll is still due and there are no dice
    // values, or 6 and 2 have been rolled and wait for a move.
    const bool hasRolled = chance.OneIn(2);
    PushSnapshot(0, MatchData(size, {{"tokendata", Json::Array(std::vector(size, Json::Array({-1, 3, 20, 53})))},
                                     {"current_turn_peerid", chance.Pick(2)},
                                     {"is_roll_dice", !hasRolled},
                                     {"current_dice_value", hasRolled ? Json::Array({6, 2}) : Json::Array()}}));
  }

  void TapAnything() {
    std::vector<std::string> paths = remote_control::Tappable();
    if (UIManager::instance->CurrentScreen() == ::Screen::Lobby) {
      std::erase_if(paths, [](const std::string& path) { return path.ends_with("Button_Yes"); });  // it would quit
    }
    // Traced before it is tapped, so that a trace ends with the step that brought the game down.
    // With nothing to tap, only a frame passes.
    if (!paths.empty()) remote_control::Tap(Traced(chance.AnyOf(paths)));
    Wait(options.frameSeconds);
  }

  static inline std::vector<Sample> samples;
  // Each test has a fixture of its own and so begins the same sequence again, which lets a single
  // test be repeated without running those before it.
  Chance chance{Soak::instance->seed};

 private:
  static std::string Traced(const std::string& step) {
    // Flushed at once, because output still in a buffer would be lost in a crash.
    if (Soak::instance->trace) std::cout << step << std::endl;
    return step;
  }

  void Try(const std::function<void()>& enter, const Sample& sample, const Mutation& mutation) {
    SCOPED_TRACE(Traced(sample.name + ' ' + mutation.what));
    // Counted before the situation is entered, so a diagnostic on the way into it is noticed too.
    const int diagnostics = Log::instance->DiagnosticCount();
    enter();
    // Taken after entering, so that what the situation itself stores is not put down to the
    // message.
    const Json before = StoredPreferences();
    if (sample.isAcknowledgement) {
      const int asked = server.Count(sample.name);
      kRequests.at(sample.name)(*MultiPlayerManager::instance);
      // The game asks to join only when its search has been granted a room, so the search is
      // answered properly first and the mutation goes to the join that follows.
      if (sample.name == "reqJoinTeamRoom") server.Acknowledge("reqTeamFindRoom", Granted({{"room_id", kRoomId}}));
      // A signed-out user asks for no payout, which the server would not answer.
      const bool isSignedOut = MultiPlayerManager::StoredSignInKind() == LOGOUT;
      // Only a signed-out player is excused for having sent nothing. For anybody else the
      // acknowledgement is attempted even if no new request was counted.
      if (server.Count(sample.name) > asked || !isSignedOut) server.Acknowledge(sample.name, mutation.payload());
    } else {
      server.Push(sample.name, mutation.payload());
    }
    // Compared before the random taps, which may well change the player's own settings.
    ExpectSoundPreferences(before);

    for (int tap = 0; tap < kTapsAfterwards; ++tap) TapAnything();
    Wait(1);
    const int meant = static_cast<int>(std::ranges::count_if(errors, IsReportOnTheServer));
    expectedDiagnostics += meant;
    // Every new diagnostic has to be one of the known reports on the server: with 5 before and 2
    // such reports, the count must be exactly 7.
    EXPECT_EQ(Log::instance->DiagnosticCount(), diagnostics + meant) << testing::PrintToString(errors);
    for (const FakeServer::Request& request : server.requests) {
      // A request that expects an acknowledgement but has no entry in kRequests would never be
      // attacked, so it fails here as soon as the game sends one.
      EXPECT_TRUE(!request.acknowledged || kRequests.contains(request.event)) << request.event << " is left out";
    }
    ReturnToLobby();
  }

  Json StoredPreferences() const {
    // The comparison reads the file, so the current values have to be written to it first.
    Preferences::instance->Save();
    return ParseJson(folder.Read("preferences.json"));
  }

  void ExpectSoundPreferences(const Json& before) const {
    const Json after = StoredPreferences();
    for (const auto& [key, value] : before.Members()) {
      // A key of the player's own must keep its exact value. Any other may change, but not between
      // text and something else: a user id may become another text, never a number. Keys that are
      // new afterwards are not looked at.
      const bool mayChange = !kPlayersOwnKeys.contains(key) && after[key].IsText() == value.IsText();
      EXPECT_TRUE(mayChange || after[key] == value) << key << " was " << value.Dump() << ", is " << after[key].Dump();
    }
    // Without a session there is no token, user id or balance that would have to be intact.
    if (MultiPlayerManager::StoredSignInKind() == LOGOUT) return;
    EXPECT_NE(MultiPlayerManager::SessionToken(), "");
    EXPECT_NE(after[MultiPlayerManager::PREFS_USERID].Text(), "");
    // The guest's record is the one to read, because the session that is restored after each
    // message is a guest's.
    const Json record = ParseJson(after["guest_my_data_storage"].Text());
    EXPECT_NE(record["userID"].Text(), "");
    // The balances are stored as text, so being text is not enough: they must also still read as
    // whole numbers.
    for (const char* balance : {"userCoin", "userDiamonds"})
      EXPECT_TRUE(ParseInteger(record[balance].Text())) << balance;
  }

  // By way of a new session. A restart is slow, so it is the last resort.
  void ReturnToLobby() {
    UIManager& ui = *UIManager::instance;
    remote_control::Tap("Button_Dismiss");
    FirebaseManager::instance->panelUpdateOrMaintenanceDialog.SetActive(false);
    // The old session is ended first, whatever the message made of it, and its dialogue confirmed.
    // Only then does a new token sign the guest in again, so that nothing of the old session is
    // carried into the next attempt.
    server.Push("session_expired");
    remote_control::Tap("messageDialoguePanel/Panel_PanelImage/Button_Ok");
    if (ui.CurrentScreen() == ::Screen::Tutorial) ui.BackToTheMainMenu();
    server.Push("auth_token", {{"auth_token", kSessionToken}, {"login_type", "Guest"}});
    Settle();
    ui.CloseAllActivePanels();
    Settle();
    // The first catalogue would be the only one that is read.
    MultiPlayerManager::instance->inAppCoinData.clear();
    MultiPlayerManager::instance->inAppDiamondData.clear();
    // Being able to tap this button is the proof that the lobby works again; otherwise the game is
    // started anew.
    if (HasQuit() || !CanTap("Button_PlayOnline")) {
      ++restarts_;
      Traced("restart, among " + testing::PrintToString(remote_control::Tappable()));
      SignIn();
      // Looked up again and not taken from `ui`, which refers to the manager from before the
      // restart.
      UIManager::instance->CloseAllActivePanels();
    }
    // Try searches all the requests and errors there are, so what is left from this message would
    // be counted again for the next.
    server.requests.clear();
    logLines.clear();
    errors.clear();
  }

  int restarts_ = 0;
};

TEST_F(Hostile, HasASampleOfEverythingThatTheGameListensTo) {
  SignIn();
  std::set<std::string> expected = server.ListenedTo();
  // The events of the link itself, such as "connect" or "disconnect", and "error" carry no message
  // of the game's server and have no sample.
  std::erase_if(expected, [](const std::string& name) { return name.find("connect") != name.npos || name == "error"; });
  for (const auto& [request, make] : kRequests) expected.insert(request);
  std::set<std::string> recorded;
  for (const Sample& sample : samples) recorded.insert(sample.name);
  // Equality works both ways: it fails for an event that was not recorded and for a sample that
  // the game does not listen to.
  EXPECT_EQ(recorded, expected);
}

TEST_F(Hostile, AtTheLoginPanel) {
  Attack([this] {
    // ReturnToLobby has signed in again after the message before, so there is a session to end
    // each time.
    server.Push("session_expired");
    Tap("Button_Ok");
  });
}

TEST_F(Hostile, InTheLobby) {
  Attack([] {});
}

TEST_F(Hostile, UnderAnyPanel) {
  Attack([this] {
    // These two are sent unmutated, so that the panels opened by the one to three random taps have
    // contents.
    for (const char* filling : {"response_purchase_products", "receive_gamebuddylist"}) PushSample(filling);
    for (int taps = 1 + chance.Pick(3); taps > 0; --taps) TapAnything();
  });
}

TEST_F(Hostile, InAWaitingRoom) {
  Attack([this] {
    const int size = chance.OneIn(2) ? 2 : 4;
    // The room is either full or one player short: 1 or 2 of two, 3 or 4 of four.
    JoinRoom(size, size - chance.Pick(2));
  });
}

TEST_F(Hostile, InAPrivateLobby) {
  Attack([this] { PushPrivateLobby({0, 2}, 0); });
}

TEST_F(Hostile, OnTheWayIntoATeamMatch) {
  Attack([this] {
    Tap("Button_TeamUp");
    if (chance.OneIn(3)) {
      Tap("Button_CreateTeam");
      // One time in three the situation ends here, with a team created and its code known.
      // Otherwise the player is given a seat with two of the four taken, with or without a code.
      return server.Acknowledge("reqTeamCreate", Granted({{"teamCode", "123456"}}));
    }
    Tap("Button_Play");
    GrantTeamSeat("reqTeamFindRoom", {0, 3}, chance.OneIn(2) ? "012345" : "");
  });
}

TEST_F(Hostile, InASoloMatch) {
  Attack([this] {
    const int size = chance.OneIn(2) ? 2 : 4;
    // All seats are filled before the snapshot puts the match at event 1, which the samples' event
    // 2 then follows.
    JoinRoom(size, size);
    PushRunningMatch(size);
  });
}

TEST_F(Hostile, InATeamMatch) {
  Attack([this] {
    // Requested directly and not by way of the buttons, since the seats can be granted only once
    // the request is out.
    MultiPlayerManager::instance->RequestTeamFindRoom();
    GrantTeamSeat("reqTeamFindRoom", {0, 1, 2, 3});
    PushRunningMatch(4);
  });
}

TEST_F(Hostile, OverTheResults) {
  Attack([this] {
    JoinRoom(4, 4);
    PushRunningMatch(4);
    // The results come either from the recorded message or from a list with a single winner, so
    // the screen is met both fully and sparsely filled.
    if (chance.OneIn(2)) return PushSample("game_result");
    server.Push("win_game", {{"status", true}, {"winner_list", Json::Array({Result(0, 250)})}});
  });
}

TEST_F(Hostile, InAnOfflineMatch) {
  Attack([this] {
    Tap(chance.OneIn(2) ? "Button_Local" : "Button_Computer");
    Tap("Button_Play");
    // The roll is fixed before the dice is tapped, so each attempt meets the match after the same
    // throw.
    dice->rolls = {6};
    Tap("DiceHandller");
  });
}

TEST_F(Hostile, InTheTutorial) {
  // ReturnToLobby leaves the tutorial by itself, so this can be entered anew for every message.
  Attack([this] { Tap("Button_Tutorial"); });
}

}  // namespace
