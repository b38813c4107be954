// File steps that name and count themselves and can make one step fail, for
// tests of what a save or a make leaves on disk when writing fails.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "project/ProjectFiles.h"

namespace qmx::test {

class FaultyFiles : public FileOps {
 public:
  // Every write, flush, keep-aside and rename step, in order: "write
  // PROJ.MEM" (its temporary file), "flush PROJ.BAK" (a temporary file
  // flushed apart from its writing), "keep PROJ.MEM" (the replaced file set aside),
  // "rename PROJ.MEM" (a file put in place or put back).
  std::vector<std::string> Steps;
  // The 1-based number of the step that fails (0: none fails), or a step
  // name that fails the first time it comes.
  int FailAt = 0;
  std::string FailStep;
  // The failure that step gives.
  FileError Fault{61, "Disk full"};
  bool Failed = false;
  // The files written with a flush to disk, by their target's name.
  std::vector<std::string> Synced;
  // A slow disk: how long a flush apart from its writing takes.
  std::chrono::milliseconds FlushDelay{0};

  FileError WriteNew(const std::string& path, const std::string& data, const std::string& modeOf,
                     bool sync) override {
    if (fails("write " + ProjectFiles::FilePart(modeOf))) return Fault;
    if (sync) Synced.push_back(ProjectFiles::FilePart(modeOf));
    return FileOps::WriteNew(path, data, modeOf, sync);
  }
  FileError Flush(const std::string& path, const std::string& target) override {
    std::this_thread::sleep_for(FlushDelay);
    if (fails("flush " + ProjectFiles::FilePart(target))) return Fault;
    Synced.push_back(ProjectFiles::FilePart(target));
    return FileOps::Flush(path, target);
  }
  FileError Link(const std::string& from, const std::string& to) override {
    if (fails("keep " + ProjectFiles::FilePart(from))) return Fault;
    return FileOps::Link(from, to);
  }
  FileError Rename(const std::string& from, const std::string& to) override {
    if (fails("rename " + ProjectFiles::FilePart(to))) return Fault;
    return FileOps::Rename(from, to);
  }

 private:
  bool fails(const std::string& step) {
    Steps.push_back(step);
    const bool now = !Failed && ((FailAt > 0 && static_cast<int>(Steps.size()) == FailAt) ||
                                 (!FailStep.empty() && step == FailStep));
    if (now) Failed = true;
    return now;
  }
};

}  // namespace qmx::test
