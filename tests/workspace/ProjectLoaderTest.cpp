#include <gtest/gtest.h>

#include <limits>

#include "ProjectTestSupport.h"
#include "workspace/ProjectLoader.h"
#include "base/text/TextConv.h"

using namespace qmx;
using qmx::test::Fixture;
using qmx::test::ProjectTest;
using qmx::test::Seq;

namespace {

const std::string kFormatRefusal =
    "The file being loaded is incompatible with the current save format.  Loading will be "
    "terminated.";
const std::string kTypeRefusal =
    "The file being loaded is incompatible with the current Programming Tool.  Loading will be "
    "terminated.";

// A small project: master (with the given type line), Always, then more.
std::string ProjectText(const std::string& typeLine, const std::string& more = "",
                    const std::string& formatLine = "Save Format v.3.0") {
  std::string t = formatLine + "\r\n\r\nBegin QMX-710\r\n   .MyName    = P1\r\n";
  if (!typeLine.empty()) t += typeLine + "\r\n";
  t += "End QMX-710\r\n\r\nBegin Always\r\n   .Top  = 120\r\n   .Left = 1200\r\nEnd Always\r\n\r\n";
  return t + more;
}

// Loads text, which must be refused with message (whole); counter: the
// window counter before the load.
void ExpectRefused(const std::string& text, const std::string& message, int16_t counter = 0) {
  const LoadResult r = ProjectLoader::Load(text, false, counter);
  EXPECT_EQ(r.Status, LoadStatus::Failed);
  EXPECT_EQ(r.Message, message);
}

}  // namespace

