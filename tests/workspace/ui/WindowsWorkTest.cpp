// The tool's windows worked as a user works them: the project window is
// shown, modules are opened from their icons with a double click, and every
// step goes through the rendered widgets with real mouse and key events
// (QTest), offscreen. Keys are typed where the focus is, so a window that
// gives its first field no focus, or a box that loses its caret, shows here.
// With QMX_SCREENSHOT_DIR set, pictures of the windows are saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "channels/outputs/ui/OutputViews.h"
#include "logic/LogicDiagram.h"
#include "logic/clsBubble.h"
#include "logic/frmBubble.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "logic/ui/LogicDiagramWidget.h"
#include "logic/ui/LogicViews.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "modules/master/frmObjQMX10.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "workspace/frmFind.h"
#include "workspace/ListingViews.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "workspace/frmTextDisplay.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"
#include "ui/GuiEvents.h"
#include "ui/Screenshot.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

template <class T = QWidget>
T* control(QWidget* window, const char* name, int index = -1) {
  return window ? qobject_cast<T*>(FormView::FindControl(window, name, index)) : nullptr;
}

QAction* actionOf(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions)
    if (a->text() == text) return a;
  return nullptr;
}

QStringList textsOf(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions)
    if (a->isVisible()) out << (a->isSeparator() ? QString("-") : a->text());
  return out;
}

// A window manager gives the keyboard back to the window whose menu closed;
// offscreen, the closed menu keeps it (and the window counts as active
// through it), so another window takes it first.
void giveBackKeyboard(QWidget* window) {
  if (QApplication::activeWindow() == window->window()) return;
  QWidget other;
  other.show();
  (void)QTest::qWaitForWindowActive(&other);
  other.hide();
  window->activateWindow();
  (void)QTest::qWaitForWindowActive(window);
}

// Opens a menu of the window's menu bar with the mouse; returns it open.
QMenu* openMenu(QWidget* window, const QString& title) {
  auto* bar = window->findChild<QMenuBar*>();
  if (!bar) return nullptr;
  QAction* top = actionOf(bar->actions(), title);
  if (!top || !top->menu()) return nullptr;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
  if (!QTest::qWaitFor([&] { return top->menu()->isVisible(); }, 2000)) return nullptr;
  return top->menu();
}

// Clicks an item of a window's menu; false when it could not be chosen
// (missing or disabled).
bool choose(QWidget* window, const QString& title, const QString& item) {
  QMenu* menu = openMenu(window, title);
  if (!menu) return false;
  QAction* a = actionOf(menu->actions(), item);
  const bool enabled = a && a->isEnabled();
  if (enabled)
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
  menu->hide();
  QApplication::processEvents();
  giveBackKeyboard(window);
  return enabled;
}

// A double click as the mouse gives it: a click, then the second press.
void doubleClick(QWidget* w, QPoint at) {
  QTest::mouseClick(w, Qt::LeftButton, {}, at);
  QTest::mouseDClick(w, Qt::LeftButton, {}, at);
  QApplication::processEvents();
}

// Types where the keyboard focus is, as a user's keys go.
::testing::AssertionResult typeHere(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return ::testing::AssertionFailure() << "no widget has the focus";
  QTest::keyClicks(focus, text);
  QApplication::processEvents();
  return ::testing::AssertionSuccess();
}

