// MultiPlayerManager: the one connection, and the way of every request and event.
#include "platform/log.h"
#include "platform/services/connectivity.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"
#include "server/wire/secrets.h"

void MultiPlayerManager::Start() {
  Preferences& preferences = *Preferences::instance;
  preferences.SetStringIfAbsent(PREFS_ROOM_ID, "");
  preferences.SetStringIfAbsent(PREFS_USERID, "");
  // Under the user's id stand the diamonds spent offline and not yet charged.
  preferences.SetIntIfAbsent(preferences.GetString(PREFS_USERID), 0);
}

bool MultiPlayerManager::IsNetConnected() const { return Connectivity::instance->IsReachable(); }

bool MultiPlayerManager::IsSocketAvailableAndOpen() const { return socketManagerRef && socketManagerRef->IsOpen(); }

bool MultiPlayerManager::Emit(const std::string& event, const Json& request, Handler acknowledged) {
  if (!socketManagerRef) return false;
  Log::Debug("Sent ", event, ' ', WithoutSecrets(request).Dump());
  socketManagerRef->Emit(event, request.Dump(), acknowledged ? Receiver(event, acknowledged) : nullptr);
  return true;
}

void MultiPlayerManager::Subscribe(const std::string& event, Handler handler) {
  socketManagerRef->On(event, Receiver(event, handler));
}

SocketConnection::Handler MultiPlayerManager::Receiver(const std::string& event, Handler handler) {
  return [this, event, handler](const Json& answer) {
    if (!answer.IsObject()) return Log::Error("The answer of ", event, " is no object");
    Log::Debug("Received ", event, ' ', WithoutSecrets(answer).Dump());
    (this->*handler)(answer);
  };
}
