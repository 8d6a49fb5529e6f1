/*
 * Shows a seat's die and plays its roll as a coroutine that runs through the animation frames and
 * ends on a face chosen by the caller.
 */
#include "match/pieces/die.h"

#include "lobby/sound_manager.h"
#include "match/global_storage.h"

namespace {

constexpr float kFrameSeconds = 0.05f;
constexpr float kBreath = 0.02f;
constexpr int kGrowingFrames = 4;

}  // namespace

Die::Die(Node tapArea, float normalScale)
    : diceHandller(std::move(tapArea)), diceSprite(diceHandller.Find("DiceSprite")), normalScale_(normalScale) {}

void Die::ShowFace(int value) const {
  diceSprite.SetScale(1);
  diceSprite.SetPicture(GlobalStorage::diceNormalSprites.at(value - 1));
}

void Die::Reset() const {
  ShowFace(1);
  SetAlpha(kFull);
  SetTappable(false);
}

Routine Die::Roll(int value, bool breathes) const {
  SoundManager::instance->PlaySound(SoundManager::rollDice);
  float scale = normalScale_;
  for (int frame = 0; frame < std::ssize(GlobalStorage::diceAnimSprites); ++frame) {
    // Four frames grow and the later ones shrink. At kOfflineScale the peak is (0.225 + 4 * 0.02)
    // / 0.225, about 1.36 times the normal size.
    if (breathes) scale += frame < kGrowingFrames ? kBreath : -kBreath;
    diceSprite.SetPicture(GlobalStorage::diceAnimSprites.at(frame));
    diceSprite.SetScale(scale / normalScale_);
    co_await Seconds(kFrameSeconds);
  }
  // ShowFace also sets the scale back to 1, whatever the breathing left.
  ShowFace(value);
  SetAlpha(kDimmed);
}
