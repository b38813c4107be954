// Copy and paste of whole logic sequences, and the logic windows as the
// project loader makes them.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "base/text/TextConv.h"
#include "LogicTestSupport.h"
#include "logic/LogicClipboard.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "workspace/ProjectLoader.h"
#include "../workspace/ProjectTestSupport.h"

namespace qmx {
namespace {

// Builds a sequence window tagged L1 with index 1 and fills it from the fixture's second section.
std::unique_ptr<frmObjLogicSeq> pumpFromFixture() {
  const std::string text = test::ReadFixture("project.logic");
  auto w = std::make_unique<frmObjLogicSeq>();
  w->Init();
  w->MyTag = "L1";
  w->SetIndex(1);
  w->NewInit();
  test::FeedSection(*w, test::SplitSections(text)[1]);
  return w;
}

TEST(LogicClipboardTest, PastedCopiesKeepEverythingButKeyNumberAndPlace) {
  test::FakePlatform fake;
  auto source = pumpFromFixture();
  source->Show(false);
  // Copy writes the tag line LogicClipboard, followed by the sequence's saved text.
  LogicClipboard::Copy(*source);
  EXPECT_FALSE(source->Visible);  // an open window is closed before the copy
  EXPECT_EQ(fake.GetClipboardText(), "LogicClipboard\r\n" + source->Data_Save());
  EXPECT_TRUE(LogicClipboard::HasRecord());

  int16_t counter = 6;
  std::string error;
  // Each paste takes counter as the new index and the tag L<counter>, then raises it: 6 gives L6,
  // 7 gives L7, and 8 is left. The second and third arguments become MyTop and MyLeft.
  auto first = LogicClipboard::Paste(counter, 900, 450, error);
  auto second = LogicClipboard::Paste(counter, 1000, 500, error);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(counter, 8);
  EXPECT_EQ(first->MyTag, "L6");
  EXPECT_EQ(first->Index(), 6);
  EXPECT_EQ(second->MyTag, "L7");
  EXPECT_EQ(second->Index(), 7);
  EXPECT_EQ(first->MyName, "Pump");
  EXPECT_EQ(second->MyName, "Pump");
  EXPECT_EQ(first->MyGroup(), 4);
  EXPECT_EQ(first->MyTop, 900);
  EXPECT_EQ(first->MyLeft, 450);
  // Apart from the place, the section is the copied one.
  source->MyTop = 900;
  source->MyLeft = 450;
  EXPECT_EQ(first->Data_Save(), source->Data_Save());
  // The start bubble label follows the new index 6, not the source's 1.
  EXPECT_EQ(first->Get_Start_Bub_Name(first->MyTag), "SEQ6_KEY0:");
  EXPECT_TRUE(fake.Messages.empty());
}

TEST(LogicClipboardTest, ABadRecordPastesNothingAndSaysWhichLine) {
  test::FakePlatform fake;
  fake.SetClipboardText(
      "LogicClipboard\r\nBegin LogicSeq\r\n   .Name = X\r\n   Begin Bubble\r\n      .Key = Key0\r\n"
      "   End Bubble\r\n   Begin Transition\r\n      .Key = Key0\r\n      .BSide = Key5\r\n");
  int16_t counter = 3;
  std::string error;
  EXPECT_EQ(LogicClipboard::Paste(counter, 0, 0, error), nullptr);
  // A refused paste does not use up a number.
  EXPECT_EQ(counter, 3);
  EXPECT_EQ(error,
            "The logic sequence on the clipboard could not be pasted: line 9 of the clipboard text: The "
            "transition side .BSide names the bubble \"Key5\", which the sequence does not hold.");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{error});

