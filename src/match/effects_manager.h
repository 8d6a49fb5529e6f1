// The two short effects that mark moves on every board. Each removes itself.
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

 private:
  static constexpr double kStepSeconds = 0.5;
  static constexpr double kFinishSeconds = 2;

  void Play(const Node& original, Color color, Vec2 position, double seconds) {
    const Node effect = original.Clone("Effect");
    effect.SetWorldPosition(position);
    effect.SetTint(color);
    tasks.After(seconds, [effect] { effect.Destroy(); });
  }

  const Node stepEffect_ = Node::Root().Find("BoardEffects/StepEffect");
  const Node finishEffect_ = Node::Root().Find("BoardEffects/FinishEffect");
};
