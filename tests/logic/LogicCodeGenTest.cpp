// Code generation of the Always window and the logic sequences.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "LogicTestSupport.h"
#include "MakeScratch.h"
#include "image/MemImage.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"

namespace qmx {
namespace {

using test::FeedSection;
using test::ReadFixture;
using test::RecordingStreams;

// Appends CR LF after every item, the last one included, so lines({"a", "b"}) gives "a\r\nb\r\n"
// and an empty list gives "". That matches the line endings the generated streams use.
std::string lines(std::initializer_list<std::string> list) {
  std::string s;
  for (const std::string& l : list) s += l + "\r\n";
  return s;
}

// The index and the tag "L" plus the index are set before Init, and the name is set after it, so
// any name Init gives is replaced. The window comes back with the bubble at BubbleList.At(0) that
// the later tests take as Key0.
std::unique_ptr<frmObjLogicSeq> sequence(int16_t index, const std::string& name) {
  auto w = std::make_unique<frmObjLogicSeq>();
  w->SetIndex(index);
  w->MyTag = "L" + std::to_string(index);
  w->Init();
  w->MyName = name;
  return w;
}

// The caption is the number after the first three characters plus one, so "Key1" gets caption "2".
// The key therefore needs digits from its fourth character on, or std::stoi throws.
std::shared_ptr<clsBubble> addBubble(clsBubbleLogicSeq& seq, const std::string& key) {
  auto b = std::make_shared<clsBubble>();
  b->Key = key;
  b->OnlyBubbleCaption = std::to_string(std::stoi(key.substr(3)) + 1);
  seq.BubbleList.Add(key, b);
  return b;
}

// TranACond is the condition for moving to side a and TranBCond the condition for moving to side
// b. The sequence's TranList holds the shared_ptr, while both bubbles get only the raw pointer,
// which stays valid as long as the sequence keeps the transition.
clsBubbleTransition& join(clsBubbleLogicSeq& seq, const std::string& key, clsBubble& a,
                          const std::string& toA, clsBubble& b, const std::string& toB) {
  auto t = std::make_shared<clsBubbleTransition>();
  t->Key = key;
  t->SetASide(&a);
  t->SetBSide(&b);
  t->TranACond = toA;
  t->TranBCond = toB;
  a.TranList.Add(key, t.get());
  b.TranList.Add(key, t.get());
  seq.TranList.Add(key, t);
  return *t;
}

// The always window and sequence 2 write into one set of streams. Starts counts 1, and the code
// and declarations must equal the fixture files byte for byte.
TEST(LogicCodeGen, ThreeBubblesAndFourTransitionsGiveTheGoldenStreams) {
  RecordingStreams streams;
  frmObjAlwaysBubble always;
  always.Init();
  always.AlwaysCode = "DIM Valve AS UINT\r\nDIM Level AS UINT\r\nDIM Alarm AS UINT";
  auto tank = sequence(2, "");
  tank->NewInit();
  FeedSection(*tank, ReadFixture("golden.section"));

  always.WriteCode(streams);
  tank->WriteCode(streams);

  EXPECT_EQ(streams.Starts, 1);
  EXPECT_EQ(streams.Code, ReadFixture("golden.code"));
  EXPECT_EQ(streams.Declarations, ReadFixture("golden.decl"));

  // In a make the windows write the same into the make's own streams and
  // add nothing to the header.
  test::MakeScratch make;
  // CompileData must write the same text as WriteCode, into the make's streams, and leave its
  // header empty.
  always.CompileData(make.Ctx);
  tank->CompileData(make.Ctx);
  EXPECT_EQ(make.Streams.CodeStream.File(), ReadFixture("golden.code"));
  EXPECT_EQ(make.Streams.DeclarationStream.File(), ReadFixture("golden.decl"));
  EXPECT_EQ(make.Hdr, "");
  // The start bubble's label is the upper-cased sequence and key with a colon.
  EXPECT_EQ(tank->Get_Start_Bub_Name(tank->MyTag), "SEQ2_KEY0:");
}

// With entry code present, the bubble gets the Seq3_Init flag, declared once. It also gets an
// entry block guarded by Seq3_Init = False. The transition sets Seq3_Init back to False before
// Transition, so the next bubble's entry block runs on arrival.
TEST(LogicCodeGen, BubbleWithoutEntryBlockAndTheWorkedExample) {
  auto w = sequence(3, "Pump");
  auto& seq = *w->ClassPointer;
  auto& b0 = *seq.BubbleList.At(0);
  b0.BubbleEntryCode = "Out1 = 1";
  b0.BubbleAlwaysCode = "Count = Count + 1";
  auto b1 = addBubble(seq, "Key1");
  // The condition for moving to Key0 is empty, so only the test Count > 10 toward Key1 is written.
  join(seq, "Key0", b0, "", *b1, "Count > 10");
  RecordingStreams streams;
  w->WriteCode(streams);
  EXPECT_EQ(streams.Declarations, lines({"Dim Seq3_Init as Uint"}));
  EXPECT_EQ(streams.Code,
            lines({"Begin Seq3_Key0", "'?BUBBLE Seq3_Key0", "", "    If (Seq3_Init = False) Then",
                   "        Seq3_Init = True", "        Out1 = 1", "        ", "        ", "    End If", "",
                   "    Count = Count + 1", "    ", "    ", "", "    If (Count > 10) Then",
                   "        Seq3_Init = False", "        Transition (Seq3_Key1)", "    End If", "", "", "End",
                   "",
                   // No entry code and the option off: no entry block, and
                   // the transition away from it (none here) would not reset
                   // the entry flag.
                   "Begin Seq3_Key1", "'?BUBBLE Seq3_Key1", "", "    ", "    ", "", "", "End", ""}));
}

TEST(LogicCodeGen, TransitionTestsFollowTheSequenceOrderAndElseComesFirst) {
  auto w = sequence(1, "Mix");
  auto& seq = *w->ClassPointer;
  auto& b0 = *seq.BubbleList.At(0);
  auto b1 = addBubble(seq, "Key1");
  auto b2 = addBubble(seq, "Key2");
  auto b3 = addBubble(seq, "Key3");
  // Attached to Key0 in the order Key2, Key0, Key1, as the diagram may have
  // attached them; the sequence's order is Key0, Key1, Key2.
  auto t0 = std::make_shared<clsBubbleTransition>();
  auto t1 = std::make_shared<clsBubbleTransition>();
  auto t2 = std::make_shared<clsBubbleTransition>();
  // Each transition leaves b0 and is set only by its TranBCond, and each target bubble records it.
  // b0's own list is filled below, out of key order, in the order Key2, Key0, Key1.
  struct { std::shared_ptr<clsBubbleTransition> t; std::string key; clsBubble* to; std::string cond; } ts[] = {
      {t0, "Key0", b1.get(), "A = 1"}, {t1, "Key1", b2.get(), " Else "}, {t2, "Key2", b3.get(), "always"}};
  for (auto& x : ts) {
    x.t->Key = x.key;
    x.t->SetASide(&b0);
    x.t->SetBSide(x.to);
    x.t->TranBCond = x.cond;
    seq.TranList.Add(x.key, x.t);
    x.to->TranList.Add(x.key, x.t.get());
  }
  b0.TranList.Add("Key2", t2.get());
  b0.TranList.Add("Key0", t0.get());
  b0.TranList.Add("Key1", t1.get());

  RecordingStreams first;
  w->WriteCode(first);
  // Cuts the output at the start of Key1's block, keeping only Key0's block.
  const std::string code = first.Code.substr(0, first.Code.find("Begin Seq1_Key1"));
  // The " Else " transition is tested first and the "always" one after it, both written as If (1 =
  // 1). The A = 1 test comes last.
  EXPECT_EQ(code, lines({"Begin Seq1_Key0", "'?BUBBLE Seq1_Key0", "", "    ", "    ",
                         "    If (1 = 1) Then", "        Transition (Seq1_Key2)", "    End If", "",
                         "    If (1 = 1) Then", "        Transition (Seq1_Key3)", "    End If", "", "",
                         "    If (A = 1) Then", "        Transition (Seq1_Key1)", "    End If", "", "", "End",
                         ""}));

  // Saved and read back, the bubble's list follows the file's order, yet
  // the code stays the same. (An empty entry code reads back as one empty
  // line, so the bubbles are given that first.)
  for (const auto& [key, b] : seq.BubbleList) b->BubbleEntryCode = "\r\n";
  // The entry codes were set to CR LF first, so the read-back, which turns an empty entry code
  // into one empty line, cannot make the two code texts differ.
  RecordingStreams before;
  w->WriteCode(before);
  auto back = sequence(1, "Mix");
  back->NewInit();
  // Data_Save's text is fed into a fresh window, cleared by NewInit, as a saved section would be
  // read.
  FeedSection(*back, w->Data_Save());
  // After the read, Key0 leads the bubble's list, not Key2 as attached above.
  EXPECT_EQ(back->ClassPointer->BubbleList.At(0)->TranList.KeyAt(0), "Key0");
  RecordingStreams second;
  back->WriteCode(second);
  EXPECT_EQ(second.Code, before.Code);
}

// Each bubble tests its own transitions, in the sequence's order whatever
// the order of its own list, a transition that leaves and enters it once.
TEST(LogicCodeGen, EachBubbleTestsItsOwnTransitionsOnce) {
  auto w = sequence(5, "Loop");
  auto& seq = *w->ClassPointer;
  clsBubble& b0 = *seq.BubbleList.At(0);
  clsBubble& b1 = *addBubble(seq, "Key1");
  clsBubble& b2 = *addBubble(seq, "Key2");
  // a and b are the transition's two sides, toA and toB their conditions. Key1 is a loop from b1
  // back to b1, and Key2 has a condition in each direction.
  struct Spec {
    std::string key;
    clsBubble* a;
    clsBubble* b;
    std::string toA, toB;
  } specs[] = {{"Key0", &b1, &b0, "", "X = 0"},
               {"Key1", &b1, &b1, "", "X = 1"},
               {"Key2", &b2, &b1, "X = 2", "X = 9"},
               {"Key3", &b0, &b2, "", "else"}};
  std::vector<clsBubbleTransition*> made;
  for (const Spec& x : specs) {
    auto t = std::make_shared<clsBubbleTransition>();
    t->Key = x.key;
    t->SetASide(x.a);
    t->SetBSide(x.b);
    t->TranACond = x.toA;
    t->TranBCond = x.toB;
    seq.TranList.Add(x.key, t);
    made.push_back(t.get());
  }
  // Key1's own list in the reverse order.
  for (int i : {2, 1, 0}) b1.TranList.Add(made[i]->Key, made[i]);
  // b2 holds Key2 and Key3, and b0 holds Key0 and Key3. Key0 and Key2 leave from the B side and
  // Key3 leaves from the A side.
  for (int i : {2, 3}) b2.TranList.Add(made[i]->Key, made[i]);
  for (int i : {0, 3}) b0.TranList.Add(made[i]->Key, made[i]);

  RecordingStreams streams;
  w->WriteCode(streams);
  // Key0 tests only Key3's "else" toward Key2. Key1 tests X = 0, X = 1 and X = 2 in key order,
  // with its self loop appearing once, and Key2 tests X = 9 back to Key1.
  EXPECT_EQ(streams.Code,
            lines({"Begin Seq5_Key0", "'?BUBBLE Seq5_Key0", "", "    ", "    ", "    If (1 = 1) Then",
                   "        Transition (Seq5_Key2)", "    End If", "", "", "", "End", "",
                   "Begin Seq5_Key1", "'?BUBBLE Seq5_Key1", "", "    ", "    ", "", "    If (X = 0) Then",
                   "        Transition (Seq5_Key0)", "    End If", "", "    If (X = 1) Then",
                   "        Transition (Seq5_Key1)", "    End If", "", "    If (X = 2) Then",
                   "        Transition (Seq5_Key2)", "    End If", "", "", "End", "",
                   "Begin Seq5_Key2", "'?BUBBLE Seq5_Key2", "", "    ", "    ", "", "    If (X = 9) Then",
                   "        Transition (Seq5_Key1)", "    End If", "", "", "End", ""}));
}

// Types 0 to 7 join the caption "3" and the description "Run" in different ways. With no length
// set, the text is padded or cut to 20 characters.
TEST(LogicCodeGen, CurrentBubbleTexts) {
  auto w = sequence(1, "S");
  auto& seq = *w->ClassPointer;
  auto& b = *seq.BubbleList.At(0);
  b.OnlyBubbleCaption = "3";
  b.BubbleDesc = "Run";
  const std::string caption = "3", desc = "Run";
  const std::string expected[8] = {"3: Run", "3:Run", "3, Run", "3,Run", "3 Run", "3Run", "3", "Run"};
  for (int16_t type = 0; type < 8; ++type) {
    seq.CurrentBubbleStringType = type;
    // For example, "3: Run" plus 14 blanks makes the 20 characters expected for type 0.
    EXPECT_EQ(w->CurrentBubbleText(b), (expected[type] + std::string(20, ' ')).substr(0, 20)) << type;
  }
  // A type outside 0 to 7 gives only blanks of the set length.
  seq.CurrentBubbleStringType = 9;
  EXPECT_EQ(w->CurrentBubbleText(b), std::string(20, ' '));
  seq.CurrentBubbleStringType = 6;
  seq.CurrentBubbleStringLength = 0;
  EXPECT_EQ(w->CurrentBubbleText(b), "");
  // A length of 60 yields 51 characters: "3" and 50 blanks.
  seq.CurrentBubbleStringLength = 60;
  EXPECT_EQ(w->CurrentBubbleText(b), "3" + std::string(50, ' '));

  // A double quote or a line break cannot break the quoted string.
  seq.CurrentBubbleStringType = 0;
  seq.CurrentBubbleStringLength = 30;
  b.BubbleDesc = "Say \"hi\"\r\nthen\nstop";
  // The quotes become single quotes and both CR LF and LF become one space. That makes "3: Say
  // 'hi' then stop", 21 characters, padded to 30.
  EXPECT_EQ(w->CurrentBubbleText(b), "3: Say 'hi' then stop         ");
}

// With the option on, the entry block is written even though the entry code is empty. With no name
// set, no CurrentBubble variable is declared.
TEST(LogicCodeGen, OptionOnWithoutNameAndConditionsOnOneLine) {
  auto w = sequence(4, "");
  auto& seq = *w->ClassPointer;
  seq.CurrentBubbleEnable = 1;
  auto& b0 = *seq.BubbleList.At(0);
  auto b1 = addBubble(seq, "Key1");
  join(seq, "Key0", b0, "", *b1, "A = 1\r\nAND B = 2");
  // This transition has only an A side, so it has no bubble to go to and adds no test to Key0's
  // block.
  auto free = std::make_shared<clsBubbleTransition>();
  free->Key = "Key1";
  free->SetASide(&b0);
  free->TranBCond = "X = 1";
  seq.TranList.Add("Key1", free);
  b0.TranList.Add("Key1", free.get());
  RecordingStreams streams;
  w->WriteCode(streams);
  EXPECT_EQ(streams.Declarations, lines({"Dim Seq4_Init as Uint"}));
  EXPECT_EQ(streams.Code.substr(0, streams.Code.find("Begin Seq4_Key1")),
            lines({"Begin Seq4_Key0", "'?BUBBLE Seq4_Key0", "", "    If (Seq4_Init = False) Then",
                   "        Seq4_Init = True", "        ", "        ", "    End If", "", "    ", "    ", "",
                   "    If (A = 1 AND B = 2) Then", "        Seq4_Init = False",
                   "        Transition (Seq4_Key1)", "    End If", "", "", "End", ""}));
  // The condition is saved on one line too.
  EXPECT_NE(w->Data_Save().find("      .TranBCond    = A = 1 AND B = 2\r\n"), std::string::npos);
}

// An empty always window still writes its Begin and End block with two blank indented lines. The
// sequence, after NewInit, writes no code but declares Seq7_Init and, being named,
// Quiet.CurrentBubble.
TEST(LogicCodeGen, EmptySequenceAndEmptyAlwaysCode) {
  auto w = sequence(7, "Quiet");
  w->ClassPointer->CurrentBubbleEnable = 1;
  w->NewInit();
  RecordingStreams streams;
  frmObjAlwaysBubble always;
  always.Init();
  always.WriteCode(streams);
  w->WriteCode(streams);
  EXPECT_EQ(streams.Code, lines({"Begin AlwaysCode", "'?BUBBLE ALWAYS", "    ", "    ", "End", ""}));
  EXPECT_EQ(streams.Declarations, lines({"Dim Seq7_Init as Uint", "Dim Quiet.CurrentBubble as Uint"}));
}

TEST(LogicCodeGen, SequenceWithoutExactlyOneStartBubbleIsRefused) {
  test::FakePlatform fake;
  auto w = sequence(2, "Pump");
  // With exactly one start bubble there is no refusal and no message.
  EXPECT_EQ(w->MakeRefusal(), "");
  EXPECT_FALSE(w->DupeNameCheck());
  auto b1 = addBubble(*w->ClassPointer, "Key1");
  b1->StartPoint = true;
  // With two start bubbles, the label names Key1, and DupeNameCheck reports it with the first
  // message.
  EXPECT_EQ(w->Get_Start_Bub_Name("L2"), "SEQ2_KEY1:");
  EXPECT_TRUE(w->DupeNameCheck());
  w->ClassPointer->NewInit();
  // After the sequence's NewInit no start bubble is left, so the label is the bare "SEQ2:" and the
  // second message names that case.
  EXPECT_EQ(w->Get_Start_Bub_Name("L2"), "SEQ2:");
  EXPECT_TRUE(w->DupeNameCheck());
  ASSERT_EQ(fake.MessageTexts().size(), 2u);
  EXPECT_EQ(fake.MessageTexts()[0],
            "The logic sequence \"Pump\" has 2 start bubbles. A logic sequence must have exactly one "
            "start bubble.");
  EXPECT_EQ(fake.MessageTexts()[1],
            "The logic sequence \"Pump\" has no start bubble. Set its start bubble before making the "
            "project.");
}

}  // namespace
}  // namespace qmx
