// Shared helpers of the text display tests: fixture files, parsed lines,
// byte strings of words, loading a block into a record, and a make context
// over an image whose next block starts at a chosen word.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "FakePlatform.h"
#include "assembler/SymbolCollection.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"
#include "image/MemImage.h"
#include "modules/textdisplays/clsScreen.h"
#include "project/MakeContext.h"

namespace qmx::test {

inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/textdisplays/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline clsLine Parsed(const std::string& text) {
  clsLine l;
  l.SetLine(text);
  return l;
}

// One line to record's Data_Load.
inline void Feed(clsScreen& record, const std::string& text) {
  clsLine l = Parsed(text);
  record.Data_Load(l);
}

// Every line of text, in order, to record's Data_Load.
inline void LoadInto(clsScreen& record, const std::string& text) {
  clsFile f;
  f.SetFile(text);
  while (!f.Eof()) record.Data_Load(f.GetLine());
}

// Little-endian words as the image holds them.
inline std::string Words(std::initializer_list<int> words) {
  std::string out;
  for (int w : words) {
    out += static_cast<char>(w & 0xFF);
    out += static_cast<char>((w >> 8) & 0xFF);
  }
  return out;
}

// The text with each CR LF shown as "|" and a line feed (readable failures).
inline std::string Bars(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      out += "|\n";
      ++i;
    } else if (static_cast<unsigned char>(s[i]) < 32) {
      out += "<" + std::to_string(static_cast<unsigned char>(s[i])) + ">";
    } else {
      out += s[i];
    }
  }
  return out;
}

// One module's make step on an image whose next block starts at word start.
struct MakeBench {
  explicit MakeBench(int32_t start) : Mem(MemImage::Start(544)), compiler(symbols, &streams) {
    while (Mem.NextWord() < start) Mem.AppendWord(0);
  }
  MakeContext Context() { return MakeContext{Mem, Hdr, streams, compiler, symbols}; }

  MemImage Mem;
  std::string Hdr;
  SourceStreams streams;
  SymbolCollection symbols;
  StatementCompiler compiler;
};

}  // namespace qmx::test
