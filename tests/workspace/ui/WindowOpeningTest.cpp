// How every window of the tool opens, each opened as a user opens it (a
// double click on a module icon, a menu item, a button) in a project that
// holds every module kind:
// - a fixed dialog asks the window manager for no minimise or maximise
//   button and cannot be sized;
// - a window closed minimised or maximised opens in the normal state, at
//   the place and size it had when last closed in the normal state where
//   its form keeps them (the logic windows, the bubble editor), and at its
//   design place and size everywhere else;
// - a window made small and closed opens again at its design size, its
//   controls whole, unless its form keeps its size;
// - the control that has the focus when a window opens shows it.
// The window manager's own moves and sizes are given as it gives them: the
// window's geometry and state change, then the window's close box sends a
// close event.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "AllKindsWindows.h"
#include "ui/GuiEvents.h"
#include "base/ui/FormView.h"
#include "base/ui/FormWindow.h"
#include "channels/inputs/frmQMX_AnaInput.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "channels/inputs/frmQMX_UniInput.h"
#include "channels/outputs/frmQMX_IOFx.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "logic/LogicDiagram.h"
#include "logic/clsBubble.h"
#include "logic/clsBubbleLogicSeq.h"
#include "logic/clsBubbleTransition.h"
#include "logic/frmObjLogicSeq.h"
#include "logic/ui/LogicDiagramWidget.h"
#include "modules/comms/frmObjQMX70.h"
#include "modules/comms/frmObjQMX80.h"
#include "modules/comms/frmQMX80Setup.h"
#include "modules/comms/frmQMX80SetupData.h"
#include "modules/comms/frmQMX_LogInput.h"
#include "modules/expansion/frmAssign50.h"
#include "modules/graphicdisplays/frmQMX61_inputs.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/textdisplays/frmObjTextDisplay.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"
#include "workspace/frmProgress.h"
#include "ui/Screenshot.h"

namespace qmx {
namespace {

class WindowOpening;
// Opens a window as a user does; returns it (null when none opened).
using Opener = std::function<QWidget*(WindowOpening&)>;

// How a window opens according to its Part.
enum class Opens {
  Fixed,       // a fixed dialog: no minimise or maximise button, not sizable
  FixedSized,  // a fixed size with a minimise button and no maximise button
  Afresh,      // sizable; every opening at its design place and size
  Keeps,       // sizable; at the place and size of its last normal close
};

struct WindowRow {
  const char* name;
  Opens opens;
  Opener open;
};

void PrintTo(const WindowRow& row, std::ostream* os) { *os << row.name; }

std::string Geometry(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

class WindowOpening : public test::AllKindsWindows {
 public:
  void SetUp() override {
    AllKindsWindows::SetUp();
    // A text cursor that blinks would make the pictures of a focused box
    // depend on the moment they are taken.
    QApplication::setCursorFlashTime(0);
  }
  void TearDown() override {
    QApplication::setCursorFlashTime(1000);
    frmProgress::Instance().Hide();
    AllKindsWindows::TearDown();
  }

  // Clicks a control of a window (the element of a control array given).
  void ClickControl(QWidget* window, const char* name, int index = -1) {
    QWidget* w = window ? ui::FormView::FindControl(window, name, index) : nullptr;
    ASSERT_NE(w, nullptr) << name;
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
  }

  // A window of a module (opening the module when it is not open), for
  // what its controls open.
  QWidget* ModuleWindow(const std::string& type) {
    if (auto* m = Module(type); m && m->Visible) return platform.WindowOf(*m);
    return OpenModule(type);
  }

  // The window of a form of a master's channel dialog, opened by the
  // master's button of channel 1.
  QWidget* MasterDialog(const char* button, Form& (*dialog)(frmObjQMX10&)) {
    QWidget* master = ModuleWindow("QMX710");
    ClickControl(master, button, 0);
    return platform.WindowOf(dialog(*Module<frmObjQMX10>("QMX710")));
  }

  // Double-clicks icon `icon` on the icon work area of a module window.
  void DoubleClickIcon(QWidget* module, int icon) {
    auto* area = module ? module->findChild<ui::IconWorkAreaWidget*>("WorkArea") : nullptr;
    ASSERT_NE(area, nullptr);
    test::DoubleClick(area, area->IconRect(icon).center());
  }

  // The logic window of the project's sequence, open, with its diagram.
  frmObjLogicSeq& Sequence(QWidget*& window) {
    window = ModuleWindow("Logic");
    return *Module<frmObjLogicSeq>("Logic");
  }

  // Double-clicks a point of the open logic window's diagram (pixels).
  void DoubleClickDiagram(QWidget* window, QPointF at) {
    auto* work = window ? window->findChild<ui::LogicDiagramWidget*>("WorkArea") : nullptr;
    ASSERT_NE(work, nullptr);
    test::DoubleClick(work, at.toPoint());
  }

  // Closes a window with its close box.
  void Close(QWidget* window) {
    window->close();
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, 3000)) << "it did not close";
  }

