// A program name longer than the master's name box opens cut to the box's
// 16 characters, as the box cuts it: the box and the window caption show
// the 16 (without a blank or tab the cut leaves at the end), the save
// writes them, the file opened again shows them, and the make gives the
// images of a file that holds them. Typed with keys, a
// name stops at 16 characters. Before, a file whose name was longer was
// refused at its ".MyName" line.
//
// A full box refuses characters, not the edit field's commands: in the
// program name and the three passwords, each holding 16 characters, Ctrl+A
// selects the whole text and Ctrl+Z undoes. Before, every key but
// Backspace was refused, Ctrl with a letter among them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../SectionProjects.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "modules/master/frmObjQMX10.h"
#include "ui/GuiEvents.h"
#include "ui/ShownProject.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"

namespace qmx::test {
namespace {

const std::string kTemplateName = "   .MyName    = ProgramName_v000\r\n";

// The new project with the program name line given.
std::string WithName(const std::string& value) {
  std::string text = frmProject::NewProjectTemplate();
  const std::size_t at = text.find(kTemplateName);
  if (at == std::string::npos) return "";
  return text.replace(at, kTemplateName.size(), "   .MyName    = " + value + "\r\n");
}

// The images a project text makes, every file kept in memory, or how the
// load or make stopped.
std::string Images(const std::string& text, const std::string& folder) {
  LoadResult loaded = LoadText(text);
  if (loaded.Status != LoadStatus::Loaded) return "refused: " + loaded.Message;
  MemoryFiles files;
  const MakeResult made = MakeInMemory(loaded, folder + "/NAME.QMX", files);
  if (!made.Ok()) return "stopped: " + made.Message;
  std::string images;
  for (const auto& [name, bytes] : files.Files)
    if (name.ends_with(".MEM") || name.ends_with(".PGM")) images += name + ":" + bytes + "\n";
  return images;
}

class ProgramNameBox : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ui::frmProjectView::Register(); }
  void TearDown() override { Close(); }

  std::string FileName() const { return (std::filesystem::path(home.path().toStdString()) / "NAME.QMX").string(); }

  // The text written as the project file and opened as File Open opens it.
  ::testing::AssertionResult Open(const std::string& text) {
    Close();
    std::ofstream(FileName(), std::ios::binary) << text;
    return OpenShown(platform, project, main, FileName(), home.path().toStdString(), false);
  }

  void Close() { CloseShown(project, main); }

  // The master window, opened with a double click on its icon.
  QWidget* OpenMaster() {
    auto* work = main->findChild<ui::WorkAreaWidget*>("WorkArea");
    int icon = -1;
    for (const auto& [i, tag] : project->IconTag)
      if (tag == "QMX710") icon = i;
    if (!work || icon < 0) return nullptr;
    DoubleClick(work, work->IconRect(icon).center());
    ModuleWindow* w = project->colIcons.Item("QMX710");
    QWidget* window = w ? platform.WindowOf(*w) : nullptr;
    if (window) (void)QTest::qWaitForWindowExposed(window);
    return window;
  }

  static QLineEdit* NameBox(QWidget* master) {
    return qobject_cast<QLineEdit*>(ui::FormView::FindControl(master, "txtName"));
  }

  // What the master window shows when it opens: its name box's text and
  // its caption; the window closed again.
  std::pair<std::string, std::string> Shown() {
    QWidget* master = OpenMaster();
    QLineEdit* box = master ? NameBox(master) : nullptr;
    if (!box) return {"(no name box)", ""};
    std::pair<std::string, std::string> shown{box->text().toStdString(), master->windowTitle().toStdString()};
    master->close();
    QApplication::processEvents();
    return shown;
  }

  // The ".MyName" line of the save (or the line that begins with key).
  std::string SavedLine(const std::string& key = "   .MyName      = ") const {
    const std::string save = project->Build_Save_Text();
    const std::size_t at = save.find(key);
    return at == std::string::npos ? "" : save.substr(at, save.find("\r\n", at) - at);
  }

  QTemporaryDir home;
  ui::QtPlatform platform;
  std::unique_ptr<frmProject> project;
  QWidget* main = nullptr;
};

