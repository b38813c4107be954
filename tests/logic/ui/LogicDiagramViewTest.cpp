// The logic windows on screen (offscreen): the diagram window built from the
// records, a double click opening the bubble editor, typed code reaching the
// record when the editor closes, the transition editor, the Always window's
// code box, and a printout to PDF. With QMX_SCREENSHOT_DIR set, pictures of
// the windows are saved there; with QMX_PRINT_PDF, the printouts go there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "PdfText.h"
#include "ui/ComboList.h"
#include "logic/LogicDiagram.h"
#include "logic/LogicPrint.h"
#include "logic/frmBubble.h"
#include "logic/frmBubbleTransition.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "logic/ui/CodeBoxControlWidget.h"
#include "logic/ui/LogicDiagramWidget.h"
#include "logic/ui/LogicViews.h"
#include "base/text/TextConv.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

void screenshot(QWidget* w, const char* name) {
  const char* dir = std::getenv("QMX_SCREENSHOT_DIR");
  if (!dir || !w) return;
  QDir().mkpath(dir);
  w->grab().save(QDir(dir).filePath(QString(name) + ".png"));
}

void mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button);
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A double click with the left button at a point of w, as a user gives it:
// press, release, double click, release.
void doubleClick(QWidget* w, QPointF at) {
  mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
  mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void typeText(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    const int key = ch == QChar(10) ? static_cast<int>(Qt::Key_Return) : static_cast<int>(ch.toUpper().unicode());
    const QString t = ch == '\n' ? QString("\r") : QString(ch);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, t);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, t);
    QApplication::sendEvent(w, &release);
  }
}

template <typename T>
T* findIn(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible())
      if (T* w = top->findChild<T*>(name)) return w;
  return nullptr;
}

QWidget* windowOf(Form& form) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == QString::fromStdString(form.Caption)) return top;
  return nullptr;
}

// A pump sequence of five bubbles in a loop with a branch, conditions and
// descriptions.
void buildPump(frmObjLogicSeq& w) {
  w.Init();
  w.MyName = "Pump";
  w.SyncToRecord();
  LogicDiagram& d = w.Diagram();
  d.Form_Load();
  clsBubbleLogicSeq& seq = *w.ClassPointer;
  clsBubble& idle = *seq.BubbleList.Item("Key0");
  idle.BubbleDesc = "Idle";
  d.Update_BubbleLabel(idle);
  const struct {
    float left, top;
  } places[] = {{380, 140}, {600, 320}, {380, 500}, {160, 320}};
  for (const auto& p : places) d.Add_Bubble(p.left, p.top);
  const char* descs[] = {"Idle", "Filling", "Full", "Draining", "Fault"};
  int i = 0;
  for (const auto& [k, b] : seq.BubbleList) {
    b->BubbleDesc = descs[i++];
    d.Update_BubbleLabel(*b);
  }
  idle.SetLeft(160);
  idle.SetTop(140);
  d.Form_Load();
  const struct {
    const char* from;
    const char* to;
    const char* toB;
    const char* toA;
  } links[] = {{"Key0", "Key1", "Start = 1", ""},
               {"Key1", "Key2", "Level > 90", "Level < 80"},
               {"Key2", "Key3", "Drain = 1", ""},
               {"Key3", "Key0", "Level < 5", ""},
               {"Key4", "Key0", "Reset = 1", "Alarm = 1"}};
  for (const auto& l : links) {
    d.FromBubble = seq.BubbleList.Item(l.from).get();
    d.ToBubble = seq.BubbleList.Item(l.to).get();
    d.Add_Transition();
    d.NewTran->TranBCond = l.toB;
    d.NewTran->TranACond = l.toA;
    d.Draw_Transition(*d.NewTran);
  }
  d.Form_Unload();
}

