#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <string>
#include <vector>

#include "../WholeCopyHistory.h"
#include "base/controls/CodeColoring.h"
#include "base/controls/ctlCodeBox.h"
#include "base/forms/ControlHelpers.h"
#include "base/forms/Form.h"
#include "base/text/TextConv.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/ctlCodeBoxView.h"
#include "base/ui/ctlTextInputView.h"

using namespace qmx;

// The system font library keeps a few allocations to the end of the process;
// they are not this program's leaks.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

namespace qmx {

// A rich text in a failure message: its text, then its colours as letters
// (. plain, K keyword, S string, C comment, | and / the line breaks).
void PrintTo(const RichText& r, std::ostream* os) {
  std::string letters;
  for (std::size_t i = 0; i < r.text.size(); ++i) {
    const char c = r.text[i];
    const uint32_t k = i < r.colors.size() ? r.colors[i] : 0xFFFFFFFF;
    letters += c == '\r' ? '|' : c == '\n' ? '/' : k == 0 ? '.' : k == kKeywordColor ? 'K' : k == kStringColor ? 'S' : k == kCommentColor ? 'C' : '?';
  }
  *os << ::testing::PrintToString(r.text) << " coloured " << letters;
}

}  // namespace qmx

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own statics are gone by the time static objects die.
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

void sendKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

void typeText(QWidget* w, const std::string& s) {
  for (char ch : s) {
    if (ch == '\r') {
      sendKey(w, Qt::Key_Return, Qt::NoModifier, "\r");
      continue;
    }
    QChar c = QChar::fromLatin1(ch);
    int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
    Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    sendKey(w, key, mods, QString(c));
  }
}

TEST(ControlsView, NameBoxFiltersTypingAndCountsSelections) {
  app();
  Form form("frmName");
  Control& box = form.Add(ControlKind::NameBox, "txtName");
  std::vector<std::string> changes;
  form.On("txtName_Change", [&](EventArgs&) { changes.push_back(box.Text()); });
  ui::ctlTextInputView view([&box] { return &box; });
  view.setObjectName("txtName");
  view.show();

  typeText(&view, " Tank-1 x");
  EXPECT_EQ(box.Text(), "Tank1 x");
  EXPECT_EQ(view.text(), "Tank1 x");
  EXPECT_EQ(box.SelStart, 7);
  EXPECT_EQ(changes.front(), "");  // the leading space went at once

  typeText(&view, "abcdefghijkl");
  EXPECT_EQ(box.Text(), "Tank1 xabcdefghi");  // 16 characters at most

  sendKey(&view, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(box.SelStart, 0);
  EXPECT_EQ(box.SelLength, 16);
  typeText(&view, "Z");
  EXPECT_EQ(box.Text(), "Z");
  EXPECT_EQ(view.text(), "Z");

  sendKey(&view, Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(box.Text(), "");

  box.SetText("  Pump");
  view.SyncFromModel();
  EXPECT_EQ(view.text(), "Pump");
  HighLightText(box);
  view.SyncFromModel();
  EXPECT_EQ(view.selectedText(), "Pump");
}

TEST(ControlsView, CodeBoxCountsLineBreaksAsTwo) {
  app();
  ctlCodeBox box;
  ctlCodeBoxView view(box);
  view.setObjectName("RTB");
  view.resize(400, 200);
  view.show();

  typeText(&view, "if a then\rend if");
  EXPECT_EQ(box.Text(), "if a then\r\nend if");
  EXPECT_EQ(box.SelStart(), 17);
  EXPECT_EQ(box.SelLength(), 0);
  // Enter recoloured the line it ended.
  RichText rich = view.GetRichText();
  ASSERT_EQ(rich.text, "if a then\r\nend if");
  EXPECT_EQ(rich.colors[0], kKeywordColor);
  EXPECT_EQ(rich.colors[3], kPlainColor);
  EXPECT_EQ(rich.colors[5], kKeywordColor);

  sendKey(&view, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(box.SelStart(), 11);
  EXPECT_EQ(box.SelLength(), 6);
  EXPECT_EQ(box.SelText(), "end if");

  sendKey(&view, Qt::Key_End);
  sendKey(&view, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(box.SelStart(), 6);
  EXPECT_EQ(box.SelLength(), 11);
  EXPECT_EQ(box.SelText(), "hen\r\nend if");

  // Tab over two lines indents both and keeps them selected.
  sendKey(&view, Qt::Key_Tab, Qt::NoModifier, "\t");
  EXPECT_EQ(box.Text(), "    if a then\r\n    end if");
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 25);
  EXPECT_EQ(view.toPlainText(), "    if a then\n    end if");

  // Positions set through the editor land in the widget.
  box.SetSelStart(19);
  EXPECT_EQ(view.textCursor().position(), 18);
  box.SetSelLength(6);
  EXPECT_EQ(view.textCursor().selectedText(), "end if");

  // Ctrl+Z undoes one line's indent; Ctrl+Y redoes it.
  sendKey(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), "    if a then\r\nend if");
  sendKey(&view, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), "    if a then\r\n    end if");

  // Shift+Tab at column 4 of the second line removes the four spaces.
  box.SetSelStart(19);
  sendKey(&view, Qt::Key_Backtab, Qt::ShiftModifier, "\t");
  EXPECT_EQ(box.Text(), "    if a then\r\nend if");
  EXPECT_EQ(box.SelStart(), 15);
}

// The code box takes Tab as text: a Tab pressed in it indents and reaches
// its key handlers. The Tab that brought the focus into it from the box
// before belongs to that move: its release, which lands in the code box,
// reaches none of them.
TEST(ControlsView, CodeBoxTakesItsOwnTabsButNotTheReleaseOfTheTabThatBroughtTheFocus) {
  app();
  ctlCodeBox box;  // outlives the window, whose editor shows it
  QWidget window;
  auto* before = new QLineEdit(&window);
  auto* view = new ctlCodeBoxView(box, &window);
  view->setGeometry(0, 40, 400, 200);
  window.resize(400, 260);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  std::vector<std::string> keys;
  box.KeyDown = [&keys](int16_t& code, int16_t&) { keys.push_back("down " + std::to_string(code)); };
  box.KeyUp = [&keys](int16_t& code, int16_t&) { keys.push_back("up " + std::to_string(code)); };
  before->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  // As a window system delivers them: each event to the focus of its time.
  QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), view);
  EXPECT_EQ(keys, std::vector<std::string>{});
  EXPECT_EQ(box.Text(), "");
  QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), view);
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys[0], "down 9");
  EXPECT_EQ(keys[1], "up 9");
  EXPECT_EQ(box.Text(), "    ");
}

