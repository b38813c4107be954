#include "base/ui/ControlAdapter.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "base/controls/ctlTextInput.h"
#include "base/forms/Form.h"
#include "base/ui/ControlWidget.h"
#include "base/ui/FormView.h"
#include "base/ui/KeyCodes.h"
#include "base/ui/NumEditBox.h"
#include "base/ui/ShapeWidget.h"
#include "base/ui/SlideWidget.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ctlTextInputView.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

// ------------------------------------------------------------ shared parts

QColor ColorOf(unsigned bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

Qt::Alignment AlignmentOf(Alignment a) {
  switch (a) {
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Center:
      return Qt::AlignHCenter;
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

int ShiftState(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

int MouseButtonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

void DrawFocusFrame(QPainter& p, const QRect& r, const QColor& color) {
  QPen dots(color, 1, Qt::CustomDashLine);
  dots.setDashPattern({1, 1});
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(dots);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.restore();
}

WindowButton::WindowButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  // Which button is the default follows the focus through the window: the
  // button the focus leaves, the one it reaches and the form's default
  // button alike.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if ((old && old->window() == window()) || (now && now->window() == window())) FollowFocus();
  });
}

// The focus leaves a button as the widget part of it is destroyed, after
// this part is gone: the watch goes first.
WindowButton::~WindowButton() { disconnect(focusWatch_); }

void WindowButton::SetFormDefault(bool isDefault) {
  if (formDefault_ == isDefault) return;
  formDefault_ = isDefault;
  FollowFocus();
}

bool WindowButton::ShownAsDefault() const {
  // The window's focus (kept while another window is active): a button
  // that holds it is the one Enter presses.
  const QWidget* focus = window()->focusWidget();
  if (focus == this) return true;
  return formDefault_ && !dynamic_cast<const WindowButton*>(focus);
}

void WindowButton::FollowFocus() {
  const bool shown = ShownAsDefault();
  if (isDefault() != shown) setDefault(shown);
}

bool WindowButton::event(QEvent* e) {
  // Enter is offered to the window's shortcuts (the default button's)
  // first; the button that has the focus keeps it.
  if (e->type() == QEvent::ShortcutOverride && IsEnterKey(static_cast<QKeyEvent*>(e)) && isEnabled()) {
    e->accept();
    return true;
  }
  // A window that opens again still holds the focus it was closed with (a
  // button closed from the keyboard) until its window moves it to its
  // first field, as it shows and without telling its controls: the button
  // looks again once the window has shown.
  if (e->type() == QEvent::Show)
    QMetaObject::invokeMethod(this, [this] { FollowFocus(); }, Qt::QueuedConnection);
  return QPushButton::event(e);
}

void WindowButton::keyPressEvent(QKeyEvent* e) {
  if (IsEnterKey(e)) {
    e->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(e);
}

QStringList WrappedLines(const QString& text, const QFont& font, int width) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\n'), QChar::LineSeparator);
  QTextLayout layout(plain, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(1, width));
    QString part = plain.mid(line.textStart(), line.textLength());
    while (!part.isEmpty() && (part.back() == QChar::LineSeparator || part.back() == QChar(' '))) part.chop(1);
    lines << part;
  }
  layout.endLayout();
  return lines;
}

bool ControlSite::Raise(const std::string& event) {
  EventArgs args;
  return Raise(event, args);
}

QWidget* ControlAdapter::Create(Control& control, QWidget* view, const SitePtr& site) {
  widget_ = Make(control, view, site);
  return widget_;
}

void ControlAdapter::Refresh(Control& control) {
  if (!HasWidget()) {
    Apply(control);
    return;
  }
  if (!widget_) return;
  const QSignalBlocker block(widget_);
  applyShared(control, *widget_);
  Apply(control);
}

void ControlAdapter::Dispose() {
  if (!widget_) return;
  widget_->hide();
  widget_->deleteLater();
}

void ControlAdapter::Place(const Control& c, QWidget& w) {
  if (c.Width > 0 && c.Height > 0) {
    // Sizes round up, so that a control sized to its text holds it.
    auto size = [](int twips) { return std::max(1, static_cast<int>(std::ceil(twips / 15.0))); };
    QRect r(FormView::Px(c.Left), FormView::Px(c.Top), size(c.Width), size(c.Height));
    if (w.geometry() != r) w.setGeometry(r);
  } else {
    w.move(FormView::Px(c.Left), FormView::Px(c.Top));
    w.adjustSize();
  }
}

void ControlAdapter::applyShared(const Control& c, QWidget& w) {
  Place(c, w);
  if (w.isVisibleTo(w.parentWidget()) != c.Visible) w.setVisible(c.Visible);
  if (w.isEnabled() != c.Enabled) w.setEnabled(c.Enabled);
  QString tip = TextCodec::ToQt(c.ToolTipText);
  if (w.toolTip() != tip) w.setToolTip(tip);

  QFont f = QApplication::font(&w);
  if (!c.FontName.empty()) f.setFamily(TextCodec::ToQt(c.FontName));
  if (c.FontSize > 0) f.setPointSizeF(c.FontSize);
  f.setBold(c.FontBold);
  if (w.font() != f) w.setFont(f);

  QPalette pal = w.palette();
  QColor fore = ColorOf(c.ForeColor);
  bool changed = false;
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    if (pal.color(QPalette::Active, role) != fore) {
      pal.setColor(QPalette::Active, role, fore);
      pal.setColor(QPalette::Inactive, role, fore);
      changed = true;
    }
  }
  bool filled = c.BackColor != 0xFFFFFFFF;
  if (filled) {
    QColor back = ColorOf(c.BackColor);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      if (pal.color(role) != back) {
        pal.setColor(role, back);
        changed = true;
      }
    }
  }
  if (changed) w.setPalette(pal);
  if (filled != w.autoFillBackground() && FillsBackground()) w.setAutoFillBackground(filled);
}

