#include "platform/desktop/desktop_platform.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThreadPool>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/clock.h"
#include "platform/desktop/engine/scene_window.h"
#include "platform/desktop/frame_pace.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/random.h"

namespace {

using RealClock = std::chrono::steady_clock;

constexpr int kPaintingThreads = 4;

// A fault in the scene's QML is a fault of the program, like a path that finds nothing.
void LogToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
  } else if (type != QtDebugMsg && message.contains(".qml")) {
    Log::Diagnostic(message.toStdString());
  } else {
    Log::Info(message.toStdString());
  }
}

DesktopOptions WithDataFolder(DesktopOptions options) {
  if (options.dataFolder.empty()) {
    options.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  }
  if (!QDir().mkpath(QString::fromStdString(options.dataFolder))) {
    throw std::runtime_error("cannot use the data folder " + options.dataFolder);
  }
  return options;
}

}  // namespace

struct Toolkit::Application {
  explicit Application(const char* appName) : name(appName) {}

  std::string name;
  int count = 1;
  char* arguments = name.data();
  QGuiApplication application{count, &arguments};
};

Toolkit::Toolkit(const char* appName, bool headless) {
  qInstallMessageHandler(LogToolkitMessage);
  qputenv("QT_NO_GLIB", "1");
  // At every start Qt 6.4 writes each file with an inline component to this cache again, and waits for the disk. That
  // takes longer than compiling the whole scene.
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Emulated OpenGL is some fifty times slower than the software renderer.
  if (headless || !QDir("/dev/dri").exists()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  application_ = std::make_unique<Application>(appName);
  QGuiApplication::setApplicationName(appName);
  // Qt shares out the fills of a hundred lines or more among these threads, and waits for them. Waking one for each
  // core takes longer than the painting, and one thread alone only makes the main thread wait.
  QThreadPool::globalInstance()->setMaxThreadCount(kPaintingThreads);
}

Toolkit::~Toolkit() = default;

bool Toolkit::HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

struct DesktopPlatform::Parts {
  explicit Parts(const DesktopOptions& given) : options(WithDataFolder(given)) {}

  DesktopOptions options;
  Log log{options.logLevel, options.logSink};
  Clock clock{QDateTime::currentMSecsSinceEpoch()};
  Random random{options.seed.value_or(QRandomGenerator::system()->generate64())};
  FrameLoop loop;
  SceneWindow window{options};
  DesktopServices services{options};
};

DesktopPlatform::DesktopPlatform(const DesktopOptions& options) : parts_(std::make_unique<Parts>(options)) {}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::Run() {
  const FramePace pace([this](double seconds) {
    parts_->loop.Step(seconds);
    parts_->window.AdvanceClips(seconds);
    parts_->clock.Set(QDateTime::currentMSecsSinceEpoch());
    if (HasQuit()) QGuiApplication::quit();
  });
  parts_->window.ReportPauseAndFocus();
  QGuiApplication::exec();
}

void DesktopPlatform::RunFor(double seconds) {
  const DesktopOptions& options = parts_->options;
  const RealClock::time_point begun = RealClock::now();
  double passed = 0;
  do {
    const double step = std::min(options.frameSeconds, seconds - passed);
    passed += step;
    if (options.speed > 0) std::this_thread::sleep_until(begun + std::chrono::duration<double>(passed / options.speed));
    QCoreApplication::processEvents();
    parts_->loop.Step(step);
    parts_->window.AdvanceClips(step);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (seconds - passed > 1e-9);
}

bool DesktopPlatform::HasQuit() const { return parts_->window.IsClosed(); }
