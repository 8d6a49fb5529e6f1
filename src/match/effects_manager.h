// The short effects that mark moves on every board. Each removes itself.
#pragma once

#include "platform/engine/manager.h"

class EffectsManager : public Manager<EffectsManager> {
 public:
  // Positions are in world space.
  void PlayPlayerStepEffect(Color effectColor, Vec2 effectPosition) {
    Play(stepEffect_, effectColor, effectPosition, kStepSeconds);
  }
  void PlayPlayerWinEffect(Color effectColor, Vec2 effectPosition) {
    Play(finishEffect_, effectColor, effectPosition, kFinishSeconds);
  }
  // The burst of a home-column lock that has just been opened.
  void PlayUnlockEffect(Color effectColor, Vec2 effectPosition) {
    Play(pathBlockImageDestroyParticalPrefabRef, effectColor, effectPosition, kUnlockSeconds);
  }

 private:
  static constexpr double kStepSeconds = 0.5;
  static constexpr double kFinishSeconds = 2;
  static constexpr double kUnlockSeconds = 1.5;

  void Play(const Node& original, Color color, Vec2 position, double seconds) {
    const Node effect = original.Clone("Effect");
    effect.SetWorldPosition(position);
    effect.SetTint(color);
    tasks.After(seconds, [effect] { effect.Destroy(); });
  }

  const Node stepEffect_ = Node::Root().Find("BoardEffects/StepEffect");
  const Node finishEffect_ = Node::Root().Find("BoardEffects/FinishEffect");
  const Node pathBlockImageDestroyParticalPrefabRef = Node::Root().Find("BoardEffects/UnlockEffect");
};