// Why the closed list does not show its chosen entry whole from its first
// character, or "" when it does: the field holds the entry with the cursor
// before its first character, that character at the field's left edge, and
// the field, taken to the entry's end, has not had to scroll.
std::string NotWhole(QComboBox* list) {
  QLineEdit* edit = list->lineEdit();
  if (!edit) return "no edit field";
  const QString text = edit->text();
  if (text != list->itemText(list->currentIndex()))
    return "shows " + text.toStdString() + " for " + list->currentText().toStdString();
  if (edit->cursorPosition() != 0)
    return "cursor at " + std::to_string(edit->cursorPosition()) + " of " + text.toStdString();
  edit->grab();  // lays the text out in the field as it is drawn
  const int first = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  if (first > 8) return "the first character is drawn at " + std::to_string(first);
  edit->setCursorPosition(static_cast<int>(text.size()));
  edit->grab();
  const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  edit->setCursorPosition(0);
  edit->grab();
  const int need = edit->fontMetrics().horizontalAdvance(text);
  if (end - first < need - 1)
    return "the field scrolls to show the end of " + text.toStdString() + " (" +
           std::to_string(end - first) + " of " + std::to_string(need) + " pixels)";
  return "";
}

class LogicViewTest : public ::testing::Test {
 protected:
  void SetUp() override { LogicViews::Register(); }

  // Shows the sequence's window and double-clicks its diagram at a point;
  // the diagram, or null when the window has none.
  static LogicDiagramWidget* showAndDoubleClick(frmObjLogicSeq& w, QPointF at) {
    w.Show(false);
    QApplication::processEvents();
    auto* work = findIn<LogicDiagramWidget>("WorkArea");
    if (!work) return nullptr;
    doubleClick(work, at);
    QApplication::processEvents();
    return work;
  }

  QtPlatform platform;
};

TEST_F(LogicViewTest, DoubleClickOpensTheBubbleEditorAndTypedCodeReachesTheRecord) {
  frmObjLogicSeq w;
  buildPump(w);
  w.Unload(1);
  w.Show(false);
  QApplication::processEvents();
  auto* work = findIn<LogicDiagramWidget>("WorkArea");
  ASSERT_NE(work, nullptr);
  EXPECT_TRUE(w.Diagram().Loaded);
  EXPECT_EQ(w.Diagram().Bubbles().size(), 5u);
  if (QWidget* win = work->window()) {
    win->resize(860, 720);
    QApplication::processEvents();
    screenshot(win, "logic_diagram");
  }

  // Double click on bubble "2" (its circle at 380, 140).
  const QPointF centre(404, 164);
  doubleClick(work, centre);
  QApplication::processEvents();
  clsBubble& b1 = *w.ClassPointer->BubbleList.Item("Key1");
  ASSERT_NE(b1.BubForm, nullptr);
  auto* repeat = findIn<CodeBoxControlWidget>("BubbleCode");
  ASSERT_NE(repeat, nullptr);
  repeat->setFocus();
  typeText(repeat, "Count = Count + 1\nIf (Count > 10) Then\nOut1 = 1\nEnd If");
  QApplication::processEvents();
  auto* entry = findIn<CodeBoxControlWidget>("EntryCode");
  ASSERT_NE(entry, nullptr);
  entry->setFocus();
  typeText(entry, "Out1 = 0");
  QApplication::processEvents();
  QWidget* editorWindow = repeat->window();
  screenshot(editorWindow, "logic_bubble_editor");
  editorWindow->close();
  QApplication::processEvents();
  EXPECT_EQ(b1.BubForm, nullptr);
  EXPECT_NE(b1.BubbleAlwaysCode.find("Count = Count + 1\r\n"), std::string::npos) << b1.BubbleAlwaysCode;
  EXPECT_NE(b1.BubbleAlwaysCode.find("Out1 = 1"), std::string::npos);
  // An entry box left empty holds a line break, which the typing goes before.
  EXPECT_EQ(b1.BubbleEntryCode.substr(0, 8), "Out1 = 0");

  // The transition editor of the link from "2" to "3".
  LogicDiagram& d = w.Diagram();
  clsBubbleTransition& t = *w.ClassPointer->TranList.Item("Key1");
  const QPointF mid((t.X1 + t.X2) / 2, (t.Y1 + t.Y2) / 2);
  doubleClick(work, mid);
  QApplication::processEvents();
  ASSERT_NE(t.TranForm, nullptr);
  auto& te = *static_cast<frmBubbleTransition*>(t.TranForm);
  EXPECT_EQ(te.Caption, "Transition between 2 and 3");
  te.TranDesc.SetText("Tank level");
  QApplication::processEvents();
  screenshot(windowOf(te), "logic_transition_editor");
  EXPECT_EQ(t.TranDesc, "Tank level");

  // Closing the diagram window closes the editors and keeps the records.
  w.Unload(0);
  QApplication::processEvents();
  EXPECT_EQ(t.TranForm, nullptr);
  EXPECT_FALSE(d.Loaded);
  w.Show(false);
  QApplication::processEvents();
  EXPECT_TRUE(d.Loaded);
  w.Unload(0);
}

