#include "platform/desktop/engine/scene_window.h"

#include <private/qhighdpiscaling_p.h>
#include <private/qquickimagebase_p.h>
#include <private/qquickwindow_p.h>

#include <QAnimationDriver>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QScreen>
#include <QTimer>
#include <stdexcept>

#include "platform/desktop/engine/node_state.h"
#include "platform/desktop/engine/panel_openings.h"
#include "platform/desktop/engine/picture_provider.h"
#include "platform/desktop/resources.h"
#include "platform/engine/frame_loop.h"

namespace {

constexpr double kShareOfDesktopHeight = 0.92;
constexpr double kScaleStep = 0.125;
constexpr QSize kIconSize(256, 256);
// A window that opens minimised, or on another desktop, draws nothing.
constexpr std::chrono::milliseconds kLongestWaitForFirstFrame(500);

// The scene is always laid out one canvas wide; the toolkit's scale factor makes that fill the screen, and stay sharp.
// It has to be set before the window is made, so this stands in for the window's parent, of which it has none.
QWindow* ScaleScreen(const DesktopOptions& options) {
  const double room = QGuiApplication::primaryScreen()->availableSize().height() * kShareOfDesktopHeight;
  const double fitting = std::floor(room / kCanvasHeight / kScaleStep) * kScaleStep;
  QHighDpiScaling::setGlobalFactor(options.headless ? options.screenSize.x / kCanvasWidth
                                                    : std::max(fitting, kScaleStep));
  return nullptr;
}

bool IsDrawnInSoftware() { return QQuickWindow::sceneGraphBackend() == "software"; }

}  // namespace

// Runs the scene's clips by game time.
class SceneWindow::ClipClock : public QAnimationDriver {
 public:
  ClipClock() { install(); }

  qint64 elapsed() const override { return std::llround(seconds_ * 1000); }

  void Advance(double seconds) {
    if (!isRunning()) return;
    seconds_ += seconds;
    advance();
  }

 protected:
  void start() override {
    seconds_ = 0;
    QAnimationDriver::start();
  }

 private:
  double seconds_ = 0;
};

SceneWindow::SceneWindow(const DesktopOptions& options)
    : QQuickWindow(ScaleScreen(options)),
      Instance(this),
      pictures_(new PictureProvider([this] { return FetchedPicturesNamed(); })) {
  // The software renderer has no display to keep step with. On a clock of their own, clips would have it draw twice.
  if (IsDrawnInSoftware()) clipClock_ = std::make_unique<ClipClock>();
  engine_.addImageProvider("picture", pictures_);
  bin_.setVisible(false);

  const QSize canvas = QSizeF(kCanvasWidth, kCanvasWidth * options.screenSize.y / options.screenSize.x).toSize();
  setMinimumSize(canvas);
  setMaximumSize(canvas);
  resize(canvas);
  contentItem()->setSize(canvas);
  setColor(Qt::black);
  // Making the scene takes most of the start, so a window shows a picture of the splash first.
  const std::unique_ptr<QQuickItem> launchScreen = options.headless ? nullptr : ShowLaunchScreen();
  root_ = Load("scene/Scene.qml");
  // Without a window a step makes all that it shows, as a test or a screenshot expects.
  openings_ = std::make_unique<PanelOpenings>(*this, *root_, !options.headless);
  sortingLayers_ = root_->property("sortingLayers").toStringList();
  SetViewport(0, 1);

  // No window system will hand a headless window the keyboard.
  QFocusEvent focus(QEvent::FocusIn);
  if (options.headless) QQuickWindow::event(&focus);
}

SceneWindow::~SceneWindow() {
  NodeAccess::Forget(Root());
  root_.reset();
  // The software renderer frees the textures of dropped pictures only after a frame, and none will come.
  releaseResources();
  QQuickWindowPrivate::get(this)->context->endSync();
}

std::unique_ptr<QQuickItem> SceneWindow::Load(const QString& file) {
  QQmlComponent scene(&engine_, QUrl::fromLocalFile(ResourcePath(file)));
  const QVariantMap placed = {{"parent", QVariant::fromValue(contentItem())}, {"width", width()}, {"height", height()}};
  auto* item = scene.isReady() ? qobject_cast<QQuickItem*>(scene.createWithInitialProperties(placed)) : nullptr;
  if (!item) throw std::runtime_error("cannot load the scene: " + scene.errorString().trimmed().toStdString());
  return std::unique_ptr<QQuickItem>(item);
}

std::unique_ptr<QQuickItem> SceneWindow::ShowLaunchScreen() {
  std::unique_ptr<QQuickItem> screen = Load("scene/Launch.qml");
  QSize drawn;
  setTitle(screen->property("title").toString());
  setIcon(QPixmap::fromImage(pictures_->requestImage("ffffff/icon", &drawn, kIconSize)));

  QEventLoop untilDrawn;
  connect(this, &QQuickWindow::frameSwapped, &untilDrawn, &QEventLoop::quit, Qt::QueuedConnection);
  QTimer::singleShot(kLongestWaitForFirstFrame, &untilDrawn, &QEventLoop::quit);
  show();
  untilDrawn.exec(QEventLoop::ExcludeUserInputEvents);
  Log::Info("First frame drawn");
  return screen;
}

void SceneWindow::ReportPauseAndFocus() {
  connect(this, &QWindow::windowStateChanged,
          [](Qt::WindowState state) { FrameLoop::instance->SetPaused(state == Qt::WindowMinimized); });
  connect(this, &QWindow::activeChanged, [this] { FrameLoop::instance->SetFocused(isActive()); });
}

void SceneWindow::SetViewport(float bottom, float height) {
  const qreal whole = contentItem()->height();
  root_->setY(whole * (1 - bottom - height));
  root_->setHeight(whole * height);
}

// Shown or not yet: a picture that is not drawn yet still names what it is to show.
QSet<QString> SceneWindow::FetchedPicturesNamed() const {
  QSet<QString> named;
  if (!root_) return named;
  ForEachPicture(root_.get(), [&named](const QQuickImageBase* picture) {
    const QString name = picture->property("picture").toString();
    if (name.startsWith(FetchedPictures::kNamePrefix)) named.insert(name);
  });
  return named;
}

void SceneWindow::SettleLayout() { QQuickWindowPrivate::get(this)->polishItems(); }

void SceneWindow::AdvanceClips(double seconds) {
  if (clipClock_) clipClock_->Advance(seconds);
}

bool SceneWindow::RunsClips() const { return clipClock_ && clipClock_->isRunning(); }

void SceneWindow::PressBackKey() {
  if (!root_) return;
  const std::vector<Node> sheets = Node::Root().Find("Sheets").Children();
  const auto top = std::find_if(sheets.rbegin(), sheets.rend(), std::mem_fn(&Node::IsActive));
  if (top == sheets.rend()) return FrameLoop::instance->PressBackKey();
  for (const Node& dismiss : top->FindAll("Button_Dismiss")) {
    if (dismiss.IsShowing() && dismiss.IsInteractable()) return NodeAccess::StateOf(dismiss)->Tapped();
  }
}

bool SceneWindow::event(QEvent* event) {
  if (event->type() == QEvent::Close) Close();
  if (event->type() == QEvent::UpdateRequest && openings_ && openings_->HoldsDrawing()) return true;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
      if (!key->isAutoRepeat()) PressBackKey();
      return true;
    }
  }
  return QQuickWindow::event(event);
}