namespace {

// Where the model's selection and the text widget's differ, the model
// counts a line break as two characters.
void selectionToModel(Control& c, const QLineEdit& le) {
  QString t = le.text();
  int start = le.hasSelectedText() ? le.selectionStart() : le.cursorPosition();
  int end = start + static_cast<int>(le.selectedText().size());
  c.SelStart = TextCodec::WidgetToModelPos(t, start);
  c.SelLength = TextCodec::WidgetToModelPos(t, end) - c.SelStart;
}

void selectionToModel(Control& c, const QPlainTextEdit& pe) {
  QString t = pe.toPlainText();
  QTextCursor cur = pe.textCursor();
  c.SelStart = TextCodec::WidgetToModelPos(t, cur.selectionStart());
  c.SelLength = TextCodec::WidgetToModelPos(t, cur.selectionEnd()) - c.SelStart;
}

// -------------------------------------------------------------- the kinds

// The room a control's widget may take: the rest of its container, or of
// its form's client area for a control placed on the form itself.
QSize roomFor(const Control& c, const QWidget& w) {
  const QRect g = w.geometry();
  int right = 0, bottom = 0;
  const QWidget* p = w.parentWidget();
  if (c.Container.empty() && c.Owner()) {
    right = FormView::Px(c.Owner()->Width) - 8;
    bottom = FormView::Px(c.Owner()->Height) - 30;
  } else if (p) {
    right = p->width();
    bottom = p->height();
  }
  return QSize(std::max(g.width(), right - g.left()), std::max(g.height(), bottom - g.top()));
}

// The height a label's text takes at a width: its lines (a word longer
// than the width broken over lines, as the label draws it), the last one
// down to its baseline (descenders may touch the edge, as they do on the
// form the layout was made for).
int labelTextHeight(const QFont& font, const QString& text, int width) {
  const QFontMetrics fm(font);
  const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20),
                                  Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  int lines = std::max(1, (r.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
  // A word wider than the line is broken over lines as the label draws it.
  if (r.width() > width) lines = std::max(1, static_cast<int>(WrappedLines(text, font, width).size()));
  return (lines - 1) * fm.lineSpacing() + fm.ascent();
}

// A caption that does not fit its widget at the form's geometry: the widget
// grows to the right to hold it on one line, within its container; a label
// that still does not hold it wraps and grows downwards, within its
// container. A caption is never cut where the form has room for it.
void fitLabel(const Control& c, QLabel& l) {
  if (l.text().isEmpty()) return;
  const QFontMetrics fm(l.font());
  const QRect g = l.geometry();
  const int frameW = g.width() - l.contentsRect().width();
  const int frameH = g.height() - l.contentsRect().height();
  const QSize room = roomFor(c, l);
  const QRect one = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop,
                                    l.text());
  int width = g.width();
  // Widen a label whose longest line is wider than it, when a line fits.
  if (!c.WordWrap && one.width() + frameW > width) width = std::min(room.width(), one.width() + frameW);
  // A word-wrapped label as wide as its lines' advance (the form sized it
  // to its text) breaks a line whose last letter's ink reaches past the
  // advance ("Y", "f"), and would show its last word on a line the form has
  // no room for: it is widened by that ink instead.
  if (c.WordWrap && one.width() + frameW > width) {
    int advance = 0;
    for (const QString& line : l.text().split('\n')) advance = std::max(advance, fm.horizontalAdvance(line));
    if (advance + frameW <= width) width = std::min(room.width(), one.width() + frameW);
  }
  int height = std::max(g.height(), labelTextHeight(l.font(), l.text(), width - frameW) + frameH);
  height = std::min(height, room.height());
  if (width != g.width() || height != g.height()) l.resize(width, height);
}

// A check box's, option button's or command button's caption: the widget
// grows to the right, within its container, to hold its longest line, and
// downwards to hold its lines (each line down to its baseline, as for a
// label).
void fitButton(const Control& c, QAbstractButton& b, int extra) {
  QString text;
  const QString caption = b.text();
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // an access key takes no room
    text += caption[i];
  }
  if (text.isEmpty()) return;
  const QFontMetrics fm(b.font());
  const QRect one = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop,
                                    text);
  const int lines = static_cast<int>(text.count('\n')) + 1;
  const int needW = one.width() + extra + (b.width() - b.contentsRect().width());
  const int needH = (lines - 1) * fm.lineSpacing() + fm.ascent() +
                    (b.height() - b.contentsRect().height());
  const QSize room = roomFor(c, b);
  const int width = needW > b.width() ? std::min(room.width(), needW) : b.width();
  const int height = needH > b.height() ? std::min(room.height(), needH) : b.height();
  if (width != b.width() || height != b.height()) b.resize(width, height);
}

// The room beside a check box's or option button's caption taken by its
// indicator.
int indicatorRoom(const QAbstractButton& b, bool check) {
  QStyleOptionButton opt;
  opt.initFrom(&b);
  QStyle* st = b.style();
  return st->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                         &opt, &b) +
         st->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                               : QStyle::PM_RadioButtonLabelSpacing,
                         &opt, &b);
}

// A word-wrapped label whose words are each drawn whole where they fit on
// a line; a word longer than the label is wide (a long caption without
// spaces) is broken onto the next line where it reaches the edge instead
// of being cut there.
class WrappingLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* e) override {
    const QRect area = contentsRect();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    if (!wordWrap() || text().isEmpty() ||
        fontMetrics().boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, text()).width() <= area.width()) {
      QLabel::paintEvent(e);
      return;
    }
    QPainter p(this);
    drawFrame(&p);
    const int align = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    QRect line(area.left(), area.top(), area.width(), fontMetrics().lineSpacing());
    for (const QString& text : WrappedLines(text(), font(), area.width())) {
      style()->drawItemText(&p, line, align | Qt::AlignTop, palette(), isEnabled(), text, foregroundRole());
      line.translate(0, fontMetrics().lineSpacing());
    }
  }
};

