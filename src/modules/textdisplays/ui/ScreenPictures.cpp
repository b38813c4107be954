/*
 * Draws the screen icons' pictures with QPainter on transparent pixmaps and keeps each one in a
 * static map, so each name is drawn once and later calls return the kept pixmap. An unknown name
 * returns a null pixmap, which is not stored.
 */
#include "modules/textdisplays/ui/ScreenPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace qmx::ui {

namespace {

// A display panel: a dark bezel around a yellow-green window with lines of
// "text" (short dark strokes).
QPixmap panel(int w, int h, int lines, bool monitor) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor bezel(58, 62, 70), glass(192, 192, 0), ink(70, 70, 20);
  const int standHeight = monitor ? 8 : 0;
  const QRectF body(0.5, 0.5, w - 1, h - 1 - standHeight);
  p.setPen(QPen(QColor(30, 32, 36), 1));
  p.setBrush(bezel);
  p.drawRoundedRect(body, 4, 4);
  const QRectF screen = body.adjusted(4, 4, -4, -4);
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawRect(screen);
  // The lines share the glass height equally, and the strokes alternate between three quarters and
  // half the width, each at least one pixel high. For example, the 54 × 32 panel with 4 lines has
  // a 31-pixel body, 23 pixels of glass and a pitch of 5.75.
  const double pitch = screen.height() / lines;
  p.setBrush(ink);
  for (int k = 0; k < lines; ++k) {
    const double y = screen.top() + pitch * (k + 0.3);
    const double len = screen.width() * (k % 2 == 0 ? 0.75 : 0.5);
    p.drawRect(QRectF(screen.left() + 2, y, len - 2, std::max(1.0, pitch * 0.45)));
  }
  if (monitor) {
    p.setBrush(bezel);
    // The monitor's stand fills the 8 pixels kept below the body: a 6-pixel neck with a 24-pixel
    // foot at the bottom edge.
    p.drawRect(QRectF(w / 2.0 - 3, body.bottom(), 6, standHeight - 3));
    p.drawRoundedRect(QRectF(w / 2.0 - 12, h - 4, 24, 3.5), 1.5, 1.5);
  }
  return pm;
}

}  // namespace

QPixmap ScreenPictures::Picture(const std::string& name) {
  static std::map<std::string, QPixmap> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  QPixmap pm;
  // Sizes: the icon templates' twips at 15 twips a pixel.
  if (name == "imgScreen60") pm = panel(54, 32, 4, false);
  else if (name == "imgScreen65") pm = panel(64, 32, 2, false);
  else if (name == "imgScreen66") pm = panel(45, 45, 10, true);
  else return QPixmap();
  made[name] = pm;
  return pm;
}

std::vector<std::string> ScreenPictures::Names() { return {"imgScreen60", "imgScreen65", "imgScreen66"}; }

}  // namespace qmx::ui
