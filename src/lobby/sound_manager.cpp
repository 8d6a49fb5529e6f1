/*
 * Keeps the sound and vibration toggles of the settings panel in step with the stored preferences,
 * and plays clips through Audio. A toggle's callback writes its preference, and Start reads the
 * preferences back into the toggles. Sound is switched off by muting Audio as a whole, so the play
 * methods do not look at the setting, while DoVibration reads its preference at each call.
 */
#include "lobby/sound_manager.h"

#include "lobby/panels/ui_manager.h"
#include "lobby/splash_screen_manager.h"
#include "match/online/board_manager.h"
#include "platform/log.h"
#include "platform/services/audio.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"

namespace {

constexpr const char* PREFS_SOUNDSTATUS = "sound_status";
constexpr const char* PREFS_MUSICSTATUS = "music_status";
constexpr const char* PREFS_VIBRATIONSTATUS = "vibration_status";

}  // namespace

// UIManager must exist before this is built, because both toggles are looked up in its
// settingPanel.
SoundManager::SoundManager()
    : soundToggle_(UIManager::instance->settingPanel.Find("Panel_Setting/Toggle_SoundOnOff")),
      vibrationToggle_(UIManager::instance->settingPanel.Find("Panel_Setting/Toggle_VibrationOnOff")) {
  soundToggle_.BindToggle([this](bool on) { SoundOnOff(on); });
  vibrationToggle_.BindToggle([this](bool on) { VibrationOnOff(on); });
  Node::Root().BindAnyButtonTap([this] { PlayButtonClickSound(); });
}

void SoundManager::Start() {
  Preferences& preferences = *Preferences::instance;
  preferences.SetIntIfAbsent(PREFS_SOUNDSTATUS, 1);
  preferences.SetIntIfAbsent(PREFS_MUSICSTATUS, 1);
  preferences.SetIntIfAbsent(PREFS_VIBRATIONSTATUS, 0);

  soundToggle_.SetOn(preferences.GetInt(PREFS_SOUNDSTATUS) != 0);
  vibrationToggle_.SetOn(preferences.GetInt(PREFS_VIBRATIONSTATUS) != 0);
  // Applies both states directly, without relying on SetOn to run the bound callbacks; a repeated
  // run only writes the same values again.
  SoundOnOff(soundToggle_.IsOn());
  VibrationOnOff(vibrationToggle_.IsOn());
}

void SoundManager::PlaySound(std::string_view clip) {
  if (!SplashScreenManager::instance->splashScreenPanel.IsActive()) Audio::instance->Play(clip);
}

// Goes straight to Audio, so the splash does not hold it back as it does PlaySound.
void SoundManager::PlayButtonClickSound() { Audio::instance->Play(buttonClickSound); }

void SoundManager::PlaySoundInLoop() { Audio::instance->StartLoop(matchingLoop); }

void SoundManager::StopLoop() { Audio::instance->StopLoop(); }

// Stops the loop first, then decides whether to wait on: with gamePlayParent active and 3 peers
// seated for a playerSize of 4 it starts again, with 4 seated it stays off.
void SoundManager::StopSound() {
  StopLoop();
  const bool isRoomFull =
      std::ssize(MultiPlayerManager::instance->SeatedPeerIds()) == BoardManager::instance->playerSize;
  if (UIManager::instance->gamePlayParent.IsActive() && !isRoomFull) PlaySoundInLoop();
}

void SoundManager::DoVibration() {
  if (Preferences::instance->GetInt(PREFS_VIBRATIONSTATUS) == 1) Device::instance->Vibrate();
}

void SoundManager::SoundOnOff(bool on) {
  Log::Debug("Into SoundOnOff = ", on);
  Preferences::instance->SetInt(PREFS_SOUNDSTATUS, on);
  Audio::instance->SetMuted(!on);
}

void SoundManager::VibrationOnOff(bool on) {
  Log::Debug("Into VibrationOnOff = ", on);
  Preferences::instance->SetInt(PREFS_VIBRATIONSTATUS, on);
}
