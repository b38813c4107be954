/*
 * Paints the work area from the project window's controls in layers: background, dot grid, group
 * connector lines, icon pictures, then captions, each covering the ones before. Icon, line and
 * caption geometry is stored in twips and converted at 15 per pixel. Mouse positions are converted
 * back to twips when raised to handlers. labelPlaces is the one layout step behind painting,
 * LabelRect, LabelText and tooltips, so all four agree. pressedIcon_ and pressedForDouble_ carry
 * state from a press to its release, so a click is raised only for a plain left press and release
 * on one icon. Subscription, popup hook and Detach follow WorkAreaView's pattern.
 */
#include "workspace/ui/WorkAreaWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/ui/ControlAdapter.h"
#include "base/ui/TextCodec.h"
#include "base/forms/Control.h"
#include "workspace/frmProject.h"
#include "workspace/ui/ModulePictures.h"

namespace qmx::ui {

namespace {

constexpr double kTwipsPerPixel = 15.0;

// Truncates toward zero: 40 twips give 2 pixels, −20 give −1.
int px(double twips) { return static_cast<int>(twips / kTwipsPerPixel); }

const QColor kBackground(252, 252, 250);
const QColor kGridDot(214, 218, 224);

QFont labelFont() {
  QFont f("Arial");
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(9.75);
  return f;
}

}  // namespace

// textEdited fires only for the user's typing, not for setText, so Refresh copying the model's
// text into the box does not write it back.
WorkAreaWidget::WorkAreaWidget(frmProject& project, QWidget* parent)
    : QWidget(parent), project_(&project), password_(new QLineEdit(this)) {
  setObjectName("WorkArea");
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  password_->setObjectName("Password");
  password_->setFocusPolicy(Qt::ClickFocus);
  connect(password_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (project_) project_->Ctl("Password").SetText(TextCodec::FromQt(text));
  });
  // Installs the menu hook on the project window; Detach clears it again so the window never calls
  // into a destroyed widget.
  project.PopupMenu = [this](const std::string& menu) { PopupMenu(menu); };
  subscription_ = project.Subscribe([this] { Refresh(); });
  Refresh();
}

WorkAreaWidget::~WorkAreaWidget() { Detach(); }

void WorkAreaWidget::Detach() {
  if (!project_) return;
  project_->Unsubscribe(subscription_);
  project_->PopupMenu = nullptr;
  project_ = nullptr;
}

void WorkAreaWidget::Refresh() {
  if (!project_ || applying_) return;
  applying_ = true;
  const Control& work = project_->Ctl("WorkArea");
  const QSize size(px(work.Width), px(work.Height));
  // Resizes only on a real change, so a notification that changes nothing does not trigger a
  // resize event.
  if (this->size() != size) resize(size);
  const Control& box = project_->Ctl("Password");
  // The box never becomes smaller than 60 by 20 pixels, even when its control is smaller.
  password_->setGeometry(px(box.Left), px(box.Top), std::max(px(box.Width), 60),
                         std::max(px(box.Height), 20));
  const QString text = TextCodec::ToQt(box.Text());
  // Skipping an unchanged text keeps the cursor where the user left it, since setText moves it.
  if (password_->text() != text) password_->setText(text);
  applying_ = false;
  // Run after applying_ is cleared, then a full repaint follows, since any control may have
  // changed.
  applyFocus();
  update();
}

void WorkAreaWidget::applyFocus() {
  // Passes the focus on only while the work area itself holds it, so a model focus change does not
  // pull focus from another widget.
  if (project_ && project_->Focus() == project_->Find("Password") && hasFocus())
    password_->setFocus(Qt::OtherFocusReason);
}

QRect WorkAreaWidget::IconRect(int index) const {
  // Gives an empty rectangle once detached or for an index with no icon.
  const Control* c = project_ ? project_->Find("IconObj", index) : nullptr;
  if (!c) return QRect();
  return QRect(px(c->Left), px(c->Top), px(c->Width), px(c->Height));
}

