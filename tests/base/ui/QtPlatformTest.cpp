#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <QTest>
#include <QTimer>

#include "PdfText.h"
#include "ui/GuiEvents.h"
#include "base/forms/PrinterSurface.h"
#include "workspace/frmAbout.h"
#include "workspace/frmProgress.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/TextCodec.h"

using namespace qmx;
using namespace qmx::ui;

TEST(TextCodec, Windows1252RoundTripAndLineBreakPositions) {
  std::string bytes = "\x80 caf\xE9 \x93q\x94 \x81";
  QString q = TextCodec::ToQt(bytes);
  EXPECT_EQ(q, QString::fromUtf8("\u20AC caf\u00E9 \u201Cq\u201D \u0081"));
  EXPECT_EQ(TextCodec::FromQt(q), bytes);
  EXPECT_EQ(TextCodec::FromQt(QString::fromUtf8("\u4E2D")), "?");

  std::string model = "ab\r\ncd\r\n\r\ne";
  QString widget = TextCodec::ToWidgetText(model);
  EXPECT_EQ(widget, "ab\ncd\n\ne");
  EXPECT_EQ(TextCodec::FromWidgetText(widget), model);
  // model position -> widget position
  const int pairs[][2] = {{0, 0}, {2, 2}, {3, 2}, {4, 3}, {6, 5}, {8, 6}, {10, 7}, {11, 8}, {99, 8}};
  for (auto [m, w] : pairs) EXPECT_EQ(TextCodec::ModelToWidgetPos(model, m), w) << m;
  const int back[][2] = {{0, 0}, {2, 2}, {3, 4}, {5, 6}, {6, 8}, {7, 10}, {8, 11}};
  for (auto [w, m] : back) EXPECT_EQ(TextCodec::WidgetToModelPos(widget, w), m) << w;
}

TEST(QtPlatform, FileFiltersMatchEitherLetterCase) {
  EXPECT_EQ(QtPlatform::NameFilters("Project Files (*.qmx)|*.QMX|Memory Images|*.mem;*.IMF"),
            (QStringList{"Project Files (*.qmx) (*.QMX *.qmx)",
                         "Memory Images (*.mem *.MEM *.IMF *.imf)"}));
  EXPECT_TRUE(QtPlatform::NameFilters("").isEmpty());
}

TEST(QtPlatform, MessageBoxAnswersAndDefaultTitle) {
  QtPlatform platform;
  platform.ApplicationTitle = "Tool Title";
  QString seenTitle, seenText;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seenTitle = box->windowTitle();
    seenText = box->text();
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(platform.MsgBox("Save changes?\r\nNow", MsgButtons::YesNoCancel), MsgResult::No);
  EXPECT_EQ(seenTitle, "Tool Title");
  EXPECT_EQ(seenText, "Save changes?\nNow");

  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seenTitle = box->windowTitle();
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(platform.MsgBox("Go on?", MsgButtons::OKCancel, "Save Project?"), MsgResult::Cancel);
  EXPECT_EQ(seenTitle, "Save Project?");
}

// Two messages too long for the screen: three hundred lines of names, and
// one paragraph of four hundred names.
static std::pair<std::string, std::string> LongMessages() {
  std::string lines, words;
  for (int i = 1; i <= 300; ++i) lines += "Section " + std::to_string(i) + "\r\n";
  lines += "Keep them?";
  for (int i = 1; i <= 400; ++i) words += "\"Begin Extra" + std::to_string(i) + "\" (line " + std::to_string(4 * i) + "), ";
  words += "the end.";
  return {lines, words};
}

