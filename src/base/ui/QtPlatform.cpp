#include "base/ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QDialog>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/forms/Form.h"
#include "base/ui/ClearPlace.h"
#include "base/ui/FormView.h"
#include "base/ui/FormWindow.h"
#include "base/ui/QtPrinter.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

struct QtPlatform::WindowRecord {
  Form* form = nullptr;
  QPointer<QWidget> window;
  bool owned = true;
  std::vector<QEventLoop*> loops;
  // Where the window was put when it last opened (its widget position).
  std::optional<QPoint> openedAt;

  void quitLoops() {
    for (QEventLoop* l : loops) l->quit();
  }
};

QtPlatform::QtPlatform() {
  clock_.start();
  if (const char* pdf = std::getenv("QMX_PRINT_PDF")) PdfOutput = pdf;
  previous_ = SetPlatform(this);
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::focusWindowChanged, this, &QtPlatform::focusWindowChanged);
}

QtPlatform::~QtPlatform() {
  for (auto& [form, rec] : windows_) {
    rec->quitLoops();
    if (rec->window) rec->window->removeEventFilter(this);
    if (rec->owned && rec->window) delete rec->window;
  }
  windows_.clear();
  for (auto& w : doomed_) delete w.data();
  doomed_.clear();
  SetPlatform(previous_);
}

// ------------------------------------------------------------ message boxes

namespace {

// A message box that stays on its screen whatever its text: a text too
// long for it (the names of thousands of sections a file holds) is shown
// whole in a read-only text view, the box two thirds of the screen's height
// at most, so that its buttons stay in reach of the mouse. The view takes
// the keyboard as the box opens, as a read-only text view does: the arrows,
// Page Up and Page Down, Home and End scroll it, Ctrl+A and Ctrl+C copy its
// text; Return and Escape, which it leaves alone, still answer the box.
// Shorter messages show as any message box.
class FittedMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    // The box sizes itself to its text here, and its dialog places it.
    QMessageBox::showEvent(event);
    fit();
  }
  // A message box sizes itself to its text again whenever its layout asks
  // for it, or its font or style changes; once the text scrolls, the box
  // keeps the size it was fitted to.
  bool event(QEvent* event) override {
    if (view_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
    return QMessageBox::event(event);
  }
  void changeEvent(QEvent* event) override {
    if (view_) QDialog::changeEvent(event);
    else QMessageBox::changeEvent(event);
  }

 private:
  void fit() {
    const QScreen* shownOn = screen();
    if (!shownOn) return;
    const QRect room = shownOn->availableGeometry();
    // The window manager's frame and title bar come on top of the box.
    const int most = room.height() * 2 / 3;
    if (!view_) {
      if (height() <= most) return;
      QLabel* label = nullptr;
      for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == text()) label = l;
      if (!label || !layout()) return;
      // The button that answers Return is the box's default button, as it
      // was while its buttons held the focus.
      if (!defaultButton()) {
        const QList<QAbstractButton*> answers = buttons();
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
          auto* b = qobject_cast<QPushButton*>(w);
          if (b && answers.contains(b) && b->autoDefault() && b->focusPolicy() != Qt::NoFocus) {
            setDefaultButton(b);
            break;
          }
        }
      }
      view_ = new QTextEdit(this);
      view_->setObjectName("MessageText");
      view_->setReadOnly(true);
      view_->setAcceptRichText(false);
      view_->setFrameShape(QFrame::NoFrame);
      view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      view_->setLineWrapMode(QTextEdit::WidgetWidth);
      view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      view_->document()->setDocumentMargin(0);
      view_->setFont(label->font());
      view_->setPlainText(label->text());
      // On the box's own background, as the label it replaces.
      view_->viewport()->setAutoFillBackground(false);
      view_->setFocusPolicy(Qt::StrongFocus);
      delete layout()->replaceWidget(label, view_);
      label->hide();
      // The room the box leaves goes to the text.
      if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(view_), &row, &column, &rows, &columns);
        for (int r = 0; r < grid->rowCount(); ++r) grid->setRowStretch(r, r == row ? 1 : 0);
      }
      // Made while the box is being shown: shown now, not once the events
      // queued for it run; it holds the keyboard from the start.
      view_->show();
      view_->setFocus(Qt::OtherFocusReason);
    }
    // As wide as the box made itself for the text, and the scroll bar.
    const int wide = std::min(width() + view_->verticalScrollBar()->sizeHint().width(), room.width());
    setFixedSize(wide, std::min(height(), most));
    layout()->activate();
    // Centred where the box was placed across, and on the parent window
    // (else the screen) upwards, within the screen.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const int middle = over && over->isVisible() ? over->frameGeometry().center().y() : room.center().y();
    const int left = std::clamp(geometry().center().x() - wide / 2, room.left(), room.right() + 1 - wide);
    const int top = std::clamp(middle - height() / 2, room.top(), room.bottom() + 1 - height());
    move(left, top);
  }

  QTextEdit* view_ = nullptr;
};

}  // namespace

