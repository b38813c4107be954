// The project window's File menu driven with the mouse and the keyboard on
// the rendered windows (offscreen): the print selection printing a whole
// project into one PDF whose pages are read back, the printer selection box
// whose choice serves the next print, Load Mem File reading an image into
// the master, the progress window following the load of a project file, and
// the notice of a file's unknown sections standing on the screen.
// With QMX_SCREENSHOT_DIR set, pictures of the windows and the PDFs are kept
// there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "../../modules/master/MasterTestSupport.h"
#include "PdfText.h"
#include "ui/GuiEvents.h"
#include "ui/ShownProject.h"
#include "base/forms/RecordingPrinter.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "image/MemImage.h"
#include "logic/LogicPrint.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "modules/master/frmObjQMX10.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmPrint.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "workspace/ui/frmProjectView.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The folder for files a person may want to look at: QMX_SCREENSHOT_DIR when
// set, else the test's temporary folder.
QString keepDir(const QTemporaryDir& temp) {
  const char* dir = std::getenv("QMX_SCREENSHOT_DIR");
  if (!dir) return temp.path();
  QDir().mkpath(dir);
  return dir;
}

void screenshot(QWidget* w, const char* name) {
  const char* dir = std::getenv("QMX_SCREENSHOT_DIR");
  if (!dir || !w) return;
  QDir().mkpath(dir);
  w->grab().save(QDir(dir).filePath(QString(name) + ".png"));
}

// Waits (running events) until done says so or about five seconds passed.
bool waitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 250 && !done(); ++i) QTest::qWait(20);
  return done();
}

using qmx::test::WhenModal;

void clickMenu(frmProjectView* main, const std::string& top, const std::string& item) {
  test::ClickMenu(main, top, item);
}

QAbstractButton* button(QWidget* window, const char* name) {
  return qobject_cast<QAbstractButton*>(FormView::FindControl(window, name));
}

// Clicks a widget: a button in its middle, a check box or option button on
// its box (which takes clicks only over the box and the caption).
void click(QWidget* w) {
  ASSERT_NE(w, nullptr);
  const bool boxed = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
  QTest::mouseClick(w, Qt::LeftButton, {},
                    boxed ? QPoint(8, w->height() / 2) : w->rect().center());
}

// The button of a dialog's button box with the given role.
QPushButton* boxButton(QWidget* dialog, QDialogButtonBox::ButtonRole role) {
  for (auto* box : dialog->findChildren<QDialogButtonBox*>())
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == role) return qobject_cast<QPushButton*>(b);
  return nullptr;
}

// The texts a printout draws, as a PDF's text shows them: blanks and tabs
// between words made one blank, ends trimmed, empty lines left out.
std::vector<std::string> shown(const std::vector<std::string>& texts) {
  std::string joined;
  for (const auto& t : texts) joined += t + "\n";
  return test::PdfLines(joined);
}

// A page's lines as PdfLines gives them, joined by line feeds.
std::string collapsed(const std::string& page) {
  std::string out;
  for (const auto& l : test::PdfLines(page)) out += l + "\n";
  return out;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A project window over a copy of the print fixture (a master, the Always
// window and the logic sequence "Hoist"), shown with its menus.
class ProjectWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frmProjectView::Register();
    project.HomeFolder = temp.path().toStdString();
    project.ProgramFolder = project.HomeFolder + "/program";
  }
  void TearDown() override { project.Hide(); }
  void Open(const std::string& commandLine) {
    project.Form_Load(commandLine);
    project.Show(false);
    main = qobject_cast<frmProjectView*>(platform.WindowOf(project));
    ASSERT_NE(main, nullptr);
  }
  std::string Fixture() {
    const std::string path = temp.path().toStdString() + "/print_selection.qmx";
    writeFile(path, readFile(std::string(QMX_FIXTURES_DIR) + "/projects/print_selection.qmx"));
    return path;
  }
  frmObjQMX10& Master() { return dynamic_cast<frmObjQMX10&>(*project.Doc().Master()); }

  QTemporaryDir temp;
  QtPlatform platform;
  frmProject project;
  frmProjectView* main = nullptr;
  QObject watches;  // the dialog watches of the test
};

