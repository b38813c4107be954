#include "assembler/AssemblyLine.h"

#include <algorithm>
#include <array>

#include "base/text/TextConv.h"

namespace qmx {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

// What the split of a line does with a character.
enum CharClass : unsigned char { kOrdinary, kBlank, kComma, kEquals, kColon, kSemicolon };

constexpr std::array<unsigned char, 256> CharClasses() {
  std::array<unsigned char, 256> t{};
  t[static_cast<unsigned char>(' ')] = kBlank;
  t[static_cast<unsigned char>('\t')] = kBlank;
  t[static_cast<unsigned char>(',')] = kComma;
  t[static_cast<unsigned char>('=')] = kEquals;
  t[static_cast<unsigned char>(':')] = kColon;
  t[static_cast<unsigned char>(';')] = kSemicolon;
  return t;
}
constexpr std::array<unsigned char, 256> kClass = CharClasses();

// Split_Label of line: label receives the text before the first colon with
// the colon, less outer blanks, in upper case ("" without a colon). The
// statement, the text after that colon up to a semicolon, is returned in
// upper case with tabs as blanks, a blank after every comma and around
// every "=", runs of blanks as one and no blank at either end; it is built
// in buffer (whose storage is reused from line to line) in one pass over
// the line. Upper-casing changes none of the characters looked at here, and
// an upper-case text stays as it is.
std::string_view CutLabel(std::string_view line, std::string& label, std::string& buffer) {
  label.clear();
  // Each character gives at most three.
  if (buffer.size() < 3 * line.size()) buffer.resize(3 * line.size());
  char* const begin = buffer.data();
  char* out = begin;
  bool blank = true;  // a blank here would lead or follow another
  const std::size_t n = line.size();
  std::size_t i = 0;
  while (i < n && kClass[static_cast<unsigned char>(line[i])] == kBlank) ++i;  // the indentation
  for (; i < n; ++i) {
    const char c = line[i];
    switch (kClass[static_cast<unsigned char>(c)]) {
      case kOrdinary:
        // The run of ordinary characters (a word) at once.
        *out++ = TextConv::UpperChar(c);
        while (i + 1 < n && kClass[static_cast<unsigned char>(line[i + 1])] == kOrdinary)
          *out++ = TextConv::UpperChar(line[++i]);
        blank = false;
        break;
      case kBlank:
        if (!blank) *out++ = ' ';
        blank = true;
        break;
      case kComma:
        *out++ = ',';
        *out++ = ' ';
        blank = true;
        break;
      case kEquals:
        if (!blank) *out++ = ' ';
        *out++ = '=';
        *out++ = ' ';
        blank = true;
        break;
      case kColon:
        if (!label.empty()) {  // a colon after the label's is an ordinary character
          *out++ = c;
          blank = false;
          break;
        }
        // The label is what stood before; the statement starts again.
        for (char k : TrimBlanks(line.substr(0, i + 1))) label += TextConv::UpperChar(k);
        out = begin;
        blank = true;
        break;
      case kSemicolon:
        i = n;  // the comment
        break;
    }
  }
  if (out != begin && out[-1] == ' ') --out;
  return std::string_view(begin, static_cast<std::size_t>(out - begin));
}

// Split_Statement of line into views of it; true for too many words. The
// statement is short: its blanks are looked for by a plain loop.
bool SplitWords(std::string_view line, std::string_view& mnemonic, std::string_view& operand1,
                std::string_view& operand2) {
  operand1 = {};
  operand2 = {};
  const auto blankFrom = [line](std::size_t from) {
    return static_cast<std::size_t>(std::find(line.begin() + from, line.end(), ' ') - line.begin());
  };
  const std::size_t first = blankFrom(0);
  mnemonic = line.substr(0, first);
  if (first == line.size()) return false;
  const std::size_t second = blankFrom(first + 1);
  operand1 = line.substr(first + 1, second - first - 1);
  if (second == line.size()) return false;
  operand2 = line.substr(second + 1);
  return blankFrom(second + 1) != line.size() && mnemonic != "#DS";
}

}  // namespace

int Split_Label(std::string& line, std::string& label) {
  thread_local std::string buffer;
  line.assign(CutLabel(line, label, buffer));
  return label.find(' ') != std::string::npos ? 1 : 0;
}

int Split_Statement(const std::string& line, std::string& mnemonic, std::string& operand1,
                    std::string& operand2) {
  // The parts are assigned into the callers' strings, whose storage is
  // reused from line to line.
  std::string_view m, o1, o2;
  const bool tooMany = SplitWords(line, m, o1, o2);
  mnemonic.assign(m);
  operand1.assign(o1);
  operand2.assign(o2);
  return tooMany ? 1 : 0;
}

bool AssemblyLineReader::nextRaw(std::string_view& raw) {
  std::size_t lf = text_.find('\n', next_);
  if (lf == std::string::npos) return false;
  lineStart_ = next_;
  std::size_t end = lf;
  if (end > next_ && text_[end - 1] == '\r') --end;
  lineEnd_ = end;
  raw = std::string_view(text_).substr(next_, end - next_);
  next_ = lf + 1;
  ++lineNumber_;
  return true;
}

bool AssemblyLineReader::Next(std::string& line) {
  std::string_view raw;
  if (!nextRaw(raw)) return false;
  // In upper case, into the line's own storage (no new string per line).
  line.assign(raw);
  for (char& c : line) c = TextConv::UpperChar(c);
  return true;
}

bool AssemblyLineReader::Next(AssemblyStatement& statement) {
  std::string_view raw;
  if (!nextRaw(raw)) return false;
  const std::string_view rest = CutLabel(raw, label_, buffer_);
  statement.Label = label_;
  statement.LabelHasBlank = label_.find(' ') != std::string::npos;
  statement.TooManyWords = SplitWords(rest, statement.Mnemonic, statement.Operand1, statement.Operand2);
  return true;
}

std::string AssemblyLineReader::LineText() const {
  return TextConv::UCase(std::string_view(text_).substr(lineStart_, lineEnd_ - lineStart_));
}

}  // namespace qmx
