// Shared set-up for the J1939 tests: the fixtures, a scripted platform, and
// a J1939 window of a project of a chosen type read from a section text as
// the project loader reads it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "FileText.h"
#include "RecordLines.h"
#include "modules/comms/clsQMX80.h"
#include "modules/comms/frmObjQMX80.h"
#include "project/Project.h"

namespace qmx::test {

inline std::string J1939Fixture(const std::string& name) {
  return FixtureText("j1939", name);
}

// The example message "Speed": a send message on PGN 61444 tied to source
// 255, disabled, two data bytes of which the first is named, and a stale
// name and default at byte 5 from an earlier, longer setting.
inline void MakeSpeed(clsQMX80& r) {
  r.MyName = "Speed";
  r.Top = 360;
  r.Left = 1200;
  r.Control = 1;
  r.MaxTime = 25;
  r.PDUFormat = 240;
  r.PDUSpecific = 4;
  r.SpecSrc = 255;
  r.SelDisable = 1;
  r.Priority = 6;
  r.DataLength = 2;
  r.DataName[0] = "Lo";
  r.DataDefault[0] = 10;
  r.DataDefault[1] = 20;
  r.DataName[5] = "Old";
  r.DataDefault[5] = 7;
}

// A J1939 window in a project of the given type, initialised as the
// project window does it.
struct J1939Project {
  explicit J1939Project(ProjectType type = ProjectType::Qmx710) {
    doc.Type = type;
    window = std::make_shared<frmObjQMX80>();
    window->SetDoc(&doc);
    window->Init();
    window->MyName = clsQMX80::ModuleWord(type);
  }
  ~J1939Project() {
    if (window->IsLoaded()) window->Unload(1);
  }
  // Reads a section text into the window, line by line.
  void Load(const std::string& section) { LoadBlock(*window, section); }
  Project doc;
  std::shared_ptr<frmObjQMX80> window;
};

}  // namespace qmx::test
