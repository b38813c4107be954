#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <cstdlib>
#include <functional>

#include "../WorkAreaTestSupport.h"
#include "workspace/ui/ModulePictures.h"
#include "workspace/ui/WorkAreaView.h"
#include "workspace/ui/WorkAreaWidget.h"

using namespace qmx;
using namespace qmx::ui;
using qmx::test::WorkAreaTest;

namespace {

// Saves a picture of a widget when QMX_SCREENSHOT_DIR names a folder.
void screenshot(QWidget* w, const char* name) {
  const char* dir = std::getenv("QMX_SCREENSHOT_DIR");
  if (!dir || !w) return;
  w->grab().save(QDir(dir).filePath(QString(name) + ".png"));
}

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Runs pick on the pop-up menu as soon as it shows, then closes it.
void WhenMenuShows(std::function<void(QMenu&)> pick) {
  QTimer::singleShot(0, [pick] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      ADD_FAILURE() << "no pop-up menu";
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w)) m->hide();
      return;
    }
    pick(*menu);
    menu->hide();
  });
}

QAction* ActionOf(QMenu& menu, const QString& text) {
  for (QAction* a : menu.actions())
    if (a->text() == text) return a;
  return nullptr;
}

}  // namespace

class WorkAreaWidgetTest : public WorkAreaTest {
 protected:
  void SetUp() override {
    WorkAreaTest::SetUp();
    view = std::make_unique<WorkAreaView>(*p);
    view->resize(640, 480);
    view->show();
    work = view->WorkArea();
    // Menus opened by the helpers are only recorded; tests that choose from
    // the real pop-up menu call RealMenus().
    p->PopupMenu = [this](const std::string& menu) { popups.push_back(menu); };
  }
  void RealMenus() {
    p->PopupMenu = [this](const std::string& menu) { work->PopupMenu(menu); };
  }
  void TearDown() override {
    view.reset();
    WorkAreaTest::TearDown();
  }
  std::unique_ptr<WorkAreaView> view;
  WorkAreaWidget* work = nullptr;
};

