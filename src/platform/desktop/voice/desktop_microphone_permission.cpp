// The microphone permission on a desktop: a sheet, whose answer is kept with the preferences.
#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/node.h"
#include "platform/services/microphone_permission.h"
#include "platform/services/preferences.h"

namespace {

constexpr const char* kAnswerKey = "microphone_permission";

// The stored answer and the sheet together make the status: Ask shows the sheet and reports the
// focus lost, and a tap on either button goes to Answer, which stores the choice, hides the sheet
// and gives the focus back.
class DesktopMicrophonePermission : public MicrophonePermission {
 public:
  explicit DesktopMicrophonePermission(const DesktopOptions& options)
      : hasVoice_(!options.voice.servers.signallingUrl.empty()) {
    sheet_.Find("Button_Allow").BindTap([this] { Answer(true); });
    sheet_.Find("Button_Dismiss").BindTap([this] { Answer(false); });
  }

  Permission Status() const override {
    if (sheet_.IsActive()) return Permission::BeingAsked;
    // A refusal is stored as 0, so only the key's absence tells that there has been no answer yet.
    if (!Preferences::instance->HasKey(kAnswerKey)) return Permission::NotAsked;
    return Preferences::instance->GetInt(kAnswerKey) != 0 ? Permission::Granted : Permission::Refused;
  }

  // An earlier answer does not keep the sheet from showing again; the new one replaces it.
  void Ask() override {
    // Without voice servers there is nobody to talk to, and so nothing to ask for.
    if (!hasVoice_ || sheet_.IsActive()) return;
    sheet_.SetActive(true);
    ReportFocus(false);
  }

 private:
  void Answer(bool granted) {
    // Stored before the sheet is hidden, so that Status does not fall back to NotAsked in between.
    Preferences::instance->SetInt(kAnswerKey, granted ? 1 : 0);
    sheet_.SetActive(false);
    ReportFocus(true);
  }

  static void ReportFocus(bool focused) {
    FrameLoop::instance->Post([focused] { FrameLoop::instance->SetFocused(focused); });
  }

  const Node sheet_ = Node::Root().Find("Sheets/MicrophoneSheet");
  bool hasVoice_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopMicrophonePermission(const DesktopOptions& options) {
  return std::make_shared<DesktopMicrophonePermission>(options);
}