QWidget* QtPlatform::dialogParent() const {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  return main_;
}

MsgResult QtPlatform::ShowMessage(const MessageBox& box) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (box.Icon) {
    case MsgIcon::Information: icon = QMessageBox::Information; break;
    case MsgIcon::Exclamation: icon = QMessageBox::Warning; break;
    case MsgIcon::Critical: icon = QMessageBox::Critical; break;
    case MsgIcon::Question: icon = QMessageBox::Question; break;
    case MsgIcon::None: break;
  }
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  switch (box.Buttons) {
    case MsgButtons::OK: buttons = QMessageBox::Ok; break;
    case MsgButtons::OKCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MsgButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case MsgButtons::YesNoCancel:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
  }
  const std::string& title = box.Title.empty() ? ApplicationTitle : box.Title;
  FittedMessageBox mb(icon, TextCodec::ToQt(title), TextCodec::ToWidgetText(box.Text), buttons,
                      dialogParent());
  mb.setTextFormat(Qt::PlainText);
  if (box.Buttons == MsgButtons::OK) mb.setEscapeButton(QMessageBox::Ok);
  const int answer = runDialog(mb);
  switch (answer) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: break;
  }
  return box.Buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
}

// ------------------------------------------------------------- file dialogs

QStringList QtPlatform::NameFilters(const std::string& filter) {
  QStringList parts = TextCodec::ToQt(filter).split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      QString t = p.trimmed();
      for (const QString& v : {t, t.toLower(), t.toUpper()})
        if (!v.isEmpty() && !patterns.contains(v)) patterns << v;
    }
    out << parts[i].trimmed() + " (" + patterns.join(' ') + ")";
  }
  return out;
}

bool QtPlatform::fileDialog(const FileDialogRequest& r, std::string& fileName, bool save) {
  QFileDialog dlg(dialogParent(), TextCodec::ToQt(r.Title));
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The callers ask before overwriting.
  dlg.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters = NameFilters(r.Filter);
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    int i = r.FilterIndex - 1;
    if (i >= 0 && i < filters.size()) dlg.selectNameFilter(filters[i]);
  }
  if (!r.DefaultExt.empty()) dlg.setDefaultSuffix(TextCodec::ToQt(r.DefaultExt));
  QString dir = TextCodec::PathToQt(r.InitialDir).replace('\\', '/');
  QString name = TextCodec::PathToQt(r.FileName).replace('\\', '/');
  if (!dir.isEmpty()) dlg.setDirectory(dir);
  if (!name.isEmpty()) dlg.selectFile(name);
  const int answer = runDialog(dlg);
  if (answer != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  fileName = TextCodec::PathFromQt(dlg.selectedFiles().first());
  return true;
}

bool QtPlatform::OpenFileDialog(const FileDialogRequest& r, std::string& fileName) {
  return fileDialog(r, fileName, false);
}

