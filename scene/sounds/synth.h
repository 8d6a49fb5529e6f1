// A tiny synthesiser: voices are rendered into clips, and clips are mixed, levelled and written as WAV files.
// Times are in seconds and frequencies in hertz.

#pragma once

#include <filesystem>
#include <initializer_list>
#include <vector>

namespace synth {

// Mono sound at 44.1 kHz; full scale is -1 to 1.
class Clip {
 public:
  explicit Clip(double seconds);
  explicit Clip(std::vector<double> samples);

  // Mixes `voice` in. Whatever runs past this clip's end is dropped.
  Clip& Add(double at, const Clip& voice, double gain = 1);
  // Mixes `voice` in. Whatever runs past the end continues at the start, so that the clip loops without a seam.
  Clip& AddWrapped(double at, const Clip& voice, double gain = 1);
  // Adds the reflections of a small room.
  Clip& Reverberate(double amount);
  Clip& FadeOut(double seconds);
  // Brings the loudest tenth of a second to `decibels` (RMS, against full scale), or as near as headroom allows.
  Clip& Level(double decibels);

  // Writes 16-bit PCM. False when the file could not be written.
  [[nodiscard]] bool WriteWav(const std::filesystem::path& path) const;

 private:
  std::vector<double> samples_;
};

// One overtone of a struck object. Its frequency and its ringing time are relative to the fundamental's.
struct Partial {
  double ratio;
  double gain;
  double life;
};

// The frequency of a MIDI note: 60 is middle C.
double Pitch(int note);

// The voices. Each starts and ends in silence.
Clip Strike(double frequency, double seconds, std::initializer_list<Partial> partials);
Clip Marimba(double frequency, double seconds);
Clip Bell(double frequency, double seconds);
Clip Pluck(double frequency, double seconds);
// A sine that slides between two frequencies. It swells for the share `attack` of its length, then dies away.
Clip Glide(double from, double to, double seconds, double attack);
// A band of noise that slides and swells in the same way. The same arguments always give the same noise.
Clip Noise(double from, double to, double seconds, double attack);

}  // namespace synth
