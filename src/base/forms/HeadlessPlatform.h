// The platform without a desktop: messages go to standard error and take the
// first button's answer, file dialogs are cancelled, forms only change their
// Visible flag, the clipboard and the settings live in memory, printing is
// recorded and every printer choice takes the default printer. Serves
// headless makes and is the base of the tests' fake.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/forms/Platform.h"
#include "base/forms/RecordingPrinter.h"

namespace qmx {

class HeadlessPlatform : public Platform {
 public:
  bool EchoMessages = true;  // write message texts to standard error

  MsgResult ShowMessage(const MessageBox& box) override;
  bool OpenFileDialog(const FileDialogRequest& request, std::string& fileName) override;
  bool SaveFileDialog(const FileDialogRequest& request, std::string& fileName) override;
  void ShowForm(Form& form, bool modal) override;
  void HideForm(Form& form) override;
  std::string GetClipboardText() override { return clipboard_; }
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string GetSetting(const std::string& app, const std::string& section,
                         const std::string& key, const std::string& defaultValue = "") override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  void DeleteSetting(const std::string& app, const std::string& section,
                     const std::string& key) override;
  PrinterSurface* StartPrintJob(const std::string& documentName) override;
  bool BeginPrintRun(const std::string& documentName) override;
  void EndPrintRun() override;
  bool SelectPrinter() override { return true; }
  int64_t Milliseconds() override;
  void DoEvents() override {}

  // The jobs of the last print run, or the last job printed outside a run,
  // in order, for inspection.
  const std::vector<std::unique_ptr<RecordingPrinter>>& PrintJobs() const { return jobs_; }
  // The last print job.
  RecordingPrinter* LastPrintJob() { return jobs_.empty() ? nullptr : jobs_.back().get(); }
  // The number of print runs begun (a run inside another not counted).
  int PrintRuns = 0;

 protected:
  static MsgResult defaultAnswer(MsgButtons buttons);

  std::string clipboard_;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> settings_;
  std::vector<std::unique_ptr<RecordingPrinter>> jobs_;
  int runDepth_ = 0;
};

}  // namespace qmx