  QWidget* Open(const WindowRow& row) {
    QWidget* w = row.open(*this);
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << row.name;
    }
    QApplication::processEvents();
    return w;
  }
};

// The form Form& of a master dialog, by its accessor.
template <class D, D& (frmObjQMX10::*Dialog)()>
Form& masterForm(frmObjQMX10& m) {
  return (m.*Dialog)();
}

QWidget* module(WindowOpening& t, const char* type) { return t.OpenModule(type); }

// A bubble editor, of the sequence's start bubble.
QWidget* bubbleEditor(WindowOpening& t) {
  QWidget* window = nullptr;
  frmObjLogicSeq& seq = t.Sequence(window);
  clsBubble& idle = *seq.ClassPointer->BubbleList.Item("Key0");
  t.DoubleClickDiagram(window, QPointF(idle.Left() + 24.5, idle.Top() + 24.5));
  return idle.BubForm ? t.platform.WindowOf(*idle.BubForm) : nullptr;
}

// A transition editor, of a transition from the start bubble to a bubble
// added for it.
QWidget* transitionEditor(WindowOpening& t) {
  QWidget* window = nullptr;
  frmObjLogicSeq& seq = t.Sequence(window);
  LogicDiagram& d = seq.Diagram();
  clsBubbleLogicSeq& rec = *seq.ClassPointer;
  if (!rec.BubbleList.Item("Key1")) {
    d.Add_Bubble(400, 120);
    d.FromBubble = rec.BubbleList.Item("Key0").get();
    d.ToBubble = rec.BubbleList.Item("Key1").get();
    d.Add_Transition();
    d.Draw_Transition(*d.NewTran);
    QApplication::processEvents();
  }
  clsBubbleTransition* link = nullptr;
  for (const auto& [key, tran] : rec.TranList)
    if (tran->IsASideSet && tran->IsBSideSet) link = tran.get();
  if (!link) return nullptr;
  t.DoubleClickDiagram(window, QPointF((link->X1 + link->X2) / 2.0, (link->Y1 + link->Y2) / 2.0));
  return link->TranForm ? t.platform.WindowOf(*link->TranForm) : nullptr;
}

// The screen editor of the first screen of a text display.
QWidget* screenEditor(WindowOpening& t) {
  QWidget* display = t.ModuleWindow("QMX60");
  t.DoubleClickIcon(display, 1);
  clsScreen* screen = t.Module<frmObjTextDisplay>("QMX60")->ScreenByKey("Key1");
  return screen && screen->FormPointer ? t.platform.WindowOf(*screen->FormPointer) : nullptr;
}

// The setup window of the J1939 module's first message.
QWidget* messageSetup(WindowOpening& t) {
  QWidget* j1939 = t.ModuleWindow("QMX80");
  t.DoubleClickIcon(j1939, 1);
  frmQMX80Setup* setup = t.Module<frmObjQMX80>("QMX80")->Message(0).FormPointer;
  return setup ? t.platform.WindowOf(*setup) : nullptr;
}

