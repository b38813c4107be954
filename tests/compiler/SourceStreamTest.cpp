#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MemoryFiles.h"
#include "ReferenceText.h"
#include "compiler/SourceStreams.h"
#include "base/text/TextConv.h"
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

// A name that the line's operator spacing splits off from its prefix again
// ("<" of "Pump.<") is prefixed once where it stands, and the code goes on.
TEST_F(SourceStreamTest, APrivateNameOfAnOperatorIsPrefixedOnce) {
  s.Collect_Private_Names("PRIVATE < AS UINT", names);
  s.Add_Code_To_Streams("IF (x < 1) THEN\r\ny = 2", 0, names, "Pump.");
  EXPECT_EQ(s.CodeStream.File(), "     IF ( x Pump.< 1 ) THEN\r\n    y = 2\r\n    \r\n    \r\n");
  EXPECT_EQ(SourceStreams::Prefix_Private_Names("x < 1", names, "Pump."), " x Pump.< 1");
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

// Every line of the code stream, by where it starts, traced to where it
// came from: only the lines of code that has #INCLUDE lines are traced (a
// line of code without one, and a line a window wrote, stand as the window
// holds them). A file's lines name the file, their line in it and the
// #INCLUDE line; an #INCLUDE that could not be read is a line of the code.
TEST_F(SourceStreamTest, EachLineOfCodeWithAnIncludeIsTracedToItsCodeOrFile) {
  s.CodeStream.AddLine("Begin AlwaysCode");
  s.Add_Code_To_Streams("A = 1", 0, names, "P.");
  const std::string include = "  #include \"inc/sub_file.txt\"";
  s.Add_Code_To_Streams("B = 1\r\n" + include + "\r\n#INCLUDE \"nowhere.txt\"\r\nC = 1", -1, names, "P.");
  s.CodeStream.AddLine("End");
  using Origin = std::optional<SourceStreams::LineOrigin>;
  const auto own = [](int stream, int code) { return Origin(SourceStreams::LineOrigin{stream, code, "", 0, ""}); };
  const auto file = [&include](int stream, int line) {
    return Origin(SourceStreams::LineOrigin{stream, 2, "inc/sub_file.txt", line, include});
  };
  const struct {
    std::string line;
    Origin origin;
  } expected[] = {
      {"Begin AlwaysCode", {}},
      {"    A = 1", {}},
      {"    ", {}},
      {"    ", {}},
      {"        B = 1", own(1, 1)},
      {"        DIM Flow AS UINT", file(2, 1)},
      {"        Flow = Flow + 2", file(3, 2)},
      {"        #INCLUDE \"include_main.txt\"", file(4, 3)},
      {"        #INCLUDE \"nowhere.txt\"", own(5, 3)},
      {"        C = 1", own(6, 4)},
      {"        ", own(7, 5)},
      {"        ", own(8, 6)},
      {"End", {}},
  };
  const std::string& code = s.CodeStream.File();
  std::size_t at = 0;
  for (const auto& e : expected) {
    SCOPED_TRACE(e.line);
    ASSERT_EQ(code.compare(at, e.line.size() + 2, e.line + "\r\n"), 0);
    // The line's first and last character give the same origin.
    for (std::size_t p : {at, at + e.line.size() + 1}) {
      const Origin o = s.OriginAt(p);
      ASSERT_EQ(o.has_value(), e.origin.has_value()) << p;
      if (!o) continue;
      EXPECT_EQ(o->StreamLine, e.origin->StreamLine);
      EXPECT_EQ(o->CodeLine, e.origin->CodeLine);
      EXPECT_EQ(o->File, e.origin->File);
      EXPECT_EQ(o->FileLine, e.origin->FileLine);
      EXPECT_EQ(o->IncludeLine, e.origin->IncludeLine);
    }
    at += e.line.size() + 2;
  }
  EXPECT_EQ(at, code.size());
  // A new make forgets the lines of the last.
  s.Init_Code_Streams();
  EXPECT_FALSE(s.OriginAt(40).has_value());
}

TEST_F(SourceStreamTest, IncludeNamesResolveLikeWindowsPaths) {
  const std::string base = std::string(QMX_FIXTURES_DIR) + "/compiler/";
  EXPECT_EQ(s.ResolveInclude("inc\\plain_lf.txt"), base + "inc/plain_lf.txt");
  EXPECT_EQ(fs::path(s.ResolveInclude("INC\\PLAIN_LF.TXT")), fs::path(base + "inc/plain_lf.txt"));
  EXPECT_EQ(s.ResolveInclude("inc/missing.txt"), "");
  EXPECT_EQ(s.ResolveInclude(""), "");
  EXPECT_EQ(s.ResolveInclude("inc"), "");  // a folder is no include file
}

// The include files' steps of a file layer.
SourceStreams::IncludeFileSteps StepsOf(FileOps& files) {
  return {[&files](const std::string& p) { return files.FileExists(p); },
          [&files](const std::string& p) { return files.FolderExists(p); },
          [&files](const std::string& p) { return files.ResolveCase(p); },
          [&files](const std::string& p, std::string& out) { return files.ReadWhole(p, out); }};
}

// Through the disk's file layer the names resolve as on the disk itself;
// through a layer that keeps its files in memory, the include files are
// the memory's, found without regard to the letter case of their name, and
// a file on disk is not one of them.
TEST_F(SourceStreamTest, IncludeFilesAreLookedForAndReadThroughTheFileLayerGiven) {
  const std::string base = std::string(QMX_FIXTURES_DIR) + "/compiler/";
  const char* const names[] = {"inc\\plain_lf.txt", "INC\\PLAIN_LF.TXT", "inc/missing.txt", "", "inc",
                               "inc/../inc/sub_file.txt", "inc/sub_file.txt/x"};
  std::vector<std::string> onDisk;
  for (const char* n : names) onDisk.push_back(fs::path(s.ResolveInclude(n)).lexically_normal().string());
  s.IncludeFiles = StepsOf(FileOps::Real());
  for (std::size_t i = 0; i < std::size(names); ++i)
    EXPECT_EQ(fs::path(s.ResolveInclude(names[i])).lexically_normal().string(), onDisk[i]) << names[i];
  EXPECT_EQ(s.Expand_Includes("#INCLUDE \"inc/sub_file.txt\"").File(),
            "DIM Flow AS UINT\r\nFlow = Flow + 2\r\n#INCLUDE \"include_main.txt\"\r\n\r\n");

  test::MemoryFiles memory;
  memory.Files[base + "inc/EXTRA.TXT"] = "DIM Extra AS UINT\r\n";
  s.IncludeFiles = StepsOf(memory);
  s.Init_Code_Streams();
  EXPECT_EQ(s.ResolveInclude("inc\\extra.txt"), base + "inc/EXTRA.TXT");
  EXPECT_EQ(s.Expand_Includes("#INCLUDE \"inc\\extra.txt\"").File(), "DIM Extra AS UINT\r\n\r\n");
  EXPECT_EQ(s.ResolveInclude("inc/sub_file.txt"), "");
  EXPECT_EQ(s.Expand_Includes("#INCLUDE \"inc/sub_file.txt\"").File(), "#INCLUDE \"inc/sub_file.txt\"\r\n\r\n");
  EXPECT_EQ(s.IncludeFailure("#INCLUDE \"inc/sub_file.txt\""), "Cannot read #INCLUDE file \"inc/sub_file.txt\"");
}

// One rule finds an include file whose name differs in letter case, on the
// disk (the streams' own steps and the file layer's) and in memory alike,
// whatever order a folder lists its names in: the exact name, else the
// first in byte order of the names equal to it letter case aside, folder
// by folder. Each folder of the table is made twice, its names created in
// the table's order and in the reverse, and each file holds its own name.
// Before, the disk's steps took the first name the folder listed and the
// file layers kept a name that two files matched, finding none.
TEST(IncludeLetterCase, OneRuleFindsTheSameFileOnDiskAndInMemory) {
  struct Case {
    std::vector<std::string> files;  // the folder's files, folders on their way
    const char* include;
    const char* found;  // the file read, "" for none
  } cases[] = {
      {{"a.inc", "A.INC"}, "A.Inc", "A.INC"},
      {{"a.inc", "A.INC"}, "a.inc", "a.inc"},
      {{"a.inc", "A.INC"}, "A.INC", "A.INC"},
      {{"x.inc", "X.inc", "X.INC", "x.Inc"}, "x.INC", "X.INC"},
      // Pairs that a disk may list either way round.
      {{"c.inc", "C.INC"}, "C.inc", "C.INC"},
      {{"io.inc", "IO.INC"}, "Io.inc", "IO.INC"},
      {{"pump.txt", "PUMP.TXT"}, "Pump.txt", "PUMP.TXT"},
      {{"b.inc"}, "B.INC", "b.inc"},
      {{"c.inc"}, "d.inc", ""},
      {{"inc/a.inc", "INC/a.inc", "Inc/a.inc"}, "iNC\\A.inc", "INC/a.inc"},
      {{"sub/a.inc", "Sub/b.inc"}, "SUB/a.inc", ""},  // the folder chosen lacks it
      {{"sub/a.inc", "Sub/b.inc"}, "sub/A.INC", "sub/a.inc"},
  };
  const fs::path root = fs::temp_directory_path() / ("qmx_include_case_" + std::to_string(::getpid()));
  fs::remove_all(root);
  int made = 0;
  for (const Case& c : cases) {
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.include) + (reversed ? ", created in reverse" : ""));
      const std::string folder = (root / std::to_string(++made)).string() + "/";
      test::MemoryFiles memory;
      std::vector<std::string> files = c.files;
      if (reversed) std::reverse(files.begin(), files.end());
      for (const std::string& f : files) {
        fs::create_directories(fs::path(folder + f).parent_path());
        std::ofstream(folder + f, std::ios::binary) << "' " << f << "\r\n";
        memory.Files[folder + f] = "' " + f + "\r\n";
      }
      const std::string line = std::string("#INCLUDE \"") + c.include + "\"";
      const std::string expected = *c.found ? "' " + std::string(c.found) + "\r\n\r\n" : line + "\r\n\r\n";
      struct Layer {
        const char* name;
        std::optional<SourceStreams::IncludeFileSteps> steps;
      } layers[] = {{"the disk's own steps", std::nullopt},
                    {"the disk's file layer", StepsOf(FileOps::Real())},
                    {"a file layer in memory", StepsOf(memory)}};
      for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        SourceStreams s;
        s.Init_Code_Streams();
        s.IncludeFolder = folder;
        s.IncludeFiles = layer.steps;
        EXPECT_EQ(s.Expand_Includes(line).File(), expected);
        EXPECT_EQ(fs::path(s.ResolveInclude(c.include)).lexically_normal(),
                  fs::path(*c.found ? folder + c.found : std::string()).lexically_normal());
      }
    }
  }
  fs::remove_all(root);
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

