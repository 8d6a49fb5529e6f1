// FirebaseManager: the dialogue that asks for an update or a download, or tells of maintenance.
#include "app/build_settings.h"
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"

namespace {

// Both update kinds fall to the default, so a kind added later is titled "Update" until it gets a
// case of its own.
const char* TitleOf(GateDialogue kind) {
  switch (kind) {
    case GateDialogue::ForcedDownload: return "Download";
    case GateDialogue::Maintenance: return "Maintenance";
    default: return "Update";
  }
}

}  // namespace

void FirebaseManager::BindGateDialogue() {
  // UpdateApp needs no object and is bound as it is. The other handlers capture this, so the
  // manager must outlive their bindings.
  forceUpdateButton.BindTap(UpdateApp);
  updateButton.BindTap(UpdateApp);
  letterButton.BindTap([this] { CloseUpdateOrMaintenancePanel(); });
  downloadButton.BindTap([this] { DownloadApp(); });
  okButton.BindTap([this] { PlayOnDuringMaintenance(); });
}

void FirebaseManager::SetUpdateOrMaintenanceDialoguePanelData(const std::string& message, GateDialogue kind) {
  Log::Into();
  panelDialogueTextMessageRef.SetText(message);
  panelDialogueTitleTextRef.SetText(TitleOf(kind));
  // Each call sets all five buttons, so nothing stays from the kind shown before. After
  // OptionalUpdate has turned on updateButton and letterButton, a call with Maintenance turns both
  // off and leaves okButton alone.
  forceUpdateButton.SetActive(kind == GateDialogue::ForcedUpdate);
  downloadButton.SetActive(kind == GateDialogue::ForcedDownload);
  okButton.SetActive(kind == GateDialogue::Maintenance);
  updateButton.SetActive(kind == GateDialogue::OptionalUpdate);
  letterButton.SetActive(kind == GateDialogue::OptionalUpdate);

  UIManager::instance->CloseCurrentActivePanel();
  panelUpdateOrMaintenanceDialog.SetActive(true);
}

void FirebaseManager::CloseUpdateOrMaintenancePanel() { panelUpdateOrMaintenanceDialog.SetActive(false); }

void FirebaseManager::PlayOnDuringMaintenance() {
  CloseUpdateOrMaintenancePanel();
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  // No sign-in will come to take the logo away and fill the lobby.
  if (server.USER_ID.empty()) server.EnterWithoutServer();
}

// On a platform that is neither Android nor iOS the tap opens nothing. The dialogue is not closed
// here, so it is still up when the user comes back from the link.
void FirebaseManager::UpdateApp() {
  Device& device = *Device::instance;
  if (device.Platform() == PlatformKind::Android) device.OpenUrl(build_settings::kPlayLink);
  if (device.Platform() == PlatformKind::Ios) device.OpenUrl(build_settings::kAppLink);
}

void FirebaseManager::DownloadApp() const { Device::instance->OpenUrl(downloadAppUrl); }
