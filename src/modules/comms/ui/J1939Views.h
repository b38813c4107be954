// The J1939 module's Qt views: the module window's work area (the screen
// icon work area, which also holds the Mac ID frame) and the message icon's
// picture. The setup windows need nothing but the generic form renderer.
#pragma once

#include <QPixmap>

namespace qmx::ui {

class J1939Views {
 public:
  // Registers the views; call once at start, after the QApplication.
  static void Register();
  // The message icon: 1065 by 360 twips.
  static QPixmap MessagePicture();
};

}  // namespace qmx::ui
