// The platform services on Qt: message boxes, file dialogs, the windows of
// forms (generic FormWindow or a window registered in ViewRegistry; every
// one belongs to the main window and stays above it; a window centred on
// its owner is centred at every opening; showing an open window brings it
// to the front; modal shows run an event loop until the
// form is hidden; the close box runs Form::Unload; Form_Deactivate runs when
// another form's window becomes the active one; the keyboard goes back to
// the window the user was in when a window or dialog of the tool closes),
// clipboard, settings in
// QSettings, printing with QPainter on a QPrinter (the printer chosen in the
// printer selection box or the print dialog, asked once a print run; or a
// PDF file without dialog when PdfOutput or the environment variable
// QMX_PRINT_PDF names one), a stopwatch and DoEvents (pending events at most
// every 30 ms).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/forms/Platform.h"

class QDialog;
class QPrinter;
class QWidget;
class QWindow;

namespace qmx::ui {

class FormView;
class QtPrinter;

class QtPlatform : public QObject, public Platform {
  Q_OBJECT
 public:
  // Needs a QApplication. Installs itself as the platform; the destructor
  // puts the previous one back.
  QtPlatform();
  ~QtPlatform() override;

  // Title of message boxes that have none of their own.
  std::string ApplicationTitle = "Corvane 700 Programming Tool";
  // Organisation under which QSettings keeps the settings of each
  // application name.
  QString SettingsOrganization = "Corvane";
  // When not empty, print jobs are written to this PDF file without a print
  // dialog (the jobs of a print run together, one after another), on the
  // page chosen in the printer selection box or else on a Letter page.
  // Starts as the environment variable QMX_PRINT_PDF.
  std::string PdfOutput;

  // The main window: owner of dialogs and of the other forms' windows.
  void SetMainWindow(QWidget* window) { main_ = window; }
  QWidget* MainWindow() const { return main_; }
  // Makes a window created elsewhere (not owned here) the window of a form.
  void AttachWindow(Form& form, QWidget* window);
  // The window showing a form, and its generic view (nullptr if none).
  QWidget* WindowOf(const Form& form) const;
  // The form a window shows (nullptr if it shows none).
  Form* FormOf(const QWidget* window) const;
  FormView* ViewOf(const Form& form) const;

  MsgResult ShowMessage(const MessageBox& box) override;
  bool OpenFileDialog(const FileDialogRequest& request, std::string& fileName) override;
  bool SaveFileDialog(const FileDialogRequest& request, std::string& fileName) override;
  void ShowForm(Form& form, bool modal) override;
  void HideForm(Form& form) override;
  void FormChanged(Form& form) override;
  void TakeTyped(Form& form) override;
  void KeepInSight(Form& form) override;
  void FormDestroyed(Form& form) override;
  void PopupMenu(Form& form, const std::string& menuName) override;
  void Quit() override;
  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  std::string GetSetting(const std::string& app, const std::string& section,
                         const std::string& key, const std::string& defaultValue = "") override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  void DeleteSetting(const std::string& app, const std::string& section,
                     const std::string& key) override;
  PrinterSurface* StartPrintJob(const std::string& documentName) override;
  bool BeginPrintRun(const std::string& documentName) override;
  void EndPrintRun() override;
  bool SelectPrinter() override;
  int64_t Milliseconds() override;
  void DoEvents() override;
  double TextWidthTwips(const std::string& text, const std::string& fontName, double points,
                        bool bold) override;
  double TextHeightTwips(const std::string& fontName, double points) override;

  // "Desc|*.ext|Desc2|*.a;*.b" -> Qt name filters, matching either letter
  // case of each pattern.
  static QStringList NameFilters(const std::string& filter);

 signals:
  // A form is being destroyed: custom views drop their pointer to it.
  void formDestroyed(qmx::Form* form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A form's window lost the user to another window of the tool's forms:
  // the form's Form_Deactivate runs.
  void deactivated(QObject* window);
  // The keyboard after a window of the tool closes. A window system gives
  // it to another window, but not always: a window asked to become active
  // and hidden again before the answer came back (the progress window of a
  // load, shown at every step and hidden at its end) is given the keyboard
  // by Qt when the answer comes, after the hide, and every key goes to the
  // hidden window; as the window system's own focus never moved, no event
  // of it puts that right. Offscreen nothing gives the keyboard back at
  // all. So whenever the keyboard is with a hidden window, or a window or
  // file or print dialog of the tool closes, the platform gives it back to
  // the window the user was in last (the modal dialog still open, else the
  // window shown or given the keyboard last, else the main window), once
  // the events of the close have run.
  void focusWindowChanged(QWindow* window);
  // Makes a window the latest the user was given (shown or given the
  // keyboard).
  void remember(QWidget* window);
  // Gives the keyboard back once the events now pending have run.
  void keyboardBack();
  // Runs a file, print or message dialog, then gives the keyboard back;
  // the dialog's answer.
  int runDialog(QDialog& dialog);
  void giveKeyboardBack();
  // Gives window the keyboard while Qt holds it with hidden, a window no
  // longer shown (or with no window when hidden is null).
  void activateOver(QWidget& window, QWindow* hidden);
  struct WindowRecord;
  std::shared_ptr<WindowRecord> ensureWindow(Form& form);
  std::shared_ptr<WindowRecord> recordOf(const Form& form) const;
  std::shared_ptr<WindowRecord> recordOfWindow(QObject* window) const;
  void applyWindowState(WindowRecord& rec);
  // Makes a form's window one that belongs to the main window: a window
  // manager keeps it above the main window (owned dialog-type window).
  void adopt(QWidget* window);
  void place(WindowRecord& rec);
  QWidget* dialogParent() const;
  bool fileDialog(const FileDialogRequest& request, std::string& fileName, bool save);
  // A printer for a document: the chosen printer's settings, writing to
  // PdfOutput when that is set, else confirmed in the print dialog; nullptr
  // when the user cancelled.
  std::unique_ptr<QPrinter> choosePrinter(const std::string& documentName);
  // Keeps the settings of printer for the prints that follow.
  void rememberPrinter(const QPrinter& printer);
  // Starts drawing on printer; nullptr (after telling the user) when it
  // cannot start.
  QtPrinter* startSurface(std::unique_ptr<QPrinter> printer, bool forRun);

  Platform* previous_;
  QPointer<QWidget> main_;
  std::map<const Form*, std::shared_ptr<WindowRecord>> windows_;
  QElapsedTimer clock_;
  qint64 lastEvents_ = -1000;
  std::unique_ptr<QtPrinter> printer_;
  // The printer and settings last chosen (printer selection box or print
  // dialog); null until the user chose one.
  std::unique_ptr<QPrinter> chosen_;
  int runDepth_ = 0;
  std::vector<QPointer<QWidget>> doomed_;  // windows of destroyed forms
  // The windows shown or given the keyboard, the latest last.
  std::vector<QPointer<QWidget>> keyboardHistory_;
  bool keyboardBackPending_ = false;
};

}  // namespace qmx::ui
