#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include <string>
#include <vector>

#include "base/controls/CodeColoring.h"
#include "base/controls/ctlCodeBox.h"
#include "base/controls/ctlTextInput.h"
#include "base/ui/ctlCodeBoxView.h"
#include "base/ui/ctlTextInputView.h"

using namespace qmx;

// The system font library keeps a few allocations to the end of the process;
// they are not this program's leaks.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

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
  ctlTextInput model;
  std::vector<std::string> changes;
  model.change = [&] { changes.push_back(model.Text()); };
  ctlTextInputView view(model);
  view.setObjectName("txtName");
  view.show();

  typeText(&view, " Tank-1 x");
  EXPECT_EQ(model.Text(), "Tank1 x");
  EXPECT_EQ(view.text(), "Tank1 x");
  EXPECT_EQ(model.SelStart, 7);
  EXPECT_EQ(changes.front(), "");  // the leading space went at once
  EXPECT_EQ(view.height(), 20);

  typeText(&view, "abcdefghijkl");
  EXPECT_EQ(model.Text(), "Tank1 xabcdefghi");  // 16 characters at most

  sendKey(&view, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(model.SelStart, 0);
  EXPECT_EQ(model.SelLength, 16);
  typeText(&view, "Z");
  EXPECT_EQ(model.Text(), "Z");
  EXPECT_EQ(view.text(), "Z");

  sendKey(&view, Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(model.Text(), "");

  model.SetText("  Pump");
  EXPECT_EQ(view.text(), "Pump");
  model.HighLight();
  EXPECT_EQ(view.selectedText(), "Pump");
  model.SetEnabled(false);
  EXPECT_FALSE(view.isEnabled());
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

}  // namespace
