// How the loader frames the sections of a project file: a section must reach
// its own "End" line with every block in it closed (else the whole file is
// refused, naming the section and the lines); the data logger's allocations
// have no "End" line but the logger's section must reach its own, as the
// signature block must reach "End Signature"; the Always code may run to the
// end;
// text outside every known section is kept and written back in place; the
// skipped sections and those of a kind the tool does not know are named to
// the user, once per load; and a file that is no project
// file is refused after its first line only.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "ProjectTestSupport.h"
#include "base/text/FileLine.h"
#include "project/ModuleKind.h"
#include "logic/frmObjAlwaysBubble.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

const std::string kFormatLine = "Save Format v.3.0\r\n\r\n";
const std::string kMaster = "Begin QMX-710\r\n   .MyName    = P\r\nEnd QMX-710\r\n";
const std::string kEmptyAlways = "Begin Always\r\nEnd Always\r\n";
const std::string kTerminated = "  Loading will be terminated.";

std::string Refusal(const std::string& what) {
  return "The file being loaded could not be read: " + what + kTerminated;
}

TEST(ProjectFraming, SectionsThatStopEarlyOrInsideABlockAreRefused) {
  FakePlatform fake;
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      // A channel block that the file's end cuts.
      {kFormatLine + "Begin QMX-710\r\n    Begin Digital Input\r\n        .Index    = 0\r\n",
       Refusal("The section \"Begin QMX-710\" that begins at line 3 stops at line 5, the end of "
               "the file, inside the block \"Begin Digital Input\" that begins at line 4.")},
      // A channel block cut right after its Begin line, where the index of
      // the block before does not fit it: the cut is what is reported.
      {kFormatLine + "Begin QMX-710\r\n    Begin Digital Input\r\n        .Index    = 7\r\n" +
           "    End Digital Input\r\n    Begin Analog Input\r\n",
       Refusal("The section \"Begin QMX-710\" that begins at line 3 stops at line 7, the end of "
               "the file, inside the block \"Begin Analog Input\" that begins at line 7.")},
      // The section's own End line inside a channel block.
      {kFormatLine + "Begin QMX-710\r\n    Begin Analog Input\r\n        .Index = 1\r\nEnd QMX-710\r\n" +
           kEmptyAlways,
       Refusal("The section \"Begin QMX-710\" that begins at line 3 stops at line 6, its \"End "
               "QMX-710\" line, inside the block \"Begin Analog Input\" that begins at line 4.")},
      // A bubble block that the next section cuts.
      {kFormatLine + kMaster + kEmptyAlways + "Begin LogicSeq\r\n   Begin Bubble\r\n      .Key = Key0\r\n" +
           "Begin QMX-99\r\nEnd QMX-99\r\n",
       Refusal("The section \"Begin LogicSeq\" that begins at line 8 stops at line 11, where "
               "\"Begin QMX-99\" begins, inside the block \"Begin Bubble\" that begins at line 9.")},
      // A transition's description that the file's end cuts.
      {kFormatLine + kMaster + kEmptyAlways + "Begin LogicSeq\r\n   Begin Transition\r\n" +
           "      Begin Description\r\n         .Line      = a\r\n",
       Refusal("The section \"Begin LogicSeq\" that begins at line 8 stops at line 11, the end of "
               "the file, inside the block \"Begin Description\" that begins at line 10.")},
      // Whole blocks, but no End line.
      {kFormatLine + kMaster + kEmptyAlways + "Begin LogicSeq\r\n   .Name = A\r\nBegin QMX-99\r\nEnd QMX-99\r\n",
       Refusal("The section \"Begin LogicSeq\" that begins at line 8 stops at line 10, where "
               "\"Begin QMX-99\" begins, without its \"End LogicSeq\" line.")},
      // A screen of a module kind this tool keeps as read.
      {kFormatLine + kMaster + kEmptyAlways + "Begin QMX-60\r\n   Begin Screen\r\n      .Line = Hello\r\n",
       Refusal("The section \"Begin QMX-60\" that begins at line 8 stops at line 10, the end of "
               "the file, inside the block \"Begin Screen\" that begins at line 9.")},
      // The Always section stopped before its code.
      {kFormatLine + kMaster + "Begin Always\r\n   .Top  = 120\r\n",
       Refusal("The section \"Begin Always\" that begins at line 6 stops at line 7, the end of "
               "the file, without its \"End Always\" line.")},
      // The master stopped before its End line.
      {kFormatLine + "Begin QMX-710\r\n   .MyName    = P\r\n" + kEmptyAlways,
       Refusal("The section \"Begin QMX-710\" that begins at line 3 stops at line 5, where "
               "\"Begin Always\" begins, without its \"End QMX-710\" line.")},
      // The data logger cut in its last allocation: the lines after the cut
      // would be lost and the next save would write over them.
      {kFormatLine + kMaster + kEmptyAlways + "Begin QMX-70\r\n   .MyName  = Log\r\n" +
           "   Begin Login\r\n      .Index    = 0\r\n   Begin Login\r\n" +
           "      .Index    = 1\r\n      .Name     = Second\r\n",
       Refusal("The section \"Begin QMX-70\" that begins at line 8 stops at line 14, the end of "
               "the file, without its \"End QMX-70\" line.")},
      // The data logger ended by the next section inside an allocation.
      {kFormatLine + kMaster + kEmptyAlways + "Begin QMX-70\r\n   Begin Login\r\n      .Index    = 0\r\n" +
           "Begin QMX-99\r\nEnd QMX-99\r\n",
       Refusal("The section \"Begin QMX-70\" that begins at line 8 stops at line 11, where "
               "\"Begin QMX-99\" begins, without its \"End QMX-70\" line.")},
      // The signature block cut by the file's end.
      {kFormatLine + kMaster + "Begin Signature\r\n   .CompileTS  = none\r\n   .MemCS = 0\r\n",
       Refusal("The block \"Begin Signature\" that begins at line 6 stops at line 8, the end of "
               "the file, without its \"End Signature\" line.")},
      // The signature block followed by the Always section without its End
      // line.
      {kFormatLine + kMaster + "Begin Signature\r\n   .MemCS = 0\r\n" + kEmptyAlways,
       Refusal("The block \"Begin Signature\" that begins at line 6 stops at line 8, where "
               "\"Begin Always\" begins, without its \"End Signature\" line.")},
  };
  for (const Case& c : cases) {
    int16_t counter = 0;
    LoadResult r = ProjectLoader::Load(c.text, false, counter);
    EXPECT_EQ(r.Status, LoadStatus::Failed) << c.text;
    EXPECT_EQ(r.Message, c.message);
    EXPECT_EQ(r.Doc, nullptr);
  }
  EXPECT_TRUE(fake.Messages.empty());
}

