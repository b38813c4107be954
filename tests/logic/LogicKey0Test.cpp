// A bubble keyed Key0 read after other bubbles (and after a transition that
// points at them), and a Key0 given twice, through the project loader and
// through the paste of a copied logic sequence. Under AddressSanitizer these
// reach every transition's end bubbles: saving writes their keys, code
// generation their labels.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "LogicTestSupport.h"
#include "logic/LogicClipboard.h"
#include "logic/frmObjLogicSeq.h"
#include "workspace/ProjectLoader.h"

namespace qmx {
namespace {

// A master and an Always section: 9 lines, so the sequence's first line is
// line 10 of the file.
const std::string kHead =
    "Save Format v.3.0\r\n\r\nBegin QMX-710\r\n   .MyName    = P\r\nEnd QMX-710\r\n\r\n"
    "Begin Always\r\nEnd Always\r\n\r\n";

// The late Key0 of key0_late.section: bubbles Key1 and Key2, transition
// Key0 from Key1 to Key2, then the start bubble Key0.
void expectEveryBubbleKept(frmObjLogicSeq& w) {
  const clsBubbleLogicSeq& seq = *w.ClassPointer;
  ASSERT_EQ(seq.BubbleList.Count(), 3);
  EXPECT_EQ(seq.BubbleList.KeyAt(0), "Key1");
  EXPECT_EQ(seq.BubbleList.KeyAt(1), "Key2");
  EXPECT_EQ(seq.BubbleList.KeyAt(2), "Key0");
  clsBubble* b1 = seq.BubbleList.Item("Key1").get();
  clsBubble* b2 = seq.BubbleList.Item("Key2").get();
  clsBubble* b0 = seq.BubbleList.Item("Key0").get();
  ASSERT_EQ(seq.TranList.Count(), 1);
  const clsBubbleTransition& t0 = *seq.TranList.Item("Key0");
  EXPECT_EQ(t0.ASide(), b1);
  EXPECT_EQ(t0.BSide(), b2);
  EXPECT_TRUE(b1->TranList.Contains("Key0"));
  EXPECT_TRUE(b2->TranList.Contains("Key0"));
  EXPECT_EQ(b0->TranList.Count(), 0);
  // Saved with its bubbles ahead of its transitions, every side key named.
  EXPECT_EQ(w.Data_Save(), test::ReadFixture("key0_late.saved"));
  // Its code names every bubble and goes where each transition leads.
  test::RecordingStreams streams;
  w.WriteCode(streams);
  const std::string n = std::to_string(w.Index());
  for (const char* key : {"Key1", "Key2", "Key0"})
    EXPECT_NE(streams.Code.find("Begin Seq" + n + "_" + key + "\r\n"), std::string::npos) << key;
  EXPECT_EQ(w.Get_Start_Bub_Name(w.MyTag), "SEQ" + n + "_KEY0:");
}

TEST(LogicKey0, TheLoaderKeepsEveryBubbleReadBeforeALateKey0) {
  test::FakePlatform fake;
  int16_t counter = 4;
  LoadResult r = ProjectLoader::Load(kHead + test::ReadFixture("key0_late.section"), false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  auto* w = dynamic_cast<frmObjLogicSeq*>(r.Doc->colIcons.Item("L4"));
  ASSERT_NE(w, nullptr);
  expectEveryBubbleKept(*w);
  EXPECT_NE(r.Doc->Build_Save_Text().find(test::ReadFixture("key0_late.saved")), std::string::npos);
  EXPECT_TRUE(fake.Messages.empty());
}

TEST(LogicKey0, APasteKeepsEveryBubbleReadBeforeALateKey0) {
  test::FakePlatform fake;
  fake.SetClipboardText(std::string(LogicClipboard::Tag) + "\r\n" +
                        test::ReadFixture("key0_late.section"));
  int16_t counter = 2;
  std::string error;
  // Pasted at the place the fixture's sequence has.
  auto w = LogicClipboard::Paste(counter, 240, 2400, error);
  ASSERT_NE(w, nullptr) << error;
  expectEveryBubbleKept(*w);
  // A copy of the pasted sequence pastes as the same sequence.
  LogicClipboard::Copy(*w);
  auto again = LogicClipboard::Paste(counter, 240, 2400, error);
  ASSERT_NE(again, nullptr) << error;
  EXPECT_EQ(again->Data_Save(), w->Data_Save());
  EXPECT_TRUE(fake.Messages.empty());
}

TEST(LogicKey0, AKey0GivenTwiceIsRefusedAsAnyKeyGivenTwice) {
  test::FakePlatform fake;
  const std::string section = test::ReadFixture("key0_repeated.section");
  // The loader names the key's own line: line 82 of the section, in the
  // block that ends at line 94.
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(kHead + section, false, counter);
  EXPECT_EQ(r.Status, LoadStatus::Failed);
  EXPECT_EQ(r.Message,
            "The file being loaded could not be read at line 91: The bubble key \"Key0\" is used "
            "twice.  Loading will be terminated.");
  EXPECT_EQ(r.Doc, nullptr);

  // The paste: the clipboard text starts with the line break after its tag.
  fake.SetClipboardText(std::string(LogicClipboard::Tag) + "\r\n" + section);
  counter = 5;
  std::string error;
  EXPECT_EQ(LogicClipboard::Paste(counter, 0, 0, error), nullptr);
  EXPECT_EQ(counter, 5);
  EXPECT_EQ(error,
            "The logic sequence on the clipboard could not be pasted: line 95 of the clipboard text: "
            "The bubble key \"Key0\" is used twice.");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{error});
}

TEST(LogicKey0, APasteCutShortIsRefused) {
  test::FakePlatform fake;
  const std::string section = test::ReadFixture("key0_late.section");
  struct Case {
    std::string text;
    const char* why;
  } cases[] = {
      {section.substr(0, section.find("   End Bubble")), "The sequence ends inside a bubble block"},
      {section.substr(0, section.find("   End Transition")),
       "The sequence ends inside a transition block"},
      {section.substr(0, section.find("End LogicSeq")),
       "The sequence ends before its \"End LogicSeq\" line"},
  };
  for (const Case& c : cases) {
    fake.Messages.clear();
    fake.SetClipboardText(std::string(LogicClipboard::Tag) + "\r\n" + c.text);
    int16_t counter = 1;
    std::string error;
    EXPECT_EQ(LogicClipboard::Paste(counter, 0, 0, error), nullptr) << c.why;
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(error, std::string("The logic sequence on the clipboard could not be pasted: the "
                                 "clipboard text ends too soon: ") +
                         c.why + ".");
  }
}

}  // namespace
}  // namespace qmx
