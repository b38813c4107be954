// A module whose every symbol begins with its name, named as one of the
// compiler's own temporaries, made with Ctrl+M in the project window as a
// user makes it: the progress window gives the refusal of the module's
// name, and the module's window opens with the keyboard in its name box and
// the name selected, so that what the user types next replaces the name.
// No other window opens (the QMX750's assignment dialog among them).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <ostream>
#include <string>
#include <vector>

#include "AllKindsWindows.h"
#include "FileText.h"
#include "base/ui/FormView.h"
#include "ui/GuiEvents.h"
#include "workspace/frmProgress.h"

namespace qmx {
namespace {

struct Case {
  ModuleKind kind;
  const char* section;
  const char* from;  // the name line of the section as the fixture holds it
  const char* name;
  const char* box;   // the name box of the module's window
  const char* says;  // the whole message
};

const Case kCases[] = {
    {ModuleKind::QMX750, "QMX-750", ".MyName  = Mixed750", "WREG7", "txtName",
     "The QMX750 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\", which the compiler reads "
     "as one of its own temporaries. Change the name and make again."},
    {ModuleKind::QMX721, "QMX-21", ".MyName  = Dig21", "WREG7", "txtName",
     "The QMX721 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\", which the compiler reads "
     "as one of its own temporaries. Change the name and make again."},
    {ModuleKind::QMX722, "QMX-722", ".MyName  = Dig722", "BREG0", "txtName",
     "The QMX722 module \"BREG0\": its module name \"BREG0\" begins with \"BREG\", which the compiler reads "
     "as one of its own temporaries. Change the name and make again."},
    {ModuleKind::QMX725, "QMX-725", ".MyName  = Dig725", "WREG7", "txtName",
     "The QMX725 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\", which the compiler reads "
     "as one of its own temporaries. Change the name and make again."},
    {ModuleKind::QMX741, "QMX-741", ".MyName  = Out741", "WREG7", "txtName",
     "The QMX741 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\", which the compiler reads "
     "as one of its own temporaries. Change the name and make again."},
    {ModuleKind::QMX745, "QMX-745", ".MyName  = Out745", "LONGREG2", "txtName",
     "The QMX745 module \"LONGREG2\": its module name \"LONGREG2\" begins with \"LONGREG\", which the compiler "
     "reads as one of its own temporaries. Change the name and make again."},
    {ModuleKind::Link, "QMX-710 to 710", ".MyName  = Link1", "WREG7", "txtName",
     "The master-to-master link module \"WREG7\": its link name \"WREG7\" begins with \"WREG\", which the "
     "compiler reads as one of its own temporaries. Change the name and make again."},
    {ModuleKind::QMX70, "QMX-70", ".MyName  = Logger", "WREG7", "txtNameLog1",
     "The data logger \"WREG7\": its name \"WREG7\" begins with \"WREG\", which the compiler reads as one of "
     "its own temporaries. Change the name and make again."},
    {ModuleKind::RS232, "RS232", ".MyName  = RS232", "WREG7", "txtName",
     "The RS232 input \"WREG7\": its name \"WREG7\" begins with \"WREG\", which the compiler reads as one of "
     "its own temporaries. Change the name and make again."},
    {ModuleKind::QMX61, "QMX-61", ".MyName  = Pendant61", "WREG7", "txtName",
     "The QMX61 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\", which the compiler reads "
     "as one of its own temporaries. Change the name and make again."},
    {ModuleKind::QMX62, "QMX-62", ".MyName  = QMX62", "WREG7", "txtName",
     "The QMX62 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\", which the compiler reads "
     "as one of its own temporaries. Change the name and make again."},
    {ModuleKind::GraphicalDisplay, "GraphicalDisplay", ".MyName  = GraphicalDisplay", "WREG7", "txtName",
     "The graphical display module \"WREG7\": its module name \"WREG7\" begins with \"WREG\", which the "
     "compiler reads as one of its own temporaries. Change the name and make again."},
    {ModuleKind::DeviceNet, "DeviceNet", ".MyName  = DNet", "WREG7", "txtName",
     "The DeviceNet module \"WREG7\": its name \"WREG7\" begins with \"WREG\", which the compiler reads as "
     "one of its own temporaries. Change the name and make again."},
    // The sequence's current-bubble word is declared under its name.
    {ModuleKind::LogicSeq, "LogicSeq", ".Name           = Hoist", "WREG7", "txtName",
     "The logic sequence \"WREG7\": its name \"WREG7\" begins with \"WREG\", which the compiler reads as one "
     "of its own temporaries. Change the name and make again."},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.section << " named " << c.name; }

class ModuleNameRefusal : public test::AllKindsWindows, public ::testing::WithParamInterface<Case> {
 public:
  std::string ProjectText() const override {
    const Case& c = GetParam();
    std::string text = test::FixtureText("projects", "all_kinds.qmx");
    const std::size_t section = text.find("\r\nBegin " + std::string(c.section) + "\r\n");
    const std::size_t at = text.find(c.from, section);
    EXPECT_NE(section, std::string::npos);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return text;
    const std::string line = c.from;
    text.replace(at, line.size(), line.substr(0, line.find("= ") + 2) + c.name);
    if (c.kind == ModuleKind::LogicSeq) {
      const std::string off = ".CurrentBubbleEnable = 0";
      text.replace(text.find(off, at), off.size(), ".CurrentBubbleEnable = 1");
    }
    return text;
  }

