// Several real games at one table of a real `DevServer`. It plays them by taps, and before every tap it holds each
// game's tokens against the server's. Whatever does not come about in time throws, with what the games show.
//
// The server waits for a player as good as for ever, and a game's time passes only while it has something to catch
// up with. So a slow machine makes a match slower, but does not change it.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/dev_server.h"
#include "support/drive_process.h"

class MatchTable {
 public:
  // A room of the server's "/inspect/rooms".
  using Condition = std::function<bool(const Json& room)>;

  static constexpr double kSpeed = 40;

  // Signs that many guests in. `settings` overrides the server's; without it no seat is filled and no turn times out.
  explicit MatchTable(int playerCount, const Json& settings = Json::Object());

  // Replaces those `settings` for the rooms to come.
  void OverrideSettings(const Json& settings) const;

  // Each player in turn asks for a random room, and so gets the peer id of that place.
  void JoinRandomRoom(int roomSize, bool quick = false);
  void JoinTeamQuickMatch(int player, bool quick = false);
  // Both are done by the first player, and give the code as that player reads it.
  std::string CreateTable(bool teamUp, bool quick = false);
  std::string CreateTeam(bool quick = false);
  // `entry` is the button of the main menu.
  void JoinByCode(int player, const char* entry, const std::string& code);
  void StartPrivateMatch(int owner);

  // The newest room, and a player's entry in it.
  Json Room() const;
  static bool IsOver(const Json& room) { return room["state"].Text() == "finished"; }
  Json SeatOf(int player, const Json& room) const;
  const std::string& UserId(int player) const { return userIds_.at(player); }
  // The keys are those of "/inspect/faults".
  void Disturb(int player, const Json& faults);

  // Ends at a rest at which the condition holds: the server waits for a tap, and every board equals its own.
  void PlayUntil(const Condition& condition);
  void PlayTaps(int count);
  // Plays one player's turn to its end, whether or not the next player is there.
  void PlayWhileOnTurn(int player);
  // Ends when every game shows its results over the server's last board.
  void PlayToTheResults();
  // Plays so many numbered events without comparing: every game taps what it offers, whatever the server waits for.
  // A turn that nobody takes is timed out.
  void PlayBlind(int events);
  // Runs the games to their next rest. False when the match ends first, and then nothing is compared.
  [[nodiscard]] bool Recover() { return !IsOver(ComeToRest(IsOver).room); }
  // Lets every game run, untapped, until one shows something.
  void WatchUntil(int player, const std::function<bool(const View&)>& condition);

  // A player who is away is neither run nor compared, and holds the match up when on turn.
  void SetAway(int player, bool away);

  DevServer server;
  std::deque<DriveProcess> players;

 private:
  struct Rest {
    Json room;
    int actor = 0;
    std::string tap;  // empty once the match is over
  };

  // Also ends, without a tap, as soon as `isCutShort` holds.
  Rest ComeToRest(const Condition& isCutShort = {});
  void Act(const Rest& rest);
  void AwaitRoom(int player);
  std::vector<int> Present() const;
  Json BoardSeenBy(int player, const Json& room) const;
  [[noreturn]] void GiveUp(const std::string& what);

  std::vector<std::string> userIds_;
  std::set<int> away_;
  // The room as it was when the last roll or move was tapped.
  Json tappedAt_;
  bool wasDisturbed_ = false;
};
