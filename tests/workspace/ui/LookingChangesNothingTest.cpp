// A user who opens a window to look at it and closes it without touching
// anything leaves the project as it was: every window and dialog of every
// fixture project (all three project types, every module kind), opened as a
// user opens it (a double click on an icon, a button, a menu) and closed
// with its close box, and again with its OK button where it has one. After
// each, the project's save is the same text as before it opened; after each
// module window looked at alone, and at the end, the saved project makes
// the same images as before, or stops with the same message. A new project
// given modules from the work area's menu is looked at too: a link just
// added, whose name the Always code uses, makes before and after.
//
// Where a window's own rules change the record when it opens or closes
// (the dialog of a type-707 master's third output group commits its fixed
// high-side state), the change is listed with the window that makes it, and
// nothing else may change.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CrLfLines.h"
#include "../SectionProjects.h"
#include "WindowTable.h"
#include "base/text/TextConv.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"
#include "workspace/AddMenu.h"

namespace qmx::test {
namespace {

struct LookedProject {
  const char* Folder;  // under tests/fixtures; "" for the new project
  const char* File;
  bool Type10 = false;  // the type line taken out: a project of type 10
  // Modules added from the work area's menu (its entries) once the project
  // is open, before it is looked at; a link's name is used by the Always
  // code.
  std::vector<std::string> Added = {};
  // Switched to type 707 from the Project menu once open, before it is
  // looked at.
  bool Switched707 = false;
  // The input types (".InputSel") the file's universal inputs are given,
  // in the order of their blocks in the file; -1 leaves one as it is.
  std::vector<int> UniversalTypes = {};
};

// The text with the universal inputs' types given, block by block.
std::string WithUniversalTypes(const std::string& text, const std::vector<int>& types) {
  std::string out = text;
  std::size_t at = 0;
  for (int type : types) {
    at = out.find("Begin Universal Input\r\n", at);
    if (at == std::string::npos) break;
    const std::size_t key = out.find(".InputSel      = ", at);
    const std::size_t end = out.find("\r\n", key);
    if (key == std::string::npos || end == std::string::npos) break;
    if (type >= 0) out.replace(key, end - key, ".InputSel      = " + std::to_string(type));
    at = key;
  }
  return out;
}

// The changes that opening and closing a window makes as its own rules say:
// the window (a part of the step's name), the key of the line it changes,
// and the value the line then holds ("" for any).
struct StatedChange {
  const char* Step;
  const char* Key;
  const char* Value;
};
const StatedChange kStated[] = {
    // A digital input whose four RPM values are all 0 comes back from any
    // close with the two maxima 5 (the dialog shows the minimum plus 5).
    {"> btnDigIn(", ".RPMCallibrationMax", "5"},
    {"> btnDigIn(", ".RPMLimitMax", "5"},
    {"> DigIn(", ".RPMCallibrationMax", "5"},
    {"> DigIn(", ".RPMLimitMax", "5"},
    // Every close of the universal input dialog stores the digital input
    // direction 0 (active low).
    {"> btnUniAnalogIn(", ".DigInpDir", "0"},
    // A trend allocation without data protection has its time stamp ticked.
    {"> LogIn(", ".TimeStmp", "1"},
    // The text displays and the J1939 module take their kind's name each
    // time their window loads.
    {"module QMX60", ".MyName", "QMX 60"},
    {"module QMX65", ".MyName", "QMX 65"},
    {"module QMX66", ".MyName", "QMX-66"},
    {"module QMX80", ".MyName", ""},
    {"module QMX99", ".MyName", "QMX 99"},
    // A logic window's load draws every transition again: an end attached
    // to a bubble lies on its circle, on the line between the centres.
    {"module Logic", ".X1", ""},
    {"module Logic", ".Y1", ""},
    {"module Logic", ".X2", ""},
    {"module Logic", ".Y2", ""},
    // The transfer function dialog commits its points sorted by input and
    // cut to one decimal.
    {"IOFx(", ".X", ""},
    {"IOFx(", ".Y", ""},
    // A locked row of the mixed I/O assignments that held no choice stores
    // the first entry of its list.
    {"> AssignIO", ".AsnCommand", "1"},
    {"> AssignIO", ".AsnFeedback", "1"},
    // The third output group of a type-707 master loads High-Side Only with
    // no name, no process and 0 in every box but Dither Amp.
    {"> btnOutGroup(2)", ".Name", ""},
    {"> btnOutGroup(2)", ".InputSel", "3"},
    {"> btnOutGroup(2)", ".ProcessSel", "-1"},
    {"> btnOutGroup(2)", ".MinACur", "0"},
    {"> btnOutGroup(2)", ".MaxACur", "0"},
    {"> btnOutGroup(2)", ".MinBCur", "0"},
    {"> btnOutGroup(2)", ".MaxBCur", "0"},
    {"> btnOutGroup(2)", ".DitherHz", "0"},
    {"> btnOutGroup(2)", ".CurrentP", "0"},
    {"> btnOutGroup(2)", ".CurrentI", "0"},
    {"> btnOutGroup(2)", ".ProcessP", "0"},
    {"> btnOutGroup(2)", ".ProcessI", "0"},
    {"> btnOutGroup(2)", ".ProcessITime", "0"},
    {"> btnOutGroup(2)", ".RampADown", "0"},
    {"> btnOutGroup(2)", ".RampAUp", "0"},
    {"> btnOutGroup(2)", ".RampBDown", "0"},
    {"> btnOutGroup(2)", ".RampBUp", "0"},
};

std::string LookedName(const LookedProject& p) {
  return ParamName(std::string(p.File) + (p.Type10 ? "_type10" : "") + (p.Added.size() == 1 ? "_link_added" : "") +
                   (p.Added.size() > 1 ? "_every_module_added" : "") +
                   (p.UniversalTypes.empty() ? "" : "_universal_types_not_offered") +
                   (p.Switched707 ? "_switched_to_707" : ""));
}

const char* const kAddLink = "Add QMXMaster to QMXMaster";

// The name a link added from the menu takes in a project of the text's type.
std::string AddedLinkName(const std::string& text) {
  const bool is707 = text.find("   .Project   = 7\r\n") != std::string::npos;
  return AddMenu::NameFor(*AddMenu::ItemFor("mnuAddQMX10to10"), is707 ? 7 : 101);
}

// The project with Always code that uses the status word of a link named
// link.
std::string WithLinkCode(const std::string& text, const std::string& link) {
  const std::size_t from = text.find("\r\nBegin Always\r\n");
  const std::size_t to = text.find("End Always\r\n", from);
  if (from == std::string::npos || to == std::string::npos) return text;
  return text.substr(0, from) +
         "\r\nBegin Always\r\n   .Top  = 120\r\n   .Left = 1200\r\n   Begin Always Code\r\n"
         "      .Line  = DIM Seen AS UINT\r\n      .Line  = Seen = " + link + ".STATUS\r\n   End Always Code\r\n" +
         text.substr(to);
}

const LookedProject kProjects[] = {
    {"projects", "all_kinds.qmx"},      {"projects", "all_kinds.qmx", true},
    {"projects", "type707.qmx"},        {"projects", "new707.qmx"},
    {"projects", "edge_values.qmx"},    {"projects", "out_of_range.qmx"},
    {"projects", "out_of_range_707.qmx"},
    {"projects", "group3_names_707.qmx"},
    {"projects", "print_selection.qmx"}, {"projects", "sections.qmx"},
    {"expansion", "all_modules.qmx"},   {"logger", "PUMP.QMX"},
    {"j1939", "engine_707.qmx"},
    // Names longer than their boxes (a link named by an older tool's menu,
    // hand-edited module and record names, a cut that leaves a blank or a
    // tab at the end), which the code uses as the boxes show them.
    {"projects", "long_names.qmx"},
    // Type-707 projects whose universal inputs hold ranges that a 707's
    // range list does not offer: switched from the Project menu (inputs 1
    // and 2 then take 0 to 5 V at once, input 3 keeps -1 to 1 V), and
    // stored so (new707.qmx above, every input at -1 to 1 V).
    {"", "new_project", false, {}, true},
    {"expansion", "all_modules.qmx", false, {}, true},
    // Types the lists do not offer, kept by every look: a new (710)
    // project's universal input 1 a duty cycle and input 3 in quadrature
    // mode (offered on input 2 only), switched to 707, which offers no duty
    // cycle; a mixed I/O module's input stored in quadrature mode.
    {"", "new_project", false, {}, true, {7, -1, 3}},
    {"expansion", "all_modules.qmx", false, {}, false, {-1, -1, -1, 3}},
    // A link just added from the menu, whose name the Always code uses: it
    // makes as added, and after its window was looked at.
    {"", "new_project", false, {kAddLink}},
    {"projects", "new707.qmx", false, {kAddLink}},
    // Every module the menu adds, with the name the menu gives it (a logic
    // sequence aside: its new start bubble, looked at, gains an empty entry
    // code line).
    {"", "new_project", false,
     {"Add Virtual Display", "Add Application Simulator", kAddLink, "Add QMX722", "Add QMX725",
      "Add QMX741", "Add QMX745", "Add QMX750", "Add J1939", "Add RS232 Input", "Add QMX61 (CAN or RS232)",
      "Add QMX62"}},
};

// The declarations and images a project's saved text makes (or the message
// its make stops with, and what it said in message boxes), every file kept
// in memory.
std::string MadeImages(const std::string& text, const std::string& folder) {
  LoadResult loaded = LoadText(text);
  if (loaded.Status != LoadStatus::Loaded) return "refused: " + loaded.Message;
  MemoryFiles files;
  MessageBoxAnswers answers;  // what the make asks or says, answered with Return
  const MakeResult made = MakeInMemory(loaded, folder + "/LOOKED.QMX", files, true);
  std::string said;
  for (const std::string& t : answers.Texts) said += " [" + t + "]";
  if (!made.Ok()) return "stopped: " + made.Message + said;
  return MadeImageFiles(files);
}

// A line of the save that a step changed.
struct ChangedLine {
  std::size_t Line;  // 1-based
  std::string Before, After;
};

// The lines of after that differ from before's; a save that lost or gained
// lines gives one change from its first differing line.
std::vector<ChangedLine> ChangedLines(const std::string& before, const std::string& after) {
  const std::vector<std::string> a = CrLfLines(before), b = CrLfLines(after);
  std::vector<ChangedLine> changed;
  if (a.size() != b.size()) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    changed.push_back({i + 1, i < a.size() ? a[i] : "(" + std::to_string(a.size()) + " lines)",
                       i < b.size() ? b[i] : "(" + std::to_string(b.size()) + " lines)"});
    return changed;
  }
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) changed.push_back({i + 1, a[i], b[i]});
  return changed;
}

