// Eyes and hands on the headless window: what a person would see of the scene, and do to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/node.h"

namespace remote_control {

// Path and text of all that shows. An unnamed text goes by the path of the object it is in.
std::vector<std::pair<std::string, std::string>> Texts();
// The paths of what is showing, usable and not covered.
std::vector<std::string> Tappable();

// Presses and releases the first tappable object whose path ends with `pathEnd`, scrolling to it if it must.
bool Tap(std::string_view pathEnd);
// Into the field that has the keyboard; a line feed is the Enter key.
bool Type(std::string_view text);
void PressBackKey();
bool SaveScreenshot(const std::string& file);

// Of the pictures in the object and in all inside it: how many there are, have been drawn, are being drawn, and will
// be drawn off the main thread.
struct PictureCounts {
  int all = 0;
  int drawn = 0;
  int beingDrawn = 0;
  int offThread = 0;
};
PictureCounts CountPictures(const Node& node);
// Whether the picture of this name can be drawn now, as when it shows again or at another size.
bool CanDrawPicture(std::string_view name);

// The bytes that the pictures fetched from addresses take, and their bound, which those that the scene names may pass.
struct FetchedPictureBytes {
  long long kept = 0;
  long long most = 0;
};
FetchedPictureBytes CountFetchedPictureBytes();

// Calls `afterEach` whenever the window has drawn a frame, until the watch is dropped.
using FrameWatch = std::shared_ptr<void>;
FrameWatch WatchFrames(std::function<void()> afterEach);

}  // namespace remote_control
