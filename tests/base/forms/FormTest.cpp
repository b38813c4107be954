#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FakePlatform.h"
#include "base/forms/Form.h"

using namespace qmx;

TEST(Form, SettingValuesFromCodeRaisesTheirEvents) {
  test::FakePlatform fake;
  Form f("frmTest");
  Control& txt = f.Add(ControlKind::TextBox, "txtName");
  Control& lst = f.Add(ControlKind::ListBox, "lstItems");
  Control& opt0 = f.Add(ControlKind::OptionButton, "optKind", 0);
  Control& opt1 = f.Add(ControlKind::OptionButton, "optKind", 1);
  Control& lbl = f.Add(ControlKind::Label, "lblName", 2);
  Control& btn = f.Add(ControlKind::CommandButton, "cmdGo");
  std::vector<std::string> log;
  f.On("lblName_Change", [&](EventArgs& e) { log.push_back(lbl.Caption + " " + std::to_string(e.Index)); });
  f.On("cmdGo_Change", [&](EventArgs&) { log.push_back("a button has no Change"); });
  f.On("txtName_Change", [&](EventArgs&) { log.push_back("change " + txt.Text()); });
  f.On("lstItems_Click", [&](EventArgs&) { log.push_back("click " + std::to_string(lst.ListIndex())); });
  f.On("optKind_Click", [&](EventArgs& e) { log.push_back("opt " + std::to_string(e.Index)); });

  txt.SetText("abc");
  txt.SetText("abc");  // unchanged: no event
  lst.AddItem("one");
  lst.AddItem("two");
  lst.SetListIndex(1);
  opt0.SetValue(1);
  opt1.SetValue(1);
  lbl.SetCaption("Pump");
  lbl.SetCaption("Pump");  // unchanged: no event
  btn.SetCaption("Go");
  EXPECT_EQ(btn.Caption, "Go");
  EXPECT_EQ(opt0.Value(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"change abc", "click 1", "opt 0", "opt 1", "Pump 2"}));
}

// A name box control runs the name box's rules on every text it takes: a
// text set from code loses its leading blanks and is cut to MaxLength, with
// Change after every change; a key typed passes the box's filter before the
// host's KeyPress, however the view raises it.
TEST(Form, ANameBoxControlRunsTheNameBoxRules) {
  test::FakePlatform fake;
  Form f("frmTest");
  Control& box = f.Add(ControlKind::NameBox, "txtName");
  EXPECT_EQ(box.MaxLength, 16);
  std::vector<std::string> log;
  f.On("txtName_Change", [&](EventArgs&) { log.push_back("change " + box.Text()); });
  f.On("txtName_KeyPress", [&](EventArgs& e) { log.push_back("key " + std::to_string(e.KeyAscii)); });

  box.SetText("  Pump");
  EXPECT_EQ(log, (std::vector<std::string>{"change Pump", "change Pump", "change Pump"}));
  log.clear();
  box.SetText("ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(log, (std::vector<std::string>{"change ABCDEFGHIJKLMNOPQR", "change ABCDEFGHIJKLMNOP"}));
  EXPECT_EQ(box.Text(), "ABCDEFGHIJKLMNOP");

  // Full: a letter is refused unless a selection makes room; Backspace
  // always passes. The host sees what the filter left.
  log.clear();
  const int keys[] = {'q', 8, '-'};
  std::vector<int> after;
  for (int key : keys) {
    EventArgs e;
    e.KeyAscii = key;
    EXPECT_TRUE(f.RaiseFor("txtName", -1, "KeyPress", e));
    after.push_back(e.KeyAscii);
  }
  EXPECT_EQ(after, (std::vector<int>{0, 8, 0}));
  box.SelStart = 0;
  box.SelLength = 2;
  EventArgs over;
  over.KeyAscii = 'q';
  f.RaiseFor("txtName", -1, "KeyPress", over);
  EXPECT_EQ(over.KeyAscii, 'q');
  EXPECT_EQ(log, (std::vector<std::string>{"key 0", "key 8", "key 0", "key 113"}));

  // An edit in the widget: the caret keeps its place as the blank goes.
  log.clear();
  box.TextEdited(" Tank", 3);
  EXPECT_EQ(box.Text(), "Tank");
  EXPECT_EQ(box.SelStart, 2);
  EXPECT_EQ(box.SelLength, 0);
  // A host's limit, and a text box's "no limit", hold the same way.
  box.MaxLength = 2;
  box.SetText("Tanks");
  EXPECT_EQ(box.Text(), "Ta");
  box.MaxLength = 0;
  box.SetText(std::string(40, 'x'));
  EXPECT_EQ(box.Text(), std::string(40, 'x'));
  EXPECT_TRUE(Form::Raises(ControlKind::NameBox, "Validate"));
  EXPECT_TRUE(Form::Raises(ControlKind::NameBox, "GotFocus"));
}

TEST(Form, FakePlatformAnswersYesNoCancelAndRecordsText) {
  test::FakePlatform fake;
  fake.Answers.push_back(MsgResult::No);
  EXPECT_EQ(platform().MsgBox("Save changes?", MsgButtons::YesNoCancel, "Title"), MsgResult::No);
  EXPECT_EQ(platform().MsgBox("Again?", MsgButtons::YesNoCancel), MsgResult::Yes);
  ASSERT_EQ(fake.Messages.size(), 2u);
  EXPECT_EQ(fake.Messages[0].Text, "Save changes?");
  EXPECT_EQ(fake.Messages[0].Title, "Title");
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::YesNoCancel);
}

