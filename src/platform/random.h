// The one source of chance, so that any run repeats from its seed.
#pragma once

#include <cstdint>

#include "platform/instance.h"

class Random : public Service<Random> {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // Uniform from `lowest` to `highest`, both included. A test overrides it to load the dice.
  virtual int Between(int lowest, int highest) {
    return lowest + static_cast<int>(Next() % static_cast<uint64_t>(highest - lowest + 1));
  }

  // Uniform from `lowest` up to `highest`.
  float Real(float lowest, float highest) {
    return lowest + (highest - lowest) * static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
  }

 private:
  // SplitMix64: unlike the standard distributions it gives the same numbers with every library.
  uint64_t Next() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
  }

  uint64_t state_;
};
