// qmxmake [--listings] [--stamp "MM/D/YYYY H:MM:SS"] FILE.QMX
//
// Loads the project file into a project document, runs the make with no
// window and no dialog and writes the files the tool's make writes (the
// .BAK, the project file with the new checksums, .PGM, .MEM and with
// --listings the .ASM, .SRC, .HDR, .MAP and .OBJ listings; a make that
// stops writes what MakeDriver says it writes at that stop). The project
// file is written once, not twice (MakeDriver::DeferFirstSave). --stamp
// fixes the compile stamp, so that runs can be compared byte for byte; a
// stamp that is no date and time is refused before anything is read or
// written.
// Exits 0 on success; otherwise writes the error text to standard error
// (a compile error with its statement and where the tool lands on it, as
// MakeResult::Where gives them) and exits 1 (2 for a bad command line or a
// file that cannot be loaded).
// What a loaded file holds that the project leaves out (a section of a kind
// the tool does not know, a section it does not read) is written to
// standard error before the make.
#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/forms/HeadlessPlatform.h"
#include "base/text/HeapTuning.h"
#include "base/text/TextConv.h"
#include "project/MakeObserver.h"
#include "project/Project.h"
#include "workspace/MakeDriver.h"
#include "workspace/ProjectLoader.h"

namespace {

// The headless platform, keeping the messages instead of echoing them.
class HarnessPlatform : public qmx::HeadlessPlatform {
 public:
  HarnessPlatform() { EchoMessages = false; }
  qmx::MsgResult ShowMessage(const qmx::MessageBox& box) override {
    Messages.push_back(box.Text);
    return HeadlessPlatform::ShowMessage(box);
  }
  std::vector<std::string> Messages;
};

int usage() {
  std::cerr << "usage: qmxmake [--listings] [--stamp \"MM/D/YYYY H:MM:SS\"] FILE.QMX\n";
  return 2;
}

// The messages the make showed, then the result's own message unless it was
// one of them, each as a message box shows its text.
void printMessages(const HarnessPlatform& p, const std::string& result) {
  const std::string also = qmx::TextConv::ShownMessage(result);
  bool shown = false;
  for (const std::string& m : p.Messages) {
    std::cerr << m << "\n";
    if (m == also) shown = true;
  }
  if (!also.empty() && !shown) std::cerr << also << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  qmx::TuneHeap();
  // A write beyond the file-size limit fails and is reported like any
  // failed write, rather than ending the process with SIGXFSZ.
  std::signal(SIGXFSZ, SIG_IGN);
  bool listings = false;
  bool fixedStamp = false;
  std::tm stamp{};
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--listings") {
      listings = true;
    } else if (a == "--stamp" && i + 1 < argc) {
      // The stamp goes into the project file and the memory image as it is
      // written: it must be a date and time the make could have taken.
      const std::string given = argv[++i];
      if (!qmx::MakeDriver::Read_Compile_Stamp(given, stamp)) {
        std::cerr << "The stamp \"" << qmx::TextConv::ShownMessage(given)
                  << "\" is no date and time: give the month, day, year, hour, minutes and seconds as "
                     "a make writes them, MM/D/YYYY H:MM:SS (03/7/2024 9:05:07). Nothing was made.\n";
        return 2;
      }
      fixedStamp = true;
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else if (file.empty()) {
      file = a;
    } else {
      return usage();
    }
  }
  if (file.empty()) return usage();
  if (!std::filesystem::exists(file)) {
    std::cerr << "The file " << file << " does not exist.\n";
    return 2;
  }

  HarnessPlatform platform;
  qmx::SetPlatform(&platform);
  int rc = 0;
  {
    std::error_code ec;
    std::filesystem::path path(file);
    if (path.is_relative()) path = std::filesystem::current_path(ec) / path;
    qmx::Project project;
    const qmx::LoadResult loaded = qmx::ProjectLoader::Open(project, path.lexically_normal().string());
    if (loaded.Status != qmx::LoadStatus::Loaded) {
      printMessages(platform, loaded.Message.empty() ? "The file " + file + " could not be loaded."
                                                     : loaded.Message);
      rc = 2;
    } else {
      // What the loaded project leaves out of the file is told before the
      // make, which makes the project without it.
      if (!loaded.Notice.empty()) std::cerr << loaded.Notice << "\n";
      platform.Messages.clear();
      project.ListingsOn = listings;
      qmx::MakeObserver quiet;  // reports nowhere: the result says how it ended
      qmx::MakeDriver maker(project, quiet);
      if (fixedStamp) maker.Now = [stamp] { return stamp; };
      // No window here that a user could edit, and nothing else saves the
      // project while the make runs.
      maker.SecondSaveFromFirst = true;
      maker.DeferFirstSave = true;
      const qmx::MakeResult result = maker.Run();
      if (!result.Ok()) {
        // A compile error as the tool shows it: the message, the statement
        // and where the tool lands on it.
        printMessages(platform, (result.Message.empty() ? std::string("The make failed.") : result.Message) +
                                    (result.Where.empty() ? "" : "\r\n" + result.Where));
        rc = 1;
      }
    }
  }
  qmx::SetPlatform(nullptr);
  return rc;
}
