// Tab and Shift+Tab onto and off the work area of a logic sequence's
// window, with real key events on the rendered window: the work area, far
// larger than the window, takes the focus with the diagram left where it
// stands (the option controls, bubbles and transition drawn as before, the
// focus frame round the part shown), and the focus leaving it shifts
// nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <string>

#include "logic/LogicDiagram.h"
#include "logic/frmObjLogicSeq.h"
#include "logic/ui/LogicDiagramWidget.h"
#include "logic/ui/LogicViews.h"
#include "logic/ui/frmObjLogicSeqView.h"
#include "base/ui/QtPlatform.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

// A sequence of two bubbles joined by a transition with a condition each
// way, near the work area's top left corner.
void buildTwoBubbles(frmObjLogicSeq& w) {
  w.Init();
  w.MyName = "Hoist";
  w.SyncToRecord();
  LogicDiagram& d = w.Diagram();
  d.Form_Load();
  clsBubbleLogicSeq& seq = *w.ClassPointer;
  d.Add_Bubble(320, 140);
  seq.BubbleList.Item("Key0")->SetLeft(100);
  seq.BubbleList.Item("Key0")->SetTop(130);
  d.Form_Load();
  d.FromBubble = seq.BubbleList.Item("Key0").get();
  d.ToBubble = seq.BubbleList.Item("Key1").get();
  d.Add_Transition();
  d.NewTran->TranBCond = "Start_Btn = 1";
  d.NewTran->TranACond = "Start_Btn = 0";
  d.Draw_Transition(*d.NewTran);
  d.Form_Unload();
}

// How many pixels of the image inside r are dark (the text colour of the
// frame, the labels and the circles' borders).
int darkPixels(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 64) ++n;
  return n;
}

class DiagramFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogicViews::Register();
    buildTwoBubbles(form);
    form.Show(false);
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<frmObjLogicSeqView*>(top); v && v->isVisible()) view = v;
    ASSERT_NE(view, nullptr);
    view->resize(620, 420);
    view->activateWindow();
    QApplication::setActiveWindow(view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    work = view->WorkArea();
    label = view->findChild<QLabel*>("Label1");
    name = view->findChild<QLineEdit*>("txtName");
    check = view->findChild<QCheckBox*>("chkCurrentBubbleEnable");
    ASSERT_TRUE(label && name && check);
    // The window shows only part of the work area.
    ASSERT_LT(view->Scroller()->viewport()->width(), work->width());
    ASSERT_LT(view->Scroller()->viewport()->height(), work->height());
  }
  void TearDown() override { form.Unload(0); }

  QPoint placeOf(QWidget* w) const { return w->mapTo(view, QPoint(0, 0)); }

  // The window's picture of the name label, the check box and both
  // bubbles with the transition between them.
  QRect diagramPart() const {
    const clsBubbleLogicSeq& seq = *form.ClassPointer;
    const clsBubble& a = *seq.BubbleList.Item("Key0");
    const clsBubble& b = *seq.BubbleList.Item("Key1");
    const QRect bubbles(QPoint(static_cast<int>(a.Left()) - 10, static_cast<int>(a.Top()) - 30),
                        QPoint(static_cast<int>(b.Left()) + LogicDiagram::kCircle + 10,
                               static_cast<int>(b.Top()) + LogicDiagram::kCircle + 10));
    return QRect(work->mapTo(view, bubbles.topLeft()), bubbles.size());
  }

  // Presses Tab (or Shift+Tab) on the control with the focus until the
  // work area has it, at most eight times.
  bool tabOntoWorkArea(Qt::KeyboardModifiers mods) {
    for (int i = 0; i < 8 && !work->hasFocus(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, mods);
      QApplication::processEvents();
    }
    return work->hasFocus();
  }

  QtPlatform platform;
  frmObjLogicSeq form;
  frmObjLogicSeqView* view = nullptr;
  LogicDiagramWidget* work = nullptr;
  QLabel* label = nullptr;
  QLineEdit* name = nullptr;
  QCheckBox* check = nullptr;
};

TEST_F(DiagramFocusTest, TabAndShiftTabOntoTheDiagramShowItWithItsFocusFrameAndLeaveNothingShifted) {
  QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, QPoint(10, name->height() / 2));
  QApplication::processEvents();
  ASSERT_TRUE(name->hasFocus());
  const QPoint labelAt = placeOf(label), nameAt = placeOf(name), checkAt = placeOf(check);
  const QPoint workAt = placeOf(work);
  const QRect part = diagramPart();
  const QImage before = view->grab().toImage();
  ASSERT_GT(darkPixels(before, part), 200) << "the bubbles and the transition are drawn";
  // The focus frame runs one pixel inside the shown part's edge.
  const QRect frameTop(work->mapTo(view, QPoint(8, 1)), QSize(400, 1));
  ASSERT_EQ(darkPixels(before, frameTop), 0);

  const struct {
    const char* how;
    Qt::KeyboardModifiers onto, away;
  } walks[] = {{"Tab", Qt::NoModifier, Qt::NoModifier},
               {"Shift+Tab", Qt::ShiftModifier, Qt::ShiftModifier},
               {"Tab, then Shift+Tab away", Qt::NoModifier, Qt::ShiftModifier}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.how);
    ASSERT_TRUE(tabOntoWorkArea(walk.onto));
    const QImage shown = view->grab().toImage();
    EXPECT_EQ(placeOf(work), workAt);
    EXPECT_EQ(placeOf(label), labelAt);
    EXPECT_EQ(placeOf(name), nameAt);
    EXPECT_EQ(placeOf(check), checkAt);
    EXPECT_EQ(shown.copy(part), before.copy(part)) << "the bubbles and transition as they were";
    EXPECT_GT(darkPixels(shown, frameTop), 100) << "the dotted focus frame";

    // Off the work area again: the next control, and nothing moved.
    QTest::keyClick(work, Qt::Key_Tab, walk.away);
    QApplication::processEvents();
    EXPECT_FALSE(work->hasFocus());
    EXPECT_EQ(placeOf(label), labelAt);
    EXPECT_EQ(placeOf(name), nameAt);
    EXPECT_EQ(placeOf(check), checkAt);
    EXPECT_EQ(view->Scroller()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view->Scroller()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(darkPixels(view->grab().toImage(), frameTop), 0) << "the focus frame gone";
  }
}

