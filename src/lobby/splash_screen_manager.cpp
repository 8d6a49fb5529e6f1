/*
 * Shows the splash and starts its shine clip on construction, then hides the panel and stops the
 * clip from a delayed task; SoundManager::PlaySound reads the panel's active state.
 */
#include "lobby/splash_screen_manager.h"

#include "platform/log.h"

namespace {

constexpr double kSplashSeconds = 2;
constexpr const char* kShineClip = "SplashScreenShinyAnimation";

}  // namespace

SplashScreenManager::SplashScreenManager() {
  Log::Debug("SHOW SPLASH SCREEN");
  splashScreenPanel.SetActive(true);
  splashScreenPanel.PlayClip(kShineClip);
  tasks.After(kSplashSeconds, [this] { HideSplashScreen(); });
}

void SplashScreenManager::HideSplashScreen() {
  Log::Debug("HIDE SPLASH SCREEN");
  splashScreenPanel.SetActive(false);
  splashScreenPanel.StopClip(kShineClip);
}