// A label: word-wrapped plain text; a left-button release clicks it.
class LabelAdapter : public ControlAdapter {
 public:
  bool ClicksOnRelease() const override { return true; }
  bool Graphical() const override { return true; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr&) override {
    auto* l = new WrappingLabel(view);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
  }
  void Apply(Control& c) override {
    auto& l = widget<QLabel>();
    QString t = TextCodec::ToWidgetText(c.Caption);
    if (l.text() != t) l.setText(t);
    l.setAlignment(AlignmentOf(c.Align) | Qt::AlignTop);
    if (c.Width > 0 && c.Height > 0) fitLabel(c, l);
  }
};

// A text box: a line edit, or a plain-text area for a multi-line box (LF
// in the widget where the model holds CR LF). The user's text and selection
// go to the model as they change.
class TextBoxAdapter : public ControlAdapter {
 protected:
  QWidget* Make(Control& c, QWidget* view, const SitePtr& site) override {
    if (c.MultiLine) {
      auto* t = new QPlainTextEdit(view);
      t->setTabChangesFocus(true);
      QObject::connect(t, &QPlainTextEdit::textChanged, view, [this, site] {
        if (!site->Live()) return;
        auto& pe = widget<QPlainTextEdit>();
        std::string text = TextCodec::FromWidgetText(pe.toPlainText());
        site->UserChange([&](Control& m) {
          selectionToModel(m, pe);
          m.SetText(text);
        });
      });
      // A selection dropped where the caret stands (End at the end of a
      // selection) moves no caret: the model follows the selection too.
      auto selection = [this, site] {
        if (site->Live()) selectionToModel(*site->Model(), widget<QPlainTextEdit>());
      };
      QObject::connect(t, &QPlainTextEdit::cursorPositionChanged, view, selection);
      QObject::connect(t, &QPlainTextEdit::selectionChanged, view, selection);
      site->Watch(t->viewport());
      return t;
    }
    auto* t = new QLineEdit(view);
    QObject::connect(t, &QLineEdit::textEdited, view, [this, site](const QString& s) {
      if (!site->Live()) return;
      site->UserChange([&](Control& m) {
        selectionToModel(m, widget<QLineEdit>());
        m.SetText(TextCodec::FromQt(s));
      });
    });
    auto selection = [this, site] {
      if (site->Live()) selectionToModel(*site->Model(), widget<QLineEdit>());
    };
    QObject::connect(t, &QLineEdit::cursorPositionChanged, view, selection);
    QObject::connect(t, &QLineEdit::selectionChanged, view, selection);
    return t;
  }
  void Apply(Control& c) override {
    int start = TextCodec::ModelToWidgetPos(c.Text(), c.SelStart);
    int end = TextCodec::ModelToWidgetPos(c.Text(), c.SelStart + c.SelLength);
    if (auto* le = qobject_cast<QLineEdit*>(Widget())) {
      QString t = TextCodec::ToQt(c.Text());
      // MaxLength limits what the user types; a longer text put in the box
      // by the program (read from a file) is shown whole, and the user may
      // edit it within its length (delete a character and type another).
      // The widget's limit changes only with such a text or a new MaxLength:
      // changing it drops the box's undo steps.
      const int limit = c.MaxLength > 0 ? c.MaxLength : 32767;
      if (le->text() != t || limit != limit_) {
        const int room = std::max(limit, static_cast<int>(t.size()));
        if (le->maxLength() != room) le->setMaxLength(room);
        limit_ = limit;
      }
      if (le->text() != t) le->setText(t);
      le->setReadOnly(c.Locked);
      le->setEchoMode(c.PasswordMask ? QLineEdit::Password : QLineEdit::Normal);
      le->setAlignment(AlignmentOf(c.Align) | Qt::AlignVCenter);
      int curStart = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
      int curEnd = curStart + static_cast<int>(le->selectedText().size());
      if (curStart != start || curEnd != end) {
        if (end > start)
          le->setSelection(start, end - start);
        else
          le->setCursorPosition(start);
      }
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(Widget())) {
      QString t = TextCodec::ToWidgetText(c.Text());
      if (pe->toPlainText() != t) pe->setPlainText(t);
      pe->setReadOnly(c.Locked);
      QTextCursor cur = pe->textCursor();
      if (cur.selectionStart() != start || cur.selectionEnd() != end) {
        cur.setPosition(start);
        cur.setPosition(end, QTextCursor::KeepAnchor);
        pe->setTextCursor(cur);
      }
    }
  }

 private:
  int limit_ = -1;  // the MaxLength the line edit's limit was last set for
};

// A name box: its widget runs the box's own rules (ctlTextInputView) and
// hands the user's keys and edits to the control through the view.
class NameBoxAdapter : public ControlAdapter {
 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr& site) override {
    return new ctlTextInputView([site] { return site->Model(); },
                                [site](const std::function<void(Control&)>& change) {
                                  if (site->Live()) site->UserChange(change);
                                },
                                view);
  }
  void Apply(Control& c) override {
    auto& box = widget<ctlTextInputView>();
    box.setReadOnly(c.Locked);
    box.setAlignment(AlignmentOf(c.Align) | Qt::AlignVCenter);
    box.SyncFromModel();
  }
  // The box is as high as its inner box, whatever height its host gives it.
  void Place(const Control& c, QWidget& w) override {
    if (c.Width <= 0) {
      ControlAdapter::Place(c, w);
      return;
    }
    const QRect r(FormView::Px(c.Left), FormView::Px(c.Top),
                  std::max(1, static_cast<int>(std::ceil(c.Width / 15.0))),
                  FormView::Px(ctlTextInput::kText1HeightTwips));
    if (w.geometry() != r) w.setGeometry(r);
  }
};

