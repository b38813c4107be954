// One line of text and the parts readers ask for: the key and value around
// the first "=" (LeftStr, RightStr), the untrimmed free text after it
// (RightLine) and the words. Each part is worked out when it is first asked
// for: most lines are only ever read whole, or for their key and value.
//
// The parse rules are relied upon by every section reader, the compiler's
// streams and the assembler, odd cases included:
// - Line keeps the assigned text up to its first CR LF, unchanged;
// - LeftStr, RightStr and RightLine are the key, value and text of the line
//   as a project file's line is read (FileLine.h): a tab is a blank to the
//   key and the value;
// - assigning Line again appends the new words after the old ones (only
//   SetWord starts the word list afresh);
// - with privateuse -1, code lines other than DIM and PRIVATE lines are
//   split at operators as well as at blanks (see WordSplit.h).
//
// A line of a clsFile is a view into the file's text until it is first
// read; see clsFile for how long the texts it gives out stay valid.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmx {

class clsFile;

class clsLine {
 public:
  // Only -1 switches on operator spacing; set it before assigning Line.
  int16_t privateuse = 0;

  clsLine();
  ~clsLine();
  // A copy holds its own text, also when it is copied from a file's line.
  clsLine(const clsLine& other);
  clsLine& operator=(const clsLine& other);
  clsLine(clsLine&& other) noexcept;
  clsLine& operator=(clsLine&& other) noexcept;

  const std::string& Line() const;
  // Parses a copy of text; the caller's text is not changed.
  void SetLine(std::string_view text);

  // Word index (0-based); "" at or past WordCount and for negative indexes.
  std::string word(int index) const;
  // Replaces word index and parses the line again from a fresh word list
  // (Line becomes the words joined, each preceded by one blank).
  void SetWord(int index, const std::string& value);
  int WordCount() const;
  const std::vector<std::string>& Words() const;

  const std::string& LeftStr() const;
  const std::string& RightStr() const;
  const std::string& RightLine() const;

  // A reader that takes the line's value as a line of a text (a line of
  // code, of a description, of a screen or of a script) says so through
  // SectionValue::TextLine. The project loader refuses every other line of
  // a file whose value holds a control character other than the tab: a CR
  // or LF there joined the line to the one after it, anything else is
  // damage.
  void TakeText() const { taken_ = Taken::TextLine; }
  bool TextTaken() const { return taken_ == Taken::TextLine; }
  // What word(index) gives for a line of text without operator spacing, as
  // a view into text.
  static std::string_view WordOf(std::string_view text, int index);

 private:
  friend class clsFile;

  // The line's text and the parts worked out so far.
  struct State {
    std::string line;
    std::string left;
    std::string right;
    std::string rightLine;
    std::vector<std::string> words;
    bool leftReady = false;
    bool rightReady = false;
    bool rightLineReady = false;
    // The words of the text last assigned are still to be split, with the
    // operator spacing switch as it stood at the assignment.
    bool wordsPending = false;
    int16_t pendingPrivate = 0;

    // Takes text (cut at its first CR LF) as the line; the earlier words
    // must have been split before.
    void Assign(std::string_view text, int16_t privateUse);
    // The same for a text known to hold no CR LF (a file's line).
    void AssignLine(std::string_view line, int16_t privateUse);
  };

  // The state, made from the file's text for a line of a clsFile not read
  // before; null for a line never assigned.
  State* state() const;
  // The state of a line being changed: from now on it holds its own text.
  State& own();
  static void splitWords(State& s);
  static void splitKey(State& s);
  static void splitFreeText(State& s);

  // A line of a clsFile: its text is (*src_)[off_, off_ + len_) until it
  // is assigned or changed.
  uint32_t len_ = 0;
  const std::string* src_ = nullptr;
  std::size_t off_ = 0;
  mutable std::unique_ptr<State> s_;
  enum class Taken : unsigned char { None, TextLine };
  mutable Taken taken_ = Taken::None;
};

}  // namespace qmx
