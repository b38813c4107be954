/*
 * Builds the tool's 11-pixel Nimbus Sans font and installs it as the whole application's default.
 */
#include "base/ui/AppFont.h"

#include <QApplication>

namespace qmx::ui {

QFont ApplicationFont() {
  QFont f(QStringLiteral("Nimbus Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(11);
  return f;
}

void UseApplicationFont() { QApplication::setFont(ApplicationFont()); }

}  // namespace qmx::ui