TEST(ProjectLoader, FormatLine) {
  struct Case {
    const char* line;
    bool accepted;
  } cases[] = {
      {"Save Format v.3.0", true},    {"Save Format v.2.0", true},
      {"xxSave Format v.2.0", true},  {"Save Format v.3.0 ", false},
      {"", false},                    {"save format v.3.0", false},
      {"Save Format v.1.0", false},   {"ave Format v.3.0", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ProjectLoader::FormatAccepted(c.line), c.accepted) << c.line;
}

TEST_F(ProjectTest, RefusalsKeepTheOpenProjectAndSayWhy) {
  Start();
  const std::string good = Put("GOOD.QMX", ProjectText("   .Project   = 7", "Begin LogicSeq\r\n   .Name = Kept\r\nEnd LogicSeq\r\n"));
  Load(good);
  ASSERT_TRUE(fake.Messages.empty());
  const auto keys = Keys();
  const std::string text = p->Build_Save_Text();
  const std::string caption = p->Caption;

  struct Case {
    const char* name;
    std::string content;
    std::string message;
  } cases[] = {
      {"EMPTY.QMX", "", kFormatRefusal},
      {"BLANK.QMX", ProjectText("", "", "Save Format v.3.0 "), kFormatRefusal},
      {"OLD5.QMX", ProjectText("   .Project   = 5"), kTypeRefusal},
      {"OLD5J.QMX", ProjectText(".Project   = 5J"), kTypeRefusal},
      {"OLD10.QMX", ProjectText("   .Project   = 10"), kTypeRefusal},
      {"OLD100.QMX", ProjectText("   .Project   = 100"), kTypeRefusal},
      {"TWO60.QMX",
       ProjectText("", "Begin QMX-60\r\nEnd QMX-60\r\n\r\nBegin QMX-60\r\nEnd QMX-60\r\n"),
       "The file being loaded could not be read at line 15: a second \"Begin QMX-60\" section begins "
       "here, where a project holds one; the first begins at line 12.  Loading will be terminated."},
      {"TWORS.QMX", ProjectText("", "Begin RS232\r\nEnd RS232\r\nBegin RS232\r\nEnd RS232\r\n"),
       "The file being loaded could not be read at line 14: a second \"Begin RS232\" section begins "
       "here, where a project holds one; the first begins at line 12.  Loading will be terminated."},
      {"TWOMASTER.QMX", ProjectText("", "Begin QMX-10\r\nEnd QMX-10\r\n"),
       "The file being loaded could not be read at line 12: a second \"Begin QMX-10\" section begins "
       "here, where a project holds one; the first begins at line 3.  Loading will be terminated."},
      // A NUL in what a refusal quotes shows as its code.
      {"NULSIDE.QMX",
       ProjectText("", "Begin LogicSeq\r\n   Begin Bubble\r\n      .Key = Key0\r\n   End Bubble\r\n"
                       "   Begin Transition\r\n      .Key = Key0\r\n      .ASide = K" + std::string(1, '\0') +
                           "ey9\r\n   End Transition\r\nEnd LogicSeq\r\n"),
       "The file being loaded could not be read at line 18: the line \".ASide = K[0x00]ey9\" holds the control "
       "character [0x00], which only a line of code, of a description or of a screen text may hold.  Loading "
       "will be terminated."},
      {"NOMASTER.QMX", "Save Format v.3.0\r\n\r\nBegin Always\r\nEnd Always\r\n",
       "The file being loaded has no \"Begin QMX-710\" section.  Loading will be terminated."},
      // A master section misspelt is named where it stands.
      {"MISSPELT.QMX", "Save Format v.3.0\r\n\r\nBegin QMX-71O\r\nEnd QMX-71O\r\nBegin Always\r\nEnd Always\r\n",
       "The file being loaded has no \"Begin QMX-710\" section; the section \"Begin QMX-71O\" at line 3 is of a kind "
       "this tool does not know.  Loading will be terminated."},
  };
  for (const auto& c : cases) {
    fake.Messages.clear();
    Load(Put(c.name, c.content));
    EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(Keys(), keys) << c.name;
    EXPECT_EQ(p->Build_Save_Text(), text) << c.name;
    EXPECT_EQ(p->Caption, caption) << c.name;
    EXPECT_EQ(p->ProjectFileName, good) << c.name;
    EXPECT_EQ(p->DialogFileName, good) << c.name;
    EXPECT_EQ(p->ProjectPath, good) << c.name;
    EXPECT_EQ(p->ProjectType(), 7) << c.name;
    EXPECT_TRUE(p->Ctl("qmx7").Checked) << c.name;
    EXPECT_FALSE(frmProgress::Instance().Visible) << c.name;
  }

  // An unreadable file (a folder here) is refused the same way.
  fake.Messages.clear();
  std::filesystem::create_directories(dir / "FOLDER.QMX");
  Load(Path("FOLDER.QMX"));
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"The file " + Path("FOLDER.QMX") +
                                     " cannot be read.  Loading will be terminated."});
  EXPECT_EQ(p->ProjectFileName, good);
  EXPECT_EQ(p->Build_Save_Text(), text);

  // Saving after a refusal writes the project that is still open.
  p->Raise("mnuFileSave_Click");
  EXPECT_EQ(test::ReadFile(good), text + "\r\n");
}

TEST_F(ProjectTest, MasterWithoutTypeLineLoadsAsType0AndReopens) {
  Start();
  const std::string path = Put("TYPE0.QMX", ProjectText("", "Begin QMX-80\r\n   .MyName  = J\r\nEnd QMX-80\r\n"));
  Load(path);
  ASSERT_TRUE(fake.Messages.empty());
  EXPECT_EQ(p->ProjectType(), 0);
  EXPECT_EQ(p->Caption, "QMX10 Corvane 700 Programming Tool v5.44 [" + path + "]");
  EXPECT_EQ(p->Ctl("IconObj", p->NextIconIndex() - 3).Picture, "imgQMX10");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "QMX80"}));
  EXPECT_EQ(p->colIcons.Item("QMX80")->MyTag, "QMX80");
  EXPECT_EQ(p->colIcons.Item("QMX80")->Tag, "QMX80");
  EXPECT_EQ(p->Ctl("IconLbl", p->NextIconIndex() - 1).Caption, "QMX80");
  // The check marks stay as they were.
  EXPECT_TRUE(p->Ctl("qmx710").Checked);

  // Saved and loaded again, it is still a type-0 project.
  p->Raise("mnuFileSave_Click");
  const std::string saved = test::ReadFile(path);
  EXPECT_EQ(saved.find(".Project"), std::string::npos);
  Load(path);
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(p->ProjectType(), 0);
  EXPECT_EQ(p->Build_Save_Text() + "\r\n", saved);
}

