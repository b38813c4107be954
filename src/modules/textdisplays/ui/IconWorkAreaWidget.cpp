/*
 * Draws the icon work area and turns mouse actions on it into the window's events. The widget
 * paints only the background and grid dots. A child layer, kept raised above every other child and
 * masked to the icon and caption rectangles, paints the IconObj pictures and IconLbl captions. All
 * positions come from the window's controls in twips and become pixels at 15 twips a pixel. The
 * layer passes its mouse events to the work area, which finds the icon under a press, keeps it in
 * pressedIcon_, and raises IconObj_ or WorkArea_MouseUp events with positions back in twips. Once
 * the form is destroyed, Detach clears window_, and painting, hit tests and mouse handlers then
 * treat the area as empty.
 */
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QChildEvent>
#include <QFontMetrics>
#include <QRegion>
#include <cmath>

#include "base/forms/Form.h"
#include "base/ui/ControlAdapter.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ViewRegistry.h"
#include "modules/textdisplays/ScreenIconWorkspace.h"
#include "modules/textdisplays/ui/FormWatch.h"
#include "modules/textdisplays/ui/ScreenPictures.h"

namespace qmx::ui {

namespace {

// Converts in both directions; px rounds to the nearest pixel, e.g. 810 twips → 54 pixels.
constexpr double kTwipsPerPixel = 15.0;

int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

const QColor kBackground(250, 250, 247);
const QColor kGridDot(214, 218, 224);

// Falls back to Arial at 9.75 points when the control names no font or has no positive size.
// Captions are painted and measured with the same font, so the drawn text matches the layer's
// mask.
QFont fontOf(const Control& c) {
  QFont f(TextCodec::ToQt(c.FontName.empty() ? std::string("Arial") : c.FontName));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(c.FontSize > 0 ? c.FontSize : 9.75);
  return f;
}

}  // namespace

// The icons and their labels, drawn above the work area's children. The
// mouse over them reaches the work area as if the layer were not there.
class IconWorkAreaWidget::Layer : public QWidget {
 public:
  explicit Layer(IconWorkAreaWidget& work) : QWidget(&work), work_(work) {
    setObjectName("IconLayer");
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  // Index 0 of each array is passed over, as in IconAt. A picture is looked up in the ViewRegistry
  // first, then among the ScreenPictures. If neither has it, a framed box fills the icon's
  // rectangle.
  void paintEvent(QPaintEvent*) override {
    Form* window = work_.window_;
    if (!window) return;
    QPainter p(this);
    for (int i : window->ArrayIndexes("IconObj")) {
      if (i == 0) continue;
      const Control& c = window->Ctl("IconObj", i);
      QPixmap pm = ViewRegistry::Picture(c.Picture);
      if (pm.isNull()) pm = ScreenPictures::Picture(c.Picture);
      if (!pm.isNull()) {
        p.drawPixmap(work_.IconRect(i), pm);
      } else {
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(220, 226, 236));
        p.drawRect(work_.IconRect(i).adjusted(0, 0, -1, -1));
      }
    }
    for (int i : window->ArrayIndexes("IconLbl")) {
      if (i == 0) continue;
      const Control& l = window->Ctl("IconLbl", i);
      // An empty caption has no text rectangle, and placeLayer also leaves it out of the mask.
      if (l.Caption.empty()) continue;
      p.setFont(fontOf(l));
      p.setPen(QColor(20, 20, 20));
      p.drawText(work_.LabelTextRect(i), Qt::AlignHCenter | Qt::AlignTop, TextCodec::ToQt(l.Caption));
    }
  }
  // The layer's geometry is the work area's rect(), with its origin at 0,0, so the event positions
  // already hold the work area's coordinates.
  void mousePressEvent(QMouseEvent* e) override { work_.mousePressEvent(e); }
  void mouseMoveEvent(QMouseEvent* e) override { work_.mouseMoveEvent(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { work_.mouseReleaseEvent(e); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { work_.mouseDoubleClickEvent(e); }

 private:
  IconWorkAreaWidget& work_;
};

IconWorkAreaWidget::IconWorkAreaWidget(Form& window, QWidget* parent)
    : QWidget(parent), window_(&window) {
  layer_ = new Layer(*this);
  setObjectName("WorkArea");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  // The boxes of a settings strip take the application's colours, not the
  // grey of the frame the work area lies in.
  const QPalette app = QApplication::palette();
  QPalette own = palette();
  // Every role of all three colour groups is copied, so the children that inherit this palette get
  // the application's colours.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      own.setColor(g, role, app.color(g, role));
    }
  setPalette(own);
  // After Detach, window_ is null, and each handler below checks that first.
  WhenFormGoes(this, window_, [this] { Detach(); });
  placeLayer();
}

IconWorkAreaWidget::~IconWorkAreaWidget() = default;

void IconWorkAreaWidget::Register(const std::string& formName) {
  // The factory returns null for a control that has no owning form.
  ViewRegistry::RegisterControlWidget(formName, "WorkArea", [](Control& c, QWidget* parent) -> QWidget* {
    return c.Owner() ? new IconWorkAreaWidget(*c.Owner(), parent) : nullptr;
  });
}

void IconWorkAreaWidget::Detach() { window_ = nullptr; }

void IconWorkAreaWidget::Refresh(Control&) { Refresh(); }

void IconWorkAreaWidget::Refresh() {
  if (!window_) return;
  const Control& work = window_->Ctl("WorkArea");
  // WorkArea's twips become pixels, e.g. 6000 × 3000 twips → 400 × 200. A resize then reaches
  // resizeEvent, which also places the layer.
  const QSize size(px(work.Width), px(work.Height));
  if (this->size() != size) resize(size);
  placeLayer();
  update();
}

QWidget* IconWorkAreaWidget::IconLayer() const { return layer_; }

// The mask is the union of every icon rectangle and caption rectangle with index above 0. Clicks
// anywhere else reach the work area or the strip's boxes beneath. It runs after each resize and
// Refresh, because icons may have moved.
void IconWorkAreaWidget::placeLayer() {
  if (!layer_) return;
  if (layer_->geometry() != rect()) layer_->setGeometry(rect());
  QRegion covered;
  if (window_) {
    for (int i : window_->ArrayIndexes("IconObj"))
      if (i > 0) covered += IconRect(i);
    for (int i : window_->ArrayIndexes("IconLbl"))
      if (i > 0) covered += LabelTextRect(i);
  }
  // An empty mask would be no mask at all: with nothing to show the layer hides.
  layer_->setVisible(!covered.isEmpty());
  // The mask is set only when the region has changed.
  if (!covered.isEmpty() && layer_->mask() != covered) layer_->setMask(covered);
  // Raising on every call keeps children added since the last call below the icons.
  layer_->raise();
  layer_->update();
}

void IconWorkAreaWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeLayer();
}

void IconWorkAreaWidget::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  // A box of the settings strip added later still lies under the icons.
  if (event->type() == QEvent::ChildAdded && layer_ && event->child() != layer_ && event->child()->isWidgetType())
    layer_->raise();
}

// A missing index, or no window, gives an empty rectangle. It contains no point, so IconAt passes
// it by.
QRect IconWorkAreaWidget::IconRect(int index) const {
  const Control* c = window_ ? window_->Find("IconObj", index) : nullptr;
  if (!c) return QRect();
  return QRect(px(c->Left), px(c->Top), px(c->Width), px(c->Height));
}

QRect IconWorkAreaWidget::LabelRect(int index) const {
  const Control* c = window_ ? window_->Find("IconLbl", index) : nullptr;
  if (!c) return QRect();
  // Width and height are kept at least one pixel, even for a label sized zero.
  return QRect(px(c->Left), px(c->Top), std::max(px(c->Width), 1), std::max(px(c->Height), 1));
}

QRect IconWorkAreaWidget::LabelTextRect(int index) const {
  const Control* c = window_ ? window_->Find("IconLbl", index) : nullptr;
  if (!c || c->Caption.empty()) return QRect();
  // The caption is centred under its icon, as wide as its text needs.
  const QFontMetrics fm(fontOf(*c));
  // The label rectangle is widened by 20 pixels on each side and 4 below, so a caption may run
  // wider than its label. For a 60-pixel label at x 100, the text is laid out in 80 to 180, and
  // boundingRect then trims that to the text, centred.
  return fm.boundingRect(LabelRect(index).adjusted(-20, 0, 20, 4), Qt::AlignHCenter | Qt::AlignTop,
                         TextCodec::ToQt(c->Caption));
}

int IconWorkAreaWidget::IconAt(const QPoint& point) const {
  if (!window_) return -1;
  const std::vector<int> indexes = window_->ArrayIndexes("IconObj");
  // The search runs from the last index down, because the layer paints in index order and the last
  // one drawn lies on top.
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
    if (*it == 0) continue;  // the hidden template
    if (IconRect(*it).contains(point)) return *it;
  }
  return -1;
}

void IconWorkAreaWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), kBackground);
  if (!window_) return;
  // A faint dot every fourth grid point (120 twips) helps placing icons.
  const int step = 4 * IconWorkspace::kGrid / 15;
  const QRect r = event->rect();
  p.setPen(kGridDot);
  // Each loop starts at the multiple of step at or before the exposed edge, so partial repaints
  // keep the dots on one fixed lattice.
  for (int y = (r.top() / step) * step; y <= r.bottom(); y += step)
    for (int x = (r.left() / step) * step; x <= r.right(); x += step) p.drawPoint(x, y);
  // The icons and labels are drawn on the layer above the children.
}

// The position is made relative to the icon's top left and scaled back to twips. A press at (110,
// 50) on an icon at (100, 40) gives X 150, Y 150. window_ is not checked here; every caller checks
// it first.
void IconWorkAreaWidget::iconEvent(const char* event, int index, int buttons, const QPointF& pos) {
  const QRect rect = IconRect(index);
  EventArgs args;
  args.Index = index;
  args.Button = buttons;
  args.X = (pos.x() - rect.left()) * kTwipsPerPixel;
  args.Y = (pos.y() - rect.top()) * kTwipsPerPixel;
  window_->Raise(std::string("IconObj_") + event, args);
}

void IconWorkAreaWidget::mousePressEvent(QMouseEvent* event) {
  if (!window_) return;
  // Every press records the icon under it, or -1, so the move and release that follow know where
  // the press began.
  pressedIcon_ = IconAt(event->position().toPoint());
  if (pressedIcon_ > 0) iconEvent("MouseDown", pressedIcon_, MouseButtonCode(event->button()), event->position());
}