// The transition editor's labels at every caption length up to 40: with
// the editor of the transition from "2" to "3" open, the caption of bubble
// "3" is typed key by key in its own editor, in the widest letter and then
// in underscores. After every key each label of the transition editor
// shows its text whole (wrapped onto more lines once it is wider than a
// condition box) inside the window, no control overlaps another (a label
// by its text), and the condition boxes keep their design place as long as
// the label fits left of it.
TEST_F(LogicViewTest, TransitionEditorLabelsShowWholeAtEveryCaptionLength) {
  frmObjLogicSeq w;
  buildPump(w);
  w.Unload(1);
  clsBubbleTransition& t = *w.ClassPointer->TranList.Item("Key1");
  clsBubble& b = *w.ClassPointer->BubbleList.Item("Key2");
  LogicDiagramWidget* work = showAndDoubleClick(w, QPointF((t.X1 + t.X2) / 2, (t.Y1 + t.Y2) / 2));
  ASSERT_NE(work, nullptr);
  ASSERT_NE(t.TranForm, nullptr);
  QWidget* editor = platform.WindowOf(*t.TranForm);
  ASSERT_NE(editor, nullptr);
  doubleClick(work, QPointF(b.Left() + 24, b.Top() + 24));
  QApplication::processEvents();
  ASSERT_NE(b.BubForm, nullptr);
  QWidget* bubbleWindow = platform.WindowOf(*b.BubForm);
  auto* caption = qobject_cast<QLineEdit*>(FormView::FindControl(bubbleWindow, "LabelName"));
  ASSERT_NE(caption, nullptr);
  const int longest = 40;
  // The extent of a label's text as it draws it, wrapped at its width.
  const auto textOf = [](const QLabel* l) {
    return l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1 << 20),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere,
                                         l->text());
  };

  // A control's place in the transition editor's window; a label by the
  // extent of its text.
  const auto placeOf = [editor, &textOf](const char* name) {
    QWidget* c = FormView::FindControl(editor, name);
    if (!c || !c->isVisible()) return QRect();
    QRect r(c->mapTo(editor, QPoint(0, 0)), c->size());
    if (auto* l = qobject_cast<QLabel*>(c)) r.setSize(textOf(l).size());
    return r;
  };
  const char* controls[] = {"Label1", "TranDesc", "ShowDesc", "Cond1lbl", "TranACond",
                            "ShowACond", "Cond2Lbl", "TranBCond", "ShowBCond"};
  for (const QString& letter : {QString("W"), QString("_")}) {
    caption->setFocus();
    caption->selectAll();
    QTest::keyClick(caption, Qt::Key_Delete);
    for (int length = 1; length <= longest; ++length) {
      QTest::keyClicks(caption, letter);
      QApplication::processEvents();
      SCOPED_TRACE(letter.toStdString() + " x " + std::to_string(length));
      ASSERT_EQ(b.BubbleCaption(), std::string(static_cast<std::size_t>(length), letter.toLatin1()[0]));
      auto* label = qobject_cast<QLabel*>(FormView::FindControl(editor, "Cond2Lbl"));
      ASSERT_NE(label, nullptr);
      ASSERT_EQ(label->text(), "Transition to " + QString(length, letter[0]) + " when");
      const QRect inside(QPoint(0, 0), editor->size());
      for (const char* a : controls) {
        const QRect ra = placeOf(a);
        ASSERT_TRUE(ra.isValid()) << a << " is not shown";
        EXPECT_TRUE(inside.contains(ra)) << a << " reaches out of the window: " << ra.x() << "," << ra.y()
                                         << " " << ra.width() << "x" << ra.height() << " in "
                                         << inside.width() << "x" << inside.height();
        for (const char* other : controls)
          if (std::string(a) < other) {
            EXPECT_FALSE(ra.intersects(placeOf(other))) << a << " overlaps " << other;
          }
      }
      // The label whole: its widget holds its text, each line a whole line
      // high (an underscore below the baseline shows).
      for (const char* name : {"Cond1lbl", "Cond2Lbl"}) {
        auto* l = qobject_cast<QLabel*>(FormView::FindControl(editor, name));
        EXPECT_GE(l->width(), textOf(l).width()) << name << " is cut";
        EXPECT_GE(l->height(), textOf(l).height()) << name << " is cut below";
        EXPECT_GE(l->height(), l->fontMetrics().height()) << name << " is cut below";
      }
      // Where the label fits left of the design place, the boxes stand there.
      const int labels = std::max(placeOf("Cond1lbl").width(), placeOf("Cond2Lbl").width());
      if (labels + 11 <= 1680 / 15) {
        EXPECT_EQ(placeOf("TranBCond").x(), 1680 / 15);
        EXPECT_EQ(placeOf("ShowBCond").x(), 6120 / 15);
      }
    }
  }
  screenshot(editor, "transition_editor_longest_caption");
  w.Unload(0);
}

