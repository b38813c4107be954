#include <gtest/gtest.h>

#include "FaultyFiles.h"
#include "MakeTestSupport.h"
#include "compiler/StatementCompiler.h"
#include "workspace/ListingViews.h"
#include "workspace/frmFind.h"

namespace qmx::test {
namespace {

// "&&", the checksum's digits left in a ten-character field, NUL.
std::string Preamble(const std::string& digits) {
  std::string p = "&&" + digits + std::string(10 - digits.size(), ' ');
  p.push_back('\0');
  return p;
}

// The image of a project of master, Always and one ungrouped sequence
// whose code declares X: the master's block at 4 (link to the EEMEM block
// at 24, its register 0x1234), its runtime word, X, the 16 built-in words
// (MATHTEMP3 = 1), the EEMEM block (0, 1, 0, 0 and two NULs), the logic
// table at 29 with the start pair of the sequence and one run unit, end mark.
std::string OneSequenceImage(int startLow, int startHigh) {
  std::string m = W({544, 4, 0, 29, 24, 0x1234, 0xABCD, 0});
  m += W({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // words 8-23
  m += W({0, 1, 0, 0, 0});                                     // EEMEM 24-28
  m += W({1, 0, startLow, startHigh, 1, 0, 6, 1, 0, 0});       // logic table 29-38
  m += W({0xFFFF});
  return m;
}

TEST_F(MakeTest, ImagesOfASmallProjectWithTheAlwaysCodeFirst) {
  auto l = std::make_shared<FakeLogic>(2, 0);
  l->Code = {"Dim X as Uint", "X = 1"};
  // The Always section after the sequence: it still starts the streams.
  p->colIcons.Add(master, "QMX710");
  p->colIcons.Add(l, "L2");
  p->colIcons.Add(always, "Always");
  Named();
  MakeResult r = Make();
  ASSERT_TRUE(r.Ok()) << r.Message;
  EXPECT_EQ(MakeCalls(), (std::vector<std::string>{"Always", "QMX710:1:10", "Logic:L2", "QMX710:2:10"}));

  // Memory checksum over the image with the placeholders 65, 65:
  // 544+4+29+24+0x1234+0xABCD+1+1+1+65+65+1+6+1+0xFFFF = 114918.
  EXPECT_EQ(Out(".MEM"), OneSequenceImage(1, 0) + Trailer("114918"));
  EXPECT_EQ(p->Doc().LastMake.memchecksum, 114918);
  // Program: ALWAYSCODE: END (38) at 0; SEQ2_KEY0: MOVI X,#1 (25, address
  // 0007, value 0001) and END at 1. The sum counts the blank field.
  const std::string program = std::string("\x26\x19\x00\x07\x00\x01\x26", 7);
  EXPECT_EQ(Out(".PGM"), Preamble("70375") + program + "\r\n");
  EXPECT_EQ(p->Doc().LastMake.pgmchecksum, 70375);
  EXPECT_EQ(p->Doc().LastMake.compiletimestamp, "03/7/2024 9:05:07");
  // The second save recorded the results; no listing without the menu.
  EXPECT_EQ(Out(".QMX"), p->Build_Save_Text() + "\r\n");
  EXPECT_FALSE(Exists(".ASM"));
  EXPECT_FALSE(Exists(".OBJ"));
  EXPECT_EQ(p->BaseFile, Path("PROJ"));
  // Success is shown last.
  frmProgress& progress = frmProgress::Instance();
  EXPECT_EQ(progress.Percent.Caption, "Compilation Complete");
  EXPECT_TRUE(progress.Command1.Visible);
  EXPECT_EQ(progress.MemLbl.Caption, "Memory Used: 0%");  // 80 bytes
  EXPECT_EQ(p->MousePointer, 0);
  // No temporary file is left behind.
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(MakeTest, TypeSevenHasNeitherTrailerNorPreamble) {
  Standard();
  p->Doc().Type = ProjectType::Qmx707;
  auto l = std::make_shared<FakeLogic>(2, 0);
  l->Code = {"Dim X as Uint", "X = 1"};
  p->colIcons.Add(l, "L2");
  Named();
  ASSERT_TRUE(Make().Ok());
  // The EEMEM block of type 7 has no second row of words and pads with
  // two NULs: the same layout as with no EEMEM variable.
  EXPECT_EQ(Out(".MEM"), OneSequenceImage(1, 0));
  EXPECT_EQ(Out(".PGM"), std::string("\x26\x19\x00\x07\x00\x01\x26", 7));
  // 0x1926 + 0x0700 + 0x0100 + 0x26 = 6438 + 1792 + 256 + 38.
  EXPECT_EQ(p->Doc().LastMake.pgmchecksum, 8524);
}

TEST_F(MakeTest, GroupedSequencesGetTheirStartAddressesPatched) {
  Standard();
  auto a = std::make_shared<FakeLogic>(2, 3);
  a->Code = {"Dim A as Uint", "A = 1"};
  auto b = std::make_shared<FakeLogic>(3, 0);
  b->Code = {"Dim B as Uint", "B = 2"};
  auto c = std::make_shared<FakeLogic>(4, 3);
  p->colIcons.Add(a, "L2");
  p->colIcons.Add(b, "L3");
  p->colIcons.Add(c, "L4");
  Named();
  ASSERT_TRUE(Make().Ok());
  const std::string mem = Out(".MEM");
  // Words 4-6 master, A at 7, B at 8, built-ins 9-24, EEMEM 25-29, the
  // logic table at 30: L = 3, 0, pairs; G = 38: K = 2 (B alone, group 3).
  // Program: ALWAYSCODE END at 0; SEQ2_KEY0 at 1 (MOVI 5 bytes, END);
  // SEQ3_KEY0 at 7 (MOVI, END); SEQ4_KEY0 at 13 (END).
  const std::string table = W({3, 0, 1, 0, 7, 0, 13, 0, 2, 0, 8, 14, 1, 0, 1, 2, 0, 0, 2});
  EXPECT_EQ(Read_Mem_Word(3, mem), 30);
  EXPECT_EQ(mem.substr(60, table.size()), table);
  // The checksum was taken with the placeholders (65..67) in place.
  const int64_t patched = MakeDriver::Word_Sum(mem.substr(0, 2 * 49 + 2));
  EXPECT_EQ(p->Doc().LastMake.memchecksum, patched - (1 + 7 + 13) + 2 * (65 + 66 + 67));
}

TEST_F(MakeTest, StartAddressAboveSixtyFourKilobytesSetsTheHighWord) {
  std::string mem = W({544, 0, 0, 4, 1, 0, 65, 65});
  SymbolCollection symbols;
  symbols.Add("SEQ2_KEY0:", "Label", "$12345");
  auto l = std::make_shared<FakeLogic>(2, 0);
  p->colIcons.Add(l, "L2");
  ASSERT_TRUE(p->Maker->Fix_Bubbles(mem, symbols).Ok);
  EXPECT_EQ(mem, W({544, 0, 0, 4, 1, 0, 0x2345, 1}));
  EXPECT_EQ(MakeDriver::Get_Label_Address(symbols, "seq2_key0:"), 0x12345);
  EXPECT_EQ(MakeDriver::Get_Label_Address(symbols, "NONE:"), -1);
}

TEST_F(MakeTest, CompileErrorWritesListingsOnlyWithTheMenuShown) {
  Standard();
  auto l = std::make_shared<FakeLogic>(2, 0);
  l->Code = {"Y = 1"};
  p->colIcons.Add(l, "L2");
  Named();
  MakeResult r = Make();
  EXPECT_EQ(r.Status, MakeStatus::CompileError);
  EXPECT_EQ(r.Message, "Undefined Variable");
  EXPECT_EQ(frmProgress::Instance().Reason.Caption, "Undefined Variable");
  for (const char* ext : {".PGM", ".MEM", ".ASM", ".SRC", ".HDR", ".MAP", ".OBJ"})
    EXPECT_FALSE(Exists(ext)) << ext;

  p->Doc().ListingsOn = true;
  r = Make();
  EXPECT_EQ(r.Status, MakeStatus::CompileError);
  for (const char* ext : {".ASM", ".SRC", ".HDR", ".MAP"}) EXPECT_TRUE(Exists(ext)) << ext;
  for (const char* ext : {".PGM", ".MEM", ".OBJ"}) EXPECT_FALSE(Exists(ext)) << ext;
  EXPECT_EQ(Out(".HDR"), p->Header);
  EXPECT_EQ(Out(".SRC").substr(0, p->Header.size() + 2), p->Header + "\r\n");
}

TEST_F(MakeTest, ListingsWithTheMenuShown) {
  Standard();
  auto l = std::make_shared<FakeLogic>(2, 0);
  l->Code = {"Dim X as Uint", "X = 1"};
  p->colIcons.Add(l, "L2");
  Named();
  p->Doc().ListingsOn = true;
  ASSERT_TRUE(Make().Ok());
  EXPECT_EQ(Out(".OBJ"), "");
  const std::string src = Out(".SRC");
  EXPECT_EQ(src, p->Header +
                     "\r\nBegin AlwaysCode\r\n'?BUBBLE ALWAYS\r\n    \r\n    \r\nEnd\r\n\r\n"
                     "Begin Seq2_Key0\r\n'?BUBBLE Seq2_Key0\r\n    Dim X as Uint\r\n    X = 1\r\n"
                     "    \r\n    \r\nEnd\r\n\r\n");
  const std::string asmText = Out(".ASM");
  EXPECT_NE(asmText.find("#WORD X @0007\r\n"), std::string::npos);
  const std::string tail = "ALWAYSCODE:\r\n    END\r\n\r\nSEQ2_KEY0:\r\n;     X = 1\r\n    MOVI X,#1\r\n    END\r\n\r\n";
  EXPECT_EQ(asmText.substr(asmText.size() - tail.size()), tail);
  const std::string map = Out(".MAP");
  EXPECT_EQ(map.substr(0, 34), "M0005     REG\r\nM0007     X\r\nM0008 ");
  EXPECT_NE(map.find("M000B,#10 BREG8\r\n"), std::string::npos);
  EXPECT_EQ(map.substr(map.size() - 45), "$0000     ALWAYSCODE:\r\n$0001     SEQ2_KEY0:\r\n");
}

TEST_F(MakeTest, AFailedWriteLeavesThePreviousImagesWhole) {
  Standard();
  auto l = std::make_shared<FakeLogic>(2, 0);
  l->Code = {"Dim X as Uint", "X = 1"};
  p->colIcons.Add(l, "L2");
  Named();
  ASSERT_TRUE(Make().Ok());
  const std::string pgm = Out(".PGM"), mem = Out(".MEM");
  l->Code = {"Dim X as Uint", "X = 2"};
  // The memory image's temporary file cannot be written.
  test::FaultyFiles files;
  files.FailStep = "write PROJ.MEM";
  p->Maker->Files = &files;
  MakeResult r = Make();
  p->Maker->Files = nullptr;
  EXPECT_TRUE(files.Failed);
  EXPECT_EQ(r.Status, MakeStatus::Failed);
  EXPECT_EQ(r.Message, "The file " + Path("PROJ.MEM") + " could not be written: Error # 61  Disk full.");
  EXPECT_EQ(frmProgress::Instance().Reason.Caption, r.Message);
  EXPECT_TRUE(frmProgress::Instance().Command1.Visible);
  EXPECT_NE(frmProgress::Instance().Percent.Caption, "Compilation Complete");
  EXPECT_EQ(Out(".PGM"), pgm);
  EXPECT_EQ(Out(".MEM"), mem);
  // No temporary file or file kept aside is left behind.
  for (const auto& f : std::filesystem::directory_iterator(dir))
    EXPECT_NE(f.path().filename().string()[0], '.') << f.path();
}

TEST_F(MakeTest, AStartLabelWithoutAddressEndsTheMakeBeforeAnythingIsWritten) {
  Standard();
  auto l = std::make_shared<FakeLogic>(2, 0);
  l->StartLabel = "SEQ2_KEY9:";
  p->colIcons.Add(l, "L2");
  Named();
  MakeResult r = Make();
  EXPECT_EQ(r.Status, MakeStatus::Failed);
  EXPECT_EQ(r.Message, "The start bubble of the logic sequence Logic2 has no program address.");
  EXPECT_FALSE(Exists(".PGM"));
  EXPECT_FALSE(Exists(".MEM"));
}

// A module that appends a block of words of 0xFFFF.
class HeavyModule : public FakeModule {
 public:
  explicit HeavyModule(int words) : FakeModule("QMX722"), words_(words) {}
  void CompileData(MakeContext& ctx) override {
    MemImage& Mem = ctx.Mem;
    Mem.Link_New_Block();
    for (int i = 0; i < words_; ++i) Mem.AppendWord(0xFFFF);
  }

 private:
  int words_;
};

TEST_F(MakeTest, AChecksumBeyondItsFieldIsAMakeError) {
  Standard();
  p->colIcons.Add(std::make_shared<HeavyModule>(40000), "L5");
  Named();
  MakeResult r = Make();
  EXPECT_EQ(r.Status, MakeStatus::Failed);
  EXPECT_EQ(r.Message.rfind("The memory image is too large for its checksum (", 0), 0u) << r.Message;
  EXPECT_FALSE(Exists(".MEM"));
  EXPECT_TRUE(MakeDriver::Checksum_Fits(2147483647));
  EXPECT_FALSE(MakeDriver::Checksum_Fits(2147483648LL));
  // The sum itself does not wrap.
  EXPECT_EQ(MakeDriver::Word_Sum(std::string(200000, '\xFF')), 100000LL * 65535);
  EXPECT_EQ(MakeDriver::Word_Sum("\x01\x02\x03"), 0x0201 + 3);
}

TEST_F(MakeTest, ModuleFailuresAndDuplicateNamesEndTheMake) {
  Standard();
  p->colIcons.Add(std::make_shared<FailingModule>(), "QMX60");
  Named();
  MakeResult r = Make();
  EXPECT_EQ(r.Status, MakeStatus::Failed);
  EXPECT_EQ(r.Message, "The QMX60 module cannot be made in this build.");
  EXPECT_EQ(frmProgress::Instance().Reason.Caption, r.Message);

  p->colIcons.Remove("QMX60");
  auto dup = std::make_shared<FakeModule>("QMX722");
  dup->Duplicate = true;
  p->colIcons.Add(dup, "L3");
  r = Make();
  EXPECT_EQ(r.Status, MakeStatus::DuplicateName);
  EXPECT_FALSE(frmProgress::Instance().Visible);
  EXPECT_FALSE(Exists(".PGM"));
  EXPECT_TRUE(Exists(".QMX"));
}

TEST_F(MakeTest, AnUnnamedProjectIsNamedFirstAndInUpperCase) {
  Standard();
  fake.FileAnswers.push_back("");
  MakeResult r = Make();
  EXPECT_EQ(r.Status, MakeStatus::NoName);
  ASSERT_EQ(fake.FileRequests.size(), 1u);
  EXPECT_EQ(fake.FileRequests[0].FileName, p->DefaultProjectFolder() + "myproject");
  EXPECT_EQ(fake.FileRequests[0].Filter, "Text files (*.qmx)|*.qmx");
  EXPECT_FALSE(frmProgress::Instance().Visible);

  fake.FileAnswers.push_back(Path("project.qmx"));
  r = Make();
  ASSERT_TRUE(r.Ok()) << r.Message;
  EXPECT_TRUE(Exists(".QMX") || std::filesystem::exists(dir / "PROJECT.QMX"));
  EXPECT_TRUE(std::filesystem::exists(dir / "PROJECT.PGM"));
  EXPECT_TRUE(std::filesystem::exists(dir / "PROJECT.MEM"));
  EXPECT_EQ(p->DialogFileName, Path("PROJECT.QMX"));
}

// A module that looks at the project window while the make runs.
class PeekingModule : public FakeModule {
 public:
  explicit PeekingModule(frmProject& p) : FakeModule("QMX722"), p_(p) {}
  void CompileData(MakeContext& ctx) override {
    MakeEnabled = p_.Ctl("mnuMakeCompile").Enabled;
    OpenEnabled = p_.Ctl("mnuFileOpen").Enabled;
    SecondMake = p_.Maker->Run().Status;
    frmFind& find = p_.FindWindow();
    find.txtFind.SetText("a");
    find.txtReplace.SetText("b");
    Code = {"a"};
    find.cmdReplace_Click();
    FakeModule::CompileData(ctx);
  }
  bool MakeEnabled = true, OpenEnabled = true;
  MakeStatus SecondMake = MakeStatus::Done;

 private:
  frmProject& p_;
};

TEST_F(MakeTest, CommandsThatChangeTheProjectAreDisabledWhileAMakeRuns) {
  Standard();
  auto peek = std::make_shared<PeekingModule>(*p);
  p->colIcons.Add(peek, "L3");
  Named();
  ASSERT_TRUE(Make().Ok());
  EXPECT_FALSE(peek->MakeEnabled);
  EXPECT_FALSE(peek->OpenEnabled);
  EXPECT_EQ(peek->SecondMake, MakeStatus::Busy);
  EXPECT_EQ(peek->Code, std::vector<std::string>{"a"});  // Replace All refused
  EXPECT_TRUE(p->Ctl("mnuMakeCompile").Enabled);
  EXPECT_TRUE(p->Ctl("mnuFileOpen").Enabled);
  EXPECT_TRUE(p->FindWindow().cmdReplace.Enabled);
}

TEST_F(MakeTest, TheMakeCommandRunsTheDriver) {
  Standard();
  Named();
  p->mnuMakeCompile_Click();
  EXPECT_TRUE(Exists(".PGM"));
  EXPECT_TRUE(Exists(".MEM"));
}

TEST(MakeParts, StampAndTrailer) {
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 11;
  t.tm_mday = 31;
  t.tm_hour = 23;
  t.tm_min = 0;
  t.tm_sec = 9;
  EXPECT_EQ(MakeDriver::Compile_Stamp(t), "12/31/2024 23:00:09");
  std::string expected = "++12/31/2024 23:00:09";
  expected.push_back('\0');
  expected += "2147483647";
  expected.append(2, '\0');
  EXPECT_EQ(MakeDriver::Mem_Trailer("12/31/2024 23:00:09", 2147483647), expected);
}

TEST(MakeParts, SymbolMapLines) {
  SymbolCollection s;
  s.Add("MOTOR_ON", "Bit", "M0123,#5");
  s.Add("COUNT", "Word", "M0123");
  s.Add("LONGNAME", "Word", "M0123456789");
  EXPECT_EQ(ListingViews::Build_Map_Text(s),
            "M0123,#5  MOTOR_ON\r\nM0123     COUNT\r\nM0123456789LONGNAME\r\n");
}

}  // namespace
}  // namespace qmx::test