TEST(ProjectFraming, BlocksWithoutAnEndLineAreTakenAsTheyStand) {
  FakePlatform fake;
  // The Always code to the end of the file: the lines read are the code.
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(
      kFormatLine + kMaster + "Begin Always\r\n   .Top  = 120\r\n   Begin Always Code\r\n" +
          "      .Line  = X = 1\r\n      .Line  =   Y = 2\r\n",
      false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  auto* always = dynamic_cast<frmObjAlwaysBubble*>(r.Doc->colIcons.Item("Always"));
  ASSERT_NE(always, nullptr);
  EXPECT_EQ(always->AlwaysCode, "X = 1\r\n  Y = 2");

  // The data logger's allocations run to the next one or to the section's
  // End line; a whole signature block is skipped.
  r = ProjectLoader::Load(kFormatLine + kMaster + "Begin Signature\r\n   .MemCS = 5\r\nEnd Signature\r\n \r\n" +
                              kEmptyAlways + "Begin QMX-70\r\n   .MyName  = Log\r\n" +
                              "   Begin Login\r\n      .Index    = 0\r\n   Begin Login\r\n" +
                              "      .Index    = 1\r\n      .Name     = Second\r\nEnd QMX-70\r\n",
                          false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  const std::string saved = r.Doc->Build_Save_Text();
  EXPECT_NE(saved.find("   Begin Login\r\n      .Index    = 1\r\n      .Name     = Second\r\n"),
            std::string::npos);
  EXPECT_NE(saved.find("End QMX-70\r\n"), std::string::npos);
  EXPECT_TRUE(fake.Messages.empty());
}

// A text that loses its line end before a section line is refused, and so
// is a value run on into one: every section line of the tool, by its whole
// name, is a line of the file to the line reader.
TEST(ProjectFraming, EverySectionIsALineOfTheFile) {
  for (int k = 0; k < kModuleKindCount; ++k) {
    const ModuleKindInfo& info = KindInfo(static_cast<ModuleKind>(k));
    std::vector<std::string> names = {info.Section};
    if (*info.OldSection) names.emplace_back(info.OldSection);
    for (const std::string& name : names)
      for (const std::string& line : {"Begin " + name, "End " + name}) {
        EXPECT_TRUE(FileLine::ReadsAsFileLine(line)) << line;
      }
  }
}

TEST(ProjectFraming, TextOutsideTheKnownSectionsIsWrittenBackInPlace) {
  FakePlatform fake;
  // Sections of a newer tool before the master, between two sections and
  // at the end, blank lines inside them kept, around them not.
  const std::string text =
      kFormatLine + "Begin Notes\r\n   .Author = A\r\nEnd Notes\r\n\r\n" + kMaster + "\r\n\r\n" +
      "Begin Gadget\r\n   .Size = 3\r\n\r\n   Begin Part\r\n      .Line = End QMX-99\r\n   End Part\r\n" +
      "End Gadget\r\n\r\n" + kEmptyAlways + "\r\n" + "Begin QMX-99\r\n   .MyName  = Sim\r\nEnd QMX-99\r\n" +
      "   stray line\r\n";
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(text, false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  const std::string saved = r.Doc->Build_Save_Text();
  auto at = [&saved](const std::string& piece) { return saved.find(piece); };
  const std::string notes = "\r\n\r\nBegin Notes\r\n   .Author = A\r\nEnd Notes\r\n\r\nBegin QMX-710\r\n";
  const std::string gadget =
      "End QMX-710\r\n\r\nBegin Gadget\r\n   .Size = 3\r\n\r\n   Begin Part\r\n      .Line = End "
      "QMX-99\r\n   End Part\r\nEnd Gadget\r\n\r\nBegin Signature\r\n";
  const std::string stray = "End QMX-99\r\n\r\n   stray line\r\n\r\n";
  EXPECT_EQ(at("Save Format v.3.0" + notes), 0u) << saved;
  EXPECT_NE(at(gadget), std::string::npos) << saved;
  EXPECT_EQ(saved.substr(saved.size() - stray.size()), stray) << saved;
  EXPECT_EQ(r.Doc->colIcons.Item("QMX99")->MyName, "Sim");
  // The sections of a kind the tool does not know are named, the block
  // inside one of them not.
  EXPECT_EQ(r.Notice, "This version of the tool does not know the sections \"Begin Notes\" (line 3) and \"Begin "
                      "Gadget\" (line 12) of the project file; the project is made without them, and the next save "
                      "keeps them as read.");

  // Saved and loaded again, the text stays as it is.
  LoadResult again = ProjectLoader::Load(saved + "\r\n", false, counter);
  ASSERT_EQ(again.Status, LoadStatus::Loaded) << again.Message;
  EXPECT_EQ(again.Doc->Build_Save_Text(), saved);

  // The text after a window that is deleted is written after the last
  // section rather than lost.
  again.Doc->colIcons.Remove("QMX710");
  const std::string without = again.Doc->Build_Save_Text();
  const std::string tail =
      "End QMX-99\r\n\r\n   stray line\r\n\r\nBegin Gadget\r\n   .Size = 3\r\n\r\n   Begin Part\r\n"
      "      .Line = End QMX-99\r\n   End Part\r\nEnd Gadget\r\n\r\n";
  EXPECT_EQ(without.substr(without.size() - tail.size()), tail) << without;
  EXPECT_TRUE(fake.Messages.empty());
}

// Each window writes the texts kept after it, in the order read, wherever
// the load puts the window (the master first); a window with several (a
// signature block between them) keeps them all; the texts of windows taken
// out of the project follow the last section in the order read.
TEST(ProjectFraming, KeptTextFollowsItsWindowWhereverItStands) {
  FakePlatform fake;
  const std::string gadget1 = "Begin Gadget\r\n   .Size = 1\r\nEnd Gadget\r\n";
  const std::string gadget2 = "Begin Gadget\r\n   .Size = 2\r\nEnd Gadget\r\n";
  const std::string gizmo3 = "Begin Gizmo\r\n   .Size = 3\r\nEnd Gizmo\r\n";
  const std::string loose = "   loose line\r\n";
  const std::string gadget4 = "Begin Gadget\r\n   .Size = 4\r\nEnd Gadget\r\n";
  const std::string text = kFormatLine + "Begin QMX-99\r\n   .MyTop   = 360\r\nEnd QMX-99\r\n\r\n" + gadget1 + "\r\n" +
                           kMaster + gadget2 + "Begin Signature\r\n   .MemCS = 5\r\nEnd Signature\r\n \r\n" + gizmo3 +
                           "\r\n" + kEmptyAlways + loose + "Begin QMX-65\r\nEnd QMX-65\r\n" + gadget4;
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(text, false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  ModuleCollection& modules = r.Doc->colIcons;
  const auto section = [&](const std::string& key) { return modules.Item(key)->Data_Save() + "\r\n"; };
  const std::string master = section("QMX710"), sim = section("QMX99"), always = section("Always"),
                    qmx65 = section("QMX65");
  EXPECT_EQ(r.Doc->Build_Save_Text(), "Save Format v.3.0\r\n\r\n" + master + gadget2 + "\r\n" + gizmo3 + "\r\n" +
                                          sim + gadget1 + "\r\n" + always + loose + "\r\n" + qmx65 + gadget4 +
                                          "\r\n");
  modules.Remove("QMX65");
  modules.Remove("QMX99");
  EXPECT_EQ(r.Doc->Build_Save_Text(), "Save Format v.3.0\r\n\r\n" + master + gadget2 + "\r\n" + gizmo3 + "\r\n" +
                                          always + loose + "\r\n" + gadget1 + "\r\n" + gadget4 + "\r\n");
}

TEST_F(ProjectTest, TheToolKeepsUnknownSectionsAndNamesTheSkippedOnes) {
  Start();
  const std::string text = kFormatLine + kMaster + "\r\nBegin BubbleLogic\r\n   .Old = 1\r\n" +
                           "   Begin Bubble\r\n   End Bubble\r\nEnd BubbleLogic\r\n\r\n" +
                           "Begin Gadget\r\n   .Size = 3\r\nEnd Gadget\r\n\r\n" +
                           "Begin Signature\r\n   .MemCS = 5\r\nEnd Signature\r\n \r\n" + kEmptyAlways;
  Load(Put("KEEP.QMX", text));
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"This version of the tool does not read the section \"Begin "
                                     "BubbleLogic\" (line 7) of the project file; the next save "
                                     "will not keep it.  This version of the tool does not know the section "
                                     "\"Begin Gadget\" (line 13) of the project file; the project is made "
                                     "without it, and the next save keeps it as read."});
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always"}));
  ASSERT_EQ(p->Save_Project_File(), -1);
  const std::string saved = ReadFile(dir / "KEEP.QMX");
  EXPECT_EQ(saved.find("BubbleLogic"), std::string::npos);
  EXPECT_NE(saved.find("End QMX-710\r\n\r\nBegin Gadget\r\n   .Size = 3\r\nEnd Gadget\r\n\r\n"
                       "Begin Signature\r\n"),
            std::string::npos)
      << saved;
  // Nothing changed since the save: the kept text is part of the project.
  EXPECT_FALSE(p->Doc().Changed());
}

// A named pipe whose writer sends one line and then waits: a reader that
// wanted the whole file would wait with it.
class PipeWriter {
 public:
  explicit PipeWriter(const std::string& path) : path_(path) {
    thread_ = std::thread([this] {
      FILE* f = std::fopen(path_.c_str(), "wb");
      if (f == nullptr) return;
      std::fputs("Not a project file at all\r\nBegin QMX-710\r\n", f);
      std::fflush(f);
      std::unique_lock<std::mutex> lock(m_);
      cv_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; });
      std::fclose(f);
    });
  }
  ~PipeWriter() {
    {
      std::lock_guard<std::mutex> lock(m_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }

 private:
  std::string path_;
  std::thread thread_;
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
};

TEST_F(ProjectTest, AFileThatIsNoProjectFileIsRefusedAfterItsFirstLine) {
  const std::string pipe = Path("PIPE.QMX");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  Project doc;
  const auto start = std::chrono::steady_clock::now();
  LoadResult r;
  {
    PipeWriter writer(pipe);
    r = ProjectLoader::Open(doc, pipe);
  }
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r.Status, LoadStatus::BadFormat);
  EXPECT_EQ(r.Message, ProjectLoader::FormatMessage);
  EXPECT_LT(took, std::chrono::seconds(10));

  // The project window's Open takes the same way.
  Start();
  const std::string before = p->Build_Save_Text();
  {
    PipeWriter writer(pipe);
    Load(pipe);
  }
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{ProjectLoader::FormatMessage});
  EXPECT_EQ(p->Build_Save_Text(), before);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// text with its first occurrence of from replaced by to.
std::string Edited(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}

// A value a user can type reopens as saved whatever words it holds: the one
// save of each section as read decides whether a key line is missing. A line
// that lost its line end, or a line that was lost, is refused at its own
// line, naming it and the block that lacks the line. Before, a script line
// naming the next script key and a type-0 password holding the type key
// were refused as joins, and a bubble without its "End Bubble" line was
// refused at a later line for a side that names it.
TEST(ProjectFraming, ValuesReopenAsTypedAndLostLinesAreRefusedAtTheirLine) {
  FakePlatform fake;
  const std::string allKinds = Fixture("all_kinds.qmx");
  const std::string sections = Fixture("sections.qmx");
  const std::string head = "The file being loaded could not be read at line ";
  const std::string runsOn = "\", which reads as a line of the file of its own: the line has lost its own line end "
                             "and runs on into the next, which leaves the ";
  struct Case {
    std::string what;
    std::string text;
    std::string kept;     // a line its save holds, when it reopens
    std::string refusal;  // else the message
  } cases[] = {
      {"script line naming the next script key",
       Edited(allKinds, "2-Button,key/1/,x/1/,y/1/,clr/w/,lbl/1/,w/10/,h/10/", "1-Label,x/5/,y/5/,txt/Speed .Line3  = 3/"),
       "         .Line2  = 1-Label,x/5/,y/5/,txt/Speed .Line3  = 3/\r\n      .Variable1\r\n", ""},
      {"type-0 password holding the type key",
       Edited(Edited(sections, "   .Project   = 101\r\n", ""), "   .AppPass     = \r\n",
              "   .AppPass     = .Project   = 7\r\n"),
       "   .AppPass     = .Project   = 7\r\n", ""},
      {"program name holding a dotted word", Edited(sections, "= Sections\r\n", "= Prog .v2\r\n"),
       "   .MyName      = Prog .v2\r\n", ""},
      {"condition naming the side key, its side named", Edited(sections, "= Count > Limit\r\n", "= Count > Limit.ASide = Key1\r\n"),
       "      .TranACond    = Count > Limit.ASide = Key1\r\n      .ASide        = Key0\r\n", ""},
      {"screen line holding a lone CR", Edited(allKinds, "1-Rectangle,x/0/,y/0/", "1-Rectangle\r,x/0/,y/0/"),
       "         .Line1  = 1-Rectangle\r,x/0/,y/0/,clr/w/,w/10/,h/10/\r\n", ""},
      // A condition that swallowed its side's line.
      {"condition joined to its side line",
       Edited(sections, "= Count > Limit\r\n      .ASide", "= Count > Limit      .ASide"), "",
       head + "149: the line \".TranACond    = Count > Limit      .ASide        = Key0\" holds \".ASide        = Key0\" "
              "after its value \"Count > Limit" + runsOn +
           "block \"Begin Transition\" that begins at line 136 without its own \".ASide\" line.  Loading will be "
           "terminated."},
      // The side's line lost: the transition contradicts itself.
      {"side line lost", Edited(sections, "      .ASide        = Key0\r\n", ""), "",
       head + "148: The transition \"Key0\" has \".IsASideSet = True\", but no \".ASide\" line names the bubble at "
              "that side.  Loading will be terminated."},
      {"script line joined to the next", Edited(allKinds, "Hello   World  \r\n", "Hello   World  "), "",
       head + "688: the line \".Line1  =  Hello   World           .Line2  =\" holds \".Line2  =\" after its value "
              "\"Hello   World" + runsOn + "block \"Begin Screen\" that begins at line 683 without its own \".Line2\" "
              "line.  Loading will be terminated."},
      // The project-type line run on into the program name reads as a name,
      // cut to the 16 characters the name box keeps, as a type-0 password
      // holding the type key reads as a password.
      {"type line joined to the program name",
       Edited(Edited(sections, "   .Project   = 101\r\n", ""), "= Sections\r\n", "= Sections   .Project   = 101\r\n"),
       "   .MyName      = Sections   .Proj\r\n", ""},
      // A bubble that lost its End line is refused before any line of it is
      // read, naming it and its Begin line.
      {"bubble without its End line", Edited(sections, "      End Repeat Code\r\n   End Bubble\r\n",
                                             "      End Repeat Code\r\n"), "",
       "The file being loaded could not be read: The section \"Begin LogicSeq\" that begins at line 90 stops at line "
       "156, its \"End LogicSeq\" line, inside the block \"Begin Bubble\" that begins at line 102." + kTerminated},
      {"stray character after an End line", Edited(sections, "   End Bubble\r\n", "   End Bubble1\r\n"), "",
       head + "117: the line \"End Bubble1\" ends no block that is open: the block open there is \"Begin Bubble\", "
              "which begins at line 102.  Loading will be terminated."},
  };
  for (const Case& c : cases) {
    int16_t counter = 0;
    LoadResult r = ProjectLoader::Load(c.text, false, counter);
    if (!c.refusal.empty()) {
      EXPECT_EQ(r.Status, LoadStatus::Failed) << c.what;
      EXPECT_EQ(r.Message, c.refusal) << c.what;
      continue;
    }
    ASSERT_EQ(r.Status, LoadStatus::Loaded) << c.what << ": " << r.Message;
    const std::string saved = r.Doc->Build_Save_Text() + "\r\n";
    EXPECT_NE(saved.find(c.kept), std::string::npos) << c.what;
    // Reopened, it saves the same text.
    r = ProjectLoader::Load(saved, false, counter);
    ASSERT_EQ(r.Status, LoadStatus::Loaded) << c.what << ": " << r.Message;
    EXPECT_EQ(r.Doc->Build_Save_Text() + "\r\n", saved) << c.what;
  }
}

// Every message of a load shows once: the loader reads each section once.
// Before, a program name holding a dotted word had its section read again,
// and the password warning showed twice.
TEST(ProjectFraming, EachMessageOfALoadShowsOnce) {
  FakePlatform fake;
  const std::string text = kFormatLine + "Begin QMX-710\r\n   .MyName      = Prog .v2 .Name\r\n" +
                           "   .AppPass     = Pass\xFF\r\n   .Project   = 101\r\nEnd QMX-710\r\n\r\n" + kEmptyAlways;
  int16_t counter = 0;
  const LoadResult r = ProjectLoader::Load(text, false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_NE(fake.Messages[0].Text.find("The application password read from the project file holds the character"),
            std::string::npos)
      << fake.Messages[0].Text;
}

}  // namespace
}  // namespace qmx::test
