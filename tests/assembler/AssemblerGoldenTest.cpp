// Golden programs: each NAME.asm in fixtures/compiler/asm is assembled and
// compared with the files beside it: NAME_710.hex and NAME_707.hex (the
// program image of each project type, hex bytes with ";" comments) and
// NAME.sym (the symbols as "type name value" lines), or NAME.err (message,
// detail caption and line number of the expected error).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AssemblerTestSupport.h"
#include "FakePlatform.h"
#include "FileText.h"
#include "assembler/AssemblerPass1.h"
#include "assembler/AssemblerPass2.h"

namespace qmx {
namespace {

namespace fs = std::filesystem;

const fs::path kDir = fs::path(QMX_FIXTURES_DIR) / "compiler" / "asm";

using test::ReadFile;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The bytes of a .hex fixture, written as in HexBytes.
std::string HexFixture(const fs::path& p) {
  std::string out;
  for (std::string line : Lines(ReadFile(p))) {
    line = line.substr(0, line.find(';'));
    std::istringstream words(line);
    for (std::string w; words >> w;) out += (out.empty() ? "" : " ") + w;
  }
  return out;
}

std::vector<std::string> Programs() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kDir))
    if (e.path().extension() == ".asm") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Outcome {
  AsmResult Result;
  std::string Image;
  SymbolCollection Symbols;
  std::vector<std::string> Shown, Hints;
};

Outcome Assemble(std::string text, int projectType) {
  Outcome o;
  AssemblerHooks hooks;
  hooks.Text = [&](const std::string& m) { o.Shown.push_back(m); };
  hooks.Hint = [&](const std::string& h) { o.Hints.push_back(h); };
  o.Result = Assemble_Pass1(text, o.Symbols, hooks);
  if (o.Result.Code == 0) o.Result = Encode_Program(text, o.Symbols, *ProjectTypeFromCode(projectType), o.Image, hooks);
  return o;
}

TEST(AssemblerGolden, ProgramsAssembleToTheirExpectedImages) {
  test::FakePlatform fake;
  const std::vector<std::string> names = Programs();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string text = ReadFile(kDir / (name + ".asm"));
    if (fs::exists(kDir / (name + ".err"))) {
      std::vector<std::string> expected = Lines(ReadFile(kDir / (name + ".err")));
      expected.resize(3);
      Outcome o = Assemble(text, 101);
      EXPECT_EQ(o.Result.Code, 1);
      EXPECT_EQ(o.Shown, std::vector<std::string>{expected[0]});
      EXPECT_EQ(o.Result.Hint, expected[1]);
      EXPECT_EQ(std::to_string(o.Result.Line), expected[2]);
      continue;
    }
    for (int type : {101, 7}) {
      SCOPED_TRACE(type);
      Outcome o = Assemble(text, type);
      ASSERT_EQ(o.Result.Code, 0) << o.Result.Message << " at line " << o.Result.Line;
      const char* suffix = type == 7 ? "_707.hex" : "_710.hex";
      EXPECT_EQ(asmtest::HexBytes(o.Image), HexFixture(kDir / (name + suffix)));
      std::string symbols;
      for (const clsVariable& v : o.Symbols) symbols += v.VarType + " " + v.VarName + " " + v.VarValue + "\n";
      EXPECT_EQ(symbols, ReadFile(kDir / (name + ".sym")));
    }
  }
  EXPECT_TRUE(fake.Messages.empty());  // no time warnings in these programs
}

}  // namespace
}  // namespace qmx
