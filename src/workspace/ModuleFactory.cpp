#include "workspace/ModuleFactory.h"

#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "modules/comms/frmObjQMX70.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/master/frmObjQMX99.h"
#include "project/ModuleWindow.h"
#include "workspace/StandInModule.h"

namespace qmx {

// Each module kind's own window class replaces its stand-in here: move the
// kind's case out of the list below to a line of its own that returns the
// class, e.g. `case ModuleKind::QMX60: return std::make_shared<frmObjQMX60>();`.
std::shared_ptr<ModuleWindow> CreateModuleWindow(ModuleKind kind) {
  switch (kind) {
    case ModuleKind::Master: return std::make_shared<frmObjQMX10>();
    case ModuleKind::QMX99: return std::make_shared<frmObjQMX99>();
    case ModuleKind::Always: return std::make_shared<frmObjAlwaysBubble>();
    case ModuleKind::LogicSeq: return std::make_shared<frmObjLogicSeq>();
    case ModuleKind::QMX70: return std::make_shared<frmObjQMX70>();
    // Kinds still served by a stand-in that keeps their section text.
    case ModuleKind::QMX60:
    case ModuleKind::QMX65:
    case ModuleKind::QMX66:
    case ModuleKind::QMX80:
    case ModuleKind::RS232:
    case ModuleKind::QMX61:
    case ModuleKind::QMX62:
    case ModuleKind::GraphicalDisplay:
    case ModuleKind::DeviceNet:
    case ModuleKind::Link:
    case ModuleKind::QMX721:
    case ModuleKind::QMX722:
    case ModuleKind::QMX725:
    case ModuleKind::QMX741:
    case ModuleKind::QMX745:
    case ModuleKind::QMX750:
      break;
  }
  return std::make_shared<StandInModule>(kind);
}

}  // namespace qmx