// A check box or an option button that frames its caption (or its box,
// when it has none) while it has the focus, in place of the style's mark.
template <class Button, QStyle::ControlElement kElement, QStyle::SubElement kFocusRect>
class FocusMarkedToggle : public Button {
 public:
  using Button::Button;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton opt;
    this->initStyleOption(&opt);
    const bool focused = opt.state & QStyle::State_HasFocus;
    opt.state &= ~QStyle::State_HasFocus;
    p.drawControl(kElement, opt);
    if (!focused) return;
    QRect r = this->style()->subElementRect(kFocusRect, &opt, this);
    r = r.adjusted(-1, 0, 1, 0).intersected(this->rect());
    DrawFocusFrame(p, r, this->palette().color(QPalette::WindowText));
  }
};

// A command button: a click raises Click. Enter clicks the button that has
// the focus (WindowButton); where the focus is in a control that does not
// take Enter itself, the window gives Enter to the default button, and
// Escape always to the cancel button (FormView::PressKeyButton).
class CommandButtonAdapter : public ControlAdapter {
  // The style draws a focused button as it draws the default one, so the
  // focus on a dialog's default button would not show: the button with the
  // focus also gets a dotted frame inside its edge.
  class FocusMarkedButton : public WindowButton {
   public:
    using WindowButton::WindowButton;

   protected:
    void paintEvent(QPaintEvent* e) override {
      WindowButton::paintEvent(e);
      if (!hasFocus()) return;
      QPainter p(this);
      DrawFocusFrame(p, rect().adjusted(3, 3, -3, -3), palette().color(QPalette::ButtonText));
    }
  };

 public:
  bool ForwardsMouse(QEvent::Type) const override { return false; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr& site) override {
    auto* b = new FocusMarkedButton(view);
    QObject::connect(b, &QPushButton::clicked, view, [site] {
      if (site->Live()) site->Raise("Click");
    });
    return b;
  }
  void Apply(Control& c) override {
    auto& b = widget<WindowButton>();
    QString t = TextCodec::ToQt(c.Caption);
    if (b.text() != t) b.setText(t);
    b.SetFormDefault(c.Default);
    if (c.Width > 0 && c.Height > 0) fitButton(c, b, 4);
  }
};

// A check box: 0 unchecked, 1 checked, 2 grey; a click toggles the value,
// whose setter raises Click. Right alignment puts the caption at the left
// of the box.
class CheckBoxAdapter : public ControlAdapter {
 public:
  bool ForwardsMouse(QEvent::Type) const override { return false; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr& site) override {
    auto* b = new FocusMarkedToggle<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxFocusRect>(view);
    QObject::connect(b, &QCheckBox::clicked, view, [site] {
      if (site->Live()) site->UserChange([](Control& m) { m.SetValue(m.Value() == 1 ? 0 : 1); });
    });
    return b;
  }
  void Apply(Control& c) override {
    auto& b = widget<QCheckBox>();
    QString t = TextCodec::ToQt(c.Caption);
    if (b.text() != t) b.setText(t);
    const Qt::LayoutDirection side = c.Align == Alignment::Right ? Qt::RightToLeft : Qt::LeftToRight;
    if (b.layoutDirection() != side) b.setLayoutDirection(side);
    Qt::CheckState s = c.Value() == 1   ? Qt::Checked
                       : c.Value() == 2 ? Qt::PartiallyChecked
                                        : Qt::Unchecked;
    b.setTristate(s == Qt::PartiallyChecked);
    if (b.checkState() != s) b.setCheckState(s);
    if (c.Width > 0 && c.Height > 0) fitButton(c, b, indicatorRoom(b, true));
  }
};

// An option button: a click turns it on, which turns the others of its
// container off (the model does that, not Qt's exclusive groups).
class OptionButtonAdapter : public ControlAdapter {
 public:
  bool ForwardsMouse(QEvent::Type) const override { return false; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr& site) override {
    auto* b =
        new FocusMarkedToggle<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonFocusRect>(view);
    b->setAutoExclusive(false);
    QObject::connect(b, &QRadioButton::clicked, view, [site] {
      if (site->Live()) site->UserChange([](Control& m) { m.SetValue(1); });
    });
    return b;
  }
  void Apply(Control& c) override {
    auto& b = widget<QRadioButton>();
    QString t = TextCodec::ToQt(c.Caption);
    if (b.text() != t) b.setText(t);
    if (b.isChecked() != (c.Value() != 0)) b.setChecked(c.Value() != 0);
    if (c.Width > 0 && c.Height > 0) fitButton(c, b, indicatorRoom(b, false));
  }
};

// Enter and Escape in an opened list are the list's: Enter takes the entry,
// Escape closes the list. The list takes Enter while the key is offered as
// a shortcut, but leaves that offer open, so the key would go on to the
// dialog's default button (its window shortcut) as well; Escape would
// reach the cancel button the same way. Accepting the offer keeps both
// keys with the list.
class PopupKeys : public QObject {
 public:
  explicit PopupKeys(QObject* parent) : QObject(parent) {}
  bool eventFilter(QObject* watched, QEvent* ev) override {
    if (ev->type() == QEvent::ShortcutOverride) {
      auto* ke = static_cast<QKeyEvent*>(ev);
      const int key = ke->key();
      auto* w = qobject_cast<QWidget*>(watched);
      if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) && w &&
          w->isVisible()) {
        ke->accept();
      }
    }
    return false;
  }
};

// A drop-down list that frames its text while it has the focus (an
// editable one shows its text cursor).
class FocusMarkedCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QComboBox::paintEvent(e);
    if (!hasFocus() || isEditable()) return;
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    QPainter p(this);
    DrawFocusFrame(p, field.adjusted(-1, 0, 1, 0).intersected(rect()), palette().color(QPalette::ButtonText));
  }
};