TEST(Form, UnloadCanBeCancelled) {
  test::FakePlatform fake;
  Form f("frmTest");
  bool refuse = true;
  f.On("Form_QueryUnload", [&](EventArgs& e) { e.Cancel = refuse; });
  f.Show();
  EXPECT_FALSE(f.Unload(0));
  EXPECT_TRUE(f.Visible);
  refuse = false;
  EXPECT_TRUE(f.Unload(0));
  EXPECT_FALSE(f.Visible);
}

TEST(Form, ValueChangedPassesPreviousValueAndTakesAReplacement) {
  test::FakePlatform fake;
  Form f("frmTest");
  Control& num = f.Add(ControlKind::NumEdit, "HX", 3);
  Control& slide = f.Add(ControlKind::Slide, "InSlide");
  slide.Pointers = {0, 10, 20};
  std::vector<std::string> log;
  f.On("HX_ValueChanged", [&](EventArgs& e) {
    log.push_back("HX(" + std::to_string(e.Index) + ") " + std::to_string(int(e.PreviousValue)) +
                  "->" + std::to_string(int(e.Value)));
    if (e.Value > 100) e.Value = 100;
  });
  f.On("InSlide_ValueChanged", [&](EventArgs& e) {
    log.push_back("pointer " + std::to_string(e.Pointer) + " " + std::to_string(int(e.Value)));
  });
  num.SetValue(40);
  num.SetValue(250);
  EXPECT_EQ(num.Value(), 100);
  slide.SetPointer(2, 35);
  slide.SetPointer(2, 35);  // unchanged: no event
  EXPECT_EQ(slide.Pointer(2), 35);
  EXPECT_EQ(log, (std::vector<std::string>{"HX(3) 0->40", "HX(3) 40->250", "pointer 2 35"}));
}

