/*
 * Builds the message editor's combo box from a line edit, a drop button and a list widget that
 * lives in the parent window, and keeps these widgets and the form control in step both ways.
 * Refresh copies the control's text, selection, entries and list index into the widgets under
 * signal blockers, and refreshing_ stops that copy from being written back. The filter on the edit
 * turns keys and focus loss into the control's KeyDown, KeyPress and LostFocus through the
 * editor's RaiseFor. Each change ends in NotifyChanged so the views refresh. When the platform
 * reports the editor form destroyed, detach nulls both pointers, and from then on the handlers
 * return early.
 */
#include "modules/comms/ui/LoggerMessageListWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "base/forms/Control.h"
#include "base/forms/Form.h"
#include "base/forms/Platform.h"
#include "base/ui/KeyCodes.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/TextCodec.h"
#include "modules/comms/frmQMX_MessageEdit.h"

namespace qmx::ui {

namespace {

// Key codes as WindowsKeyCode returns them; Backspace and Enter are also the only control
// characters passed on as a KeyAscii.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kF4 = 115;
// The list grows with its entries up to this many rows and then scrolls; placeList may make it
// shorter still so it stays inside the window.
constexpr int kMaxRowsShown = 12;

}  // namespace

// The list is a child of the parent window, not of this widget, so it can hang below the field
// over other controls without being clipped to the field.
LoggerMessageListWidget::LoggerMessageListWidget(Control& control, frmQMX_MessageEdit& editor,
                                                 QWidget* parent)
    : QWidget(parent),
      control_(&control),
      editor_(&editor),
      edit_(new QLineEdit(this)),
      drop_(new QToolButton(this)),
      list_(new QListWidget(parent)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_, 1);
  layout->addWidget(drop_);
  edit_->setObjectName("CmbMessage_edit");
  drop_->setObjectName("CmbMessage_drop");
  drop_->setArrowType(Qt::DownArrow);
  // Neither the button nor the list takes focus, so the edit keeps it while the list is down and
  // typed keys still reach the filter and the search.
  drop_->setFocusPolicy(Qt::NoFocus);
  list_->setObjectName("CmbMessage_list");
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->hide();
  setFocusProxy(edit_);
  edit_->installEventFilter(this);

  connect(edit_, &QLineEdit::textEdited, this, &LoggerMessageListWidget::edited);
  connect(drop_, &QToolButton::clicked, this, [this] {
    if (!editor_) return;
    edit_->setFocus(Qt::MouseFocusReason);
    // Toggling only sets DroppedDown and notifies; the list's visibility then follows in Refresh.
    setDropped(!editor_->DroppedDown);
  });
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!editor_ || !list_) return;
    const int row = list_->row(item);
    edit_->setFocus(Qt::MouseFocusReason);
    // The list is closed before selecting, so the Refresh the selection causes hides it.
    editor_->DroppedDown = false;
    select(row);
  });
  // Only a QtPlatform reports destroyed forms; on any other platform the widget never detaches by
  // itself.
  if (auto* qp = dynamic_cast<QtPlatform*>(&platform()))
    connect(qp, &QtPlatform::formDestroyed, this, [this](Form* f) {
      if (f == static_cast<Form*>(editor_)) detach();
    });
  Refresh(control);
}

// The list is not a child of this widget, so it is not deleted with it; the QPointer is null once
// the window has destroyed the list, which prevents a double delete.
LoggerMessageListWidget::~LoggerMessageListWidget() {
  if (list_) delete list_.data();
}

void LoggerMessageListWidget::detach() {
  control_ = nullptr;
  editor_ = nullptr;
  if (list_) list_->hide();
}

// ---- model to widget ------------------------------------------------------------