TEST(QtPlatform, AMessageTooLongForTheScreenScrollsInABoxThatStaysOnIt) {
  // Three hundred lines of names; one paragraph of four hundred names; a
  // short question, which shows as any message box.
  const auto [lines, words] = LongMessages();
  struct Case {
    std::string text;
    MsgButtons buttons;
    QMessageBox::StandardButton click;
    MsgResult answer;
    bool scrolled;
  };
  const Case cases[] = {
      {lines, MsgButtons::YesNoCancel, QMessageBox::No, MsgResult::No, true},
      {words, MsgButtons::OK, QMessageBox::Ok, MsgResult::OK, true},
      {"Save changes?", MsgButtons::OKCancel, QMessageBox::Cancel, MsgResult::Cancel, false},
  };
  QtPlatform platform;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
      seen = true;
      // The box holds the whole text, and stands on the screen.
      EXPECT_EQ(box->text(), TextCodec::ToWidgetText(c.text));
      const QRect screen = box->screen()->availableGeometry();
      EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().height();
      auto* view = box->findChild<QTextEdit*>();
      EXPECT_EQ(view != nullptr, c.scrolled);
      if (view) {
        // Every line of the text can be scrolled to, and it wraps within
        // the box: no scrolling across.
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->toPlainText().toStdString(), box->text().toStdString());
        QScrollBar* bar = view->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        // The view lays out what it shows first and the rest as events
        // run, and sets its scroll range as it goes.
        QTextDocument* doc = view->document();
        const auto reach = [&] { return bar->maximum() + view->viewport()->height(); };
        const auto whole = [&] { return qCeil(doc->size().height()); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return reach() == whole(); })) << reach() << " of " << whole();
        EXPECT_LE(doc->documentLayout()->blockBoundingRect(doc->lastBlock()).bottom(), reach());
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        EXPECT_LE(doc->idealWidth(), view->viewport()->width());
      }
      // The button is where the mouse finds it on the screen; a click
      // there closes the box with its answer.
      test::ClickButtonOnScreen(box, c.click);
    });
    EXPECT_EQ(platform.MsgBox(c.text, c.buttons), c.answer);
    EXPECT_TRUE(seen);
  }
}

// The text of a message too long for the screen takes the keyboard as a
// read-only text view does, and holds it as the box opens: Page Down and
// the Down arrow scroll it, Page Up and the Up arrow scroll back, End and
// Home go to its last and first lines, Ctrl+A
// and Ctrl+C put the whole text on the clipboard. Return and Escape still
// answer the box: Return its default button, Escape its Cancel (OK when OK
// is its only button). Every key goes to the box's window, as the keyboard
// sends it, and reaches whatever holds the focus there.
TEST(QtPlatform, TheTextOfAMessageTooLongForTheScreenTakesTheKeyboard) {
  const auto [lines, words] = LongMessages();
  struct Case {
    std::string text;
    MsgButtons buttons;
    Qt::Key answerKey;
    MsgResult answer;
  };
  const Case cases[] = {
      {words, MsgButtons::OK, Qt::Key_Return, MsgResult::OK},
      {words, MsgButtons::OK, Qt::Key_Escape, MsgResult::OK},
      {lines, MsgButtons::YesNoCancel, Qt::Key_Return, MsgResult::Yes},
      {lines, MsgButtons::YesNoCancel, Qt::Key_Escape, MsgResult::Cancel},
      {lines, MsgButtons::OKCancel, Qt::Key_Return, MsgResult::OK},
  };
  QtPlatform platform;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20) + " " + std::to_string(static_cast<int>(c.buttons)) + " " +
                 std::to_string(c.answerKey));
    bool seen = false;
    QApplication::clipboard()->setText("before");
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(QTest::qWaitForWindowActive(box));
      seen = true;
      QWindow* window = box->windowHandle();
      auto* view = box->findChild<QTextEdit*>();
      if (!view) {
        ADD_FAILURE() << "the text is in no text view";
        box->reject();
        return;
      }
      EXPECT_TRUE(view->isReadOnly());
      EXPECT_EQ(QApplication::focusWidget(), view);
      QScrollBar* bar = view->verticalScrollBar();
      EXPECT_EQ(bar->value(), 0);
      QTest::keyClick(window, Qt::Key_PageDown);
      EXPECT_EQ(bar->value(), bar->pageStep());
      QTest::keyClick(window, Qt::Key_Down);
      EXPECT_EQ(bar->value(), bar->pageStep() + bar->singleStep());
      QTest::keyClick(window, Qt::Key_Up);
      QTest::keyClick(window, Qt::Key_PageUp);
      EXPECT_EQ(bar->value(), 0);
      QTest::keyClick(window, Qt::Key_End);
      EXPECT_GT(bar->maximum(), bar->pageStep());
      EXPECT_EQ(bar->value(), bar->maximum());
      QTest::keyClick(window, Qt::Key_Home);
      EXPECT_EQ(bar->value(), 0);
      // The whole text, and nothing but the text, is copied; the keys
      // typed into the view change nothing of it.
      QTest::keyClick(window, Qt::Key_X);
      QTest::keyClick(window, Qt::Key_Delete);
      QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
      EXPECT_EQ(QApplication::clipboard()->text().toStdString(), box->text().toStdString());
      EXPECT_EQ(box->text(), TextCodec::ToWidgetText(c.text));
      EXPECT_EQ(view->toPlainText().toStdString(), box->text().toStdString());
      QTest::keyClick(window, c.answerKey);
      if (box->isVisible()) {
        ADD_FAILURE() << "the key did not close the box";
        box->reject();
      }
    });
    EXPECT_EQ(platform.MsgBox(c.text, c.buttons), c.answer);
    EXPECT_TRUE(seen);
  }
}

