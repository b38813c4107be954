#include "assembler/AssemblyLine.h"

#include "base/text/TextConv.h"

namespace qmx {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

// The statement in upper case with tabs as blanks, a blank after every comma
// and around every "=", runs of blanks as one and no blank at either end;
// built in one pass into out (whose storage is reused from line to line).
// Upper-casing changes none of the characters looked at here, and an
// upper-case text stays as it is.
void NormaliseStatement(std::string_view statement, std::string& out) {
  out.clear();
  auto put = [&out](char c) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) return;
    out += c;
  };
  for (char c : statement) {
    if (c == '\t') {
      put(' ');
    } else if (c == ',') {
      put(',');
      put(' ');
    } else if (c == '=') {
      put(' ');
      put('=');
      put(' ');
    } else {
      put(TextConv::UpperChar(c));
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
}

// Split_Label of line into label and statement, both in upper case.
bool CutLabel(std::string_view line, std::string& label, std::string& statement) {
  std::size_t semicolon = line.find(';');
  if (semicolon != std::string_view::npos) line = line.substr(0, semicolon);
  label.clear();
  std::size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    for (char c : TrimBlanks(line.substr(0, colon + 1))) label += TextConv::UpperChar(c);
    line = line.substr(colon + 1);
  }
  NormaliseStatement(line, statement);
  return label.find(' ') != std::string::npos;
}

// Split_Statement of line into views of it; true for too many words.
bool SplitWords(std::string_view line, std::string_view& mnemonic, std::string_view& operand1,
                std::string_view& operand2) {
  operand1 = {};
  operand2 = {};
  std::size_t first = line.find(' ');
  if (first == std::string_view::npos) {
    mnemonic = line;
    return false;
  }
  mnemonic = line.substr(0, first);
  const std::string_view rest = line.substr(first + 1);
  std::size_t second = rest.find(' ');
  if (second == std::string_view::npos) {
    operand1 = rest;
    return false;
  }
  operand1 = rest.substr(0, second);
  operand2 = rest.substr(second + 1);
  return operand2.find(' ') != std::string_view::npos && mnemonic != "#DS";
}

}  // namespace

int Split_Label(std::string& line, std::string& label) {
  thread_local std::string statement;
  const bool blank = CutLabel(line, label, statement);
  line.assign(statement);
  return blank ? 1 : 0;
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
  statement.LabelHasBlank = CutLabel(raw, label_, statement_);
  statement.Label = label_;
  statement.TooManyWords = SplitWords(statement_, statement.Mnemonic, statement.Operand1, statement.Operand2);
  return true;
}

std::string AssemblyLineReader::LineText() const {
  return TextConv::UCase(std::string_view(text_).substr(lineStart_, lineEnd_ - lineStart_));
}

}  // namespace qmx