TEST(ControlsView, CodeBoxStateOutlivesItsView) {
  app();
  ctlCodeBox box;
  box.SetText("IF X\r\nY");
  box.colorize();
  {
    ctlCodeBoxView view(box);
    EXPECT_EQ(view.toPlainText(), "IF X\nY");
    box.SetSelStart(6);
    typeText(&view, "Z");
  }
  EXPECT_EQ(box.Text(), "IF X\r\nZY");
  EXPECT_EQ(box.SelStart(), 7);
  EXPECT_EQ(box.Area().GetRichText().colors[0], kKeywordColor);
  box.undo();
  EXPECT_EQ(box.Text(), "IF X\r\nZY");  // the first change after colorize cannot be undone
}

// ---- the code editor's widget on longer texts --------------------------------

// What the widget's document holds, read from its blocks and their
// formats: each line's characters with their foreground colours, the breaks
// as CR LF of colour 0.
RichText shownRich(const QPlainTextEdit& view) {
  RichText out;
  for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
    if (b.blockNumber() > 0) {
      out.text += "\r\n";
      out.colors.insert(out.colors.end(), 2, 0);
    }
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QColor c = f.charFormat().foreground().color();
      const uint32_t bgr = f.charFormat().hasProperty(QTextFormat::ForegroundBrush)
                               ? static_cast<uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16))
                               : 0;
      out.text += f.text().toLatin1().toStdString();
      out.colors.insert(out.colors.end(), static_cast<std::size_t>(f.length()), bgr);
    }
  }
  return out;
}

// The colours of each line as letters: . plain, K keyword, S string, C comment.
std::vector<std::string> letterLines(const RichText& rich) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < rich.text.size(); ++i) {
    if (rich.text[i] == '\r') {
      lines.emplace_back();
      ++i;
      continue;
    }
    const uint32_t c = rich.colors[i];
    lines.back() += c == kKeywordColor ? 'K' : c == kStringColor ? 'S' : c == kCommentColor ? 'C' : c == 0 ? '.' : '?';
  }
  return lines;
}

// The text of lines lines, each with a keyword, a string or a comment.
std::string longCode(int lines) {
  std::string t;
  for (int i = 0; i < lines; ++i) {
    if (i > 0) t += "\r\n";
    switch (i % 4) {
      case 0: t += "If (N" + std::to_string(i) + " > 1) Then"; break;
      case 1: t += "    Msg = \"IF " + std::to_string(i) + "\" ' say it"; break;
      case 2: t += "' line " + std::to_string(i); break;
      default: t += "End If"; break;
    }
  }
  return t;
}