void IconWorkAreaWidget::mouseMoveEvent(QMouseEvent* event) {
  // Moves are reported only while the pressed icon still exists. They carry buttons(), every held
  // button, because a move has no single button.
  if (!window_ || pressedIcon_ <= 0 || !window_->Has("IconObj", pressedIcon_)) return;
  iconEvent("MouseMove", pressedIcon_, MouseButtonCode(event->buttons()), event->position());
}

void IconWorkAreaWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!window_) return;
  // pressedIcon_ is cleared before any event is raised. A release after an icon press goes only to
  // that icon, even outside it, and to nothing if the icon has gone. Otherwise WorkArea_MouseUp
  // gets the position in twips across the whole area.
  const int icon = pressedIcon_;
  pressedIcon_ = -1;
  if (icon > 0) {
    if (window_->Has("IconObj", icon))
      iconEvent("MouseUp", icon, MouseButtonCode(event->button()), event->position());
    return;
  }
  EventArgs args;
  args.Button = MouseButtonCode(event->button());
  args.X = event->position().x() * kTwipsPerPixel;
  args.Y = event->position().y() * kTwipsPerPixel;
  window_->Raise("WorkArea_MouseUp", args);
}

void IconWorkAreaWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!window_) return;
  const int icon = IconAt(event->position().toPoint());
  // The release that follows goes to the same icon, or to the work area.
  pressedIcon_ = icon;
  // Only a left double click on an icon raises DblClick; any other button still sets pressedIcon_.
  if (icon <= 0 || event->button() != Qt::LeftButton) return;
  EventArgs args;
  args.Index = icon;
  window_->Raise("IconObj_DblClick", args);
}

}  // namespace qmx::ui
