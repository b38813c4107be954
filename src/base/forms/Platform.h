// The services the tool takes from the desktop: message boxes, file dialogs,
// showing forms, clipboard, per-user settings, the printer, a stopwatch and
// letting pending events run. Core code reaches them through platform();
// the Qt layer installs the real implementation at start, tests a FakePlatform.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmx {

class Form;
class PrinterSurface;

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgResult { OK, Cancel, Yes, No };

// One message box: the text, its buttons, an optional title ("" means the
// application's own title) and icon.
struct MessageBox {
  std::string Text;
  MsgButtons Buttons = MsgButtons::OK;
  std::string Title;
  MsgIcon Icon = MsgIcon::None;
};

// An open or save file dialog. Filter uses the "Description|*.ext|..." form;
// FileName is the initial name on the way in.
struct FileDialogRequest {
  std::string Title;
  std::string Filter;
  std::string InitialDir;
  std::string FileName;
  std::string DefaultExt;
  int FilterIndex = 1;
};

class Platform {
 public:
  virtual ~Platform() = default;

  virtual MsgResult ShowMessage(const MessageBox& box) = 0;
  // Every message box of the tool: its text is shown whole, each control
  // character of a quoted name or line as its code ("[0x00]"), the message's
  // own CR LF line breaks kept (TextConv::ShownMessage), so that a NUL
  // cannot cut it and a stray line end cannot break it.
  MsgResult MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                   const std::string& title = "", MsgIcon icon = MsgIcon::None);

  // Returns false when the user cancelled; fileName receives the chosen path.
  virtual bool OpenFileDialog(const FileDialogRequest& request, std::string& fileName) = 0;
  virtual bool SaveFileDialog(const FileDialogRequest& request, std::string& fileName) = 0;

  // Shows a form. A modal show returns once the form is hidden again.
  virtual void ShowForm(Form& form, bool modal) = 0;
  virtual void HideForm(Form& form) = 0;
  // A form's state changed from code: refresh any view of it.
  virtual void FormChanged(Form& form) { (void)form; }
  // What the user typed into the box of a shown form that has its focus,
  // and not yet left, reaches the box's control (a number box takes the
  // value typed), as it does when the box is left; no event is raised.
  virtual void TakeTyped(Form& form) { (void)form; }
  // A form object is about to be destroyed: drop any view of it.
  virtual void FormDestroyed(Form& form) { (void)form; }
  // Moves a shown form's window, where the tool's other windows (those
  // opened since, above all the one that has the keyboard) would cover it,
  // to the nearest place on the screen that they leave in sight (where
  // they leave none, clear at least of the text selected in the box that
  // has the keyboard), and puts it above them; the keyboard stays where it
  // is.
  virtual void KeepInSight(Form& form) { (void)form; }
  // Shows the items of a hidden top-level menu of the form as a pop-up menu
  // at the mouse pointer; returns when it closes (after the chosen item's
  // handler ran).
  virtual void PopupMenu(Form& form, const std::string& menuName) {
    (void)form;
    (void)menuName;
  }
  // Ends the tool once the current event has been handled.
  virtual void Quit() {}

  virtual std::string GetClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  virtual std::string GetSetting(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& defaultValue = "") = 0;
  virtual void SaveSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& value) = 0;
  virtual void DeleteSetting(const std::string& app, const std::string& section,
                             const std::string& key) = 0;

  // Starts a print job; returns nullptr when the user cancelled the print
  // dialog. The surface lives until EndDoc or KillDoc has been called on it
  // and the next job starts. Inside a print run the job asks nothing: it is
  // the run's next sheet, starting on a new page of the run's document.
  virtual PrinterSurface* StartPrintJob(const std::string& documentName) = 0;

  // A print run: the jobs started until EndPrintRun go to one printer, chosen
  // once here, and make one document, each job on pages of its own. False
  // when the user cancelled the choice; EndPrintRun is then not called. A run
  // begun inside another joins it.
  virtual bool BeginPrintRun(const std::string& documentName) = 0;
  virtual void EndPrintRun() = 0;
  // Opens the desktop's printer selection box; the printer and settings
  // chosen there serve the prints that follow. False when cancelled.
  virtual bool SelectPrinter() = 0;

  // Milliseconds from an arbitrary start, for timing.
  virtual int64_t Milliseconds() = 0;

  // Lets pending user-interface events run.
  virtual void DoEvents() = 0;

  // The size in twips of one line of text in a font (size in points, "" for
  // the default face), for controls that size themselves to their caption.
  // Without a desktop this is an estimate.
  virtual double TextWidthTwips(const std::string& text, const std::string& fontName,
                                double points, bool bold);
  virtual double TextHeightTwips(const std::string& fontName, double points);
};

// A print run for the length of a scope: begun on construction, ended on
// destruction when it began.
class PrintRun {
 public:
  explicit PrintRun(const std::string& documentName);
  ~PrintRun();
  PrintRun(const PrintRun&) = delete;
  PrintRun& operator=(const PrintRun&) = delete;
  // False when the user cancelled the printer choice.
  explicit operator bool() const { return begun_; }

 private:
  Platform& platform_;
  bool begun_;
};

// The installed platform. Before any is installed a HeadlessPlatform (no
// windows; messages to standard error, answered with their default) serves.
Platform& platform();
// Installs p (not owned) and returns the previous one; nullptr restores the
// headless default.
Platform* SetPlatform(Platform* p);

}  // namespace qmx