TEST(QtPlatform, SettingsRoundTrip) {
  QtPlatform platform;
  platform.SettingsOrganization = "CorvaneTest";
  platform.DeleteSetting("QMX", "FILES", "FILE1");
  EXPECT_EQ(platform.GetSetting("QMX", "FILES", "FILE1", "none"), "none");
  platform.SaveSetting("QMX", "FILES", "FILE1", "/jobs/Pump Line \xE9.QMX");
  EXPECT_EQ(platform.GetSetting("QMX", "FILES", "FILE1"), "/jobs/Pump Line \xE9.QMX");
  platform.DeleteSetting("QMX", "FILES", "FILE1");
  EXPECT_EQ(platform.GetSetting("QMX", "FILES", "FILE1"), "");
}

TEST(QtPlatform, PrintsToAPdfFile) {
  QtPlatform platform;
  QTemporaryDir dir;
  platform.PdfOutput = (dir.path() + "/sheet.pdf").toStdString();
  PrinterSurface* p = platform.StartPrintJob("Data sheet");
  ASSERT_NE(p, nullptr);
  p->SetScaleWidth(850);
  p->SetScaleHeight(1100);
  p->FontName = "Arial";
  p->FontSize = 12;
  p->CurrentX = 100;
  p->CurrentY = 100;
  double h = p->TextHeight("Pump");
  EXPECT_GT(h, 0);
  EXPECT_GT(p->TextWidth("Pump Line"), p->TextWidth("Pump"));
  p->Print("Pump");
  EXPECT_EQ(p->CurrentX, 0);
  EXPECT_NEAR(p->CurrentY, 100 + h, 1e-9);
  p->Line(50, 50, 800, 1050, true);
  p->Circle(425, 550, 100);
  p->NewPage();
  p->Print("Page 2");
  p->EndDoc();
  const auto pages = test::PdfPages(platform.PdfOutput);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(test::PdfLines(pages[0]), std::vector<std::string>{"Pump"});
  EXPECT_EQ(test::PdfLines(pages[1]), std::vector<std::string>{"Page 2"});
  EXPECT_NE(test::PdfInfo(platform.PdfOutput).find("(letter)"), std::string::npos);
}

