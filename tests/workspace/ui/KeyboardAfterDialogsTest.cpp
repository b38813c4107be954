// The project window takes its keys again once a dialog of the tool closes:
// after File > Open, a recent file opened from the File menu, File > New
// with the save question, File > Save As, a message box, and the print
// selection with its print dialog, Ctrl+F opens
// Find and Alt+F opens the File menu. The keys are typed into the window the
// platform gives the keyboard to (QGuiApplication::focusWindow, where a
// window system delivers a user's keys), never into a widget picked by the
// test, so a project window that is shown and active but not given the
// keyboard back shows here as it does to a user.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <fstream>
#include <functional>
#include <sstream>

#include "FileText.h"
#include "ui/GuiEvents.h"
#include "ui/ShownProject.h"
#include "base/forms/Platform.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "modules/master/frmObjQMX10.h"
#include "workspace/frmFind.h"
#include "workspace/frmPrint.h"
#include "workspace/frmProject.h"
#include "workspace/ui/frmProjectView.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 3000); }

using qmx::test::WhenModal;

QPushButton* boxButton(QWidget* dialog, QDialogButtonBox::ButtonRole role) {
  for (auto* box : dialog->findChildren<QDialogButtonBox*>())
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == role) return qobject_cast<QPushButton*>(b);
  return nullptr;
}

// A key typed by the user: it goes to the window that has the keyboard.
::testing::AssertionResult press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWindow* target = QGuiApplication::focusWindow();
  if (!target) return ::testing::AssertionFailure() << "no window has the keyboard";
  if (!target->isVisible())
    return ::testing::AssertionFailure()
           << "the keyboard is with a hidden window (" << target->objectName().toStdString() << ")";
  QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  QApplication::processEvents();
  return ::testing::AssertionSuccess();
}

// Types a file's name into a file dialog opened in its folder, and presses
// Enter.
void typeFileName(QFileDialog* d, const QString& path) {
  auto* name = d->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  const QFileInfo file(path);
  d->setDirectory(file.absolutePath());
  // Offscreen, a dialog opened from a menu is not made active as a window
  // manager makes it; the name box must have the focus to take the name.
  if (!QTest::qWaitForWindowActive(d, 1000)) {
    d->activateWindow();
    (void)QTest::qWaitForWindowActive(d);
  }
  QTest::mouseClick(name, Qt::LeftButton);
  name->selectAll();
  QTest::keyClicks(name, file.fileName());
  if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
  QTest::keyClick(name, Qt::Key_Return);
  if (d->isVisible()) {
    ADD_FAILURE() << "the file dialog took no file name: " << name->text().toStdString();
    d->reject();
  }
}

void click(QWidget* w, QPoint at = {}) {
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
  QApplication::processEvents();
}

class KeyboardAfterDialogs : public ::testing::Test {
 public:
  static constexpr const char* kSettings = "Corvane";
  void SetUp() override {
    frmProjectView::Register();
    project.HomeFolder = temp.path().toStdString();
    project.ProgramFolder = project.HomeFolder + "/program";
    fixture = temp.path().toStdString() + "/print_selection.qmx";
    std::ofstream(fixture, std::ios::binary)
        << test::FixtureText("projects", "print_selection.qmx");
  }
  void TearDown() override {
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
    project.FindWindow().Unload(1);
    project.Hide();
    QApplication::processEvents();
    if (platform.SettingsOrganization != kSettings)
      QSettings(platform.SettingsOrganization, "QMX").clear();
  }

  void Start(const std::string& commandLine) {
    project.Form_Load(commandLine);
    project.Show(false);
    main = qobject_cast<frmProjectView*>(platform.WindowOf(project));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }

  // Clicks an item of a menu of the project window's menu bar.
  void clickMenu(const std::string& top, const std::string& item, int index = -1) {
    test::ClickMenu(main, top, item, index);
  }

  // The dialog is gone and what it started has run its course.
  void Settle() {
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    QTest::qWait(100);
  }

  // Ctrl+F opens Find, whose Exit closes it again; Alt+F then opens the
  // File menu and Escape closes it.
  void ExpectTheProjectWindowTakesKeys(const char* after) {
    SCOPED_TRACE(after);
    ASSERT_TRUE(press(Qt::Key_F, Qt::ControlModifier));
    QWidget* find = platform.WindowOf(project.FindWindow());
    ASSERT_TRUE(find && waitFor([find] { return find->isVisible(); })) << "Ctrl+F opened no Find";
    click(FormView::FindControl(find, "Exit"));
    ASSERT_FALSE(find->isVisible());

    ASSERT_TRUE(press(Qt::Key_F, Qt::AltModifier));
    QMenu* file = main->View()->MenuAction("mnuFile")->menu();
    ASSERT_TRUE(waitFor([file] { return file->isVisible(); })) << "Alt+F opened no File menu";
    ASSERT_TRUE(press(Qt::Key_Escape));
    EXPECT_TRUE(waitFor([file] { return !file->isVisible(); }));
  }

  QTemporaryDir temp;
  QtPlatform platform;
  frmProject project;
  frmProjectView* main = nullptr;
  std::string fixture;
  QObject watches;
};