std::map<int, WorkAreaWidget::LabelPlace> WorkAreaWidget::labelPlaces(const QRect& area, int index) const {
  std::map<int, LabelPlace> out;
  if (!project_) return out;
  const QFontMetrics fm(labelFont());
  // One extra pixel beyond the font's line height; the same height is used for the line search and
  // for the boxes.
  const int height = fm.height() + 1;
  struct Item {
    int index;
    double centre;
    int top;
    const Control* label;
  };
  std::vector<Item> items;
  // The captions of each line (by the top they stand at), in order of
  // their centres, then of their indexes.
  std::map<int, std::vector<std::pair<double, int>>> lines;
  for (int i : project_->ArrayIndexes("IconLbl")) {
    const Control& l = project_->Ctl("IconLbl", i);
    if (!l.Visible || l.Caption.empty()) continue;
    // Centre is kept as a double in pixels, top is truncated. For example, Left 1200, Width 1200
    // and Top 1950 give centre 120.0 and top 130.
    const Item item{i, (l.Left + l.Width / 2.0) / kTwipsPerPixel, static_cast<int>(l.Top / kTwipsPerPixel), &l};
    items.push_back(item);
    // Lines are keyed by the exact pixel top. Sorting (centre, index) pairs puts equal centres in
    // index order.
    lines[item.top].emplace_back(item.centre, item.index);
  }
  for (auto& [top, line] : lines) std::sort(line.begin(), line.end());
  // With index >= 0, only that caption is placed. Otherwise a caption is kept when its height band
  // meets the area vertically and its centre is within a cell plus a pixel of the area
  // horizontally.
  for (const Item& a : items) {
    // A caption is never wider than a grid cell and stays within half a
    // neighbour's distance of its centre: one further away than that is
    // no part of the area.
    if (index >= 0 ? a.index != index
                   : (a.top >= area.bottom() + 1 || a.top + height <= area.top() ||
                      a.centre + kLabelCell + 1 < area.left() || a.centre - kLabelCell - 1 > area.right() + 1))
      continue;
    // The room of a caption: the work area, cut half way to the centre of
    // the nearest caption on either side among those on the same line
    // (whose tops lie less than a caption's height apart); of two at the
    // same centre, the lower index stands left.
    double left = 0, right = width();
    // Visits every line whose top is within height − 1 of this caption's top, its own line
    // included. With height 16 and top 130, that is tops 115 to 145.
    for (auto line = lines.lower_bound(a.top - height + 1); line != lines.end() && line->first < a.top + height;
         ++line) {
      const auto& row = line->second;
      // On the caption's own line this finds the caption itself; on other lines it finds the first
      // caption at or right of its centre.
      auto next = std::lower_bound(row.begin(), row.end(), std::make_pair(a.centre, a.index));
      // The left limit is the floored midpoint plus one. Centres 40 and 120 give left 81. The
      // neighbour's matching right limit is 79, so the two boxes always leave a gap.
      if (next != row.begin()) left = std::max(left, std::floor((a.centre + std::prev(next)->first) / 2) + 1);
      // Steps past the caption itself, so it is not taken for its own right neighbour.
      if (next != row.end() && next->second == a.index) ++next;
      // Centres 120 and 200 give right = ceil(160) − 1 = 159, so the room here is 159 − 81 = 78.
      if (next != row.end()) right = std::min(right, std::ceil((a.centre + next->first) / 2) - 1);
    }
    const QString name = TextCodec::ToQt(a.label->Caption);
    const int room = static_cast<int>(std::max(0.0, right - left));
    // The full width includes six pixels of padding around the text.
    const int full = fm.horizontalAdvance(name) + 6;
    const int w = std::min({full, kLabelCell, room});
    int x = static_cast<int>(std::lround(a.centre - w / 2.0));
    // The upper bound is kept no lower than left, because the int casts can make right − w fall
    // below it. Centre 20 with w 78 and left 0 gives x = −19, which is clamped to 0.
    x = std::clamp(x, static_cast<int>(left), std::max(static_cast<int>(left), static_cast<int>(right) - w));
    LabelPlace place;
    place.Box = QRect(x, a.top, w, height);
    place.Name = name;
    // Elides to the width less the same six-pixel padding; a box of 6 pixels or less leaves no
    // text.
    place.Text = w >= full ? name : fm.elidedText(name, Qt::ElideRight, std::max(0, w - 6));
    out[a.index] = place;
  }
  return out;
}

QRect WorkAreaWidget::LabelRect(int index) const {
  // The area is ignored when an index is given, so an empty rectangle serves.
  const auto places = labelPlaces(QRect(), index);
  const auto it = places.find(index);
  return it == places.end() ? QRect() : it->second.Box;
}

QString WorkAreaWidget::LabelText(int index) const {
  const auto places = labelPlaces(QRect(), index);
  const auto it = places.find(index);
  return it == places.end() ? QString() : it->second.Text;
}