TEST_F(ProjectTest, TypeLinesAreWholeLinesWithThreeBlanks) {
  Start();
  // One blank before "=" is no project-type line: it reaches the master.
  Load(Put("ONE.QMX", ProjectText("   .Project = 7")));
  EXPECT_EQ(p->ProjectType(), 0);
  Load(Put("J7.QMX", ProjectText("      .Project   = 7   ", "Begin QMX-80\r\nEnd QMX-80\r\n")));
  EXPECT_EQ(p->ProjectType(), 7);
  EXPECT_EQ(p->Caption, "QMX707 Corvane 700 Programming Tool v5.44 [" + Path("J7.QMX") + "]");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "QMX80"}));
  Load(Put("J101.QMX", ProjectText("   .Project   = 101", "Begin QMX-80\r\nEnd QMX-80\r\n")));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "J1939"}));
  EXPECT_EQ(p->colIcons.Item("J1939")->MyTag, "J1939");
  EXPECT_EQ(p->colIcons.Item("J1939")->Tag, "J1939");
}

// Sections before the master's are read in the project type that the
// master's section gives, as if they followed it, and the master comes
// first in the project; the Always window comes before every sequence.
TEST_F(ProjectTest, TheMastersSectionIsReadFirstWhereverItStands) {
  Start();
  const std::string master = "Begin QMX-710\r\n   .MyName    = P1\r\n   .Project   = 7\r\nEnd QMX-710\r\n\r\n";
  const std::string text = "Save Format v.3.0\r\n\r\nBegin QMX-80\r\n   .MyName  = J\r\nEnd QMX-80\r\n\r\n"
                           "Begin LogicSeq\r\n   .Name = Seq\r\nEnd LogicSeq\r\n\r\n" + master +
                           "Begin Always\r\n   .Top  = 120\r\nEnd Always\r\n\r\n";
  Load(Put("LATE.QMX", text));
  ASSERT_TRUE(fake.Messages.empty()) << fake.MessageTexts().front();
  EXPECT_EQ(p->ProjectType(), 7);
  // The J1939 module of a type-707 project, keyed and tagged as such.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "QMX80", "Always", "L0"}));
  EXPECT_EQ(p->colIcons.Item("QMX80")->Tag, "QMX80");
  const std::string saved = p->Build_Save_Text();
  EXPECT_EQ(saved.find("Save Format v.3.0\r\n\r\nBegin QMX-710\r\n"), 0u);
  EXPECT_LT(saved.find("Begin QMX-80"), saved.find("Begin Always"));
  EXPECT_LT(saved.find("Begin Always"), saved.find("Begin LogicSeq"));

  // With no sequence before it, the Always window keeps its place among
  // the other modules: the order is that of the file with its master
  // section moved to the front.
  Load(Put("LATE2.QMX", "Save Format v.3.0\r\n\r\nBegin QMX-60\r\nEnd QMX-60\r\n\r\n" + master +
                            "Begin Always\r\n   .Top  = 120\r\nEnd Always\r\n\r\n"
                            "Begin QMX-65\r\nEnd QMX-65\r\n\r\n"));
  ASSERT_TRUE(fake.Messages.empty()) << fake.MessageTexts().front();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "QMX60", "Always", "QMX65"}));
}

