// The one function that makes a module window object of a kind.
//
// A module kind whose window class is not built yet is served by a
// StandInModule that keeps its section text. Replacing it is one line in
// CreateModuleWindow (ModuleFactory.cpp): return the kind's own class.
#pragma once

#include <memory>

#include "project/ModuleKind.h"

namespace qmx {

class ModuleWindow;

// A new window object of the kind.
std::shared_ptr<ModuleWindow> CreateModuleWindow(ModuleKind kind);

}  // namespace qmx