bool WorkAreaWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const int icon = IconAt(help->pos());
  // Places the captions at the pointer, plus the caption of the icon under it. merge keeps entries
  // already present, so a caption found both ways appears once.
  auto places = labelPlaces(QRect(help->pos(), QSize(1, 1)));
  if (icon >= 0) places.merge(labelPlaces(QRect(), icon));
  for (const auto& [index, place] : places) {
    // Only shortened captions get a tooltip, and it shows the whole name.
    if (place.Text == place.Name) continue;
    if (index == icon || place.Box.contains(help->pos())) {
      // Passing the box hides the tooltip once the pointer leaves the caption.
      QToolTip::showText(help->globalPos(), place.Name, this, place.Box);
      return true;
    }
  }
  QToolTip::hideText();
  // Every tooltip event is treated as handled, with the event left ignored, so it is not passed to
  // QWidget::event.
  event->ignore();
  return true;
}

int WorkAreaWidget::IconAt(const QPoint& point) const {
  if (!project_) return -1;
  std::vector<int> indexes = project_->ArrayIndexes("IconObj");
  // Walks indexes from the back, so the icon drawn last wins where icons overlap.
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
    const Control& c = project_->Ctl("IconObj", *it);
    if (c.Visible && IconRect(*it).contains(point)) return *it;
  }
  return -1;
}

void WorkAreaWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // With WA_OpaquePaintEvent set, the whole exposed rectangle must be painted here, because Qt
  // does not clear it first.
  p.fillRect(event->rect(), kBackground);
  if (!project_) return;

  // A faint dot every fourth grid point helps placing icons.
  const int step = 4 * 120 / 15;
  const QRect r = event->rect();
  p.setPen(kGridDot);
  for (int y = (r.top() / step) * step; y <= r.bottom(); y += step)
    for (int x = (r.left() / step) * step; x <= r.right(); x += step) p.drawPoint(x, y);

  p.setRenderHint(QPainter::Antialiasing);
  // The groups' connector lines lie beneath the icons.
  for (int n = 1; n <= frmProject::Get_MAX_GROUPS(); ++n) {
    // Each group member's connector line shares its icon's index. The pen is at least one pixel
    // wide, even for a BorderWidth of 0.
    for (const auto& m : project_->get_group(n)) {
      const Control* line = project_->Find("GroupLine", m.Icon);
      if (!line || !line->Visible) continue;
      QPen pen(ModulePictures::GroupColour(n), std::max(line->BorderWidth, 1));
      pen.setCapStyle(Qt::RoundCap);
      p.setPen(pen);
      p.drawLine(QPointF(line->X1 / kTwipsPerPixel, line->Y1 / kTwipsPerPixel),
                 QPointF(line->X2 / kTwipsPerPixel, line->Y2 / kTwipsPerPixel));
    }
  }

  for (int i : project_->ArrayIndexes("IconObj")) {
    const Control& c = project_->Ctl("IconObj", i);
    if (!c.Visible) continue;
    const QRect rect = IconRect(i);
    // Icons outside the exposed rectangle are skipped.
    if (!rect.intersects(r)) continue;
    const QPixmap pm = ModulePictures::Picture(c.Picture);
    if (!pm.isNull()) {
      p.drawPixmap(rect, pm);
    } else {
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.setBrush(QColor(220, 220, 220));
      p.drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    }
  }

  // Captions under their icons on a light backing, so that a line passing
  // beneath stays readable.
  p.setFont(labelFont());
  for (const auto& [index, place] : labelPlaces(r)) {
    // Captions squeezed to no room have zero width and are not drawn.
    if (place.Box.width() <= 0) continue;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(QRectF(place.Box), 3, 3);
    p.setPen(QColor(20, 20, 20));
    p.drawText(place.Box, Qt::AlignCenter, place.Text);
  }
}

void WorkAreaWidget::iconMouse(const char* event, int index, int buttons, const QPointF& pos) {
  const QRect rect = IconRect(index);
  EventArgs args;
  args.Index = index;
  args.Button = buttons;
  // The shift state is read from the current keyboard state rather than from the event.
  args.Shift = ShiftState(QGuiApplication::keyboardModifiers());
  // X and Y are relative to the icon's top left, in twips. A point at pixel (105, 40) on an icon
  // at (100, 32) gives X 75 and Y 120.
  args.X = (pos.x() - rect.left()) * kTwipsPerPixel;
  args.Y = (pos.y() - rect.top()) * kTwipsPerPixel;
  project_->Raise(std::string("IconObj_") + event, args);
}