TEST_F(LogicViewTest, DeletingABubbleWithItsEditorOpenIsSafe) {
  frmObjLogicSeq w;
  buildPump(w);
  const QPointF centre(624, 344);  // bubble "3"
  auto* work = showAndDoubleClick(w, centre);
  ASSERT_NE(work, nullptr);
  ASSERT_NE(w.ClassPointer->BubbleList.Item("Key2")->BubForm, nullptr);
  work->setFocus();
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(work, &del);
  QApplication::processEvents();
  EXPECT_FALSE(w.ClassPointer->BubbleList.Contains("Key2"));
  w.Unload(0);
}

TEST_F(LogicViewTest, ListingAndDiagramPrintToPdf) {
  frmObjLogicSeq w;
  buildPump(w);
  clsBubble& b1 = *w.ClassPointer->BubbleList.Item("Key1");
  b1.BubbleEntryCode = "Out1 = 1";
  b1.BubbleAlwaysCode = "Count = Count + 1\r\nIf (Count > 10) Then\r\n    Out2 = 1\r\nEnd If";
  const char* shots = std::getenv("QMX_SCREENSHOT_DIR");
  const QString dir = shots ? QString(shots) : QDir::tempPath();
  QDir().mkpath(dir);
  const QString listing = QDir(dir).filePath("logic_listing.pdf");
  const QString diagram = QDir(dir).filePath("logic_diagram.pdf");
  QFile::remove(listing);
  QFile::remove(diagram);
  platform.PdfOutput = listing.toStdString();
  w.Data_Print();
  platform.PdfOutput = diagram.toStdString();
  w.Diagram_Print();
  platform.PdfOutput.clear();

  // The listing: the heading (no master: no program name), then the
  // sequence's listing line for line.
  const std::vector<std::string> listed = test::PdfPages(listing.toStdString());
  ASSERT_EQ(listed.size(), 1u);
  std::vector<std::string> expected{"Program Name: Logic Sequence: Pump"};
  for (const auto& l : test::PdfLines(LogicPrint::Listing(*w.ClassPointer))) expected.push_back(l);
  EXPECT_EQ(test::PdfLines(listed[0]), expected);
  EXPECT_NE(std::find(expected.begin(), expected.end(), "Count = Count + 1"), expected.end());
  EXPECT_NE(std::find(expected.begin(), expected.end(), "Goto Bubble (2) When (Start = 1)"),
            expected.end());
  // The diagram: the heading, every bubble's caption and description, each
  // condition under the caption of the bubble it leads to.
  const std::vector<std::string> drawn = test::PdfPages(diagram.toStdString());
  ASSERT_EQ(drawn.size(), 1u);
  std::string text;
  for (const auto& l : test::PdfLines(drawn[0])) text += " " + l + " ";
  EXPECT_EQ(test::PdfLines(drawn[0])[0], "Program Name: Logic Sequence: Pump");
  for (const char* t : {" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", "(S) Idle", "Filling", "Full",
                        "Draining", "Fault", "2: Start = 1", "3: Level > 90", "2: Level < 80",
                        "4: Drain = 1", "1: Level < 5", "1: Reset = 1", "5: Alarm = 1"})
    EXPECT_NE(text.find(t), std::string::npos) << t;
}