// Whether a change is one a window's rules make on opening or closing.
bool Stated(const std::string& step, const ChangedLine& c) {
  const std::size_t eq = c.After.find('=');
  if (eq == std::string::npos || c.Before.find('=') != eq) return false;
  const std::string key = TextConv::Trim(c.After.substr(0, eq));
  // The value as written: the blank after "=" is the file's own.
  const std::string value = c.After.substr(std::min(eq + 2, c.After.size()));
  auto keyIs = [&key](const std::string& k) {
    // ".X" stands for the numbered keys ".X1" to ".X8".
    if (key == k) return true;
    return k.size() == 2 && key.size() == 3 && key.compare(0, 2, k) == 0 && std::isdigit(static_cast<unsigned char>(key[2]));
  };
  for (const StatedChange& s : kStated)
    if (step.find(s.Step) != std::string::npos && keyIs(s.Key) && (!*s.Value || value == s.Value)) return true;
  return false;
}

class LookingWalk : public WindowOpening, public ::testing::WithParamInterface<LookedProject> {
 public:
  void SetUp() override {
    MessageBoxAnswers loadMessages;  // a section this tool does not know is said at the load
    WindowOpening::SetUp();
  }
  std::string ProjectName() const override { return GetParam().File; }
  std::string ProjectText() const override {
    std::string text = *GetParam().Folder ? FixtureText(GetParam().Folder, GetParam().File)
                                          : frmProject::NewProjectTemplate();
    if (!GetParam().UniversalTypes.empty())
      text = WithUniversalTypes(TextConv::ToCrLf(text), GetParam().UniversalTypes);
    if (std::ranges::count(GetParam().Added, std::string(kAddLink)))
      text = WithLinkCode(TextConv::ToCrLf(text), AddedLinkName(TextConv::ToCrLf(text)));
    if (!GetParam().Type10) return text;
    return JoinCrLf(WithoutTypeLine(CrLfLines(TextConv::ToCrLf(text))));
  }

