// A project switched to type 707 from the Project menu gives the master's
// third output group the fixed high-side state of a 707 at once: the state
// the group's dialog commits there. Looking at the master window and the
// group's dialog afterwards changes nothing the make declares or writes.
// A file read from disk keeps its group as read, and switching back to 710
// keeps the group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>

#include "CrLfLines.h"
#include "../SectionProjects.h"
#include "WindowTable.h"
#include "base/text/TextConv.h"

namespace qmx::test {
namespace {

// The new-project text with Always code that uses the output names of the
// master's third group.
std::string NewProjectWithCode() {
  std::string text = frmProject::NewProjectTemplate();
  const std::string code = "   Begin Always Code\r\n";
  const std::size_t at = text.find(code);
  if (at == std::string::npos) return text;
  text.insert(at + code.size(),
              "      .Line  = DIM Faults AS UINT\r\n"
              "      .Line  = IF (HS5.Short = 1) THEN\r\n"
              "      .Line  =    Faults = 1\r\n"
              "      .Line  = END IF\r\n"
              "      .Line  = HS6.OpenDisable = 1\r\n");
  return text;
}

// What a make of a saved text ends with: how it ended, the declarations it
// wrote (the .HDR listing) and its images.
struct Made {
  std::string Exit, Declarations, Images;
  bool operator==(const Made&) const = default;
};

Made MakeWithListings(const std::string& text, const std::string& folder) {
  LoadResult loaded = LoadText(text);
  if (loaded.Status != LoadStatus::Loaded) return {"refused: " + loaded.Message, "", ""};
  Project project;
  project.AdoptLoaded(*loaded.Doc);
  MemoryFiles files;
  MessageBoxAnswers answers;
  const MakeResult result = MakeProjectInMemory(project, folder + "/SWITCHED.QMX", files, true);
  Made made;
  made.Exit = result.Ok() ? "made" : "stopped: " + result.Message;
  for (const auto& [name, bytes] : files.Files) {
    if (name.ends_with(".HDR")) made.Declarations += bytes;
    if (name.ends_with(".MEM") || name.ends_with(".PGM")) made.Images += name + ":" + bytes + "\n";
  }
  return made;
}

// Two makes ended alike, with the same declarations and images (the images
// compared without printing them).
void ExpectSameMake(const Made& made, const Made& expected) {
  EXPECT_EQ(made.Exit, expected.Exit);
  EXPECT_EQ(made.Declarations, expected.Declarations);
  EXPECT_TRUE(made.Images == expected.Images);
}

// The lines of the third "Begin Output Group" block of a save, from its
// ".Index" line to its last field.
std::vector<std::string> ThirdGroupBlock(const std::string& save) {
  std::vector<std::string> block;
  int groups = 0;
  for (const std::string& line : CrLfLines(save)) {
    const std::string t = TextConv::Trim(line);
    if (t == "Begin Output Group") ++groups;
    if (groups != 3) continue;
    if (t == "End Output Group") break;
    if (t != "Begin Output Group") block.push_back(t);
  }
  return block;
}

class TypeSwitchTo707 : public WindowOpening {
 public:
  std::string ProjectName() const override { return "switched.qmx"; }
  std::string ProjectText() const override { return NewProjectWithCode(); }

  frmObjQMX10& Master() { return *Module<frmObjQMX10>("QMX710"); }

  // Clicks a channel button of the master's window and returns the window
  // of the dialog it opens, shown.
  QWidget* OpenDialog(QWidget* master, const char* button, int index, Form& dialog) {
    ClickControl(master, button, index);
    QWidget* window = platform.WindowOf(dialog);
    if (window) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return window;
  }

