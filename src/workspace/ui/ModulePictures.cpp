/*
 * Draws the 40-pixel module pictures on demand. Picture looks a name up in a cache kept for the
 * life of the program. On a miss, make picks one of three pictures: the plain sequence bubbles, a
 * numbered group bubble, or a coloured tile from kTiles. Every picture starts from a transparent
 * pixmap and draws a rounded box inset by 1.5 pixels, so its 1.5-pixel outline stays inside the
 * square. Tile labels go through fitText, which shrinks the font until the text fits. Names lists
 * exactly the names make accepts. GroupColour supplies the badge colour that the work area also
 * uses for connector lines.
 */
#include "workspace/ui/ModulePictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <map>

namespace qmx::ui {

namespace {

// How a module tile looks: its colour, the small word over the band and the
// large text in it.
struct Tile {
  // Matched by make with a case-sensitive comparison, so "imgqmx61" and "imgqmx90" must be asked
  // for in lower case.
  const char* name;
  QColor colour;
  const char* top;
  const char* main;
};

// Families share a hue: the master dark blue, displays purple, inputs green,
// outputs red, communications orange, the rest their own.
const Tile kTiles[] = {
    {"imgQMX710", QColor(24, 58, 130), "QMX", "710"},
    {"imgQMX7", QColor(24, 58, 130), "QMX", "707"},
    {"imgQMX10", QColor(24, 58, 130), "QMX", "10"},
    {"imgAlways", QColor(0, 120, 110), "CODE", "ALW"},
    {"imgQMX60", QColor(110, 60, 150), "TEXT", "60"},
    {"imgQMX65", QColor(110, 60, 150), "TEXT", "65"},
    {"imgQMX66", QColor(150, 70, 170), "VIRT", "VD"},
    {"imgqmx61", QColor(120, 50, 140), "DISP", "61"},
    {"imgQMX62", QColor(120, 50, 140), "PEND", "62"},
    {"imgQMX64", QColor(90, 40, 120), "GRAPH", "64"},
    {"imgQMX99", QColor(95, 100, 110), "SIM", "99"},
    {"imgQMX70", QColor(130, 90, 40), "LOG", "70"},
    {"imgQMX80", QColor(210, 110, 0), "CAN", "J1939"},
    {"imgNMEA", QColor(200, 80, 20), "RS232", "IN"},
    {"imgqmx90", QColor(190, 120, 20), "DNET", "90"},
    {"imgQMX10to10", QColor(40, 90, 170), "LINK", "M-M"},
    {"imgQMX721", QColor(20, 120, 50), "DIG IN", "721"},
    {"imgQMX722", QColor(20, 120, 50), "DIG IN", "722"},
    {"imgQMX725", QColor(20, 120, 50), "DIG IN", "725"},
    {"imgQMX741", QColor(170, 30, 40), "OUT", "741"},
    {"imgQMX745", QColor(170, 30, 40), "OUT", "745"},
    {"imgQMX750", QColor(0, 110, 140), "MIXED", "750"},
};

// Starts transparent, so the area outside each rounded box shows whatever the picture is drawn
// over.
QPixmap blank() {
  QPixmap pm(ModulePictures::Size, ModulePictures::Size);
  pm.fill(Qt::transparent);
  return pm;
}

// Sized in pixels rather than points, so the label sizes below map directly onto the 40-pixel
// square. The style hint lets font matching fall back to another sans serif face when the named
// family is missing.
QFont boldFont(int pixels) {
  QFont f("DejaVu Sans");
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  f.setPixelSize(pixels);
  return f;
}

// Draws text in rect at the largest size up to maxPixels that fits its width.
void fitText(QPainter& p, const QRectF& rect, const QString& text, int maxPixels) {
  // Tries sizes from maxPixels down to 6 and takes the first whose advance fits. At 6 it stops
  // whatever the width, so the font is set even for text that never fits.
  for (int px = maxPixels; px >= 6; --px) {
    QFont f = boldFont(px);
    if (QFontMetricsF(f).horizontalAdvance(text) <= rect.width() || px == 6) {
      p.setFont(f);
      break;
    }
  }
  p.drawText(rect, Qt::AlignCenter, text);
}

QPixmap tile(const Tile& t) {
  QPixmap pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // A 37-pixel box at 1.5 keeps the 1.5-wide pen, centred on the edge, within the 40-pixel square.
  const QRectF box(1.5, 1.5, ModulePictures::Size - 3, ModulePictures::Size - 3);
  p.setPen(QPen(t.colour.darker(150), 1.5));
  p.setBrush(t.colour);
  p.drawRoundedRect(box, 6, 6);
  // A light band along the top carries the family word.
  QPainterPath band;
  // The band keeps the box's top and shrinks it by 2 on three sides: top 3.5, bottom 38.5 − 37 +
  // 13 − ... = 14.5, so it is 11 pixels tall and 33 wide. The top word's 10-pixel rectangle below
  // sits inside it.
  band.addRoundedRect(box.adjusted(2, 2, -2, -box.height() + 13), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 215));
  p.drawPath(band);
  p.setPen(t.colour.darker(130));
  fitText(p, QRectF(4, 3.5, ModulePictures::Size - 8, 10), t.top, 8);
  p.setPen(Qt::white);
  // The main text fills the 21 pixels under the band, 34 pixels wide, starting at 15 pixels high
  // at most; the band word starts at 8.
  fitText(p, QRectF(3, 15, ModulePictures::Size - 6, 21), t.main, 15);
  return pm;
}

// The logic sequence: three bubbles joined by transitions on a pale tile.
void drawBubbles(QPainter& p, const QColor& edge) {
  const QRectF box(1.5, 1.5, ModulePictures::Size - 3, ModulePictures::Size - 3);
  p.setPen(QPen(edge, 1.5));
  p.setBrush(QColor(255, 250, 225));
  p.drawRoundedRect(box, 6, 6);
  // The three lines are drawn before the circles, so each circle of radius 5.5 covers the line
  // ends at its centre.
  const QPointF a(11, 12), b(29, 14), c(17, 29);
  p.setPen(QPen(QColor(60, 60, 60), 1.6));
  p.drawLine(a, b);
  p.drawLine(b, c);
  p.drawLine(c, a);
  p.setPen(QPen(QColor(40, 40, 40), 1.2));
  p.setBrush(QColor(255, 205, 60));
  p.drawEllipse(a, 5.5, 5.5);
  p.setBrush(QColor(120, 200, 255));
  p.drawEllipse(b, 5.5, 5.5);
  p.drawEllipse(c, 5.5, 5.5);
}

QPixmap bubble() {
  QPixmap pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  drawBubbles(p, QColor(150, 120, 40));
  return pm;
}

// n is expected in 1 to 9: the badge holds one digit drawn at 12 pixels. The 17-pixel badge at 22
// reaches pixel 39, the square's last.
QPixmap groupBubble(int n) {
  QPixmap pm = blank();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QColor colour = ModulePictures::GroupColour(n);
  drawBubbles(p, colour);
  // The badge with the group's digit, in the lower right corner.
  const QRectF badge(22, 22, 17, 17);
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(colour);
  p.drawEllipse(badge);
  p.setPen(Qt::white);
  p.setFont(boldFont(12));
  p.drawText(badge, Qt::AlignCenter, QString::number(n));
  return pm;
}

QPixmap make(const std::string& name) {
  if (name == "imgBubble") return bubble();
  const std::string group = "imgBubbleGroup";
  // Accepts only one character after "imgBubbleGroup". "imgBubbleGroup3" gives n = 3.
  // "imgBubbleGroup0", or a letter in that place, fails the range test and falls through to the
  // tile search, which then returns a null pixmap.
  if (name.size() == group.size() + 1 && name.compare(0, group.size(), group) == 0) {
    const int n = name.back() - '0';
    if (n >= 1 && n <= 9) return groupBubble(n);
  }
  for (const auto& t : kTiles)
    if (name == t.name) return tile(t);
  return QPixmap();
}

}  // namespace

