// One line of text, parsed once when it is assigned into the parts readers
// ask for: the key and value around the first "=" (LeftStr, RightStr), the
// untrimmed free text after it (RightLine) and the words. The words are split
// when first asked for: most lines a make builds are only ever read whole.
//
// The parse rules are relied upon by every section reader, the compiler's
// streams and the assembler, odd cases included:
// - Line keeps the assigned text up to its first CR LF, unchanged;
// - assigning Line again appends the new words after the old ones (only
//   SetWord starts the word list afresh);
// - with privateuse -1, code lines other than DIM and PRIVATE lines get
//   blanks around operators before they are split into words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qmx {

class clsLine {
 public:
  // Only -1 switches on operator spacing; set it before assigning Line.
  int16_t privateuse = 0;

  const std::string& Line() const { return line_; }
  // Parses a copy of text; the caller's text is not changed.
  void SetLine(const std::string& text);

  // Word index (0-based); "" at or past WordCount and for negative indexes.
  std::string word(int index) const;
  // Replaces word index and parses the line again from a fresh word list
  // (Line becomes the words joined, each preceded by one blank).
  void SetWord(int index, const std::string& value);
  int WordCount() const { return static_cast<int>(Words().size()); }
  const std::vector<std::string>& Words() const {
    if (wordsPending_) splitWords();
    return words_;
  }

  const std::string& LeftStr() const { return left_; }
  const std::string& RightStr() const { return right_; }
  const std::string& RightLine() const { return rightLine_; }

 private:
  void parse(std::string t);
  // Appends the words of the text last assigned.
  void splitWords() const;

  std::string line_;
  std::string left_;
  std::string right_;
  std::string rightLine_;
  mutable std::vector<std::string> words_;
  // The assigned text (cut at its CR LF) and the operator spacing switch
  // as they stood at the assignment, until its words are split.
  mutable bool wordsPending_ = false;
  int16_t pendingPrivate_ = 0;
};

}  // namespace qmx