TEST_F(ProjectWindowTest, PrintSelectionPrintsEverySheetIntoOnePdf) {
  Open(Fixture());
  ASSERT_EQ(project.colIcons.Count(), 3u);
  clickMenu(main, "mnuFile", "mnuPrint");
  frmPrint& print = project.PrintWindow();
  ASSERT_TRUE(print.Visible);
  QWidget* dialog = platform.WindowOf(print);
  ASSERT_NE(dialog, nullptr);
  const std::vector<std::string> captions = {
      "QMX710: Pump_Line_v2, Data", "QMX710: Pump_Line_v2, Diagram", "Always Bubble: Program",
      "Bubble: Hoist, Program", "Bubble: Hoist, Program Diagram"};
  for (int n = 1; n <= 5; ++n) {
    auto* box = qobject_cast<QCheckBox*>(FormView::FindControl(dialog, "Check1", n));
    ASSERT_NE(box, nullptr) << n;
    EXPECT_EQ(box->text().toStdString(), captions[n - 1]);
    EXPECT_FALSE(box->isChecked());
  }
  click(button(dialog, "SelAll"));
  for (int n = 1; n <= 5; ++n)
    EXPECT_TRUE(qobject_cast<QCheckBox*>(FormView::FindControl(dialog, "Check1", n))->isChecked());
  screenshot(dialog, "print_selection");

  const QString pdf = QDir(keepDir(temp)).filePath("print_selection.pdf");
  QFile::remove(pdf);
  platform.PdfOutput = pdf.toStdString();
  click(button(dialog, "Print"));
  platform.PdfOutput.clear();
  EXPECT_FALSE(print.Visible);

  // Every sheet, in list order, one after another in the one file.
  const std::vector<std::string> pages = test::PdfPages(pdf.toStdString());
  ASSERT_EQ(pages.size(), 6u) << test::PdfInfo(pdf.toStdString());
  std::vector<std::vector<std::string>> page;
  for (const auto& p : pages) page.push_back(test::PdfLines(p));

  // 1: the master's channel sheet, line for line as drawn.
  RecordingPrinter channels;
  Master().Print_Channel_Sheet(channels);
  EXPECT_EQ(page[0], shown(channels.Texts));
  EXPECT_EQ(page[0][0], "Program Name: Pump_Line_v2 QMX710:");
  EXPECT_EQ(page[0][1], "Digital Inputs: DeBounce Polarity Toggle");
  EXPECT_EQ(page[0][2], "1: Start_Btn 0 High No");
  EXPECT_TRUE(has(page[0], "Output Groups:"));
  // 2: its transfer functions: the heading, the one named function.
  EXPECT_EQ(page[1][0], "Program Name: Pump_Line_v2 QMX710: Input/Output Functions:");
  EXPECT_TRUE(has(page[1], "1: Lift_Curve"));
  EXPECT_TRUE(has(page[1], "1. (0, 0) 2. (20, 20)"));
  EXPECT_TRUE(has(page[1], "7. (80, 80) 8. (100, 100)"));
  // 3: its pinout sheet.
  for (const char* t : {"Pump_Line_v2", "QMX710 Connector Pinouts", "front of the QMX710",
                        "30 PIN Metri-Pak (P1)", "F1 Dig1 Start_Btn", "A3 PWM1 Boom"})
    EXPECT_NE(collapsed(pages[2]).find(t), std::string::npos) << t;
  // Every word of every sheet stands whole on its page: the sheets print in
  // the faces they name, as wide as they were laid out.
  const std::vector<test::PdfPageWords> words = test::PdfWords(pdf.toStdString());
  ASSERT_EQ(words.size(), pages.size());
  for (std::size_t n = 0; n < words.size(); ++n)
    for (const auto& w : words[n].Words)
      EXPECT_TRUE(w.XMin >= 0 && w.YMin >= 0 && w.XMax <= words[n].Width &&
                  w.YMax <= words[n].Height)
          << "page " << n + 1 << ": \"" << w.Text << "\" at " << w.XMin << ".." << w.XMax;
  // 4: the Always code.
  EXPECT_EQ(page[3], (std::vector<std::string>{"Program Name: Pump_Line_v2 Always Bubble:",
                                               "Begin Always Code", "DIM Cycles AS UINT",
                                               "Cycles = Cycles + 1", "End Always Code"}));
  // 5: the sequence's listing.
  auto* hoist = dynamic_cast<frmObjLogicSeq*>(&project.colIcons.At(2));
  ASSERT_NE(hoist, nullptr);
  std::vector<std::string> listing{"Program Name: Pump_Line_v2 Logic Sequence: Hoist"};
  for (const auto& l : shown({LogicPrint::Listing(*hoist->ClassPointer)})) listing.push_back(l);
  EXPECT_EQ(page[4], listing);
  EXPECT_TRUE(has(page[4], "Goto Bubble (Lift) When (Start_Btn = 1)"));
  // 6: its diagram: heading, bubbles, descriptions and conditions.
  EXPECT_EQ(page[5][0], "Program Name: Pump_Line_v2 Logic Sequence: Hoist");
  const std::string diagram = collapsed(pages[5]);
  for (const char* t : {"Idle", "Lift", "(S) Waiting", "Raising", "Idle: Start_Btn = 0",
                        "Lift: Start_Btn = 1"})
    EXPECT_NE(diagram.find(t), std::string::npos) << t;
}