class WindowsWork : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    frmProjectView::Register();
    LogicViews::Register();
    OutputViews::Register();
  }

  void SetUp() override {
    QGuiApplication::clipboard()->clear();
    project = std::make_unique<frmProject>();
    project->HomeFolder = home.path().toStdString();
    project->Form_Load("");
    project->Show(false);
    main = qobject_cast<frmProjectView*>(platform.WindowOf(*project));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    work = main->findChild<WorkAreaWidget*>("WorkArea");
    ASSERT_NE(work, nullptr);
  }

  void TearDown() override {
    for (const auto& entry : project->colIcons)
      if (entry.Window->Visible) entry.Window->Unload(1);
    project.reset();
    QApplication::processEvents();
  }

  int iconOf(const std::string& key) const {
    for (const auto& [i, tag] : project->IconTag)
      if (tag == key && project->Has("IconObj", i) && project->Ctl("IconObj", i).Visible) return i;
    return -1;
  }

  // Double-clicks the icon of a module; returns the window that opens.
  QWidget* open(const std::string& key) {
    const int icon = iconOf(key);
    if (icon < 0) return nullptr;
    doubleClick(work, work->IconRect(icon).center());
    ModuleWindow* w = project->colIcons.Item(key);
    QWidget* window = w ? platform.WindowOf(*w) : nullptr;
    if (window) (void)QTest::qWaitForWindowActive(window);
    return window;
  }

  // Adds a logic sequence from the work area's menu at a point; its key.
  std::string addSequence(QPoint at) {
    const std::string key = "L" + std::to_string(project->WindowCounter);
    qmx::test::WhenMenuShows([](QMenu& menu) {
      if (QAction* a = actionOf(menu.actions(), "Add Logic Sequence")) a->trigger();
    });
    QTest::mouseClick(work, Qt::RightButton, {}, at);
    QApplication::processEvents();
    return key;
  }

  // The top-level window of a form that another window opened.
  QWidget* windowOf(Form& form) { return platform.WindowOf(form); }

  // Opens the saved file's listing from the View menu, which the access
  // word shows: the listing and its window, shown.
  void openSaveFileListing(frmTextDisplay*& listing, QWidget*& window) {
    project->Ctl("Password").SetText("KROVA");
    QApplication::processEvents();
    ASSERT_TRUE(choose(main, "&View", "Current .qmx File"));
    listing = project->Listings->Window("Save File");
    ASSERT_NE(listing, nullptr);
    window = windowOf(*listing);
    ASSERT_TRUE(window && window->isVisible());
  }

  QTemporaryDir home;
  QtPlatform platform;
  std::unique_ptr<frmProject> project;
  frmProjectView* main = nullptr;
  WorkAreaWidget* work = nullptr;
};

// ---- the Always window ------------------------------------------------------

TEST_F(WindowsWork, AlwaysWindowFromItsIconTakesTypedCodeAndHasItsEditMenu) {
  auto* always = dynamic_cast<frmObjAlwaysBubble*>(project->colIcons.Item("Always"));
  ASSERT_NE(always, nullptr);
  QWidget* window = open("Always");
  ASSERT_NE(window, nullptr);
  auto* editor = window->findChild<QPlainTextEdit*>("txtAlwaysEditor");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  // Two thirds of the screen, as the window's first size.
  const QSize screen = QGuiApplication::primaryScreen()->size();
  EXPECT_GE(window->width(), screen.width() / 2);
  EXPECT_GE(window->height(), screen.height() / 2);
  // The box fills the window under the menu bar.
  EXPECT_GE(editor->width(), window->width() - 20);

  // The first keys go into the code.
  ASSERT_TRUE(typeHere("Out1 = 1"));
  EXPECT_EQ(always->AlwaysCode, "Out1 = 1");
  EXPECT_EQ(editor->toPlainText(), "Out1 = 1");
  qmx::test::Screenshot(window, "work_always_window");

  // One Edit menu holding the commands.
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(textsOf(bar->actions()), QStringList{"&Edit"});
  QMenu* edit = openMenu(window, "&Edit");
  ASSERT_NE(edit, nullptr);
  QStringList items = textsOf(edit->actions());
  for (QString& t : items) t = t.section(' ', 0, 0);
  EXPECT_EQ(items, (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "-", "Select"}));
  EXPECT_TRUE(actionOf(edit->actions(), "&Undo                           Ctrl+Z")->isEnabled());
  EXPECT_FALSE(actionOf(edit->actions(), "&Copy                           Ctrl+C")->isEnabled());
  edit->hide();

  // Undo takes the last key back; Select All and Cut empty the box onto
  // the clipboard; Paste puts it back.
  EXPECT_TRUE(choose(window, "&Edit", "&Undo                           Ctrl+Z"));
  EXPECT_EQ(always->AlwaysCode, "Out1 = ");
  EXPECT_TRUE(choose(window, "&Edit", "Select &All                     Ctrl+A"));
  EXPECT_TRUE(choose(window, "&Edit", "Cu&t                              Ctrl+X"));
  EXPECT_EQ(always->AlwaysCode, "");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Out1 = ");
  EXPECT_TRUE(choose(window, "&Edit", "&Paste                          Ctrl+V"));
  EXPECT_EQ(always->AlwaysCode, "Out1 = ");

  // A right press in the code gives the editing pop-up.
  QStringList popup;
  qmx::test::WhenMenuShows([&](QMenu& menu) { popup = textsOf(menu.actions()); });
  QTest::mouseClick(editor->viewport(), Qt::RightButton, {}, QPoint(20, 10));
  EXPECT_EQ(popup, (QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-", "Select &All"}));

  // Closed and opened again: the same size, the code still there.
  const QSize size = window->size();
  window->close();
  QApplication::processEvents();
  EXPECT_FALSE(always->Visible);
  window = open("Always");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size(), size);
  EXPECT_EQ(window->findChild<QPlainTextEdit*>("txtAlwaysEditor")->toPlainText(), "Out1 = ");
}

