#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "base/ui/ControlAdapter.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "ui/Screenshot.h"
#include "workspace/frmAbout.h"
#include "workspace/frmProgress.h"

using namespace qmx;
using namespace qmx::ui;

TEST(QtPlatform, ProgressWindowRendersItsModel) {
  QtPlatform platform;
  frmProgress progress;
  progress.Progress(57.9);
  QWidget* w = platform.WindowOf(progress);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Compilation Progress");
  auto* percent = qobject_cast<QLabel*>(FormView::FindControl(w, "Percent"));
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->text(), "57%");
  EXPECT_EQ(qobject_cast<QProgressBar*>(FormView::FindControl(w, "ProgressBar1"))->value(), 57);
  auto* ok = qobject_cast<QPushButton*>(FormView::FindControl(w, "Command1"));
  EXPECT_FALSE(ok->isVisible());
  // The reason label sits 240 twips (16 px) right of the percentage label,
  // whose width is that of its text.
  progress.Text("Syntax Error");
  auto* reason = qobject_cast<QLabel*>(FormView::FindControl(w, "Reason"));
  EXPECT_EQ(reason->text(), "Syntax Error");
  EXPECT_NEAR(reason->x(), percent->x() + percent->width() + 16, 1);
  EXPECT_GE(percent->width(), percent->sizeHint().width() - 1);
  EXPECT_TRUE(ok->isVisible());
  ok->click();
  EXPECT_FALSE(w->isVisible());
}

// A refusal longer than a line is shown whole: the reason wraps left of
// the OK button and the window grows downward, the hint and the bar below
// the text, all inside the window; a short text brings the usual size back.
TEST(QtPlatform, ProgressWindowShowsALongReasonWhole) {
  QtPlatform platform;
  frmProgress progress;
  progress.Progress(0);
  QWidget* w = platform.WindowOf(progress);
  ASSERT_NE(w, nullptr);
  const QSize usual = w->size();
  progress.MakeFailed(
      "The QMX 60 display and the master module's runtime words both declare \"FreeRunningTimer\". A symbol can be "
      "declared only once: rename one of them and make again.",
      true);
  QApplication::processEvents();
  auto* reason = qobject_cast<QLabel*>(FormView::FindControl(w, "Reason"));
  auto* hint = qobject_cast<QLabel*>(FormView::FindControl(w, "Label1"));
  auto* ok = qobject_cast<QPushButton*>(FormView::FindControl(w, "Command1"));
  auto* bar = qobject_cast<QProgressBar*>(FormView::FindControl(w, "ProgressBar1"));
  ASSERT_TRUE(reason && hint && ok && bar);
  EXPECT_LE(reason->geometry().right(), ok->geometry().left());
  // Every line of the text fits the label: it needs no more height than it has.
  EXPECT_GE(reason->height(), reason->heightForWidth(reason->width()));
  EXPECT_LE(reason->y() + reason->heightForWidth(reason->width()), hint->y() + 1);
  EXPECT_GT(bar->y(), hint->y());
  EXPECT_GT(w->height(), usual.height());
  for (QWidget* c : {static_cast<QWidget*>(reason), static_cast<QWidget*>(hint), static_cast<QWidget*>(bar)})
    EXPECT_TRUE(w->rect().contains(c->geometry())) << c->objectName().toStdString();
  progress.Text("Syntax Error");
  QApplication::processEvents();
  EXPECT_EQ(w->height(), usual.height());
}

