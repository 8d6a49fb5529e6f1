/*
 * Plays the server's part in an online match: it composes the messages that a room, its players,
 * turns, dice and moves consist of, and pushes them into the game through the fake server. The
 * builders take changes that are laid over their defaults. A match is joined by real taps on the
 * menu, then started, and from there numbered events share one counter, eventId, which a snapshot
 * can set anew.
 */
#include "support/room_test.h"

#include "platform/text.h"

namespace {

constexpr double kPastTheCountdown = 3.1;
constexpr double kPastARollAndAMove = 2;

constexpr const char* kRoomInfo = R"({
  "room_entry_coin": 100, "winnner_coin_info": [175], "booster_pergame": 3, "isfrom_previousroom": false,
  "booster_list": [{"booster_id": 0, "booster_val": 2}, {"booster_id": 4, "booster_val": 4}]})";

}  // namespace

Json RoomTest::Player(int peer, const Json& changes) const {
  // The player at ownPeer carries the signed-in user's id and name, the others made-up ones. Their
  // names have a percent-encoded space, as in "Player%202" for peer 2.
  const bool isUser = peer == ownPeer;
  return With({{"user_id", isUser ? kUserId : Concat("peer-", peer)},
               {"user_name", isUser ? user["user_name"].Text() : Concat("Player%20", peer)},
               {"user_coin", "2500"},
               {"login_type", "Guest"},
               {"user_dp_id", peer + 1},
               {"profile_picurl", ""},
               {"player_status", PlayerStatus::PLAYING},
               {"index_id", peer}},
              changes);
}

Json RoomTest::Players(int count) const {
  std::vector<Json> players;
  players.reserve(count);
  for (int peer = 0; peer < count; ++peer) players.push_back(Player(peer));
  return Json::Array(players);
}

Json RoomTest::Result(int peer, int coins) const {
  return Player(peer, {{"peer_id", peer}, {"winning_coin", ToText(coins)}, {"profileUrl", ""}});
}

Json RoomTest::MatchData(int size, const Json& changes) const {
  return With({{"_id", kRoomId},
               {"room_coin", 100},
               {"room_size", size},
               {"remain_booster_dicecount", 3},
               {"userdata", Players(size)},
               {"tokendata", Json::Array(std::vector(size, Json::Array({-1, -1, -1, -1})))},
               {"current_turn_peerid", 0},
               {"current_timer_time", 20},
               {"is_roll_dice", true},
               {"event_id", 1}},
              changes);
}

void RoomTest::JoinRoom(int size, int seated) {
  Tap("Button_PlayOnline");
  Tap(Concat("Button_", size, "Player"));
  Tap("Button_Play");
  // Fewer seated players than the size leave the room waiting for more.
  const Json room = {{"_id", kRoomId}, {"room_size", size}, {"userdata", Players(seated)}};
  server.Push("response_match_making", {{"status", true}, {"current_room_data", room}});
  server.Push("room_info", ParseJson(kRoomInfo));
}

void RoomTest::StartMatch(int size) {
  JoinRoom(size, size);
  server.Push("game_start");
  Wait(kPastTheCountdown);
  // The first numbered event of the match thus gets 1, and the requests of joining do not count in
  // what a test looks up later.
  eventId = 0;
  server.requests.clear();
}

void RoomTest::PushSnapshot(int screenFlag, const Json& data) {
  // Numbering goes on from the snapshot: after the default match data with event 1, the next
  // numbered event is 2.
  if (data.Has("event_id")) eventId = data["event_id"].Int();
  server.Push("response_previous_room", {{"status", true}, {"screen_flag", screenFlag}, {"data", data}});
}

void RoomTest::PushTurn(int peer, const Json& changes) {
  // The previous turn is read from the game itself, so the dice list is reset only when the turn
  // changes hands.
  const Json turn = {{"current_turn_peer_id", peer},
                     {"previous_turn_peer_id", MultiPlayerManager::instance->CURRENT_TURN_PEERID},
                     {"is_reset_dice_list", peer != MultiPlayerManager::instance->CURRENT_TURN_PEERID}};
  PushNumbered("current_turn", With(turn, changes));
}

void RoomTest::PushDice(int peer, int value, const Json& changes) {
  PushNumbered("receive_dice", With({{"peer_id", peer}, {"dice_value", value}}, changes));
}

void RoomTest::PushMove(int peer, int token, int target, int value, const Json& changes) {
  const Json move = {{"peer_id", peer},
                     {"movedtoken_peerid", peer},
                     {"token_id", token},
                     {"token_local_position", target},
                     {"dice_value", value}};
  PushNumbered("receive_token_move", With(move, changes));
}

void RoomTest::PushNumbered(const std::string& event, const Json& payload) {
  // A payload with its own number goes out unchanged and leaves the counter alone, which lets a
  // test repeat or skip events. With eventId at 4, a payload numbered 9 is sent as 9 and the next
  // plain one as 5.
  server.Push(event, payload.Has("event_id") ? payload : With(payload, {{"event_id", ++eventId}}));
}

void RoomTest::Roll(int value) {
  // Replaces the whole queue, so no value left from an earlier roll comes first.
  dice->rolls = {value};
  Tap("DiceHandller");
  Wait(kPastARollAndAMove);
}

std::string RoomTest::TokensAt(int seat) { return Json::Object(Look())["tokens"][ToText(seat)].Dump(); }

std::string RoomTest::NameAt(int seat) { return Text(Concat("Profile", seat, "/Text_PlayerName")); }