// The ".CurrentBubble" string-form list, closed, shows the chosen entry
// whole from its first character: each entry as the window opens with it,
// an entry the user picks with the keys, and the entry shown again after
// typing into the list's field.
TEST_F(LogicViewTest, CurrentBubbleListShowsTheChosenEntryWhole) {
  frmObjLogicSeq w;
  buildPump(w);
  w.Unload(1);
  clsBubbleLogicSeq& seq = *w.ClassPointer;
  seq.CurrentBubbleEnable = 1;
  for (int16_t type = 0; type < 8; ++type) {
    seq.CurrentBubbleStringType = type;
    w.Show(false);
    QApplication::processEvents();
    auto* list = findIn<QComboBox>("cmbCurrentBubbleStringType");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentIndex(), type);
    EXPECT_EQ(NotWhole(list), "") << "entry " << type;
    w.Unload(0);
    QApplication::processEvents();
  }

  seq.CurrentBubbleStringType = 1;
  w.Show(false);
  QApplication::processEvents();
  auto* list = findIn<QComboBox>("cmbCurrentBubbleStringType");
  ASSERT_NE(list, nullptr);
  list->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(list->window()));
  QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
  test::OpenedList opened;
  ASSERT_NO_FATAL_FAILURE(test::EnterOnTheNextEntryOfTheOpenedList(list, opened));
  EXPECT_EQ(seq.CurrentBubbleStringType, 2);
  EXPECT_EQ(list->currentText(), "\"Caption, Description\"");
  EXPECT_EQ(NotWhole(list), "");
  QTest::keyClick(list->lineEdit(), Qt::Key_End);
  QTest::keyClicks(list->lineEdit(), "xyz");
  QApplication::processEvents();
  EXPECT_EQ(seq.CurrentBubbleStringType, 2);
  EXPECT_EQ(NotWhole(list), "");
  screenshot(list->window(), "logic_current_bubble_list");
  w.Unload(0);
}

