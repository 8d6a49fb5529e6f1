// The signed-in game on its way into a private or a team room of a `FakeServer`.
#pragma once

#include "lobby/team_up/team_up_mode_manager.h"
#include "platform/text.h"
#include "support/room_test.h"

class LobbyTest : public RoomTest {
 protected:
  static constexpr const char* kLobbyId = "lobby-1";

  // The room data of a lobby with the bet 200 in which these slots are taken.
  Json Lobby(const std::vector<int>& slots, const Json& changes) const {
    std::vector<Json> players(4, Json::Object());
    for (const int slot : slots) players[slot] = Player(slot, {{"user_token_color", slot}});
    return With({{"_id", kLobbyId}, {"room_size", 4}, {"room_coin", 200}, {"userdata", Json::Array(players)}}, changes);
  }

  void PushPrivateLobby(const std::vector<int>& slots, int ownerSlot) {
    server.Push("response_match_making_friends", {{"status", true}, {"game_mode", 0}, {"index_id", ownPeer}});
    server.Push("friend_current_room_data",
                Lobby(slots, {{"room_code", "512345"}, {"game_start_button_indexid", ownerSlot}}));
  }

  // Answers a team request with a seat, and then the request to enter its room. A code makes it a private one.
  void GrantTeamSeat(const std::string& request, const std::vector<int>& slots, const std::string& code = "") {
    if (!request.empty()) server.Acknowledge(request, Granted({{"room_id", kLobbyId}}));
    EXPECT_EQ(server.Last("reqJoinTeamRoom").Dump(), R"({"room_id":"lobby-1","user_id":"user-1"})");
    server.Acknowledge("reqJoinTeamRoom", Granted(Lobby(slots, {{"with_friend", !code.empty()}, {"room_code", code}})));
  }

  void TapKeys(std::string_view digits) {
    for (const char digit : digits) Tap(Concat("Panel_Keypad/Button_", digit));
  }

  static Json Granted(const Json& data) { return {{"status", true}, {"data", data}}; }
  static Json Refused(const char* message) { return {{"status", false}, {"message", message}}; }
  static bool IsTeamUp() { return TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay(); }
  static std::string Screen() { return Json::Object(Look())["screen"].Text(); }

  // The seats that show an invite button, as "13".
  static std::string InvitingSeats() {
    std::string seats;
    for (const char seat : {'1', '2', '3'}) {
      if (CanTap(Concat("Button_InvitePlayerAt_", seat))) seats += seat;
    }
    return seats;
  }
};
