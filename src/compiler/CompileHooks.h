// How the statement compiler reports to the progress window without knowing
// it: the progress window's owner fills these hooks before a compile. Empty
// hooks are skipped, so a compile runs with none set (tests, the fuzzer).
#pragma once

#include <functional>
#include <string>

namespace qmx {

struct CompileHooks {
  // The compiler's share of the make's bar: 0 to 50 percent.
  std::function<void(double percent)> Progress;
  // The progress window's reason text (Text): the error message.
  std::function<void(const std::string& message)> ErrorText;
  // The progress window's note label (Label1): the offending statement.
  std::function<void(const std::string& caption)> ErrorNote;
  // Gives the focus back to the progress window.
  std::function<void()> FocusProgress;
};

}  // namespace qmx
