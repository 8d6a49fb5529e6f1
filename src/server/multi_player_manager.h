// The client of the game server: the one connection, the user's session, the room, and every request and event.
// Each group below has a source file of its name in `protocol/`.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/manager.h"
#include "platform/json.h"
#include "platform/services/socket_io.h"
#include "server/my_data.h"

enum SignInKind : int { LOGOUT, GUEST_LOGIN, FACEBOOK_LOGIN, APPLE_LOGIN, GOOGLE_LOGIN };

class MultiPlayerManager : public Manager<MultiPlayerManager> {
  // ---- Connection ----
 public:
  bool IsNetConnected() const;
  bool IsSocketAvailableAndOpen() const;

 private:
  using Handler = void (MultiPlayerManager::*)(const Json& answer);

  void Start() override;
  // The one way out. Without a connection object nothing is sent, and the answer is false.
  bool Emit(const std::string& event, const Json& request, Handler acknowledged = nullptr);
  // The one way in: the handler gets the event's answer object.
  void Subscribe(const std::string& event, Handler handler);
  SocketConnection::Handler Receiver(const std::string& event, Handler handler);

  std::unique_ptr<SocketConnection> socketManagerRef;

  // ---- Session ----
 public:
  static constexpr const char* PREFS_LOGINWITH = "loginWith";
  static constexpr const char* PREFS_USERID = "userId";

  static SignInKind StoredSignInKind();
  void CheckUserLogin();
  void SetMyDataIntoPrefs() const;

  MyData myData;
  std::string USER_ID;

 private:
  bool GetMyDataFromPrefs();
  void SetMyDataToTheGameWhenUserNotConnected();

  bool isUserAlreadyEnterIntoTheGameWhenNetNotConnected = false;

  // ---- Game settings ----

  // ---- Room ----
 public:
  static constexpr const char* PREFS_ROOM_ID = "room_id";

  // ---- Match events ----

  // ---- Results ----

  // ---- Restore ----

  // ---- Private rooms ----

  // ---- Team-up ----

  // ---- Store, video rewards and insurance ----

  // ---- Bonuses ----

  // ---- Leagues and the contest ----

  // ---- Friends and challenges ----

  // ---- Chat and gifts ----
};
