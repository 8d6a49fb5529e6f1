// Plays the scene's sound clips by name. Effects overlap; one loop runs beside them.
#pragma once

#include <string_view>

#include "platform/instance.h"

class Audio : public Service<Audio> {
 public:
  virtual void Play(std::string_view clip) = 0;
  virtual void StartLoop(std::string_view clip) = 0;
  virtual void StopLoop() = 0;
  // Muted sounds still run, so that unmuting finds them where they have got to.
  virtual void SetMuted(bool muted) = 0;
};
