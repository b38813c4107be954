// Shared helpers of the text display tests: fixture files, byte strings of
// words, and a make context over an image whose next block starts at a
// chosen word. Parsed lines and blocks fed to a record: RecordLines.h.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "FakePlatform.h"
#include "FileText.h"
#include "RecordLines.h"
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
  return FixtureText("textdisplays", name);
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
