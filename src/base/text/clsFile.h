// A whole text (File), read as a list of lines with a read cursor; it also
// builds texts line by line (AddLine).
//
// The file keeps the text and where each line starts; a line object is made
// only when Line or GetLine asks for it, and it parses only the parts its
// reader asks for. Building a text with AddLine is appending to one buffer.
//
// Reading: GotoStart, then GetLine until Eof(). A loop that takes GetLine
// until Eof() is true sees every stored line and then one more, empty line
// (WordCount 0), as the section readers expect. A line that GetLine handed
// out and that nobody changed gives back its parsed texts when the next
// GetLine moves on (asking it again parses it again): the references that
// its Line(), LeftStr() and the like gave are valid until then, so a reader
// copies what it keeps longer.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/clsLine.h"

namespace qmx {

class clsFile {
 public:
  // -1 makes the splitting of an assigned text report its progress through
  // LoadProgress; set it before SetFile.
  int16_t showProgress = 0;

  clsFile();
  ~clsFile();
  clsFile(const clsFile& other);
  clsFile& operator=(const clsFile& other);
  clsFile(clsFile&& other) noexcept;
  clsFile& operator=(clsFile&& other) noexcept;

  const std::string& File() const;
  // Replaces the text, splits it at every CR LF into lines (a lone CR or LF
  // does not end a line; a final CR LF gives no empty last line) and resets
  // the cursor.
  void SetFile(const std::string& text);
  void SetFile(std::string&& text);

  // The stored line at index (0-based), the object itself; a new, never
  // assigned line when index names no stored line.
  clsLine& Line(int index);
  int linecount() const;
  // The text of line index as Line(index).Line() gives it, without making
  // a line object for it; "" when index names no stored line.
  std::string_view LineText(int index) const;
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
  // The same for a text that holds no CR LF, followed by CR LF.
  void AddLineText(std::string_view text);
  // Appends a followed by b to out as AddLine appends a line to a file's
  // text: with CR LF after it unless the joined text holds a CR LF already.
  // Builds a text in one buffer with the bytes a clsFile would hold.
  static void AppendLine(std::string& out, std::string_view a, std::string_view b = {});

 private:
  std::string& text();
  void split(bool report);
  // Makes starts_ hold every line's start (a text built only of whole lines
  // is not indexed until its lines are asked for).
  void index() const;
  std::string_view lineAt(std::size_t index) const;
  clsLine& made(int index);
  void release(int index);
  clsLine& blank();

  // On the heap, so that the lines' views stay valid when the file moves.
  std::unique_ptr<std::string> text_;
  // Where each line starts; a line runs to the first CR LF from there (or
  // to the end of the text).
  mutable std::vector<std::size_t> starts_;
  mutable bool indexed_ = false;
  // Every line but the last ends with the CR LF right before the next
  // line's start (so from a split until a line is added).
  bool startsAfterCrLf_ = false;
  // The line objects handed out, at stable places; made with the first.
  std::unique_ptr<std::deque<clsLine>> made_;
  std::vector<int32_t> madeIndex_;     // per line: its object in made_, or -1
  std::unique_ptr<clsLine::State> spare_;  // parsed texts given back, for the next line read
  int lastRead_ = -1;                  // the line GetLine handed out last
  clsLine blank_;
  int cursor_ = 0;
  bool eof_ = false;
};

}  // namespace qmx
