// The real development server, on a free port of 127.0.0.1 and with a data folder of its own.
#pragma once

#include <optional>
#include <string>

#include "platform/json.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

class DevServer {
 public:
  // `settings` overrides game-settings.json key by key. Give the clients the same `speed`.
  explicit DevServer(const Json& settings = Json::Object(), double speed = 1, int seed = 1);

  std::string Url() const;
  double Speed() const { return speed_; }

  // Each replaces the earlier overrides of its file, and holds at once.
  void OverrideSettings(const Json& values) const { folder_.Write("game-settings.json", values.Dump()); }
  void OverrideRemoteValues(const Json& values) const { folder_.Write("remote-config.json", values.Dump()); }

  // The routes of devserver/README.md, as "/inspect/rooms". An answer that is no success throws.
  Json Get(const std::string& path) const { return Ask("GET", path, ""); }
  Json Post(const std::string& path, const Json& body = Json::Object()) const { return Ask("POST", path, body.Dump()); }

  void Kill() { process_.reset(); }
  // On the same port and data. A server that still runs is killed first.
  void Restart();

  std::string Log() const { return folder_.Read(kLogFile); }

 private:
  static constexpr const char* kLogFile = "log.txt";

  Json Ask(const std::string& method, const std::string& path, const std::string& body) const;

  TemporaryFolder folder_;
  double speed_;
  int seed_;
  int port_ = 0;
  std::optional<ChildProcess> process_;
};
