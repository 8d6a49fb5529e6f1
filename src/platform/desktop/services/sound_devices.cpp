/*
 * Asks Qt for the default devices; a null one counts as absent.
 */
#include "platform/desktop/services/sound_devices.h"

#include <QAudioDevice>
#include <QMediaDevices>

SoundDevices SoundDevices::Find() {
  return {.output = !QMediaDevices::defaultAudioOutput().isNull(),
          .input = !QMediaDevices::defaultAudioInput().isNull()};
}
