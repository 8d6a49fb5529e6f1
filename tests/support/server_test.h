// The game against a `FakeServer` that answers the sign-in by itself. Everything else is left to the test.
#pragma once

#include "server/multi_player_manager.h"
#include "support/fake_server.h"
#include "support/game_test.h"

class ServerTest : public GameTest {
 protected:
  static constexpr const char* kUserId = "user-1";
  static constexpr const char* kSessionToken = "secret-session";

  ServerTest();
  void InstallFakes() override;

  // Starts, or restarts, the game with a stored session and leaves it in the lobby, with `server.requests` cleared.
  void SignIn(SignInKind kind = GUEST_LOGIN);
  // The same, but leaves the requests of the start, and whatever it opened. `prepare` runs before the game is made.
  void LaunchWithSession(SignInKind kind = GUEST_LOGIN, const std::function<void()>& prepare = {});
  // Drops and restores the link, and waits for the new sign-in.
  void Reconnect();
  // The answer with the "claim_id" of the latest such request, as the server gives it back.
  Json ForClaim(const std::string& request, const Json& answer) const {
    return With(answer, {{"claim_id", server.Last(request)["claim_id"]}});
  }
  // Long enough for a few requests and answers.
  void Settle() { Wait(0.25); }

  FakeServer server;
  // The payload of "game_setting" and the "data" of "user_data", at every sign-in. Change them with `With`.
  Json settings;
  Json user;
};
