// Adds up the sounds that are playing into one stream of 16-bit mono samples.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

class Mixer {
 public:
  using Samples = std::span<const int16_t>;

  void Play(Samples samples) {
    // The same clip twice at the same moment would only be louder.
    const auto isTwin = [&](const Voice& voice) { return voice.samples.data() == samples.data() && voice.next == 0; };
    if (std::ranges::none_of(effects_, isTwin)) effects_.push_back({samples});
  }
  // An empty clip stops the loop.
  void Loop(Samples samples) { loop_ = {samples}; }
  void SetMuted(bool muted) { muted_ = muted; }
  bool IsSilent() const { return effects_.empty() && loop_.samples.empty(); }

  void Fill(std::span<int16_t> output) {
    for (int16_t& sample : output) {
      if (loop_.HasEnded()) loop_.next = 0;
      int sum = loop_.Take();
      for (Voice& effect : effects_) sum += effect.Take();
      sample = static_cast<int16_t>(muted_ ? 0 : std::clamp<int>(sum, INT16_MIN, INT16_MAX));
    }
    std::erase_if(effects_, [](const Voice& effect) { return effect.HasEnded(); });
  }

 private:
  struct Voice {
    Samples samples;
    size_t next = 0;

    bool HasEnded() const { return next >= samples.size(); }
    int Take() { return HasEnded() ? 0 : samples[next++]; }
  };

  std::vector<Voice> effects_;
  Voice loop_;
  bool muted_ = false;
};
