#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "compiler/SourceStreams.h"
#include "base/text/clsStack.h"

namespace qmx {
namespace {

namespace fs = std::filesystem;

class SourceStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Init_Code_Streams();
    s.IncludeFolder = std::string(QMX_FIXTURES_DIR) + "/compiler";
  }
  SourceStreams s;
  clsStack names;
};

TEST_F(SourceStreamTest, OneLineGivesThreeCodeLines) {
  s.Add_Code_To_Streams("A = 1", 0, names, "Pump.");
  EXPECT_EQ(s.CodeStream.File(), "    A = 1\r\n    \r\n    \r\n");
  EXPECT_EQ(s.DeclarationStream.File(), "");
  EXPECT_EQ(s.EEMEMStream.File(), "");
}

TEST_F(SourceStreamTest, EmptyCodeAddsTheTwoIndentationLines) {
  s.Add_Code_To_Streams("", -1, names, "Pump.");
  EXPECT_EQ(s.CodeStream.File(), "        \r\n        \r\n");
}

TEST_F(SourceStreamTest, DeclarationsAreSortedOut) {
  s.Add_Code_To_Streams("CONST C = 5\r\ndim e as eemem\r\nDim T AS TIMER\r\n#Bit F W.1\r\nX = 1", 0, names, "P.");
  EXPECT_EQ(s.DeclarationStream.File(), "CONST C = 5\r\nDim T AS TIMER\r\n#Bit F W.1\r\n");
  EXPECT_EQ(s.EEMEMStream.File(), "dim e as eemem\r\n");
  EXPECT_EQ(s.CodeStream.File(),
            "    CONST C = 5\r\n    dim e as eemem\r\n    Dim T AS TIMER\r\n    #Bit F W.1\r\n    X = 1\r\n    \r\n    \r\n");
}

TEST_F(SourceStreamTest, PrivateNamesArePrefixed) {
  const std::string code = "PRIVATE count AS UINT\r\nCount = count + 1 ' count up\r\nX=count*2";
  s.Collect_Private_Names(code, names);
  ASSERT_EQ(names.ListCount(), 1);
  EXPECT_EQ(names.List(0), "COUNT");
  s.Add_Code_To_Streams(code, 0, names, "Pump.");
  EXPECT_EQ(s.DeclarationStream.File(), " DIM Pump.count AS UINT\r\n");
  EXPECT_EQ(s.CodeStream.File(),
            "     DIM Pump.count AS UINT\r\n"
            "     Pump.COUNT = Pump.COUNT + 1 ' count up\r\n"
            "     X = Pump.COUNT * 2\r\n    \r\n    \r\n");
}

TEST_F(SourceStreamTest, PrivateEEMEMIsNotCollected) {
  const std::string code = "PRIVATE Keep AS EEMEM\r\nKeep = 1";
  s.Collect_Private_Names(code, names);
  EXPECT_EQ(names.ListCount(), 0);
  s.Add_Code_To_Streams(code, 0, names, "ALWAYS_CODE_VAR_");
  EXPECT_EQ(s.DeclarationStream.File(), " DIM ALWAYS_CODE_VAR_Keep AS EEMEM\r\n");
  EXPECT_EQ(s.EEMEMStream.File(), "");
  EXPECT_NE(s.CodeStream.File().find("    Keep = 1\r\n"), std::string::npos);
}

TEST_F(SourceStreamTest, RepeatedPrivateNamesAreKept) {
  s.Collect_Private_Names("PRIVATE A AS UINT\r\nprivate a as uint", names);
  EXPECT_EQ(names.ListCount(), 2);
  s.Add_Code_To_Streams("a = 2", 0, names, "Q.");
  EXPECT_EQ(s.CodeStream.File(), "     Q.A = 2\r\n    \r\n    \r\n");
}