  // Another tag is no logic record.
  fake.SetClipboardText("BubbleClipboard\r\n");
  // HasRecord looks at the tag on the first line.
  EXPECT_FALSE(LogicClipboard::HasRecord());
}

const char* kMaster =
    "Save Format v.3.0\r\n\r\nBegin QMX-710\r\n   .MyName    = P\r\nEnd QMX-710\r\n\r\n";

TEST(LogicLoading, FileWithoutAlwaysSectionGetsTheDefaultAlwaysWindowFirst) {
  const std::string sections = test::ReadFixture("project.logic");
  // The text is cut at the first LogicSeq section, so any Always section before it is dropped.
  const std::string logicOnly = sections.substr(sections.find("Begin LogicSeq"));
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(kMaster + logicOnly, false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  // Item 0 comes first, then the default Always window at 1, then the three sequences L0 to L2 at
  // 2 to 4.
  ASSERT_EQ(r.Doc->colIcons.Count(), 5u);
  EXPECT_EQ(r.Doc->colIcons.KeyAt(1), "Always");
  auto* always = dynamic_cast<frmObjAlwaysBubble*>(&r.Doc->colIcons.At(1));
  ASSERT_NE(always, nullptr);
  EXPECT_EQ(always->AlwaysCode, "");
  EXPECT_EQ(always->MyTag, "Always");
  EXPECT_EQ(r.Doc->colIcons.KeyAt(2), "L0");
  auto* pump = dynamic_cast<frmObjLogicSeq*>(&r.Doc->colIcons.At(2));
  ASSERT_NE(pump, nullptr);
  EXPECT_EQ(pump->MyName, "Pump");
  EXPECT_EQ(pump->Index(), 0);
  EXPECT_EQ(pump->ClassPointer->BubbleList.Count(), 3);
  EXPECT_EQ(r.Doc->colIcons.KeyAt(4), "L2");
  // Loading hands out indexes 0 to 2 and leaves the counter at the next free one, 3.
  EXPECT_EQ(counter, 3);

  // The Always code compiles ahead of the sequences.
  test::RecordingStreams streams;
  // Writing the items in collection order, starting at item 1, puts the Always code first.
  for (std::size_t i = 1; i < r.Doc->colIcons.Count(); ++i) {
    if (auto* a = dynamic_cast<frmObjAlwaysBubble*>(&r.Doc->colIcons.At(i))) a->WriteCode(streams);
    if (auto* l = dynamic_cast<frmObjLogicSeq*>(&r.Doc->colIcons.At(i))) l->WriteCode(streams);
  }
  EXPECT_EQ(streams.Code.rfind("Begin AlwaysCode\r\n", 0), 0u);
  EXPECT_NE(streams.Code.find("Begin Seq2_Key0\r\n"), std::string::npos);
}

TEST(LogicLoading, BadValueInALogicSectionStopsTheLoadAtItsLine) {
  test::FakePlatform fake;
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(
      std::string(kMaster) + "Begin LogicSeq\r\n   .Group          = 12\r\nEnd LogicSeq\r\n", false, counter);
  EXPECT_EQ(r.Status, LoadStatus::Failed);
  EXPECT_EQ(r.Message,
            "The file being loaded could not be read at line 8: \".Group\" needs a whole number from 0 "
            "to 9, not \"12\".  Loading will be terminated.");
  EXPECT_EQ(r.Doc, nullptr);
}

class LogicPasteInProject : public test::ProjectTest {};

TEST_F(LogicPasteInProject, CopyAndPasteThroughTheProjectMenus) {
  Start();
  p->NewIconLeft = 600;
  p->NewIconTop = 900;
  p->Raise("mnuAddLogic_Click");
  // Adding a logic window raised WindowCounter, so the new window's index is one below it.
  const int16_t first = p->WindowCounter - 1;
  const std::string key = "L" + std::to_string(first);
  auto* source = dynamic_cast<frmObjLogicSeq*>(p->colIcons.Item(key));
  ASSERT_NE(source, nullptr);
  source->ClassPointer->BubbleList.At(0)->BubbleEntryCode = "Out = 1";
  // The copy menu acts on MenuIconIndex, so it is set to the icon index whose tag is the new
  // window's key.
  for (const auto& [index, tag] : p->IconTag)
    if (tag == key) p->MenuIconIndex = static_cast<int16_t>(index);
  p->Raise("mnuCopyLogicSequence_Click");

  p->NewIconLeft = 2000;
  p->NewIconTop = 3000;
  // Two pastes at the same place take the next two numbers, first + 1 and first + 2.
  p->Raise("mnuPasteLogicSequence_Click");
  p->Raise("mnuPasteLogicSequence_Click");
  const std::string k1 = "L" + std::to_string(first + 1), k2 = "L" + std::to_string(first + 2);
  auto* a = dynamic_cast<frmObjLogicSeq*>(p->colIcons.Item(k1));
  auto* b = dynamic_cast<frmObjLogicSeq*>(p->colIcons.Item(k2));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Index(), first + 1);
  EXPECT_EQ(b->Index(), first + 2);
  EXPECT_EQ(a->MyName, source->MyName);
  EXPECT_EQ(a->ClassPointer->BubbleList.At(0)->BubbleEntryCode, "Out = 1");
  EXPECT_EQ(a->MyTop, 3000);
  EXPECT_EQ(a->MyLeft, 2000);
  EXPECT_TRUE(a->IconLoaded);
  ASSERT_NE(a->DescPointer, nullptr);
  EXPECT_EQ(a->DescPointer->Caption, source->MyName);
  // The pasted sequences are saved with the project.
  const std::string text = p->Build_Save_Text();
  std::size_t count = 0;
  // The source and both copies each write one LogicSeq section.
  for (std::size_t at = text.find("Begin LogicSeq"); at != std::string::npos; at = text.find("Begin LogicSeq", at + 1))
    ++count;
  EXPECT_EQ(count, 3u);
}

// What a paste of a whole sequence takes in, the project file gives back: a
// caption and conditions holding the words of the file's own lines are
// saved and opened again as they were pasted. A record holding what no
// project file holds (a control character in a caption) is refused at the
// paste, its line named, nothing added.
TEST_F(LogicPasteInProject, WhatAPasteTakesReadsBackAndTheRestIsRefusedThere) {
  Start();
  // A bubble's code blocks as the tool writes them.
  const std::string kCode = "      Begin Entry Code\r\n         .Line   = \r\n      End Entry Code\r\n";
  // The captions and conditions hold text shaped like the file's own Begin and End lines and a .Y
  // = field, so the test checks that they read back as plain values.
  const std::string section =
      "Begin LogicSeq\r\n   .Name           = Odd\r\n   Begin Bubble\r\n      .Key         = Key0\r\n"
      "      .Start       = True\r\n      .Caption     = End Screen\r\n" + kCode + "   End Bubble\r\n"
      "   Begin Bubble\r\n      .Key         = Key1\r\n      .Caption     = Begin Bubble\r\n" + kCode +
      "   End Bubble\r\n"
      "   Begin Transition\r\n      .Key          = Key0\r\n      .IsASideSet   = True\r\n"
      "      .TranACond    = X .Y = 1\r\n      .ASide        = Key0\r\n      .IsBSideSet   = True\r\n"
      "      .TranBCond    = End Always\r\n      .BSide        = Key1\r\n   End Transition\r\nEnd LogicSeq\r\n";
  const std::size_t modules = p->colIcons.Count();
  const int16_t counter = p->WindowCounter;
  fake.SetClipboardText("LogicClipboard\r\n" + TextConv::ReplaceAll(section, "End Screen", "End\x7FScreen"));
  p->Raise("mnuPasteLogicSequence_Click");
  // The paste is refused: no window is added and the counter does not advance.
  EXPECT_EQ(p->colIcons.Count(), modules);
  EXPECT_EQ(p->WindowCounter, counter);
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"The logic sequence on the clipboard could not be pasted: line 7 of the "
                                     "clipboard text: the line \".Caption     = End[0x7F]Screen\" holds the control "
                                     "character [0x7F], which only a line of code, of a description or of a screen "
                                     "text may hold."});

  fake.SetClipboardText("LogicClipboard\r\n" + section);
  p->Raise("mnuPasteLogicSequence_Click");
  ASSERT_EQ(p->colIcons.Count(), modules + 1);
  // The project is saved, loaded with a fresh counter and saved again, and the text must come out
  // the same; the same CR LF is added to both texts.
  const std::string saved = p->Build_Save_Text() + "\r\n";
  int16_t again = 0;
  LoadResult r = ProjectLoader::Load(saved, false, again);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  EXPECT_EQ(r.Doc->Build_Save_Text() + "\r\n", saved);
  // The pasted sequence is the last item of the loaded collection.
  auto* odd = dynamic_cast<frmObjLogicSeq*>(&r.Doc->colIcons.At(r.Doc->colIcons.Count() - 1));
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->ClassPointer->BubbleList.Item("Key0")->BubbleCaption(), "End Screen");
  EXPECT_EQ(odd->ClassPointer->BubbleList.Item("Key1")->BubbleCaption(), "Begin Bubble");
  EXPECT_EQ(odd->ClassPointer->TranList.Item("Key0")->TranACond, "X .Y = 1");
  EXPECT_EQ(odd->ClassPointer->TranList.Item("Key0")->TranBCond, "End Always");
}

}  // namespace
}  // namespace qmx
