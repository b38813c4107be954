// Every window of the tool and how a user opens it (a double click on a
// module icon, a menu item, a button), in the project that holds every
// module kind: the table of the checks that open each window in turn, with
// how its Part says it opens.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "AllKindsWindows.h"
#include "ui/GuiEvents.h"
#include "base/ui/FormView.h"
#include "channels/inputs/frmQMX_AnaInput.h"
#include "channels/inputs/frmQMX_Calculate.h"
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
#include "modules/graphicdisplays/frmObjQMX64.h"
#include "modules/graphicdisplays/frmQMX61_inputs.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/textdisplays/frmObjTextDisplay.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"
#include "workspace/frmProgress.h"

namespace qmx::test {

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

// The name of the control a widget belongs to ("Combo1(0)"), "?" when it
// belongs to none.
inline std::string ControlNameOf(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    const QVariant index = w->property("index");
    if (!index.isValid()) continue;
    std::string name = w->objectName().toStdString();
    if (index.toInt() >= 0) name += "(" + std::to_string(index.toInt()) + ")";
    return name;
  }
  return "?";
}

struct WindowRow {
  const char* name;
  Opens opens;
  Opener open;
};

inline void PrintTo(const WindowRow& row, std::ostream* os) { *os << row.name; }

inline std::string Geometry(const QRect& r) {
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

  // The shown windows, the message boxes aside.
  static std::set<QWidget*> ShownWindows() {
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->isWindow() && !qobject_cast<QMessageBox*>(w) &&
          !(w->windowFlags() & (Qt::Popup | Qt::ToolTip) & ~Qt::Window))
        shown.insert(w);
    return shown;
  }

  // The OK button of a window, not of a window within it (null when it has
  // none shown and enabled).
  static QAbstractButton* OkButton(QWidget* window) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled() && b->text().remove('&') == "OK" && b->window() == window) return b;
    return nullptr;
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

  // Closes a window with its close box (a window its form's close
  // destroys is gone then).
  void Close(QWidget* window) {
    QPointer<QWidget> w = window;
    w->close();
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w || !w->isVisible(); }, 3000)) << "it did not close";
  }

  QWidget* Open(const WindowRow& row) {
    QWidget* w = row.open(*this);
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << row.name;
    }
    QApplication::processEvents();
    return w;
  }

  // Opens the window of a row and gives it the keyboard, as a window
  // manager gives it to a window that opens.
  QWidget* OpenActive(const WindowRow& row) {
    QWidget* w = Open(row);
    if (!w) return nullptr;
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) return nullptr;
    QApplication::processEvents();
    return w;
  }
};

// A key typed by the user: pressed and released in the window that has the
// keyboard, each event going to the control that has the focus as it
// arrives.
inline ::testing::AssertionResult TypeKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWindow* target = QGuiApplication::focusWindow();
  if (!target) return ::testing::AssertionFailure() << "no window has the keyboard";
  QTest::keyClick(target, key, mods);
  QApplication::processEvents();
  return ::testing::AssertionSuccess();
}

// The form Form& of a master dialog, by its accessor.
template <class D, D& (frmObjQMX10::*Dialog)()>
inline Form& masterForm(frmObjQMX10& m) {
  return (m.*Dialog)();
}

inline QWidget* module(WindowOpening& t, const char* type) { return t.OpenModule(type); }

// A bubble editor, of the sequence's start bubble.
inline QWidget* bubbleEditor(WindowOpening& t) {
  QWidget* window = nullptr;
  frmObjLogicSeq& seq = t.Sequence(window);
  clsBubble& idle = *seq.ClassPointer->BubbleList.Item("Key0");
  t.DoubleClickDiagram(window, QPointF(idle.Left() + 24.5, idle.Top() + 24.5));
  return idle.BubForm ? t.platform.WindowOf(*idle.BubForm) : nullptr;
}

// A transition editor, of a transition from the start bubble to a bubble
// added for it.
inline QWidget* transitionEditor(WindowOpening& t) {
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
inline QWidget* screenEditor(WindowOpening& t) {
  QWidget* display = t.ModuleWindow("QMX60");
  t.DoubleClickIcon(display, 1);
  clsScreen* screen = t.Module<frmObjTextDisplay>("QMX60")->ScreenByKey("Key1");
  return screen && screen->FormPointer ? t.platform.WindowOf(*screen->FormPointer) : nullptr;
}

// The screen editor of the first screen of the graphical display.
inline QWidget* graphicalScreenEditor(WindowOpening& t) {
  QWidget* display = t.ModuleWindow("GraphicalDisplay");
  t.DoubleClickIcon(display, 1);
  auto* m = t.Module<frmObjQMX64>("GraphicalDisplay");
  if (!m || m->ScreenCount() == 0 || !m->Screen(0).FormPointer) return nullptr;
  return t.platform.WindowOf(*m->Screen(0).FormPointer);
}

// The setup window of the J1939 module's first message.
inline QWidget* messageSetup(WindowOpening& t) {
  QWidget* j1939 = t.ModuleWindow("QMX80");
  t.DoubleClickIcon(j1939, 1);
  frmQMX80Setup* setup = t.Module<frmObjQMX80>("QMX80")->Message(0).FormPointer;
  return setup ? t.platform.WindowOf(*setup) : nullptr;
}

inline const WindowRow kWindows[] = {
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
    {"GraphicalScreenEditor", Opens::FixedSized, graphicalScreenEditor},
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

inline std::vector<WindowRow> rowsThat(const std::function<bool(Opens)>& keep) {
  std::vector<WindowRow> rows;
  for (const WindowRow& r : kWindows)
    if (keep(r.opens)) rows.push_back(r);
  return rows;
}

// The row of a window, by its name.
inline const WindowRow& Row(const std::string& name) {
  for (const WindowRow& r : kWindows)
    if (name == r.name) return r;
  ADD_FAILURE() << "no window " << name;
  return kWindows[0];
}

inline std::string rowName(const ::testing::TestParamInfo<WindowRow>& info) { return info.param.name; }

inline bool sizable(Opens o) { return o == Opens::Afresh || o == Opens::Keeps; }

}  // namespace qmx::test