// In a file whose lines end in CR LF a lone CR or LF is part of its line.
// A line of code, of a description or of a script breaks there, as the code
// editor shows it, and a screen's line keeps it; every other line holding
// one is refused at its own line (the line numbers count CR LF lines), the
// message showing the line with the character as its code.
TEST_F(ProjectTest, LoneLineEndsInACrLfFileStayOnlyInsideTexts) {
  int16_t counter = 0;
  const std::string head = "Save Format v.3.0\r\n\r\nBegin QMX-710\r\n   .MyName    = P1\r\n";
  const std::string digital = "    Begin Digital Input\r\n        .Index    = 0\r\n        .Name     = In\r\n";
  const std::string tail = "    End Digital Input\r\nEnd QMX-710\r\n\r\nBegin Always\r\n   Begin Always Code\r\n"
                           "      .Line  = DIM A AS UINT\nA = 100\r\n   End Always Code\r\nEnd Always\r\n\r\n"
                           "Begin LogicSeq\r\n   .Name = Seq\r\n   Begin Bubble\r\n      .Key = Key0\r\n"
                           "      Begin Entry Code\r\n         .Line   = A = 1\rB = 2\r\n         .Line   = C = 3\r\n"
                           "      End Entry Code\r\n   End Bubble\r\nEnd LogicSeq\r\n\r\n"
                           "Begin QMX-60\r\n   Begin Screen\r\n      .Name      = S1\r\n"
                           "         .Line1  = Hello\nWorld\r\n   End Screen\r\nEnd QMX-60\r\n\r\n"
                           "Begin GraphicalDisplay\r\n   .MyName  = G\r\n   Begin Screen\r\n      .Name      = S2\r\n"
                           "      .Message\r\n         .Line1  = 1-Rectangle,x/0/\r2-Text,x/1/\r\n   End Screen\r\n"
                           "End GraphicalDisplay\r\n";
  const std::string number = "        .Debounce = 20\r\n";
  struct Case {
    std::string text;
    std::string message;
  } refused[] = {
      // A value that holds a control character is refused for it, not for
      // what its reader would make of it.
      {head + digital + "        .Debounce = 2\n5\r\n" + tail,
       "The file being loaded could not be read at line 8: the line \".Debounce = 2[0x0A]5\" holds a line feed "
       "(LF), which only a line of code, of a description or of a screen text may hold; the file's lines end "
       "in CR LF, so this line runs on into the next.  Loading will be terminated."},
      // A NUL does not cut the message.
      {head + digital + std::string("        .Debounce = 2\0 5\r\n", 26) + tail,
       "The file being loaded could not be read at line 8: the line \".Debounce = 2[0x00] 5\" holds the control "
       "character [0x00], which only a line of code, of a description or of a screen text may hold.  Loading "
       "will be terminated."},
      // A name is no text: its line may have swallowed the next.
      {head + "    Begin Digital Input\r\n        .Index    = 0\r\n        .Name     = In\rOne\r\n" + number + tail,
       "The file being loaded could not be read at line 7: the line \".Name     = In[0x0D]One\" holds a "
       "carriage return (CR), which only a line of code, of a description or of a screen text may hold; the "
       "file's lines end in CR LF, so this line runs on into the next.  Loading will be terminated."},
      // A block line that ran on into the next.
      {head + "    Begin Digital Input\n        .Index    = 0\r\n        .Name     = In\r\n" + number + tail,
       "The file being loaded could not be read at line 5: the line \"Begin Digital Input[0x0A]        "
       ".Index    = 0\" holds a line feed (LF), which only a line of code, of a description or of a screen "
       "text may hold; the file's lines end in CR LF, so this line runs on into the next.  Loading will be "
       "terminated."},
  };
  for (const Case& c : refused) ExpectRefused(c.text, c.message);

  // A line of blanks and line ends loses nothing: it passes.
  LoadResult r = ProjectLoader::Load(head + digital + number + " \n \r\n" + tail, false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  const std::string saved = r.Doc->Build_Save_Text();
  EXPECT_NE(saved.find("      .Line  = DIM A AS UINT\r\n      .Line  = A = 100\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("         .Line   = A = 1\r\n         .Line   = B = 2\r\n         .Line   = C = 3\r\n"),
            std::string::npos) << saved;
  EXPECT_NE(saved.find("         .Line1  = Hello\nWorld\r\n         .Line2  = \r\n"), std::string::npos) << saved;
  // A graphical script line is written unchanged: it keeps its CR.
  EXPECT_NE(saved.find("         .Line1  = 1-Rectangle,x/0/\r2-Text,x/1/\r\n      .Variable1\r\n"), std::string::npos)
      << saved;
  // Saved, it reads back as it was written.
  r = ProjectLoader::Load(saved + "\r\n", false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  EXPECT_EQ(r.Doc->Build_Save_Text(), saved);
}

// A file with LF line ends is read on LF alone, one with CR line ends (and
// no LF) on CR: a CR inside a line of an LF file stays in it, kept whole in
// a screen's text, refused in a name; a line ending in CR LF among them is
// refused at its line.
TEST_F(ProjectTest, LfAndCrFilesAreReadByTheirOwnLineEnd) {
  int16_t counter = 0;
  const std::string crlf =
      "Save Format v.3.0\r\n\r\nBegin QMX-710\r\n   .MyName    = Program_v000\r\n   .Project   = 101\r\n"
      "End QMX-710\r\n\r\nBegin Always\r\n   Begin Always Code\r\n      .Line  = DIM A AS UINT\r\n"
      "   End Always Code\r\nEnd Always\r\n\r\nBegin QMX-60\r\n   Begin Screen\r\n      .Name      = S1\r\n"
      "         .Line1  = Hello\r\n   End Screen\r\nEnd QMX-60\r\n";
  const LoadResult original = ProjectLoader::Load(crlf, false, counter);
  ASSERT_EQ(original.Status, LoadStatus::Loaded) << original.Message;
  const std::string saved = original.Doc->Build_Save_Text();
  const std::string lf = TextConv::CrLfToLf(crlf);
  const std::string cr = TextConv::ReplaceAll(crlf, "\r\n", "\r");
  for (const std::string& text : {lf, cr}) {
    const LoadResult r = ProjectLoader::Load(text, false, counter);
    ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
    EXPECT_EQ(r.Doc->Build_Save_Text(), saved);
  }

  // A CR inside a screen's line of an LF file: the text is kept whole.
  LoadResult r = ProjectLoader::Load(TextConv::ReplaceAll(lf, "= Hello\n", "= Hello\rWorld\n"), false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  EXPECT_NE(r.Doc->Build_Save_Text().find("         .Line1  = Hello\rWorld\r\n         .Line2  = \r\n"),
            std::string::npos);
  // ... and inside the program name: refused, nothing cut.
  ExpectRefused(TextConv::ReplaceAll(lf, "Program_v000", "Program\rName_v000"),
                "The file being loaded could not be read at line 4: the line \".MyName    = Program[0x0D]Name_v000\" "
                "holds a carriage return (CR), which only a line of code, of a description or of a screen text may "
                "hold.  Loading will be terminated.");
  // An LF in a CR file: the same.
  ExpectRefused(TextConv::ReplaceAll(cr, "Program_v000", "Program\nName_v000"),
                "The file being loaded could not be read at line 4: the line \".MyName    = Program[0x0A]Name_v000\" "
                "holds a line feed (LF), which only a line of code, of a description or of a screen text may "
                "hold.  Loading will be terminated.");

  // A line that ends in CR LF in a file whose lines end otherwise.
  const std::string oneCrLf = "Begin Always\r\n";
  for (const auto& [text, own] : {std::pair{TextConv::ReplaceAll(lf, "Begin Always\n", oneCrLf), "LF"},
                                  std::pair{TextConv::ReplaceAll(cr, "Begin Always\r", oneCrLf), "CR"}}) {
    ExpectRefused(text, std::string("The file being loaded could not be read at line 8: the line ends in CR LF, "
                                    "while the file's lines end in ") +
                            own + " alone, as its first line does; a file's lines must all end alike.  Loading "
                                  "will be terminated.");
  }
}

// The project type is read from the master's section alone, wherever that
// section stands; a type line anywhere else is refused at its line.
TEST_F(ProjectTest, TheProjectTypeIsReadFromTheMastersSectionAlone) {
  int16_t counter = 0;
  const std::string master = "Begin QMX-710\r\n   .MyName    = P1\r\n   .Project   = 101\r\nEnd QMX-710\r\n\r\n";
  const std::string always = "Begin Always\r\nEnd Always\r\n\r\n";
  const std::string j1939 = "Begin QMX-80\r\n   .Project   = 7\r\nEnd QMX-80\r\n\r\n";
  const std::string f = "Save Format v.3.0\r\n\r\n";
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {f + master + always + j1939,
       "The file being loaded could not be read at line 12: the project-type line \".Project   = 7\" stands "
       "outside the master's section (\"Begin QMX-710\" at line 3); the project type is read from the "
       "master's section alone.  Loading will be terminated."},
      {f + j1939 + always + master,
       "The file being loaded could not be read at line 4: the project-type line \".Project   = 7\" stands "
       "outside the master's section (\"Begin QMX-710\" at line 10); the project type is read from the "
       "master's section alone.  Loading will be terminated."},
      {f + "   .Project   = 7\r\n" + master + always,
       "The file being loaded could not be read at line 3: the project-type line \".Project   = 7\" stands "
       "outside the master's section (\"Begin QMX-710\" at line 4); the project type is read from the "
       "master's section alone.  Loading will be terminated."},
  };
  for (const Case& c : cases) ExpectRefused(c.text, c.message);
  // A section beyond the window counter's end is refused at its line too.
  ExpectRefused(f + master + always + "Begin LogicSeq\r\nEnd LogicSeq\r\n",
                "The file being loaded could not be read at line 11: the section \"Begin LogicSeq\" is one module "
                "more than a project can take.  Loading will be terminated.",
                std::numeric_limits<int16_t>::max());
  // The master's type line counts wherever the master's section stands.
  for (const std::string& text : {f + master + always + "Begin QMX-80\r\nEnd QMX-80\r\n",
                                  f + "Begin QMX-80\r\nEnd QMX-80\r\n\r\n" + always + master}) {
    const LoadResult r = ProjectLoader::Load(text, false, counter);
    ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
    EXPECT_EQ(r.Doc->Type, ProjectType::Qmx710);
    EXPECT_TRUE(r.Doc->colIcons.Contains("J1939"));
  }
}

TEST_F(ProjectTest, SectionsGetTheirKeysTagsAndIcons) {
  Start();
  Load(Put("ALL.QMX", Fixture("all_kinds.qmx")));
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "L0", "QMX60", "QMX65", "QMX66",
                                              "QMX99", "QMX70", "J1939", "RS232", "L1", "L2",
                                              "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10",
                                              "L11"}));
  struct Expect {
    const char* key;
    const char* type;
    const char* tag;
    const char* caption;
    const char* picture;
    bool desc;
  } expect[] = {
      {"QMX710", "QMX710", "", "Master", "imgQMX710", false},
      {"Always", "Always", "", "Always", "imgAlways", false},
      {"L0", "Logic", "", "Hoist", "imgBubbleGroup3", true},  // saved in group 3
      {"QMX60", "QMX60", "QMX60", "QMX60", "imgQMX60", false},
      {"QMX65", "QMX65", "QMX65", "QMX65", "imgQMX65", false},
      {"QMX66", "QMX66", "QMX66", "Virtual Display", "imgQMX66", false},
      {"QMX99", "QMX99", "QMX99", "Application Simulator", "imgQMX99", false},
      {"QMX70", "QMX70", "QMX70", "Logger", "imgQMX70", true},
      {"J1939", "QMX80", "J1939", "J1939", "imgQMX80", false},
      {"RS232", "RS232", "Count", "RS232", "imgNMEA", false},
      {"L1", "QMX61", "Count", "Pendant61", "imgqmx61", true},
      {"L2", "QMX62", "Count", "QMX62", "imgQMX62", true},
      {"L3", "GraphicalDisplay", "Count", "GraphicalDisplay", "imgQMX64", true},
      {"L4", "DeviceNet", "Count", "DNet", "imgqmx90", true},
      {"L5", "QMX to QMX", "Count", "Link1", "imgQMX10to10", true},
      {"L6", "QMX721", "Count", "Dig21", "imgQMX721", true},
      {"L7", "QMX722", "Count", "Dig722", "imgQMX722", true},
      {"L8", "QMX725", "Count", "Dig725", "imgQMX725", true},
      {"L9", "QMX741", "Count", "Out741", "imgQMX741", true},
      {"L10", "QMX745", "Count", "Out745", "imgQMX745", true},
      {"L11", "QMX50", "Count", "Mixed750", "imgQMX750", true},
  };
  std::map<std::string, int> iconOf;
  for (const auto& [index, tag] : p->IconTag)
    if (p->Ctl("IconObj", index).Visible) iconOf[tag] = index;
  for (const auto& e : expect) {
    ModuleWindow* w = p->colIcons.Item(e.key);
    ASSERT_NE(w, nullptr) << e.key;
    EXPECT_EQ(w->MyType(), e.type) << e.key;
    EXPECT_EQ(w->MyTag, e.key) << e.key;
    EXPECT_EQ(w->Tag, e.tag) << e.key;
    EXPECT_TRUE(w->IconLoaded) << e.key;
    ASSERT_TRUE(iconOf.count(e.key)) << e.key;
    const int h = iconOf[e.key];
    EXPECT_EQ(p->Ctl("IconLbl", h).Caption, e.caption) << e.key;
    EXPECT_EQ(p->Ctl("IconObj", h).Picture, e.picture) << e.key;
    EXPECT_EQ(p->Ctl("IconObj", h).Top, static_cast<int>(w->MyTop)) << e.key;
    EXPECT_EQ(p->Ctl("IconObj", h).Left, static_cast<int>(w->MyLeft)) << e.key;
    EXPECT_EQ(w->DescPointer == &p->Ctl("IconLbl", h), e.desc) << e.key;
  }
  EXPECT_EQ(Seq(p->colIcons.Item("L0")).MyGroup(), 3);
  EXPECT_EQ(p->colIcons.Item("QMX99")->MyTop, 2400);
  EXPECT_EQ(p->Doc().DisplayType, 1);
  // The master's section restored the results of the last make.
  EXPECT_EQ(p->Doc().LastMake.compiletimestamp, "12/11/2026 09:30:00");
  EXPECT_EQ(p->Doc().LastMake.pgmchecksum, 123456);
  EXPECT_EQ(p->Doc().LastMake.memchecksum, 654321);
  EXPECT_EQ(p->TempFileName, Path("ALL.TXT"));
}

