// The signed-in game in an online room of a `FakeServer`, with the records and events that such a room is made of.
#pragma once

#include "support/server_test.h"

class RoomTest : public ServerTest {
 protected:
  static constexpr const char* kRoomId = "room-1";

  // The user at `ownPeer`, and otherwise "Player N" with the id "peer-N"; everybody holds 2500 coins.
  Json Player(int peer, const Json& changes = Json::Object()) const;
  Json Players(int count) const;
  // A row of any list of results.
  Json Result(int peer, int coins) const;
  // The "data" of a running match in which nothing has happened: peer 0 is to roll, after event 1.
  Json MatchData(int size, const Json& changes = Json::Object()) const;

  // Asks for a random room by taps, and is seated with the first players of it. The bet is 100.
  void JoinRoom(int size, int seated);
  // Goes on through the countdown, to just before the first turn, with `server.requests` cleared.
  void StartMatch(int size);
  void PushSnapshot(int screenFlag, const Json& data);

  // Each takes the next event number, unless `changes` gives another.
  void PushTurn(int peer, const Json& changes = Json::Object());
  void PushDice(int peer, int value, const Json& changes = Json::Object());
  void PushMove(int peer, int token, int target, int value, const Json& changes = Json::Object());
  // The user's own roll, to the end of its animation and of the move that it may play by itself.
  void Roll(int value);

  // The path indexes of a seat's tokens, as "[-1,-1,-1,-1]".
  static std::string TokensAt(int seat);
  static std::string NameAt(int seat);

  int ownPeer = 0;
  int eventId = 0;

 private:
  void PushNumbered(const std::string& event, const Json& payload);
};