void LoggerMessageListWidget::Refresh(Control& c) {
  // Blocks a refresh re-entered through a widget signal or NotifyChanged while one is running.
  if (refreshing_ || !editor_) return;
  refreshing_ = true;
  {
    const QSignalBlocker blockEdit(edit_);
    const QString text = TextCodec::ToQt(c.Text());
    if (edit_->text() != text) edit_->setText(text);
    // The control's selection is clamped into the text: SelStart 8 with SelLength 10 on a
    // 12-character text gives start 8 and end 12.
    const int start = std::clamp(c.SelStart, 0, static_cast<int>(text.size()));
    const int end = std::clamp(c.SelStart + c.SelLength, start, static_cast<int>(text.size()));
    const int curStart = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    const int curEnd = curStart + static_cast<int>(edit_->selectedText().size());
    // The selection is set only when it differs, so a refresh while typing does not move the caret
    // the user just placed.
    if (curStart != start || curEnd != end) {
      if (end > start)
        edit_->setSelection(start, end - start);
      else
        edit_->setCursorPosition(start);
    }
  }
  if (list_) {
    const QSignalBlocker blockList(list_);
    // The entries are rebuilt only when they differ, so an unchanged refresh keeps the list's
    // scroll position.
    bool same = list_->count() == c.ListCount();
    for (int i = 0; same && i < c.ListCount(); ++i)
      same = list_->item(i)->text() == TextCodec::ToQt(c.List(i));
    if (!same) {
      list_->clear();
      for (const std::string& entry : c.Items) list_->addItem(TextCodec::ToQt(entry));
    }
    list_->setCurrentRow(c.ListIndex());
    if (c.ListIndex() < 0) list_->clearSelection();
    else list_->scrollToItem(list_->item(c.ListIndex()));
    placeList();
    // The list shows only while the editor is dropped down and this field is both visible and
    // enabled.
    list_->setVisible(editor_->DroppedDown && isVisible() && c.Enabled);
    if (list_->isVisible()) list_->raise();
  }
  refreshing_ = false;
}

// Height is rows times row height plus frame: 20 entries, 16-pixel rows and a frame of 1 give
// 12*16+2+2 = 196. It is then cut to the room below the field less 2, but never to less than one
// row.
void LoggerMessageListWidget::placeList() {
  if (!list_) return;
  QWidget* host = parentWidget();
  // Re-parents the list if the field now sits in another window, so the list stays beside it.
  if (list_->parentWidget() != host) list_->setParent(host);
  const int rows = std::clamp(list_->count(), 1, kMaxRowsShown);
  const int rowHeight = std::max(list_->sizeHintForRow(0), fontMetrics().height() + 2);
  int height = rows * rowHeight + 2 * list_->frameWidth() + 2;
  if (host) height = std::max(rowHeight, std::min(height, host->height() - (y() + this->height()) - 2));
  list_->setGeometry(x(), y() + this->height(), width(), height);
}

// The list is no child of this widget, so it has to be repositioned by hand whenever the field
// resizes or moves.
void LoggerMessageListWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeList();
}

void LoggerMessageListWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  placeList();
}

void LoggerMessageListWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (list_) list_->hide();
}

// ---- widget to model -------------------------------------------------------------

bool LoggerMessageListWidget::raise(const char* event, EventArgs& args) {
  // Once detached nothing is raised; otherwise returns whether the editor ran a handler for this
  // control's name and index.
  if (!control_ || !editor_) return false;
  const bool ran = editor_->RaiseFor(control_->Name(), control_->Index(), event, args);
  // A change without a handler still reaches the views.
  if (editor_) editor_->NotifyChanged();
  return ran;
}

void LoggerMessageListWidget::setDropped(bool down) {
  if (!editor_) return;
  editor_->DroppedDown = down;
  editor_->NotifyChanged();
}

void LoggerMessageListWidget::select(int index) {
  if (!control_ || !editor_) return;
  // Choosing the entry already selected changes no index, so Click is raised directly.
  if (index == control_->ListIndex()) {
    EventArgs args;
    raise("Click", args);
    return;
  }
  control_->SetListIndex(index);  // raises the list's Click
  if (editor_) editor_->NotifyChanged();
}

// Copies the edit's caret or selection into the control before the editor sees a key or text
// change.
void LoggerMessageListWidget::syncSelection() {
  if (!control_) return;
  const int start = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
  control_->SelStart = start;
  control_->SelLength = static_cast<int>(edit_->selectedText().size());
}