TEST(QtPlatform, APrintRunPutsEveryJobIntoOneDocument) {
  QtPlatform platform;
  QTemporaryDir dir;
  platform.PdfOutput = (dir.path() + "/run.pdf").toStdString();
  ASSERT_TRUE(platform.BeginPrintRun("Run"));
  PrinterSurface* first = platform.StartPrintJob("First");
  ASSERT_NE(first, nullptr);
  first->SetScaleWidth(850);
  first->SetScaleHeight(1100);
  first->FontSize = 20;
  first->Print("First sheet");
  first->EndDoc();
  // A run begun inside the run joins it.
  ASSERT_TRUE(platform.BeginPrintRun("Inner"));
  PrinterSurface* second = platform.StartPrintJob("Second");
  ASSERT_NE(second, nullptr);
  // Each sheet starts as a new document would.
  EXPECT_EQ(second->ScaleWidth(), 12240);
  EXPECT_EQ(second->FontSize, 10);
  EXPECT_EQ(second->CurrentY, 0);
  second->Print("Second sheet");
  second->NewPage();
  second->Print("Its second page");
  second->EndDoc();
  platform.EndPrintRun();
  PrinterSurface* third = platform.StartPrintJob("Third");
  ASSERT_NE(third, nullptr);
  third->Print("Third sheet");
  third->EndDoc();
  platform.EndPrintRun();

  const auto pages = test::PdfPages(platform.PdfOutput);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(test::PdfLines(pages[0]), std::vector<std::string>{"First sheet"});
  EXPECT_EQ(test::PdfLines(pages[1]), std::vector<std::string>{"Second sheet"});
  EXPECT_EQ(test::PdfLines(pages[2]), std::vector<std::string>{"Its second page"});
  EXPECT_EQ(test::PdfLines(pages[3]), std::vector<std::string>{"Third sheet"});

  // A job after the run is a document of its own again.
  PrinterSurface* alone = platform.StartPrintJob("Alone");
  ASSERT_NE(alone, nullptr);
  alone->Print("Alone");
  alone->EndDoc();
  EXPECT_EQ(test::PdfPages(platform.PdfOutput).size(), 1u);
}

// The printer draws in the faces a printout names, whatever the
// application's own font, and draws text as wide as it measures it:
// "Courier New" fixed-pitch, so listings line up in columns, and "Arial"
// with Arial's widths (an "M" 0.833 em, an "i" 0.222 em), so sheets laid
// out for Arial stay on the page.
TEST(QtPlatform, PrinterDrawsTheNamedFacesAsItMeasuresThem) {
  ASSERT_EQ(QApplication::font().styleHint(), QFont::SansSerif);  // the tool's font is in force
  QtPlatform platform;
  QTemporaryDir dir;
  platform.PdfOutput = (dir.path() + "/fonts.pdf").toStdString();
  PrinterSurface* p = platform.StartPrintJob("Fonts");
  ASSERT_NE(p, nullptr);
  p->FontSize = 20;
  const std::vector<std::pair<std::string, std::vector<std::string>>> faces = {
      {"Courier New", {"iiiiiiiiii", "MMMMMMMMMM"}}, {"Arial", {"iiiiiiiiii", "MMMMMMMMMM"}}};
  std::vector<double> measured;
  for (const auto& [face, words] : faces) {
    p->FontName = face;
    for (const auto& w : words) {
      measured.push_back(p->TextWidth(w));
      p->Print(w);
    }
  }
  p->EndDoc();
  const auto pages = test::PdfWords(platform.PdfOutput);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].Words.size(), 4u);
  std::vector<double> drawn;
  for (const auto& w : pages[0].Words) drawn.push_back(w.XMax - w.XMin);
  // Fixed pitch as drawn; Arial's proportions as drawn.
  EXPECT_NEAR(drawn[0], drawn[1], 0.5);
  EXPECT_NEAR(drawn[3] / drawn[2], 1706.0 / 455.0, 0.05);
  // The words' widths in the proportions the printout measured them.
  for (std::size_t i = 1; i < drawn.size(); ++i)
    EXPECT_NEAR(drawn[i] / drawn[0], measured[i] / measured[0], 0.02) << i;
}
