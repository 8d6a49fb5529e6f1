// Fits the game to the device's screen, once, when it starts.
#pragma once

#include "platform/engine/manager.h"

// Scales every object named "BoardParent", the root of a match screen's board, to the screen's width.
class ScreenAdaption : public Manager<ScreenAdaption> {
  void Start() override;
};

// Keeps the scene inside the screen's safe area.
class ScreenManager : public Manager<ScreenManager> {
  void Start() override;
};
