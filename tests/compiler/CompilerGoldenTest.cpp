// Golden tests: every tests/fixtures/compiler/NAME.src is compiled through
// the source streams, the allocator and the statement compiler, and the
// assembly text must equal NAME.asm byte for byte. The assembler must then
// accept it. A missing .asm fails and leaves NAME.asm.actual for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CompilerTestProject.h"
#include "FakePlatform.h"
#include "assembler/AssemblerPass1.h"
#include "assembler/AssemblerPass2.h"

namespace qmx {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> GoldenCases() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(std::string(QMX_FIXTURES_DIR) + "/compiler"))
    if (e.path().extension() == ".src") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class CompilerGoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CompilerGoldenTest, CompilesToTheExpectedAssembly) {
  test::FakePlatform platform;
  const std::string name = GetParam();
  test::TestProject project = test::TestProject::Load("compiler/" + name + ".src");
  test::CompileRun run = test::CompileProject(project);
  ASSERT_EQ(run.Result, 0) << (run.ErrorTexts.empty() ? "" : run.ErrorTexts.back());

  const std::string expectedPath = std::string(QMX_FIXTURES_DIR) + "/compiler/" + name + ".asm";
  if (!fs::exists(expectedPath)) {
    std::ofstream(expectedPath + ".actual", std::ios::binary) << run.Assembly;
    FAIL() << "no " << name << ".asm; the output is in " << name << ".asm.actual";
  }
  const std::string expected = test::ReadFixture("compiler/" + name + ".asm");
  if (run.Assembly != expected) std::ofstream(expectedPath + ".actual", std::ios::binary) << run.Assembly;
  EXPECT_EQ(run.Assembly, expected);

  // The assembler takes what the compiler wrote.
  SymbolCollection symbols;
  std::string assembly = run.Assembly;
  AsmResult pass1 = Assemble_Pass1(assembly, symbols);
  ASSERT_EQ(pass1.Code, 0) << pass1.Message << " at line " << pass1.Line << ": " << pass1.LineText;
  std::string image;
  AsmResult pass2 = Encode_Program(assembly, symbols, ProjectType::Qmx710, image);
  EXPECT_EQ(pass2.Code, 0) << pass2.Message << " at line " << pass2.Line << ": " << pass2.LineText;
  EXPECT_TRUE(platform.Messages.empty()) << platform.Messages.front().Text;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CompilerGoldenTest, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace qmx
