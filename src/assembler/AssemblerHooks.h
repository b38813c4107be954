// How the assembler passes talk to whoever shows the make's progress: the
// percentage, the error text, the detail line under an error, and letting
// the user interface run. Any hook may be left empty.
#pragma once

#include <functional>
#include <string>

namespace qmx {

struct AssemblerHooks {
  // Progress of the make in percent: 50-75 during pass 1, 75-100 during
  // pass 2; 100 is reported once the program file has been written.
  std::function<void(double percent)> Progress;
  // An error text (the progress window shows it with its hint and OK button).
  std::function<void(const std::string& message)> Text;
  // The detail caption shown under a pass-2 error.
  std::function<void(const std::string& caption)> Hint;
  // Lets pending user-interface events run; when empty, the installed
  // platform's DoEvents is used.
  std::function<void()> DoEvents;
};

}  // namespace qmx
