// The one function that makes a module window object of a kind: each kind's
// line in CreateModuleWindow (ModuleFactory.cpp) returns its window class.
#pragma once

#include <memory>

#include "project/ModuleKind.h"

namespace qmx {

class ModuleWindow;

// A new window object of the kind.
std::shared_ptr<ModuleWindow> CreateModuleWindow(ModuleKind kind);

}  // namespace qmx
