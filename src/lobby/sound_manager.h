// Plays every sound of the game, vibrates the device, and keeps the two settings for them.
#pragma once

#include <string_view>

#include "platform/engine/manager.h"

class SoundManager : public Manager<SoundManager> {
 public:
  static constexpr std::string_view buttonClickSound = "buttonClickSound";
  static constexpr std::string_view rollDice = "rollDice";
  static constexpr std::string_view tokenMove = "tokenMove";
  static constexpr std::string_view tokenKill = "tokenKill";
  static constexpr std::string_view tokenReachFinalPosition = "tokenReachFinalPosition";
  static constexpr std::string_view chatPopUp = "chatPopUp";
  static constexpr std::string_view dailyBonus = "dailyBonus";
  static constexpr std::string_view gameFinish = "gameFinish";
  static constexpr std::string_view gift = "gift";
  static constexpr std::string_view matchingLoop = "matchingLoop";
  static constexpr std::string_view matchDone = "matchDone";
  static constexpr std::string_view notification = "notification";
  static constexpr std::string_view rocket = "rocket";

  SoundManager();

  // Silent while the splash shows.
  void PlaySound(std::string_view clip);
  void PlayButtonClickSound();
  // The wait sound of matchmaking.
  void PlaySoundInLoop();
  void StopLoop();
  // Stops the wait sound, or starts it again while the online room is not yet full.
  void StopSound();
  void DoVibration();

 private:
  void Start() override;
  void SoundOnOff(bool on);
  void VibrationOnOff(bool on);

  Node soundToggle_;
  Node vibrationToggle_;
};
