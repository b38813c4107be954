// The master window drawn by the generic form renderer for each project
// type's layout. With QMX_MASTER_PDF_DIR set a picture of each is kept there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FakePlatform.h"
#include "modules/master/frmObjQMX10.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"
#include "base/ui/FormView.h"
#include "ui/Screenshot.h"

namespace qmx::test {
namespace {

TEST(MasterView, LayoutOfEachTypeIsRendered) {
  FakePlatform fake;
  for (int type : {101, 7}) {
    int16_t counter = 1;
    LoadResult r = ProjectLoader::Load(frmProject::NewProjectTemplate(), true, counter);
    auto m = std::dynamic_pointer_cast<frmObjQMX10>(r.Doc->SingleWindow(ModuleKind::Master));
    ASSERT_TRUE(m);
    m->Doc().Type = ProjectTypeFromCode(type).value();
    m->AppPass = "secret";
    m->Show();
    ui::FormView view(*m);
    view.resize(view.DesignSize());
    view.Refresh();
    auto* dig4 = view.WidgetFor("btnDigIn", 3);
    ASSERT_NE(dig4, nullptr);
    EXPECT_EQ(dig4->isVisibleTo(&view), type != 7);
    auto* btn = qobject_cast<QAbstractButton*>(view.WidgetFor("btnOutGroup", 0));
    ASSERT_NE(btn, nullptr);
    std::string caption = btn->text().toStdString();
    std::erase(caption, '\r');
    EXPECT_EQ(caption, "1: PWM_1\nHS1\nHS2");
    auto* pass = qobject_cast<QLineEdit*>(view.WidgetFor("txtAppPass"));
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(view.WidgetFor("frameLED")->isVisibleTo(&view), type == 7);
    if (const char* dir = std::getenv("QMX_MASTER_PDF_DIR"))
      view.grab().save(QString::fromStdString(std::string(dir) + "/master_window_" +
                                              std::to_string(type) + ".png"));
  }
}

// A rectangle as text, for messages.
std::string Text(const QRect& r) {
  std::ostringstream s;
  s << r.left() << "," << r.top() << " " << r.width() << "x" << r.height();
  return s.str();
}

// The part of a check box that its box and caption take, in its own
// coordinates: the widget may be wider than they are.
QRect Drawn(QCheckBox& check) {
  QStyleOptionButton opt;
  opt.initFrom(&check);
  opt.text = check.text();
  const QRect box = check.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, &check);
  const QRect words = check.style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, &check);
  const int width = check.fontMetrics().horizontalAdvance(check.text());
  const QRect caption = check.layoutDirection() == Qt::RightToLeft
                            ? QRect(words.right() - width, words.top(), width, words.height())
                            : QRect(words.left(), words.top(), width, words.height());
  return box.united(caption);
}

// The type-707 master window as the renderer draws it: the "Reverse" box
// and its caption lie inside the "LEDs" frame's drawn border, below its
// title, with a margin on every side; the password rows, their "Show" box
// and the power-up LED time keep a margin from that frame and from each
// other, and every one of them lies inside the window's panel.
TEST(MasterView, LedFrameAndPasswordBoxesHoldTheirControlsWithAMargin) {
  FakePlatform fake;
  int16_t counter = 1;
  LoadResult r = ProjectLoader::Load(frmProject::NewProjectTemplate(), true, counter);
  auto m = std::dynamic_pointer_cast<frmObjQMX10>(r.Doc->SingleWindow(ModuleKind::Master));
  ASSERT_TRUE(m);
  m->Doc().Type = ProjectType::Qmx707;
  m->LEDDirection = 1;
  m->Show();
  ui::FormView view(*m);
  view.resize(view.DesignSize());
  view.Refresh();
  view.show();
  QApplication::processEvents();
  constexpr int kMargin = 6;

  auto* frame = qobject_cast<QGroupBox*>(view.WidgetFor("frameLED"));
  auto* reverse = qobject_cast<QCheckBox*>(view.WidgetFor("chkLEDDirection"));
  ASSERT_TRUE(frame && reverse);
  ASSERT_TRUE(frame->isVisible() && reverse->isVisible());
  EXPECT_EQ(frame->title(), "LEDs");
  EXPECT_TRUE(reverse->isChecked());
  // The style's room for the frame's contents lies inside its border and
  // below its title; the box and its caption lie in it, clear of the title
  // and of the border's sides and bottom by the margin.
  QStyleOptionGroupBox opt;
  opt.initFrom(frame);
  opt.text = frame->title();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect title =
      frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
  const QRect contents =
      frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, frame);
  const QRect drawn = Drawn(*reverse).translated(reverse->pos());
  EXPECT_TRUE(contents.contains(drawn)) << "Reverse at " << Text(drawn) << ", the frame's contents "
                                        << Text(contents);
  EXPECT_GE(drawn.top(), title.bottom() + kMargin) << "Reverse at " << Text(drawn) << ", the title "
                                                   << Text(title);
  EXPECT_TRUE(frame->rect().adjusted(kMargin, 0, -kMargin, -kMargin).contains(drawn))
      << "Reverse at " << Text(drawn) << ", the frame " << Text(frame->rect());
  EXPECT_TRUE(frame->rect().contains(reverse->geometry())) << Text(reverse->geometry());

  // The controls beside the frame, in the panel's coordinates.
  QWidget* panel = view.WidgetFor("Picture1");
  ASSERT_NE(panel, nullptr);
  auto placeOf = [&](const char* name, int index = -1) {
    QWidget* w = view.WidgetFor(name, index);
    EXPECT_NE(w, nullptr) << name;
    if (!w) return QRect();
    if (auto* c = qobject_cast<QCheckBox*>(w)) return Drawn(*c).translated(c->mapTo(panel, QPoint()));
    return QRect(w->mapTo(panel, QPoint()), w->size());
  };
  const QRect ledFrame(frame->mapTo(panel, QPoint()), frame->size());
  const std::pair<const char*, int> beside[] = {
      {"Label1", 3}, {"txtSendPass", -1}, {"Label1", 2}, {"txtAppPass", -1}, {"Label1", 0},
      {"txtBiosPass", -1}, {"chkShowPasswords", -1}, {"lblPowerSeqTime", -1},
      {"txtPowerLEDTime", -1}};
  for (const auto& [name, index] : beside) {
    const QRect at = placeOf(name, index);
    EXPECT_TRUE(panel->rect().contains(at)) << name << " at " << Text(at);
    EXPECT_FALSE(at.adjusted(-kMargin, -kMargin, kMargin, kMargin).intersects(ledFrame))
        << name << "(" << index << ") at " << Text(at) << " is within " << kMargin
        << " pixels of the LEDs frame at " << Text(ledFrame);
  }
  const QRect show = placeOf("chkShowPasswords");
  for (const char* box : {"txtSendPass", "txtAppPass", "txtBiosPass"})
    EXPECT_FALSE(show.adjusted(-kMargin, 0, kMargin, 0).intersects(placeOf(box)))
        << "Show at " << Text(show) << " touches " << box;
  test::Screenshot(&view, "master_window_707");
}

}  // namespace
}  // namespace qmx::test
