#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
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
