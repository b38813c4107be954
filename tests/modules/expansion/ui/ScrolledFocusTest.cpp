// The module windows that show their form in a scroll area (the RS232
// input and the expansion modules), made smaller than their forms and
// scrolled away with the bars, walked round with Tab and then Shift+Tab:
// the control with the focus is in sight after every key, and back at the
// first field the window shows its form's corner again, the field's label
// whole; a field whose label alone was scrolled away brings it back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "base/forms/Form.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/ScrollFormWindow.h"
#include "modules/comms/ui/Rs232Window.h"
#include "modules/expansion/ui/ExpansionViews.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"

namespace qmx::test {
namespace {

// Why the control with the focus is not in sight in the area, or "": a
// control that fits the viewport shows whole; a larger one fills it or
// shows its top left part.
std::string notInSight(QScrollArea* area) {
  QWidget* f = QApplication::focusWidget();
  if (!f) return "nothing has the focus";
  if (!area->widget()->isAncestorOf(f)) return f->objectName().toStdString() + " is outside the area";
  const QRect at(f->mapTo(area->viewport(), QPoint(0, 0)), f->size());
  const QSize view = area->viewport()->size();
  auto shows = [](int lo, int size, int extent) {
    if (size <= extent) return lo >= 0 && lo + size <= extent;
    return (lo <= 0 && lo + size >= extent) || (lo >= 0 && lo < extent);
  };
  if (shows(at.left(), at.width(), view.width()) && shows(at.top(), at.height(), view.height())) return "";
  QString name = f->objectName();
  for (QWidget* p = f; name.isEmpty() && p; p = p->parentWidget()) name = p->objectName();
  return name.toStdString() + " at (" + std::to_string(at.left()) + ", " + std::to_string(at.top()) +
         ") " + std::to_string(at.width()) + " x " + std::to_string(at.height()) + " in a viewport of " +
         std::to_string(view.width()) + " x " + std::to_string(view.height());
}

// Clicks the far end of each visible bar, as a user pages through the
// area, until the bar stands at its end.
void scrollToTheEnd(QScrollArea* area) {
  for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
    if (!bar->isVisible()) continue;
    const QPoint end = bar->orientation() == Qt::Horizontal ? QPoint(bar->width() - 25, bar->height() / 2)
                                                            : QPoint(bar->width() / 2, bar->height() - 25);
    for (int i = 0; i < 40 && bar->value() < bar->maximum(); ++i) {
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, end);
      QApplication::processEvents();
    }
  }
}

class ScrolledModuleWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    platform = std::make_unique<ui::QtPlatform>();
    ui::frmProjectView::Register();
    ui::ExpansionViews::Register();
    ui::Rs232Window::Register();
    project = std::make_unique<frmProject>();
    project->Form_Load("");
    project->Show(false);
    project->PopupMenu = [](const std::string&) {};
    QWidget* main = platform->WindowOf(*project);
    ASSERT_NE(main, nullptr);
    main->resize(800, 600);
    work = main->findChild<ui::WorkAreaWidget*>();
    ASSERT_NE(work, nullptr);
  }
  void TearDown() override {
    project.reset();
    platform.reset();
  }

  // Adds a module from the work-area menu and opens it with a double
  // click on its icon; the window that opened.
  QWidget* AddAndOpen(const std::string& item, float left, float top) {
    EventArgs e;
    e.Button = 2;
    e.X = left;
    e.Y = top;
    project->Raise("WorkArea_MouseDown", e);
    const std::string key = "L" + std::to_string(project->WindowCounter);
    project->Raise(item + "_Click");
    ModuleWindow* w = project->colIcons.Item(key);
    if (!w) return nullptr;
    int icon = -1;
    for (const auto& [i, tag] : project->IconTag)
      if (tag == key) icon = i;
    work->Refresh();
    QTest::mouseDClick(work, Qt::LeftButton, Qt::NoModifier, work->IconRect(icon).center());
    QApplication::processEvents();
    QWidget* window = platform->WindowOf(*w);
    return window && window->isVisible() ? window : nullptr;
  }

  // Adds and opens a module whose window scrolls, sized by size (given the
  // form's own size) and made the active window; null when it does not
  // open so.
  ui::ScrollFormWindow* OpenSized(const std::string& item, float left, const std::function<QSize(QSize)>& size) {
    QWidget* window = AddAndOpen(item, left, 1200);
    auto* scrolled = dynamic_cast<ui::ScrollFormWindow*>(window);
    if (scrolled == nullptr) return nullptr;
    window->resize(size(scrolled->Area()->widget()->size()));
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window) ? scrolled : nullptr;
  }

  std::unique_ptr<ui::QtPlatform> platform;
  std::unique_ptr<frmProject> project;
  ui::WorkAreaWidget* work = nullptr;
};

