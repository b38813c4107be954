// The windows of a project loaded from its text.
#pragma once

#include "project/ModuleWindow.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {

// The first window of class W in a loaded project, nullptr when none.
template <class W>
W* FirstWindow(const LoadResult& r) {
  if (!r.Doc) return nullptr;
  for (const auto& e : r.Doc->colIcons)
    if (auto* w = dynamic_cast<W*>(e.Window.get())) return w;
  return nullptr;
}

}  // namespace qmx::test
