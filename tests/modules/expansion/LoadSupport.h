// Loading whole project files with expansion sections through the project
// loader, as the tool reads them.
#pragma once

#include <string>

#include "ExpansionTestSupport.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx::test {

// The new project's text with sections appended.
inline std::string ProjectWith(const std::string& sections) {
  return frmProject::NewProjectTemplate() + sections;
}

// The 1-based number of the first line of text that is line.
inline int LineNumberOf(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = CrLfLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i) + 1;
  return -1;
}

inline LoadResult LoadProject(const std::string& text) {
  int16_t counter = 0;
  return ProjectLoader::Load(text, false, counter);
}

// The window of a loaded document under key.
template <class W>
W* WindowOf(const LoadResult& r, const std::string& key) {
  return r.Doc ? dynamic_cast<W*>(r.Doc->colIcons.Item(key)) : nullptr;
}

}  // namespace qmx::test