TEST_F(ProjectTest, LinesGoToTheSectionTheyFollow) {
  Start();
  // An unknown section after a section's End line is no line of that
  // section (it is kept as read, see ProjectFramingTest); a signature block
  // is skipped up to its End line.
  std::string text = ProjectText(
      "", "Begin QMX-99\r\n   .MyTop   = 360\r\nEnd QMX-99\r\nBegin Gadget\r\n   .MyTop   = 999\r\n"
          "Begin Signature\r\n   .MemCS = 5\r\nEnd Signature\r\n \r\nBegin QMX-65\r\nEnd QMX-65\r\n");
  Load(Put("LINES.QMX", text));
  ASSERT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"This version of the tool does not know the section \"Begin Gadget\" (line 15) "
                                     "of the project file; the project is made without it, and the next save keeps "
                                     "it as read."});
  EXPECT_EQ(p->colIcons.Item("QMX99")->MyTop, 360);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "QMX99", "QMX65"}));
  EXPECT_EQ(p->Doc().LastMake.memchecksum, 0);
}

TEST_F(ProjectTest, FilesWithLfLinesAndOlderNamesLoad) {
  Start();
  std::string text =
      "Save Format v.2.0\n\nBegin QMX-10\n   .MyName    = Old\n   .Project   = 101\nEnd QMX-10\n\n"
      "Begin Always\nEnd Always\n\nBegin QMX-10 to 10\n   .MyName  = Link\nEnd QMX-10 to 10\n";
  Load(Put("OLD.QMX", text));
  ASSERT_TRUE(fake.Messages.empty());
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "L0"}));
  EXPECT_EQ(p->colIcons.Item("L0")->MyName, "Link");
  const std::string saved = p->Build_Save_Text();
  EXPECT_NE(saved.find("Begin QMX-710\r\n\r\n   .MyName      = Old\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\n   .Project   = 101\r\n"), std::string::npos);
  EXPECT_NE(saved.find("Begin QMX-710 to 710\r\n   .MyName  = Link\r\n   .MyAddress  = 11\r\n"),
            std::string::npos);
}

TEST_F(ProjectTest, ProgressIsReportedAboutTwelveTimes) {
  std::vector<double> seen;
  int16_t counter = 0;
  std::string text = ProjectText("   .Project   = 101");
  for (int i = 0; i < 200; ++i) text += "   .Filler = " + std::to_string(i) + "\r\n";
  LoadResult r = ProjectLoader::Load(text, false, counter, [&](double v) { seen.push_back(v); });
  ASSERT_EQ(r.Status, LoadStatus::Loaded);
  EXPECT_GE(seen.size(), 11u);
  EXPECT_LE(seen.size(), 13u);
  for (double v : seen) EXPECT_LT(v, 100);
}
