// Hooks through which the splitting of a large text (a project file being
// loaded) reports its progress. The progress window installs them; while
// they are empty the text is split without any display.
#pragma once

#include <functional>

namespace qmx {

struct LoadProgress {
  // Prepares and shows the progress window modeless: progress 0, the window,
  // its percentage label and bar visible, the reason "   Loading Project
  // File", its OK button hidden.
  static std::function<void()> Begin;
  // A percentage of the text split so far; never 100, which would end a make.
  static std::function<void(double)> Report;
};

}  // namespace qmx
