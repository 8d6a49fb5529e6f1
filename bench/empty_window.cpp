// The least that a Qt Quick program can be. It says when its first frame is drawn, as the game's log does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int count, char* arguments[]) {
  const QGuiApplication application(count, arguments);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 480; height: 854; visible: true }");
  QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped,
                   [] { std::fputs("First frame drawn\n", stderr); });
  return QGuiApplication::exec();
}
