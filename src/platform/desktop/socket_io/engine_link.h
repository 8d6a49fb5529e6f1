// One Engine.IO 4 session: it opens with long-polling, moves to a WebSocket when it can, and keeps the heartbeat.
// It never reconnects; its owner makes a new one.
#pragma once

#include <QNetworkAccessManager>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <deque>
#include <optional>
#include <string>

class EngineLink : public QObject {
 public:
  explicit EngineLink(const QUrl& server);
  ~EngineLink() override;

  // A message that is sent before the session has opened waits for that.
  void Send(const std::string& message);
  // The oldest message that has not been taken yet.
  std::optional<std::string> TakeMessage();

  // Why the link has ended; nothing while it lives. Messages that came before the end can still be taken.
  const std::optional<std::string>& EndReason() const { return endReason_; }
  void End(const QString& reason);

 private:
  enum class Transport {
    Opening,
    Polling,
    Pausing,  // the WebSocket has answered the probe; the last poll and post are still under way
    WebSocket,
  };

  QUrl Address(const QString& transport) const;
  void Poll();
  void Post();
  void FinishRequest(QNetworkReply* reply, bool isPoll);
  // Does whatever the transport can do next.
  void Advance();
  void Receive(const QByteArray& packet);
  void Open(const QByteArray& handshake);
  void ReceiveFrame(const QString& frame);
  void LoseWebSocket();

  QUrl server_;
  QString session_;
  Transport transport_ = Transport::Opening;
  bool polling_ = false;
  bool posting_ = false;
  qsizetype mostPostBytes_ = 0;
  std::deque<QByteArray> outbox_;
  std::deque<std::string> inbox_;
  std::optional<std::string> endReason_;
  QTimer silence_;
  QNetworkAccessManager network_;
  QWebSocket webSocket_;
};
