// A block's lines are looked through once for every key line its save
// writes and the block lacks: the refusal names the first line that holds
// one of them as a key line of its own (of several in that line, the first
// key in their order), and the signature blocks, which the Always window's
// one save writes, are refused at the first such line among them all.
#include <gtest/gtest.h>

#include <string>

#include "FakePlatform.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

const std::string kHead = "Save Format v.3.0\r\n\r\nBegin QMX-710\r\n   .MyName    = P\r\nEnd QMX-710\r\n";
const std::string kAlwaysSection = "Begin Always\r\nEnd Always\r\n";
const std::string kRunsOn = "\", which reads as a line of the file of its own: the line has lost its own line end "
                            "and runs on into the next, which leaves the block \"Begin ";

// A screen whose script lines are lines (from line 9 on).
std::string Screen(const std::string& lines) {
  return "Begin GraphicalDisplay\r\n   Begin Screen\r\n      .Message\r\n" + lines +
         "   End Screen\r\nEnd GraphicalDisplay\r\n";
}

std::string Signature(const std::string& lines) { return "Begin Signature\r\n" + lines + "End Signature\r\n"; }

std::string Refused(int line, const std::string& what) {
  return "The file being loaded could not be read at line " + std::to_string(line) + ": " + what +
         ".  Loading will be terminated.";
}

TEST(ProjectFrameKeys, TheFirstLineHoldingALackedKeyIsNamed) {
  FakePlatform fake;
  const std::string sig = "   .CompileTS  = a.b\r\n   .MemCS = 0\r\n   .PgmCS = 0\r\n";
  struct Case {
    std::string what;
    std::string text;
    std::string kept;     // a line its save holds, when it opens
    std::string refusal;  // else the message
  } cases[] = {
      // The save numbers the script from 1: a script keyed with gaps lacks
      // ".Line1" and ".Line3", which no line holds.
      {"script keyed with gaps", kHead + Screen("         .Line2  = a.b\r\n         .Line4  = c.d\r\n") + kAlwaysSection,
       "         .Line1  = a.b\r\n         .Line2  = c.d\r\n", ""},
      // Line 10 holds both lacked keys: the first of them in their order
      // is named, not the first in the line; line 11's ".Line5" is no key
      // the save writes.
      {"script line holding two lacked keys",
       kHead + Screen("         .Line2  = a.b\r\n         .Line4  = c.d .Line3  = e .Line1  = f\r\n"
                      "         .Line6  = g.h .Line5  = i\r\n") +
           kAlwaysSection,
       "",
       Refused(10, "the line \".Line4  = c.d .Line3  = e .Line1  = f\" holds \".Line1  = f\" after its value \"c.d "
                   ".Line3  = e" + kRunsOn + "Screen\" that begins at line 7 without its own \".Line1\" line")},
      // A lacked key is looked for in the lines before the one that holds
      // the later key.
      {"lacked keys in two lines",
       kHead +
           Screen("         .Line2  = a.b .Line3  = c\r\n         .Line4  = d.e .Line1  = f\r\n         .Line6  = g\r\n") +
           kAlwaysSection,
       "",
       Refused(9, "the line \".Line2  = a.b .Line3  = c\" holds \".Line3  = c\" after its value \"a.b" + kRunsOn +
                      "Screen\" that begins at line 7 without its own \".Line3\" line")},
      {"many signature blocks", kHead + Signature(sig) + Signature(sig) + Signature(sig) + kAlwaysSection,
       "Begin Signature\r\n   .CompileTS  = none\r\n", ""},
      // The second of three signature blocks lacks its ".PgmCS" line, the
      // third its ".MemCS" line: the first is named.
      {"signature blocks that swallowed a line",
       kHead + Signature(sig) + Signature("   .CompileTS  = c.d\r\n   .MemCS = 0   .PgmCS = 0\r\n") +
           Signature("   .CompileTS  = e.f   .MemCS = 0\r\n   .PgmCS = 0\r\n") + kAlwaysSection,
       "",
       Refused(13, "the line \".MemCS = 0   .PgmCS = 0\" holds \".PgmCS = 0\" after its value \"0" + kRunsOn +
                       "Signature\" that begins at line 11 without its own \".PgmCS\" line")},
      {"the last signature block swallowed a line",
       kHead + Signature(sig) + Signature(sig) + Signature("   .CompileTS  = e.f   .MemCS = 0\r\n   .PgmCS = 0\r\n") +
           kAlwaysSection,
       "",
       Refused(17, "the line \".CompileTS  = e.f   .MemCS = 0\" holds \".MemCS = 0\" after its value \"e.f" + kRunsOn +
                       "Signature\" that begins at line 16 without its own \".MemCS\" line")},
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
    EXPECT_NE(saved.find(c.kept), std::string::npos) << c.what << "\n" << saved;
    // Reopened, it saves the same text.
    r = ProjectLoader::Load(saved, false, counter);
    ASSERT_EQ(r.Status, LoadStatus::Loaded) << c.what << ": " << r.Message;
    EXPECT_EQ(r.Doc->Build_Save_Text() + "\r\n", saved) << c.what;
  }
}