const WindowRow kWindows[] = {
    // Fixed dialogs, as their Parts describe them.
    {"Progress", Opens::Fixed,
     [](WindowOpening& t) -> QWidget* {
       frmProgress& progress = frmProgress::Instance();
       progress.Progress(50);  // a make's report shows it
       return t.platform.WindowOf(progress);
     }},
    {"DigitalInput", Opens::Fixed,
     [](WindowOpening& t) {
       return t.MasterDialog("btnDigIn", masterForm<frmQMX_DigInput, &frmObjQMX10::DigInputDialog>);
     }},
    {"AnalogInput", Opens::Fixed,
     [](WindowOpening& t) {
       return t.MasterDialog("btnAnalogIn", masterForm<frmQMX_AnaInput, &frmObjQMX10::AnaInputDialog>);
     }},
    {"UniversalInput", Opens::Fixed,
     [](WindowOpening& t) {
       return t.MasterDialog("btnUniAnalogIn",
                             masterForm<frmQMX_UniInput, &frmObjQMX10::UniInputDialog>);
     }},
    {"GainOffsetCalculator", Opens::Fixed,
     [](WindowOpening& t) -> QWidget* {
       QWidget* dlg =
           t.MasterDialog("btnAnalogIn", masterForm<frmQMX_AnaInput, &frmObjQMX10::AnaInputDialog>);
       t.ClickControl(dlg, "cmdCalculator");
       frmQMX_Calculate* calc = t.Module<frmObjQMX10>("QMX710")->AnaInputDialog().CalculatorWindow();
       return calc ? t.platform.WindowOf(*calc) : nullptr;
     }},
    {"OutputGroup", Opens::Fixed,
     [](WindowOpening& t) {
       return t.MasterDialog("btnOutGroup",
                             masterForm<frmQMX_OutputGroup, &frmObjQMX10::OutputGroupDialog>);
     }},
    {"TransferFunction", Opens::Fixed,
     [](WindowOpening& t) {
       return t.MasterDialog("btnIOFx", masterForm<frmQMX_IOFx, &frmObjQMX10::IOFxDialog>);
     }},
    {"MixedAssignments", Opens::Fixed,
     [](WindowOpening& t) -> QWidget* {
       t.ClickControl(t.ModuleWindow("QMX50"), "AssignIO");
       return t.platform.WindowOf(frmAssign50::Shared());
     }},
    {"Qmx61InputSetup", Opens::Fixed,
     [](WindowOpening& t) -> QWidget* {
       t.ClickControl(t.ModuleWindow("QMX61"), "cmdSetup");
       return t.platform.WindowOf(frmQMX61_inputs::Instance());
     }},
    {"J1939MessageSetup", Opens::Fixed, messageSetup},
    {"J1939DefaultData", Opens::Fixed,
     [](WindowOpening& t) -> QWidget* {
       QWidget* setupWindow = messageSetup(t);
       frmQMX80Setup* setup = t.Module<frmObjQMX80>("QMX80")->Message(0).FormPointer;
       if (!setup) return nullptr;
       setup->Ctl("cmboControl").SetListIndex(1);  // a send message offers the button
       QApplication::processEvents();
       t.ClickControl(setupWindow, "btnSetDefaultWord");
       return t.platform.WindowOf(setup->DataDialog());
     }},
    {"LoggerAllocation", Opens::Fixed,
     [](WindowOpening& t) -> QWidget* {
       t.ClickControl(t.ModuleWindow("QMX70"), "LogIn", 0);
       return t.platform.WindowOf(t.Module<frmObjQMX70>("QMX70")->LogInputDialog());
     }},
    {"ScreenEditor", Opens::FixedSized, screenEditor},
    // Sizable windows.
    {"Master", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX710"); }},
    {"Always", Opens::Keeps, [](WindowOpening& t) { return module(t, "Always"); }},
    {"LogicSequence", Opens::Keeps, [](WindowOpening& t) { return module(t, "Logic"); }},
    {"BubbleEditor", Opens::Keeps, bubbleEditor},
    {"TransitionEditor", Opens::Afresh, transitionEditor},
    {"Find", Opens::Afresh, [](WindowOpening& t) { return t.OpenFind(); }},
    {"PrintSelection", Opens::Afresh, [](WindowOpening& t) { return t.OpenPrintSelection(); }},
    {"Listing", Opens::Afresh, [](WindowOpening& t) { return t.OpenListing(); }},
    {"TextDisplay60", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX60"); }},
    {"TextDisplay65", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX65"); }},
    {"VirtualDisplay66", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX66"); }},
    {"Display61", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX61"); }},
    {"GraphicalDisplay", Opens::Afresh, [](WindowOpening& t) { return module(t, "GraphicalDisplay"); }},
    {"J1939", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX80"); }},
    {"RS232", Opens::Afresh, [](WindowOpening& t) { return module(t, "RS232"); }},
    {"Simulator", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX99"); }},
    {"Digital721", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX721"); }},
    {"Digital722", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX722"); }},
    {"Digital725", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX725"); }},
    {"Output741", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX741"); }},
    {"Output745", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX745"); }},
    {"Mixed750", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX50"); }},
    {"QmxToQmx", Opens::Afresh, [](WindowOpening& t) { return module(t, "QMX to QMX"); }},
    // Module windows of a fixed size.
    {"Pendant62", Opens::FixedSized, [](WindowOpening& t) { return module(t, "QMX62"); }},
    {"Logger", Opens::FixedSized, [](WindowOpening& t) { return module(t, "QMX70"); }},
    {"DeviceNet", Opens::FixedSized, [](WindowOpening& t) { return module(t, "DeviceNet"); }},
};

std::vector<WindowRow> rowsThat(const std::function<bool(Opens)>& keep) {
  std::vector<WindowRow> rows;
  for (const WindowRow& r : kWindows)
    if (keep(r.opens)) rows.push_back(r);
  return rows;
}

std::string rowName(const ::testing::TestParamInfo<WindowRow>& info) { return info.param.name; }

bool sizable(Opens o) { return o == Opens::Afresh || o == Opens::Keeps; }

// ------------------------------------------------------------ fixed dialogs

class FixedWindow : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {};

// The window flags are what the window manager is told (on X, the Motif
// hints of the buttons and functions); a window whose least and greatest
// sizes are its size cannot be sized or maximised.
TEST_P(FixedWindow, AsksForNoMinimiseOrMaximiseButtonAndCannotBeSized) {
  QWidget* w = Open(GetParam());
  ASSERT_NE(w, nullptr) << "it did not open";
  const Qt::WindowFlags flags = w->windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the window system would add buttons of its own";
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), GetParam().opens == Opens::FixedSized);
  EXPECT_EQ(w->minimumSize(), w->size());
  EXPECT_EQ(w->maximumSize(), w->size());
}

INSTANTIATE_TEST_SUITE_P(Windows, FixedWindow,
                         ::testing::ValuesIn(rowsThat([](Opens o) { return !sizable(o); })),
                         rowName);

// The About window, modal: a title bar without buttons or control menu.
// A window manager that minimises it all the same (one that gives every
// dialog a minimise button) does not leave the tool waiting on a window
// out of sight: it comes back.
TEST_F(WindowOpening, AboutAsksForNoTitleBarButtonsAndCannotBeSized) {
  Qt::WindowFlags flags;
  QSize size, least, most;
  bool seen = false, cameBack = false;
  test::WhenModal<QWidget>(
      main,
      [&](QWidget* about) {
        seen = true;
        flags = about->windowFlags();
        size = about->size();
        least = about->minimumSize();
        most = about->maximumSize();
        about->setWindowState(Qt::WindowMinimized);
        cameBack = QTest::qWaitFor([about] { return !about->isMinimized() && about->isVisible(); }, 3000);
        ClickControl(about, "OK");
      },
      "qmx::ui::FormWindow");
  Choose("mnuHelp", "mnuAbout");
  ASSERT_TRUE(seen);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  EXPECT_FALSE(flags & buttons);
  EXPECT_EQ(least, size);
  EXPECT_EQ(most, size);
  EXPECT_TRUE(cameBack) << "minimised, it stayed out of sight";
}

// ------------------------------------------------- closing and opening again

class EveryWindow : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {};

// Moved (and, when it may be, sized) and closed in the normal state, then
// closed maximised and closed minimised: after each close it opens in the
// normal state, where its Part puts it.
TEST_P(EveryWindow, ClosedMinimisedOrMaximisedOpensNormalAtItsLastNormalPlace) {
  const WindowRow& row = GetParam();
  QWidget* w = Open(row);
  ASSERT_NE(w, nullptr) << "it did not open";
  const QRect first = w->geometry();
  QRect normal(first.topLeft() + QPoint(37, 23), first.size());
  if (sizable(row.opens)) normal.setSize(first.size() + QSize(40, 30));
  w->setGeometry(normal);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry() == normal; }, 3000))
      << "moved to " << Geometry(normal) << ", it stands at " << Geometry(w->geometry());
  Close(w);
  const QRect expected = row.opens == Opens::Keeps ? normal : first;
  w = Open(row);
  ASSERT_NE(w, nullptr) << "it did not open again";
  EXPECT_EQ(Geometry(w->geometry()), Geometry(expected)) << "closed in the normal state";

  std::vector<std::pair<Qt::WindowState, const char*>> states = {{Qt::WindowMinimized, "minimised"}};
  if (sizable(row.opens)) states.insert(states.begin(), {Qt::WindowMaximized, "maximised"});
  for (const auto& [state, how] : states) {
    w->setWindowState(state);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->windowState() & state; }, 3000)) << how;
    if (state == Qt::WindowMaximized) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return w->width() > expected.width(); }, 3000)) << how;
    }
    Close(w);
    w = Open(row);
    ASSERT_NE(w, nullptr) << "it did not open again after closing " << how;
    EXPECT_EQ(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState)
        << "closed " << how;
    EXPECT_EQ(Geometry(w->geometry()), Geometry(expected)) << "closed " << how;
  }
  test::Screenshot(w, (std::string("reopened_") + row.name).c_str());
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow,
                         ::testing::ValuesIn(rowsThat([](Opens o) { return o != Opens::Fixed; })),
                         rowName);

// The controls of a window that lie outside its client area, other than
// those that scroll into view (in a scroll area or on a work area that
// scroll bars move). A frame that its layout makes a pixel larger than the
// area along a side without a bar (its border line under the window's
// edge) is not cut off.
std::string cutOff(QWidget* window) {
  std::string out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->property("index").isValid() || !w->isVisibleTo(window) || w->window() != window) continue;
    bool scrolls = false;
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
      if (p->objectName() == "WorkArea" || qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
        scrolls = true;
    if (scrolls) continue;
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().adjusted(0, 0, 1, 1).contains(r))
      out += " " + w->objectName().toStdString() + " at " + Geometry(r);
  }
  return out;
}

