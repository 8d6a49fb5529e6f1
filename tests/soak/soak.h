// How much of each scenario the soak program runs. The defaults are the small sizes that CTest uses.
#pragma once

#include <cstdint>
#include <random>

#include "platform/instance.h"

struct Soak : Instance<Soak> {
  Soak() : Instance(this) {}

  int64_t seed = 1;
  // Of each message in each situation. There are never more than a few hundred.
  int64_t mutations = 1;
  int64_t steps = 600;
  int64_t offlineMatches = 24;
  int64_t onlineMatches = 2;
  // Ways to earn or spend, over all the games.
  int64_t ledgerFlows = 12;
  // Prints every step before it is taken, so that the last line names the one that crashed.
  bool trace = false;
};

// A scenario's own chance, apart from the game's.
class Chance {
 public:
  explicit Chance(int64_t seed) : generator_(seed) {}

  // From 0 to below `count`.
  int Pick(int64_t count) { return static_cast<int>(generator_() % count); }
  bool OneIn(int count) { return Pick(count) == 0; }
  auto AnyOf(const auto& choices) { return choices.at(Pick(std::ssize(choices))); }

 private:
  std::mt19937_64 generator_;
};
