// Runs the real game on the real scene, headless, in a temporary folder. A diagnostic fails the test it happens in.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "app/game.h"
#include "drive/look.h"
#include "platform/desktop/desktop_platform.h"
#include "support/fakes.h"
#include "support/temporary_folder.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class GameTest : public testing::Test {
 protected:
  static constexpr double kPastTheSplash = 2.1;

  GameTest();
  void TearDown() override;

  // Starts the game and waits until the splash has gone. A running game quits first, so this also restarts.
  void Launch();
  // The same, but stops after the first frame. `prepare` runs on the platform before the game is made.
  void LaunchToSplash(const std::function<void()>& prepare = {});
  void Quit();

  // Runs at every launch, before the game is made: the place to call `Fake`.
  virtual void InstallFakes() {}
  // Makes an object that lives until the game quits.
  template <typename T>
  T& Fake(auto&&... arguments) {
    const auto fake = std::make_shared<T>(std::forward<decltype(arguments)>(arguments)...);
    fakes_.push_back(fake);
    return *fake;
  }

  void Wait(double seconds);
  // Runs frames until `condition` holds, for at most so much game time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  // The same in real time, for what another thread or process does.
  [[nodiscard]] bool WaitInRealTimeUntil(const std::function<bool()>& condition, double seconds = 20);

  // Fails the test when nothing tappable has a path that ends so.
  void Tap(std::string_view pathEnd, std::source_location caller = std::source_location::current());
  void Type(std::string_view text);
  void Back();

  static bool CanTap(std::string_view pathEnd);
  // The first showing text whose path ends so; empty when there is none.
  static std::string Text(std::string_view pathEnd);
  static std::vector<std::string> Texts();
  static std::string TopPanel();
  bool HasQuit() const { return platform_->HasQuit(); }

  TemporaryFolder folder;
  DesktopOptions options;
  FakeAudio* audio = nullptr;
  FakeDevice* device = nullptr;
  LoadedDice* dice = nullptr;
  // Every line at every level, and the error lines alone.
  std::vector<std::string> logLines;
  std::vector<std::string> errors;
  int expectedDiagnostics = 0;

 private:
  std::unique_ptr<DesktopPlatform> platform_;
  std::vector<std::shared_ptr<void>> fakes_;
  std::unique_ptr<Game> game_;
  int diagnostics_ = 0;
};
