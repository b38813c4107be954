#include "assembler/AssemblyLine.h"

#include "base/text/TextConv.h"

namespace qmx {

namespace {

std::string TrimBlanks(std::string_view text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return "";
  std::size_t e = text.find_last_not_of(' ');
  return std::string(text.substr(b, e - b + 1));
}

// The statement with tabs as blanks, a blank after every comma and around
// every "=", runs of blanks as one and no blank at either end; built in one
// pass into out (whose storage is reused from line to line).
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
      put(c);
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
}

}  // namespace

int Split_Label(std::string& line, std::string& label) {
  std::string_view rest(line);
  std::size_t semicolon = rest.find(';');
  if (semicolon != std::string_view::npos) rest = rest.substr(0, semicolon);
  label.clear();
  std::size_t colon = rest.find(':');
  if (colon != std::string_view::npos) {
    label = TrimBlanks(rest.substr(0, colon + 1));
    rest = rest.substr(colon + 1);
  }
  thread_local std::string statement;
  NormaliseStatement(rest, statement);
  line.assign(statement);
  return label.find(' ') != std::string::npos ? 1 : 0;
}

int Split_Statement(const std::string& line, std::string& mnemonic, std::string& operand1,
                    std::string& operand2) {
  // The parts are assigned into the callers' strings, whose storage is
  // reused from line to line.
  mnemonic.clear();
  operand1.clear();
  operand2.clear();
  std::size_t first = line.find(' ');
  if (first == std::string::npos) {
    mnemonic = line;
    return 0;
  }
  mnemonic.assign(line, 0, first);
  const std::string_view rest = std::string_view(line).substr(first + 1);
  std::size_t second = rest.find(' ');
  if (second == std::string_view::npos) {
    operand1.assign(rest);
    return 0;
  }
  operand1.assign(rest.substr(0, second));
  operand2.assign(rest.substr(second + 1));
  return (operand2.find(' ') != std::string::npos && mnemonic != "#DS") ? 1 : 0;
}

bool AssemblyLineReader::Next(std::string& line) {
  std::size_t lf = text_.find('\n', next_);
  if (lf == std::string::npos) return false;
  lineStart_ = next_;
  std::size_t end = lf;
  if (end > next_ && text_[end - 1] == '\r') --end;
  // In upper case, into the line's own storage (no new string per line).
  line.assign(text_, next_, end - next_);
  for (char& c : line) c = TextConv::UpperChar(c);
  next_ = lf + 1;
  ++lineNumber_;
  return true;
}

}  // namespace qmx
