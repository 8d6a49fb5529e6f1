// The device itself: what it is, its screen, and the few things the game asks it to do.
#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "platform/instance.h"

enum class PlatformKind { Android, Ios, Other };

class Device : public Service<Device> {
 public:
  virtual PlatformKind Platform() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  // The same for every run of one installation.
  virtual std::string Identifier() const = 0;
  // 128 bits from the system's own source of chance, as 32 hex digits. Unlike `Random`, no seed, run or reinstall
  // repeats it.
  virtual std::string RandomId() const = 0;

  // In the screen's own pixels.
  virtual Vec2 ScreenSize() const = 0;
  virtual float SafeAreaHeight() const = 0;
  // Draws the scene in a band of the screen; both are fractions of its height.
  virtual void SetViewport(float bottom, float height) = 0;
  // The fraction of the screen's height that the on-screen keyboard covers.
  virtual float KeyboardHeight() const = 0;

  virtual void Vibrate() = 0;
  // Opens http, https and mailto addresses; any other gets an error line.
  virtual void OpenUrl(const std::string& address) = 0;
  virtual void Quit() = 0;
  // Gives the system back the memory that was freed and that the allocator still holds. A match frees as much as it
  // took, but in small pieces among those that stay, so without this each one leaves the process a little larger.
  virtual void ReturnFreedMemory() = 0;
};