  // Opens output group 3's dialog from the master window and closes it
  // untouched, with its close box, or with OK.
  void LookAtGroup3(QWidget* master, bool byOk) {
    QWidget* group = OpenDialog(master, "btnOutGroup", 2, Master().OutputGroupDialog());
    ASSERT_NE(group, nullptr);
    if (byOk)
      ClickControl(group, "cmdAccept");
    else
      Close(group);
    ASSERT_FALSE(group->isVisible());
  }
};

TEST_F(TypeSwitchTo707, TheThirdGroupTakesItsFixedStateAtTheSwitchSoLookingChangesNothing) {
  const std::string folder = temp.path().toStdString();
  const std::string asNew = project.Build_Save_Text();
  const std::vector<std::string> group710 = ThirdGroupBlock(asNew);
  ASSERT_FALSE(group710.empty());
  EXPECT_EQ(group710[1], ".Name         = PWM_3");

  Choose("project", "qmx7");
  ASSERT_EQ(project.ProjectType(), 7);
  const std::string switched = project.Build_Save_Text();
  const std::vector<std::string> expected{
      ".Index        = 2",   ".Name         =",       ".OutAName     = HS5", ".OutBName     = HS6",
      ".CoilRange    = 0",   ".CurGain      = 0.002441", ".MinACur      = 0", ".MaxACur      = 0",
      ".MinBCur      = 0",   ".MaxBCur      = 0",     ".InputSel     = 3",   ".DitherEn     = 0",
      ".DitherAmp    = 0",   ".DitherHz     = 0",     ".DitherFF     = 0",   ".CurrentP     = 0",
      ".CurrentI     = 0",   ".ProcessSel   = -1",    ".ProcessP     = 0",   ".ProcessI     = 0",
      ".ProcessITime = 0",   ".RampADown    = 0",     ".RampAUp      = 0",   ".RampBDown    = 0",
      ".RampBUp      = 0"};
  EXPECT_EQ(ThirdGroupBlock(switched), expected);
  const Made first = MakeWithListings(switched, folder);
  EXPECT_EQ(first.Exit, "made");
  // Group 3 declares its bits word and its two outputs, no regulator words.
  EXPECT_NE(first.Declarations.find("#Bit HS5.Short       QMX710.ProgramName_v0003Bits.4"), std::string::npos);
  EXPECT_EQ(first.Declarations.find("PWM_3"), std::string::npos);

  // The master window and the group's dialog looked at, both ways.
  QWidget* master = OpenModule("QMX710");
  ASSERT_NE(master, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(master));
  LookAtGroup3(master, false);
  LookAtGroup3(master, true);
  Close(master);
  const std::string looked = project.Build_Save_Text();
  EXPECT_EQ(looked, switched);
  ExpectSameMake(MakeWithListings(looked, folder), first);

  // Back to 710: the project as it was before the switch, for the
  // switch gave group 3 its fixed state and nothing edited it since.
  Choose("project", "qmx710");
  ASSERT_EQ(project.ProjectType(), 101);
  EXPECT_EQ(project.Build_Save_Text(), asNew);
}

// Project > QMX707, then Project > QMX710 with nothing edited between gives
// the project back: group 3's PWM settings and the ranges of universal
// inputs 1 and 2 (which the switch to 707 set to 0-5 V), the same save and
// the same images; an edit made while the project is a 707 stays.
TEST_F(TypeSwitchTo707, SevenOhSevenAndBackGivesTheProjectBack) {
  const std::string folder = temp.path().toStdString();
  frmObjQMX10& m = Master();
  const int16_t ranges[] = {0, 2, 3};
  for (int i = 0; i < 3; ++i) m.UniIn(i).VoltageRange = ranges[i];
  m.UniIn(0).InputSelection = 7;  // a duty cycle, which a 707 does not offer
  m.OutGroup(2).ProcessSelection = 2;
  m.OutGroup(2).RampAUp = 1.5f;
  const std::string before = project.Build_Save_Text();
  const Made made = MakeWithListings(before, folder);
  ASSERT_EQ(made.Exit, "made");

  Choose("project", "qmx7");
  EXPECT_EQ(m.UniIn(0).VoltageRange, 1);
  EXPECT_EQ(m.UniIn(1).VoltageRange, 1);
  EXPECT_EQ(m.UniIn(2).VoltageRange, 3);
  EXPECT_EQ(m.OutGroup(2).InputSelection, 3);
  Choose("project", "qmx710");
  const std::string back = project.Build_Save_Text();
  EXPECT_EQ(back, before);
  ExpectSameMake(MakeWithListings(back, folder), made);

  // A record edited meanwhile keeps all it holds; a record not edited, or
  // edited only in an output's name, which goes with no switched field,
  // comes back.
  Choose("project", "qmx7");
  m.UniIn(1).VoltageRange = 3;
  m.OutGroup(2).OutAName = "Lamp";
  Choose("project", "qmx710");
  EXPECT_EQ(m.UniIn(0).VoltageRange, 0);
  EXPECT_EQ(m.UniIn(1).VoltageRange, 3);
  EXPECT_EQ(m.OutGroup(2).MyName, "PWM_3");
  EXPECT_EQ(m.OutGroup(2).OutAName, "Lamp");
  EXPECT_EQ(m.OutGroup(2).ProcessSelection, 2);
  EXPECT_FLOAT_EQ(m.OutGroup(2).RampAUp, 1.5f);
  // The way back of that way back sets the fixed pair again; a field of the
  // pair edited then keeps the whole pair on the way back.
  Choose("project", "qmx7");
  EXPECT_EQ(m.OutGroup(2).InputSelection, 3);
  m.OutGroup(2).MaxACur = 0.75f;
  Choose("project", "qmx710");
  clsQMXOutGroup kept = m.OutGroup(2);
  kept.TakeFixedHighSidePair();
  kept.MaxACur = 0.75f;
  EXPECT_EQ(m.OutGroup(2).Data_Save(), kept.Data_Save());
  EXPECT_EQ(m.OutGroup(2).OutAName, "Lamp");
}

// Universal input 3 follows input 2 in quadrature: the master window copies
// input 2's range into it whenever it is activated. The switch sets and
// gives back input 3's range with input 2's, so the save after 707 and back
// is the project's, whether or not the master window was activated between.
TEST_F(TypeSwitchTo707, InputThreeInQuadratureComesBackWhetherOrNotTheWindowWasActivatedBetween) {
  frmObjQMX10& m = Master();
  m.UniIn(1).InputSelection = 3;
  m.UniIn(1).VoltageRange = 3;
  m.UniIn(2).VoltageRange = 3;
  const std::string before = project.Build_Save_Text();
  for (bool activated : {false, true}) {
    SCOPED_TRACE(activated);
    Choose("project", "qmx7");
    EXPECT_EQ(m.UniIn(2).VoltageRange, 1);
    if (activated) {
      QWidget* master = OpenModule("QMX710");
      ASSERT_NE(master, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(master));
      // Activated: input 3's button is off while input 2 is in quadrature.
      EXPECT_TRUE(QTest::qWaitFor([&m] { return !m.Ctl("btnUniAnalogIn", 2).Enabled; }, 3000));
      Close(master);
    }
    Choose("project", "qmx710");
    EXPECT_EQ(project.Build_Save_Text(), before);
  }
}

// Clicks into a box of a window, selects what it holds and types text.
void TypeInto(QWidget* window, const char* box, const QString& text) {
  QWidget* w = ui::FormView::FindControl(window, box);
  ASSERT_NE(w, nullptr) << box;
  auto* edit = qobject_cast<QLineEdit*>(w);
  if (!edit) edit = w->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr) << box;
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
  QApplication::processEvents();
}

// The switch made while universal input 1's dialog is open gives the
// dialog's working copy the range it gives the record (0-5 V) and leaves
// what the user typed there (a name, a gain still in its box): OK commits
// both. The way back gives back the range it replaced.
TEST_F(TypeSwitchTo707, AnOpenUniversalDialogKeepsWhatWasTypedAcrossTheSwitch) {
  frmObjQMX10& m = Master();
  m.UniIn(0).VoltageRange = 2;
  QWidget* master = OpenModule("QMX710");
  ASSERT_NE(master, nullptr);
  frmQMX_UniInput& dlg = m.UniInputDialog();
  QWidget* window = OpenDialog(master, "btnUniAnalogIn", 0, dlg);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(dlg.GetHighLitedValue("lstVoltageRange"), 2);
  TypeInto(window, "txtName", "Tank");
  TypeInto(window, "txtGain", "2.5");
  Choose("project", "qmx7");
  EXPECT_EQ(dlg.Caption, "QMX707: Universal Input 1");
  EXPECT_EQ(dlg.Codes("lstVoltageRange"), (std::vector<int>{1, 3}));
  EXPECT_EQ(dlg.Codes("lstInputSelection"), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(dlg.GetHighLitedValue("lstVoltageRange"), 1);
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "Tank");
  EXPECT_EQ(m.UniIn(0).MyName, "Uni_1");
  ClickControl(window, "cmdAccept");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(m.UniIn(0).MyName, "Tank");
  EXPECT_EQ(m.UniIn(0).Gain, 2.5);
  EXPECT_EQ(m.UniIn(0).VoltageRange, 1);

  // Open again, type, and go back to 710: the range the switch replaced is
  // picked again, the typed name stays.
  ClickControl(master, "btnUniAnalogIn", 0);
  window = platform.WindowOf(dlg);
  ASSERT_NE(window, nullptr);
  TypeInto(window, "txtName", "Well");
  Choose("project", "qmx710");
  EXPECT_EQ(dlg.Caption, "QMX710: Universal Input 1");
  EXPECT_EQ(dlg.Codes("lstVoltageRange"), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(dlg.GetHighLitedValue("lstVoltageRange"), 2);
  EXPECT_EQ(m.UniIn(0).VoltageRange, 2);
  ClickControl(window, "cmdAccept");
  EXPECT_EQ(m.UniIn(0).MyName, "Well");
  EXPECT_EQ(m.UniIn(0).VoltageRange, 2);
}

// What was typed in an open dialog before a switch counts as the input
// the switch found: the way back, with nothing changed since, gives back
// the range with the limit typed before the switch, as the same with the
// limit committed before the switch would.
TEST_F(TypeSwitchTo707, ALimitTypedBeforeTheSwitchComesBackWithTheRange) {
  frmObjQMX10& m = Master();
  m.UniIn(0).VoltageRange = 2;
  m.UniIn(0).MaxVolts = 10;
  m.UniIn(0).MaxLimit = 10;
  QWidget* master = OpenModule("QMX710");
  ASSERT_NE(master, nullptr);
  frmQMX_UniInput& dlg = m.UniInputDialog();
  QWidget* window = OpenDialog(master, "btnUniAnalogIn", 0, dlg);
  ASSERT_NE(window, nullptr);
  TypeInto(window, "txtMaxLimit", "3");
  Choose("project", "qmx7");
  EXPECT_EQ(dlg.GetHighLitedValue("lstVoltageRange"), 1);
  EXPECT_DOUBLE_EQ(dlg.Ctl("txtMaxLimit").Value(), 3);
  Choose("project", "qmx710");
  EXPECT_EQ(dlg.GetHighLitedValue("lstVoltageRange"), 2);
  ClickControl(window, "cmdAccept");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(m.UniIn(0).VoltageRange, 2);
  EXPECT_FLOAT_EQ(m.UniIn(0).MaxLimit, 3);
  EXPECT_FLOAT_EQ(m.UniIn(0).MaxVolts, 10);
}

// Clicks the entry of a window's list box that reads text.
void ClickEntry(QWidget* window, const char* list, const QString& text) {
  auto* w = qobject_cast<QListWidget*>(ui::FormView::FindControl(window, list));
  ASSERT_NE(w, nullptr) << list;
  const QList<QListWidgetItem*> items = w->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << text.toStdString();
  w->scrollToItem(items[0]);
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualItemRect(items[0]).center());
  QApplication::processEvents();
}

// After 710 to 707, 4-20 mA and then 0-5 V picked for universal input 1
// leave the range where the switch left it and bring the calibration and
// limits inside 0 to 5 V: the switch back to 710 keeps the input as the
// user left it, range, limits and Max Current panel, and gives nothing of
// it back; input 2, not edited, comes back. The same with the dialog
// closed before the way back and with it open across the way back and
// closed after it.
class RangePickedAfterTheSwitch : public TypeSwitchTo707 {
 public:
  void PickAndGoBack(bool openAcross) {
    frmObjQMX10& m = Master();
    for (int i : {0, 1}) {
      m.UniIn(i).VoltageRange = 2;
      m.UniIn(i).MaxVolts = 10;
      m.UniIn(i).MaxLimit = 10;
    }
    const std::string second710 = m.UniIn(1).Data_Save();
    Choose("project", "qmx7");
    ASSERT_EQ(m.UniIn(0).VoltageRange, 1);
    QWidget* master = OpenModule("QMX710");
    ASSERT_NE(master, nullptr);
    frmQMX_UniInput& dlg = m.UniInputDialog();
    QWidget* window = OpenDialog(master, "btnUniAnalogIn", 0, dlg);
    ASSERT_NE(window, nullptr);
    ClickEntry(window, "lstVoltageRange", "4 mAmps to 20 mAmps");
    ClickEntry(window, "lstVoltageRange", "0 Volts to 5 Volts");
    EXPECT_EQ(dlg.GetHighLitedValue("lstVoltageRange"), 1);
    if (!openAcross) ClickControl(window, "cmdAccept");
    Choose("project", "qmx710");
    if (openAcross) {
      EXPECT_EQ(dlg.GetHighLitedValue("lstVoltageRange"), 1);
      EXPECT_DOUBLE_EQ(dlg.Ctl("txtMaxVolts").Value(), 5);
      ClickControl(window, "cmdAccept");
    }
    EXPECT_FALSE(window->isVisible());
    const clsQMXUniInput& u = m.UniIn(0);
    EXPECT_EQ(u.VoltageRange, 1);
    EXPECT_FLOAT_EQ(u.MaxVolts, 5);
    EXPECT_FLOAT_EQ(u.MaxLimit, 5);
    EXPECT_TRUE(u.EnableMaxCurrent);
    EXPECT_EQ(m.UniIn(1).Data_Save(), second710);
  }
};

TEST_F(RangePickedAfterTheSwitch, WithTheDialogClosedBeforeTheWayBack) { PickAndGoBack(false); }
TEST_F(RangePickedAfterTheSwitch, WithTheDialogOpenAcrossTheWayBack) { PickAndGoBack(true); }

// The switch made while group 3's dialog is open shows the fixed pair in
// the dialog and keeps the output names typed there; on the way back the
// dialog gets back what it showed before the switch, the group name typed
// there included.
TEST_F(TypeSwitchTo707, AnOpenDialogOfTheGroupKeepsWhatWasTypedAcrossTheSwitch) {
  frmObjQMX10& m = Master();
  QWidget* master = OpenModule("QMX710");
  ASSERT_NE(master, nullptr);
  frmQMX_OutputGroup& dlg = m.OutputGroupDialog();
  QWidget* window = OpenDialog(master, "btnOutGroup", 2, dlg);
  ASSERT_NE(window, nullptr);
  TypeInto(window, "txtName", "Boom");
  TypeInto(window, "txtOutAName", "Lamp");
  TypeInto(window, "txtMaxACur", "1.5");
  Choose("project", "qmx7");
  EXPECT_EQ(dlg.Caption, "QMX707: Output Group 3");
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "");
  EXPECT_EQ(dlg.Ctl("txtOutAName").Text(), "Lamp");
  EXPECT_EQ(dlg.Ctl("lstInputSelection").ListIndex(), 3);
  EXPECT_FALSE(dlg.Ctl("lstInputSelection").Enabled);
  Choose("project", "qmx710");
  EXPECT_EQ(dlg.Caption, "QMX710: Output Group 3");
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "Boom");
  EXPECT_EQ(dlg.Ctl("lstInputSelection").ListIndex(), 0);
  EXPECT_TRUE(dlg.Ctl("lstInputSelection").Enabled);
  EXPECT_DOUBLE_EQ(dlg.Ctl("txtMaxACur").Value(), 1.5);
  Choose("project", "qmx7");
  ClickControl(window, "cmdAccept");
  EXPECT_FALSE(window->isVisible());
  const clsQMXOutGroup& g = m.OutGroup(2);
  EXPECT_EQ(g.MyName, "");
  EXPECT_EQ(g.OutAName, "Lamp");
  EXPECT_EQ(g.InputSelection, 3);
  EXPECT_FLOAT_EQ(g.MaxACur, 0);
}

