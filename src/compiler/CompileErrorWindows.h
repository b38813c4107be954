// The windows that the compile error display opens to take the user to the
// offending statement: the find dialog, the Always window and a logic
// sequence window. The project window supplies an implementation that reaches
// its module windows; tests supply fakes.
#pragma once

#include <cstdint>
#include <string>

namespace qmx {

// The Always window as the error display uses it.
class AlwaysErrorWindow {
 public:
  virtual ~AlwaysErrorWindow() = default;
  // The window's public code text (AlwaysCode).
  virtual std::string AlwaysCode() = 0;
  // Unloads the window, loads it again and shows it modeless.
  virtual void Reload() = 0;
  // The text of its code box (txtAlways), CR LF line ends.
  virtual std::string CodeBoxText() = 0;
  // Selects in the code box: 0-based start and length.
  virtual void Select(long start, long length) = 0;
};

// A logic sequence window as the error display uses it.
class LogicErrorWindow {
 public:
  virtual ~LogicErrorWindow() = default;
  // Unloads the window, shows it again modeless and gives it the focus.
  virtual void ShowAgain() = 0;
  // Opens the bubble with key "Key" & (badBubble - 1) and selects badCode in
  // its code, or opens the transition whose condition equals badCode.
  // lineInBubble: the compiler's count of the statement's line in its block.
  virtual void PopupBadBubble(int16_t& badBubble, std::string& badCode, int& lineInBubble) = 0;
  // An error in a transition test of that bubble (a "Bubble Transition
  // Error"): opens the transition whose test badCode is, its condition
  // selected; nothing more when it is none of them.
  virtual void PopupBadTransition(int16_t& badBubble, std::string& badCode, int& lineInBubble) = 0;
};

class CompileErrorWindows {
 public:
  virtual ~CompileErrorWindows() = default;
  // Shows the find dialog (modeless).
  virtual void ShowFindDialog() = 0;
  // Puts text into the find box, runs Find, selects the first entry of the
  // result list and opens it as by a double click (nothing when there is
  // no entry).
  virtual void FindAndOpenFirst(const std::string& text) = 0;
  // The project's Always window (collection key "Always"), or nullptr.
  virtual AlwaysErrorWindow* AlwaysWindow() = 0;
  // The logic sequence window under the key "L" & index, or nullptr.
  virtual LogicErrorWindow* LogicWindow(int16_t index) = 0;
  // Told before the display lands when the failing line is a line of an
  // included file: the file as the #INCLUDE line names it and the line's
  // 1-based number in it. The display lands on that #INCLUDE line.
  virtual void IncludedLine(const std::string& file, int line) {
    (void)file;
    (void)line;
  }
};

}  // namespace qmx