struct ShownCodeBox {
  explicit ShownCodeBox(const std::string& text) {
    box.SetText(text);
    view.resize(500, 300);
    view.show();
    (void)QTest::qWaitForWindowExposed(&view);
    box.colorize();
    // As the Always window does: the coloured text is the first step of the
    // history, which undo can return to.
    box.queue()->qndex = box.queue()->qhead;
    box.add();
  }
  // The editor's text and colours are those the widget shows.
  ::testing::AssertionResult Consistent() {
    const RichText shown = shownRich(view);
    const RichText kept = view.GetRichText();
    if (box.Text() != shown.text) return ::testing::AssertionFailure() << "text: " << box.Text();
    if (kept.text != shown.text) return ::testing::AssertionFailure() << "kept text: " << kept.text;
    if (kept.colors != shown.colors) return ::testing::AssertionFailure() << "kept colours differ";
    if (box.Area().TextLength() != static_cast<int>(shown.text.size()))
      return ::testing::AssertionFailure() << "length " << box.Area().TextLength();
    for (int i = 0; i <= static_cast<int>(shown.text.size()); ++i) {
      const char want = i < static_cast<int>(shown.text.size()) ? shown.text[static_cast<std::size_t>(i)] : '\0';
      if (box.Area().CharAt(i) != want) return ::testing::AssertionFailure() << "character at " << i;
    }
    return ::testing::AssertionSuccess();
  }
  QApplication& application = app();  // before the widget
  ctlCodeBox box;
  ctlCodeBoxView view{box};
};

using test::WholeCopyHistory;

// What the editor shows and tracks: its text and colours as the widget's
// document holds them, its caret and its line tracking.
WholeCopyHistory::Snapshot shownState(const QPlainTextEdit& view, const ctlCodeBox& box) {
  return {shownRich(view), box.SelStart(), box.last_line_start, box.last_line_end, box.last_line_edited,
          box.clear_current_line};
}

// Ctrl with key on the editor's widget, and what it shows as the release
// of key finds it, the command done (the release of Ctrl then moves the
// line tracking on).
WholeCopyHistory::Snapshot ctrlKey(ctlCodeBoxView& view, ctlCodeBox& box, Qt::Key key) {
  WholeCopyHistory::Snapshot done;
  box.KeyUp = [&](int16_t& code, int16_t&) {
    if (code == key) done = shownState(view, box);
  };
  QTest::keyClick(&view, key, Qt::ControlModifier);
  box.KeyUp = nullptr;
  return done;
}

TEST(ControlsView, CodeBoxShowsTheColoursOfItsText) {
  ShownCodeBox shown(
      "Dim Count as Uint\r\n"
      "' a comment with IF inside\r\n"
      "If (Count > 10) Then\r\n"
      "    Msg = \"END IF it's\" ' note\r\n"
      "ELSEIF x\r\n"
      "End If");
  EXPECT_EQ(letterLines(shownRich(shown.view)), (std::vector<std::string>{
                                                    "KKK.......KK.KKKK",
                                                    "CCCCCCCCCCCCCCCCCCCCCCCCCC",
                                                    "KK..............KKKK",
                                                    "..........SSSSSSSSSSCCCCCCCCCC",
                                                    "KKKKKK..",
                                                    "KKK.KK",
                                                }));
  EXPECT_TRUE(shown.Consistent());

  // Over many lines the widget shows the colours of the rules, line for line.
  const std::string code = longCode(400);
  ShownCodeBox many(code);
  const RichText rules(code, ApplyColorSpans(code, std::vector<uint32_t>(code.size(), kPlainColor)));
  EXPECT_EQ(letterLines(shownRich(many.view)), letterLines(NormaliseRichText(rules)));
  EXPECT_TRUE(many.Consistent());
}

