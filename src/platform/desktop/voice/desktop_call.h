// A call as the main thread sees it. It talks to the signalling server (docs/protocol.md), keeps count of the peers,
// and leaves all that may wait to `CallMedia` on the media thread.
#pragma once

#include <QDeadlineTimer>
#include <QThreadPool>
#include <QWebSocket>
#include <deque>
#include <map>
#include <set>

#include "platform/desktop/voice/call_media.h"
#include "platform/json.h"

class DesktopCall : public Call {
 public:
  // What has been told once, by any call.
  using Told = std::shared_ptr<std::set<std::string>>;

  DesktopCall(VoiceOptions options, QThreadPool& mediaThread, Told told);
  ~DesktopCall() override;

  void Subscribe(Handler handler) override { handler_ = std::move(handler); }
  void Configure(const MediaConfig& config) override { config_ = config; }
  void Listen(const std::string& name) override;
  void Update() override;

  void SetMute(bool muted) override;
  bool IsMute() const override { return muted_; }
  void SetVolume(int connectionId, float volume) override;

 private:
  enum class State { Starting, Joining, Listening, Failed };

  struct Peer {
    QDeadlineTimer patience;
    bool connected = false;
  };

  // What the media thread has of the call. Its start loads the media.
  struct Media {
    VoiceOptions options;
    std::shared_ptr<MediaReports> reports;
    CallMedia::Muted muted;
    std::unique_ptr<CallMedia> loaded;
  };

  // Passed over until the media have loaded.
  void OnMediaThread(std::function<void(CallMedia&)> job);
  void TakeReport(const MediaReport& report);
  void CheckPatience();
  void DeliverEvents();

  void OpenSignalling();
  void Send(const Json& message);
  // False for a message that makes no sense.
  bool Receive(const Json& message);
  bool ReceiveJoined(const std::vector<Json>& peers);

  bool AddPeer(int peer);
  void DropPeer(int peer);
  void FailPeer(int peer, const std::string& reason);
  void Fail(const std::string& reason);

  std::string signallingUrl_;
  QThreadPool& mediaThread_;
  Told told_;
  std::shared_ptr<MediaReports> reports_ = std::make_shared<MediaReports>();
  std::shared_ptr<std::atomic<bool>> microphoneMuted_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<Media> media_;

  Handler handler_;
  MediaConfig config_;
  std::string name_;
  bool muted_ = false;
  State state_ = State::Starting;
  QDeadlineTimer joinPatience_;
  std::map<int, Peer> peers_;
  std::shared_ptr<std::deque<CallEvent>> events_ = std::make_shared<std::deque<CallEvent>>();
  QWebSocket socket_;
};