TEST_F(ScrolledModuleWindow, TheControlWithTheFocusStaysInSightAndTheCornerComesBackWhole) {
  const char* items[] = {"mnuAddRS232",  "mnuAddQMX722", "mnuAddQMX725",   "mnuAddQMX741",
                         "mnuAddQMX745", "mnuAddQMX750", "mnuAddQMX10to10"};
  float left = 600;
  for (const char* item : items) {
    SCOPED_TRACE(item);
    ui::ScrollFormWindow* window = OpenSized(item, left += 600, [](QSize) { return QSize(320, 150); });
    ASSERT_NE(window, nullptr);
    QScrollArea* area = window->Area();
    ASSERT_TRUE(area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0)
        << "the form is larger than the window";
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first && area->widget()->isAncestorOf(first));
    // The first field shows whole with the form's top left corner.
    const QRect firstAt(first->mapTo(area->widget(), QPoint(0, 0)), first->size());
    ASSERT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(firstAt));

    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
      scrollToTheEnd(area);
      int keys = 0;
      do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, mods);
        QApplication::processEvents();
        EXPECT_EQ(notInSight(area), "") << "after key " << keys + 1 << (mods ? " (Shift+Tab)" : " (Tab)");
      } while (++keys < 80 && QApplication::focusWidget() != first);
      ASSERT_EQ(QApplication::focusWidget(), first) << "the walk comes back to the first field";
      EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
      EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    }
    window->close();
    QApplication::processEvents();
  }
}

// The label that stands just left of a control on its row, if any.
QLabel* labelBeside(QWidget* content, QWidget* control) {
  const QRect at(control->mapTo(content, QPoint(0, 0)), control->size());
  for (QLabel* label : content->findChildren<QLabel*>()) {
    const QRect r(label->mapTo(content, QPoint(0, 0)), label->size());
    if (label->isVisible() && r.center().y() >= at.top() && r.center().y() <= at.bottom() && r.left() < at.left() &&
        r.right() >= at.left() - 12 && r.right() <= at.left() + 12)
      return label;
  }
  return nullptr;
}

// Scrolled a little to the right with the bar's arrow, so that the first
// field's label is cut at the window's left edge while the field shows
// whole: Tab away and Shift+Tab back bring the label back with its field.
TEST_F(ScrolledModuleWindow, AFieldComesBackWithItsLabelWhenOnlyTheLabelWasScrolledAway) {
  const char* items[] = {"mnuAddQMX722", "mnuAddQMX725", "mnuAddQMX741", "mnuAddQMX745", "mnuAddQMX750",
                         "mnuAddQMX10to10"};
  float left = 600;
  for (const char* item : items) {
    SCOPED_TRACE(item);
    // Narrower than the form, so that it scrolls sideways.
    ui::ScrollFormWindow* window =
        OpenSized(item, left += 600, [](QSize form) { return QSize(std::min(320, form.width() - 30), 150); });
    ASSERT_NE(window, nullptr);
    QScrollArea* area = window->Area();
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first && area->widget()->isAncestorOf(first));
    QApplication::processEvents();
    QLabel* label = labelBeside(area->widget(), first);
    ASSERT_NE(label, nullptr) << "no label beside " << first->objectName().toStdString();
    const auto inSight = [area](QWidget* w) {
      return area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
    };
    ASSERT_TRUE(inSight(label) && inSight(first));
    QScrollBar* bar = area->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = Qt::Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    const QPoint arrow =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar).center();
    for (int i = 0; i < 10 && inSight(label); ++i) {
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow);
      QApplication::processEvents();
    }
    ASSERT_FALSE(inSight(label)) << "the bar did not scroll";
    ASSERT_TRUE(inSight(first)) << "scrolled too far: the field is cut as well";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(inSight(first));
    EXPECT_TRUE(inSight(label)) << "\"" << label->text().toStdString() << "\" is cut at "
                                << label->mapTo(area->viewport(), QPoint(0, 0)).x();
    window->close();
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace qmx::test