  ModuleWindow* ModuleOf(ModuleKind kind) {
    for (const auto& entry : project.colIcons)
      if (entry.Window->Kind == kind) return entry.Window.get();
    return nullptr;
  }
};

TEST_P(ModuleNameRefusal, OpensTheModulesNameBoxWithTheKeyboardInIt) {
  const Case& c = GetParam();
  ModuleWindow* module = ModuleOf(c.kind);
  ASSERT_NE(module, nullptr);
  ASSERT_EQ(module->MyName, c.name);
  const std::string before = test::ReadFile(project.ProjectFileName);

  // Ctrl+M where the project window has the keyboard.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  test::MessageBoxAnswers boxes;
  QTest::keyClick(main->windowHandle(), Qt::Key_M, Qt::ControlModifier);
  QApplication::processEvents();
  QWidget* progress = platform.WindowOf(frmProgress::Instance());
  ASSERT_TRUE(progress && progress->isVisible());
  auto* reason = qobject_cast<QLabel*>(ui::FormView::FindControl(progress, "Reason"));
  ASSERT_NE(reason, nullptr);
  EXPECT_EQ(reason->text().toStdString(), c.says);
  EXPECT_EQ(boxes.Texts, std::vector<std::string>{});

  // The module's window, and no other, with the keyboard in its name box
  // and the whole name selected.
  QWidget* window = platform.WindowOf(*module);
  ASSERT_NE(window, nullptr) << "the module's window did not open";
  ASSERT_TRUE(QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 3000))
      << "the keyboard is not in the module's window";
  std::vector<std::string> opened;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (w != main && w != progress && w->isVisible() && (type == Qt::Window || type == Qt::Dialog))
      opened.push_back(w->windowTitle().toStdString());
  }
  EXPECT_EQ(opened, std::vector<std::string>{window->windowTitle().toStdString()});
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->window(), window);
  EXPECT_EQ(focus->objectName().toStdString(), c.box);
  if (auto* list = qobject_cast<QComboBox*>(focus)) {
    // The RS232 input's name is its kind, picked from a list, which shows
    // no entry for a name of its own: the next key picks one.
    EXPECT_EQ(list->currentIndex(), -1);
    QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(module->MyName, "NMEA0183");
  } else {
    auto* box = qobject_cast<QLineEdit*>(focus);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->selectedText().toStdString(), c.name);
    // The keys typed replace the name.
    QTest::keyClicks(box, "Renamed");
    QApplication::processEvents();
    EXPECT_EQ(module->MyName, "Renamed");
  }
  // Nothing was saved.
  EXPECT_EQ(test::ReadFile(project.ProjectFileName), before);
  frmProgress::Instance().Hide();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModuleNameRefusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string n = KindInfo(info.param.kind).ClassName;
                           return n;
                         });

}  // namespace
}  // namespace qmx