TEST(ControlsView, CodeBoxPositionsCountEachBreakAsTwoDeepIntoTheText) {
  const std::string code = longCode(300);
  ShownCodeBox shown(code);
  // A model position and the document position it names: every line before
  // it adds one.
  const auto lineStart = [&](int line) {
    std::size_t p = 0;
    for (int i = 0; i < line; ++i) p = code.find("\r\n", p) + 2;
    return static_cast<int>(p);
  };
  const int end = static_cast<int>(code.size());
  struct Case {
    int start, length;
    int docStart, docEnd;  // the widget's selection
    int selLength;         // as the editor reads it back
  } cases[] = {
      {0, 0, 0, 0, 0},
      {lineStart(1), 3, lineStart(1) - 1, lineStart(1) + 2, 3},
      {lineStart(250), 6, lineStart(250) - 250, lineStart(250) - 250 + 6, 6},
      // A selection over two lines holds one break.
      {lineStart(250), lineStart(252) - lineStart(250), lineStart(250) - 250, lineStart(252) - 252,
       lineStart(252) - lineStart(250)},
      // An end between the CR and the LF of a break takes the whole break.
      {lineStart(251) - 2, 1, lineStart(251) - 2 - 250, lineStart(251) - 251, 2},
      {lineStart(299), 6, lineStart(299) - 299, lineStart(299) - 299 + 6, 6},
      {end, 0, end - 299, end - 299, 0},
  };
  for (const Case& c : cases) {
    shown.box.SetSelStart(c.start);
    shown.box.SetSelLength(c.length);
    const QTextCursor cur = shown.view.textCursor();
    EXPECT_EQ(cur.selectionStart(), c.docStart) << c.start;
    EXPECT_EQ(cur.selectionEnd(), c.docEnd) << c.start;
    EXPECT_EQ(shown.box.SelStart(), c.start);
    EXPECT_EQ(shown.box.SelLength(), c.selLength) << c.start;
    EXPECT_EQ(shown.box.SelText(), code.substr(static_cast<std::size_t>(c.start), static_cast<std::size_t>(c.selLength)));
  }
  // A selection made in the widget reads back in the editor's positions.
  QTextCursor cur(shown.view.document()->findBlockByNumber(200));
  cur.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
  shown.view.setTextCursor(cur);
  EXPECT_EQ(shown.box.SelStart(), lineStart(200));
  EXPECT_EQ(shown.box.SelLength(), lineStart(202) - lineStart(200));
  const RichText sel = shown.box.SelRichText();
  const RichText all = shown.view.GetRichText();
  EXPECT_EQ(sel.text, all.text.substr(static_cast<std::size_t>(lineStart(200)), sel.text.size()));
  EXPECT_EQ(sel.colors, std::vector<uint32_t>(all.colors.begin() + lineStart(200),
                                               all.colors.begin() + lineStart(200) + static_cast<long>(sel.colors.size())));
}

// The stretch the undo history reads between any two positions, also
// between the CR and the LF of a break, is that stretch of the editor's
// text with its colours.
TEST(ControlsView, CodeBoxRichRangeIsTheStretchBetweenAnyTwoPositions) {
  ShownCodeBox shown("If X Then\r\n\r\n  Y = \"s\" ' c\r\nEnd If");
  const RichText all = shown.view.GetRichText();
  ASSERT_EQ(all, shownRich(shown.view));
  const int len = static_cast<int>(all.text.size());
  for (int from = 0; from <= len; ++from) {
    for (int to = from; to <= len; ++to) {
      EXPECT_EQ(shown.view.RichRange(from, to),
                RichStretch(all, static_cast<std::size_t>(from), static_cast<std::size_t>(to)))
          << from << " to " << to;
    }
  }
}