// The streams as the rules build them, line by line through line objects:
// every line parsed with operator spacing, declarations sorted out, every
// word compared with every private name (the words a prefixed name becomes
// not again).
struct ReferenceStreams {
  clsFile code, declarations, eemem;

  void Add(SourceStreams& s, const std::string& text, int16_t entryCode, clsStack& names,
           const std::string& prefix) {
    clsFile lines;
    lines.SetFile(s.Expand_Includes(text).File());
    while (!lines.Eof()) {
      clsLine line;
      line.privateuse = -1;
      line.SetLine(lines.GetLine().Line());
      const std::string first = TextConv::UCase(line.word(0));
      if (first == "#BIT" || first == "CONST" || first == "#DEFINE" || first == "DIM" || first == "UNSIGNED" ||
          first == "STRING" || first == "PRIVATE") {
        if (first == "PRIVATE") {
          line.SetWord(0, "DIM");
          line.SetWord(1, prefix + line.word(1));
        }
        if (first == "DIM" && TextConv::UCase(line.word(3)) == "EEMEM")
          eemem.AddLine(line.Line());
        else
          declarations.AddLine(line.Line());
      }
      for (int n = 0; n < names.ListCount(); ++n) {
        for (int i = 0; i < line.WordCount(); ++i) {
          const std::string w = line.word(i);
          if (!w.empty() && w[0] == '\'') break;
          if (TextConv::UCase(w) == names.List(n)) {
            // The words the prefixed name becomes are not looked at again.
            const int words = line.WordCount();
            line.SetWord(i, prefix + names.List(n));
            i += std::max(0, line.WordCount() - words);
          }
        }
      }
      code.AddLine((entryCode == -1 ? "        " : "    ") + line.Line());
    }
  }

