// On a desktop the network counts as reachable while the address of the services accepts a connection.
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "platform/desktop/qt_text.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/tasks.h"
#include "platform/services/connectivity.h"

namespace {

// Probes the services by opening a TCP connection and dropping it again. The constructor waits up
// to a second for the first result, so that IsReachable has an answer at once; later probes run
// from the event loop, each starting three seconds after the last one ended. Without a host there
// are no probes, and the network counts as unreachable.
constexpr int kFirstProbeMilliseconds = 1000;
constexpr int kProbeMilliseconds = 3000;
constexpr double kSecondsBetweenProbes = 3;

class DesktopConnectivity : public Connectivity {
 public:
  explicit DesktopConnectivity(const DesktopOptions& options) : services_(ToQt(options.services)) {
    if (services_.host().isEmpty()) return;
    Dial();
    reachable_ = probe_.waitForConnected(kFirstProbeMilliseconds);

    timeOut_.setSingleShot(true);
    QObject::connect(&timeOut_, &QTimer::timeout, [this] { Conclude(false); });
    // timeOut_ is the context because it is destroyed before probe_: that cuts the connections, so
    // a signal from the dying socket cannot reach Conclude.
    QObject::connect(&probe_, &QTcpSocket::connected, &timeOut_, [this] { Conclude(true); });
    QObject::connect(&probe_, &QTcpSocket::errorOccurred, &timeOut_, [this] { Conclude(false); });
    ProbeLater();
  }

  bool IsReachable() const override { return reachable_; }

  void Watch(Listener listener) override {
    listeners_.push_back(listener);
    Report(std::move(listener));
  }

 private:
  void Dial() {
    // A port in the address wins over this one.
    const int usualPort = services_.scheme() == "https" ? 443 : 80;
    probe_.connectToHost(services_.host(), static_cast<quint16>(services_.port(usualPort)));
  }

  void ProbeLater() {
    probe_.abort();
    tasks_.After(kSecondsBetweenProbes, [this] {
      // Started before dialling, so that a failure reported at once finds the timer running and
      // stops it.
      timeOut_.start(kProbeMilliseconds);
      Dial();
    });
  }

  void Conclude(bool reachable) {
    timeOut_.stop();
    ProbeLater();
    // Listeners hear only of changes. A loss right after a good probe can take about six seconds
    // to show: three of waiting and three until the time-out.
    if (std::exchange(reachable_, reachable) == reachable) return;
    for (const Listener& listener : listeners_) Report(listener);
  }

  void Report(Listener listener) const {
    FrameLoop::instance->Post([listener = std::move(listener), reachable = reachable_] { listener(reachable); });
  }

  QUrl services_;
  QTcpSocket probe_;
  QTimer timeOut_;
  bool reachable_ = false;
  std::vector<Listener> listeners_;
  Tasks tasks_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopConnectivity(const DesktopOptions& options) {
  return std::make_shared<DesktopConnectivity>(options);
}