  // Adds the modules of the entries given from the work area's menu, each
  // at a point of its own; a link takes the name its code uses, and its
  // icon shows it.
  void AddFromMenu(const std::vector<std::string>& entries) {
    const std::string link = AddedLinkName(project.Build_Save_Text());
    std::set<std::string> earlier;  // the modules the project held before
    for (const auto& entry : project.colIcons) earlier.insert(entry.Key);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::size_t before = project.colIcons.Count();
      ChooseFromMenu(work, QPoint(90 + 80 * static_cast<int>(i % 5), 120 + 60 * static_cast<int>(i / 5)),
                     QString::fromStdString(entries[i]));
      QApplication::processEvents();
      ASSERT_EQ(project.colIcons.Count(), before + 1) << entries[i];
    }
    for (const auto& entry : project.colIcons) {
      if (entry.Window->MyType() != "QMX to QMX" || earlier.count(entry.Key)) continue;
      EXPECT_EQ(entry.Window->MyName, link);
      for (const auto& [i, key] : project.IconTag)
        if (key == entry.Key) {
          EXPECT_EQ(project.Ctl("IconLbl", i).Caption, link);
        }
    }
  }

  // Runs action, which opens a window as a user does; the window that
  // opens is looked at (inside, with its own openers) and closed with its
  // close box, or with OK. A window that opens modally is closed from its
  // own event loop. Returns whether a window opened.
  bool Look(const std::string& step, const std::function<void()>& action, bool byOk,
            const std::function<void(QWidget*, const std::string&)>& inside = {}) {
    const std::set<QWidget*> before = ShownWindows();
    // A window may be deleted when it closes.
    QPointer<QWidget> opened;
    bool done = false;
    // A message that comes up is answered, also one that the close of the
    // window brings up while the timer that closes it waits on the close.
    QTimer answering;
    answering.setInterval(20);
    QObject::connect(&answering, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
        Problems.push_back(step + ": a message came up: " + box->text().toStdString());
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    answering.start();
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (opened || done) return;
      for (QWidget* w : ShownWindows())
        if (!before.count(w) && w != main) opened = w;
      if (!opened) return;
      timer.stop();
      (void)QTest::qWaitForWindowExposed(opened);
      QApplication::processEvents();
      Check(step + " opened");
      if (inside) inside(opened, step);
      if (!opened) {
        Problems.push_back(step + ": the window went while it was looked at");
      } else if (QAbstractButton* ok = byOk ? OkButton(opened) : nullptr) {
        QTest::mouseClick(ok, Qt::LeftButton);
      } else {
        opened->close();
      }
      QApplication::processEvents();
      done = true;
    });
    timer.start();
    action();
    (void)QTest::qWaitFor([&] { return done; }, 3000);
    if (opened && !QTest::qWaitFor([&opened] { return !opened || !opened->isVisible(); }, 3000)) {
      Problems.push_back(step + ": it did not close");
      opened->hide();
    }
    timer.stop();
    QApplication::processEvents();
    answering.stop();
    Check(step + (byOk ? " (OK)" : ""));
    return done;
  }

  // Looks at a window both ways: closed with its close box, then with OK
  // where it has one.
  void LookBothWays(const std::string& step, const std::function<void()>& action,
                    const std::function<void(QWidget*, const std::string&)>& inside = {}) {
    bool hasOk = false;
    const bool opened = Look(step, action, false, [&](QWidget* w, const std::string& s) {
      hasOk = OkButton(w) != nullptr;
      if (inside) inside(w, s);
    });
    if (!opened) {
      Problems.push_back(step + ": no window opened");
      return;
    }
    if (hasOk) Look(step, action, true);
  }

  // The save now, against the save before the last step.
  void Check(const std::string& step) {
    const std::string now = project.Build_Save_Text();
    for (const ChangedLine& c : ChangedLines(Saved, now))
      (Stated(step, c) ? StatedChanges : Changes)
          .push_back(step + ": line " + std::to_string(c.Line) + ": \"" + c.Before + "\" -> \"" + c.After + "\"");
    Saved = now;
    ++Steps;
  }

  static bool Made(const std::string& made) { return made.rfind("stopped", 0) != 0 && made.rfind("refused", 0) != 0; }

  // The make after a step: the images of the make before, unless a
  // window's own rules changed the project since, and then it still makes
  // where it made.
  void CheckMake(const std::string& step, const std::string& folder) {
    const std::string made = MadeImages(Saved, folder);
    if (StatedChanges.size() == StatedAtLastMake ? made != LastMade : Made(LastMade) && !Made(made))
      Problems.push_back(step + ": the make after it " + (Made(made) ? "made other images" : made.substr(0, 200)));
    LastMade = made;
    StatedAtLastMake = StatedChanges.size();
  }

  // Clicks a button of a window.
  static void Press(QWidget* window, const std::string& name, int index) {
    QWidget* w = ui::FormView::FindControl(window, name.c_str(), index);
    if (w) QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
  }

  // The buttons of a window that open a window of their own: the channel
  // buttons (every element of a button array) and the named ones.
  static std::vector<std::pair<std::string, int>> Openers(const Form& form) {
    static const std::set<std::string> kNamed{"AssignIO", "cmdSetup", "cmdMessage", "btnSetDefaultWord",
                                              "cmdCalculator"};
    std::vector<std::pair<std::string, int>> openers;
    for (const auto& c : form.Controls())
      if (c->Kind() == ControlKind::CommandButton && c->Visible && c->Enabled && (c->Index() >= 0 || kNamed.count(c->Name())))
        openers.emplace_back(c->Name(), c->Index());
    return openers;
  }

  // Looks inside a window: every window its buttons, its screen icons and
  // its diagram open.
  void LookInside(QWidget* window, const std::string& step) {
    Form* form = platform.FormOf(window);
    if (!form) return;
    for (const auto& [name, index] : Openers(*form)) {
      const std::string sub = step + " > " + name + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
      auto press = [=] { Press(window, name, index); };
      // The calculator's OK hands back the gain and offset of its result
      // boxes, which open as 0: a command, not a look.
      if (name == "cmdCalculator") {
        if (!Look(sub, press, false)) Problems.push_back(sub + ": no window opened");
        continue;
      }
      LookBothWays(sub, press, [this](QWidget* w, const std::string& s) { LookInside(w, s); });
    }
    if (auto* area = window->findChild<ui::IconWorkAreaWidget*>("WorkArea")) {
      for (int i : form->ArrayIndexes("IconObj")) {
        if (!form->Ctl("IconObj", i).Visible) continue;
        const QPoint at = area->IconRect(i).center();
        LookBothWays(step + " > screen " + std::to_string(i), [=] { DoubleClick(area, at); },
                     [this](QWidget* w, const std::string& s) { LookInside(w, s); });
      }
    }
  }

  // Looks at a logic window's bubble and transition editors.
  void LookAtDiagram(QWidget* window, const std::string& step, qmx::ModuleWindow& module) {
    auto* seq = dynamic_cast<frmObjLogicSeq*>(&module);
    auto* work = window->findChild<ui::LogicDiagramWidget*>("WorkArea");
    if (!seq || !work) return;
    for (const auto& [key, bubble] : seq->ClassPointer->BubbleList) {
      const QPoint at(static_cast<int>(bubble->Left() + 24.5f), static_cast<int>(bubble->Top() + 24.5f));
      LookBothWays(step + " > bubble " + key, [=] { DoubleClick(work, at); });
    }
    for (const auto& [key, tran] : seq->ClassPointer->TranList) {
      if (!tran->IsASideSet || !tran->IsBSideSet) continue;
      const QPoint at(static_cast<int>((tran->X1 + tran->X2) / 2), static_cast<int>((tran->Y1 + tran->Y2) / 2));
      LookBothWays(step + " > transition " + key, [=] { DoubleClick(work, at); });
    }
  }

  std::string Saved;
  std::vector<std::string> Changes, StatedChanges, Problems;
  int Steps = 0;
  std::string LastMade;  // the images of the last make, or how it stopped
  std::size_t StatedAtLastMake = 0;
};