  static void Collect(SourceStreams& s, const std::string& text, clsStack& names) {
    clsFile lines;
    lines.SetFile(s.Expand_Includes(text).File());
    while (!lines.Eof()) {
      const clsLine& line = lines.GetLine();
      if (TextConv::UCase(line.word(0)) == "PRIVATE" && TextConv::UCase(line.word(2)) == "AS" &&
          TextConv::UCase(line.word(3)) != "EEMEM")
        names.AddItem(TextConv::UCase(line.word(1)));
    }
  }
};

// Lines that need nothing done go through untouched and unparsed; the
// streams come out as the line-by-line rules make them, for code full of
// operators, declarations, private names (also ones that only a rejoined
// operator could match) and comments.
TEST_F(SourceStreamTest, SameStreamsAsTheLineByLineRules) {
  std::vector<std::string> lines = test::GeneratedLines();
  const std::vector<std::string> fixtures = test::FixtureLines();
  lines.insert(lines.end(), fixtures.begin(), fixtures.end());
  const char* const declarations[] = {"PRIVATE count AS UINT", "private Big as EEMEM", "Dim e AS eemem",
                                      "CONST K = 2", "PRIVATE x<y AS UINT", "#bit F W.1", "DIM  AS"};
  const std::string seeds[] = {"count = count + 1 ' count", "X=count*2", "IF (x<y >= 3) THEN", "x< y=1"};
  std::size_t next = 0;
  for (int block = 0; next < lines.size(); ++block) {
    std::string code = std::string(declarations[block % std::size(declarations)]) + "\r\n" +
                       seeds[block % std::size(seeds)];
    for (int i = 0; i < 40 && next < lines.size(); ++i) code += "\r\n" + lines[next++];
    if (block % 3 == 0) code += "\r\n";

    SourceStreams fast;
    fast.Init_Code_Streams();
    SourceStreams plain;
    plain.Init_Code_Streams();
    clsStack fastNames, plainNames;
    fast.Collect_Private_Names(code, fastNames);
    ReferenceStreams::Collect(plain, code, plainNames);
    ASSERT_EQ(fastNames.ListCount(), plainNames.ListCount()) << code;
    for (int n = 0; n < fastNames.ListCount(); ++n) ASSERT_EQ(fastNames.List(n), plainNames.List(n));

    ReferenceStreams expected;
    const int16_t entry = block % 2 ? -1 : 0;
    fast.Add_Code_To_Streams(code, entry, fastNames, "Pump.");
    expected.Add(plain, code, entry, plainNames, "Pump.");
    ASSERT_EQ(fast.CodeStream.File(), expected.code.File()) << code;
    ASSERT_EQ(fast.DeclarationStream.File(), expected.declarations.File()) << code;
    ASSERT_EQ(fast.EEMEMStream.File(), expected.eemem.File()) << code;
  }
}