TEST(ControlsView, CodeBoxTypingUndoAndRedoWithKeysOnALongText) {
  ui::QtPlatform platform;
  ShownCodeBox shown(longCode(200));
  ctlCodeBox& box = shown.box;
  ctlCodeBoxView& view = shown.view;
  view.setFocus();
  const std::string start = box.Text();
  const RichText coloured = shownRich(view);

  // Line 120 is "If (N120 > 1) Then": a keyword typed at its end goes plain
  // with the line, and comes back coloured when Down leaves it.
  box.SetSelStart(static_cast<int32_t>(start.find("If (N120 > 1) Then") + 18));
  QTest::keyClicks(&view, " Or X");
  EXPECT_EQ(letterLines(shownRich(view))[120], std::string(23, '.'));
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(letterLines(shownRich(view))[120], "KK............KKKK.KK..");
  EXPECT_TRUE(shown.Consistent());
  const std::string typed = box.Text();
  EXPECT_NE(typed.find("If (N120 > 1) Then Or X\r\n"), std::string::npos);

  // Enter splits a line, Backspace at a line's start joins it again, Delete
  // at a line's end joins the next one.
  QTest::keyClick(&view, Qt::Key_Home);
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_TRUE(shown.Consistent());
  QTest::keyClick(&view, Qt::Key_Backspace);
  EXPECT_EQ(box.Text(), typed);
  QTest::keyClick(&view, Qt::Key_End);
  QTest::keyClick(&view, Qt::Key_Delete);
  EXPECT_TRUE(shown.Consistent());
  const std::string joined = box.Text();
  EXPECT_EQ(joined.size(), typed.size() - 2);

  // Pasting two lines at the start of a line colours both.
  QTest::keyClick(&view, Qt::Key_Down);
  QTest::keyClick(&view, Qt::Key_Home);
  QGuiApplication::clipboard()->setText("Dim A as Uint\nDim B as Timer\n");
  QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
  const std::string pasted = box.Text();
  const std::size_t at = pasted.find("Dim A as Uint\r\nDim B as Timer\r\n");
  ASSERT_NE(at, std::string::npos);
  const int line = static_cast<int>(std::count(pasted.begin(), pasted.begin() + static_cast<long>(at), '\n'));
  EXPECT_EQ(letterLines(shownRich(view))[static_cast<std::size_t>(line)], "KKK...KK.KKKK");
  EXPECT_EQ(letterLines(shownRich(view))[static_cast<std::size_t>(line + 1)], "KKK...KK.KKKKK");
  EXPECT_TRUE(shown.Consistent());

  // Ctrl+Z steps back through the paste, the join and the typing, with the
  // colours each step had; Ctrl+Y goes forward again.
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), joined);
  EXPECT_TRUE(shown.Consistent());
  while (box.canundo()) QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), start);
  EXPECT_EQ(shownRich(view), coloured);
  EXPECT_TRUE(shown.Consistent());
  QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_NE(box.Text(), start);
  while (box.canredo()) QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), pasted);
  EXPECT_TRUE(shown.Consistent());
}

TEST(ControlsView, CodeBoxUndoKeepsTheViewWhereItWas) {
  ShownCodeBox shown(longCode(400));
  QPlainTextEdit& view = shown.view;
  const std::string start = shown.box.Text();
  const auto line300 = static_cast<int32_t>(start.find("If (N300 > 1) Then"));
  shown.box.SetSelStart(line300);
  const auto topLine = [&] { return view.cursorForPosition(QPoint(4, 4)).blockNumber(); };
  // The line typed on stands in the middle of the view.
  view.verticalScrollBar()->setValue(293);
  const int top = topLine();
  ASSERT_EQ(top, 293);
  QTest::keyClicks(&view, "XY");
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(shown.box.Text().substr(static_cast<std::size_t>(line300), 20), "XIf (N300 > 1) Then\r");
  EXPECT_EQ(shown.box.SelStart(), line300 + 1);
  EXPECT_EQ(topLine(), top);
}

// The colour of the document character at pos as the widget draws it
// (0xBBGGRR; a character with no colour of its own is plain).
uint32_t drawnColour(const QPlainTextEdit& view, int docPos) {
  const QTextBlock b = view.document()->findBlock(docPos);
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (docPos < f.position() || docPos >= f.position() + f.length()) continue;
    if (!f.charFormat().hasProperty(QTextFormat::ForegroundBrush)) return 0;
    const QColor c = f.charFormat().foreground().color();
    return static_cast<uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
  }
  return 0xFFFFFFFF;
}

// The colours the rules give each line of text coloured alone, as the
// editor colours a pasted line.
std::vector<std::string> lineByLineLetters(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t end = text.find("\r\n", from);
    const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from) + "\r\n";
    const RichText r(line, ApplyColorSpans(line, std::vector<uint32_t>(line.size(), kPlainColor)));
    out.push_back(letterLines(NormaliseRichText(r)).front());
    if (end == std::string::npos) break;
    from = end + 2;
  }
  return out;
}

