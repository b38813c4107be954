/*
 * Answers the platform's calls without a desktop. Message boxes echo their text to standard error
 * and return the first button's answer, and file dialogs report a cancel. Showing or hiding a form
 * only sets its Visible flag, and settings live in a map keyed by app, section and key. Print jobs
 * are RecordingPrinters kept in jobs_, and runDepth_ decides whether a new job replaces the
 * earlier ones or adds to the current run.
 */
#include "base/forms/HeadlessPlatform.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "base/forms/Form.h"

namespace qmx {

// OK for OK and OKCancel, Yes for YesNo and YesNoCancel; the return after the switch covers a
// value outside the enum.
MsgResult HeadlessPlatform::defaultAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel:
      return MsgResult::OK;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
      return MsgResult::Yes;
  }
  return MsgResult::OK;
}

MsgResult HeadlessPlatform::ShowMessage(const MessageBox& box) {
  if (EchoMessages) std::cerr << box.Text << "\n";
  return defaultAnswer(box.Buttons);
}

// Both dialogs act as cancelled and never touch fileName.
bool HeadlessPlatform::OpenFileDialog(const FileDialogRequest&, std::string&) { return false; }
bool HeadlessPlatform::SaveFileDialog(const FileDialogRequest&, std::string&) { return false; }

void HeadlessPlatform::ShowForm(Form& form, bool) { form.Visible = true; }
void HeadlessPlatform::HideForm(Form& form) { form.Visible = false; }

std::string HeadlessPlatform::GetSetting(const std::string& app, const std::string& section,
                                         const std::string& key,
                                         const std::string& defaultValue) {
  // Reading stores nothing; a key never saved gives defaultValue.
  auto it = settings_.find({app, section, key});
  return it == settings_.end() ? defaultValue : it->second;
}

void HeadlessPlatform::SaveSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& value) {
  settings_[{app, section, key}] = value;
}

void HeadlessPlatform::DeleteSetting(const std::string& app, const std::string& section,
                                     const std::string& key) {
  settings_.erase({app, section, key});
}

PrinterSurface* HeadlessPlatform::StartPrintJob(const std::string&) {
  // Outside a run, each job drops the earlier ones, so PrintJobs holds only this one; inside a
  // run, jobs add up.
  if (runDepth_ == 0) jobs_.clear();
  jobs_.push_back(std::make_unique<RecordingPrinter>());
  return jobs_.back().get();
}

bool HeadlessPlatform::BeginPrintRun(const std::string&) {
  // Only the outermost begin counts a run and clears the jobs; a nested begin only deepens
  // runDepth_. There is no printer choice to cancel, so it returns true.
  if (runDepth_++ == 0) {
    ++PrintRuns;
    jobs_.clear();
  }
  return true;
}

void HeadlessPlatform::EndPrintRun() {
  // An end without a begin leaves runDepth_ at zero rather than below it.
  if (runDepth_ > 0) --runDepth_;
}

int64_t HeadlessPlatform::Milliseconds() {
  // The compiler and the assembler read the clock once a line to decide
  // when to yield (every 30 ms): the coarse monotonic clock (a few
  // milliseconds' resolution) is read from memory the kernel keeps, far
  // cheaper than the precise one.
#if defined(CLOCK_MONOTONIC_COARSE)
  timespec t{};
  // For example, 5 s and 250000000 ns read 5250; if the call fails, steady_clock serves instead.
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0)
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
#endif
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace qmx