// Private names are looked up by the words of a line, yet every list gives
// what the rules give going through the whole list for each line: a name
// repeated, a name that another's prefixing makes (in either order), a word
// after a comment, an empty name, and a list changed between two blocks.
TEST_F(SourceStreamTest, EveryListOfPrivateNamesPrefixesAsTheRules) {
  const std::string code = "a = a + 1 ' a\r\nIF (Pump.a > B) THEN\r\nb=a*2\r\n\r\nx<y = 1";
  struct Case {
    std::string what;
    std::vector<std::string> names;
    std::function<void(clsStack&)> change;  // between the two blocks
  } cases[] = {
      {"repeated", {"A", "A", "B", "A"}, nullptr},
      {"a prefixed name, later in the list", {"A", "PUMP.A"}, nullptr},
      {"a prefixed name, earlier in the list", {"PUMP.A", "A"}, nullptr},
      {"a chain of prefixed names", {"A", "PUMP.PUMP.A", "PUMP.A"}, nullptr},
      {"an empty name", {"", "B"}, nullptr},
      {"names of operators", {"X<Y", "<", "(", "<"}, nullptr},
      {"a name put first", {"B"}, [](clsStack& n) { n.AddBottom("A"); }},
      {"a name taken out", {"A", "B"}, [](clsStack& n) { n.RemoveItem(0); }},
      {"the list emptied and refilled", {"A"}, [](clsStack& n) {
         n.Clear();
         n.AddItem("B");
       }},
  };
  for (const Case& c : cases) {
    SourceStreams fast;
    fast.Init_Code_Streams();
    SourceStreams plain;
    plain.Init_Code_Streams();
    clsStack fastNames, plainNames;
    for (const std::string& n : c.names) {
      fastNames.AddItem(n);
      plainNames.AddItem(n);
    }
    ReferenceStreams expected;
    fast.Add_Code_To_Streams(code, 0, fastNames, "Pump.");
    expected.Add(plain, code, 0, plainNames, "Pump.");
    if (c.change) {
      c.change(fastNames);
      c.change(plainNames);
    }
    fast.Add_Code_To_Streams(code, -1, fastNames, "Pump.");
    expected.Add(plain, code, -1, plainNames, "Pump.");
    EXPECT_EQ(fast.CodeStream.File(), expected.code.File()) << c.what;

    // A transition's condition, split at blanks, every word looked at.
    for (const std::string condition : {"a > 1 ' a", "pump.a <> b", "", "A  =  a"}) {
      clsLine line;
      line.SetLine(condition);
      for (int n = 0; n < plainNames.ListCount(); ++n)
        for (int i = 0; i < line.WordCount(); ++i)
          if (TextConv::UCase(line.word(i)) == plainNames.List(n)) {
            const int words = line.WordCount();
            line.SetWord(i, "Pump." + plainNames.List(n));
            i += std::max(0, line.WordCount() - words);
          }
      EXPECT_EQ(SourceStreams::Prefix_Private_Names(condition, fastNames, "Pump."), line.Line())
          << c.what << ": " << condition;
    }
  }
}

// A block is expanded once in a make: the private names and the code come
// from the same reading of an included file, which the next make reads anew.
TEST_F(SourceStreamTest, IncludesAreReadOncePerMake) {
  const fs::path dir = fs::temp_directory_path() / "qmx_include_once";
  fs::create_directories(dir);
  std::ofstream(dir / "part.txt", std::ios::binary) << "PRIVATE n AS UINT\r\nn = 1\r\n";
  s.IncludeFolder = dir.string();
  const std::string code = "#INCLUDE \"part.txt\"\r\nn = n + 1";
  s.Collect_Private_Names(code, names);
  std::ofstream(dir / "part.txt", std::ios::binary) << "m = 2\r\n";
  s.Add_Code_To_Streams(code, 0, names, "P.");
  EXPECT_EQ(s.CodeStream.File(),
            "     DIM P.n AS UINT\r\n     P.N = 1\r\n     P.N = P.N + 1\r\n    \r\n    \r\n");

  s.Init_Code_Streams();
  s.Add_Code_To_Streams(code, 0, names, "P.");
  EXPECT_EQ(s.CodeStream.File(), "    m = 2\r\n     P.N = P.N + 1\r\n    \r\n    \r\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qmx