// The About window: the controller model of the current project type, the
// tool's version and the BIOS version the tool goes with. A fixed modal
// dialog that OK closes; every opening starts from a fresh window.
#pragma once

#include <string>

#include "base/forms/Form.h"

namespace qmx {

class frmAbout : public Form {
 public:
  frmAbout();

  // "QMX 707" for type 7, "QMX 710" for type 101, "QMX 10" for any other.
  static std::string ModelCaption(int qmx);

  // Sets the model caption and both version texts.
  void SetVersions(int qmx, const std::string& toolVersion, const std::string& biosVersion);

  // The OK button: hides the window, which ends its modal display.
  void OK_Click();

  Control& Image1;
  Control& Label1;
  Control& Label2;
  Control& ToolVer;
  Control& Label7;
  Control& BiosVer;
  Control& Label3;
  Control& Label4;
  Control& OK;
};

}  // namespace qmx