// Every sheet that the print selection offers for a project holding every
// module kind, its data sheets and its pinout and diagram sheets, printed in
// one run in each project type: every word stands whole on its page.
TEST_F(ProjectWindowTest, EverySheetOfEveryModuleKindStaysInsideItsPage) {
  const std::string path = temp.path().toStdString() + "/all_kinds.qmx";
  writeFile(path, readFile(std::string(QMX_FIXTURES_DIR) + "/projects/all_kinds.qmx"));
  Open(path);
  ASSERT_GE(project.colIcons.Count(), 20u);
  for (ProjectType type : {ProjectType::Qmx710, ProjectType::Qmx707, ProjectType::Qmx10}) {
    const std::string code = std::to_string(static_cast<int>(type));
    project.Doc().Type = type;
    clickMenu(main, "mnuFile", "mnuPrint");
    frmPrint& print = project.PrintWindow();
    ASSERT_TRUE(print.Visible) << code;
    QWidget* dialog = platform.WindowOf(print);
    ASSERT_NE(dialog, nullptr);
    click(button(dialog, "SelAll"));
    std::vector<std::string> sheets;
    for (int n = 1; n <= static_cast<int>(print.Entries.size()); ++n) {
      EXPECT_EQ(print.Ctl("Check1", n).Value(), 1) << code << ": " << n;
      sheets.push_back(print.Ctl("Check1", n).Caption);
    }
    for (const char* sheet : {"QMX 21: ", "QMX722: ", "QMX725: ", "QMX741: ", "QMX745: ", "QMX 50: "})
      EXPECT_TRUE(std::any_of(sheets.begin(), sheets.end(),
                              [&](const std::string& s) { return s.rfind(sheet, 0) == 0 && s.find("Diagram") != std::string::npos; }))
          << code << ": no diagram sheet of " << sheet;
    const QString pdf = QDir(keepDir(temp)).filePath(QString::fromStdString("all_kinds_" + code + ".pdf"));
    QFile::remove(pdf);
    platform.PdfOutput = pdf.toStdString();
    click(button(dialog, "Print"));
    platform.PdfOutput.clear();
    ASSERT_FALSE(print.Visible) << code;
    const std::vector<test::PdfPageWords> words = test::PdfWords(pdf.toStdString());
    ASSERT_GE(words.size(), sheets.size()) << code;
    for (std::size_t n = 0; n < words.size(); ++n)
      for (const auto& w : words[n].Words)
        EXPECT_TRUE(w.XMin >= 0 && w.YMin >= 0 && w.XMax <= words[n].Width && w.YMax <= words[n].Height)
            << code << ", page " << n + 1 << ": \"" << w.Text << "\" at " << w.XMin << ".." << w.XMax
            << ", " << w.YMin << ".." << w.YMax;
  }
}