// The bubble editor's "Visible" check box has its caption left of its box,
// and a click on the box ticks it and shows the description on the diagram.
TEST_F(LogicViewTest, BubbleEditorShowsTheVisibleCaptionLeftOfItsBox) {
  frmObjLogicSeq w;
  buildPump(w);
  clsBubble& b1 = *w.ClassPointer->BubbleList.Item("Key1");
  b1.ShowDesc = 0;
  const QPointF centre(404, 164);  // bubble "2"
  auto* work = showAndDoubleClick(w, centre);
  ASSERT_NE(work, nullptr);
  ASSERT_NE(b1.BubForm, nullptr);
  auto* check = findIn<QCheckBox>("ShowDesc");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->text(), "Visible");
  QStyleOptionButton opt;
  opt.initFrom(check);
  opt.text = check->text();
  const QRect indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, check);
  const QRect caption = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
  EXPECT_GE(indicator.left(), caption.left() + check->fontMetrics().horizontalAdvance(check->text()));
  QTest::mouseClick(check, Qt::LeftButton, {}, indicator.center());
  EXPECT_EQ(b1.ShowDesc, 1);
  EXPECT_TRUE(check->isChecked());
  screenshot(check->window(), "logic_bubble_editor_visible");
  w.Unload(0);
}

TEST_F(LogicViewTest, AlwaysWindowCodeBoxEditsTheAlwaysCode) {
  frmObjAlwaysBubble always;
  always.Init();
  always.AlwaysCode = "Dim Count as Uint\r\nCount = Count + 1";
  always.Form_Load();
  always.Show(false);
  QApplication::processEvents();
  auto* box = findIn<CodeBoxControlWidget>("txtAlwaysEditor");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toPlainText(), "Dim Count as Uint\nCount = Count + 1");
  box->setFocus();
  box->moveCursor(QTextCursor::End);
  typeText(box, "\nOut1 = 1");
  QApplication::processEvents();
  EXPECT_EQ(always.AlwaysCode, "Dim Count as Uint\r\nCount = Count + 1\r\nOut1 = 1");
  screenshot(box->window(), "logic_always_window");
  always.Unload(0);
}

// Lines of logic code: declarations, IF blocks, strings and comments.
std::string manyLines(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) {
    if (i > 0) t += "\r\n";
    switch (i % 4) {
      case 0: t += "If (Level" + std::to_string(i) + " > 1) Then"; break;
      case 1: t += "    Msg = \"END " + std::to_string(i) + "\" ' say it"; break;
      case 2: t += "' line " + std::to_string(i); break;
      default: t += "End If"; break;
    }
  }
  return t;
}

// The colour the editor draws the character at document position pos in
// (0xBBGGRR).
uint32_t drawnColour(const QPlainTextEdit& view, int pos) {
  const QTextBlock b = view.document()->findBlock(pos);
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (pos < f.position() || pos >= f.position() + f.length()) continue;
    if (!f.charFormat().hasProperty(QTextFormat::ForegroundBrush)) return 0;
    const QColor c = f.charFormat().foreground().color();
    return static_cast<uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
  }
  return 0xFFFFFFFF;
}

// Pasted line i of manyLines (from the editor's line first): "If" and
// "Then" of an IF line, the string and the comment of a Msg line, a comment
// line, in their colours.
void expectPastedColours(const QPlainTextEdit& view, int first, int lines) {
  for (int i : {0, 1, 2, lines - 4, lines - 3}) {
    const QTextBlock b = view.document()->findBlockByNumber(first + i);
    const int p = b.position();
    const QString text = b.text();
    if (i % 4 == 0) {
      ASSERT_TRUE(text.startsWith("If (Level")) << text.toStdString();
      EXPECT_EQ(drawnColour(view, p), 0xBF0000u) << i;                       // keyword
      EXPECT_EQ(drawnColour(view, p + 4), 0u) << i;                          // Level
      EXPECT_EQ(drawnColour(view, p + text.indexOf("Then")), 0xBF0000u) << i;
    } else if (i % 4 == 1) {
      ASSERT_TRUE(text.startsWith("    Msg = \"END")) << text.toStdString();
      EXPECT_EQ(drawnColour(view, p + 4), 0u) << i;                          // Msg
      EXPECT_EQ(drawnColour(view, p + 11), 191u) << i;                       // END inside the string
      EXPECT_EQ(drawnColour(view, p + text.indexOf('\'')), 0xA000u) << i;    // the comment
    } else if (i % 4 == 2) {
      EXPECT_EQ(drawnColour(view, p + 3), 0xA000u) << i;
    }
  }
}

