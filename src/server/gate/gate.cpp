// FirebaseManager: the services check, the fetch of the remote configuration, and the gate.
#include "app/build_settings.h"
#include "lobby/store/admob_manager.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"

namespace {

// These keys begin with the name of the platform.
constexpr const char* APP_VERSION_VALUE_SERVER = "version";
constexpr const char* APP_VERSION_NOTE_SERVER = "note";
constexpr const char* SERVER_URL_REMOTE = "server_live_url";
constexpr const char* APP_ISFORCE_DOWNLOAD = "isforce_download";
constexpr const char* APP_ISFORCE_UPDATE = "isforce_update";
constexpr const char* APP_DOWNLOAD_URL = "app_download_url";

// These two have no platform prefix: one value serves all platforms.
constexpr const char* ISUNDER_MAINTENANCE_KEY = "isunder_maintenance";
constexpr const char* AD_PRIORITY_KEY = "ads_priority";

// Stands in as the dialogue's message when the fetched values hold no note.
constexpr const char* APP_VERSION_NOTE_LOCAL = "Updated version with bug fix";
constexpr const char* AD_PRIORITY_VALUE = "0";

// Every platform but iOS reads the Android keys: "version" becomes "ios_version" or
// "android_version".
std::string PlatformKey(const char* key) {
  return Concat(Device::instance->Platform() == PlatformKind::Ios ? "ios_" : "android_", key);
}

Json PlatformValue(const char* key) { return RemoteConfig::instance->Value(PlatformKey(key)); }

// Versions compare as decimal numbers: 2.10 is older than 2.9.
double OwnVersion() { return Json(build_settings::kVersion).Number(); }

// `Value` falls back on these key by key, so they must be stored under the same prefixed names
// that are looked up. The default version is the client's own, which never counts as an update.
Json Defaults() {
  return {
      {PlatformKey(APP_VERSION_VALUE_SERVER), OwnVersion()},
      {PlatformKey(APP_VERSION_NOTE_SERVER), APP_VERSION_NOTE_LOCAL},
      {PlatformKey(SERVER_URL_REMOTE), ""},
      {PlatformKey(APP_ISFORCE_DOWNLOAD), false},
      {PlatformKey(APP_ISFORCE_UPDATE), false},
      {PlatformKey(APP_DOWNLOAD_URL), ""},
      {ISUNDER_MAINTENANCE_KEY, false},
      {AD_PRIORITY_KEY, AD_PRIORITY_VALUE},
  };
}

// The order is the priority. A forced download wins over maintenance, and both apply even to a
// client that is up to date. The force flag matters only when the server's version is higher: with
// 2.5 here and 2.6 there, it decides between a forced and an optional update.
std::optional<GateDialogue> DialogueToShow() {
  if (PlatformValue(APP_ISFORCE_DOWNLOAD).Bool()) return GateDialogue::ForcedDownload;
  if (RemoteConfig::instance->Value(ISUNDER_MAINTENANCE_KEY).Bool()) return GateDialogue::Maintenance;
  if (PlatformValue(APP_VERSION_VALUE_SERVER).Number() <= OwnVersion()) return std::nullopt;
  return PlatformValue(APP_ISFORCE_UPDATE).Bool() ? GateDialogue::ForcedUpdate : GateDialogue::OptionalUpdate;
}

}  // namespace

FirebaseManager::FirebaseManager() { BindGateDialogue(); }

void FirebaseManager::FirebaseDepedencyCheck() {
  Log::Into();
  MobileServices& services = *MobileServices::instance;
  const auto finish = [this](DependencyStatus status) { FinishDependencyCheck(status); };
  // The answers come in later frames, after this method has returned, so `finish` is captured by
  // copy. `services` refers to the service object itself, not to a local.
  services.CheckDependencies([&services, finish](DependencyStatus status) {
    if (status == DependencyStatus::Available) return finish(status);
    // Repair is tried once: the second check goes straight to `finish`, whatever its status.
    services.FixDependencies([&services, finish] { services.CheckDependencies(finish); });
  });
}

void FirebaseManager::FinishDependencyCheck(DependencyStatus status) {
  // Stored before `InitializeFirebase`, whose call of `FetchData` reads it.
  dependencyStatus = status;
  if (status != DependencyStatus::Available) return Log::Error("The mobile services are unavailable: status ", status);
  auth = Authentication::instance;
  InitializeFirebase();
}

void FirebaseManager::InitializeFirebase() {
  Log::Into();
  // The defaults must be in place before a fetch can end in `DisplayData`, which reads them for
  // missing keys.
  RemoteConfig::instance->SetDefaults(Defaults());
  SubscribeToPushMessages();
  if (isFetchDataPendingAndWaitForInitializeFirebase) FetchData();
}

void FirebaseManager::FetchData() {
  Log::Into();
  // A call made before the services are available only sets this flag. `InitializeFirebase` then
  // calls again, and that call clears the flag and fetches.
  isFetchDataPendingAndWaitForInitializeFirebase = dependencyStatus != DependencyStatus::Available;
  if (isFetchDataPendingAndWaitForInitializeFirebase) return;
  RemoteConfig::instance->Fetch([this](const RemoteConfig::Result& result) { FetchComplete(result); });
}

void FirebaseManager::FetchComplete(const RemoteConfig::Result& result) {
  using enum RemoteConfig::Status;
  switch (result.status) {
    // Activated before `DisplayData` below, which reads its values from the service and not from
    // `result`.
    case Success: RemoteConfig::instance->Activate(result.values); break;
    case Pending: Log::Info("The remote configuration is still pending"); break;
    case Throttled: Log::Warning("The remote configuration is throttled until ", result.throttledUntil); break;
    case Error: FetchData(); break;
  }
  // A faulted fetch never reaches the gate, so it opens no connection. A pending or throttled one
  // goes on with the values activated earlier, or the defaults.
  if (result.faulted) return Log::Info("The remote configuration could not be fetched");
  DisplayData();
}

void FirebaseManager::DisplayData() {
  Log::Into();
  downloadAppUrl = PlatformValue(APP_DOWNLOAD_URL).Text();
  if (const auto dialogue = DialogueToShow()) {
    SetUpdateOrMaintenanceDialoguePanelData(PlatformValue(APP_VERSION_NOTE_SERVER).Text(), *dialogue);
    // Only an optional update lets the client connect behind its dialogue. The other kinds return
    // here, before the server address is set.
    if (dialogue != GateDialogue::OptionalUpdate) return;
  }

  MultiPlayerManager& server = *MultiPlayerManager::instance;
  server.SERVER_URL = PlatformValue(SERVER_URL_REMOTE).Text();
  // Without a usable address the start-up ends here, and no ads are requested.
  if (!server.CreateSocketConnection()) return Log::Error("Unusable game server address \"", server.SERVER_URL, '"');
  AdmobManager::instance->GoogleAdMobInitializeAndRequestAds();
}