QPixmap ModulePictures::Picture(const std::string& name) {
  // Function-local and created on first call; each later request for a name already made returns
  // the stored pixmap.
  static std::map<std::string, QPixmap> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  QPixmap pm = make(name);
  // Null pixmaps are not stored, so an unknown name runs make again on every call.
  if (!pm.isNull()) cache[name] = pm;
  return pm;
}

// Lists the same names make recognises, in this order: the bubble, the nine groups, then the 22
// tiles in table order, 32 in all.
std::vector<std::string> ModulePictures::Names() {
  std::vector<std::string> names{"imgBubble"};
  for (int n = 1; n <= 9; ++n) names.push_back("imgBubbleGroup" + std::to_string(n));
  for (const auto& t : kTiles) names.push_back(t.name);
  return names;
}

QColor ModulePictures::GroupColour(int n) {
  static const QColor colours[9] = {
      QColor(220, 50, 47),  QColor(38, 139, 210), QColor(0, 150, 70),
      QColor(211, 130, 0),  QColor(140, 60, 180), QColor(0, 150, 150),
      QColor(200, 40, 130), QColor(100, 110, 20), QColor(90, 90, 90)};
  // Any n outside 1 to 9 gets the same grey as group 9.
  return n >= 1 && n <= 9 ? colours[n - 1] : QColor(90, 90, 90);
}

}  // namespace qmx::ui