class SizableWindow : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(SizableWindow, MadeSmallAndClosedOpensAsItsPartSaysNeverCutOff) {
  const WindowRow& row = GetParam();
  QWidget* w = Open(row);
  ASSERT_NE(w, nullptr) << "it did not open";
  const QRect first = w->geometry();
  EXPECT_EQ(cutOff(w), "") << "as it first opens, in " << Geometry(first);
  const QSize small = QSize(first.width() * 3 / 4, first.height() * 3 / 4).expandedTo(w->minimumSize());
  w->resize(small);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == small; }, 3000));
  const QRect closed = w->geometry();
  Close(w);
  w = Open(row);
  ASSERT_NE(w, nullptr) << "it did not open again";
  EXPECT_EQ(Geometry(w->geometry()), Geometry(row.opens == Opens::Keeps ? closed : first));
  if (row.opens == Opens::Afresh) {
    EXPECT_EQ(cutOff(w), "") << "opened again";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SizableWindow, ::testing::ValuesIn(rowsThat(sizable)), rowName);

// ----------------------------------------------------------------- the focus

// Pixels that differ clearly (by more than a third of the grey scale)
// between two pictures of one widget: a mark a user sees, not a faint
// shade.
int clearlyDiffering(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 85) ++n;
  return n;
}