TEST_F(ProjectWindowTest, PrinterSelectChoiceServesTheNextPrint) {
  Open(Fixture());
  clickMenu(main, "mnuFile", "mnuPrint");
  QWidget* dialog = platform.WindowOf(project.PrintWindow());
  ASSERT_NE(dialog, nullptr);

  // Printer Select: the PDF printer, a file name and a landscape page.
  const QString chosen = QDir(keepDir(temp)).filePath("printer_select.pdf");
  QFile::remove(chosen);
  std::string title;
  bool selected = false;
  WhenModal<QPrintDialog>(&watches, [&](QPrintDialog* d) {
    title = d->windowTitle().toStdString();
    auto* name = d->findChild<QLineEdit*>("filename");
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, chosen);
    WhenModal<QDialog>(
        &watches,
        [](QDialog* properties) {
          click(properties->findChild<QRadioButton*>("landscape"));
          click(boxButton(properties, QDialogButtonBox::AcceptRole));
        },
        "QPrintPropertiesDialog");
    click(d->findChild<QPushButton*>("properties"));
    screenshot(d, "printer_select");
    click(boxButton(d, QDialogButtonBox::AcceptRole));
    selected = true;
  });
  click(button(dialog, "Command1"));
  ASSERT_TRUE(selected);
  EXPECT_EQ(title, "Printer Select");
  EXPECT_FALSE(QFile::exists(chosen));  // choosing prints nothing

  // Print: the print dialog is asked once, showing the choice.
  click(button(dialog, "SelAll"));
  int dialogs = 0;
  std::string proposed;
  std::function<void(QPrintDialog*)> accept = [&](QPrintDialog* d) {
    ++dialogs;
    proposed = d->findChild<QLineEdit*>("filename")->text().toStdString();
    click(boxButton(d, QDialogButtonBox::AcceptRole));
    WhenModal<QPrintDialog>(&watches, accept);  // a second dialog would be counted
  };
  WhenModal<QPrintDialog>(&watches, accept);
  click(button(dialog, "Print"));
  QTest::qWait(100);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(proposed, chosen.toStdString());

  // Every sheet went to the file chosen, on landscape pages.
  const std::string info = test::PdfInfo(chosen.toStdString());
  EXPECT_NE(info.find("Pages:           6"), std::string::npos) << info;
  const auto size = info.find("Page size:");
  ASSERT_NE(size, std::string::npos) << info;
  double w = 0, h = 0;
  std::istringstream(info.substr(size + 10)) >> w;
  std::istringstream(info.substr(info.find(" x ", size) + 3)) >> h;
  EXPECT_GT(w, h) << info;
  const auto pages = test::PdfPages(chosen.toStdString());
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_EQ(test::PdfLines(pages[3])[0], "Program Name: Pump_Line_v2 Always Bubble:");
}

