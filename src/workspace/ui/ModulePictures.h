// The module pictures of the work area: one small drawing per module kind
// (a rounded tile in the kind's colour with a short label), the logic
// sequence's bubbles, and the nine group pictures (the bubbles with a round
// badge showing the group's digit). Pictures are known by the names of the
// hidden picture controls of the project window ("imgQMX722",
// "imgBubbleGroup3").
#pragma once

#include <QColor>
#include <QPixmap>
#include <string>
#include <vector>

namespace qmx::ui {

class ModulePictures {
 public:
  // Side of every picture, pixels.
  static constexpr int Size = 40;

  // The picture of that name (made on first use); a null pixmap for a name
  // that is not a module picture.
  static QPixmap Picture(const std::string& name);
  // Every module picture name.
  static std::vector<std::string> Names();
  // The colour of logic group n (1 to 9): its badge and its connector lines.
  static QColor GroupColour(int n);
};

}  // namespace qmx::ui
