/*
 * Sounds are computed here as plain vectors of doubles, without any recorded audio. Strike, Glide
 * and Noise fill a sample vector and wrap it in a Clip, while Marimba, Bell and Pluck are Strike
 * with fixed tables of partials. The mixing methods of Clip change its samples in place and return
 * the clip, so calls can be chained and their order counts: whatever is added after Level is not
 * covered by its peak limit. WriteWav does no levelling and simply clamps what lies beyond full
 * scale.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <utility>

namespace synth {
namespace {

constexpr std::uint32_t kSampleRate = 44100;
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
constexpr double kPeakLimit = 0.85;
// Well below half the sample rate (22050 Hz), above which a partial would fold back as a false,
// lower tone.
constexpr double kHighestPartial = 14000;
constexpr double kStrikeAttack = 0.0015;
constexpr double kRungOut = 0.002;  // What is left of a partial at the end of its life.

std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

double Share(std::size_t part, std::size_t whole) { return static_cast<double>(part) / static_cast<double>(whole); }

// Moves by equal ratios in equal times, as pitch is heard: from 200 to 800 the halfway point is
// 400, not 500. Neither end may be zero.
double Slide(double from, double to, double progress) { return from * std::pow(to / from, progress); }

// Rises in a straight line, then falls as a cube: with an attack of 0.2, a progress of 0.6 gives
// (0.4 / 0.8)³ = 0.125. An attack of 0 or 1 divides by no zero, as the callers keep progress below
// 1.
double Swell(double progress, double attack) {
  if (progress < attack) return progress / attack;
  const double left = (1 - progress) / (1 - attack);
  return left * left * left;
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

// The samples start at zero, so a new clip is silence. A negative length must not be passed, as
// the count is unsigned.
Clip::Clip(double seconds) : samples_(SampleCount(seconds)) {}

Clip::Clip(std::vector<double> samples) : samples_(std::move(samples)) {}

Clip& Clip::Add(double at, const Clip& voice, double gain) {
  const std::size_t start = SampleCount(at);
  // When the start lies past the end of this clip, the loop does not run and nothing is mixed in.
  const std::size_t end = std::min(samples_.size(), start + voice.samples_.size());
  for (std::size_t i = start; i < end; ++i) samples_[i] += gain * voice.samples_[i - start];
  return *this;
}

Clip& Clip::AddWrapped(double at, const Clip& voice, double gain) {
  std::size_t index = SampleCount(at);
  // In a clip of 4 samples, a voice of 3 that starts at index 3 lands on 3, 0 and 1. A voice
  // longer than the clip goes round more than once. The clip must not be empty, since its size is
  // the divisor.
  for (const double sample : voice.samples_) samples_[index++ % samples_.size()] += gain * sample;
  return *this;
}

Clip& Clip::Reverberate(double amount) {
  // The copy keeps the reflections to the original sound. Without it, Add would read samples that
  // it had already changed.
  const Clip dry = *this;
  for (const double delay : {0.031, 0.053, 0.083, 0.127, 0.179, 0.241}) {
    Add(delay, dry, amount);
    // Later reflections are weaker and alternate in sign: 0.5, -0.35, 0.245 and so on. They do not
    // lengthen the clip, so a tail needs silence left at its end.
    amount *= -0.7;
  }
  return *this;
}

Clip& Clip::FadeOut(double seconds) {
  const std::size_t count = std::min(SampleCount(seconds), samples_.size());
  // Counts back from the end: the very last sample is multiplied by 0, the first of the fade by
  // almost 1.
  for (std::size_t i = 0; i < count; ++i) samples_[samples_.size() - 1 - i] *= Share(i, count);
  return *this;
}

Clip& Clip::Level(double decibels) {
  const std::size_t window = SampleCount(0.1);
  double peak = 0;
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    peak = std::max(peak, std::abs(samples_[i]));
    energy += samples_[i] * samples_[i];
    // Drops the sample that leaves the window, so that the sum covers the latest 4410 samples
    // without adding them all up again.
    if (i >= window) energy -= samples_[i - window] * samples_[i - window];
    loudest = std::max(loudest, energy);
  }
  // Silence has no level to raise, and would divide by zero below.
  if (peak == 0) return *this;
  const double rms = std::sqrt(loudest / static_cast<double>(window));
  // The smaller gain wins. For -20 dB the target is 0.1: with an RMS of 0.2 and a peak of 0.9 the
  // gains are 0.5 and 0.94, so 0.5 is used. A clip with sharp peaks may stay quieter than asked.
  // One shorter than the window is measured as if silence filled the rest.
  const double gain = std::min(std::pow(10, decibels / 20) / rms, kPeakLimit / peak);
  for (double& sample : samples_) sample *= gain;
  return *this;
}

bool Clip::WriteWav(const std::filesystem::path& path) const {
  constexpr int kSampleSize = 2;
  const std::size_t dataSize = samples_.size() * kSampleSize;
  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, 36 + dataSize, 4);  // All that follows.
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // The size of the format chunk.
  AppendLittleEndian(bytes, 1, 2);   // PCM.
  AppendLittleEndian(bytes, 1, 2);   // One channel.
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kSampleSize, 4);
  AppendLittleEndian(bytes, kSampleSize, 2);
  AppendLittleEndian(bytes, 8 * kSampleSize, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataSize, 4);
  for (const double sample : samples_) {
    // Scaling by 32767 keeps both signs symmetric. The cast to 16 unsigned bits keeps the two's
    // complement pattern, so -1 is written as FF FF.
    const long value = std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX);
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(value), kSampleSize);
  }
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so a write that fails at the last moment still shows in the
  // result.
  file.close();
  return file.good();
}

// Twelve notes double the frequency: 69 gives 440, 81 gives 880.
double Pitch(int note) { return 440 * std::exp2((note - 69) / 12.0); }

Clip Strike(double frequency, double seconds, std::initializer_list<Partial> partials) {
  std::vector<double> samples(SampleCount(seconds));
  for (const Partial& partial : partials) {
    if (frequency * partial.ratio > kHighestPartial) continue;
    // A two-pole resonator gives a dying sine for two multiplications a sample.
    const double step = frequency * partial.ratio * kRadiansPerHertz;
    // The factor per sample that shrinks the partial to kRungOut over its life: for 1 second and a
    // life of 0.5, over 22050 samples.
    const double decay = std::pow(kRungOut, 1 / (seconds * partial.life * kSampleRate));
    const double feedback = 2 * decay * std::cos(step);
    double current = 0;
    // Starting from 0 and this value, the recurrence gives gain · decay^(n-1) · sin(n · step) for
    // sample n, so partials begin at zero.
    double next = partial.gain * std::sin(step);
    for (double& sample : samples) {
      sample += current;
      const double after = feedback * next - decay * decay * current;
      current = next;
      next = after;
    }
  }
  // About 66 samples of ramp soften the click of the onset.
  const std::size_t attack = std::min(SampleCount(kStrikeAttack), samples.size());
  for (std::size_t i = 0; i < attack; ++i) samples[i] *= Share(i, attack);
  return Clip(std::move(samples)).FadeOut(seconds / 10);
}

Clip Marimba(double frequency, double seconds) {
  return Strike(frequency, seconds, {{1, 1, 1}, {4, 0.3, 0.3}, {9.9, 0.07, 0.1}});
}

Clip Bell(double frequency, double seconds) {
  return Strike(frequency, seconds, {{1, 1, 1}, {2.005, 0.3, 0.7}, {3.01, 0.12, 0.4}, {5.4, 0.06, 0.2}});
}

Clip Pluck(double frequency, double seconds) {
  return Strike(frequency, seconds, {{1, 1, 1}, {2, 0.6, 0.7}, {3, 0.35, 0.5}, {4, 0.2, 0.35}, {5, 0.1, 0.25}});
}

Clip Glide(double from, double to, double seconds, double attack) {
  std::vector<double> samples(SampleCount(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double progress = Share(i, samples.size());
    samples[i] = std::sin(phase) * Swell(progress, attack);
    // The phase is accumulated rather than computed from the time, so that the wave stays
    // continuous while its frequency changes.
    phase += Slide(from, to, progress) * kRadiansPerHertz;
  }
  return Clip(std::move(samples));
}

Clip Noise(double from, double to, double seconds, double attack) {
  constexpr double kDamping = 0.7;
  std::vector<double> samples(SampleCount(seconds));
  // The engine's raw output is the same everywhere; that of the standard distributions is not.
  std::minstd_rand random(static_cast<std::uint32_t>(from + to));
  double low = 0;
  double band = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double progress = Share(i, samples.size());
    const double white = 2 * Share(random(), std::minstd_rand::max()) - 1;
    // A state-variable filter, stable up to about 8 kHz.
    const double tuning = 2 * std::sin(Slide(from, to, progress) * kRadiansPerHertz / 2);
    // The order matters: the band step below uses the value of low that was just updated.
    low += tuning * band;
    band += tuning * (white - low - kDamping * band);
    samples[i] = band * Swell(progress, attack);
  }
  return Clip(std::move(samples));
}

}  // namespace synth
