// Audio conferences: everybody who listens on the same name is connected to everybody else who does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/instance.h"

struct IceServer {
  std::string address;  // "turn:host:port"
  std::string user;
  std::string password;
};

struct NetworkConfig {
  std::string signallingUrl;
  std::vector<IceServer> iceServers;
};

struct MediaConfig {
  bool audio = false;  // whether the microphone is opened
};

enum class CallEventType { WaitForIncomingCall, CallAccepted, CallEnded, ConnectionFailed, ListeningFailed };

struct CallEvent {
  CallEventType type;
  int connectionId = 0;  // of the peer that was accepted, or whose connection ended
  std::string text;      // the name listened on, or what failed
};

// One's own end of a conference. Destroying it ends the call; nothing here makes the frame wait.
class Call {
 public:
  using Handler = std::function<void(const CallEvent& event)>;

  virtual ~Call() = default;

  // The handler runs inside `Update`, and may destroy the call.
  virtual void Subscribe(Handler handler) = 0;
  virtual void Configure(const MediaConfig& config) = 0;
  virtual void Listen(const std::string& name) = 0;
  virtual void Update() = 0;

  virtual void SetMute(bool muted) = 0;
  virtual bool IsMute() const = 0;
  // From 0 to 1. A connection is silent until it is given a volume.
  virtual void SetVolume(int connectionId, float volume) = 0;
};

class Conference : public Service<Conference> {
 public:
  // The signalling server and the relay that this installation is set to use.
  virtual NetworkConfig Servers() const = 0;
  // Nothing when no call can be made with this configuration.
  virtual std::unique_ptr<Call> CreateCall(const NetworkConfig& config) = 0;

  virtual bool IsHeadsetConnected() const = 0;
  virtual bool IsLoudspeakerOn() const = 0;
  virtual void SetLoudspeakerOn(bool on) = 0;
};
