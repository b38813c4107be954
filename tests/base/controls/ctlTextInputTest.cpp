#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/controls/ctlTextInput.h"

using namespace qmx;

namespace {

struct Box {
  ctlTextInput c;
  std::vector<std::string> changes;
  Box() {
    c.change = [this] { changes.push_back(c.Text()); };
  }
};

TEST(ctlTextInput, KeyFilterLetsOnlyNameCharactersThrough) {
  struct Case {
    int key;
    bool passes;
  } cases[] = {{'a', true}, {'Z', true}, {'0', true}, {'9', true}, {'_', true}, {' ', true},
               {3, true},   {8, true},   {22, true},  {24, true},  {'-', false}, {'.', false},
               {13, false}, {9, false},  {1, false},  {26, false}, {0xE9, false}, {'@', false}};
  for (auto c : cases) {
    ctlTextInput box;
    int16_t k = static_cast<int16_t>(c.key);
    box.Text1_KeyPress(k);
    EXPECT_EQ(k, c.passes ? c.key : 0) << c.key;
  }
}

TEST(ctlTextInput, HostSeesTheFilteredKeyAndMayChangeIt) {
  ctlTextInput box;
  std::vector<int> seen;
  box.KeyPress = [&](int16_t& k) {
    seen.push_back(k);
    if (k == 'x') k = 0;
  };
  box.TypeKey('-');
  box.TypeKey('x');
  box.TypeKey('y');
  EXPECT_EQ(seen, (std::vector<int>{0, 'x', 'y'}));
  EXPECT_EQ(box.Text(), "y");
}

TEST(ctlTextInput, LengthLimit) {
  Box b;
  b.c.SetText("ABCDEFGHIJKLMNOP");  // 16
  b.c.SelStart = 16;
  b.c.TypeKey('Q');
  EXPECT_EQ(b.c.Text(), "ABCDEFGHIJKLMNOP");
  // With a selection a letter replaces it.
  b.c.SelStart = 0;
  b.c.SelLength = 2;
  b.c.TypeKey('z');
  EXPECT_EQ(b.c.Text(), "zCDEFGHIJKLMNOP");
  // Backspace always passes.
  b.c.TypeKey('Q');
  EXPECT_EQ(b.c.Text(), "zQCDEFGHIJKLMNOP");
  b.c.SelStart = 16;
  b.c.SelLength = 0;
  b.c.TypeKey(8);
  EXPECT_EQ(b.c.Text(), "zQCDEFGHIJKLMNO");

  // Over the limit after MaxLength was lowered: even a selection does not help.
  Box o;
  o.c.SetText("ABCDEFGHIJ");
  o.c.MaxLength = 5;
  EXPECT_EQ(o.c.Text(), "ABCDEFGHIJ");  // stays until the next key or change
  o.c.SelStart = 0;
  o.c.SelLength = 3;
  o.c.TypeKey('x');
  EXPECT_EQ(o.c.Text(), "ABCDEFGHIJ");
  o.c.SelStart = 10;
  o.c.SelLength = 0;
  o.changes.clear();
  o.c.TypeKey(8);
  // The change with the long text first, then the cut one.
  EXPECT_EQ(o.changes, (std::vector<std::string>{"ABCDEFGHI", "ABCDE"}));
  EXPECT_EQ(o.c.Text(), "ABCDE");
}

// A full box refuses the keys that type a character, and no other:
// Backspace and the copy, paste and cut codes reach the host as they came;
// every code of Ctrl with a letter (select all, copy, paste, cut, undo) is
// a command the edit field carries out whatever the filter answers the
// host, which for select all and undo is 0 as for any key outside a name;
// the text stays as it was. Tab, line feed and Enter are no commands of
// the field. A box with room answers alike but for the characters of a
// name, which it takes.
TEST(ctlTextInput, AFullBoxRefusesCharactersNotCommands) {
  struct Case {
    int key;
    int host;      // what the host's KeyPress sees in a full box
    bool command;  // the edit field carries it out
  } cases[] = {{'a', 0, false}, {' ', 0, false}, {'_', 0, false}, {'-', 0, false}, {8, 8, false},
               {3, 3, true},    {22, 22, true},  {24, 24, true},  {1, 0, true},    {26, 0, true},
               {25, 0, true},   {9, 0, false},   {10, 0, false},  {13, 0, false},  {27, 0, false}};
  for (const bool full : {true, false}) {
    for (auto c : cases) {
      const std::string text = full ? "ABCDEFGHIJKLMNOP" : "ABCDEFGHIJKLMNO";
      const std::string what = std::to_string(c.key) + (full ? " in a full box" : " in a box with room");
      ctlTextInput box;
      box.SetText(text);
      box.SelStart = static_cast<int32_t>(text.size());
      int seen = -1;
      box.KeyPress = [&](int16_t& k) { seen = k; };
      int16_t k = static_cast<int16_t>(c.key);
      box.Text1_KeyPress(k);
      const int host = !full && c.key >= 32 && c.key != '-' ? c.key : c.host;
      EXPECT_EQ(seen, host) << what;
      EXPECT_EQ(k, host) << what;
      EXPECT_EQ(ctlTextInput::IsFieldCommand(c.key), c.command) << what;
      if (c.key == 8) continue;
      box.TypeKey(static_cast<int16_t>(c.key));
      EXPECT_EQ(box.Text(), host >= 32 ? text + static_cast<char>(host) : text) << what;
    }
  }
}

TEST(ctlTextInput, LeadingSpacesGo) {
  Box b;
  b.c.TypeKey(' ');
  EXPECT_EQ(b.c.Text(), "");
  EXPECT_EQ(b.changes, (std::vector<std::string>{"", ""}));

  Box p;
  p.c.Paste("  ab");
  EXPECT_EQ(p.c.Text(), "ab");
  EXPECT_EQ(p.changes, (std::vector<std::string>{"ab", "ab", "ab"}));

  Box s;
  s.c.SetText("ab");
  s.c.SelStart = 1;
  s.c.TypeKey(' ');
  EXPECT_EQ(s.c.Text(), "a b");  // inside a name a space stays

  Box t;
  t.c.SetText("   Pump");
  EXPECT_EQ(t.c.Text(), "Pump");
}

TEST(ctlTextInput, PastedTextIsCutNotFiltered) {
  Box b;
  b.c.Paste("a-b.c d" + std::string(20, 'x'));
  EXPECT_EQ(b.c.Text(), "a-b.c dxxxxxxxxx");
  ASSERT_EQ(b.changes.size(), 2u);
  EXPECT_EQ(b.changes[0].size(), 27u);
  EXPECT_EQ(b.changes[1], "a-b.c dxxxxxxxxx");
}

// A name holds no control character: a text set, an edit and a paste lose
// theirs (a pasted line break becomes nothing), and the caret keeps its
// place among the characters kept.
TEST(ctlTextInput, ControlCharactersNeverReachTheName) {
  Box set;
  set.c.SetText(std::string(" Pump\r\n", 7) + std::string(1, '\0') + "1\x7f");
  EXPECT_EQ(set.c.Text(), "Pump1");

  Box pasted;
  pasted.c.SetText("AB");
  pasted.c.SelStart = 1;
  pasted.c.Paste("x\r\ny\t");
  EXPECT_EQ(pasted.c.Text(), "AxyB");
  EXPECT_EQ(pasted.c.SelStart, 3);
  for (const std::string& seen : pasted.changes)
    EXPECT_EQ(seen.find_first_of("\r\n\t"), std::string::npos) << seen;

  Box edited;
  edited.c.Text1_Edited("a\nb\nc", 4);  // the caret after the second break
  EXPECT_EQ(edited.c.Text(), "abc");
  EXPECT_EQ(edited.c.SelStart, 2);
  EXPECT_EQ(edited.changes, (std::vector<std::string>{"abc"}));
}

TEST(ctlTextInput, HighLightSelectsAll) {
  ctlTextInput box;
  box.HighLight();
  EXPECT_TRUE(box.Text1HasFocus);
  EXPECT_EQ(box.SelLength, 0);
  box.SetText("Name");
  box.HighLight();
  EXPECT_EQ(box.SelStart, 0);
  EXPECT_EQ(box.SelLength, 4);
  box.TypeKey('X');
  EXPECT_EQ(box.Text(), "X");
}

TEST(ctlTextInput, PropertiesAndEnabledState) {
  ctlTextInput box;
  EXPECT_EQ(box.WriteProperties(),
            (std::vector<std::pair<std::string, std::string>>{{"ForeColor", "0"},
                                                              {"Font", ""},
                                                              {"BackStyle", "0"},
                                                              {"BorderStyle", "0"},
                                                              {"Text", ""},
                                                              {"BackColor", "2147483653"},
                                                              {"MaxLength", "16"},
                                                              {"Enabled", "True"}}));
  ctlTextInput off;
  off.ReadProperties({{"Text", " Tank"}, {"MaxLength", "32"}, {"Enabled", "False"}});
  EXPECT_EQ(off.Text(), "Tank");
  EXPECT_EQ(off.MaxLength, 32);
  EXPECT_FALSE(off.Enabled());
  EXPECT_TRUE(off.Text1Enabled);  // the inner box follows only a run-time set
  off.TypeKey('x');
  EXPECT_EQ(off.Text(), "Tank");
  off.SetEnabled(true);
  off.SetEnabled(false);
  EXPECT_FALSE(off.Text1Enabled);
}

}  // namespace
