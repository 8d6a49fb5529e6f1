// Covers the first two seconds with the splash, while the start goes on behind it.
#pragma once

#include "platform/engine/manager.h"

class SplashScreenManager : public Manager<SplashScreenManager> {
 public:
  SplashScreenManager();

  const Node splashScreenPanel = Node::Root().Find("splashScreenPanel");

 private:
  void HideSplashScreen();
};