TEST_F(ProjectWindowTest, LoadMemFileReadsAnImageIntoTheMaster) {
  // The image of a master whose channels carry other names.
  int16_t counter = 0;
  LoadResult source = ProjectLoader::Load(frmProject::NewProjectTemplate(), true, counter);
  ASSERT_EQ(source.Status, LoadStatus::Loaded);
  auto& from = dynamic_cast<frmObjQMX10&>(*source.Doc->Master());
  from.DigIn(0).MyName = "Imported";
  from.OutGroup(1).MyName = "Lifter";
  MemImage mem = MemImage::Start(544);
  std::string hdr;
  for (int pass : {1, 2}) test::RunPass(from, mem, hdr, pass);
  const std::string image = temp.path().toStdString() + "/job.MEM";
  writeFile(image, mem.Bytes());

  // The print fixture's project, in the image's folder, where the box opens.
  Open(Fixture());
  EXPECT_EQ(Master().DigIn(0).MyName, "Start_Btn");
  std::string filters, folder;
  WhenModal<QFileDialog>(&watches, [&](QFileDialog* d) {
    filters = d->nameFilters().join("|").toStdString();
    folder = d->directory().path().toStdString();
    // The second file type, then the file's name.
    auto* types = d->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    QTest::keyClick(types, Qt::Key_Down);
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "job.MEM");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    if (d->isVisible()) d->reject();  // never left open for the next test
  });
  clickMenu(main, "mnuFile", "mnuFileLoadMemFile");
  ASSERT_TRUE(waitFor([&] { return Master().DigIn(0).MyName == "Imported"; }));
  EXPECT_NE(filters.find("Import Mem files (*.IMF"), std::string::npos) << filters;
  EXPECT_EQ(folder, temp.path().toStdString());
  EXPECT_EQ(Master().OutGroup(1).MyName, "Lifter");
  EXPECT_EQ(Master().Ctl("btnDigIn", 0).Caption, "1: Imported");
  EXPECT_TRUE(project.Doc().Changed());  // the import is an edit to save

  // Cancel changes nothing.
  Master().DigIn(0).MyName = "Mine";
  WhenModal<QFileDialog>(&watches, [](QFileDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
  clickMenu(main, "mnuFile", "mnuFileLoadMemFile");
  QTest::qWait(100);
  EXPECT_EQ(Master().DigIn(0).MyName, "Mine");
}

TEST_F(ProjectWindowTest, TheNoticeOfAThousandUnknownSectionsStaysOnTheScreenAndItsOKClosesIt) {
  // The new project and a thousand sections of a kind this tool does not
  // know, as a newer tool writes them; the notice names every one with
  // its line.
  std::string text = frmProject::NewProjectTemplate();
  int line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  std::string named;
  for (int i = 1; i <= 1000; ++i, line += 4) {
    const std::string name = "Extra" + std::to_string(i);
    text += "Begin " + name + "\r\n   .Size = " + std::to_string(i) + "\r\nEnd " + name + "\r\n\r\n";
    named += (i == 1 ? "" : i == 1000 ? " and " : ", ") + ("\"Begin " + name + "\" (line " + std::to_string(line) + ")");
  }
  const std::string notice = "This version of the tool does not know the sections " + named +
                             " of the project file; the project is made without them, and the next save keeps"
                             " them as read.";
  const std::string path = temp.path().toStdString() + "/EXTRAS.QMX";
  writeFile(path, text);
  // A project of the same folder open, where the Open box looks.
  Open(Fixture());

  // File Open, the file's name typed into its box.
  WhenModal<QFileDialog>(&watches, [&](QFileDialog* d) {
    auto* name = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // In the file's folder (the box opens in the working folder).
    d->setDirectory(temp.path());
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, "EXTRAS.QMX");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    if (d->isVisible()) d->reject();
  });
  // The notice: whole, on the screen, its text read with the keyboard (Page
  // Down scrolls it, Ctrl+A and Ctrl+C copy it whole), its OK button where
  // the mouse finds it; a click there closes it.
  bool noticed = false;
  WhenModal<QMessageBox>(&watches, [&](QMessageBox* box) {
    noticed = true;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_EQ(box->text().toStdString(), notice);
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box->frameGeometry()))
        << box->frameGeometry().height() << " on " << screen.height();
    screenshot(box, "unknown_sections_notice");
    if (auto* view = box->findChild<QTextEdit*>()) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(box));
      QTest::keyClick(box->windowHandle(), Qt::Key_PageDown);
      EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->pageStep());
      QApplication::clipboard()->clear();
      QTest::keyClick(box->windowHandle(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
      EXPECT_EQ(QApplication::clipboard()->text().toStdString(), notice);
    } else {
      ADD_FAILURE() << "the notice's text is in no text view";
    }
    test::ClickButtonOnScreen(box, QMessageBox::Ok);
  });
  clickMenu(main, "mnuFile", "mnuFileOpen");
  ASSERT_TRUE(waitFor([&] { return noticed && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(project.ProjectFileName, path);
}

TEST_F(ProjectWindowTest, LoadingAFileMovesTheProgressWindow) {
  // A project file of some thousands of lines: the print fixture with sixty
  // more copies of its logic sequence.
  std::string text = readFile(Fixture());
  const std::string sequence = text.substr(text.find("Begin LogicSeq"));
  for (int i = 0; i < 60; ++i) text += sequence;
  const std::string path = temp.path().toStdString() + "/big.qmx";
  writeFile(path, text);

  Open("");
  frmProgress& progress = frmProgress::Instance();
  progress.Show(false);
  QWidget* window = platform.WindowOf(progress);
  ASSERT_NE(window, nullptr);
  auto* bar = qobject_cast<QProgressBar*>(FormView::FindControl(window, "ProgressBar1"));
  auto* reason = qobject_cast<QLabel*>(FormView::FindControl(window, "Reason"));
  ASSERT_TRUE(bar && reason);
  progress.Hide();
  // What the window shows each time the progress changes (the view is told
  // first).
  std::vector<std::pair<std::string, int>> seen;
  const int subscription = progress.Subscribe([&] {
    const std::pair<std::string, int> now{reason->text().trimmed().toStdString(), bar->value()};
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  });
  project.DialogFileName = path;
  std::string mode = "All";
  project.Load_Project_File(mode);
  progress.Unsubscribe(subscription);
  ASSERT_EQ(project.colIcons.Count(), 63u);

  auto values = [&](const std::string& stage) {
    std::vector<int> v;
    for (const auto& [r, value] : seen)
      if (r == stage) v.push_back(value);
    return v;
  };
  // The text being split, then its sections being read, each climbing.
  const std::vector<int> loading = values("Loading Project File");
  const std::vector<int> reading = values("Initializing Project");
  ASSERT_GE(loading.size(), 5u);
  ASSERT_GE(reading.size(), 10u);
  EXPECT_TRUE(std::is_sorted(loading.begin(), loading.end()));
  EXPECT_TRUE(std::is_sorted(reading.begin(), reading.end()));
  EXPECT_GT(loading.back(), 80);
  EXPECT_GT(reading.back(), 80);
  EXPECT_LT(std::max(loading.back(), reading.back()), 100);
  // It ends full, and is hidden once the icons are made.
  EXPECT_EQ(reason->text().trimmed(), "Project Initialized");
  EXPECT_EQ(bar->value(), 100);
  EXPECT_FALSE(progress.Visible);
}

}  // namespace