// Blocks of a kind the tool does not know, nested thousands deep, keep
// their lines to themselves: a key line of the section or of a block after
// them that swallowed the next is named as where they are shallow, at its
// line; around a dotted word alone they load.
TEST(ProjectFrameKeys, DeepNestingKeepsTheLinesNamed) {
  FakePlatform fake;
  constexpr int kDepth = 3000;
  std::string levels;
  for (int i = 0; i < kDepth; ++i) levels += "   Begin Level\r\n";
  const auto nested = [&levels](const std::string& inner) {
    std::string ends;
    for (int i = 0; i < kDepth; ++i) ends += "   End Level\r\n";
    return levels + inner + ends;
  };
  const auto display = [](const std::string& body) {
    return kHead + "Begin GraphicalDisplay\r\n" + body + "End GraphicalDisplay\r\n" + kAlwaysSection;
  };
  const int after = 6 + 2 * kDepth + 1;  // the last line of the nesting, which begins after line 6
  const std::string swallowedNode =
      "the line \".MyName  = Panel.A   .Node    = 64\" holds \".Node    = 64\" after its value \"Panel.A"
      "\", which reads as a line of the file of its own: the line has lost its own line end and runs on into the "
      "next, which leaves the section \"Begin GraphicalDisplay\" that begins at line 6 without its own \".Node\" line";
  const std::string node = "   .MyName  = Panel.A   .Node    = 64\r\n";
  struct Case {
    std::string what;
    std::string text;
    std::string refusal;  // "" when it loads
  } cases[] = {
      {"a screen after the nesting",
       display(nested("      .Note = see Seq1.Key2\r\n") + "   Begin Screen\r\n      .Message\r\n" +
               "         .Line2  = a.b .Line3  = c\r\n         .Line4  = d.e .Line1  = f\r\n         .Line6  = g\r\n" +
               "   End Screen\r\n"),
       Refused(after + 3, "the line \".Line2  = a.b .Line3  = c\" holds \".Line3  = c\" after its value \"a.b" +
                              kRunsOn + "Screen\" that begins at line " + std::to_string(after + 1) +
                              " without its own \".Line3\" line")},
      // The ".Node" line at the innermost is the innermost block's.
      {"the section's own line after the nesting", display(nested("      .Node    = 5\r\n") + node),
       Refused(after + 1, swallowedNode)},
      {"a block beside the nesting",
       display(nested("      .Note = see Seq1.Key2\r\n") + "   Begin Other\r\n      .Node    = 5\r\n   End Other\r\n" +
               node),
       Refused(after + 4, swallowedNode)},
      {"a dotted word alone", display(nested("      .Note = see Seq1.Key2\r\n") + "   .MyName  = Panel.A\r\n"), ""},
  };
  for (const Case& c : cases) {
    int16_t counter = 0;
    LoadResult r = ProjectLoader::Load(c.text, false, counter);
    if (c.refusal.empty()) {
      ASSERT_EQ(r.Status, LoadStatus::Loaded) << c.what << ": " << r.Message;
      EXPECT_NE(r.Doc->Build_Save_Text().find("   .MyName  = Panel.A\r\n"), std::string::npos) << c.what;
      continue;
    }
    EXPECT_EQ(r.Status, LoadStatus::Failed) << c.what;
    EXPECT_EQ(r.Message, c.refusal) << c.what;
  }
}

}  // namespace
}  // namespace qmx::test
