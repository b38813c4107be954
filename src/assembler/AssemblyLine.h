// The form of an assembly line and how both assembler passes read it:
//   [label:] [mnemonic [operand1[,operand2]]] [; comment]
// and the walk over the assembly text, line by line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qmx {

// Cuts the comment from line, takes the label off (label receives it with
// its colon, "" when there is none) and leaves the normalised statement in
// line: tabs become blanks, "," becomes ", ", "=" becomes " = ", runs of
// blanks shrink to one, outer blanks go. Returns 1 when the label holds a
// blank, else 0.
int Split_Label(std::string& line, std::string& label);

// Splits a normalised statement at its first two blanks. Operand 1 keeps a
// trailing comma. Returns 1 when operand 2 still holds a blank (too many
// words) unless the mnemonic is "#DS", else 0. Missing parts are "".
int Split_Statement(const std::string& line, std::string& mnemonic, std::string& operand1,
                    std::string& operand2);

// One line of assembly text, upper-cased and split as Split_Label and then
// Split_Statement split it. The views stay valid until the next line is read.
struct AssemblyStatement {
  std::string_view Label;  // with its colon; "" when there is none
  std::string_view Mnemonic;
  std::string_view Operand1;
  std::string_view Operand2;
  bool LabelHasBlank = false;  // Split_Label's 1
  bool TooManyWords = false;   // Split_Statement's 1
};

// Reads the assembly text line by line: each line is the text before a line
// feed, less the carriage return in front of it, in upper case. Text after
// the last line feed is not a line.
class AssemblyLineReader {
 public:
  explicit AssemblyLineReader(const std::string& text) : text_(text) {}

  // The next line; false after the last one.
  bool Next(std::string& line);
  // The next line, split. The line is upper-cased, cut and normalised in
  // one pass over its characters, without the copies that Next followed by
  // Split_Label and Split_Statement make.
  bool Next(AssemblyStatement& statement);
  // The line last returned, in upper case and unsplit.
  std::string LineText() const;
  // Characters before the line last returned (the offset of its start).
  std::size_t LineStart() const { return lineStart_; }
  // 1-based number of the line last returned.
  int LineNumber() const { return lineNumber_; }
  std::size_t Length() const { return text_.size(); }

 private:
  // The next line's characters as they stand in the text; false after the
  // last line.
  bool nextRaw(std::string_view& raw);

  const std::string& text_;
  std::size_t next_ = 0;
  std::size_t lineStart_ = 0;
  std::size_t lineEnd_ = 0;
  int lineNumber_ = 0;
  // The storage of the split line's parts, reused from line to line.
  std::string label_;
  std::string buffer_;
};

}  // namespace qmx
