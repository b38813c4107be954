/*
 * Keeps three name-keyed tables: form window factories, control widget factories keyed by form and
 * control name together, and pictures. Each table is a function-local static, built on its first
 * call. Registering overwrites any entry with the same key, and lookups return a pointer into the
 * table or null. For pictures, a few are drawn in code, made on first request and then stored like
 * registered ones.
 */
#include "base/ui/ViewRegistry.h"

#include <QPainter>
#include <map>

namespace qmx::ui {

namespace {

std::map<std::string, ViewRegistry::WindowFactory>& windows() {
  // Built on first call, so a registration run from another file's static initializer still finds
  // the table constructed.
  static std::map<std::string, ViewRegistry::WindowFactory> m;
  return m;
}

std::map<std::pair<std::string, std::string>, ViewRegistry::WidgetFactory>& widgets() {
  static std::map<std::pair<std::string, std::string>, ViewRegistry::WidgetFactory> m;
  return m;
}

std::map<std::string, QPixmap>& pictures() {
  static std::map<std::string, QPixmap> m;
  return m;
}

// The fifteen steps of the progress window's icon: a dial filling up.
QPixmap progressIcon(int step) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QRectF(2, 2, 28, 28));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 128, 0));
  // Qt angles are in sixteenths of a degree, and a negative span runs clockwise from 12 o'clock
  // (90 * 16). Example: step 4 gives -360 * 16 * 5 / 15 = -1920, a third of the dial; step 14
  // fills it.
  int span = -static_cast<int>(360.0 * 16 * (step + 1) / 15.0);
  p.drawPie(QRectF(4, 4, 24, 24), 90 * 16, span);
  return pm;
}

// The About window's logo: the controller as a box with a row of lights.
QPixmap logo() {
  QPixmap pm(128, 128);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 40, 90), 3));
  p.setBrush(QColor(40, 80, 160));
  p.drawRoundedRect(QRectF(10, 18, 108, 92), 10, 10);
  p.setBrush(QColor(230, 235, 245));
  p.drawRect(QRectF(24, 32, 80, 36));
  const QColor lights[] = {QColor(0, 200, 0), QColor(230, 180, 0), QColor(220, 0, 0)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(lights[i]);
    p.drawEllipse(QRectF(30 + i * 26, 80, 16, 16));
  }
  p.setPen(QColor(20, 40, 90));
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(20);
  p.setFont(f);
  p.drawText(QRectF(24, 32, 80, 36), Qt::AlignCenter, "QMX");
  return pm;
}

// A module picture not drawn yet: a tile with the picture's short name, so
// that every icon shows something.
QPixmap tile(const std::string& name) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(QColor(200, 215, 235));
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
  // Drops the three-character prefix that builtIn checked; the length test there keeps this
  // non-empty.
  QString text = QString::fromStdString(name.substr(3));
  if (text.startsWith("QMX", Qt::CaseInsensitive)) text = text.mid(3);
  QFont f = p.font();
  // Example: "imgQmxTimer" becomes "Timer", five characters, drawn at 7 pixels. At most ten
  // characters are drawn, wrapped anywhere.
  f.setPixelSize(text.size() > 4 ? 7 : 10);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(1, 1, 30, 30), Qt::AlignCenter | Qt::TextWrapAnywhere, text.left(10));
  return pm;
}

QPixmap builtIn(const std::string& name) {
  if (name == "logo") return logo();
  if (name.size() > 3 && name.rfind("img", 0) == 0) return tile(name);
  // The rest of the name must parse as a step from 0 to 14: "progress14" is the last step, while
  // "progress15" and "progressX" give a null pixmap.
  if (name.rfind("progress", 0) == 0 && name.size() > 8) {
    bool ok = false;
    int step = QString::fromStdString(name.substr(8)).toInt(&ok);
    if (ok && step >= 0 && step < 15) return progressIcon(step);
  }
  return QPixmap();
}

}  // namespace

void ViewRegistry::RegisterFormWindow(const std::string& formName, WindowFactory factory) {
  // operator[] replaces an earlier factory registered under the same name.
  windows()[formName] = std::move(factory);
}

const ViewRegistry::WindowFactory* ViewRegistry::FormWindow(const std::string& formName) {
  auto it = windows().find(formName);
  // The pointer refers to the table's own entry, so a later registration under the same name
  // changes what it calls.
  return it == windows().end() ? nullptr : &it->second;
}

void ViewRegistry::RegisterControlWidget(const std::string& formName,
                                         const std::string& controlName, WidgetFactory factory) {
  widgets()[{formName, controlName}] = std::move(factory);
}

const ViewRegistry::WidgetFactory* ViewRegistry::ControlWidget(const std::string& formName,
                                                               const std::string& controlName) {
  auto it = widgets().find({formName, controlName});
  return it == widgets().end() ? nullptr : &it->second;
}

void ViewRegistry::RegisterPicture(const std::string& name, const QPixmap& pixmap) {
  pictures()[name] = pixmap;
}

QPixmap ViewRegistry::Picture(const std::string& name) {
  // An empty name gives a null pixmap before any lookup.
  if (name.empty()) return QPixmap();
  auto it = pictures().find(name);
  // Registered pictures take precedence over the built-in ones.
  if (it != pictures().end()) return it->second;
  QPixmap pm = builtIn(name);
  // Only pictures that were actually made are stored; an unknown name is tried again on every
  // call.
  if (!pm.isNull()) pictures()[name] = pm;
  return pm;
}

}  // namespace qmx::ui
