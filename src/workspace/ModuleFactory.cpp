/*
 * Makes the window object for a module kind, one class per kind or group of kinds. Several
 * expansion kinds share one class, which gets the kind in its constructor so it can tell them
 * apart. Expansion windows also get a MasterProgramName callback that reads the program name of
 * their project's master. A value that matches no case falls through the switch to an
 * invalid_argument exception that gives the kind's number.
 */
#include "workspace/ModuleFactory.h"

#include <stdexcept>
#include <string>

#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "modules/comms/frmObjNMEA.h"
#include "modules/comms/frmObjQMX70.h"
#include "modules/comms/frmObjQMX80.h"
#include "modules/comms/frmObjQMX90.h"
#include "modules/expansion/frmObjQMX10to10.h"
#include "modules/expansion/frmObjQMX21.h"
#include "modules/expansion/frmObjQMX41.h"
#include "modules/expansion/frmObjQMX750.h"
#include "modules/graphicdisplays/frmObjQMX64.h"
#include "modules/graphicdisplays/frmObjQMX61.h"
#include "modules/graphicdisplays/frmObjQMX62.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/master/frmObjQMX99.h"
#include "modules/textdisplays/frmObjQMX60.h"
#include "modules/textdisplays/frmObjQMX65.h"
#include "modules/textdisplays/frmObjQMX66.h"
#include "project/ModuleWindow.h"
#include "project/Project.h"

namespace qmx {

namespace {

// An expansion module's sheets show the program name of its project's
// master.
std::shared_ptr<ModuleWindow> expansion(std::shared_ptr<ExpansionModule> window) {
  // The lambda keeps a plain pointer, not the shared_ptr. It is stored in the window itself, so
  // capturing the shared_ptr would keep the window alive through its own member.
  const ExpansionModule* self = window.get();
  window->MasterProgramName = [self] {
    // The master is looked up on every call, so a master added or replaced after the window was
    // made is still found. When there is no master, or the master is not a frmObjQMX10, the result
    // is an empty name.
    const auto* master = dynamic_cast<const frmObjQMX10*>(self->Doc().Master());
    return master ? master->ProgramName : std::string();
  };
  return window;
}

}  // namespace

// Every module kind returns its own window class; a value outside the kinds
// is a programming error.
std::shared_ptr<ModuleWindow> CreateModuleWindow(ModuleKind kind) {
  // The switch has no default, so the compiler can warn about an unhandled kind; any other value
  // goes on to the throw below.
  switch (kind) {
    case ModuleKind::Master: return std::make_shared<frmObjQMX10>();
    case ModuleKind::QMX99: return std::make_shared<frmObjQMX99>();
    case ModuleKind::Always: return std::make_shared<frmObjAlwaysBubble>();
    case ModuleKind::LogicSeq: return std::make_shared<frmObjLogicSeq>();
    case ModuleKind::QMX60: return std::make_shared<frmObjQMX60>();
    case ModuleKind::QMX65: return std::make_shared<frmObjQMX65>();
    case ModuleKind::QMX66: return std::make_shared<frmObjQMX66>();
    case ModuleKind::QMX70: return std::make_shared<frmObjQMX70>();
    case ModuleKind::QMX80: return std::make_shared<frmObjQMX80>();
    case ModuleKind::RS232: return std::make_shared<frmObjNMEA>();
    case ModuleKind::DeviceNet: return std::make_shared<frmObjQMX90>();
    case ModuleKind::QMX61: return std::make_shared<frmObjQMX61>();
    case ModuleKind::QMX62: return std::make_shared<frmObjQMX62>();
    case ModuleKind::Link: return expansion(std::make_shared<frmObjQMX10to10>());
    // These three kinds share frmObjQMX21, which keeps the kind it was given.
    case ModuleKind::QMX721:
    case ModuleKind::QMX722:
    case ModuleKind::QMX725: return expansion(std::make_shared<frmObjQMX21>(kind));
    // These two kinds share frmObjQMX41 in the same way.
    case ModuleKind::QMX741:
    case ModuleKind::QMX745: return expansion(std::make_shared<frmObjQMX41>(kind));
    case ModuleKind::QMX750: return expansion(std::make_shared<frmObjQMX750>());
    case ModuleKind::GraphicalDisplay: return std::make_shared<frmObjQMX64>();
  }
  // For example, static_cast<ModuleKind>(99) gives "no window class for module kind 99".
  throw std::invalid_argument("no window class for module kind " +
                              std::to_string(static_cast<int>(kind)));
}

}  // namespace qmx