// A combo box, with an editable text unless its Style is 2: choosing an
// item sets the list index (raising Click, also for the same item), typing
// sets the text (raising Change).
class ComboBoxAdapter : public ControlAdapter {
 protected:
  QWidget* Make(Control& c, QWidget* view, const SitePtr& site) override {
    auto* b = new FocusMarkedCombo(view);
    b->view()->installEventFilter(new PopupKeys(b));
    b->setEditable(c.Style != 2);
    b->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(b, QOverload<int>::of(&QComboBox::activated), view, [site](int i) {
      if (!site->Live()) return;
      site->UserChange([&](Control& m) {
        if (i == m.ListIndex())
          site->Raise("Click");
        else
          m.SetListIndex(i);
      });
    });
    if (b->lineEdit()) {
      QObject::connect(b->lineEdit(), &QLineEdit::textEdited, view, [site](const QString& s) {
        if (site->Live()) site->UserChange([&](Control& m) { m.SetText(TextCodec::FromQt(s)); });
      });
      site->Watch(b->lineEdit());
    }
    return b;
  }
  void Apply(Control& c) override {
    auto& b = widget<QComboBox>();
    bool same = b.count() == c.ListCount();
    for (int i = 0; same && i < c.ListCount(); ++i) same = b.itemText(i) == TextCodec::ToQt(c.Items[i]);
    if (!same) {
      b.clear();
      for (const auto& item : c.Items) b.addItem(TextCodec::ToQt(item));
    }
    if (b.currentIndex() != c.ListIndex()) b.setCurrentIndex(c.ListIndex());
    if (b.isEditable()) {
      QString t = TextCodec::ToQt(c.Text());
      if (b.currentText() != t) b.setEditText(t);
      if (b.lineEdit()) {
        const QSignalBlocker blockEdit(b.lineEdit());
        b.lineEdit()->setReadOnly(c.Locked);
      }
    }
  }
};

// List rows as the forms are laid out for them: the font's pixel size and
// two pixels (13 pixels, the 195 twips of a row in the designs, for the
// tool's 11-pixel font). The style's own rows are taller and would hide the
// last items of a list drawn to hold them all, and make a scroll bar that
// narrows the items.
class DesignRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(std::min(s.height(), QFontInfo(option.font).pixelSize() + 2));
    return s;
  }

 protected:
  // The list marks its current item itself (FocusMarkedList).
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
  }
};

// A list that frames its current item while it has the focus (the whole
// list when no item is current), in place of the style's faint mark.
class FocusMarkedList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QListWidget::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(viewport());
    const QModelIndex current = currentIndex();
    const QRect item = current.isValid() ? visualRect(current) : QRect();
    if (item.isValid() && viewport()->rect().intersects(item)) {
      const bool selected = selectionModel()->isSelected(current);
      DrawFocusFrame(p, item, palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    } else {
      DrawFocusFrame(p, viewport()->rect(), palette().color(QPalette::Text));
    }
  }
};

// A list box: single or multiple selection, a check box per item with
// Style 1 (ItemCheck with the item's row in Value); a double click on an
// item is DblClick.
class ListBoxAdapter : public ControlAdapter {
 public:
  // The item's double click is the list's own DblClick.
  bool ForwardsMouse(QEvent::Type type) const override {
    return type != QEvent::MouseButtonDblClick;
  }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr& site) override {
    auto* l = new FocusMarkedList(view);
    l->setItemDelegate(new DesignRowDelegate(l));
    QObject::connect(l, &QListWidget::itemSelectionChanged, view, [this, site] {
      if (!site->Live()) return;
      auto& lw = widget<QListWidget>();
      site->UserChange([&](Control& m) {
        if (m.MultiSelect != 0)
          for (int i = 0; i < lw.count() && i < m.ListCount(); ++i)
            m.Selected[i] = lw.item(i)->isSelected();
        int row = lw.currentRow();
        if (row != m.ListIndex())
          m.SetListIndex(row);
        else
          site->Raise("Click");
      });
    });
    QObject::connect(l, &QListWidget::itemChanged, view, [this, site](QListWidgetItem* item) {
      if (!site->Live() || site->Model()->Style != 1) return;
      Control& m = *site->Model();
      int row = widget<QListWidget>().row(item);
      if (row < 0 || row >= m.ListCount()) return;
      m.Selected[row] = item->checkState() == Qt::Checked;
      EventArgs args;
      args.Value = row;
      site->Raise("ItemCheck", args);
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, view, [site] {
      if (site->Live()) site->Raise("DblClick");
    });
    return l;
  }
  void Apply(Control& c) override {
    auto& l = widget<QListWidget>();
    bool same = l.count() == c.ListCount();
    for (int i = 0; same && i < c.ListCount(); ++i)
      same = l.item(i)->text() == TextCodec::ToQt(c.Items[i]);
    if (!same) {
      l.clear();
      for (const auto& item : c.Items) l.addItem(TextCodec::ToQt(item));
    }
    l.setSelectionMode(c.MultiSelect == 0   ? QAbstractItemView::SingleSelection
                       : c.MultiSelect == 1 ? QAbstractItemView::MultiSelection
                                            : QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < l.count(); ++i) {
      QListWidgetItem* item = l.item(i);
      bool sel = i < static_cast<int>(c.Selected.size()) && c.Selected[i];
      if (c.Style == 1) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows its check box once it holds a check state, also
        // an unchecked one.
        Qt::CheckState s = sel ? Qt::Checked : Qt::Unchecked;
        if (!item->data(Qt::CheckStateRole).isValid() || item->checkState() != s)
          item->setCheckState(s);
      }
      if (c.MultiSelect != 0 && item->isSelected() != sel) item->setSelected(sel);
    }
    if (l.currentRow() != c.ListIndex()) {
      if (c.MultiSelect != 0)
        l.setCurrentRow(c.ListIndex(), QItemSelectionModel::NoUpdate);
      else
        l.setCurrentRow(c.ListIndex());
    }
    if (c.MultiSelect == 0 && c.ListIndex() < 0) l.clearSelection();
  }
};

