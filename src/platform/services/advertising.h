// Full-screen ads, and the consent that comes before them. Every answer and event arrives in the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/instance.h"

enum class AdKind { Interstitial, RewardedVideo };

// Extra parameters for the ad network.
using AdRequest = std::map<std::string, std::string>;

// What happens to one showing: either it fails to open, or it opens, is counted and paid for, and closes.
struct AdEvents {
  std::function<void()> opened;
  std::function<void()> impressionRecorded;
  std::function<void(int64_t micros, const std::string& currencyCode)> paid;
  std::function<void()> closed;
  std::function<void(const std::string& error)> failedToOpen;
};

// A loaded ad, good for one showing. A showing goes on when its ad is destroyed.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show(AdEvents events) = 0;
};

class Advertising : public Service<Advertising> {
 public:
  // The error is empty on success.
  using Completion = std::function<void(const std::string& error)>;
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

  virtual void UpdateConsentInformation(Completion done) = 0;
  virtual void ShowConsentFormIfRequired(Completion done) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void Load(AdKind kind, const std::string& unitId, const AdRequest& request, Loaded loaded) = 0;
};