// Whether a window has a control that the Tab key reaches.
bool hasTabStop(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) return true;
  return false;
}

// The focused control of a window: its picture with the focus differs
// clearly from its picture without it, in at least as many pixels as half
// a line of its text is high (a text cursor does; a frame does by far).
void expectFocusShown(QWidget* window, const std::string& when) {
  QWidget* focused = QApplication::focusWidget();
  if (!focused && !hasTabStop(window)) return;  // nothing in it takes the focus
  ASSERT_NE(focused, nullptr) << when << ": no control has the focus";
  ASSERT_EQ(focused->window(), window) << when << ": the focus is not in the window";
  // The control's own widget (a spin box's, not its inner line edit).
  QWidget* shown = focused;
  while (shown->parentWidget() && !shown->property("index").isValid() && shown->parentWidget() != window)
    shown = shown->parentWidget();
  if (!shown->property("index").isValid()) shown = focused;
  const QImage with = shown->grab().toImage();
  focused->clearFocus();
  QApplication::processEvents();
  const QImage without = shown->grab().toImage();
  focused->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_GE(clearlyDiffering(with, without), focused->fontMetrics().height() / 2)
      << when << ": " << shown->objectName().toStdString() << " shows no focus";
}

class FocusOnOpening : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(FocusOnOpening, TheControlThatHasTheFocusShowsIt) {
  QWidget* w = Open(GetParam());
  ASSERT_NE(w, nullptr) << "it did not open";
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  QApplication::processEvents();
  expectFocusShown(w, "as it opens");
  test::Screenshot(w, (std::string("focus_") + GetParam().name).c_str());
}

// Every window but the progress window, which has no control to take the
// focus while a make runs.
std::vector<WindowRow> focusRows() {
  std::vector<WindowRow> rows;
  for (const WindowRow& r : kWindows)
    if (std::string(r.name) != "Progress") rows.push_back(r);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusOnOpening, ::testing::ValuesIn(focusRows()), rowName);

// The digital input dialog's two lists, reached with Tab, frame their item.
TEST_F(WindowOpening, DigitalInputListsShowTheFocusWhenTabbedTo) {
  QWidget* w = MasterDialog("btnDigIn", masterForm<frmQMX_DigInput, &frmObjQMX10::DigInputDialog>);
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  for (const char* list : {"lstInputPolarity", "lstToggle"}) {
    auto* l = qobject_cast<QListWidget*>(ui::FormView::FindControl(w, list));
    ASSERT_NE(l, nullptr) << list;
    for (int i = 0; i < 8 && QApplication::focusWidget() != l; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), l) << list << " is not reached with Tab";
    expectFocusShown(w, list);
  }
  test::Screenshot(w, "focus_digital_input_list");
}

}  // namespace
}  // namespace qmx