// A frame: a titled box holding the controls placed in it; it clicks.
class FrameAdapter : public ControlAdapter {
 public:
  QWidget* Content() const override { return Widget(); }
  bool ClicksOnRelease() const override { return true; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr&) override { return new QGroupBox(view); }
  void Apply(Control& c) override {
    auto& g = widget<QGroupBox>();
    QString t = TextCodec::ToQt(c.Caption);
    if (g.title() != t) g.setTitle(t);
  }
};

// A numeric box: digits, unit, range and step (NumEditBox); a value the
// user commits goes through the setter (ValueChanged, whose handler may
// replace it). The box holds the model's value as it is, so a refresh
// leaves what the user is typing alone unless the model changed.
class NumEditAdapter : public ControlAdapter {
 public:
  void Commit() override {
    if (Widget()) widget<NumEditBox>().Commit();
  }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr& site) override {
    auto* n = new NumEditBox(view);
    QObject::connect(n, QOverload<double>::of(&QDoubleSpinBox::valueChanged), view,
                     [site](double v) {
                       if (site->Live()) site->UserChange([v](Control& m) { m.SetValue(v); });
                     });
    if (auto* le = n->findChild<QLineEdit*>()) site->Watch(le);
    return n;
  }
  void Apply(Control& c) override {
    auto& n = widget<NumEditBox>();
    n.Follow(c);
    n.setAlignment(AlignmentOf(c.Align) | Qt::AlignVCenter);
    n.setReadOnly(c.Locked);
    fitText(n);
  }

 private:
  // A box too narrow for its value and unit beside the arrow buttons drops
  // the buttons (the arrow keys and the wheel still step it), so the value
  // shows whole rather than cut.
  static void fitText(QDoubleSpinBox& n) {
    // The edit field beside the arrows, as the style lays it out at the
    // box's size (the inner line edit follows only once the box is shown).
    QStyleOptionSpinBox opt;
    opt.initFrom(&n);
    opt.rect = QRect(QPoint(0, 0), n.size());
    opt.subControls = QStyle::SC_All;
    opt.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    opt.frame = n.hasFrame();
    const QRect field =
        n.style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, &n);
    const int need = QFontMetrics(n.font()).horizontalAdvance(n.text());
    const auto symbols = need > field.width() - 4 ? QAbstractSpinBox::NoButtons
                                                  : QAbstractSpinBox::UpDownArrows;
    if (n.buttonSymbols() != symbols) n.setButtonSymbols(symbols);
  }
};

// A slide with one or more pointers: a dragged pointer goes through the
// setter (ValueChanged); presses and releases are MouseDown and MouseUp.
class SlideAdapter : public ControlAdapter {
 public:
  bool ForwardsMouse(QEvent::Type) const override { return false; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr& site) override {
    auto* s = new SlideWidget(view);
    QObject::connect(s, &SlideWidget::pointerMoved, view, [site](int i, double v) {
      if (site->Live()) site->UserChange([i, v](Control& m) { m.SetPointer(i, v); });
    });
    auto mouse = [site](const char* event, Qt::MouseButton b, QPoint p) {
      if (!site->Live() || !site->Handles(event)) return;
      EventArgs args;
      args.Button = MouseButtonCode(b);
      args.Shift = ShiftState(QApplication::keyboardModifiers());
      args.X = FormView::Twips(p.x());
      args.Y = FormView::Twips(p.y());
      site->Raise(event, args);
    };
    QObject::connect(s, &SlideWidget::pressed, view,
                     [mouse](Qt::MouseButton b, QPoint p) { mouse("MouseDown", b, p); });
    QObject::connect(s, &SlideWidget::released, view,
                     [mouse](Qt::MouseButton b, QPoint p) { mouse("MouseUp", b, p); });
    return s;
  }
  void Apply(Control& c) override {
    auto& s = widget<SlideWidget>();
    s.SetRange(c.Min, c.Max);
    s.SetVertical(c.Vertical || c.Height > c.Width);
    if (c.Pointers.size() > 1)
      s.SetPointers(c.Pointers);
    else
      s.SetPointers({c.Pointer(0)});
  }
};

// A tab strip: a tab bar ("<name>_tabs") over a page that holds the
// controls placed in the strip; choosing a tab sets the value (1-based),
// whose setter raises Click.
class TabStripAdapter : public ControlAdapter {
 public:
  QWidget* Content() const override { return Widget(); }

 protected:
  QWidget* Make(Control& c, QWidget* view, const SitePtr& site) override {
    auto* box = new QWidget(view);
    tabs_ = new QTabBar(box);
    tabs_->setObjectName(QString::fromStdString(c.Name() + "_tabs"));
    tabs_->setExpanding(false);
    tabs_->setDrawBase(true);
    QObject::connect(tabs_, &QTabBar::currentChanged, view, [site](int i) {
      if (site->Live() && i >= 0) site->UserChange([i](Control& m) { m.SetValue(i + 1); });
    });
    return box;
  }
  void Apply(Control& c) override {
    QTabBar& t = *tabs_;
    const QSignalBlocker blockTabs(t);
    while (t.count() > static_cast<int>(c.Tabs.size())) t.removeTab(t.count() - 1);
    for (size_t i = 0; i < c.Tabs.size(); ++i) {
      QString cap = TextCodec::ToQt(c.Tabs[i]);
      if (static_cast<int>(i) >= t.count())
        t.addTab(cap);
      else if (t.tabText(static_cast<int>(i)) != cap)
        t.setTabText(static_cast<int>(i), cap);
    }
    int cur = static_cast<int>(c.Value()) - 1;
    if (cur >= 0 && cur < t.count() && t.currentIndex() != cur) t.setCurrentIndex(cur);
    t.setGeometry(0, 0, Widget()->width(), t.sizeHint().height());
    t.raise();
  }

 private:
  QTabBar* tabs_ = nullptr;  // a child of the page
};