bool QtPlatform::SaveFileDialog(const FileDialogRequest& r, std::string& fileName) {
  return fileDialog(r, fileName, true);
}

// -------------------------------------------------------------------- forms

std::shared_ptr<QtPlatform::WindowRecord> QtPlatform::recordOf(const Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

std::shared_ptr<QtPlatform::WindowRecord> QtPlatform::recordOfWindow(QObject* window) const {
  for (const auto& [f, rec] : windows_)
    if (rec->window == window) return rec;
  return nullptr;
}

void QtPlatform::AttachWindow(Form& form, QWidget* window) {
  auto rec = std::make_shared<WindowRecord>();
  rec->form = &form;
  rec->window = window;
  rec->owned = false;
  window->installEventFilter(this);
  windows_[&form] = rec;
}

QWidget* QtPlatform::WindowOf(const Form& form) const {
  auto rec = recordOf(form);
  return rec ? rec->window.data() : nullptr;
}

Form* QtPlatform::FormOf(const QWidget* window) const {
  auto rec = recordOfWindow(const_cast<QWidget*>(window));
  return rec ? rec->form : nullptr;
}

FormView* QtPlatform::ViewOf(const Form& form) const {
  auto views = FormView::ViewsOf(form);
  return views.empty() ? nullptr : views.front();
}

std::shared_ptr<QtPlatform::WindowRecord> QtPlatform::ensureWindow(Form& form) {
  auto rec = recordOf(form);
  if (rec && rec->window) return rec;
  QWidget* w = nullptr;
  if (const auto* factory = ViewRegistry::FormWindow(form.Name())) w = (*factory)(form);
  if (!w) w = new FormWindow(form, main_);
  adopt(w);
  rec = std::make_shared<WindowRecord>();
  rec->form = &form;
  rec->window = w;
  w->installEventFilter(this);
  windows_[&form] = rec;
  return rec;
}

void QtPlatform::applyWindowState(WindowRecord& rec) {
  if (!rec.window || !rec.form) return;
  if (auto* fw = qobject_cast<FormWindow*>(rec.window.data())) {
    fw->ApplyFormState();
    return;
  }
  QString title = TextCodec::ToQt(rec.form->Caption);
  if (rec.window->windowTitle() != title) rec.window->setWindowTitle(title);
}

void QtPlatform::place(WindowRecord& rec) {
  QWidget* w = rec.window;
  // A window on the screen stays where the user has it; one that opens
  // stands as its form says, every time it opens.
  if (!w || !rec.form || w == main_ || w->isVisible()) return;
  QRect over;
  if (main_ && main_->isVisible())
    over = main_->geometry();
  else if (QScreen* s = QGuiApplication::primaryScreen())
    over = s->availableGeometry();
  FormWindow::Open(*w, *rec.form, over);
  rec.openedAt = w->pos();
}

void QtPlatform::adopt(QWidget* w) {
  if (!main_ || w == main_ || w->isVisible()) return;
  Qt::WindowFlags flags = w->windowFlags();
  if ((flags & Qt::WindowType_Mask) == Qt::Window) {
    // A plain window of the tool becomes a dialog-type window (one that a
    // window manager keeps above its owner) with the buttons it had.
    if (!(flags & Qt::CustomizeWindowHint))
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
  }
  if (w->parentWidget() != main_ || w->windowFlags() != flags) w->setParent(main_, flags);
}

void QtPlatform::ShowForm(Form& form, bool modal) {
  auto rec = ensureWindow(form);
  QPointer<QWidget> w = rec->window;
  adopt(w);
  for (FormView* v : FormView::ViewsOf(form)) v->Refresh();
  applyWindowState(*rec);
  place(*rec);
  if (!modal) {
    // Showing a window that is open already brings it to the front: a
    // command never leaves its window hidden behind others. A window not
    // yet on the screen (shown only now, or a moment ago) is made active by
    // the window system as it puts it there; asking for that too would
    // leave the request waiting until then, and a window hidden again
    // before (the progress window of a quick load) would take the keyboard
    // after it was gone.
    const bool open = w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
    if (w->isMinimized())
      w->showNormal();
    else
      w->show();
    // The window the user is given last is the one the keyboard goes back
    // to, also before it has taken the keyboard.
    remember(w);
    if (open && w && !w->isActiveWindow()) {
      w->raise();
      w->activateWindow();
    }
    return;
  }
  if (w->isVisible()) w->hide();
  form.Visible = true;
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  remember(w);
  w->raise();
  w->activateWindow();
  QEventLoop loop;
  rec->loops.push_back(&loop);
  if (rec->form && rec->form->Visible && w && w->isVisible()) loop.exec(QEventLoop::DialogExec);
  rec->loops.erase(std::remove(rec->loops.begin(), rec->loops.end(), &loop), rec->loops.end());
  if (w) w->setWindowModality(Qt::NonModal);
}

void QtPlatform::HideForm(Form& form) {
  auto rec = recordOf(form);
  if (!rec) return;
  if (rec->window && rec->window->isVisible()) rec->window->hide();
  rec->quitLoops();
}

void QtPlatform::KeepInSight(Form& form) {
  auto rec = recordOf(form);
  QWidget* w = rec ? rec->window.data() : nullptr;
  if (!w || !w->isVisible()) return;
  // The place is found from the windows' frames where they stand on the
  // screen, once the window manager has put there the windows just shown.
  WaitForSettledFrames();
  if (!rec->window || !w->isVisible()) return;
  // A window the window manager has not framed yet is given the frame it
  // will have.
  const auto frameOf = [](const QWidget* window) {
    const QRect frame = window->frameGeometry();
    if (frame != window->geometry()) return frame;
    return frame.adjusted(-FormWindow::kFrameLeft, -FormWindow::kFrameTop,
                          FormWindow::kFrameWidth - FormWindow::kFrameLeft,
                          FormWindow::kFrameHeight - FormWindow::kFrameTop);
  };
  // The tool's other windows, the one the keyboard was given last first.
  std::vector<QRect> covers;
  const QWidget* keyboard = nullptr;
  for (auto it = keyboardHistory_.rbegin(); it != keyboardHistory_.rend() && !keyboard; ++it)
    if (*it && *it != w && *it != main_ && (*it)->isVisible()) keyboard = *it;
  if (keyboard) covers.push_back(frameOf(keyboard));
  for (QWidget* other : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = other->windowType();
    if (other == w || other == main_ || other == keyboard || !other->isVisible() ||
        (type != Qt::Window && type != Qt::Dialog))
      continue;
    covers.push_back(frameOf(other));
  }
  QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The statement the error selected in the editor that has the keyboard
  // stays in sight also where the windows leave no place clear of them (a
  // window that fills the screen).
  const QRect statement = keyboard ? SelectionOnScreen(keyboard->focusWidget()) : QRect();
  // The rule starts from the place the window was given when it opened,
  // not from where it stands: a window resized as it is put on the screen
  // (the progress window taking the lines of a long message) is put by
  // some window managers in a place of their own choosing in some runs and
  // not in others, and the place found must be the same every time.
  const QRect frame = frameOf(w);
  const QRect opened = rec->openedAt ? frame.translated(*rec->openedAt - w->pos()) : frame;
  const QRect place = ClearPlace(opened, covers, screen->availableGeometry(), statement);
  if (place.topLeft() != frame.topLeft()) w->move(w->pos() + (place.topLeft() - frame.topLeft()));
  // Above the others, without taking the keyboard from the window that has it.
  w->raise();
}

void QtPlatform::TakeTyped(Form& form) {
  if (FormView* v = ViewOf(form)) v->CommitTyped();
}

void QtPlatform::FormChanged(Form& form) {
  auto rec = recordOf(form);
  if (!rec || !rec->window) return;
  applyWindowState(*rec);
  if (!form.Visible && rec->window->isVisible()) {
    rec->window->hide();
    rec->quitLoops();
  } else if (form.Visible && !rec->window->isVisible() && rec->loops.empty()) {
    rec->window->show();
  }
}

void QtPlatform::FormDestroyed(Form& form) {
  FormView::DetachAll(form);
  emit formDestroyed(&form);
  auto rec = recordOf(form);
  if (!rec) return;
  rec->form = nullptr;
  rec->quitLoops();
  windows_.erase(&form);
  if (rec->window) {
    rec->window->removeEventFilter(this);
    if (rec->owned) {
      rec->window->hide();
      rec->window->deleteLater();
      doomed_.erase(std::remove_if(doomed_.begin(), doomed_.end(),
                                   [](const QPointer<QWidget>& w) { return w.isNull(); }),
                    doomed_.end());
      doomed_.push_back(rec->window);
    }
  }
}

void QtPlatform::PopupMenu(Form& form, const std::string& menuName) {
  if (FormView* v = ViewOf(form)) v->PopupMenu(menuName);
}

void QtPlatform::Quit() { QCoreApplication::exit(0); }

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) {
    deactivated(watched);
    return QObject::eventFilter(watched, event);
  }
  if (event->type() != QEvent::Close && event->type() != QEvent::Hide)
    return QObject::eventFilter(watched, event);
  auto rec = recordOfWindow(watched);
  if (!rec) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::Hide) {
    if (!event->spontaneous()) {
      if (rec->form) rec->form->Visible = false;
      rec->quitLoops();
      keyboardBack();
    }
    return false;
  }
  // The close box: the form decides, on what the user typed too.
  if (!rec->form) return false;
  if (FormView* v = ViewOf(*rec->form)) v->CommitTyped();
  if (!rec->form) return false;
  // A form without a control box asks for no close box, yet a window
  // manager may draw one on any window, and Alt+F4 closes any window: the
  // close does what Escape does, pressing the form's cancel button (the
  // About window's OK), and nothing where the form has none.
  if (!rec->form->ControlBox) {
    if (FormView* v = ViewOf(*rec->form)) v->PressKeyButton(true);
    event->ignore();
    return true;
  }
  if (!rec->form->Unload(0)) {
    event->ignore();
    return true;
  }
  return false;
}