// Scrolled with the bars to the middle of the work area: Tab from the work
// area brings the name box back whole with the corner of the work area,
// "Name:" at its place and no sliver of the work area hidden; Shift+Tab
// back onto the work area leaves the part the user scrolled to.
TEST_F(DiagramFocusTest, TabBringsTheNameBoxBackWholeAndTheWorkAreaStaysWhereScrolled) {
  const QPoint labelAt = placeOf(label);
  QScrollBar* h = view->Scroller()->horizontalScrollBar();
  QScrollBar* v = view->Scroller()->verticalScrollBar();
  QTest::mouseClick(work, Qt::LeftButton, Qt::NoModifier, QPoint(300, 380));
  QApplication::processEvents();
  ASSERT_TRUE(work->hasFocus());
  h->setValue(300);
  v->setValue(250);
  QApplication::processEvents();

  QTest::keyClick(work, Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_TRUE(name->hasFocus());
  EXPECT_EQ(h->value(), 0);
  EXPECT_EQ(v->value(), 0);
  EXPECT_EQ(placeOf(label), labelAt);

  h->setValue(300);
  v->setValue(250);
  QApplication::processEvents();
  QTest::keyClick(name, Qt::Key_Tab, Qt::ShiftModifier);
  QApplication::processEvents();
  ASSERT_TRUE(work->hasFocus());
  EXPECT_EQ(h->value(), 300);
  EXPECT_EQ(v->value(), 250);
}

// Scrolled a little to the right with the bar's arrow, so that "Name:" is
// cut at the window's left edge while its box still shows whole: Tab from
// the work area brings the option strip back whole, "Name:" and its box
// drawn as in the window's first picture, the check box below them too.
TEST_F(DiagramFocusTest, TabBringsTheNameBoxBackWithItsLabelWhenItWasOnlyScrolledALittle) {
  QWidget* viewport = view->Scroller()->viewport();
  QScrollBar* h = view->Scroller()->horizontalScrollBar();
  const auto inSight = [viewport](QWidget* w) {
    return viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()));
  };
  ASSERT_TRUE(inSight(label) && inSight(name) && inSight(check));
  const QRect strip = QRect(placeOf(label), label->size()) | QRect(placeOf(name), name->size());
  const QImage first = view->grab().toImage().copy(strip);

  QTest::mouseClick(work, Qt::LeftButton, Qt::NoModifier, QPoint(300, 380));
  QApplication::processEvents();
  ASSERT_TRUE(work->hasFocus());
  // The bar's right arrow, clicked until the label is cut.
  QStyleOptionSlider bar;
  bar.initFrom(h);
  bar.orientation = Qt::Horizontal;
  bar.minimum = h->minimum();
  bar.maximum = h->maximum();
  bar.sliderPosition = h->sliderPosition();
  bar.sliderValue = h->value();
  bar.singleStep = h->singleStep();
  bar.pageStep = h->pageStep();
  const QPoint arrow =
      h->style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarAddLine, h).center();
  for (int i = 0; i < 10 && inSight(label); ++i) {
    QTest::mouseClick(h, Qt::LeftButton, Qt::NoModifier, arrow);
    QApplication::processEvents();
  }
  ASSERT_FALSE(inSight(label)) << "the bar did not scroll";
  ASSERT_TRUE(inSight(name)) << "scrolled too far: the box is cut as well";
  ASSERT_TRUE(work->hasFocus());

  QTest::keyClick(work, Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_TRUE(name->hasFocus());
  EXPECT_TRUE(inSight(label)) << "\"Name:\" is cut at " << label->mapTo(viewport, QPoint(0, 0)).x();
  EXPECT_TRUE(inSight(name));
  EXPECT_TRUE(inSight(check));
  // The label drawn whole where it first stood (the box now has the focus
  // and its text selected, so only the label's part is compared).
  const QRect labelPart(0, 0, name->mapTo(view, QPoint(0, 0)).x() - strip.left(), strip.height());
  EXPECT_TRUE(view->grab().toImage().copy(strip).copy(labelPart) == first.copy(labelPart))
      << "\"Name:\" is not drawn as it first was";
}

}  // namespace
