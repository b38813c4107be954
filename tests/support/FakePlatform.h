// A scripted platform for tests: records every message box, answers message
// boxes and file dialogs from queues (the headless default once a queue is
// empty), and can run a hook when a form is shown modally.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/forms/HeadlessPlatform.h"

namespace qmx::test {

class FakePlatform : public HeadlessPlatform {
 public:
  FakePlatform();   // installs itself
  ~FakePlatform() override;  // restores the previous platform

  std::vector<MessageBox> Messages;
  std::deque<MsgResult> Answers;
  // Each entry answers one file dialog: "" cancels, anything else is the name.
  std::deque<std::string> FileAnswers;
  std::vector<FileDialogRequest> FileRequests;
  std::vector<std::string> Shown;  // names of forms shown ("name" or "name (modal)")
  // Runs while a form is shown modally; it should hide the form.
  std::function<void(Form&)> OnModal;
  int DoEventsCalls = 0;
  std::vector<std::string> PopupMenus;  // "form.menu" of each pop-up shown
  bool QuitCalled = false;
  int64_t Clock = 0;  // Milliseconds() returns this
  // Each entry answers one printer choice (a print run's or the printer
  // selection box's): false cancels; true once the queue is empty.
  std::deque<bool> PrinterAnswers;
  // "run: <document>" or "select" for each printer choice asked.
  std::vector<std::string> PrinterRequests;

  MsgResult ShowMessage(const MessageBox& box) override;
  bool OpenFileDialog(const FileDialogRequest& request, std::string& fileName) override;
  bool SaveFileDialog(const FileDialogRequest& request, std::string& fileName) override;
  void ShowForm(Form& form, bool modal) override;
  int64_t Milliseconds() override { return Clock; }
  void DoEvents() override { ++DoEventsCalls; }
  void PopupMenu(Form& form, const std::string& menuName) override;
  void Quit() override { QuitCalled = true; }
  bool BeginPrintRun(const std::string& documentName) override;
  bool SelectPrinter() override;

  // The texts of the recorded messages, in order.
  std::vector<std::string> MessageTexts() const;

 private:
  bool fileAnswer(const FileDialogRequest& request, std::string& fileName);
  bool printerAnswer(const std::string& request);
  Platform* previous_;
};

}  // namespace qmx::test
