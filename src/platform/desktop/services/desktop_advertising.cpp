// Advertising on a desktop: a consent sheet, and the game's own house ads, which count down and close by themselves.
#include <utility>

#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/tasks.h"
#include "platform/services/advertising.h"
#include "platform/services/connectivity.h"
#include "platform/services/preferences.h"

namespace {

// Lends ads to the game once the player has agreed and the network is there. A tap on the consent
// sheet is stored as a preference, which Load checks before it hands out a HouseAd. Showing that
// ad passes its events to the one AdScreen, whose coroutine counts down and reports back. Ads hold
// only a reference to that screen, so none may be shown once the DesktopAdvertising that made it
// is gone.
constexpr const char* kConsentKey = "advertising_consent";
constexpr int kInterstitialSeconds = 3;
constexpr int kVideoSeconds = 5;

// The one screen that all ads are shown on.
class AdScreen {
 public:
  void Show(AdKind kind, AdEvents events) { tasks_.Start(Run(kind, std::move(events))); }
  bool IsShowing() const { return screen_.IsActive(); }

 private:
  // A phone holds the game still under an ad, so the game hears of the impression only as the ad ends.
  Routine Run(AdKind kind, AdEvents events) {
    const bool rewarded = kind == AdKind::RewardedVideo;
    const int seconds = rewarded ? kVideoSeconds : kInterstitialSeconds;
    screen_.SetNumber("slide", showings_++);
    screen_.SetFlag("rewarded", rewarded);
    screen_.SetNumber("secondsLeft", seconds);
    screen_.SetActive(true);
    const Node bar = screen_.Find("Image_Progress");
    bar.SetFill(0);
    tasks_.Tween(bar).Value(0, 1, static_cast<float>(seconds), [bar](float fill) { bar.SetFill(fill); });
    // Lets Show return first, so that the caller does not get `opened` from inside its own call.
    co_await NextFrame();
    events.opened();
    // A video shows 5, 4, 3, 2 and 1 for a second each; 0 is not shown, as the sheet closes at
    // that moment.
    for (int left = seconds; left > 0; --left) {
      screen_.SetNumber("secondsLeft", left);
      co_await Seconds(1);
    }
    // Hidden before the closing events go out, so that IsShowing is false again when a handler of
    // `closed` wants to show another ad.
    screen_.SetActive(false);
    events.impressionRecorded();
    events.paid(0, "USD");
    events.closed();
  }

  const Node screen_ = Node::Root().Find("Sheets/HouseAd");
  int showings_ = 0;
  Tasks tasks_;
};

class HouseAd : public FullScreenAd {
 public:
  HouseAd(AdScreen& screen, AdKind kind) : screen_(screen), kind_(kind) {}

  bool CanShow() const override { return !used_; }

  void Show(AdEvents events) override {
    // The exchange comes first, so an ad is spent by its first Show even if another ad holds the
    // screen and this one fails.
    if (!std::exchange(used_, true) && !screen_.IsShowing()) return screen_.Show(kind_, std::move(events));
    FrameLoop::instance->Post([events = std::move(events)] { events.failedToOpen("The ad cannot be shown now"); });
  }

 private:
  AdScreen& screen_;
  AdKind kind_;
  bool used_ = false;
};

class DesktopAdvertising : public Advertising {
 public:
  explicit DesktopAdvertising(const DesktopOptions& options) : switchedOn_(options.advertising) {
    consentSheet_.Find("Button_Allow").BindTap([this] { Answer(true); });
    consentSheet_.Find("Button_Dismiss").BindTap([this] { Answer(false); });
  }

  void UpdateConsentInformation(Completion done) override { Finish(std::move(done), NetworkError()); }

  // A yes is kept for good; after a no the next run asks again.
  void ShowConsentFormIfRequired(Completion done) override {
    if (CanRequestAds() || declined_) return Finish(std::move(done));
    // answered_ has room for one callback, and the first caller's is still waiting in it.
    if (consentSheet_.IsActive()) return Finish(std::move(done), "The consent form is already showing");
    answered_ = std::move(done);
    consentSheet_.SetActive(true);
  }

  bool CanRequestAds() const override { return Preferences::instance->GetInt(kConsentKey) == 1; }

  void Initialize(std::function<void()> done) override { FrameLoop::instance->Post(std::move(done)); }

  void Load(AdKind kind, const std::string&, const AdRequest&, Loaded loaded) override {
    // Consent is looked at first, so without it the caller hears of that even when the network is
    // missing too.
    const std::string error = CanRequestAds() ? NetworkError() : "The user has not consented";
    const auto ad = error.empty() ? std::make_shared<HouseAd>(screen_, kind) : nullptr;
    FrameLoop::instance->Post([loaded = std::move(loaded), ad, error] { loaded(ad, error); });
  }

 private:
  std::string NetworkError() const { return switchedOn_ && Connectivity::instance->IsReachable() ? "" : "No network"; }

  static void Finish(Completion done, const std::string& error = "") {
    FrameLoop::instance->Post([done = std::move(done), error] { done(error); });
  }

  void Answer(bool allowed) {
    consentSheet_.SetActive(false);
    // This keeps the form away for the rest of the run; the stored 0 would not, as only a 1 counts
    // as consent.
    declined_ = !allowed;
    Preferences::instance->SetInt(kConsentKey, allowed ? 1 : 0);
    Finish(std::move(answered_));
  }

  const bool switchedOn_;
  const Node consentSheet_ = Node::Root().Find("Sheets/ConsentSheet");
  AdScreen screen_;
  Completion answered_;
  bool declined_ = false;
};

}  // namespace

std::shared_ptr<void> MakeDesktopAdvertising(const DesktopOptions& options) {
  return std::make_shared<DesktopAdvertising>(options);
}