void WorkAreaWidget::mousePressEvent(QMouseEvent* event) {
  if (!project_) return;
  const QPointF pos = event->position();
  const int button = MouseButtonCode(event->button());
  // A fresh press ends any double-click sequence, so its release may raise a click again.
  pressedForDouble_ = false;
  const int icon = IconAt(pos.toPoint());
  pressedIcon_ = icon;
  if (icon >= 0) {
    iconMouse("MouseDown", icon, button, pos);
    return;
  }
  EventArgs args;
  args.Button = button;
  args.Shift = ShiftState(event->modifiers());
  args.X = pos.x() * kTwipsPerPixel;
  // A press off the icons gives the position within the whole work area, in twips.
  args.Y = pos.y() * kTwipsPerPixel;
  project_->Raise("WorkArea_MouseDown", args);
}

void WorkAreaWidget::mouseMoveEvent(QMouseEvent* event) {
  // Raised only while a button that went down on an icon is held, and only while a handler has not
  // removed that icon.
  if (!project_ || pressedIcon_ < 0 || !project_->Has("IconObj", pressedIcon_)) return;
  iconMouse("MouseMove", pressedIcon_, MouseButtonCode(event->buttons()), event->position());
}

void WorkAreaWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!project_ || pressedIcon_ < 0) return;
  const int icon = pressedIcon_;
  // pressedIcon_ is cleared before any handler runs, so a handler that starts a new press sees no
  // old icon.
  pressedIcon_ = -1;
  if (!project_->Has("IconObj", icon)) return;
  iconMouse("MouseUp", icon, MouseButtonCode(event->button()), event->position());
  // A click needs a left-button release inside the same icon, and no double click since the press.
  if (!pressedForDouble_ && event->button() == Qt::LeftButton &&
      IconRect(icon).contains(event->position().toPoint())) {
    EventArgs args;
    args.Index = icon;
    project_->Raise("IconObj_Click", args);
  }
  pressedForDouble_ = false;
}

void WorkAreaWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!project_) return;
  const int icon = IconAt(event->position().toPoint());
  // A double click off the icons is handled as a second press.
  if (icon < 0) {
    mousePressEvent(event);
    return;
  }
  pressedIcon_ = icon;
  // Qt follows the double-click event with a release. The flag makes that release raise MouseUp
  // but not a second Click.
  pressedForDouble_ = true;
  // Only the left button raises DblClick; any button still sets the flags above.
  if (event->button() != Qt::LeftButton) return;
  EventArgs args;
  args.Index = icon;
  project_->Raise("IconObj_DblClick", args);
}

void WorkAreaWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (!project_) return;
  project_->Raise("WorkArea_GotFocus");
  applyFocus();
}

void WorkAreaWidget::PopupMenu(const std::string& name) {
  if (!project_) return;
  QMenu menu(this);
  menu.setObjectName(TextCodec::ToQt(name));
  std::vector<Control*> items;
  for (const auto& c : project_->Controls()) {
    // Takes the visible menu items whose Container is this menu, in the order of the project
    // window's control list. A caption of "-" becomes a separator.
    if (c->Kind() != ControlKind::MenuItem || c->Container != name || !c->Visible) continue;
    if (c->Caption == "-") {
      menu.addSeparator();
      continue;
    }
    QAction* a = menu.addAction(TextCodec::ToQt(c->Caption));
    // Array items get their index appended to the name.
    a->setObjectName(TextCodec::ToQt(c->Index() >= 0 ? c->Name() + std::to_string(c->Index()) : c->Name()));
    a->setEnabled(c->Enabled);
    // The action stores its position in items, so the chosen action leads back to its control.
    a->setData(static_cast<int>(items.size()));
    items.push_back(c.get());
  }
  QAction* chosen = nullptr;
  connect(&menu, &QMenu::triggered, &menu, [&chosen](QAction* a) { chosen = a; });
  // exec runs a modal event loop until the menu closes, so the project window may have been
  // detached meanwhile; hence project_ is checked again.
  menu.exec(QCursor::pos());
  if (!chosen || !project_) return;
  // The item's handler runs once the menu has closed.
  const Control* item = items[static_cast<std::size_t>(chosen->data().toInt())];
  EventArgs args;
  args.Index = item->Index();
  project_->Raise(item->Name() + "_Click", args);
}

}  // namespace qmx::ui
