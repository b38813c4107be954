// The logic records' keyed lists: found by key without regard to case, in
// the order of adding, also after a removal; and a sequence read lists each
// transition under its own key by the bubbles at its ends only, whatever
// the order of its lines.
#include <gtest/gtest.h>

#include <string>

#include "LogicTestSupport.h"
#include "logic/LogicList.h"
#include "logic/frmObjLogicSeq.h"

namespace qmx {
namespace {

template <typename Ptr>
std::string keysOf(const LogicList<Ptr>& list) {
  std::string keys;
  for (const auto& [key, item] : list) keys += (keys.empty() ? "" : ",") + key;
  return keys;
}

TEST(LogicList, KeysAreFoundWithoutRegardToCaseInTheOrderOfAdding) {
  LogicList<int> list;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(list.Add("Key" + std::to_string(i), 10 + i));
  EXPECT_FALSE(list.Add("KEY1", 99));
  EXPECT_TRUE(list.Add("\xC4nd", 30));  // Windows-1252 letters compare without case too
  EXPECT_FALSE(list.Add("\xE4ND", 31));
  EXPECT_TRUE(list.Contains("key2"));
  EXPECT_EQ(list.Item("kEy3"), 13);
  EXPECT_EQ(list.Item("\xE4nd"), 30);
  EXPECT_EQ(list.Item("Key9"), 0);
  EXPECT_EQ(keysOf(list), "Key0,Key1,Key2,Key3,Key4,\xC4nd");

  // A removal moves the later items up: each is still found under its key.
  LogicList<int> copy = list;
  EXPECT_TRUE(list.Remove("KEY1"));
  EXPECT_FALSE(list.Remove("Key1"));
  EXPECT_EQ(keysOf(list), "Key0,Key2,Key3,Key4,\xC4nd");
  EXPECT_EQ(list.Item("Key2"), 12);
  EXPECT_EQ(list.Item("\xC4nd"), 30);
  EXPECT_EQ(list.KeyAt(1), "Key2");
  // A removed key is added again at the end.
  EXPECT_TRUE(list.Add("key1", 21));
  EXPECT_TRUE(list.Remove("Key0"));
  EXPECT_EQ(keysOf(list), "Key2,Key3,Key4,\xC4nd,key1");
  EXPECT_EQ(list.Item("KEY1"), 21);
  EXPECT_EQ(list.Item("Key4"), 14);
  EXPECT_EQ(list.At(2), 14);
  EXPECT_TRUE(list.Remove("key1"));
  EXPECT_EQ(list.Item("\xC4nd"), 30);
  EXPECT_EQ(list.Count(), 4);
  // A copy keeps its own items.
  EXPECT_EQ(keysOf(copy), "Key0,Key1,Key2,Key3,Key4,\xC4nd");
  EXPECT_EQ(copy.Item("Key1"), 11);

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.Contains("Key2"));
  EXPECT_TRUE(list.Add("Key2", 1));
  EXPECT_EQ(list.Item("key2"), 1);
}

// Each bubble's list of transitions, "Key0:Key3,Key4 Key1:Key3 Key2:".
std::string listings(const clsBubbleLogicSeq& seq) {
  std::string s;
  for (const auto& [key, b] : seq.BubbleList) s += (s.empty() ? "" : " ") + key + ":" + keysOf(b->TranList);
  return s;
}

// A sequence of three bubbles, Key0 to Key2, with the transition blocks.
std::unique_ptr<frmObjLogicSeq> withTransitions(const std::string& transitions) {
  std::string text = "Begin LogicSeq\r\n";
  for (int i = 0; i < 3; ++i) text += "   Begin Bubble\r\n      .Key = Key" + std::to_string(i) + "\r\n   End Bubble\r\n";
  return test::LoadedSequence(text + transitions + "End LogicSeq\r\n");
}

// A transition block whose sides are flagged set (side B alone where
// freeA), so that its save names them again.
std::string transition(const std::string& lines, bool freeA = false) {
  return "   Begin Transition\r\n" + std::string(freeA ? "" : "      .IsASideSet = True\r\n") +
         "      .IsBSideSet = True\r\n" + lines + "   End Transition\r\n";
}

TEST(LogicList, ATransitionIsListedUnderItsKeyByTheBubblesAtItsEndsOnly) {
  const std::string plain = transition("      .Key = Key3\r\n      .ASide = Key0\r\n      .BSide = Key1\r\n");
  struct Case {
    std::string what;
    std::string transitions;
    std::string listed;
  } cases[] = {
      {"key line first", plain, "Key0:Key3 Key1:Key3 Key2:"},
      {"side lines before the key line",
       transition("      .ASide = Key0\r\n      .BSide = Key1\r\n      .Key = Key5\r\n"), "Key0:Key5 Key1:Key5 Key2:"},
      {"a side named twice, the later bubble kept",
       transition("      .Key = Key5\r\n      .ASide = Key0\r\n      .ASide = Key2\r\n      .BSide = Key1\r\n"),
       "Key0: Key1:Key5 Key2:Key5"},
      {"both sides one bubble", transition("      .Key = Key6\r\n      .ASide = Key2\r\n      .BSide = Key2\r\n"),
       "Key0: Key1: Key2:Key6"},
      // The second transition is listed after the first in each list.
      {"a side line before the key line, after another transition",
       plain + transition("      .ASide = Key1\r\n      .Key = Key4\r\n      .BSide = Key0\r\n"),
       "Key0:Key3,Key4 Key1:Key3,Key4 Key2:"},
      {"a side named before and after the key line",
       plain + transition("      .ASide = Key0\r\n      .Key = Key4\r\n      .ASide = Key0\r\n      .BSide = Key2\r\n"),
       "Key0:Key3,Key4 Key1:Key3 Key2:Key4"},
      {"a free side", transition("      .Key = Key7\r\n      .BSide = Key1\r\n", true), "Key0: Key1:Key7 Key2:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = withTransitions(c.transitions);
    EXPECT_EQ(listings(*w->ClassPointer), c.listed);
    // Saved and read again: the same lists and the same save.
    const std::string saved = w->Data_Save();
    auto back = std::make_unique<frmObjLogicSeq>();
    back->Init();
    back->MyTag = "L1";
    back->SetIndex(1);
    back->NewInit();
    test::FeedSection(*back, saved);
    EXPECT_EQ(listings(*back->ClassPointer), c.listed);
    EXPECT_EQ(back->Data_Save(), saved);
  }
}

}  // namespace
}  // namespace qmx
