// The services that every test listens to or steers. Each stands in for the real one while it lives.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/services/audio.h"
#include "platform/services/device.h"

struct FakeAudio : Audio {
  void Play(std::string_view clip) override { played.emplace_back(clip); }
  void StartLoop(std::string_view) override { looping = true; }
  void StopLoop() override { looping = false; }
  void SetMuted(bool isMuted) override { muted = isMuted; }

  std::vector<std::string> played;
  bool looping = false;
  bool muted = false;
};

// The real device, but for what a test sets or counts here.
struct FakeDevice : Device {
  explicit FakeDevice(Device& realDevice) : real(realDevice) {}

  PlatformKind Platform() const override { return real.Platform(); }
  std::string Name() const override { return real.Name(); }
  std::string Model() const override { return model; }
  std::string OperatingSystem() const override { return real.OperatingSystem(); }
  std::string Identifier() const override { return real.Identifier(); }
  std::string RandomId() const override { return real.RandomId(); }
  Vec2 ScreenSize() const override { return real.ScreenSize(); }
  float SafeAreaHeight() const override { return safeAreaHeight; }
  void SetViewport(float bottom, float height) override { real.SetViewport(bottom, height); }
  float KeyboardHeight() const override { return keyboardHeight; }
  void Vibrate() override { ++vibrations; }
  void OpenUrl(const std::string& address) override {
    opened.push_back(address);
    real.OpenUrl(address);
  }
  void Quit() override { real.Quit(); }
  void ReturnFreedMemory() override { real.ReturnFreedMemory(); }

  Device& real;
  std::string model = real.Model();
  float safeAreaHeight = real.SafeAreaHeight();
  float keyboardHeight = 0;
  int vibrations = 0;
  std::vector<std::string> opened;
};

// Draws from 1 to 6 give the loaded values first; all else is left to the seed.
struct LoadedDice : Random {
  using Random::Random;

  int Between(int lowest, int highest) override {
    if (lowest != 1 || highest != 6 || rolls.empty()) return Random::Between(lowest, highest);
    const int roll = rolls.front();
    rolls.pop_front();
    return roll;
  }

  std::deque<int> rolls;
};
