// The master section of the project file: the new project's section byte for
// byte, reading it back, the keys the reader treats specially and the lines
// it refuses.
#include "MasterTestSupport.h"

#include "base/text/clsFile.h"

namespace qmx::test {
namespace {

using MasterSection = MasterTest;

// Feeds every line after the section's "Begin" line to a fresh master, as
// the loader does.
std::shared_ptr<frmObjQMX10> ReadSection(const std::string& section) {
  auto m = std::make_shared<frmObjQMX10>();
  m->Init();
  m->clearnames();
  clsFile f;
  f.SetFile(section);
  f.GetLine();  // "Begin QMX-710"
  while (!f.Eof()) m->Data_Load(f.GetLine());
  return m;
}

TEST_F(MasterSection, NewProjectSectionIsWrittenByteForByte) {
  auto m = NewMaster();
  EXPECT_EQ(Bars(m->Data_Save()), Bars(MasterFixture("new_project_master.txt")));
  EXPECT_EQ(m->MyType(), "QMX710");
}

TEST_F(MasterSection, SectionReadBackWritesTheSameText) {
  const std::string section = MasterFixture("new_project_master.txt");
  auto m = ReadSection(section);
  EXPECT_EQ(m->Data_Save(), section);
  EXPECT_EQ(m->ProcessTime, 100);
  EXPECT_EQ(m->OutGroup(2).OutBName, "HS6");
  EXPECT_EQ(m->SubRecordKind, "");
}

TEST_F(MasterSection, ProjectTypeLineFollowsTheType) {
  auto m = NewMaster();
  m->Doc().Type = ProjectType::Qmx707;
  EXPECT_NE(m->Data_Save().find("\r\n   .Project   = 7\r\n"), std::string::npos);
  // A type-10 project is written without a project-type line, so that it is
  // read back as type 10 (the loader refuses the value 10).
  m->Doc().Type = ProjectType::Qmx10;
  const std::string s = m->Data_Save();
  EXPECT_EQ(s.find(".Project"), std::string::npos);
  EXPECT_NE(s.find("   .MemChecksum = 0\r\n\r\n    Begin Digital Input"), std::string::npos);
}

TEST_F(MasterSection, ReaderKeys) {
  auto m = std::make_shared<frmObjQMX10>();
  m->Init();
  struct Case {
    const char* line;
    std::string frmObjQMX10::*field;
    const char* expected;
  };
  const Case cases[] = {
      {"   .MyName      = Pump-Control-1", &frmObjQMX10::ProgramName, "PumpControl1"},
      {"   .AppPass     =  a=b ", &frmObjQMX10::AppPass, "a=b"},
      {"   .SendPass    = secret", &frmObjQMX10::SendPass, "secret"},
      {"   .BiosPass    = bios", &frmObjQMX10::BiosPass, "bios"},
  };
  for (const auto& c : cases) {
    clsLine l = Parsed(c.line);
    m->Data_Load(l);
    EXPECT_EQ((*m).*(c.field), c.expected) << c.line;
  }
  clsLine over = Parsed("   .Overclock = 1");
  const std::string before = m->Data_Save();
  m->Data_Load(over);
  EXPECT_EQ(m->Data_Save(), before);

  for (const char* l : {"   .CompileDate = 03/7/2024 9:05:07", "   .PgmChecksum = 123456",
                        "   .MemChecksum = -5", "   .ProcessTime = 105", "   .LEDDirection = 1",
                        "   .PowerLEDTime = 7", "   .MyTop = 360.5"}) {
    clsLine line = Parsed(l);
    m->Data_Load(line);
  }
  const MakeRecord& p = m->Doc().LastMake;
  EXPECT_EQ(p.compiletimestamp, "03/7/2024 9:05:07");
  EXPECT_EQ(p.pgmchecksum, 123456);
  EXPECT_EQ(p.memchecksum, -5);
  EXPECT_EQ(m->ProcessTime, 105);
  EXPECT_EQ(m->LEDDirection, 1);
  EXPECT_EQ(m->PowerLEDTime, 7);
  EXPECT_FLOAT_EQ(m->MyTop, 360.5f);
  EXPECT_TRUE(fake.Messages.empty());
}

TEST_F(MasterSection, SubRecordsAreRoutedByTheirBeginWord) {
  auto m = ReadSection(Lines({"Begin QMX-710", "    Begin Input Output Function", "        .Index = 4",
                              "        .Name  = Flow", "    End Input Output Function",
                              "    Begin Output Group", "        .Index        = 1",
                              "        .Name         = Valve", "    End Output Group",
                              "    Begin Something Else", "        .Name = Lost", "End QMX-710"}));
  EXPECT_EQ(m->IOFx(4).MyName, "Flow");
  EXPECT_EQ(m->OutGroup(1).MyName, "Valve");
  // clearnames ran after Init: channels without a block keep empty names.
  EXPECT_EQ(m->DigIn(0).MyName, "");
  EXPECT_EQ(m->ProgramName, "ProgramName_v000");
  // Lines after the section's own End line (an unknown section's) are not
  // the master's.
  clsLine after = Parsed("   .MyName      = Other");
  m->Data_Load(after);
  EXPECT_EQ(m->ProgramName, "ProgramName_v000");
}

TEST_F(MasterSection, BadLinesEndTheLoadWithTheirLine) {
  struct Case {
    const char* lines;
    const char* message;
  };
  const Case cases[] = {
      {"    Begin Digital Input\r\n        .Index    = 8\r\n        .Name     = X\r\n    End Digital Input\r\n",
       "could not be read at line 5: \".Index\" needs a whole number from 0 to 7, not \"8\"."},
      {"    Begin Analog Input\r\n        .Index         = 3\r\n        .Name = Y\r\n    End Analog Input\r\n",
       "could not be read at line 5: \".Index\" needs a whole number from 0 to 2, not \"3\"."},
      {"   .ProcessTime = fast\r\n",
       "could not be read at line 4: \".ProcessTime\" needs a whole number from 0 to 65535, not "
       "\"fast\"."},
      // Values the runtime block stores as words, and places the save could
      // not write back, are refused rather than wrapped, cut or saved as
      // "Inf".
      {"   .ProcessTime = -5\r\n",
       "could not be read at line 4: \".ProcessTime\" needs a whole number from 0 to 65535, not "
       "\"-5\"."},
      {"   .MyName      = P\r\n   .PowerLEDTime = 65536\r\n",
       "could not be read at line 5: \".PowerLEDTime\" needs a whole number from 0 to 65535, not "
       "\"65536\"."},
      {"   .MyTop       = 1e39\r\n",
       "could not be read at line 4: \".MyTop\" needs a number of the single-precision range, not "
       "\"1e39\"."},
      // A channel value whose word would wrap is refused once its block is
      // whole, at its own line, naming the field.
      {"    Begin Analog Input\r\n        .Index         = 1\r\n        .MaxVolts      = 400\r\n"
       "    End Analog Input\r\n",
       "could not be read at line 6: Analog input 2: .MaxVolts gives the memory word 81840, "
       "which lies outside -32768 to 65535."},
      {"    Begin Input Output Function\r\n        .Index = 0\r\n        .Y3    = -3204\r\n"
       "    End Input Output Function\r\n",
       "could not be read at line 6: Input output function 1: .Y3 gives the memory word -32777, "
       "which lies outside -32768 to 65535."},
      {"    Begin Digital Input\r\n        .Index    = 0\r\n        .Debounce = 20000\r\n    End Digital Input\r\n",
       "could not be read at line 6: \".Debounce\" needs a whole number from 0 to 10230, not "
       "\"20000\"."},
  };
  for (const auto& c : cases) {
    const std::string text = "Save Format v.3.0\r\n\r\nBegin QMX-710\r\n" + std::string(c.lines) +
                             "End QMX-710\r\n\r\nBegin Always\r\nEnd Always\r\n";
    int16_t counter = 1;
    LoadResult r = ProjectLoader::Load(text, false, counter);
    EXPECT_EQ(r.Status, LoadStatus::Failed);
    EXPECT_NE(r.Message.find(c.message), std::string::npos) << r.Message;
  }
}

TEST_F(MasterSection, LoadedType707ClearsTheNames) {
  const std::string text =
      "Save Format v.3.0\r\n\r\nBegin QMX-710\r\n   .MyName      = Pump\r\n"
      "    Begin Digital Input\r\n        .Index    = 0\r\n        .Name     = Early\r\n"
      "    End Digital Input\r\n   .Project   = 7\r\n    Begin Digital Input\r\n"
      "        .Index    = 1\r\n        .Name     = Late\r\n    End Digital Input\r\n"
      "End QMX-710\r\n\r\nBegin Always\r\nEnd Always\r\n";
  int16_t counter = 1;
  LoadResult r = ProjectLoader::Load(text, false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  auto m = std::dynamic_pointer_cast<frmObjQMX10>(r.Doc->SingleWindow(ModuleKind::Master));
  ASSERT_TRUE(m);
  EXPECT_EQ(r.Doc->Type, ProjectType::Qmx707);
  EXPECT_EQ(m->DigIn(0).MyName, "");
  EXPECT_EQ(m->DigIn(1).MyName, "Late");
  EXPECT_EQ(m->ProgramName, "Pump");
}

TEST_F(MasterSection, PasswordThatCannotBeScrambledIsReportedWhenRead) {
  auto m = std::make_shared<frmObjQMX10>();
  m->Init();
  clsLine l = Parsed(std::string("   .BiosPass    = ab\xFE"));
  m->Data_Load(l);
  EXPECT_EQ(m->BiosPass, "ab\xFE");  // kept as the file has it
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_NE(fake.Messages[0].Text.find("The BIOS password read from the project file"),
            std::string::npos);
  EXPECT_NE(fake.Messages[0].Text.find("(code 254)"), std::string::npos);
}

}  // namespace
}  // namespace qmx::test
