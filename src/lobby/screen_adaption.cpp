/*
 * Runs two adjustments at start-up: one rescales the match boards, the other shrinks the viewport
 * to the safe area. They share no state of their own and both read the device's screen size.
 */
#include "lobby/screen_adaption.h"

#include <algorithm>
#include <array>

#include "platform/log.h"
#include "platform/services/device.h"

namespace {

constexpr float kReferenceAspect = kCanvasWidth / kCanvasHeight;
constexpr float kLargestBoardScale = 1;
constexpr float kRecentIphoneBoardScale = 0.9f;
constexpr float kViewportOffset = 0.5f * 0.1f;

constexpr std::array ipnoneNames = {"Macmini7", "iPhone10", "iPhone11", "iPhone12", "iPhone13", "iPhone14", "iPhone15"};

// A model reads as "iPhone14,2".
bool IsRecentIphone(const std::string& model) {
  const size_t comma = model.find(',');
  // "iPhone14,2" is cut to "iPhone14" and must match a whole entry; a model without a comma never
  // matches.
  return comma != std::string::npos && std::ranges::count(ipnoneNames, model.substr(0, comma)) > 0;
}

float BoardScale(const Device& device, float sceneScale) {
  if (device.Platform() == PlatformKind::Ios)
    return IsRecentIphone(device.Model()) ? kRecentIphoneBoardScale : sceneScale;
  const float ratio = device.ScreenSize().x / device.ScreenSize().y;
  // A screen with half the reference aspect halves the scene's scale, and a wider one is capped at
  // 1.
  return std::min(ratio * sceneScale / kReferenceAspect, kLargestBoardScale);
}

}  // namespace

void ScreenAdaption::Start() {
  const Device& device = *Device::instance;
  Log::Debug("RESOLUTION Screen > ", device.ScreenSize().x, " x ", device.ScreenSize().y, " of ", device.Model());
  // The result is written over the scale it was computed from, so a second run could shrink the
  // boards again.
  for (const Node& board : Node::Root().FindAll("BoardParent")) board.SetScale(BoardScale(device, board.Scale()));
}

void ScreenManager::Start() {
  const float safeRectHeight = Device::instance->SafeAreaHeight();
  const float normalRectHeight = Device::instance->ScreenSize().y;
  if (safeRectHeight <= 0) return Log::Debug("SAFE AREA NOT FOUND ON THIS DEVICE");
  if (safeRectHeight >= normalRectHeight) return Log::Debug("NO DIFFRENCE IN SAFE AREA AND DEFAULT AREA");

  Log::Debug("WE HAVE TO FIX SCREEN");
  const float height = safeRectHeight / normalRectHeight;
  // A safe height of 2160 on a screen of 2400 gives a height of 0.9 and an offset of 0.045.
  Device::instance->SetViewport(height * kViewportOffset, height);
}