void QtPlatform::deactivated(QObject* window) {
  auto rec = recordOfWindow(window);
  if (!rec || !rec->form || !rec->form->Visible) return;
  // Only another window of the tool's own forms takes the user away: a
  // message box or a file dialog does not, nor a window of another program.
  QWidget* now = QApplication::activeWindow();
  if (!now || now == rec->window || (now != main_ && !recordOfWindow(now))) return;
  // Raised once the activation has settled, so that what the form shows
  // (a message box) does not run inside the window switch.
  std::weak_ptr<WindowRecord> weak = rec;
  QTimer::singleShot(0, this, [weak] {
    auto r = weak.lock();
    if (r && r->form && r->form->Visible) r->form->Raise("Form_Deactivate");
  });
}

// ----------------------------------------------------------------- keyboard

void QtPlatform::focusWindowChanged(QWindow* window) {
  if (!window) return;
  if (!window->isVisible()) {
    keyboardBack();
    return;
  }
  if (window->type() == Qt::Popup || window->type() == Qt::ToolTip) return;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) remember(w);
}

void QtPlatform::remember(QWidget* window) {
  auto& h = keyboardHistory_;
  h.erase(std::remove_if(h.begin(), h.end(),
                         [window](const QPointer<QWidget>& w) { return !w || w == window; }),
          h.end());
  h.emplace_back(window);
}

