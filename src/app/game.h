// The game: makes and owns every manager. They start in the first frame, in the order they are made.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/manager.h"

class Game {
 public:
  Game();
  // The application quits.
  ~Game();

 private:
  template <typename T>
  void Make() {
    managers_.push_back(std::make_unique<T>());
  }

  std::vector<std::unique_ptr<LifeCycle>> managers_;
};
