#include "modules/textdisplays/ui/ScreenWorkAreaWidget.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "base/forms/Control.h"
#include "base/ui/TextCodec.h"
#include "modules/textdisplays/frmObjTextDisplay.h"
#include "modules/textdisplays/ui/ScreenPictures.h"

namespace qmx::ui {

namespace {

constexpr double kTwipsPerPixel = 15.0;

int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

int buttonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

const QColor kBackground(250, 250, 247);
const QColor kGridDot(214, 218, 224);

QFont fontOf(const Control& c) {
  QFont f(TextCodec::ToQt(c.FontName.empty() ? std::string("Arial") : c.FontName));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(c.FontSize > 0 ? c.FontSize : 9.75);
  return f;
}

}  // namespace

ScreenWorkAreaWidget::ScreenWorkAreaWidget(frmObjTextDisplay& window, QWidget* parent)
    : QWidget(parent), window_(&window), nodeFrame_(new QGroupBox(this)), nodeBox_(new QDoubleSpinBox(nodeFrame_)) {
  setObjectName("WorkArea");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  nodeFrame_->setObjectName("Frame1");
  nodeBox_->setObjectName("txtNode");
  nodeBox_->setDecimals(0);
  nodeBox_->setKeyboardTracking(false);
  connect(nodeBox_, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double v) {
    if (applying_ || !window_) return;
    window_->Ctl("txtNode").SetValue(v);
  });
  Refresh();
}

ScreenWorkAreaWidget::~ScreenWorkAreaWidget() = default;

void ScreenWorkAreaWidget::Detach() { window_ = nullptr; }

void ScreenWorkAreaWidget::Refresh() {
  if (!window_ || applying_) return;
  applying_ = true;
  const Control& work = window_->Ctl("WorkArea");
  const QSize size(px(work.Width), px(work.Height));
  if (this->size() != size) resize(size);
  const Control& frame = window_->Ctl("Frame1");
  const Control& node = window_->Ctl("txtNode");
  nodeFrame_->setTitle(TextCodec::ToQt(frame.Caption));
  nodeFrame_->setGeometry(px(frame.Left), px(frame.Top), px(frame.Width), px(frame.Height));
  nodeFrame_->setVisible(frame.Visible);
  nodeBox_->setGeometry(px(node.Left), px(node.Top), px(node.Width), px(node.Height));
  nodeBox_->setRange(node.Min, node.Max);
  nodeBox_->setSingleStep(node.Increment);
  if (nodeBox_->value() != node.Value()) nodeBox_->setValue(node.Value());
  applying_ = false;
  update();
}

QRect ScreenWorkAreaWidget::IconRect(int index) const {
  const Control* c = window_ ? window_->Find("IconObj", index) : nullptr;
  if (!c) return QRect();
  return QRect(px(c->Left), px(c->Top), px(c->Width), px(c->Height));
}

QRect ScreenWorkAreaWidget::LabelRect(int index) const {
  const Control* c = window_ ? window_->Find("IconLbl", index) : nullptr;
  if (!c) return QRect();
  return QRect(px(c->Left), px(c->Top), std::max(px(c->Width), 1), std::max(px(c->Height), 1));
}

int ScreenWorkAreaWidget::IconAt(const QPoint& point) const {
  if (!window_) return -1;
  const std::vector<int> indexes = window_->ArrayIndexes("IconObj");
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
    if (*it == 0) continue;  // the hidden template
    if (IconRect(*it).contains(point)) return *it;
  }
  return -1;
}

void ScreenWorkAreaWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), kBackground);
  if (!window_) return;
  // A faint dot every fourth grid point (120 twips) helps placing icons.
  const int step = 4 * frmObjTextDisplay::kGrid / 15;
  const QRect r = event->rect();
  p.setPen(kGridDot);
  for (int y = (r.top() / step) * step; y <= r.bottom(); y += step)
    for (int x = (r.left() / step) * step; x <= r.right(); x += step) p.drawPoint(x, y);

  for (int i : window_->ArrayIndexes("IconObj")) {
    if (i == 0) continue;
    const Control& c = window_->Ctl("IconObj", i);
    const QPixmap pm = ScreenPictures::Picture(c.Picture);
    if (!pm.isNull()) p.drawPixmap(IconRect(i), pm);
  }
  for (int i : window_->ArrayIndexes("IconLbl")) {
    if (i == 0) continue;
    const Control& l = window_->Ctl("IconLbl", i);
    if (l.Caption.empty()) continue;
    p.setFont(fontOf(l));
    p.setPen(QColor(20, 20, 20));
    const QRect box = LabelRect(i);
    p.drawText(box.adjusted(-20, 0, 20, 4), Qt::AlignHCenter | Qt::AlignTop, TextCodec::ToQt(l.Caption));
  }
}

void ScreenWorkAreaWidget::iconEvent(const char* event, int index, int buttons, const QPointF& pos) {
  const QRect rect = IconRect(index);
  EventArgs args;
  args.Index = index;
  args.Button = buttons;
  args.X = (pos.x() - rect.left()) * kTwipsPerPixel;
  args.Y = (pos.y() - rect.top()) * kTwipsPerPixel;
  window_->Raise(std::string("IconObj_") + event, args);
}

void ScreenWorkAreaWidget::mousePressEvent(QMouseEvent* event) {
  if (!window_) return;
  pressedIcon_ = IconAt(event->position().toPoint());
  if (pressedIcon_ > 0) iconEvent("MouseDown", pressedIcon_, buttonCode(event->button()), event->position());
}

void ScreenWorkAreaWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!window_ || pressedIcon_ <= 0 || !window_->Has("IconObj", pressedIcon_)) return;
  iconEvent("MouseMove", pressedIcon_, buttonCode(event->buttons()), event->position());
}

void ScreenWorkAreaWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!window_) return;
  const int icon = pressedIcon_;
  pressedIcon_ = -1;
  if (icon > 0) {
    if (window_->Has("IconObj", icon))
      iconEvent("MouseUp", icon, buttonCode(event->button()), event->position());
    return;
  }
  EventArgs args;
  args.Button = buttonCode(event->button());
  args.X = event->position().x() * kTwipsPerPixel;
  args.Y = event->position().y() * kTwipsPerPixel;
  window_->Raise("WorkArea_MouseUp", args);
}

void ScreenWorkAreaWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!window_) return;
  const int icon = IconAt(event->position().toPoint());
  // The release that follows goes to the same icon, or to the work area.
  pressedIcon_ = icon;
  if (icon <= 0 || event->button() != Qt::LeftButton) return;
  EventArgs args;
  args.Index = icon;
  window_->Raise("IconObj_DblClick", args);
}

}  // namespace qmx::ui
