#include "FakePlatform.h"

#include "base/forms/Form.h"

namespace qmx::test {

FakePlatform::FakePlatform() {
  EchoMessages = false;
  previous_ = SetPlatform(this);
}

FakePlatform::~FakePlatform() { SetPlatform(previous_); }

MsgResult FakePlatform::ShowMessage(const MessageBox& box) {
  Messages.push_back(box);
  if (Answers.empty()) return defaultAnswer(box.Buttons);
  MsgResult r = Answers.front();
  Answers.pop_front();
  return r;
}

bool FakePlatform::fileAnswer(const FileDialogRequest& request, std::string& fileName) {
  FileRequests.push_back(request);
  if (FileAnswers.empty()) return false;
  std::string a = FileAnswers.front();
  FileAnswers.pop_front();
  if (a.empty()) return false;
  fileName = a;
  return true;
}

bool FakePlatform::OpenFileDialog(const FileDialogRequest& r, std::string& f) { return fileAnswer(r, f); }
bool FakePlatform::SaveFileDialog(const FileDialogRequest& r, std::string& f) { return fileAnswer(r, f); }

void FakePlatform::ShowForm(Form& form, bool modal) {
  Shown.push_back(modal ? form.Name() + " (modal)" : form.Name());
  form.Visible = true;
  if (modal && OnModal) OnModal(form);
}

bool FakePlatform::printerAnswer(const std::string& request) {
  PrinterRequests.push_back(request);
  if (PrinterAnswers.empty()) return true;
  const bool a = PrinterAnswers.front();
  PrinterAnswers.pop_front();
  return a;
}

bool FakePlatform::BeginPrintRun(const std::string& documentName) {
  // A run inside another asks nothing.
  if (runDepth_ == 0 && !printerAnswer("run: " + documentName)) return false;
  return HeadlessPlatform::BeginPrintRun(documentName);
}

bool FakePlatform::SelectPrinter() { return printerAnswer("select"); }

void FakePlatform::PopupMenu(Form& form, const std::string& menuName) {
  PopupMenus.push_back(form.Name() + "." + menuName);
}

std::vector<std::string> FakePlatform::MessageTexts() const {
  std::vector<std::string> out;
  for (const auto& m : Messages) out.push_back(m.Text);
  return out;
}

}  // namespace qmx::test
