// The recipes of the game's sounds. The build runs `make_sounds OUTPUT_DIR`, which writes one WAV file for each.
// All tunes are in C major, so that sounds which overlap agree.

#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <string>
#include <system_error>

#include "synth.h"

namespace synth {
namespace {

// MIDI note numbers.
constexpr int kF3 = 53, kG3 = 55, kC4 = 60, kE4 = 64, kG4 = 67, kA4 = 69, kB4 = 71;
constexpr int kC5 = 72, kD5 = 74, kE5 = 76, kF5 = 77, kG5 = 79, kA5 = 81;
constexpr int kC6 = 84, kD6 = 86, kE6 = 88, kG6 = 91, kA6 = 93, kC7 = 96, kE7 = 100;

using Voice = Clip (*)(double frequency, double seconds);

// Notes struck `gap` apart, each ringing for `ring`. With no gap they are a chord.
Clip Phrase(Voice voice, std::initializer_list<int> notes, double gap, double ring) {
  // Long enough for the last note to ring out: four notes 0.075 apart that ring for 0.45 need 3 *
  // 0.075 + 0.45 = 0.675 seconds. There must be at least one note, or size() - 1 wraps around.
  Clip clip(gap * static_cast<double>(notes.size() - 1) + ring);
  int beat = 0;
  for (const int note : notes) clip.Add(gap * beat++, voice(Pitch(note), ring));
  return clip;
}

// Something small and hard that hits wood.
Clip Knock(double frequency, double seconds) {
  // The noise follows the pitch of the knock: for a frequency of 1000 it is made with 2500 and
  // 2000.
  return Strike(frequency, seconds, {{1, 1, 1}, {1.58, 0.6, 0.7}, {2.71, 0.35, 0.5}})
      .Add(0, Noise(frequency * 2.5, frequency * 2, 0.012, 0.08), 0.8);
}

Clip Clink(double frequency, double seconds) {
  return Strike(frequency, seconds, {{1, 1, 1}, {1.51, 0.35, 0.7}, {2.76, 0.25, 0.4}, {4.2, 0.1, 0.2}});
}

Clip ButtonClick() { return Clip(0.08).Add(0, Glide(620, 1050, 0.05, 0.06)).Add(0, Marimba(Pitch(kC6), 0.06), 0.4); }

Clip RollDice() {
  struct Bounce {
    double at;
    double frequency;
    double gain;
  };
  // The gaps and pitches are uneven, so that it sounds like dice tumbling rather than a rhythm.
  // The last bounce starts at 0.331 and its longer part lasts 0.06, which just fits into the 0.4
  // seconds of the clip.
  constexpr Bounce kBounces[] = {{0, 1250, 0.8},     {0.034, 1620, 0.55}, {0.078, 1080, 1},
                                 {0.112, 1480, 0.6}, {0.165, 1190, 0.85}, {0.222, 1390, 0.65},
                                 {0.268, 1020, 0.6}, {0.304, 1300, 0.4},  {0.331, 940, 0.45}};
  Clip clip(0.4);
  for (const auto& [at, frequency, gain] : kBounces) {
    // Under each knock lies a softer tone two octaves lower, a quarter of the frequency, which
    // gives it body.
    clip.Add(at, Knock(frequency, 0.05), gain).Add(at, Marimba(frequency / 4, 0.06), gain * 0.35);
  }
  return clip;
}

Clip TokenMove() { return Clip(0.15).Add(0, Marimba(Pitch(kG5), 0.14)).Add(0, Glide(330, 660, 0.06, 0.05), 0.7); }

Clip TokenKill() {
  // The last glide sets the length: it starts at 0.07 and lasts 0.58, which makes 0.65.
  return Clip(0.65)
      .Add(0, Glide(280, 70, 0.2, 0.02))
      .Add(0, Knock(620, 0.1), 0.7)
      .Add(0, Noise(2400, 400, 0.2, 0.02), 0.8)
      .Add(0.07, Glide(1400, 170, 0.58, 0.12), 0.6);
}

Clip TokenHome() {
  // The bells come in at 0.3, after the last note of the run has been struck at 3 * 0.075 = 0.225.
  // They end at 0.3 + 0.03 + 0.85 = 1.18, within the clip.
  return Clip(1.2)
      .Add(0, Phrase(Marimba, {kC5, kE5, kG5, kC6}, 0.075, 0.45))
      .Add(0.3, Phrase(Bell, {kC6, kE6, kG6}, 0.015, 0.85), 0.5)
      .Reverberate(0.2);
}

Clip ChatPopUp() { return Clip(0.2).Add(0, Glide(420, 950, 0.08, 0.12)).Add(0.075, Glide(700, 1500, 0.11, 0.1), 0.8); }

Clip DailyBonus() {
  // A quick run upwards leads to a bell chord at 0.44, with faint high bells scattered over it
  // from 0.6. The chord rings longest, until 0.44 + 0.036 + 1.2 = 1.676, which decides the length
  // of the clip.
  return Clip(1.7)
      .Add(0, Phrase(Pluck, {kC5, kD5, kE5, kG5, kA5, kC6, kD6, kE6}, 0.05, 0.45), 0.6)
      .Add(0.44, Phrase(Bell, {kC5, kG5, kE6, kG6}, 0.012, 1.2), 0.55)
      .Add(0.6, Phrase(Bell, {kC7, kG6, kE7, kA6, kC7}, 0.09, 0.45), 0.2)
      .Reverberate(0.22);
}

Clip GameFinish() {
  // Three rising notes 0.12 apart lead into chords 0.24 apart, C, F, G and C again, a full cadence
  // that sounds like an ending. The last chord starts at 1.08 and rings until 1.08 + 0.018 + 1.4 =
  // 2.498, so a longer ring needs a longer clip.
  return Clip(2.5)
      .Add(0, Phrase(Pluck, {kG4, kC5, kE5}, 0.12, 0.4))
      .Add(0.36, Phrase(Pluck, {kC4, kE5, kG5}, 0.004, 0.6), 0.6)
      .Add(0.6, Phrase(Pluck, {kF3, kF5, kA5}, 0.004, 0.6), 0.6)
      .Add(0.84, Phrase(Pluck, {kG3, kB4, kG5, kD6}, 0.004, 0.6), 0.5)
      .Add(1.08, Phrase(Pluck, {kC4, kG4, kE5, kC6}, 0.006, 1.4), 0.6)
      .Add(1.08, Phrase(Bell, {kC6, kE6, kG6, kC7}, 0.08, 1), 0.35)
      .Reverberate(0.22);
}

Clip Gift() {
  return Clip(0.8)
      .Add(0, Glide(300, 800, 0.07, 0.08))
      .Add(0.06, Phrase(Bell, {kA5, kE6, kD6, kA6}, 0.06, 0.5), 0.6)
      .Reverberate(0.2);
}

Clip MatchingLoop() {
  constexpr double kBeat = 0.2;
  // One note for each of the 16 beats, and below it one bass note for each four beats; the loop
  // indexes both by the beat, so their lengths must agree with it.
  constexpr int kTune[] = {kC5, kG4, kE5, kG4, kD5, kG4, kE5, kG5, kC5, kA4, kF5, kA4, kD5, kG4, kB4, kD5};
  constexpr int kBass[] = {kC4, kE4, kF3, kG3};
  // Exactly 16 beats, 3.2 seconds, so that the first beat follows the last in time when the clip
  // is repeated.
  Clip clip(16 * kBeat);
  for (int beat = 0; beat < 16; ++beat) {
    // Notes may ring past the end: the last is struck at 3.0 and lasts 0.45, until 3.45. Wrapping
    // is for such tails, which would otherwise be missing at the seam of the loop. Odd beats are
    // softer, which gives the tune its pulse.
    clip.AddWrapped(beat * kBeat, Marimba(Pitch(kTune[beat]), 0.45), beat % 2 == 0 ? 1 : 0.55);
    if (beat % 4 == 0) clip.AddWrapped(beat * kBeat, Pluck(Pitch(kBass[beat / 4]), 1), 0.5);
    if (beat % 2 == 1) clip.AddWrapped(beat * kBeat, Noise(6000, 5000, 0.05, 0.2), 0.1);
  }
  return clip;
}

Clip MatchDone() {
  return Clip(0.8)
      .Add(0, Marimba(Pitch(kG4), 0.25))
      .Add(0.11, Phrase(Pluck, {kC5, kG5, kC6}, 0.008, 0.65), 0.6)
      .Reverberate(0.18);
}

Clip Notification() { return Clip(1).Add(0, Phrase(Bell, {kE6, kC6, kG6}, 0.13, 0.7)).Reverberate(0.15); }

// The knocks are half a second apart in a clip of one second, so they stay evenly spaced when it
// loops. Changing the length alone would make it limp.
Clip TimeOutLoop() { return Clip(1).Add(0, Knock(Pitch(kC6), 0.12)).Add(0.5, Knock(Pitch(kG5), 0.14), 0.9); }

Clip PathBlockDestroyed() {
  return Clip(0.7)
      .Add(0, Glide(220, 80, 0.15, 0.03), 0.8)
      .Add(0, Noise(4500, 1200, 0.3, 0.01))
      .Add(0.02, Phrase(Clink, {kE7, kA6, kC7, kE6, kG6, kD6, kC6}, 0.042, 0.3), 0.4)
      .Reverberate(0.15);
}

Clip CoinArrives() { return Clip(0.35).Add(0, Clink(Pitch(kG6), 0.12), 0.7).Add(0.045, Clink(Pitch(kC7), 0.3)); }

Clip CoinsFly() {
  // The two runs of clinks have gaps of 0.067 and 0.103, which do not divide each other, so they
  // drift apart and sound like many coins rather than one beat. The later to end is the second, at
  // 0.05 + 7 * 0.103 + 0.25 = 1.021.
  return Clip(1.2)
      .Add(0, Noise(700, 4500, 0.6, 0.35), 0.5)
      .Add(0.02, Phrase(Clink, {kE6, kA6, kG6, kC7, kE6, kA6, kE7, kG6, kC7, kA6, kE7}, 0.067, 0.3), 0.7)
      .Add(0.05, Phrase(Clink, {kC7, kD6, kE7, kG6, kA6, kC7, kG6, kC7}, 0.103, 0.25), 0.35)
      .Reverberate(0.18);
}

Clip Rocket() {
  // The rise lasts exactly this long and the bang starts at the same moment, so moving the burst
  // moves both, and the crackle with them.
  constexpr double kBurst = 0.7;
  Clip clip(1.7);
  clip.Add(0, Glide(800, 2600, kBurst, 0.55), 0.2).Add(0, Noise(1200, 4000, kBurst, 0.4), 0.15);
  clip.Add(kBurst, Glide(200, 50, 0.3, 0.01), 0.8).Add(kBurst, Noise(1500, 200, 0.55, 0.005), 2);
  for (const double delay : {0.17, 0.22, 0.3, 0.33, 0.41, 0.48, 0.51, 0.6, 0.68, 0.79}) {
    // Later sparks are duller and softer: at a delay of 0.17 the noise starts from 4660 with a
    // gain of 0.498, at 0.79 from 3420 with 0.126. A delay must stay below 1 for the gain to be
    // positive.
    clip.Add(kBurst + delay, Noise(5000 - 2000 * delay, 3000, 0.025, 0.05), 0.6 * (1 - delay));
  }
  return clip.Reverberate(0.25);
}

// One sound: the name becomes the name of its file, so changing it changes what the build writes.
struct Recipe {
  const char* name;
  Clip (*make)();
  double decibels;  // What is heard often is kept quieter.
  bool loops = false;
};

constexpr Recipe kRecipes[] = {
    {"buttonClickSound", ButtonClick, -22},
    {"rollDice", RollDice, -18},
    {"tokenMove", TokenMove, -20},
    {"tokenKill", TokenKill, -15},
    {"tokenReachFinalPosition", TokenHome, -15},
    {"chatPopUp", ChatPopUp, -19},
    {"dailyBonus", DailyBonus, -15},
    {"gameFinish", GameFinish, -14},
    {"gift", Gift, -17},
    {"matchingLoop", MatchingLoop, -22, true},
    {"matchDone", MatchDone, -16},
    {"notification", Notification, -17},
    {"timeOutLoop", TimeOutLoop, -21, true},
    {"pathBlockImageDestroy", PathBlockDestroyed, -17},
    {"coinAudioClip", CoinArrives, -22},
    {"moveCoinCenterAudioClip", CoinsFly, -19},
    {"rocket", Rocket, -18},
};

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be written.
  std::filesystem::create_directories(folder, ignored);
  // Stops at the first file that cannot be written; those written before it stay in the folder.
  for (const synth::Recipe& recipe : synth::kRecipes) {
    synth::Clip clip = recipe.make();
    // The fade brings the end to silence without a click. A loop goes without it, since it would
    // leave a dip at each repeat.
    if (!recipe.loops) clip.FadeOut(0.02);
    const std::filesystem::path path = folder / (std::string(recipe.name) + ".wav");
    if (!clip.Level(recipe.decibels).WriteWav(path)) {
      std::cerr << "make_sounds: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