TEST(Form, UnknownHandlersNamesHandlersThatCanNeverRun) {
  test::FakePlatform fake;
  Form f("frmTest");
  f.Add(ControlKind::CommandButton, "cmdOK");
  f.Add(ControlKind::TextBox, "txtName");
  f.Add(ControlKind::Label, "lblInfo", 0);
  f.Add(ControlKind::Label, "lblInfo", 3);
  f.Add(ControlKind::Timer, "tmrPoll");
  f.Add(ControlKind::Shape, "shpBox");
  f.Add(ControlKind::TextBox, "txt_Code");  // a name holding the separator
  // A name used by two kinds takes the events of either.
  f.Add(ControlKind::OptionButton, "optMode", 0);
  f.Add(ControlKind::TextBox, "optMode");
  const struct {
    const char* handler;
    bool known;
  } cases[] = {
      {"cmdOK_Click", true},           {"cmdOk_Click", false},  // names compare exactly
      {"cmdOK_Clik", false},           {"cmdOK_MouseDown", false},  // a button forwards no mouse
      {"txtName_Change", true},        {"txtName_KeyPress", true},
      {"txtName_Click", false},        {"lblInfo_Click", true},  // any index of an array
      {"lblInfo_KeyPress", false},     {"tmrPoll_Timer", true},
      {"tmrPoll_Click", false},        {"shpBox_Click", false},
      {"txt_Code_Change", true},       {"Code_Change", false},
      {"optMode_Click", true},         {"optMode_Change", true},
      {"Form_Load", true},             {"Form_QueryUnload", true},
      {"Form_Resize", true},           {"Form_Unload", true},
      {"Form_Click", false},           {"Form_Laod", false},
      {"NoSeparator", false},          {"_Click", false},
      {"cmdCancel_Click", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    f.On(c.handler, [](EventArgs&) {});
    if (!c.known) expected.push_back(c.handler);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(f.UnknownHandlers(), expected);
}

TEST(Form, ControlArraysAreFoundAsTheirElementsComeAndGo) {
  Form f("frmTest");
  for (int i : {5, 0, 2}) f.Add(ControlKind::Image, "Icon", i);
  f.Add(ControlKind::Label, "Icon");
  f.Add(ControlKind::Label, "IconLbl", 1);
  f.Add(ControlKind::Label, "Plain");
  EXPECT_EQ(f.ArrayIndexes("Icon"), (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(f.ArrayIndexes("IconLbl"), std::vector<int>{1});
  EXPECT_TRUE(f.ArrayIndexes("Ico").empty());
  EXPECT_EQ(f.HighestIndex("Icon"), 5);
  EXPECT_EQ(f.HighestIndex("IconLbl"), 1);
  EXPECT_EQ(f.HighestIndex("Ico"), -1);
  EXPECT_EQ(f.HighestIndex("Plain"), -1);
  EXPECT_EQ(f.Find("Icon", 2)->Index(), 2);
  EXPECT_EQ(f.Find("Icon")->Kind(), ControlKind::Label);
  EXPECT_EQ(f.Find("Icon", 1), nullptr);

  // The highest element unloaded: the next highest is the highest; the
  // index can be loaded again.
  f.SetFocusTo(f.Find("Icon", 5));
  f.Remove("Icon", 5);
  EXPECT_EQ(f.Focus(), nullptr);
  EXPECT_EQ(f.Find("Icon", 5), nullptr);
  EXPECT_EQ(f.HighestIndex("Icon"), 2);
  f.Add(ControlKind::Image, "Icon", 5);
  EXPECT_EQ(f.HighestIndex("Icon"), 5);

  // Several at once, one named twice and one that is not loaded; the rest
  // keep the order they were added in.
  f.SetFocusTo(f.Find("Icon", 2));
  f.Remove("Icon", std::vector<int>{0, 2, 7, 2});
  EXPECT_EQ(f.Focus(), nullptr);
  EXPECT_EQ(f.ArrayIndexes("Icon"), std::vector<int>{5});
  std::vector<std::string> left;
  for (const auto& c : f.Controls()) left.push_back(c->FullName());
  EXPECT_EQ(left, (std::vector<std::string>{"Icon", "IconLbl(1)", "Plain", "Icon(5)"}));
}

// A box whose text is trimmed when it is left: Tab and a click raise its
// Validate; every close of the window (the user's, UnloadMode 0, and one by
// code, as an owner closing its dialog to open another record) and a save
// or a make (LeaveFocusedBoxes) leave the box that has the focus of a shown
// form the same way, before the form's close step reads it. A box without
// the focus and a hidden form keep what they hold: a text set by a load
// step stays as it was set.
TEST(Form, ABoxIsLeftByEveryCloseAndByLeaveFocusedBoxesAsByItsValidate) {
  test::FakePlatform fake;
  struct Case {
    const char* way;
    bool focused;
    bool shown;
    const char* kept;  // the record after the way, the box the same
  } cases[] = {
      {"Validate", true, true, "Pump"},
      {"close box", true, true, "Pump"},
      {"close by code", true, true, "Pump"},
      {"close by code, another box focused", false, true, "Pump "},
      {"close box, another box focused", false, true, "Pump "},
      {"save or make", true, true, "Pump"},
      {"save or make, form hidden", true, false, "Pump "},
      {"save or make, another box focused", false, true, "Pump "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    Form f("frmTest");
    Control& box = f.Add(ControlKind::TextBox, "txtName");
    Control& other = f.Add(ControlKind::TextBox, "txtOther");
    std::string record, closeStep;
    f.On("txtName_Change", [&](EventArgs&) { record = box.Text(); });
    f.On("Form_QueryUnload", [&](EventArgs&) { closeStep = box.Text(); });
    f.WhenLeft("txtName", [](Control& b) {
      const std::string& t = b.Text();
      if (!t.empty() && t.back() == ' ') b.SetText(t.substr(0, t.find_last_not_of(' ') + 1));
    });
    if (c.shown) f.Show();
    f.SetFocusTo(c.focused ? &box : &other);
    box.SetText("Pump ");
    const std::string way = c.way;
    if (way == "Validate") {
      EventArgs args;
      EXPECT_TRUE(f.RaiseFor("txtName", -1, "Validate", args));
    } else if (way.starts_with("close box")) {
      EXPECT_TRUE(f.Unload(0));
      EXPECT_EQ(closeStep, c.kept);
    } else if (way.starts_with("close by code")) {
      EXPECT_TRUE(f.Unload(1));
      EXPECT_EQ(closeStep, c.kept);
    } else {
      Form::LeaveFocusedBoxes();
    }
    EXPECT_EQ(record, c.kept);
    EXPECT_EQ(box.Text(), c.kept);
  }
}