TEST(ControlsView, CodeBoxCtrlVOfManyLinesColoursThemInOneUndoStep) {
  ui::QtPlatform platform;
  // Pasted lines: keywords, strings, comments, a string left open on its
  // line and closed on the next, and empty lines.
  std::string pasted = longCode(600) + "\r\nMsg = \"open\r\nstill\" ' x\r\n\r\nDim Z as Timer\r\n";
  const int pastedLines = 604;
  struct Run {
    ShownCodeBox shown{longCode(40)};
    long changes = 0;
  };
  // The same paste with a host listening to key-downs, which colours the
  // lines one after the other, for comparison.
  Run run, stepwise;
  stepwise.shown.box.KeyDown = [](int16_t&, int16_t&) {};
  QGuiApplication::clipboard()->setText(QString::fromLatin1(TextConv::CrLfToLf(pasted)));
  const std::string start = run.shown.box.Text();
  const RichText coloured = shownRich(run.shown.view);
  const auto at = static_cast<int32_t>(start.find("' line 22"));
  for (Run* r : {&run, &stepwise}) {
    r->shown.box.change = [r] { ++r->changes; };
    r->shown.view.setFocus();
    r->shown.box.SetSelStart(at);
    QTest::keyClick(&r->shown.view, Qt::Key_V, Qt::ControlModifier);
  }
  ctlCodeBox& box = run.shown.box;
  QPlainTextEdit& view = run.shown.view;
  const std::string expected = start.substr(0, static_cast<std::size_t>(at)) + pasted + start.substr(static_cast<std::size_t>(at));
  ASSERT_EQ(box.Text(), expected);
  EXPECT_EQ(box.SelStart(), at + static_cast<int32_t>(pasted.size()));
  EXPECT_EQ(box.SelLength(), 0);
  // Every pasted line shows the colours of the rules applied to it alone.
  const std::vector<std::string> shownLines = letterLines(shownRich(view));
  const std::vector<std::string> want = lineByLineLetters(pasted);
  for (int i = 0; i < pastedLines; ++i)
    EXPECT_EQ(shownLines[static_cast<std::size_t>(22 + i)], want[static_cast<std::size_t>(i)]) << "pasted line " << i;
  EXPECT_EQ(shownLines[22 + 600], "......SSSSS");  // the open string stops at its line's end
  EXPECT_EQ(shownLines[22 + 601], ".....SSCCC");
  // A few characters' exact colours: "If" of pasted line 300, the string and
  // the comment of line 301, plain text between.
  const int line300 = view.document()->findBlockByNumber(22 + 300).position();
  const int line301 = view.document()->findBlockByNumber(22 + 301).position();
  EXPECT_EQ(view.document()->findBlockByNumber(22 + 300).text(), "If (N300 > 1) Then");
  EXPECT_EQ(view.document()->findBlockByNumber(22 + 301).text(), "    Msg = \"IF 301\" ' say it");
  EXPECT_EQ(drawnColour(view, line300), 0xBF0000u);       // I: keyword, blue 191
  EXPECT_EQ(drawnColour(view, line300 + 4), 0u);          // N: plain
  EXPECT_EQ(drawnColour(view, line300 + 14), 0xBF0000u);  // Then
  EXPECT_EQ(drawnColour(view, line301 + 10), 191u);       // the opening quote: string, red 191
  EXPECT_EQ(drawnColour(view, line301 + 12), 191u);       // the IF inside the string
  EXPECT_EQ(drawnColour(view, line301 + 19), 0xA000u);    // the apostrophe: comment, green 160
  EXPECT_EQ(drawnColour(view, line301 + 4), 0u);          // Msg
  // The lines around the paste keep their colours.
  const std::vector<std::string> before = letterLines(coloured);
  EXPECT_EQ(std::vector<std::string>(shownLines.begin(), shownLines.begin() + 22),
            std::vector<std::string>(before.begin(), before.begin() + 22));
  EXPECT_TRUE(run.shown.Consistent());

  // Coloured at once or line by line: the same colours, the same changes
  // (the paste, then one for every pasted line coloured again: all but the
  // empty one).
  EXPECT_EQ(shownRich(view), shownRich(stepwise.shown.view));
  EXPECT_EQ(run.changes, 1 + pastedLines - 1);
  EXPECT_EQ(stepwise.changes, run.changes);
  EXPECT_EQ(box.last_line_start, stepwise.shown.box.last_line_start);
  EXPECT_EQ(box.last_line_end, stepwise.shown.box.last_line_end);
  EXPECT_TRUE(box.last_line_edited);

  // One Ctrl+Z takes the whole paste back, colours and all; Ctrl+Y puts it
  // back.
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), start);
  EXPECT_EQ(shownRich(view), coloured);
  EXPECT_FALSE(box.canundo());
  QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), expected);
  EXPECT_TRUE(run.shown.Consistent());
}