void LoggerMessageListWidget::edited(const QString& text) {
  // Text set by Refresh is ignored; a user edit hands over the selection first, then the text.
  if (refreshing_ || !control_ || !editor_) return;
  syncSelection();
  control_->SetText(TextCodec::FromQt(text));
  if (editor_) editor_->NotifyChanged();
}

bool LoggerMessageListWidget::ownsFocus(const QWidget* w) const {
  // The list is not a descendant of this widget, so it is checked on its own; focus moving among
  // these widgets is no loss of focus.
  return w && (w == edit_ || w == drop_ || w == list_.data() || isAncestorOf(w));
}

// Returns true when the key is consumed and must not reach the edit, false to let the edit type
// it.
bool LoggerMessageListWidget::key(QKeyEvent* ke) {
  // Tab and Shift+Tab move the focus on, unseen by the editor, and so does
  // the Shift held for it.
  if (MovesFocus(ke) || ModifierAlone(ke)) return false;
  const int code = WindowsKeyCode(ke);
  const bool alt = ke->modifiers() & Qt::AltModifier;
  EventArgs down;
  down.KeyCode = code;
  raise("KeyDown", down);
  // A KeyDown handler may have closed the editor; the key is then swallowed.
  if (!control_ || !editor_) return true;

  if (code == kF4 || (alt && (code == kDown || code == kUp))) {
    setDropped(!editor_->DroppedDown);
    return true;
  }
  // Up and Down step the selection and are clamped: at index 2 of 5 entries Down gives 3, at 4 it
  // stays 4, and with no selection (-1) both give 0.
  if (code == kDown || code == kUp) {
    const int last = control_->ListCount() - 1;
    const int at = control_->ListIndex();
    if (last >= 0) select(code == kDown ? std::min(at + 1, last) : std::max(at - 1, 0));
    return true;
  }
  if (ke->key() == Qt::Key_Escape) {
    // Escape is swallowed only when it closes the list.
    if (!editor_->DroppedDown) return false;
    setDropped(false);
    return true;
  }

  // KeyPress receives Backspace, Enter, or the first character of text typed without Ctrl or Alt;
  // other control characters and keys without text go to the edit unchanged.
  int ascii = 0;
  if (ke->key() == Qt::Key_Backspace) ascii = kBackspace;
  else if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) ascii = kEnter;
  else if (!ke->text().isEmpty() && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    ascii = TextCodec::CodeOf(ke->text().at(0));
  if (ascii <= 0 || (ascii < 32 && ascii != kBackspace && ascii != kEnter)) return false;

  syncSelection();
  EventArgs press;
  press.KeyAscii = ascii;
  raise("KeyPress", press);
  if (!control_ || !editor_) return true;
  // The search took the key (0), or Enter: nothing more to type.
  if (press.KeyAscii == 0 || press.KeyAscii == kEnter) return true;
  // A handler that replaced KeyAscii gets its replacement typed here instead of the key, then
  // reported as an edit; a handler turning 'a' into 'A' inserts 'A'.
  if (press.KeyAscii != ascii) {
    if (press.KeyAscii == kBackspace)
      edit_->backspace();
    else
      edit_->insert(TextCodec::ToQt(std::string(1, static_cast<char>(press.KeyAscii))));
    edited(edit_->text());
    return true;
  }
  // An unchanged key goes on to the edit, whose textEdited signal then reaches edited.
  return false;
}

bool LoggerMessageListWidget::eventFilter(QObject* watched, QEvent* event) {
  // Events of other objects, events during a refresh and events once detached pass through
  // untouched.
  if (watched != edit_ || refreshing_ || !control_ || !editor_)
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return key(static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut: {
      auto* fe = static_cast<QFocusEvent*>(event);
      // Focus lost to a popup or to another window is no LostFocus, and neither is focus moving to
      // the button or the list.
      if (fe->reason() == Qt::PopupFocusReason || fe->reason() == Qt::ActiveWindowFocusReason)
        break;
      if (ownsFocus(QApplication::focusWidget())) break;
      // The list is closed before LostFocus runs, so the refresh that follows hides it.
      editor_->DroppedDown = false;
      EventArgs args;
      raise("LostFocus", args);
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qmx::ui