TEST_P(LookingWalk, EveryWindowOpenedAndClosedLeavesTheProjectAsItWas) {
  const std::string folder = temp.path().toStdString();
  AddFromMenu(GetParam().Added);
  if (GetParam().Switched707) {
    Choose("project", "qmx7");
    QApplication::processEvents();
    ASSERT_NE(project.Build_Save_Text().find("   .Project   = 7\r\n"), std::string::npos);
  }
  Saved = project.Build_Save_Text();
  const std::string madeBefore = MadeImages(Saved, folder);
  const bool madeBeforeOk = Made(madeBefore);
  // A project with modules just added makes, its code using the link's name.
  if (!GetParam().Added.empty()) {
    EXPECT_TRUE(madeBeforeOk) << madeBefore.substr(0, 300);
  }
  LastMade = madeBefore;
  int modules = 0;

  // The modules in their order, each opened with a double click on its icon.
  std::vector<std::pair<std::string, qmx::ModuleWindow*>> shown;
  for (const auto& entry : project.colIcons) shown.emplace_back(entry.Key, entry.Window.get());
  for (const auto& [key, module] : shown) {
    int icon = -1;
    for (const auto& [i, k] : project.IconTag)
      if (k == key) icon = i;
    if (icon < 0) continue;
    ++modules;
    const std::string step = "module " + module->MyType() + (module->MyName.empty() ? "" : " " + module->MyName);
    const QPoint at = work->IconRect(icon).center();
    auto open = [this, at] {
      QTest::mouseClick(work, Qt::LeftButton, {}, at);
      QTest::mouseDClick(work, Qt::LeftButton, {}, at);
      QApplication::processEvents();
    };
    // The window alone first, then made: a user who only looked at it
    // makes next.
    if (!Look(step, open, false)) {
      Problems.push_back(step + ": no window opened");
      continue;
    }
    CheckMake(step, folder);
    qmx::ModuleWindow* m = module;
    Look(step, open, false, [this, m](QWidget* w, const std::string& s) {
      LookInside(w, s);
      LookAtDiagram(w, s, *m);
    });
  }
  LookBothWays("Find", [this] { Choose("mnuEdit", "mnuEditFind"); });
  LookBothWays("Print selection", [this] { Choose("mnuFile", "mnuPrint"); });

  const std::string madeAfter = MadeImages(Saved, folder);
  std::cout << "[ looked ] " << LookedName(GetParam()) << ": " << modules << " modules, " << Steps
            << " openings and closes; " << (madeBeforeOk ? "made" : madeBefore.substr(0, 160)) << "\n";
  if (!StatedChanges.empty())
    std::cout << "    " << StatedChanges.size() << " lines changed by the windows' own rules, first: " << StatedChanges.front()
              << "\n";

  auto list = [](const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n    " + l;
    return all;
  };
  EXPECT_TRUE(Changes.empty()) << Changes.size() << " changes by looking:" << list(Changes);
  EXPECT_TRUE(Problems.empty()) << list(Problems);
  // The make ends as before: the same images, unless a window's own rules
  // changed the project, and then it still makes.
  if (StatedChanges.empty() || !madeBeforeOk) {
    EXPECT_EQ(madeAfter == madeBefore, true) << "before: " << madeBefore.substr(0, 300)
                                             << "\nafter: " << madeAfter.substr(0, 300);
  } else {
    EXPECT_EQ(madeAfter.rfind("stopped", 0), std::string::npos) << madeAfter.substr(0, 300);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LookingWalk, ::testing::ValuesIn(kProjects),
                         [](const ::testing::TestParamInfo<LookedProject>& info) { return LookedName(info.param); });

}  // namespace
}  // namespace qmx::test