TEST_F(WorkAreaWidgetTest, DraggingAnIconSnapsItToTheGrid) {
  const std::string key = AddAt("mnuAddQMX722", 1200, 1200);
  const int i = IconOf(key);
  EXPECT_EQ(work->IconRect(i), QRect(80, 80, ModulePictures::Size, ModulePictures::Size));
  EXPECT_EQ(work->IconAt(QPoint(90, 90)), i);

  // Grab 10 pixels into the icon (150 twips), move 20 right and 5 down:
  // left 1200 + 300 = 1500 snaps down to 1440, top 1275 to 1200.
  send(work, QEvent::MouseButtonPress, QPoint(90, 90), Qt::LeftButton, Qt::LeftButton);
  send(work, QEvent::MouseMove, QPoint(110, 95), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(p->Ctl("IconObj", i).Left, 1440);
  EXPECT_EQ(p->Ctl("IconObj", i).Top, 1200);
  EXPECT_EQ(work->IconRect(i).topLeft(), QPoint(96, 80));
  // Far up and left: held at the edge.
  send(work, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::LeftButton);
  send(work, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(work->IconRect(i).topLeft(), QPoint(0, 0));
  ModuleWindow* w = p->colIcons.Item(key);
  EXPECT_EQ(w->MyLeft, 0);
  EXPECT_EQ(w->MyTop, 0);
  // After the button is up, moving does not drag.
  send(work, QEvent::MouseMove, QPoint(200, 200), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(work->IconRect(i).topLeft(), QPoint(0, 0));
}

TEST_F(WorkAreaWidgetTest, WorkAreaMenuAddsModulesAtTheClickedPoint) {
  RealMenus();
  QStringList items, closed;
  WhenMenuShows([&](QMenu& menu) {
    for (QAction* a : menu.actions())
      if (a->isVisible() && !a->isSeparator()) items << a->text();
    ActionOf(menu, "Add QMX722")->trigger();
  });
  send(work, QEvent::MouseButtonPress, QPoint(200, 100), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(items, (QStringList{"----Application Features----", "Add Logic Sequence",
                                "Add Virtual Display", "Add Application Simulator",
                                "----IO Modules----", "Add QMXMaster to QMXMaster", "Add QMX722",
                                "Add QMX725", "Add QMX741", "Add QMX745", "Add QMX750",
                                "----Communications----", "Add J1939", "Add RS232 Input",
                                "----Displays----", "Add QMX61 (CAN or RS232)", "Add QMX62"}));
  ASSERT_NE(p->colIcons.Item("L0"), nullptr);
  EXPECT_EQ(p->colIcons.Item("L0")->MyType(), "QMX722");

  WhenMenuShows([&](QMenu& menu) {
    for (QAction* a : menu.actions())
      if (!a->isEnabled()) closed << a->text();
    ActionOf(menu, "Add Logic Sequence")->trigger();
  });
  send(work, QEvent::MouseButtonPress, QPoint(300, 160), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(closed, (QStringList{"----Application Features----", "----IO Modules----",
                                 "----Communications----", "----Displays----"}));
  ModuleWindow* logic = p->colIcons.Item("L1");
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(logic->MyType(), "Logic");
  EXPECT_EQ(logic->MyName, "Logic1");
  EXPECT_EQ(logic->MyLeft, 4500);
  EXPECT_EQ(logic->MyTop, 2400);
  const int icon = IconOf("L1");
  EXPECT_EQ(work->IconRect(icon).topLeft(), QPoint(300, 160));
  EXPECT_EQ(p->Ctl("IconLbl", icon).Caption, "Logic1");

  // Its icon menu puts it into group 2.
  WhenMenuShows([&](QMenu& menu) { ActionOf(menu, "Add To Group 2")->trigger(); });
  send(work, QEvent::MouseButtonPress, QPoint(305, 165), Qt::RightButton, Qt::RightButton);
  send(work, QEvent::MouseButtonRelease, QPoint(305, 165), Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(dynamic_cast<LogicSequenceModule&>(*logic).MyGroup(), 2);
  EXPECT_EQ(p->Ctl("IconObj", icon).Picture, "imgBubbleGroup2");
}

TEST_F(WorkAreaWidgetTest, FocusOnTheWorkAreaGoesToTheAccessWordBox) {
  view->activateWindow();
  QApplication::processEvents();
  work->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(p->Focus(), &p->Ctl("Password"));
  QLineEdit* box = work->PasswordBox();
  EXPECT_TRUE(box->hasFocus());
  // Out of sight, above the work area.
  EXPECT_LT(box->geometry().bottom(), 0);
  box->setText("");
  box->insert("krova");
  emit box->textEdited(box->text());
  EXPECT_EQ(p->Ctl("Password").Text(), "krova");
}

TEST_F(WorkAreaWidgetTest, ScrollBarsMoveTheWorkArea) {
  // 640 x 480 is smaller than the work area: both bars show.
  EXPECT_TRUE(view->VScroll()->isVisible());
  EXPECT_TRUE(view->HScroll()->isVisible());
  EXPECT_EQ(view->HScroll()->maximum(), 1281 - (640 - 18));
  view->VScroll()->setValue(100);
  EXPECT_EQ(p->Ctl("WorkArea").Top, -1500);
  EXPECT_EQ(work->pos().y(), -100);
  // A window larger than the work area needs neither.
  view->resize(1400, 1100);
  EXPECT_FALSE(view->VScroll()->isVisible());
  EXPECT_FALSE(view->HScroll()->isVisible());
  EXPECT_EQ(work->pos(), QPoint(0, 0));
}

TEST_F(WorkAreaWidgetTest, EveryModulePictureIsDrawnAndDistinct) {
  std::vector<QImage> seen;
  for (const auto& name : ModulePictures::Names()) {
    const QPixmap pm = ModulePictures::Picture(name);
    ASSERT_FALSE(pm.isNull()) << name;
    EXPECT_EQ(pm.size(), QSize(ModulePictures::Size, ModulePictures::Size));
    const QImage img = pm.toImage();
    for (const QImage& other : seen) EXPECT_NE(img, other) << name;
    seen.push_back(img);
  }
  // Every picture control of the project window has its drawing.
  for (const auto& c : p->Controls())
    if (c->Kind() == ControlKind::Image && c->Name().rfind("img", 0) == 0) {
      EXPECT_FALSE(ModulePictures::Picture(c->Picture).isNull()) << c->Picture;
    }
}

TEST_F(WorkAreaWidgetTest, ProjectScreenshot) {
  // A master, the Always window, three logic sequences in one group and two
  // expansion modules.
  const char* names[] = {"Pump", "Valve", "Alarm"};
  const float places[][2] = {{480, 1680}, {2280, 1680}, {1380, 2880}};
  for (int k = 0; k < 3; ++k) {
    const std::string key = AddAt("mnuAddLogic", places[k][0], places[k][1]);
    ModuleWindow* w = p->colIcons.Item(key);
    w->MyName = names[k];
    w->DescPointer->Caption = names[k];
    w->DescPointer->Raise("Change");
    Group(IconOf(key), 1);
  }
  AddAt("mnuAddQMX722", 2400, 120);
  AddAt("mnuAddQMX741", 3600, 120);
  view->resize(420, 300);
  QApplication::processEvents();
  EXPECT_EQ(p->get_group(1).size(), 3u);
  screenshot(view.get(), "work_area");
}

TEST_F(WorkAreaWidgetTest, CaptionsStayInsideAndApartWithLongNamesCutShort) {
  // The simulator at the left edge with a QMX722 close beside it, and a
  // sequence with a long name under them.
  const std::string sim = AddAt("mnuAddQMX99", 120, 1200);
  const std::string io = AddAt("mnuAddQMX722", 720, 1200);
  const std::string seq = AddAt("mnuAddLogic", 240, 2160);
  p->colIcons.Item(seq)->DescPointer->SetCaption("FillTankSequence");
  QApplication::processEvents();
  const int simIcon = IconOf(sim), ioIcon = IconOf(io), seqIcon = IconOf(seq);
  const std::vector<int> icons = {IconOf("QMX710"), IconOf("Always"), simIcon, ioIcon, seqIcon};
  for (int i : icons) {
    const QRect r = work->LabelRect(i);
    EXPECT_FALSE(r.isEmpty()) << i;
    EXPECT_GE(r.left(), 0) << i;
    EXPECT_LE(r.width(), WorkAreaWidget::kLabelCell) << i;
    for (int j : icons) {
      if (j != i) {
        EXPECT_FALSE(r.intersects(work->LabelRect(j))) << i << " and " << j;
      }
    }
  }
  // Short names whole; long ones cut short, whole in the tooltip.
  EXPECT_EQ(work->LabelText(IconOf("QMX710")), "Master");
  EXPECT_EQ(work->LabelText(ioIcon), "QMX722");
  for (auto [icon, name] : {std::pair{simIcon, QString("Application Simulator")},
                            std::pair{seqIcon, QString("FillTankSequence")}}) {
    const QString shown = work->LabelText(icon);
    EXPECT_NE(shown, name);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
    const QPoint at = work->LabelRect(icon).center();
    QHelpEvent hover(QEvent::ToolTip, at, work->mapToGlobal(at));
    QApplication::sendEvent(work, &hover);
    EXPECT_EQ(QToolTip::text(), name);
    QToolTip::hideText();
  }
  screenshot(view.get(), "work_area_captions");
}

TEST_F(WorkAreaWidgetTest, CaptionsShareALineOnlyWithinACaptionsHeight) {
  // A QMX722 alone: its caption centred under it, whole.
  const std::string a = AddAt("mnuAddQMX722", 1200, 1200);
  const QRect alone = work->LabelRect(IconOf(a));
  const int h = alone.height();
  ASSERT_GT(h, 0);
  const int centre = work->IconRect(IconOf(a)).center().x();
  // A second one a caption's height lower at the same place: the two
  // captions stand on lines of their own, both whole.
  const std::string b = AddAt("mnuAddQMX722", 1200, 1200 + 15.0f * h);
  EXPECT_EQ(work->LabelRect(IconOf(a)), alone);
  EXPECT_EQ(work->LabelRect(IconOf(b)), alone.translated(0, h));
  // A third one a pixel less than that below the first shares the lines of
  // both: of captions at one centre, the one made first stands left, so
  // the first two keep the left half and the third takes the right.
  const std::string c = AddAt("mnuAddQMX722", 1200, 1200 + 15.0f * (h - 1));
  const QRect ra = work->LabelRect(IconOf(a)), rb = work->LabelRect(IconOf(b)), rc = work->LabelRect(IconOf(c));
  for (const QRect& r : {ra, rb, rc}) EXPECT_GT(r.width(), 0);
  EXPECT_LT(ra.right(), centre);
  EXPECT_LT(rb.right(), centre);
  EXPECT_GT(rc.left(), centre);
  EXPECT_EQ(ra.left(), rb.left());
  EXPECT_EQ(ra.width(), rb.width());
}

TEST_F(WorkAreaWidgetTest, APartOfTheWorkAreaPaintedAloneShowsWhatTheWholePaintingShowsThere) {
  // Icons close together on a line and over each other, captions cut short.
  const std::string names[] = {"FillTankSequence", "Pump", "DrainTankSequence", "Valve"};
  const float places[][2] = {{600, 1200}, {1080, 1200}, {1440, 1320}, {600, 1500}};
  for (int k = 0; k < 4; ++k) {
    const std::string key = AddAt("mnuAddLogic", places[k][0], places[k][1]);
    p->colIcons.Item(key)->DescPointer->SetCaption(names[k]);
  }
  QApplication::processEvents();
  const QImage whole = work->grab().toImage();
  // Strips through the icons and captions, and their edges.
  for (const QRect& part : {QRect(30, 60, 50, 80), QRect(70, 100, 20, 30), QRect(0, 110, 300, 9),
                            QRect(95, 70, 3, 60), QRect(40, 125, 120, 40)}) {
    const QImage alone = work->grab(part).toImage();
    EXPECT_EQ(alone, whole.copy(part)) << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
  }
}
