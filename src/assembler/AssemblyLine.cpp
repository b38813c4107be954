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

std::string NormaliseStatement(std::string_view statement) {
  std::string spaced;
  spaced.reserve(statement.size() + 8);
  for (char c : statement) {
    if (c == '\t')
      spaced += ' ';
    else if (c == ',')
      spaced += ", ";
    else if (c == '=')
      spaced += " = ";
    else
      spaced += c;
  }
  std::string collapsed;
  collapsed.reserve(spaced.size());
  for (char c : spaced)
    if (!(c == ' ' && !collapsed.empty() && collapsed.back() == ' ')) collapsed += c;
  return TrimBlanks(collapsed);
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
  line = NormaliseStatement(rest);
  return label.find(' ') != std::string::npos ? 1 : 0;
}

int Split_Statement(const std::string& line, std::string& mnemonic, std::string& operand1,
                    std::string& operand2) {
  mnemonic.clear();
  operand1.clear();
  operand2.clear();
  std::size_t first = line.find(' ');
  if (first == std::string::npos) {
    mnemonic = line;
    return 0;
  }
  mnemonic = line.substr(0, first);
  std::string rest = line.substr(first + 1);
  std::size_t second = rest.find(' ');
  if (second == std::string::npos) {
    operand1 = rest;
    return 0;
  }
  operand1 = rest.substr(0, second);
  operand2 = rest.substr(second + 1);
  return (operand2.find(' ') != std::string::npos && mnemonic != "#DS") ? 1 : 0;
}

bool AssemblyLineReader::Next(std::string& line) {
  std::size_t lf = text_.find('\n', next_);
  if (lf == std::string::npos) return false;
  lineStart_ = next_;
  std::size_t end = lf;
  if (end > next_ && text_[end - 1] == '\r') --end;
  line = TextConv::UCase(std::string_view(text_).substr(next_, end - next_));
  next_ = lf + 1;
  ++lineNumber_;
  return true;
}

}  // namespace qmx