int QtPlatform::runDialog(QDialog& dialog) {
  const int answer = dialog.exec();
  keyboardBack();
  return answer;
}

void QtPlatform::keyboardBack() {
  if (keyboardBackPending_) return;
  keyboardBackPending_ = true;
  QTimer::singleShot(0, this, [this] {
    keyboardBackPending_ = false;
    giveKeyboardBack();
  });
}

void QtPlatform::giveKeyboardBack() {
  QWindow* now = QGuiApplication::focusWindow();
  if (now && now->isVisible()) return;
  if (QApplication::activePopupWidget()) return;
  // A modal dialog still open takes it; no other window can.
  auto takes = [](QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && !w->isMinimized();
  };
  QWidget* to = QApplication::activeModalWidget();
  for (auto it = keyboardHistory_.rbegin(); !to && it != keyboardHistory_.rend(); ++it)
    if (takes(*it)) to = *it;
  if (!to && takes(main_)) to = main_;
  if (to) activateOver(*to, now);
}

void QtPlatform::activateOver(QWidget& window, QWindow* hidden) {
  // Under X, Qt asks the window manager to activate a window, and takes the
  // keyboard there when the request comes back, unless the window it holds
  // the keyboard with belongs to the one asked for (a dialog it owns): then
  // it only sets the X input focus on that window. When the X focus never
  // left it (the hidden dialog was never given it), that changes nothing,
  // no focus event follows, and Qt keeps sending every key to the hidden
  // dialog. For the request the hidden window belongs to no other, so the
  // request goes the window manager's way.
  QWindow* owner = hidden ? hidden->transientParent() : nullptr;
  if (owner) hidden->setTransientParent(nullptr);
  window.activateWindow();
  if (owner) hidden->setTransientParent(owner);
}

