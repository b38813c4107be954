// The straightforward forms of the word split and the tokenizer, written as
// the rules read (each replacement made on the whole text in turn), and the
// lines to hold the one-pass forms against them: every line of every
// fixture file and a large set of generated lines full of operators.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/text/TextConv.h"

namespace qmx::test {

// The replacements that space the operators of a code line apart and put
// the two-character comparisons back together, in their order.
inline std::string ReferenceSpaced(std::string t) {
  using TextConv::ReplaceAll;
  static const std::pair<const char*, const char*> steps[] = {
      {"\"", " \" "}, {"=", " = "},   {">", " > "},   {"<", " < "},   {">   =", ">="},
      {"<   =", "<="},  {"<   >", "<>"}, {"! =", "!="},   {">  =", ">="},  {"<  =", "<="},
      {"<  >", "<>"},   {"(", " ( "},   {")", " ) "},   {"/", " / "},   {"+", " + "},
      {"-", " - "},     {"*", " * "},   {"\t", "  "},
  };
  for (const auto& [from, to] : steps) t = ReplaceAll(t, from, to);
  while (t.find("  ") != std::string::npos) t = ReplaceAll(t, "  ", " ");
  return t;
}

// The words of a line as a line object splits them (privateuse -1 or not).
inline std::vector<std::string> ReferenceWords(std::string t, bool operatorSpacing) {
  if (operatorSpacing) {
    const std::string upper = TextConv::UCase(t);
    if (upper.find("PRIVATE ") == std::string::npos && upper.find("DIM ") == std::string::npos)
      t = ReferenceSpaced(t);
  }
  t = TextConv::Trim(TextConv::ReplaceAll(t, "\t", "  "));
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (true) {
    const std::size_t blank = t.find(' ', pos);
    if (blank == std::string::npos) break;
    if (blank > pos) words.push_back(t.substr(pos, blank - pos));
    pos = blank + 1;
  }
  words.push_back(t.substr(pos));
  return words;
}

// The tokens of a line of logic code.
inline std::vector<std::string> ReferenceTokens(const std::string& line) {
  const std::size_t quote = line.find('\'');
  std::string t = ReferenceSpaced(TextConv::UCase(quote == std::string::npos ? line : line.substr(0, quote)));
  t = TextConv::Trim(t);
  static const char* const keeps[] = {"XOR", "OR", "AND", "NOT", "=", ">", "<", ">=", "<=", "<>",
                                      "!=", "-", "+", "*", "/", "IF", "\"", "ELSEIF", "TRANSITION"};
  std::vector<std::string> tokens;
  std::size_t space;
  while ((space = t.find(' ')) != std::string::npos) {
    std::string token = t.substr(0, space);
    if (token == "(") {
      const std::string last = tokens.empty() ? std::string() : tokens.back();
      if (std::none_of(std::begin(keeps), std::end(keeps), [&](const char* k) { return last == k; }))
        tokens.emplace_back("*");
    }
    tokens.push_back(token);
    t = t.substr(space + 1);
  }
  tokens.push_back(t);
  return tokens;
}

// Every line (split at LF, a CR before it dropped) of every fixture file.
inline std::vector<std::string> FixtureLines() {
  std::vector<std::string> lines;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QMX_FIXTURES_DIR)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  return lines;
}

// Lines made of the characters that matter to the split: every text of up
// to five characters over a small set of them, and longer random lines of
// operators, blanks, tabs, words and keywords.
inline std::vector<std::string> GeneratedLines() {
  std::vector<std::string> lines;
  const std::string small = " \t=<>!(\"a";
  std::vector<std::string> level{""};
  for (int length = 1; length <= 5; ++length) {
    std::vector<std::string> next;
    for (const std::string& s : level)
      for (char c : small) next.push_back(s + c);
    lines.insert(lines.end(), next.begin(), next.end());
    level = std::move(next);
  }
  static const char* const pieces[] = {" ",  "  ", "\t", "=",   "<",   ">",  "!",  "\"", "(",   ")",
                                       "/",  "+",  "-",  "*",   "'",   "a",  "Bc", "12", "#",   ",",
                                       ".",  "_",  "IF", "and", "Not", "ElseIf", "TRANSITION", "DIM ",
                                       "private ", "xor", "0X1F", "\xe9"};
  std::mt19937 random(26);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> count(1, 14);
  for (int i = 0; i < 20000; ++i) {
    std::string line;
    for (int n = count(random); n > 0; --n) line += pieces[pick(random)];
    lines.push_back(line);
  }
  return lines;
}

}  // namespace qmx::test
