// What the desktop has to play sound on and to record it with, as its sound server says.
#pragma once

struct SoundDevices {
  bool output = false;
  bool input = false;

  static SoundDevices Find();
};
