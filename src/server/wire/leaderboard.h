// The week of the user's league, as "response_ledgeleaderbourd" brings it, and the winners of the monthly contest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json.h"
#include "server/wire/game_settings.h"

struct RankedPlayer {
  std::string userId;
  std::string userName;
  std::string winGames;
  std::string wonCoins;
  int userDpIndex = 0;
  std::string profileUrl;
};

struct LeaguePrize {
  std::string rank;
  std::string amount;
  RewardKind kind = RewardKind::Coins;
};

struct LeagueOverview {
  int leagueId = 0;
  std::string name;
  std::string levels;
  std::string amount;
  RewardKind kind = RewardKind::Coins;
};

struct Leaderboard {
  int64_t endsAt = 0;  // Unix milliseconds
  std::vector<LeaguePrize> prizes;
  // For a user who has no rank this week these stay as they are.
  std::string ownRank = "-";
  std::string ownCoins = "0";
  std::vector<LeagueOverview> overview;
  std::vector<RankedPlayer> lastWeek;
  std::vector<RankedPlayer> global;
  std::vector<RankedPlayer> friends;

  static Leaderboard Decode(const Json& answer);
};

struct ContestWinner {
  std::string userId;
  std::string userName;
  std::string imageUrl;
  std::string prize;

  static std::vector<ContestWinner> DecodeList(const Json& list);
};
