// The phone-shaped window with the scene in it. It turns the window's events into the device's.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "platform/desktop/desktop_options.h"
#include "platform/instance.h"

class PanelOpenings;
class PictureProvider;

class SceneWindow : public QQuickWindow, public Instance<SceneWindow> {
 public:
  // Unless it is headless, the window shows from here on.
  explicit SceneWindow(const DesktopOptions& options);
  ~SceneWindow() override;

  QQuickItem* Root() const { return root_.get(); }
  // Where destroyed items wait to be deleted.
  QQuickItem* Bin() { return &bin_; }
  PictureProvider& Pictures() const { return *pictures_; }
  const PanelOpenings& Openings() const { return *openings_; }
  const QStringList& SortingLayers() const { return sortingLayers_; }

  void ReportPauseAndFocus();
  void Close() { closed_ = true; }
  bool IsClosed() const { return closed_; }

  void SetViewport(float bottom, float height);
  // Lets rows and columns place their children now rather than just before the next drawing.
  void SettleLayout();
  // Does nothing where a graphics card draws: there clips run by the display's clock.
  void AdvanceClips(double seconds);
  // Whether a clip of the scene is running, where the frame loop runs them.
  bool RunsClips() const;

  // A sheet of the platform takes the key before the game does.
  void PressBackKey();

 protected:
  bool event(QEvent* event) override;

 private:
  class ClipClock;

  std::unique_ptr<QQuickItem> Load(const QString& file);
  std::unique_ptr<QQuickItem> ShowLaunchScreen();
  QSet<QString> FetchedPicturesNamed() const;

  std::unique_ptr<ClipClock> clipClock_;
  QQmlEngine engine_;
  PictureProvider* pictures_;  // the engine's
  QQuickItem bin_;
  std::unique_ptr<QQuickItem> root_;
  std::unique_ptr<PanelOpenings> openings_;
  QStringList sortingLayers_;
  bool closed_ = false;
};