TEST_F(ProgramNameBox, ALongerNameOpensSavesAndMakesCutToTheBoxsSixteenCharacters) {
  struct Row {
    const char* Value;  // the file's program name, or what is typed
    const char* Kept;   // what the box shows once read, the save, the reopening
    const char* Typed;  // what the box shows after the value was typed with keys (none: not typed)
  } rows[] = {
      {"Sections", "Sections", "Sections"},
      {"SixteenLetterNam", "SixteenLetterNam", "SixteenLetterNam"},
      {"PumpControlStation7", "PumpControlStati", "PumpControlStati"},
      // The reader drops every hyphen before the box cuts the name; the box
      // takes a typed hyphen, which the next opening drops.
      {"Pump-Control-Station-7", "PumpControlStati", "Pump-Control-Sta"},
      // A blank the cut leaves at the end is dropped, as the next reading of
      // the saved line would drop it.
      {"Pump Station 12  Extra", "Pump Station 12", "Pump Station 12 "},
      // A project-type line run on into the name reads as a name.
      {"Crane   .Project   = 7", "Crane   .Project", "Crane   .Project"},
      // A tab the cut leaves at the end goes as a blank does: the make
      // refused the name kept with it ("holds a tab"), and the save wrote it
      // for the next reading to drop. A tab is not typed into the box.
      {"Pump_Station_12\tExtra", "Pump_Station_12", nullptr},
      {"Pump_Station \t \tTail", "Pump_Station", nullptr},
  };
  const std::string folder = home.path().toStdString();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Value);
    const std::string text = WithName(row.Value);
    ASSERT_FALSE(text.empty());
    const std::string kept = row.Kept;
    const std::string prefix = "QMX710: ";
    // The make gives the images of the file that holds the name kept.
    const std::string images = Images(text, folder);
    EXPECT_EQ(images.rfind("refused", 0), std::string::npos) << images.substr(0, 300);
    EXPECT_EQ(images == Images(WithName(kept), folder), true) << images.substr(0, 300);

    ASSERT_TRUE(Open(text));
    EXPECT_EQ(Shown(), std::make_pair(kept, prefix + kept));
    const std::string saved = project->Build_Save_Text();
    EXPECT_EQ(SavedLine(), "   .MyName      = " + kept);
    ASSERT_TRUE(Open(saved));
    EXPECT_EQ(Shown(), std::make_pair(kept, prefix + kept));
    EXPECT_EQ(project->Build_Save_Text(), saved);

    // Typed with keys into the box of the new project.
    if (!row.Typed) continue;
    ASSERT_TRUE(Open(frmProject::NewProjectTemplate()));
    QWidget* master = OpenMaster();
    ASSERT_NE(master, nullptr);
    QLineEdit* box = NameBox(master);
    ASSERT_NE(box, nullptr);
    // The box holds the template's 16 characters: emptied with Backspace,
    // which the full box takes, then typed into.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    for (int k = 0; k < 16; ++k) QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_EQ(box->text().toStdString(), "");
    QTest::keyClicks(box, row.Value);
    QApplication::processEvents();
    EXPECT_EQ(box->text().toStdString(), row.Typed);
    EXPECT_EQ(master->windowTitle().toStdString(), std::string("QMX710: ") + row.Typed);
    // The close box leaves the box: a blank at its end goes, as the next
    // reading of the saved line drops it.
    master->close();
    QApplication::processEvents();
    EXPECT_EQ(SavedLine(), std::string("   .MyName      = ") + TextConv::Trim(row.Typed));
  }
}

TEST_F(ProgramNameBox, AFullBoxRefusesCharactersNotTheEditFieldsCommands) {
  struct Row {
    const char* Box;
    const char* Key;  // its line in the save
    // Whether a character typed over the selected text replaces it: the
    // program name's rule; a full password box refuses it, selected or not.
    bool SelectionTakesACharacter;
  } rows[] = {
      {"txtName", "   .MyName      = ", true},
      {"txtSendPass", "   .SendPass    = ", false},
      {"txtAppPass", "   .AppPass     = ", false},
      {"txtBiosPass", "   .BiosPass    = ", false},
  };
  ASSERT_TRUE(Open(frmProject::NewProjectTemplate()));
  QWidget* master = OpenMaster();
  ASSERT_NE(master, nullptr);
  // The passwords shown, so that Ctrl+Z undoes a deletion in them as in
  // the name (a masked box undoes only what was typed).
  auto* show = ui::FormView::FindControl(master, "chkShowPasswords");
  ASSERT_NE(show, nullptr);
  QTest::mouseClick(show, Qt::LeftButton);
  QApplication::processEvents();
  const QString full = "ABCDEFGHIJKLMNOP";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Box);
    auto* box = qobject_cast<QLineEdit*>(ui::FormView::FindControl(master, row.Box));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(box, Qt::LeftButton);
    // Filled to its 16 characters with keys: the name's template text
    // selected with Ctrl+A and typed over.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, full);
    ASSERT_EQ(box->text(), full);
    const std::string saved = std::string(row.Key) + full.toStdString();
    ASSERT_EQ(SavedLine(row.Key), saved);

    // Full with nothing selected: a character is refused.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "Q");
    EXPECT_EQ(box->text(), full);
    // Ctrl+A selects the whole text; a character typed then replaces it
    // in the name and is refused in a password.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), full);
    QTest::keyClicks(box, "Q");
    const QString typed = row.SelectionTakesACharacter ? "Q" : full;
    EXPECT_EQ(box->text(), typed);
    EXPECT_EQ(SavedLine(row.Key), row.Key + typed.toStdString());
    if (row.SelectionTakesACharacter) {
      // Ctrl+Z undoes the replacement, in the box and in the setting.
      QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(box->text(), full);
      EXPECT_EQ(SavedLine(row.Key), saved);
      EXPECT_EQ(master->windowTitle().toStdString(), "QMX710: " + full.toStdString());
    }
    // Ctrl+A and Backspace empty the box; Ctrl+Z gives the text back.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(SavedLine(row.Key), row.Key);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), full);
    EXPECT_EQ(SavedLine(row.Key), saved);
    // Backspace still deletes the last character of the full box.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), full.left(15));
    EXPECT_EQ(SavedLine(row.Key), row.Key + full.left(15).toStdString());
  }
}

}  // namespace
}  // namespace qmx::test