// The switch made while the group's dialog is open shows the group afresh
// as a 707's third group, so its close commits the fixed state.
TEST_F(TypeSwitchTo707, AnOpenDialogOfTheGroupShowsTheFixedStateAfterTheSwitch) {
  QWidget* master = OpenModule("QMX710");
  ASSERT_NE(master, nullptr);
  ClickControl(master, "btnOutGroup", 2);
  QWidget* group = platform.WindowOf(Master().OutputGroupDialog());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Master().OutputGroupDialog().Ctl("txtName").Text(), "PWM_3");
  Choose("project", "qmx7");
  const std::string switched = project.Build_Save_Text();
  EXPECT_EQ(Master().OutputGroupDialog().Ctl("txtName").Text(), "");
  EXPECT_EQ(Master().OutputGroupDialog().Ctl("lstInputSelection").ListIndex(), 3);
  ClickControl(group, "cmdAccept");
  EXPECT_EQ(project.Build_Save_Text(), switched);
  EXPECT_EQ(Master().OutGroup(2).InputSelection, 3);
}

// A file of type 707 keeps its third group as read: the loader's own run of
// the type line changes no record, and the file makes as it reads.
class StoredType707 : public WindowOpening {
 public:
  std::string ProjectName() const override { return "new707.qmx"; }
  std::string ProjectText() const override { return FixtureText("projects", "new707.qmx"); }
};

TEST_F(StoredType707, KeepsItsThirdGroupAsRead) {
  ASSERT_EQ(project.ProjectType(), 7);
  const clsQMXOutGroup& g = Module<frmObjQMX10>("QMX710")->OutGroup(2);
  EXPECT_EQ(g.MyName, "PWM_3");
  EXPECT_EQ(g.InputSelection, 0);
  EXPECT_EQ(g.ProcessSelection, 0);
  EXPECT_FLOAT_EQ(g.MaxACur, 0.5f);
  EXPECT_EQ(ThirdGroupBlock(project.Build_Save_Text()), ThirdGroupBlock(TextConv::ToCrLf(ProjectText())));
}

}  // namespace
}  // namespace qmx::test