// A find hit and a compile error deep in a long Always code: the window
// opens coloured, with the hit or the offending statement selected on its
// line, the editor counting each line break before it as two characters.
TEST_F(WindowsWork, AlwaysWindowSelectsAFindHitAndACompileErrorOnTheirLines) {
  auto* always = dynamic_cast<frmObjAlwaysBubble*>(project->colIcons.Item("Always"));
  ASSERT_NE(always, nullptr);
  std::string code = "Dim Count as Uint";
  for (int line = 2; line <= 300; ++line) {
    code += "\r\n";
    code += line == 200   ? "Count = 7 ' the mark"
            : line == 250 ? "Y = 2"
            : line % 2    ? "Count = Count + 1"
                          : "' a note";
  }
  always->AlwaysCode = code;
  const auto lineStart = [&](int line) {
    std::size_t p = 0;
    for (int i = 1; i < line; ++i) p = code.find("\r\n", p) + 2;
    return static_cast<int>(p);
  };
  const auto editorOf = [&] {
    QWidget* w = windowOf(*always);
    return w ? w->findChild<QPlainTextEdit*>("txtAlwaysEditor") : nullptr;
  };

  // Find (Ctrl+F), the text typed, Find clicked, the hit double-clicked.
  giveBackKeyboard(main);
  QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
  QWidget* find = windowOf(project->FindWindow());
  ASSERT_NE(find, nullptr);
  auto* findText = control<QLineEdit>(find, "txtFind");
  auto* findButton = control<QAbstractButton>(find, "cmdFind");
  auto* hits = control<QListWidget>(find, "FindList");
  ASSERT_TRUE(findText && findButton && hits);
  QTest::keyClicks(findText, "count = 7");
  QTest::mouseClick(findButton, Qt::LeftButton);
  ASSERT_EQ(hits->count(), 1);
  const QRect row = hits->visualItemRect(hits->item(0));
  QTest::mouseClick(hits->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(hits->viewport(), Qt::LeftButton, {}, row.center());
  QApplication::processEvents();
  QPlainTextEdit* editor = editorOf();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->textCursor().selectedText(), "Count = 7");
  EXPECT_EQ(editor->textCursor().blockNumber(), 199);
  EXPECT_EQ(always->CodeBox->SelStart(), lineStart(200));
  // The code is coloured: "Dim" in the keyword colour, a note in the
  // comment colour.
  EXPECT_EQ(editor->document()->begin().begin().fragment().charFormat().foreground().color(), QColor(0, 0, 191));
  const QTextBlock note = editor->document()->findBlockByNumber(1);
  EXPECT_EQ(note.begin().fragment().charFormat().foreground().color(), QColor(0, 160, 0));
  project->FindWindow().Unload(1);

  // The make (Ctrl+M) stops at the undefined Y of line 250 and shows the
  // Always window again with that statement and its line break selected.
  project->DialogFileName = (std::filesystem::path(home.path().toStdString()) / "LONG.QMX").string();
  giveBackKeyboard(main);
  QTest::keyClick(main, Qt::Key_M, Qt::ControlModifier);
  QApplication::processEvents();
  editor = editorOf();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->textCursor().selectedText(), QString("Y = 2") + QChar::ParagraphSeparator);
  EXPECT_EQ(editor->textCursor().selectionStart(), lineStart(250) - 249);
  EXPECT_EQ(always->CodeBox->SelStart(), lineStart(250));
  EXPECT_EQ(always->CodeBox->SelLength(), 7);
  EXPECT_EQ(always->CodeBox->SelText(), "Y = 2\r\n");
  qmx::test::Screenshot(editor->window(), "work_always_compile_error");
}