// ----------------------------------------------------- clipboard, settings

std::string QtPlatform::GetClipboardText() {
  return TextCodec::FromQt(QGuiApplication::clipboard()->text());
}

void QtPlatform::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(TextCodec::ToQt(text));
}

std::string QtPlatform::GetSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& defaultValue) {
  QSettings s(SettingsOrganization, TextCodec::ToQt(app));
  QString k = TextCodec::ToQt(section) + "/" + TextCodec::ToQt(key);
  if (!s.contains(k)) return defaultValue;
  return TextCodec::FromQt(s.value(k).toString());
}

void QtPlatform::SaveSetting(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& value) {
  QSettings s(SettingsOrganization, TextCodec::ToQt(app));
  s.setValue(TextCodec::ToQt(section) + "/" + TextCodec::ToQt(key), TextCodec::ToQt(value));
  s.sync();
}

void QtPlatform::DeleteSetting(const std::string& app, const std::string& section,
                               const std::string& key) {
  QSettings s(SettingsOrganization, TextCodec::ToQt(app));
  s.remove(TextCodec::ToQt(section) + "/" + TextCodec::ToQt(key));
  s.sync();
}

// ----------------------------------------------------------------- printing

namespace {

// Gives to the printer, output and page settings of from (the defaults
// when from is null); a PDF file pdf, when named, takes the place of from's
// output.
void applyPrinterSettings(const QPrinter* from, QPrinter& to, const QString& pdf) {
  if (!pdf.isEmpty()) {
    to.setOutputFormat(QPrinter::PdfFormat);
    to.setOutputFileName(pdf);
  } else if (from && from->outputFormat() == QPrinter::PdfFormat) {
    to.setOutputFormat(QPrinter::PdfFormat);
    to.setOutputFileName(from->outputFileName());
  } else if (from) {
    to.setPrinterName(from->printerName());
  }
  // The page comes after the printer, whose choice resets it.
  if (from) {
    to.setPageLayout(from->pageLayout());
    to.setCopyCount(from->copyCount());
    to.setCollateCopies(from->collateCopies());
    to.setColorMode(from->colorMode());
    to.setDuplex(from->duplex());
    to.setPageOrder(from->pageOrder());
  } else if (!pdf.isEmpty()) {
    to.setPageSize(QPageSize(QPageSize::Letter));
  }
}

// The print dialog without the page range: every printout prints whole.
void limitOptions(QPrintDialog& dlg) {
  dlg.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                 QAbstractPrintDialog::PrintShowPageSize);
}

}  // namespace