TEST_F(SourceStreamTest, TransitionConditions) {
  names.AddItem("COUNT");
  EXPECT_EQ(SourceStreams::Prefix_Private_Names("count > 5", names, "Pump."), " Pump.COUNT > 5");
  EXPECT_EQ(SourceStreams::Prefix_Private_Names("count>5", names, "Pump."), "count>5");
  EXPECT_EQ(SourceStreams::Prefix_Private_Names("A  >  B", names, "Pump."), "A  >  B");
}

TEST_F(SourceStreamTest, IncludesExpandOneLevel) {
  s.Add_Code_To_Streams("#include \"include_main.txt\"\r\nX = 1", 0, names, "P.");
  EXPECT_EQ(s.CodeStream.File(),
            "    DIM Level AS UINT\r\n    Level = Level * 2\r\n    X = 1\r\n    \r\n    \r\n");
  EXPECT_EQ(s.DeclarationStream.File(), "DIM Level AS UINT\r\n");
  // An #INCLUDE inside the included file is copied unchanged, never followed.
  clsFile out = s.Expand_Includes("#INCLUDE \"inc/sub_file.txt\"");
  EXPECT_EQ(out.File(), "DIM Flow AS UINT\r\nFlow = Flow + 2\r\n#INCLUDE \"include_main.txt\"\r\n\r\n");
  EXPECT_NE(s.IncludeFailure("#INCLUDE \"include_main.txt\"").find("inside the included file"),
            std::string::npos);
}

TEST_F(SourceStreamTest, IncludeNamesResolveLikeWindowsPaths) {
  const std::string base = std::string(QMX_FIXTURES_DIR) + "/compiler/";
  EXPECT_EQ(s.ResolveInclude("inc\\plain_lf.txt"), base + "inc/plain_lf.txt");
  EXPECT_EQ(fs::path(s.ResolveInclude("INC\\PLAIN_LF.TXT")), fs::path(base + "inc/plain_lf.txt"));
  EXPECT_EQ(s.ResolveInclude("inc/missing.txt"), "");
  EXPECT_EQ(s.ResolveInclude(""), "");
  EXPECT_EQ(s.ResolveInclude("inc"), "");  // a folder is no include file
}

TEST_F(SourceStreamTest, IncludeFailuresStayInTheCodeWithTheirReason) {
  clsFile out = s.Expand_Includes("#INCLUDE \"nowhere.txt\"\r\n#INCLUDE \"unterminated.txt\r\n#INCLUDE");
  EXPECT_EQ(out.File(), "#INCLUDE \"nowhere.txt\"\r\n#INCLUDE \"unterminated.txt\r\n#INCLUDE\r\n\r\n");
  EXPECT_EQ(s.IncludeFailure("  #include \"nowhere.txt\""), "Cannot read #INCLUDE file \"nowhere.txt\"");
  EXPECT_EQ(s.IncludeFailure("#INCLUDE \"unterminated.txt"),
            "#INCLUDE file name without closing quote: #INCLUDE \"unterminated.txt");
  EXPECT_EQ(s.IncludeFailure("#INCLUDE"), "#INCLUDE file name without closing quote: #INCLUDE");
  s.Init_Code_Streams();
  EXPECT_EQ(s.IncludeFailure("#INCLUDE \"nowhere.txt\""), "");
}

TEST_F(SourceStreamTest, IncludedFilesMayEndLinesWithCrLfOrLf) {
  const fs::path dir = fs::temp_directory_path() / "qmx_include_test";
  fs::create_directories(dir);
  std::ofstream(dir / "crlf.txt", std::ios::binary) << "A = 1\r\nB = 2\r\n";
  std::ofstream(dir / "lf.txt", std::ios::binary) << "A = 1\nB = 2";
  s.IncludeFolder = dir.string();
  EXPECT_EQ(s.Expand_Includes("#INCLUDE \"crlf.txt\"").File(), "A = 1\r\nB = 2\r\n\r\n");
  EXPECT_EQ(s.Expand_Includes("#INCLUDE \"lf.txt\"").File(), "A = 1\r\nB = 2\r\n\r\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qmx