TEST_F(LogicViewTest, CtrlVOfManyLinesInTheAlwaysWindowReachesTheCodeColouredInOneUndoStep) {
  frmObjAlwaysBubble always;
  always.Init();
  always.AlwaysCode = "Dim Count as Uint\r\nCount = Count + 1";
  always.init_queue();
  always.Form_Load();
  always.Show(false);
  QApplication::processEvents();
  auto* box = findIn<CodeBoxControlWidget>("txtAlwaysEditor");
  ASSERT_NE(box, nullptr);
  const std::string pasted = manyLines(3000);
  QGuiApplication::clipboard()->setText(QString::fromStdString(TextConv::CrLfToLf(pasted)));
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  const std::string before = "Dim Count as Uint\r\nCount = Count + 1\r\n";
  EXPECT_EQ(always.AlwaysCode, before + pasted);
  expectPastedColours(*box, 2, 3000);
  screenshot(box->window(), "logic_always_window_pasted");
  // One Ctrl+Z takes the paste back out of the code; Ctrl+Y puts it back.
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(always.AlwaysCode, before);
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(always.AlwaysCode, before + pasted);
  always.Unload(0);
  QApplication::processEvents();
  EXPECT_EQ(always.AlwaysCode, before + pasted);
}

TEST_F(LogicViewTest, CtrlVOfManyLinesInTheBubbleEditorReachesTheBubbleAtOnce) {
  frmObjLogicSeq w;
  buildPump(w);
  w.Unload(1);
  auto* work = showAndDoubleClick(w, QPointF(404, 164));  // bubble "2"
  ASSERT_NE(work, nullptr);
  clsBubble& b1 = *w.ClassPointer->BubbleList.Item("Key1");
  ASSERT_NE(b1.BubForm, nullptr);
  auto* repeat = findIn<CodeBoxControlWidget>("BubbleCode");
  auto* entry = findIn<CodeBoxControlWidget>("EntryCode");
  ASSERT_NE(repeat, nullptr);
  ASSERT_NE(entry, nullptr);
  const std::string entryBefore = b1.BubbleEntryCode;
  repeat->setFocus();
  QTest::keyClicks(repeat, "Out1 = 0");
  QTest::keyClick(repeat, Qt::Key_Return);
  const std::string pasted = manyLines(3000);
  QGuiApplication::clipboard()->setText(QString::fromStdString(TextConv::CrLfToLf(pasted)));
  QTest::keyClick(repeat, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  // The record holds the paste while the box still has the focus.
  EXPECT_TRUE(repeat->hasFocus());
  EXPECT_EQ(b1.BubbleAlwaysCode, "Out1 = 0\r\n" + pasted);
  EXPECT_EQ(b1.BubbleEntryCode, entryBefore);
  expectPastedColours(*repeat, 1, 3000);
  // The sequence's saved section holds the pasted code.
  const std::string saved = w.Data_Save();
  EXPECT_NE(saved.find("End If\r\n"), std::string::npos);
  EXPECT_NE(saved.find("' line 2998"), std::string::npos);
  screenshot(repeat->window(), "logic_bubble_editor_pasted");
  QTest::keyClick(repeat, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(b1.BubbleAlwaysCode, "Out1 = 0\r\n");

  // Into the entry code box too.
  entry->setFocus();
  QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(b1.BubbleEntryCode, pasted + entryBefore);
  EXPECT_EQ(b1.BubbleAlwaysCode, "Out1 = 0\r\n");
  expectPastedColours(*entry, 0, 3000);
  repeat->window()->close();
  QApplication::processEvents();
  EXPECT_EQ(b1.BubForm, nullptr);
  EXPECT_EQ(b1.BubbleEntryCode, pasted + entryBefore);
  w.Unload(0);
}

}  // namespace