// The note line under a compile error's message (the failing statement)
// shows whole at every length: each line of it its font's full height, the
// descenders and the underscore inside the label and drawn, a long
// statement wrapped inside the window, a word too long for a line broken
// rather than cut at the window's edge, the bar below the note's last line.
TEST(QtPlatform, ProgressWindowShowsTheNoteLineWhole) {
  QtPlatform platform;
  frmProgress progress;
  progress.Progress(0);
  QWidget* w = platform.WindowOf(progress);
  ASSERT_NE(w, nullptr);
  const std::string longStatement =
      "Qty = Missing_Value + Cnt_Of_Parts * 2 + Setpoint_Value_Low - Setpoint_Value_High + Qty_Pending / 4";
  const std::string noBlanks = "Qty=Missing_Value+Cnt_Of_Parts*2+Setpoint_Value_Low-Setpoint_Value_High/4";
  struct Case {
    const char* name;
    std::string note;
    const char* lastLine;  // its last line as the label shows it, when known
  } cases[] = {
      {"one line", "Begin Seq0_Key", "Begin Seq0_Key"},
      {"the start of the next block, after the End line's break", "\r\nBegin Seq0_Key", "Begin Seq0_Key"},
      {"a long statement", longStatement, nullptr},
      {"a long expression without blanks", noBlanks, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    progress.Progress(40);
    progress.MakeErrorText("Undefined Variable");
    progress.MakeErrorNote(c.note);
    progress.MakeFailed("Undefined Variable", true);
    QApplication::processEvents();
    auto* note = qobject_cast<QLabel*>(FormView::FindControl(w, "Label1"));
    auto* bar = qobject_cast<QProgressBar*>(FormView::FindControl(w, "ProgressBar1"));
    ASSERT_TRUE(note && bar);
    ASSERT_TRUE(note->isVisible());
    // Every character of the statement is shown, in lines no wider than
    // the label (as the label breaks them), all of them as high as the font
    // draws them; the label holds the statement as given.
    EXPECT_EQ(note->text().toStdString(), QString::fromStdString(c.note).remove('\r').toStdString());
    const QFontMetrics fm(note->font());
    const QRect room = note->contentsRect();
    const QStringList drawn = WrappedLines(note->text(), note->font(), room.width());
    EXPECT_EQ(drawn.join("").remove(' ').toStdString(),
              QString::fromStdString(c.note).remove('\r').remove('\n').remove(' ').toStdString());
    for (const QString& line : drawn)
      EXPECT_LE(fm.horizontalAdvance(line), room.width()) << "a line runs past the label's edge";
    const int lines = static_cast<int>(drawn.size());
    EXPECT_GE(room.height(), (lines - 1) * fm.lineSpacing() + fm.height()) << "the last line is cut";
    EXPECT_TRUE(w->rect().contains(note->geometry()));
    if (bar->isVisible()) {
      EXPECT_GE(bar->y(), note->geometry().bottom() + 1) << "the bar covers the note";
    }
    test::Screenshot(w, (std::string("progress_note_") + std::to_string(&c - cases)).c_str());
    if (!c.lastLine) continue;
    // The rows under the last line's baseline show the underscore and the
    // tails of g, q and y: dark pixels, in the window as it is drawn.
    const QImage picture = w->grab().toImage();
    const int baseline = note->y() + room.top() + (lines - 1) * fm.lineSpacing() + fm.ascent();
    const int right = note->x() + room.left() + fm.horizontalAdvance(QString(c.lastLine));
    int dark = 0;
    for (int y = baseline + 1; y < baseline + fm.descent() && y < picture.height(); ++y)
      for (int x = note->x() + room.left(); x < right && x < picture.width(); ++x)
        if (qGray(picture.pixel(x, y)) < 160) ++dark;
    EXPECT_GE(dark, 8) << "nothing drawn under the baseline";
  }
}

TEST(QtPlatform, AboutWindowShowsModallyAndClosesWithOk) {
  QtPlatform platform;
  frmAbout about;
  about.SetVersions(7, "v5.44", "v5.06");
  QString model, tool, bios;
  QTimer::singleShot(0, [&] {
    QWidget* w = platform.WindowOf(about);
    ASSERT_NE(w, nullptr);
    model = qobject_cast<QLabel*>(FormView::FindControl(w, "Label1"))->text();
    tool = qobject_cast<QLabel*>(FormView::FindControl(w, "ToolVer"))->text();
    bios = qobject_cast<QLabel*>(FormView::FindControl(w, "BiosVer"))->text();
    qobject_cast<QPushButton*>(FormView::FindControl(w, "OK"))->click();
  });
  about.Show(true);
  EXPECT_EQ(model, "QMX 707");
  EXPECT_EQ(tool, "v5.44");
  EXPECT_EQ(bios, "v5.06");
  EXPECT_FALSE(about.Visible);
}

// The About window asks the window manager for no close box, yet a window
// manager may draw one on any window, and Alt+F4 closes any window: its
// close (the window asked to close, as the close box and Alt+F4 ask it)
// closes it as OK and Escape do, ending the project window's wait. Before,
// the close box and Alt+F4 did nothing.
TEST(QtPlatform, AboutWindowClosesWithItsCloseBoxAsWithOkAndEscape) {
  struct Case {
    const char* how;
    void (*close)(QWidget*);
  };
  const Case cases[] = {
      {"close box", [](QWidget* w) { w->windowHandle()->close(); }},
      {"Escape", [](QWidget* w) { QTest::keyClick(w->windowHandle(), Qt::Key_Escape); }},
      {"OK", [](QWidget* w) { QTest::mouseClick(FormView::FindControl(w, "OK"), Qt::LeftButton); }},
  };
  for (const Case& c : cases) {
    QtPlatform platform;
    frmAbout about;
    about.SetVersions(101, "v5.44", "v5.06");
    bool closed = false;
    QTimer::singleShot(0, [&] {
      QWidget* w = platform.WindowOf(about);
      ASSERT_NE(w, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      c.close(w);
      closed = QTest::qWaitFor([w] { return !w->isVisible(); }, 1000);
      // A window that stayed open is closed with OK, so that the wait ends.
      if (!closed) QTest::mouseClick(FormView::FindControl(w, "OK"), Qt::LeftButton);
    });
    about.Show(true);
    EXPECT_TRUE(closed) << c.how;
    EXPECT_FALSE(about.Visible) << c.how;
  }
}
