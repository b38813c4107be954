// Saves a picture of a widget when QMX_SCREENSHOT_DIR names a folder (made
// when missing), for looking at the windows the GUI tests drive.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>
#include <cstdlib>

namespace qmx::test {

inline void Screenshot(QWidget* w, const char* name) {
  const char* dir = std::getenv("QMX_SCREENSHOT_DIR");
  if (!dir || !w) return;
  QDir().mkpath(dir);
  w->grab().save(QDir(dir).filePath(QString(name) + ".png"));
}

}  // namespace qmx::test
