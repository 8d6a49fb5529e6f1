// MultiPlayerManager: the one connection, and the way of every request and event.
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/connectivity.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "server/gate/firebase_manager.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"
#include "server/wire/secrets.h"

namespace {

constexpr int RECONNECT_ATTEMP = 10'000;
constexpr int RECONNECT_DELAY = 1000;  // milliseconds
constexpr const char* kReconnecting = "Reconnecting..";

}  // namespace

void MultiPlayerManager::Start() {
  Preferences& preferences = *Preferences::instance;
  preferences.SetStringIfAbsent(PREFS_ROOM_ID, "");
  preferences.SetStringIfAbsent(PREFS_USERID, "");
  TakeOverEarlierBoostCount();
  InitiallizeInternetStatusChanged();
}

bool MultiPlayerManager::CreateSocketConnection() {
  if (socketManagerRef) return true;
  socketManagerRef = SocketClient::instance->Connect(SERVER_URL, {RECONNECT_ATTEMP, RECONNECT_DELAY});
  if (!socketManagerRef) return false;
  SubscribeEvents();
  return true;
}

void MultiPlayerManager::CloseSocketConnection() {
  if (socketManagerRef) socketManagerRef->Close();
}

void MultiPlayerManager::SubscribeEvents() {
  SocketConnection& socket = *socketManagerRef;
  socket.On("connect", [this](const Json&) { OnConnect(); });
  // What a video earned while the link was down is claimed by the sign-in that follows: the server would drop what
  // it held for a link that is lost again before that.
  socket.On("reconnect", [](const Json&) { Log::Debug("Into OnReConnect"); });
  socket.On("reconnecting", [](const Json&) { Log::Debug("Into OnReConnecting"); });
  socket.On("reconnect_attempt", [](const Json&) { Log::Debug("Into OnReConnectAttempt"); });
  socket.On("reconnect_failed", [](const Json&) { Log::Debug("Into OnReConnectFailed"); });
  socket.On("disconnect", [this](const Json&) { OnDisconnect(); });
  socket.On("error", [](const Json& error) { Log::Warning(error.IsText() ? error.Text() : "server error!"); });
  SubscribeGameEvents();
}

void MultiPlayerManager::SubscribeGameEvents() {
  SubscribeSignInEvents();
  SubscribeAccountEvents();
  SubscribeGameSettingEvents();
  SubscribeStoreEvents();
  SubscribeMatchmakingEvents();
  SubscribePrivateRoomEvents();
  SubscribeTeamEvents();
  SubscribeMatchEvents();
  SubscribeResultEvents();
  SubscribeRestoreEvents();
  SubscribeBonusEvents();
  SubscribeLeagueEvents();
  SubscribeFriendEvents();
  SubscribeChatAndGiftEvents();
}

void MultiPlayerManager::OnConnect() {
  Log::Into();
  if (!isPlayerComeFirstTime) return SignInAsStored();
  RequestPurchaseProducts();
  RequestCheckUpdateIsRequireForTheUser();
}

void MultiPlayerManager::OnDisconnect() {
  Log::Into();
  signedInUserId_.clear();
  unansweredSignIn_.Cancel();  // the next link signs in anew
  UIManager& ui = *UIManager::instance;
  // The sign-in that the panel waited for is lost with the link, and the next link signs in anew: until then the lobby
  // stays usable. At the start, behind the logo, and in a running match the panel stays, and in time offers a way on.
  const bool isWaitToGoOn = ui.plainPanelWithLogo.IsActive() || isOnlineGamePlayOnGoing;
  if (ui.ProgressMessage() == kLoadingData && !isWaitToGoOn) ui.CloseProgress();
  if (isOnlineGamePlayOnGoing && !ui.progressPanel.IsActive()) ui.ShowProgress(kReconnecting);
}

void MultiPlayerManager::InitiallizeInternetStatusChanged() {
  const auto listener = [this](bool isConnected) { NetworkConnectivityChangedEvent(isConnected); };
  if (Device::instance->Platform() == PlatformKind::Android) {
    PluginWrapper::instance->InternetStatusChanged = listener;
  } else {
    Connectivity::instance->Watch(listener);
  }
}

void MultiPlayerManager::NetworkConnectivityChangedEvent(bool isConnected) const {
  Log::Debug("Network connected = ", isConnected);
  UIManager& ui = *UIManager::instance;
  if (!isConnected) {
    // Before the start nothing is at stake, and the back key has to lead out of a table or a waiting room.
    if (isOnlineGamePlayOnGoing && ui.CurrentScreen() == Screen::Online) ui.ShowProgress(kReconnecting);
  } else if (!IsSocketAvailableAndOpen()) {
    FirebaseManager::instance->FetchData();
  } else if (ui.ProgressMessage() == kReconnecting) {
    ui.CloseProgress();  // the link outlived the gap, so no new sign-in will close the panel
  }
}

bool MultiPlayerManager::IsNetConnected() const { return Connectivity::instance->IsReachable(); }

bool MultiPlayerManager::IsSocketAvailableAndOpen() const { return socketManagerRef && socketManagerRef->IsOpen(); }

void MultiPlayerManager::RequestCurrentScreenStatus(UserCurrentScreenStatus currentStatus) {
  Log::Into();
  Emit("request_current_screenstatus", {{"user_id", USER_ID}, {"current_status_flag", currentStatus}});
}

void MultiPlayerManager::ApplicationKilled() {
  Log::Into();
  Emit("app_kill", {{"room_id", StoredRoomId()}, {"user_id", USER_ID}});
}

bool MultiPlayerManager::Emit(const std::string& event, const Json& request, Handler acknowledged) {
  if (!socketManagerRef) return false;
  Log::Debug("Sent ", event, ' ', WithoutSecrets(request).Dump());
  socketManagerRef->Emit(event, request.Dump(), acknowledged ? Receiver(event, acknowledged) : nullptr);
  return true;
}

void MultiPlayerManager::Subscribe(const std::string& event, Handler handler) {
  socketManagerRef->On(event, Receiver(event, handler));
}

void MultiPlayerManager::SubscribeList(const std::string& event, Handler handler) {
  socketManagerRef->On(event, Receiver(event, handler, /*isList=*/true));
}

void MultiPlayerManager::SubscribeSignal(const std::string& event, void (MultiPlayerManager::*handler)()) {
  socketManagerRef->On(event, [this, event, handler](const Json& payload) {
    Log::Debug("Received ", event, ' ', WithoutSecrets(payload).Dump());
    (this->*handler)();
  });
}

SocketConnection::Handler MultiPlayerManager::Receiver(const std::string& event, Handler handler, bool isList) {
  return [this, event, handler, isList](const Json& answer) {
    if (isList ? !answer.IsArray() : !answer.IsObject()) {
      return Log::Error("The answer of ", event, " is no ", isList ? "list" : "object");
    }
    Log::Debug("Received ", event, ' ', WithoutSecrets(answer).Dump());
    (this->*handler)(answer);
  };
}

bool MultiPlayerManager::ShowIfRefused(const Json& answer) {
  if (answer["status"].Bool()) return false;
  UIManager::instance->CloseProgress();
  UIManager::instance->ShowMessage(answer["message"].Text());
  return true;
}

const char* MultiPlayerManager::OsName() {
  switch (Device::instance->Platform()) {
    case PlatformKind::Android: return "Android";
    case PlatformKind::Ios: return "IPhonePlayer";
    default: return "Desktop";
  }
}