void QtPlatform::rememberPrinter(const QPrinter& printer) {
  chosen_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  applyPrinterSettings(&printer, *chosen_, QString());
}

std::unique_ptr<QPrinter> QtPlatform::choosePrinter(const std::string& documentName) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  applyPrinterSettings(chosen_.get(), *printer, TextCodec::PathToQt(PdfOutput));
  printer->setDocName(TextCodec::ToQt(documentName));
  if (!PdfOutput.empty()) return printer;
  QPrintDialog dlg(printer.get(), dialogParent());
  limitOptions(dlg);
  const int answer = runDialog(dlg);
  if (answer != QDialog::Accepted) return nullptr;
  rememberPrinter(*printer);
  return printer;
}

QtPrinter* QtPlatform::startSurface(std::unique_ptr<QPrinter> printer, bool forRun) {
  printer_.reset();  // the previous job's surface ends here
  printer_ = std::make_unique<QtPrinter>(std::move(printer), forRun);
  if (!printer_->IsActive()) {
    printer_.reset();
    MsgBox("The printer could not be started.");
    return nullptr;
  }
  return printer_.get();
}

PrinterSurface* QtPlatform::StartPrintJob(const std::string& documentName) {
  if (runDepth_ > 0) {
    // The run's next sheet, on the printer chosen for the run.
    if (!printer_ || !printer_->StartSheet()) return nullptr;
    return printer_.get();
  }
  std::unique_ptr<QPrinter> printer = choosePrinter(documentName);
  if (!printer) return nullptr;
  return startSurface(std::move(printer), false);
}

bool QtPlatform::BeginPrintRun(const std::string& documentName) {
  if (runDepth_ > 0) {
    ++runDepth_;
    return true;
  }
  std::unique_ptr<QPrinter> printer = choosePrinter(documentName);
  if (!printer || !startSurface(std::move(printer), true)) return false;
  runDepth_ = 1;
  return true;
}

void QtPlatform::EndPrintRun() {
  if (runDepth_ == 0 || --runDepth_ > 0) return;
  if (printer_) printer_->EndRun();
  printer_.reset();
}

bool QtPlatform::SelectPrinter() {
  QPrinter printer(QPrinter::HighResolution);
  applyPrinterSettings(chosen_.get(), printer, QString());
  QPrintDialog dlg(&printer, dialogParent());
  limitOptions(dlg);
  dlg.setWindowTitle("Printer Select");
  // The box chooses the printer; it prints nothing.
  for (auto* box : dlg.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) b->setText("OK");
  const int answer = runDialog(dlg);
  if (answer != QDialog::Accepted) return false;
  rememberPrinter(printer);
  return true;
}

// ------------------------------------------------------ clock, events, text

int64_t QtPlatform::Milliseconds() { return clock_.elapsed(); }

void QtPlatform::DoEvents() {
  qint64 now = clock_.elapsed();
  if (now - lastEvents_ < 30) return;
  lastEvents_ = now;
  QCoreApplication::processEvents();
}

double QtPlatform::TextWidthTwips(const std::string& text, const std::string& fontName,
                                  double points, bool bold) {
  QFont f = QApplication::font();
  if (!fontName.empty()) f.setFamily(TextCodec::ToQt(fontName));
  if (points > 0) f.setPointSizeF(points);
  f.setBold(bold);
  return QFontMetricsF(f).horizontalAdvance(TextCodec::ToQt(text)) * 15.0;
}

double QtPlatform::TextHeightTwips(const std::string& fontName, double points) {
  QFont f = QApplication::font();
  if (!fontName.empty()) f.setFamily(TextCodec::ToQt(fontName));
  if (points > 0) f.setPointSizeF(points);
  return QFontMetricsF(f).height() * 15.0;
}

}  // namespace qmx::ui
