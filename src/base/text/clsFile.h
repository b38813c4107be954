// A whole text, held both as one string (File) and as a list of parsed lines
// with a read cursor; it also builds texts line by line (AddLine).
//
// Reading: GotoStart, then GetLine until Eof(). A loop that takes GetLine
// until Eof() is true sees every stored line and then one more, empty line
// (WordCount 0), as the section readers expect.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "base/text/clsLine.h"

namespace qmx {

class clsFile {
 public:
  // -1 makes the splitting of an assigned text report its progress through
  // LoadProgress; set it before SetFile.
  int16_t showProgress = 0;

  const std::string& File() const { return file_; }
  // Replaces the text, splits it at every CR LF into lines (a lone CR or LF
  // does not end a line; a final CR LF gives no empty last line) and resets
  // the cursor.
  void SetFile(const std::string& text);

  // The stored line at index (0-based), the object itself; a new, never
  // assigned line when index names no stored line.
  clsLine& Line(int index);
  int linecount() const { return static_cast<int>(lines_.size()); }
  // The 1-based number of the line GetLine returned last (0 at the start).
  int CurrentLine() const { return cursor_; }
  // True once GetLine has gone past the last line.
  bool Eof() const { return eof_; }
  // Cursor back to 0, end flag off.
  void GotoStart();
  // Advances the cursor and returns the stored line there, or past the end
  // sets Eof() and returns a new, empty, never assigned line (not stored).
  clsLine& GetLine();

  // Appends one line. When inLine holds no CR LF one is appended to the
  // caller's variable; the new line holds inLine's first line and File
  // receives inLine as it then stands. Cursor and end flag are untouched.
  void AddLine(std::string& inLine);
  // The same for a text the caller does not keep.
  void AddLine(const std::string& inLine);

 private:
  clsLine& blank();

  std::string file_;
  std::deque<clsLine> lines_;  // a deque keeps references to lines valid while lines are added
  clsLine blank_;
  int cursor_ = 0;
  bool eof_ = false;
};

}  // namespace qmx
