#include "compiler/Tokenizer.h"

#include <array>

#include "base/text/TextConv.h"

namespace qmx {

namespace {

// Tokens after which an opening bracket stands as written; after any other
// token an implicit multiplication is put in front of it.
bool KeepsBracket(const std::string& last) {
  static const std::array<const char*, 19> words = {
      "XOR", "OR", "AND", "NOT", "=", ">", "<", ">=", "<=", "<>", "!=",
      "-",   "+",  "*",   "/",   "IF", "\"", "ELSEIF", "TRANSITION"};
  for (const char* w : words)
    if (last == w) return true;
  return false;
}

}  // namespace

void Tokenize_Line(TokenList& tokens, std::string_view line) {
  std::size_t quote = line.find('\'');
  std::string text = TextConv::UCase(quote == std::string_view::npos ? line : line.substr(0, quote));

  // The order matters: the comparison passes rejoin what the single
  // character passes pulled apart.
  static const std::array<std::pair<const char*, const char*>, 18> steps = {{
      {"\"", " \" "}, {"=", " = "},   {">", " > "},   {"<", " < "},   {">   =", ">="},
      {"<   =", "<="},  {"<   >", "<>"}, {"! =", "!="},   {">  =", ">="},  {"<  =", "<="},
      {"<  >", "<>"},   {"(", " ( "},   {")", " ) "},   {"/", " / "},   {"+", " + "},
      {"-", " - "},     {"*", " * "},   {"\t", "  "},
  }};
  for (const auto& [from, to] : steps) text = TextConv::ReplaceAll(text, from, to);

  // Runs of spaces become one space; outer spaces go.
  std::string collapsed;
  collapsed.reserve(text.size());
  for (char c : text) {
    if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ') continue;
    collapsed.push_back(c);
  }
  std::size_t b = collapsed.find_first_not_of(' ');
  std::size_t e = collapsed.find_last_not_of(' ');
  std::string_view rest = b == std::string::npos ? std::string_view() : std::string_view(collapsed).substr(b, e - b + 1);

  tokens.clear();
  std::size_t space;
  while ((space = rest.find(' ')) != std::string_view::npos) {
    std::string token(rest.substr(0, space));
    if (token == "(") {
      const std::string& last = tokens.empty() ? std::string() : tokens.back();
      if (!KeepsBracket(last)) tokens.emplace_back("*");
    }
    tokens.push_back(std::move(token));
    rest = rest.substr(space + 1);
  }
  tokens.emplace_back(rest);
}

}  // namespace qmx
