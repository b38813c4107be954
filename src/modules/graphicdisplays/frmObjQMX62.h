// The QMX62 pendant: a 4 x 20 display with keys on the master's RS232 port,
// showing QMX60 screens.
//
// The window keeps its screens on the screen icon workspace and a node
// number (saved and printed, never compiled: the block's node word is always
// 64). It writes and reads its section "Begin QMX-62" with the screens'
// blocks nested (saving always writes bus 1), appends its 21-word block
// (type 62) and the screens' records, declares its words and screens,
// checks its screens' names at the make and prints a data sheet.
#pragma once

#include <string>

#include "modules/graphicdisplays/PendantDisplayWindow.h"

namespace qmx {

class frmObjQMX62 : public PendantDisplayWindow {
 public:
  frmObjQMX62();

  void Init() override;
  std::string Data_Save() override;
  // A value line that is not a number throws std::runtime_error.
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  // The pendant has no diagram sheet: the print selection offers none.
  std::string DiagramName() override { return ""; }

 private:
  bool inScreen_ = false;
};

}  // namespace qmx