struct DialogCase {
  const char* name;
  std::function<void(KeyboardAfterDialogs&)> run;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class KeyboardAfterEachDialog : public KeyboardAfterDialogs,
                                public ::testing::WithParamInterface<DialogCase> {};

TEST_P(KeyboardAfterEachDialog, ProjectWindowTakesItsKeysAgain) {
  GetParam().run(*this);
  if (HasFatalFailure()) return;
  Settle();
  ExpectTheProjectWindowTakesKeys(GetParam().name);
}

const DialogCase kDialogs[] = {
    {"FileOpen",
     [](KeyboardAfterDialogs& t) {
       t.Start("");
       const QString path = QString::fromStdString(t.fixture);
       WhenModal<QFileDialog>(&t.watches, [path](QFileDialog* d) { typeFileName(d, path); });
       ASSERT_TRUE(press(Qt::Key_O, Qt::ControlModifier));
       ASSERT_TRUE(waitFor([&t] { return t.project.colIcons.Count() == 3; }));
     }},
    {"RecentFile",
     [](KeyboardAfterDialogs& t) {
       // A settings store of this test's own, the project its first recent
       // file; Alt+F and 1 open it.
       t.platform.SettingsOrganization = "Corvane-" + QFileInfo(t.temp.path()).fileName();
       t.platform.SaveSetting("QMX", "FILES", "FILE1", t.fixture);
       t.Start("");
       ASSERT_TRUE(press(Qt::Key_F, Qt::AltModifier));
       QMenu* file = t.main->View()->MenuAction("mnuFile")->menu();
       ASSERT_TRUE(waitFor([file] { return file->isVisible(); })) << "Alt+F opened no File menu";
       ASSERT_TRUE(press(Qt::Key_1));
       ASSERT_TRUE(waitFor([&t] { return t.project.colIcons.Count() == 3; }));
       EXPECT_EQ(t.project.ProjectFileName, t.fixture);
     }},
    {"FileNewAfterTheSaveQuestion",
     [](KeyboardAfterDialogs& t) {
       t.Start(t.fixture);
       dynamic_cast<frmObjQMX10&>(*t.project.Doc().Master()).DigIn(0).MyName = "Changed";
       std::string asked;
       WhenModal<QMessageBox>(&t.watches, [&asked](QMessageBox* box) {
         asked = box->text().toStdString();
         click(box->button(QMessageBox::No));
       });
       ASSERT_TRUE(press(Qt::Key_N, Qt::ControlModifier));
       ASSERT_TRUE(waitFor([&t] { return t.project.colIcons.Count() == 2; }));
       EXPECT_EQ(asked, "The project has changed, would you like to save it before exiting?");
     }},
    {"FileSaveAs",
     [](KeyboardAfterDialogs& t) {
       t.Start(t.fixture);
       const QString copy = t.temp.filePath("COPY.QMX");
       WhenModal<QFileDialog>(&t.watches, [copy](QFileDialog* d) { typeFileName(d, copy); });
       t.clickMenu("mnuFile", "mnuFileSaveAs");
       ASSERT_TRUE(waitFor([copy] { return QFile::exists(copy); }));
     }},
    {"MessageBox",
     [](KeyboardAfterDialogs& t) {
       t.Start(t.fixture);
       // Find with a text found nowhere: a message box over the Find window,
       // which has the keyboard again once it is answered; Exit closes Find.
       ASSERT_TRUE(press(Qt::Key_F, Qt::ControlModifier));
       QWidget* find = t.platform.WindowOf(t.project.FindWindow());
       ASSERT_TRUE(find && waitFor([find] { return find->isVisible(); }));
       ASSERT_TRUE(waitFor([find] { return QGuiApplication::focusWindow() == find->windowHandle(); }));
       for (QChar c : QString("zzzz")) ASSERT_TRUE(press(c.toUpper().unicode()));
       std::string told;
       WhenModal<QMessageBox>(&t.watches, [&told](QMessageBox* box) {
         told = box->text().toStdString();
         click(box->button(QMessageBox::Ok));
       });
       ASSERT_TRUE(press(Qt::Key_Return));
       ASSERT_TRUE(waitFor([&told] { return !told.empty(); }));
       EXPECT_EQ(told, "No find text matches found");
       EXPECT_TRUE(waitFor([find] { return QGuiApplication::focusWindow() == find->windowHandle(); }))
           << "the keyboard did not go back to Find";
       click(FormView::FindControl(find, "Exit"));
     }},
    {"PrintDialog",
     [](KeyboardAfterDialogs& t) {
       t.Start(t.fixture);
       ASSERT_TRUE(press(Qt::Key_P, Qt::ControlModifier));
       QWidget* print = t.platform.WindowOf(t.project.PrintWindow());
       ASSERT_TRUE(print && waitFor([print] { return print->isVisible(); }));
       // A sheet ticked, Print: the print dialog, cancelled, and the print
       // selection closes.
       auto* sheet = qobject_cast<QCheckBox*>(FormView::FindControl(print, "Check1", 1));
       ASSERT_NE(sheet, nullptr);
       click(sheet, QPoint(8, sheet->height() / 2));
       ASSERT_TRUE(sheet->isChecked());
       bool asked = false;
       WhenModal<QPrintDialog>(&t.watches, [&asked](QPrintDialog* d) {
         asked = true;
         click(boxButton(d, QDialogButtonBox::RejectRole));
       });
       click(FormView::FindControl(print, "Print"));
       ASSERT_TRUE(waitFor([print] { return !print->isVisible(); }));
       EXPECT_TRUE(asked);
     }},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, KeyboardAfterEachDialog, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// Started with a project on the command line, the window takes its keys
// from the start.
TEST_F(KeyboardAfterDialogs, ProjectWindowTakesItsKeysAtStart) {
  Start(fixture);
  ExpectTheProjectWindowTakesKeys("start");
}

}  // namespace