// A progress bar from Min to Max, without text.
class ProgressBarAdapter : public ControlAdapter {
 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr&) override {
    auto* p = new QProgressBar(view);
    p->setTextVisible(false);
    return p;
  }
  void Apply(Control& c) override {
    auto& p = widget<QProgressBar>();
    int lo = static_cast<int>(c.Min), hi = static_cast<int>(c.Max);
    if (p.minimum() != lo || p.maximum() != hi) p.setRange(lo, hi);
    int v = std::clamp(static_cast<int>(std::floor(c.Value())), lo, hi);
    if (p.value() != v) p.setValue(v);
  }
};

// A scroll bar: upright when its model says so (a window's vertical bar,
// which may start with no size before the window lays it out) or when it is
// higher than wide, otherwise across. A moved bar sets the value (Change),
// and while its slider is dragged also raises Scroll.
Qt::Orientation ScrollBarOrientation(const Control& c) {
  return c.Vertical || c.Height > c.Width ? Qt::Vertical : Qt::Horizontal;
}

class ScrollBarAdapter : public ControlAdapter {
 protected:
  QWidget* Make(Control& c, QWidget* view, const SitePtr& site) override {
    auto* sb = new QScrollBar(ScrollBarOrientation(c), view);
    QObject::connect(sb, &QScrollBar::valueChanged, view, [this, site](int v) {
      if (!site->Live()) return;
      site->UserChange([&](Control& m) {
        m.SetValue(v);
        if (widget<QScrollBar>().isSliderDown()) site->Raise("Scroll");
      });
    });
    return sb;
  }
  void Apply(Control& c) override {
    auto& sb = widget<QScrollBar>();
    if (c.Vertical && sb.orientation() != Qt::Vertical) sb.setOrientation(Qt::Vertical);
    sb.setRange(static_cast<int>(c.Min), static_cast<int>(c.Max));
    sb.setSingleStep(std::max(1, static_cast<int>(c.Increment)));
    if (sb.value() != static_cast<int>(c.Value())) sb.setValue(static_cast<int>(c.Value()));
  }
};

// A timer: no widget; it runs while enabled with an interval, raising
// Timer.
class TimerAdapter : public ControlAdapter {
 public:
  void Stop() override {
    if (timer_) timer_->stop();
  }
  void Dispose() override {
    if (!timer_) return;
    timer_->stop();
    timer_->deleteLater();
    timer_ = nullptr;
  }

 protected:
  bool HasWidget() const override { return false; }
  QWidget* Make(Control&, QWidget* view, const SitePtr& site) override {
    timer_ = new QTimer(view);
    QObject::connect(timer_, &QTimer::timeout, view, [site] {
      if (site->Live()) site->Raise("Timer");
    });
    return nullptr;
  }
  void Apply(Control& c) override {
    if (!timer_) return;
    bool run = c.Enabled && c.Interval > 0;
    if (!run) {
      if (timer_->isActive()) timer_->stop();
    } else if (!timer_->isActive() || timer_->interval() != c.Interval) {
      timer_->start(c.Interval);
    }
  }

 private:
  QPointer<QTimer> timer_;
};

// A picture area: a sunken panel showing its picture at the top left and
// holding the controls placed in it; it clicks.
class PictureBoxAdapter : public ControlAdapter {
 public:
  QWidget* Content() const override { return Widget(); }
  bool ClicksOnRelease() const override { return true; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr&) override {
    auto* l = new QLabel(view);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  }
  void Apply(Control& c) override { showPicture(c, false); }

  // The named picture, scaled into the control's size when asked.
  void showPicture(const Control& c, bool scaled) {
    auto& l = widget<QLabel>();
    QPixmap pm = ViewRegistry::Picture(c.Picture);
    if (!pm.isNull() && scaled && c.Width > 0 && c.Height > 0)
      pm = pm.scaled(l.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (pm.isNull()) {
      if (!l.pixmap().isNull()) l.clear();
    } else if (l.pixmap().cacheKey() != pm.cacheKey()) {
      l.setPixmap(pm);
    }
  }
};

// An image: its picture centred and scaled into its size; it clicks and
// lies beneath the other controls.
class ImageAdapter : public PictureBoxAdapter {
 public:
  QWidget* Content() const override { return nullptr; }
  bool Graphical() const override { return true; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr&) override {
    auto* l = new QLabel(view);
    l->setAlignment(Qt::AlignCenter);
    return l;
  }
  void Apply(Control& c) override { showPicture(c, true); }
};

// A shape (rectangle, square, oval, circle, rounded rectangle): drawn
// beneath the other controls; it takes no input and fills itself.
class ShapeAdapter : public ControlAdapter {
 public:
  bool Graphical() const override { return true; }
  bool FillsBackground() const override { return false; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr&) override { return new ShapeWidget(view); }
  void Apply(Control& c) override {
    widget<ShapeWidget>().SetShape(c.ShapeKind, ColorOf(c.ForeColor), c.BorderWidth,
                                   ColorOf(c.BackColor), c.BackColor != 0xFFFFFFFF);
  }
};

// A line from (X1, Y1) to (X2, Y2): the widget spans the line with its
// border width around it.
class LineShapeAdapter : public ControlAdapter {
 public:
  bool Graphical() const override { return true; }

 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr&) override { return new ShapeWidget(view); }
  void Place(const Control& c, QWidget& w) override {
    int x1 = FormView::Px(c.X1), y1 = FormView::Px(c.Y1);
    int x2 = FormView::Px(c.X2), y2 = FormView::Px(c.Y2);
    int pad = std::max(1, c.BorderWidth);
    QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                    QPoint(std::max(x1, x2), std::max(y1, y2)))
                  .adjusted(-pad, -pad, pad, pad);
    w.setGeometry(r);
    static_cast<ShapeWidget&>(w).SetLine(QPoint(x1, y1) - r.topLeft(),
                                         QPoint(x2, y2) - r.topLeft(), ColorOf(c.ForeColor),
                                         c.BorderWidth);
  }
  void Apply(Control&) override {}
};

// A custom control no part of the tool drew: an empty frame in its place.
class BlankAdapter : public ControlAdapter {
 protected:
  QWidget* Make(Control&, QWidget* view, const SitePtr&) override { return new QFrame(view); }
  void Apply(Control&) override {}
};