// A paste's lines are coloured as they go in; stepping back to the paste
// with undo, or forward to it with redo, shows them as coloured then, and
// the caret and line tracking as they were once the paste was done.
TEST(ControlsView, CodeBoxUndoAndRedoOfAPasteShowItsLinesColoured) {
  ui::QtPlatform platform;
  ShownCodeBox shown(longCode(40));
  ctlCodeBox& box = shown.box;
  ctlCodeBoxView& view = shown.view;
  view.setFocus();
  const std::string start = box.Text();
  const RichText coloured = shownRich(view);
  // The caret after the comment of line 1: a widget's paste takes the
  // colour before the caret, here the comment's.
  const auto at = static_cast<int32_t>(start.find("say it") + 6);
  box.SetSelStart(at);
  QGuiApplication::clipboard()->setText("\nDim A as Uint\nIf (A > 2) Then\n    A = 0 ' \"x\"\nEnd If");
  const WholeCopyHistory::Snapshot pasteDone = ctrlKey(view, box, Qt::Key_V);
  EXPECT_TRUE(pasteDone.edited);
  const std::string pasted = box.Text();
  const RichText afterPaste = shownRich(view);
  ASSERT_EQ(letterLines(afterPaste)[2], "KKK...KK.KKKK");
  ASSERT_EQ(letterLines(afterPaste)[3], "KK.........KKKK");
  ASSERT_EQ(letterLines(afterPaste)[4], "..........CCCCC");

  // A character typed on line 30, then undone: the paste as it was.
  box.SetSelStart(static_cast<int32_t>(pasted.find("' line 30") + 2));
  QTest::keyClick(&view, Qt::Key_Q);
  EXPECT_EQ(ctrlKey(view, box, Qt::Key_Z), pasteDone);
  EXPECT_EQ(box.Text(), pasted);
  EXPECT_TRUE(shown.Consistent());

  // Back before the paste, and forward to it again.
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), start);
  EXPECT_EQ(shownRich(view), coloured);
  EXPECT_EQ(ctrlKey(view, box, Qt::Key_Y), pasteDone);
  EXPECT_TRUE(shown.Consistent());

  // The host's Paste (the Edit menu) sets SelText: the same.
  box.SetSelStart(static_cast<int32_t>(box.Text().find("' line 38")));
  box.SetSelText("Const K = 3\r\nDim S as String \"a\"\r\n");
  const RichText afterMenuPaste = shownRich(view);
  EXPECT_EQ(letterLines(afterMenuPaste)[42], "KKKKK......");
  EXPECT_EQ(letterLines(afterMenuPaste)[43], "KKK...KK.KKKKKK.SSS");
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(shownRich(view), afterMenuPaste);
  EXPECT_TRUE(shown.Consistent());
}

// Keys typed on the rendered editor until its history of 500 snapshots has
// wrapped, then Ctrl+Z back through all of it and Ctrl+Y forward again:
// each step shows exactly the text, colours, caret and line tracking of the
// snapshot the change took, as a history of whole copies would.
TEST(ControlsView, CodeBoxUndoAndRedoWithKeysThroughAWrappedHistory) {
  ui::QtPlatform platform;
  ShownCodeBox shown(longCode(60));
  ctlCodeBox& box = shown.box;
  ctlCodeBoxView& view = shown.view;
  view.setFocus();
  const auto state = [&] { return shownState(view, box); };
  // The fixture's first snapshot, then every change that takes one.
  WholeCopyHistory ref(500);
  ref.Init();
  ASSERT_FALSE(ref.Add(state()));
  int changes = 0;
  box.change = [&] {
    if (box.queue()->qhold || box.SelLength() != 0) return;
    ++changes;
    EXPECT_FALSE(ref.Add(state())) << "a keystroke that changed nothing";
  };
  // Characters, line breaks, deletions, indents and caret moves, over
  // several lines.
  const std::string typed = "If Count > 3 Then 'x \"s\" Dim A as Uint End If";
  for (int i = 0; changes < 540; ++i) {
    if (i % 37 == 36) {
      QTest::keyClick(&view, i % 2 ? Qt::Key_Down : Qt::Key_Up);
    } else if (i % 29 == 28) {
      QTest::keyClick(&view, Qt::Key_Return);
    } else if (i % 19 == 18) {
      QTest::keyClick(&view, Qt::Key_Backspace);
    } else if (i % 23 == 22) {
      QTest::keyClick(&view, Qt::Key_Delete);
    } else if (i % 31 == 30) {
      QTest::keyClick(&view, Qt::Key_Tab);
    } else if (i % 41 == 40) {
      QTest::keyClick(&view, Qt::Key_Home);
    } else {
      QTest::keyClicks(&view, QString(QChar::fromLatin1(typed[static_cast<std::size_t>(i) % typed.size()])));
    }
  }
  box.change = nullptr;
  const WholeCopyHistory::Snapshot newest = state();
  EXPECT_TRUE(shown.Consistent());

  int undone = 0;
  for (auto want = ref.Undo(); want; want = ref.Undo(), ++undone) {
    ASSERT_EQ(ctrlKey(view, box, Qt::Key_Z), *want) << "undo " << undone + 1;
  }
  EXPECT_EQ(undone, 499);
  EXPECT_FALSE(box.canundo());
  const WholeCopyHistory::Snapshot oldest = state();
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);  // nothing older
  EXPECT_EQ(state().text, oldest.text);
  EXPECT_TRUE(shown.Consistent());
  for (int i = 0; i < undone; ++i) {
    const auto want = ref.Redo();
    ASSERT_EQ(ctrlKey(view, box, Qt::Key_Y), *want) << "redo " << i + 1;
  }
  EXPECT_FALSE(box.canredo());
  EXPECT_EQ(state().text, newest.text);
  EXPECT_TRUE(shown.Consistent());
}

