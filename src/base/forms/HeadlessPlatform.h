// The platform without a desktop: messages go to standard error and take the
// first button's answer, file dialogs are cancelled, forms only change their
// Visible flag, the clipboard and the settings live in memory, printing is
// recorded. Serves headless makes and is the base of the tests' fake.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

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
  int64_t Milliseconds() override;
  void DoEvents() override {}

  // The last print job, for inspection.
  RecordingPrinter* LastPrintJob() { return printer_.get(); }

 protected:
  static MsgResult defaultAnswer(MsgButtons buttons);

  std::string clipboard_;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> settings_;
  std::unique_ptr<RecordingPrinter> printer_;
};

}  // namespace qmx
