// The device: this computer, with the window as its screen.
#include <malloc.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethod>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QUuid>

#include "platform/desktop/engine/scene_window.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/services/desktop_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"

namespace {

// A player who waits for a turn touches nothing. The desktop drops the request when the process ends.
void KeepScreenAwake() {
  constexpr const char* kService = "org.freedesktop.ScreenSaver";
  QDBusMessage call = QDBusMessage::createMethodCall(kService, "/org/freedesktop/ScreenSaver", kService, "Inhibit");
  call.setArguments({QCoreApplication::applicationName(), "A game is being played"});
  QDBusConnection::sessionBus().send(call);
}

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(const DesktopOptions& options)
      : platform_(options.platform), screenSize_(options.screenSize), headless_(options.headless) {
    if (!headless_) KeepScreenAwake();
  }

  PlatformKind Platform() const override { return platform_; }
  std::string Name() const override { return QSysInfo::machineHostName().toStdString(); }
  std::string Model() const override {
    // The game lays its boards out by the model of an iPhone, so playing one includes its name.
    if (platform_ == PlatformKind::Ios) return "iPhone14,2";
    return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
  }
  std::string OperatingSystem() const override { return QSysInfo::prettyProductName().toStdString(); }

  // Each data folder is a device of its own, so that two windows are two players.
  std::string Identifier() const override {
    const std::string key = "device_identifier";
    Preferences::instance->SetStringIfAbsent(key, QUuid::createUuid().toString(QUuid::Id128).toStdString());
    return Preferences::instance->GetString(key);
  }

  std::string RandomId() const override {
    QRandomGenerator& chance = *QRandomGenerator::system();
    return QString("%1%2")
        .arg(chance.generate64(), 16, 16, QChar('0'))
        .arg(chance.generate64(), 16, 16, QChar('0'))
        .toStdString();
  }

  Vec2 ScreenSize() const override { return screenSize_; }
  float SafeAreaHeight() const override { return screenSize_.y; }
  void SetViewport(float bottom, float height) override { SceneWindow::instance->SetViewport(bottom, height); }

  float KeyboardHeight() const override {
    const QInputMethod* keyboard = QGuiApplication::inputMethod();
    if (!keyboard->isVisible()) return 0;
    return static_cast<float>(keyboard->keyboardRectangle().height() / SceneWindow::instance->height());
  }

  void Vibrate() override { Log::Debug("This device cannot vibrate"); }

  void OpenUrl(const std::string& address) override {
    const QUrl url(ToQt(address));
    if (!url.isValid() || !QStringList{"http", "https", "mailto"}.contains(url.scheme())) {
      return Log::Error("Not opening ", address, ": it is no http, https or mailto address");
    }
    Log::Info("Opening ", address);
    if (!headless_ && !QDesktopServices::openUrl(url)) Log::Warning("Nothing here can open ", address);
  }

  void Quit() override { SceneWindow::instance->Close(); }

  // In the next frame, when the items destroyed in this one have been deleted. It takes about a millisecond.
  void ReturnFreedMemory() override {
    FrameLoop::instance->Post([] { malloc_trim(0); });
  }

 private:
  PlatformKind platform_;
  Vec2 screenSize_;
  bool headless_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopDevice(const DesktopOptions& options) {
  return std::make_shared<DesktopDevice>(options);
}
