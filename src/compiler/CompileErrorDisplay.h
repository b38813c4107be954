// Shows the first compile error of a make and takes the user to its place:
// the message and the offending statement in the progress window, then the
// logic window and its bubble, the Always window with the statement
// selected, or (for a duplicate variable) the find dialog on that name. The
// block that holds the line is found from the nearest "'?BUBBLE " marker
// above it in the source.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/CompileErrorWindows.h"
#include "compiler/CompileHooks.h"
#include "compiler/SourceStreams.h"

namespace qmx {

class CompileErrorDisplay {
 public:
  // Shown under an error that lies outside every block.
  static constexpr const char* kSupportAddress = "support@qlm-products.example";

  CompileErrorDisplay(const CompileHooks& hooks, CompileErrorWindows* windows)
      : hooks_(hooks), windows_(windows) {}

  // lineStart: the 1-based position of the line feed before the offending
  // line (0 for the first line); lineLength: the line's length plus its
  // CR LF (2 means no statement to show). bubbleLineCounter: the line's
  // number within its block's code, as the compiler counted it. origin:
  // where the line comes from when code with #INCLUDE lines put it into
  // the source (nullptr: a line as its window holds it). Such a line is
  // found by its line in the code as the window holds it, and a line of an
  // included file lands on the #INCLUDE line that brought it in.
  void Show_Compile_Error(const std::string& message, long lineStart, long lineLength, int16_t& errorFlag,
                          const std::string& source, int bubbleLineCounter,
                          const SourceStreams::LineOrigin* origin = nullptr);

  // "SeqN_KeyK" gives N; -1 when the marker is not a logic block label.
  static int16_t Parse_Bubble_Seq(const std::string& marker);
  // "SeqN_KeyK" gives K + 1.
  static int16_t Parse_Bubble_Key(const std::string& marker);

 private:
  void ShowDuplicateVariable(long lineStart, long lineLength, const std::string& source);
  // placed: the statement to land on (for a line of an included file, its
  // #INCLUDE line); statement: the one that failed. blockEnd: the error is
  // at the block's End line.
  void ShowInAlwaysWindow(const std::string& placed, int bubbleLineCounter, const std::string& statement,
                          bool fromFile, bool blockEnd);

  const CompileHooks& hooks_;
  CompileErrorWindows* windows_;
};

}  // namespace qmx
