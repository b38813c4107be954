#include "logic/ui/LogicDiagramWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSpinBox>
#include <algorithm>

#include "base/forms/Form.h"
#include "base/ui/ControlAdapter.h"
#include "base/ui/ScrollFormWindow.h"
#include "logic/LogicDiagram.h"
#include "logic/frmObjLogicSeq.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ctlTextInputView.h"

namespace qmx::ui {

namespace {

// The string-form list's width in the design (2295 twips).
constexpr int kTypeListWidth = 153;

QColor colour(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The faces the labels are measured with (the platform's text measures use
// the same construction).
QFont labelFont(const char* family, double points, bool bold) {
  QFont f = QApplication::font();
  f.setFamily(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

void drawLabel(QPainter& p, const LogicDiagram::Label& l, const QFont& font, const QColor& c) {
  if (!l.Visible || l.Caption.empty()) return;
  p.setFont(font);
  p.setPen(c);
  QString text = TextCodec::ToQt(l.Caption);
  text.replace("\r\n", "\n");
  const QFontMetricsF m(font);
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size(); ++i)
    p.drawText(QPointF(l.Left, l.Top + m.ascent() + i * m.height()), lines[i]);
}

int buttonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int buttonsOf(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftOf(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

LogicDiagramWidget::LogicDiagramWidget(LogicDiagram& diagram, QWidget* parent)
    : QWidget(parent), diagram_(&diagram) {
  setObjectName("WorkArea");
  setFixedSize(LogicDiagram::kWorkWidth, LogicDiagram::kWorkHeight);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  setAutoFillBackground(true);

  QFont arial = QApplication::font();
  arial.setFamily("Arial");
  arial.setPointSizeF(9.75);
  auto* label = new QLabel("Name:", this);
  label->setObjectName("Label1");
  label->setFont(arial);
  label->setGeometry(8, 8, 49, 17);
  // The sequence's name box, with the name box's own rules.
  name_ = new ctlTextInputView([this] { return diagram_ ? &diagram_->txtName : nullptr; }, nullptr, this);
  name_->setObjectName("txtName");
  name_->setGeometry(56, 8, 145, 19);
  enable_ = new QCheckBox("Enable \".CurrentBubble\"", this);
  enable_->setObjectName("chkCurrentBubbleEnable");
  enable_->setFont(arial);
  enable_->setGeometry(8, 32, 193, 23);
  length_ = new QSpinBox(this);
  length_->setObjectName("cwCurrentBubbleStringLength");
  length_->setRange(0, 50);
  length_->setGeometry(8, 56, 36, 25);
  type_ = new QComboBox(this);
  type_->setObjectName("cmbCurrentBubbleStringType");
  type_->setEditable(true);
  type_->setFont(arial);
  type_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  type_->setGeometry(48, 56, kTypeListWidth, 24);
  // The options are one strip in the work area's corner: a control reached
  // with the keyboard comes into sight with the others, "Name:" beside its
  // box above all.
  FocusScrollArea::ShowTogether({label, name_, enable_, length_, type_});

  // The box tells the window's form when it gains and loses the focus, as
  // every box of a form view does: the form's leave rules then find it.
  name_->installEventFilter(this);
  connect(enable_, &QCheckBox::clicked, this, [this](bool on) {
    if (!refreshing_ && diagram_) {
      diagram_->chkCurrentBubbleEnable.SetValue(on ? 1 : 0);
      Refresh();
    }
  });
  connect(length_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
    if (!refreshing_ && diagram_) diagram_->cwCurrentBubbleStringLength.SetValue(v);
  });
  connect(type_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (!refreshing_ && diagram_) {
      diagram_->cmbCurrentBubbleStringType.SetListIndex(i);
      Refresh();
    }
  });
  // Text typed into the list's edit field is undone at once.
  connect(type_, &QComboBox::editTextChanged, this, [this](const QString&) {
    if (!refreshing_ && diagram_) QMetaObject::invokeMethod(this, [this] { Refresh(); }, Qt::QueuedConnection);
  });

  diagram_->Changed = [this] {
    setCursor(diagram_ && diagram_->TargetMode ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
  };
  diagram_->ShowPopup = [this] { showPopup(); };
  diagram_->Destroyed = [this] { diagram_ = nullptr; };
  Refresh();
}

LogicDiagramWidget::~LogicDiagramWidget() { Detach(); }

void LogicDiagramWidget::Detach() {
  if (!diagram_) return;
  diagram_->Changed = nullptr;
  diagram_->Destroyed = nullptr;
  diagram_->ShowPopup = nullptr;
  diagram_ = nullptr;
}

void LogicDiagramWidget::Refresh() {
  if (!diagram_) return;
  refreshing_ = true;
  name_->SyncFromModel();
  enable_->setChecked(diagram_->chkCurrentBubbleEnable.Value() == 1);
  length_->setValue(static_cast<int>(diagram_->cwCurrentBubbleStringLength.Value()));
  length_->setVisible(diagram_->cwCurrentBubbleStringLength.Visible);
  Control& list = diagram_->cmbCurrentBubbleStringType;
  if (type_->count() != list.ListCount()) {
    type_->clear();
    for (const std::string& item : list.Items) type_->addItem(TextCodec::ToQt(item));
    // As wide as its longest entry needs (the design's width at the least),
    // so that the closed list shows the chosen entry whole.
    type_->resize(std::max(kTypeListWidth, type_->sizeHint().width()), type_->height());
  }
  type_->setCurrentIndex(list.ListIndex());
  if (list.ListIndex() >= 0) type_->setEditText(TextCodec::ToQt(list.List(list.ListIndex())));
  // Setting the text leaves the cursor at its end; the entry is read from
  // its first character.
  if (QLineEdit* edit = type_->lineEdit()) edit->setCursorPosition(0);
  type_->setVisible(list.Visible);
  // The form putting the focus on the name box (a make refusing the name
  // opens the window with the name selected there) moves the keyboard
  // there, once each time it does.
  const Form* form = diagram_->txtName.Owner();
  const Control* focus = form ? form->Focus() : nullptr;
  const bool onName = focus == &diagram_->txtName;
  if (focus != appliedFocus_ && (!onName || name_->isVisible())) {
    appliedFocus_ = focus;
    if (onName && !name_->hasFocus()) name_->setFocus(Qt::OtherFocusReason);
  }
  refreshing_ = false;
  setCursor(diagram_->TargetMode ? Qt::CrossCursor : Qt::ArrowCursor);
  update();
}

void LogicDiagramWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!diagram_) return;
  p.setRenderHint(QPainter::Antialiasing, true);
  const QFont nameFont = labelFont("MS Sans Serif", 18, false);
  const QFont smallFont = labelFont("MS Sans Serif", 8.25, true);

  for (const auto& [t, s] : diagram_->Transitions()) {
    if (!s.Line.Visible) continue;
    p.setPen(QPen(colour(s.Color), 1));
    p.drawLine(QPointF(s.Line.X1, s.Line.Y1), QPointF(s.Line.X2, s.Line.Y2));
    for (const LogicDiagram::Stroke* k : {&s.LeftA, &s.RightA, &s.LeftB, &s.RightB})
      if (k->Visible) p.drawLine(QPointF(k->X1, k->Y1), QPointF(k->X2, k->Y2));
  }
  for (const auto& [b, s] : diagram_->Bubbles()) {
    if (!s.Visible) continue;
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(colour(s.Fill));
    p.drawEllipse(QRectF(s.Left + 0.5, s.Top + 0.5, LogicDiagram::kCircle - 1, LogicDiagram::kCircle - 1));
  }
  p.setBrush(Qt::NoBrush);
  for (const auto& [b, s] : diagram_->Bubbles()) {
    if (!s.Visible) continue;
    drawLabel(p, s.Name, nameFont, palette().color(QPalette::WindowText));
    drawLabel(p, s.Desc, smallFont, colour(LogicDiagram::kNavy));
  }
  for (const auto& [t, s] : diagram_->Transitions()) drawLabel(p, s.Text, smallFont, colour(LogicDiagram::kNavy));
  // The focus, which the Delete and Escape keys act through: framed round
  // the part of the work area the window shows.
  if (hasFocus())
    DrawFocusFrame(p, visibleRegion().boundingRect().adjusted(1, 1, -1, -1),
                   palette().color(QPalette::WindowText));
}

bool LogicDiagramWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == name_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    nameFocus(static_cast<QFocusEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

void LogicDiagramWidget::nameFocus(QFocusEvent* e) {
  if (refreshing_ || !diagram_) return;
  Control& box = diagram_->txtName;
  Form* form = box.Owner();
  if (!form) return;
  // Another window taking the activation (or a menu opening) moves no
  // focus within this window: the box is neither reached nor left. The
  // window coming back with the box focused still has it as its focus.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) {
    if (e->type() == QEvent::FocusIn && form->Focus() != &box) form->SetFocusTo(&box);
    return;
  }
  QPointer<LogicDiagramWidget> self(this);
  EventArgs args;
  if (e->type() == QEvent::FocusIn) {
    form->SetFocusTo(&box);
    form->RaiseFor(box.Name(), box.Index(), "GotFocus", args);
  } else {
    // Tab or a click on another control of the window: the box's Validate
    // (its spaces go, with their message). Leaving it any other way (the
    // close box, a save or a make from another window) is the form's leave
    // rule, which drops only the blanks at its ends.
    QWidget* now = QApplication::focusWidget();
    if (now == name_) return;
    form->RaiseFor(box.Name(), box.Index(), "Validate", args);
    if (self && diagram_ && form->Focus() == &diagram_->txtName) form->SetFocusTo(nullptr);
  }
  if (self) Refresh();
}

void LogicDiagramWidget::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
}

void LogicDiagramWidget::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

void LogicDiagramWidget::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Scrolled: the focus frame follows the part shown.
  if (hasFocus()) update();
}

void LogicDiagramWidget::mousePressEvent(QMouseEvent* e) {
  setFocus();
  if (!diagram_) return;
  const QPointF pos = e->position();
  diagram_->MouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), static_cast<float>(pos.x()),
                      static_cast<float>(pos.y()));
}

void LogicDiagramWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!diagram_) return;
  const QPointF pos = e->position();
  diagram_->MouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), static_cast<float>(pos.x()),
                      static_cast<float>(pos.y()));
}

void LogicDiagramWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (!diagram_) return;
  const QPointF pos = e->position();
  diagram_->MouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), static_cast<float>(pos.x()),
                    static_cast<float>(pos.y()));
}

void LogicDiagramWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!diagram_) return;
  if (e->button() == Qt::LeftButton) {
    diagram_->DblClick();
  } else {
    mousePressEvent(e);
  }
}

void LogicDiagramWidget::keyPressEvent(QKeyEvent* e) {
  if (!diagram_) return;
  if (e->key() == Qt::Key_Delete)
    diagram_->KeyDown(46, shiftOf(e->modifiers()));
  else if (e->key() == Qt::Key_Escape)
    diagram_->KeyDown(27, shiftOf(e->modifiers()));
  else
    QWidget::keyPressEvent(e);
}

void LogicDiagramWidget::showPopup() {
  if (!diagram_) return;
  Form& form = diagram_->Window();
  QMenu menu(this);
  for (const auto& c : form.Controls()) {
    if (c->Kind() != ControlKind::MenuItem || c->Container != "mnuRightClick" || !c->Visible) continue;
    if (c->Caption == "-") {
      menu.addSeparator();
      continue;
    }
    QAction* a = menu.addAction(TextCodec::ToQt(c->Caption));
    a->setObjectName(TextCodec::ToQt(c->Name()));
    const std::string handler = c->Name() + "_Click";
    connect(a, &QAction::triggered, this, [&form, handler] { form.Raise(handler); });
  }
  menu.exec(QCursor::pos());
}

}  // namespace qmx::ui