// A menu item: an action, or a menu when other items name it as their
// Container. Choosing an action raises Click; opening a menu of the menu bar
// raises its Click too (not when it shows as a pop-up). The view puts the
// actions into its menu bar and menus.
class MenuItemAdapter : public ControlAdapter {
 public:
  QAction* Action() const override { return action_; }
  QMenu* Menu() const override { return menu_; }
  void Dispose() override {
    if (menu_)
      menu_->deleteLater();
    else if (action_)
      action_->deleteLater();
  }

 protected:
  bool HasWidget() const override { return false; }
  QWidget* Make(Control& c, QWidget* view, const SitePtr& site) override {
    const auto& all = c.Owner()->Controls();
    bool parent = std::any_of(all.begin(), all.end(), [&](const auto& o) {
      return o->Kind() == ControlKind::MenuItem && o->Container == c.Name();
    });
    if (parent) {
      menu_ = new QMenu(view);
      menu_->setObjectName(QString::fromStdString(c.Name()));
      menu_->setProperty("index", c.Index());
      action_ = menu_->menuAction();
      QObject::connect(menu_, &QMenu::aboutToShow, view, [site] {
        Control* m = site->Model();
        if (site->PoppingUp() || !m) return;
        EventArgs args;
        m->Owner()->RaiseFor(m->Name(), m->Index(), "Click", args);
      });
    } else {
      action_ = new QAction(view);
      action_->setSeparator(c.Caption == "-");
      QObject::connect(action_, &QAction::triggered, view, [site] {
        if (site->Model()) site->Raise("Click");
      });
    }
    action_->setObjectName(QString::fromStdString(c.Name()));
    action_->setProperty("index", c.Index());
    return nullptr;
  }
  void Apply(Control& c) override {
    QAction* a = action_;
    if (!a) return;
    if (!a->isSeparator()) {
      QString t = TextCodec::ToQt(c.Caption);
      if (a->text() != t) a->setText(t);
      if (menu_ && menu_->title() != t) menu_->setTitle(t);
    }
    if (a->isVisible() != c.Visible) a->setVisible(c.Visible);
    if (a->isEnabled() != c.Enabled) a->setEnabled(c.Enabled);
    if (c.Checked && !a->isCheckable()) a->setCheckable(true);
    if (a->isCheckable() && a->isChecked() != c.Checked) {
      const QSignalBlocker block(a);
      a->setChecked(c.Checked);
    }
    QKeySequence ks(QString::fromStdString(c.Shortcut));
    if (a->shortcut() != ks) a->setShortcut(ks);
  }

 private:
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
};

// A widget from the view registry: placed and refreshed here; it forwards
// its user's actions itself. It lies among the others as its kind does.
class CustomAdapter : public ControlAdapter {
 public:
  CustomAdapter(QWidget* widget, std::unique_ptr<ControlAdapter> kind)
      : made_(widget), kind_(std::move(kind)) {}
  bool Graphical() const override { return kind_->Graphical(); }
  bool FillsBackground() const override { return kind_->FillsBackground(); }
  QWidget* Content() const override {
    auto* cw = dynamic_cast<ControlWidget*>(Widget());
    return cw ? cw->Content() : nullptr;
  }

 protected:
  QWidget* Make(Control&, QWidget*, const SitePtr&) override { return made_; }
  void Apply(Control& c) override {
    if (auto* cw = dynamic_cast<ControlWidget*>(Widget())) cw->Refresh(c);
  }

 private:
  QWidget* made_;
  std::unique_ptr<ControlAdapter> kind_;
};

// The adapter of every control kind.
template <class A>
std::unique_ptr<ControlAdapter> adapter() {
  return std::make_unique<A>();
}

struct KindRow {
  ControlKind kind;
  std::unique_ptr<ControlAdapter> (*make)();
};

const KindRow kKinds[] = {
    {ControlKind::Label, adapter<LabelAdapter>},
    {ControlKind::TextBox, adapter<TextBoxAdapter>},
    {ControlKind::CommandButton, adapter<CommandButtonAdapter>},
    {ControlKind::CheckBox, adapter<CheckBoxAdapter>},
    {ControlKind::OptionButton, adapter<OptionButtonAdapter>},
    {ControlKind::ComboBox, adapter<ComboBoxAdapter>},
    {ControlKind::ListBox, adapter<ListBoxAdapter>},
    {ControlKind::Frame, adapter<FrameAdapter>},
    {ControlKind::NumEdit, adapter<NumEditAdapter>},
    {ControlKind::Slide, adapter<SlideAdapter>},
    {ControlKind::TabStrip, adapter<TabStripAdapter>},
    {ControlKind::ProgressBar, adapter<ProgressBarAdapter>},
    {ControlKind::MenuItem, adapter<MenuItemAdapter>},
    {ControlKind::Timer, adapter<TimerAdapter>},
    {ControlKind::PictureBox, adapter<PictureBoxAdapter>},
    {ControlKind::Shape, adapter<ShapeAdapter>},
    {ControlKind::LineShape, adapter<LineShapeAdapter>},
    {ControlKind::Image, adapter<ImageAdapter>},
    {ControlKind::ScrollBar, adapter<ScrollBarAdapter>},
    {ControlKind::NameBox, adapter<NameBoxAdapter>},
    {ControlKind::Custom, adapter<BlankAdapter>},
};

}  // namespace

std::unique_ptr<ControlAdapter> ControlAdapter::For(ControlKind kind) {
  for (const auto& row : kKinds)
    if (row.kind == kind) return row.make();
  return std::make_unique<BlankAdapter>();
}

std::unique_ptr<ControlAdapter> ControlAdapter::ForCustom(QWidget* widget, ControlKind kind) {
  return std::make_unique<CustomAdapter>(widget, For(kind));
}

}  // namespace qmx::ui
