// Finds what the build puts beside the program: the scene and the sounds.
#pragma once

#include <QCoreApplication>
#include <QDir>

inline QString ResourcePath(const QString& relativePath) {
  static const QDir kFolder = [] {
    QDir folder(QCoreApplication::applicationDirPath());
    if (!folder.exists("scene")) folder.cdUp();  // tests and benchmarks stand one folder down
    return folder;
  }();
  return kFolder.filePath(relativePath);
}
