/*
 * Runs the game in one process with the test: a launch builds the platform, the fakes and the game
 * in that order, and quitting takes them down in reverse. Time passes only through the waits,
 * which run the platform's frames, so these need a launched platform. Taps and readings go through
 * the remote control, by the end of a scene path. Each quit adds its run's diagnostics to one
 * total, which the end of the test compares.
 */
#include "support/game_test.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/desktop/engine/remote_control.h"

GameTest::GameTest() {
  options.dataFolder = folder.Path();
  options.headless = true;
  options.advertising = false;
  options.seed = 1;
  options.logLevel = LogLevel::Debug;
  options.logSink = [this](LogLevel level, const std::string& line) {
    logLines.push_back(line);
    if (level == LogLevel::Error) errors.push_back(line);
  };
}

void GameTest::TearDown() {
  Quit();
  EXPECT_EQ(diagnostics_, expectedDiagnostics) << testing::PrintToString(errors);
}

void GameTest::Launch() {
  LaunchToSplash();
  Wait(kPastTheSplash);
}

void GameTest::LaunchToSplash(const std::function<void()>& prepare) {
  Quit();
  platform_ = std::make_unique<DesktopPlatform>(options);
  audio = &Fake<FakeAudio>();
  // The fake wraps whatever device is current, so the platform must exist by now.
  device = &Fake<FakeDevice>(*Device::instance);
  dice = &Fake<LoadedDice>(*options.seed);
  InstallFakes();
  if (prepare) prepare();
  game_ = std::make_unique<Game>();
  Wait(0);
}

void GameTest::Quit() {
  if (!platform_) return;
  game_.reset();
  while (!fakes_.empty()) fakes_.pop_back();
  // Added rather than assigned, as a test may launch several times. The count is read before the
  // platform goes.
  diagnostics_ += Log::instance->DiagnosticCount();
  platform_.reset();
}

void GameTest::Wait(double seconds) { platform_->RunFor(seconds); }

bool GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // A condition that already holds costs no frame. The check after the loop covers the last frame.
  for (double waited = 0; waited < seconds && !condition(); waited += options.frameSeconds) Wait(options.frameSeconds);
  return condition();
}

bool GameTest::WaitInRealTimeUntil(const std::function<bool()>& condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition() && std::chrono::steady_clock::now() < deadline) {
    // The sleep gives the other thread or process real time, and the frame lets the game take up
    // what came of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Wait(options.frameSeconds);
  }
  return condition();
}

void GameTest::Tap(std::string_view pathEnd, std::source_location caller) {
  if (remote_control::Tap(pathEnd)) return;
  ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
      << "Cannot tap " << pathEnd << " among " << testing::PrintToString(remote_control::Tappable());
}

void GameTest::Type(std::string_view text) { EXPECT_TRUE(remote_control::Type(text)) << "No field has the keyboard"; }

void GameTest::Back() {
  remote_control::PressBackKey();
  Wait(0);
}

bool GameTest::CanTap(std::string_view pathEnd) {
  return std::ranges::any_of(remote_control::Tappable(), [&](const auto& path) { return path.ends_with(pathEnd); });
}

std::string GameTest::Text(std::string_view pathEnd) {
  for (const auto& [path, text] : remote_control::Texts()) {
    if (path.ends_with(pathEnd)) return text;
  }
  return "";
}

std::vector<std::string> GameTest::Texts() {
  std::vector<std::string> texts;
  for (const auto& [path, text] : remote_control::Texts()) texts.push_back(text);
  return texts;
}

std::string GameTest::TopPanel() {
  const std::vector<std::string> panels = OpenPanels();
  return panels.empty() ? "" : panels.back();
}