// The history outlives the widget that showed the editor: keys typed in one
// view, then in a second one made after the first has gone, are undone and
// redone across both with the texts, colours, carets and tracking of a
// history of whole copies.
TEST(ControlsView, CodeBoxHistoryStepsAcrossTheViewsThatShowedIt) {
  ui::QtPlatform platform;
  app();
  ctlCodeBox box;
  box.SetText(longCode(20));
  box.colorize();
  const ctlCodeBoxView* view = nullptr;
  const auto state = [&] { return shownState(*view, box); };
  WholeCopyHistory ref(500);
  const auto record = [&] {
    if (!box.queue()->qhold && box.SelLength() == 0) {
      EXPECT_FALSE(ref.Add(state()));
    }
  };
  const auto typeIn = [&](ctlCodeBoxView& v, int line) {
    box.SetSelStart(static_cast<int32_t>(box.Text().find("' line " + std::to_string(line))));
    QTest::keyClicks(&v, "Dim Z");
    QTest::keyClick(&v, Qt::Key_Return);
    QTest::keyClicks(&v, "If Z Then");
    QTest::keyClick(&v, Qt::Key_Down);
  };
  {
    ctlCodeBoxView first(box);
    first.resize(400, 300);
    first.show();
    view = &first;
    // The coloured text is the first snapshot.
    ref.Init();
    box.queue()->qndex = box.queue()->qhead;
    box.add();
    ASSERT_FALSE(ref.Add(state()));
    box.change = record;
    typeIn(first, 14);
    box.change = nullptr;
  }
  ctlCodeBoxView second(box);
  second.resize(400, 300);
  second.show();
  view = &second;
  second.setFocus();
  box.change = record;
  typeIn(second, 2);
  box.change = nullptr;

  int undone = 0;
  for (auto want = ref.Undo(); want; want = ref.Undo(), ++undone) {
    box.undo();
    ASSERT_EQ(state(), *want) << "undo " << undone + 1;
  }
  EXPECT_EQ(undone, 30);  // the keys that changed the text in both views
  EXPECT_EQ(box.Text(), longCode(20));
  for (auto want = ref.Redo(); want; want = ref.Redo()) {
    box.redo();
    ASSERT_EQ(state(), *want);
  }
  EXPECT_FALSE(box.canredo());
}

TEST(ControlsView, CodeBoxCtrlXAndDeleteOfManyLinesAreOneStepEach) {
  ui::QtPlatform platform;
  ShownCodeBox shown(longCode(800));
  ctlCodeBox& box = shown.box;
  QPlainTextEdit& view = shown.view;
  view.setFocus();
  const std::string start = box.Text();
  const RichText coloured = shownRich(view);
  const auto from = static_cast<int32_t>(start.find("If (N100 > 1) Then"));
  const auto to = static_cast<int32_t>(start.find("If (N700 > 1) Then"));
  const auto selectWithKeys = [&] {
    box.SetSelStart(from);
    for (int i = 0; i < 600; ++i) QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(box.SelStart(), from);
    ASSERT_EQ(box.SelLength(), to - from);
  };
  const std::string left = start.substr(0, static_cast<std::size_t>(from)) + start.substr(static_cast<std::size_t>(to));

  selectWithKeys();
  QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), left);
  EXPECT_EQ(TextConv::ToCrLf(QGuiApplication::clipboard()->text().toStdString()),
            start.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
  EXPECT_EQ(letterLines(shownRich(view))[100], "KK............KKKK");  // line 700 moved up, coloured
  EXPECT_TRUE(shown.Consistent());
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), start);
  EXPECT_EQ(shownRich(view), coloured);

  selectWithKeys();
  QTest::keyClick(&view, Qt::Key_Delete);
  EXPECT_EQ(box.Text(), left);
  EXPECT_TRUE(shown.Consistent());
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), start);
  EXPECT_EQ(shownRich(view), coloured);
}

}  // namespace
