// Whether the user lets the game use the microphone. The answer is remembered over restarts.
#pragma once

#include "platform/instance.h"

enum class Permission { NotAsked, Granted, Refused, BeingAsked };

class MicrophonePermission : public Service<MicrophonePermission> {
 public:
  virtual Permission Status() const = 0;
  // The game loses the focus to the question, and regains it with the answer.
  virtual void Ask() = 0;
};