// ---- logic sequences and the bubble editor ----------------------------------

TEST_F(WindowsWork, NewSequenceOpensWithItsNameAndRenamingRenamesItsIcon) {
  const std::string key = addSequence(QPoint(300, 160));
  ModuleWindow* module = project->colIcons.Item(key);
  ASSERT_NE(module, nullptr);
  const std::string name = module->MyName;
  EXPECT_EQ(name, "Logic" + key.substr(1));
  QWidget* window = open(key);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), name);
  auto* box = window->findChild<QLineEdit*>("txtName");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text().toStdString(), name);
  // Large enough for the diagram's corner and its start bubble.
  const QSize screen = QGuiApplication::primaryScreen()->size();
  EXPECT_GE(window->width(), screen.width() / 2);
  EXPECT_GE(window->height(), screen.height() / 2);
  qmx::test::Screenshot(window, "work_new_sequence");

  // Renamed in its name box: title, icon label and its place follow.
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClicks(box, "Pump");
  QApplication::processEvents();
  EXPECT_EQ(window->windowTitle(), "Pump");
  EXPECT_EQ(module->MyName, "Pump");
  const int icon = iconOf(key);
  const Control& label = project->Ctl("IconLbl", icon);
  const Control& pic = project->Ctl("IconObj", icon);
  EXPECT_EQ(label.Caption, "Pump");
  EXPECT_EQ(label.Left + label.Width / 2, pic.Left + pic.Width / 2);
  EXPECT_EQ(work->LabelText(icon), "Pump");
}

