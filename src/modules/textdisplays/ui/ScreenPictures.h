// The pictures of the screen icons: a small drawing of each text display
// (the 4 x 20 and 2 x 24 panels and the Virtual Display's monitor), in the
// icon sizes of their windows, known by the names of the windows' icon
// templates ("imgScreen60", "imgScreen65", "imgScreen66").
#pragma once

#include <QPixmap>
#include <string>
#include <vector>

namespace qmx::ui {

class ScreenPictures {
 public:
  // The picture of that name (made on first use); null for another name.
  static QPixmap Picture(const std::string& name);
  static std::vector<std::string> Names();
};

}  // namespace qmx::ui