TEST_F(WindowsWork, BubbleEditorTakesClicksBetweenItsBoxesAndItsEditMenuWorks) {
  const std::string key = addSequence(QPoint(300, 160));
  QWidget* window = open(key);
  ASSERT_NE(window, nullptr);
  auto* seq = dynamic_cast<frmObjLogicSeq*>(project->colIcons.Item(key));
  ASSERT_NE(seq, nullptr);
  clsBubble& bubble = *seq->ClassPointer->BubbleList.Item("Key0");
  auto* diagram = window->findChild<LogicDiagramWidget*>("WorkArea");
  ASSERT_NE(diagram, nullptr);
  const QPoint centre(static_cast<int>(bubble.Left()) + 24, static_cast<int>(bubble.Top()) + 24);
  doubleClick(diagram, centre);
  ASSERT_NE(bubble.BubForm, nullptr);
  auto& form = *static_cast<frmBubble*>(bubble.BubForm);
  QWidget* editor = windowOf(form);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  auto* entry = editor->findChild<QPlainTextEdit*>("EntryCode");
  auto* repeat = editor->findChild<QPlainTextEdit*>("BubbleCode");
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(repeat, nullptr);

  // Entry, then Repeat, then Entry again: the keys follow each click.
  QTest::mouseClick(entry->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
  ASSERT_TRUE(typeHere("X = 1"));
  QTest::mouseClick(repeat->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
  ASSERT_TRUE(typeHere("Y = 2"));
  QTest::mouseClick(entry->viewport(), Qt::LeftButton, {}, QPoint(200, 8));
  ASSERT_TRUE(typeHere(" + 3"));
  EXPECT_EQ(repeat->toPlainText(), "Y = 2");
  EXPECT_EQ(bubble.BubbleAlwaysCode, "Y = 2");
  EXPECT_EQ(bubble.BubbleEntryCode.substr(0, 9), "X = 1 + 3");
  qmx::test::Screenshot(editor, "work_bubble_editor");

  // The Edit menu acts on the box that has the focus.
  EXPECT_TRUE(choose(editor, "&Edit", "Select &All                     Ctrl+A"));
  EXPECT_TRUE(choose(editor, "&Edit", "&Copy                           Ctrl+C"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().left(9), "X = 1 + 3");
  EXPECT_TRUE(choose(editor, "&Edit", "&Undo                           Ctrl+Z"));

  // ... and on the caption box: Paste replaces its selection.
  auto* caption = control<QLineEdit>(editor, "LabelName");
  ASSERT_NE(caption, nullptr);
  QTest::mouseClick(caption, Qt::LeftButton);
  caption->selectAll();
  QGuiApplication::clipboard()->setText("Start");
  EXPECT_TRUE(choose(editor, "&Edit", "&Paste                          Ctrl+V"));
  EXPECT_EQ(caption->text(), "Start");
  EXPECT_EQ(bubble.BubbleCaption(), "Start");
  EXPECT_EQ(editor->windowTitle(), "Start");
  // Copy from the description box.
  auto* desc = control<QLineEdit>(editor, "BubbleDesc");
  ASSERT_NE(desc, nullptr);
  QTest::mouseClick(desc, Qt::LeftButton);
  QTest::keyClicks(desc, "Idle");
  desc->selectAll();
  EXPECT_TRUE(choose(editor, "&Edit", "&Copy                           Ctrl+C"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Idle");
  editor->close();
  QApplication::processEvents();
}

// ---- the master window and its dialogs ----------------------------------------

TEST_F(WindowsWork, MasterWindowShowsEveryButtonAndGrowsWithItsWindow) {
  QWidget* window = open("QMX710");
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < 8; ++i) {
    QWidget* fx = control(window, "btnIOFx", i);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->isVisible());
    // Not cut by the panel or the window.
    EXPECT_EQ(fx->visibleRegion().boundingRect(), fx->rect()) << "Input/Output Function " << i + 1;
    const QRect inWindow(fx->mapTo(window, QPoint(0, 0)), fx->size());
    EXPECT_TRUE(window->rect().contains(inWindow)) << i;
  }
  qmx::test::Screenshot(window, "work_master_window");
  window->resize(window->width() + 200, window->height() + 200);
  QApplication::processEvents();
  QWidget* last = control(window, "btnIOFx", 7);
  EXPECT_EQ(last->visibleRegion().boundingRect(), last->rect());
}

TEST_F(WindowsWork, DigitalInputDialogOffersTheInputTypeOnlyToTheType707Master) {
  for (int type : {101, 7}) {
    if (type == 7) project->Switch_Project_Type(7);
    QWidget* master = open("QMX710");
    ASSERT_NE(master, nullptr);
    auto* button = control<QAbstractButton>(master, "btnDigIn", 0);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    auto* m = dynamic_cast<frmObjQMX10*>(project->colIcons.Item("QMX710"));
    ASSERT_NE(m, nullptr);
    QWidget* dialog = windowOf(m->DigInputDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QWidget* list = control(dialog, "lstInputSelection");
    ASSERT_NE(list, nullptr);
    const bool wide = type == 7;
    EXPECT_EQ(list->isVisible(), wide) << type;
    EXPECT_EQ(control(dialog, "RPMCal")->isVisible(), wide) << type;
    // 2940 twips wide, or 7800 with the input type.
    EXPECT_LE(dialog->width(), wide ? 530 : 200) << type;
    EXPECT_GE(dialog->width(), wide ? 490 : 180) << type;
    // The name box has the focus: typing renames the input.
    EXPECT_EQ(QApplication::focusWidget(), control(dialog, "txtName")) << type;
    qmx::test::Screenshot(dialog, wide ? "work_digital_dialog_707" : "work_digital_dialog_710");
    ASSERT_TRUE(typeHere("Start"));
    // Tab to the debounce time; Enter takes the number typed there too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(typeHere(type == 7 ? "250" : "120"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible()) << type;
    EXPECT_EQ(m->DigIn(0).MyName, "Start") << type;
    EXPECT_EQ(m->DigIn(0).Debounce, type == 7 ? 250 : 120) << type;
    master->close();
    QApplication::processEvents();
  }
}

TEST_F(WindowsWork, OutputGroupDialogTakesEnterAndEscape) {
  QWidget* master = open("QMX710");
  ASSERT_NE(master, nullptr);
  auto* m = dynamic_cast<frmObjQMX10*>(project->colIcons.Item("QMX710"));
  ASSERT_NE(m, nullptr);
  const auto openGroup = [&]() -> QWidget* {
    QTest::mouseClick(control<QAbstractButton>(master, "btnOutGroup", 0), Qt::LeftButton);
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->objectName() == "frmQMX_OutputGroup_window") return top;
    return nullptr;
  };
  QWidget* dialog = openGroup();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  // The group's name box has the focus, its name selected: typing replaces it.
  EXPECT_EQ(QApplication::focusWidget(), control(dialog, "txtName"));
  ASSERT_TRUE(typeHere("Valve"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(m->OutGroup(0).MyName, "Valve");

  dialog = openGroup();
  ASSERT_NE(dialog, nullptr);
  giveBackKeyboard(dialog);
  EXPECT_EQ(QApplication::focusWidget(), control(dialog, "txtName"));
  ASSERT_TRUE(typeHere("Other"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(m->OutGroup(0).MyName, "Valve");
}

TEST_F(WindowsWork, ProgressWindowTakesEnterAndEscape) {
  frmProgress progress;
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    progress.Progress(40);
    progress.Text("Undefined Variable");
    QWidget* window = windowOf(progress);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, key);
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible()) << key;
    EXPECT_FALSE(progress.Visible) << key;
  }
}

// ---- stacking ------------------------------------------------------------------

TEST_F(WindowsWork, ModuleWindowsAndFindBelongToTheProjectWindowAndComeToTheFront) {
  QWidget* master = open("QMX710");
  ASSERT_NE(master, nullptr);
  // A click on the project window's work area leaves the module window
  // above it: it is a window the project window owns.
  QTest::mouseClick(work, Qt::LeftButton, {}, QPoint(400, 300));
  QApplication::processEvents();
  EXPECT_TRUE(master->isVisible());
  EXPECT_EQ(master->windowType(), Qt::Dialog);
  ASSERT_NE(master->windowHandle(), nullptr);
  EXPECT_EQ(master->windowHandle()->transientParent(), main->windowHandle());

  // Find (Ctrl+F) shows its window owned by the project window, and brings
  // it to the front when it is open already (Ctrl+R after the project
  // window was clicked).
  const auto activeIs = [](QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
  };
  giveBackKeyboard(main);
  ASSERT_TRUE(activeIs(main));
  QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
  QApplication::processEvents();
  QWidget* find = windowOf(project->FindWindow());
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(find->isVisible());
  EXPECT_EQ(find->windowType(), Qt::Dialog);
  EXPECT_EQ(find->windowHandle()->transientParent(), main->windowHandle());
  EXPECT_TRUE(activeIs(find));
  giveBackKeyboard(main);
  ASSERT_TRUE(activeIs(main));
  QTest::keyClick(main, Qt::Key_R, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(activeIs(find));
  project->FindWindow().Unload(1);

  // The About box: a fixed dialog without minimise and maximise buttons.
  QAction* about = main->View()->MenuAction("mnuAbout");
  ASSERT_NE(about, nullptr);
  Qt::WindowFlags flags;
  QSize least, most;
  bool closedByEscape = false;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      ADD_FAILURE() << "no About box";
      return;
    }
    flags = w->windowFlags();
    least = w->minimumSize();
    most = w->maximumSize();
    QTest::keyClick(w, Qt::Key_Escape);
    closedByEscape = !w->isVisible();
    if (!closedByEscape) control<QAbstractButton>(w, "OK")->click();
  });
  about->trigger();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(least, most);
  EXPECT_TRUE(closedByEscape);
}

// ---- Find and Replace ------------------------------------------------------
// Find and Replace closed with Exit opens again empty: no hits, no find
// text and no replacement text.
TEST_F(WindowsWork, FindOpensEmptyAgainAfterExit) {
  auto* always = dynamic_cast<frmObjAlwaysBubble*>(project->colIcons.Item("Always"));
  ASSERT_NE(always, nullptr);
  always->AlwaysCode = "Dim Count As Uint\r\nCount = 7";
  giveBackKeyboard(main);
  QTest::keyClick(main, Qt::Key_R, Qt::ControlModifier);  // Replace All
  QWidget* find = windowOf(project->FindWindow());
  ASSERT_TRUE(find && find->isVisible());
  auto* findText = control<QLineEdit>(find, "txtFind");
  auto* replaceText = control<QLineEdit>(find, "txtReplace");
  auto* hits = control<QListWidget>(find, "FindList");
  ASSERT_TRUE(findText && replaceText && hits);
  QTest::keyClicks(findText, "Count");
  QTest::keyClicks(replaceText, "Total");
  QTest::keyClick(findText, Qt::Key_Return);  // lists the hits, replaces nothing
  ASSERT_EQ(hits->count(), 2);
  QTest::mouseClick(control<QAbstractButton>(find, "Exit"), Qt::LeftButton);
  ASSERT_FALSE(find->isVisible());
  EXPECT_EQ(always->AlwaysCode, "Dim Count As Uint\r\nCount = 7");

  for (Qt::Key key : {Qt::Key_R, Qt::Key_F}) {
    giveBackKeyboard(main);
    QTest::keyClick(main, key, Qt::ControlModifier);
    find = windowOf(project->FindWindow());
    ASSERT_TRUE(find && find->isVisible());
    EXPECT_EQ(control<QLineEdit>(find, "txtFind")->text(), "");
    EXPECT_EQ(control<QLineEdit>(find, "txtReplace")->text(), "");
    EXPECT_EQ(control<QListWidget>(find, "FindList")->count(), 0);
    QTest::mouseClick(control<QAbstractButton>(find, "Exit"), Qt::LeftButton);
  }
}

// ---- the listing windows ---------------------------------------------------
// A listing window's text edits as every code box: Tab puts spaces up to
// the next column of four, Ctrl+Z takes an edit back and Ctrl+Y puts it
// in again.
TEST_F(WindowsWork, ListingTextIsACodeBox) {
  frmTextDisplay* listing = nullptr;
  QWidget* window = nullptr;
  ASSERT_NO_FATAL_FAILURE(openSaveFileListing(listing, window));
  auto* box = control<QPlainTextEdit>(window, "Text1");
  ASSERT_NE(box, nullptr);
  const QString listed = box->toPlainText();
  ASSERT_TRUE(listed.startsWith("Save Format v.3.0\n"));
  EXPECT_EQ(listing->CodeBox->Text(), project->SavFil);

  // The caret after "Sa" of the first line, put there with the keys.
  giveBackKeyboard(window);
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  ASSERT_TRUE(box->hasFocus());
  QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Right);
  QTest::keyClick(box, Qt::Key_Right);
  ASSERT_EQ(listing->CodeBox->SelStart(), 2);
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_TRUE(box->toPlainText().startsWith("Sa  ve Format"));
  EXPECT_TRUE(box->hasFocus());
  QTest::keyClicks(box, "x");
  QTest::keyClicks(box, "y");
  EXPECT_TRUE(box->toPlainText().startsWith("Sa  xyve Format"));
  // Each change is a step of the history, as in every code box.
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(box->toPlainText().startsWith("Sa  xve Format"));
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(box->toPlainText().startsWith("Sa  ve Format"));
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(box->toPlainText().startsWith("Sa  xve Format"));
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(box->toPlainText().startsWith("Sa  xyve Format"));
  EXPECT_TRUE(box->toPlainText().endsWith(listed.mid(2)));
  listing->Unload(1);
}

// A listing window maximised with the title-bar button lays out as when its
// frame is dragged: the text box takes the whole window, and again its
// first size when the window is restored.
TEST_F(WindowsWork, ListingWindowFillsItselfWhenMaximised) {
  frmTextDisplay* listing = nullptr;
  QWidget* window = nullptr;
  ASSERT_NO_FATAL_FAILURE(openSaveFileListing(listing, window));
  auto* box = control(window, "Text1");
  ASSERT_NE(box, nullptr);
  auto* view = window->findChild<FormView*>();
  ASSERT_NE(view, nullptr);
  auto fills = [&](const char* when) {
    QApplication::processEvents();
    EXPECT_EQ(box->geometry(), view->rect()) << when;
    EXPECT_EQ(view->geometry(), window->rect()) << when;
  };
  fills("as it opens");
  const QSize first = window->size();
  window->resize(first + QSize(60, 40));
  (void)QTest::qWaitFor([&] { return window->size() == first + QSize(60, 40); }, 3000);
  fills("dragged larger");
  window->resize(first);
  (void)QTest::qWaitFor([&] { return window->size() == first; }, 3000);
  fills("dragged back");
  window->setWindowState(Qt::WindowMaximized);
  // A window manager maximises a moment later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() > first.width() + 60; }, 3000));
  fills("maximised");
  qmx::test::Screenshot(window, "listing_window_maximised");
  window->setWindowState(Qt::WindowNoState);
  (void)QTest::qWaitFor([&] { return !window->isMaximized(); }, 3000);
  window->resize(first);
  (void)QTest::qWaitFor([&] { return window->size() == first; }, 3000);
  fills("restored");
  qmx::test::Screenshot(window, "listing_window_first_size");
}

}  // namespace
