// The output group dialog's number boxes driven with real keys on the shown
// windows: the master's window opens the dialog with its button, values are
// typed and stepped with the arrow keys, OK commits, and the record and the
// saved project file hold what was typed. A box holds the value it was
// given, not the value its digits show, so a value it cannot show exactly
// neither comes back rounded nor swallows what is typed over it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/text/TextConv.h"
#include "base/ui/FormView.h"
#include "base/ui/NumEditBox.h"
#include "base/ui/QtPlatform.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "modules/master/frmObjQMX10.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx::test {
namespace {

using ui::FormView;
using ui::NumEditBox;

class OutputGroupBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    int16_t counter = 1;
    LoadResult r = ProjectLoader::Load(frmProject::NewProjectTemplate(), true, counter);
    ASSERT_TRUE(r.Doc);
    doc = std::move(r.Doc);
    master = std::dynamic_pointer_cast<frmObjQMX10>(doc->SingleWindow(ModuleKind::Master));
    ASSERT_TRUE(master);
  }
  void TearDown() override {
    if (master) master->Unload(1);
  }

  // The first output group, as the master's window opens it with its
  // button: the dialog's window, shown and active.
  QWidget* OpenGroup(int index = 0) {
    master->Show();
    QWidget* main = qp.WindowOf(*master);
    if (!main) return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(FormView::FindControl(main, "btnOutGroup", index));
    if (!button) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    QWidget* window = qp.WindowOf(master->OutputGroupDialog());
    if (!window || !window->isVisible()) return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
    return window;
  }
  NumEditBox* Box(QWidget* window, const char* name) {
    return qobject_cast<NumEditBox*>(FormView::FindControl(window, name));
  }
  // Clicks into a box, selects its number and types text over it; the box
  // keeps the focus.
  void TypeOver(NumEditBox* box, const QString& text) {
    QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
  }
  // Types text over a box's number and leaves it with Tab.
  void Type(NumEditBox* box, const QString& text) {
    TypeOver(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
  }
  // The value of a key in the first output group block of the saved file.
  std::string Saved(const std::string& key) {
    QTemporaryDir temp;
    doc->DialogFileName = temp.filePath("GROUP.QMX").toStdString();
    EXPECT_TRUE(doc->SaveProjectFiles().Ok());
    std::ifstream in(doc->DialogFileName, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const size_t group = text.find("Begin Output Group");
    if (group == std::string::npos) return "(no group)";
    const size_t at = text.find(key + " ", group);
    if (at == std::string::npos) return "(no " + key + ")";
    const size_t from = text.find("= ", at) + 2;
    return text.substr(from, text.find("\r\n", from) - from);
  }

  ui::QtPlatform qp;
  std::unique_ptr<Project> doc;
  std::shared_ptr<frmObjQMX10> master;
};

// After an arrow step to 333.33 Hz the box holds 1000/3 (as the single the
// group keeps, that of its saved text 333.3333): typing 200 there
// and leaving gives 200 Hz, and from 333.33 Hz typing 300 gives 250 Hz, as
// the period snapping says. OK commits the frequency typed.
TEST_F(OutputGroupBoxes, DitherFrequencyTypedAfterAnArrowStep) {
  clsQMXOutGroup& rec = master->OutGroup(0);
  rec.DitherEnabled = 1;
  rec.DitherHz = 500;
  QWidget* window = OpenGroup();
  ASSERT_NE(window, nullptr);
  NumEditBox* hz = Box(window, "txtDitherHz");
  ASSERT_NE(hz, nullptr);
  ASSERT_TRUE(hz->isEnabled());
  frmQMX_OutputGroup& dlg = master->OutputGroupDialog();

  // The group keeps the frequency as the single its saved text reads back
  // as, and so does the box.
  const double third = TextConv::TextToSingle("333.3333");
  QTest::mouseClick(hz->findChild<QLineEdit*>(), Qt::LeftButton);
  QTest::keyClick(hz, Qt::Key_Down);
  EXPECT_EQ(dlg.Ctl("txtDitherHz").Value(), third);
  EXPECT_EQ(hz->text(), "333.33");
  Type(hz, "300");
  EXPECT_DOUBLE_EQ(dlg.Ctl("txtDitherHz").Value(), 250);
  EXPECT_EQ(hz->text(), "250.00");

  QTest::mouseClick(hz->findChild<QLineEdit*>(), Qt::LeftButton);
  QTest::keyClick(hz, Qt::Key_Up);
  EXPECT_EQ(hz->text(), "333.33");
  Type(hz, "200");
  EXPECT_DOUBLE_EQ(dlg.Ctl("txtDitherHz").Value(), 200);
  EXPECT_EQ(hz->text(), "200.00");
  // Up from 200 Hz: 250, then 333.33; the box left with Tab and no other
  // key keeps 1000/3.
  QTest::mouseClick(hz->findChild<QLineEdit*>(), Qt::LeftButton);
  QTest::keyClick(hz, Qt::Key_Up);
  EXPECT_EQ(hz->text(), "250.00");
  QTest::keyClick(hz, Qt::Key_Up);
  ASSERT_EQ(hz->text(), "333.33");
  QTest::keyClick(hz, Qt::Key_Tab);
  EXPECT_EQ(dlg.Ctl("txtDitherHz").Value(), third);
  Type(hz, "200");

  QTest::mouseClick(FormView::FindControl(window, "cmdAccept"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FLOAT_EQ(rec.DitherHz, 200);
  EXPECT_EQ(Saved(".DitherHz"), "200");
}

// The four gains show as plain numbers: the value the record holds with
// all its digits, not rounded to a whole number. Read back from the boxes,
// left with Tab and committed with OK, each is the value stored.
TEST_F(OutputGroupBoxes, StoredGainsShowTheirOwnDigits) {
  clsQMXOutGroup& rec = master->OutGroup(0);
  rec.ProcessSelection = 1;  // the process boxes on
  rec.CurrentP = 2.5f;
  rec.CurrentI = 0.25f;
  rec.ProcessP = 250.5f;
  rec.ProcessI = 0.001f;
  QWidget* window = OpenGroup();
  ASSERT_NE(window, nullptr);
  const std::pair<const char*, const char*> shown[] = {
      {"txtCurrentP", "2.5"}, {"txtCurrentI", "0.25"}, {"txtProcessP", "250.5"}, {"txtProcessI", "0.001"}};
  for (const auto& [name, text] : shown) {
    NumEditBox* box = Box(window, name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_EQ(box->text().toStdString(), text) << name;
    QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Tab);
  }
  // A gain typed with decimals is taken as typed.
  Type(Box(window, "txtCurrentI"), "0.75");
  EXPECT_EQ(Box(window, "txtCurrentI")->text(), "0.75");
  QTest::mouseClick(FormView::FindControl(window, "cmdAccept"), Qt::LeftButton);
  ASSERT_FALSE(window->isVisible());
  EXPECT_FLOAT_EQ(rec.CurrentP, 2.5f);
  EXPECT_FLOAT_EQ(rec.CurrentI, 0.75f);
  EXPECT_FLOAT_EQ(rec.ProcessP, 250.5f);
  EXPECT_FLOAT_EQ(rec.ProcessI, 0.001f);
  EXPECT_EQ(Saved(".CurrentP"), "2.5");
  EXPECT_EQ(Saved(".ProcessI"), "0.001");
}

// A box of whole numbers shows a typed half as the record stores it, the
// even neighbour: 10.5 ms shows "10 ms" and stores 10, 11.5 ms "12 ms"
// and 12.
TEST_F(OutputGroupBoxes, AHalfTypedIntoAWholeNumberBoxShowsWhatIsStored) {
  clsQMXOutGroup& rec = master->OutGroup(0);
  rec.ProcessSelection = 1;
  QWidget* window = OpenGroup();
  ASSERT_NE(window, nullptr);
  NumEditBox* time = Box(window, "txtProcessITime");
  ASSERT_NE(time, nullptr);
  Type(time, "10.5");
  EXPECT_EQ(time->text(), "10 ms");
  EXPECT_DOUBLE_EQ(time->value(), 10);
  Type(time, "11.5");
  EXPECT_EQ(time->text(), "12 ms");
  QTest::mouseClick(FormView::FindControl(window, "cmdAccept"), Qt::LeftButton);
  ASSERT_FALSE(window->isVisible());
  EXPECT_FLOAT_EQ(rec.ProcessITime, 12);
  EXPECT_EQ(Saved(".ProcessITime"), "12");
}

// A stored ramp of 0.125 s shows "0.1 s" and stays 0.125 when left alone;
// 5 typed over it is committed. The gains and Process I Time take values
// beyond their ranges' ends; the current boxes keep theirs. A value typed
// with no key to leave the box still counts when OK is clicked.
TEST_F(OutputGroupBoxes, TypedValuesReachTheRecordAndTheFile) {
  clsQMXOutGroup& rec = master->OutGroup(0);
  rec.ProcessSelection = 1;  // the process boxes on
  rec.RampADown = 0.125f;
  rec.RampAUp = 0.125f;
  QWidget* window = OpenGroup();
  ASSERT_NE(window, nullptr);

  Type(Box(window, "txtCurrentP"), "150");
  Type(Box(window, "txtCurrentI"), "1000");
  Type(Box(window, "txtProcessP"), "250");
  Type(Box(window, "txtProcessITime"), "4000");
  EXPECT_EQ(Box(window, "txtProcessITime")->text(), "4000 ms");
  Type(Box(window, "txtMaxACur"), "9");  // kept: 0 to 3 A
  EXPECT_EQ(Box(window, "txtMaxACur")->text(), "3.000 A");

  // The ramps: Enable Current Ramps clicked in the process list.
  auto* process = qobject_cast<QListWidget*>(FormView::FindControl(window, "lstProcessSelection"));
  ASSERT_NE(process, nullptr);
  QTest::mouseClick(process->viewport(), Qt::LeftButton, {},
                    process->visualItemRect(process->item(2)).center());
  NumEditBox* up = Box(window, "txtRampAUp");
  NumEditBox* down = Box(window, "txtRampADown");
  ASSERT_TRUE(up->isEnabled() && down->isEnabled());
  EXPECT_EQ(up->text(), "0.1 s");
  EXPECT_EQ(down->text(), "0.1 s");
  Type(up, "5");
  EXPECT_EQ(up->text(), "5.0 s");
  // Tabbed through without a key: nothing changes.
  QTest::mouseClick(down->findChild<QLineEdit*>(), Qt::LeftButton);
  QTest::keyClick(down, Qt::Key_Tab);
  TypeOver(Box(window, "txtCurrentP"), "175");
  QTest::mouseClick(FormView::FindControl(window, "cmdAccept"), Qt::LeftButton);
  ASSERT_FALSE(window->isVisible());

  EXPECT_FLOAT_EQ(rec.CurrentP, 175);
  EXPECT_FLOAT_EQ(rec.CurrentI, 1000);
  EXPECT_FLOAT_EQ(rec.ProcessP, 250);
  EXPECT_FLOAT_EQ(rec.ProcessITime, 4000);
  EXPECT_FLOAT_EQ(rec.MaxACur, 3);
  EXPECT_FLOAT_EQ(rec.RampAUp, 5);
  EXPECT_FLOAT_EQ(rec.RampADown, 0.125f);
  EXPECT_EQ(rec.ProcessSelection, 2);
  const std::pair<const char*, const char*> saved[] = {
      {".CurrentP", "175"}, {".CurrentI", "1000"},    {".ProcessP", "250"},
      {".ProcessITime", "4000"}, {".MaxACur", "3"}, {".RampAUp", "5"},
      {".RampADown", "0.125"},  {".ProcessSel", "2"}};
  for (const auto& [key, value] : saved) EXPECT_EQ(Saved(key), value) << key;

  // Opened again, each box shows what the record holds.
  window = OpenGroup();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Box(window, "txtCurrentI")->text(), "1000");
  EXPECT_EQ(Box(window, "txtProcessITime")->text(), "4000 ms");
  EXPECT_DOUBLE_EQ(Box(window, "txtRampADown")->value(), static_cast<double>(0.125f));
}

// Half a thousandth (or a tenth) typed into a box of three (or one)
// decimals: the box shows the single the group keeps, on the side of the
// half that single lies, and the next opening shows the same text. Dither
// Hz stepped down from 100 Hz keeps the single of 1000/11.
TEST_F(OutputGroupBoxes, BoxesShowTheSingleTheGroupKeeps) {
  clsQMXOutGroup& rec = master->OutGroup(0);
  rec.DitherEnabled = 1;
  rec.ProcessSelection = 2;  // Enable Current Ramps: the ramp boxes on
  struct Case {
    const char* box;
    const char* typed;  // "" for the down arrow
    const char* shown;
    float clsQMXOutGroup::*field;
    float stored;
  };
  const Case cases[] = {
      {"txtMinACur", "0.0125", "0.013 A", &clsQMXOutGroup::MinACur, 0.0125f},
      {"txtMaxACur", "0.3625", "0.363 A", &clsQMXOutGroup::MaxACur, 0.3625f},
      {"txtMinBCur", "1.2345", "1.235 A", &clsQMXOutGroup::MinBCur, 1.2345f},
      {"txtMaxBCur", "2.0015", "2.001 A", &clsQMXOutGroup::MaxBCur, 2.0015f},
      {"txtDitherAmp", "33.35", "33.3 %", &clsQMXOutGroup::DitherAmp, 33.35f},
      {"txtDitherHz", "", "90.91", &clsQMXOutGroup::DitherHz, static_cast<float>(1000.0 / 11)},
      {"txtRampADown", "1.15", "1.1 s", &clsQMXOutGroup::RampADown, 1.15f},
      {"txtRampAUp", "3.45", "3.5 s", &clsQMXOutGroup::RampAUp, 3.45f},
      {"txtRampBDown", "0.35", "0.3 s", &clsQMXOutGroup::RampBDown, 0.35f},
      {"txtRampBUp", "1.45", "1.5 s", &clsQMXOutGroup::RampBUp, 1.45f},
      {"txtCurrentP", "2.675", "2.675", &clsQMXOutGroup::CurrentP, 2.675f}};
  QWidget* window = OpenGroup();
  ASSERT_NE(window, nullptr);
  for (const Case& c : cases) {
    NumEditBox* box = Box(window, c.box);
    ASSERT_NE(box, nullptr) << c.box;
    ASSERT_TRUE(box->isEnabled()) << c.box;
    if (*c.typed) {
      Type(box, c.typed);
    } else {
      QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
      QTest::keyClick(box, Qt::Key_Down);
      QTest::keyClick(box, Qt::Key_Tab);
    }
    EXPECT_EQ(box->text().toStdString(), c.shown) << c.box;
  }
  QTest::mouseClick(FormView::FindControl(window, "cmdAccept"), Qt::LeftButton);
  ASSERT_FALSE(window->isVisible());
  for (const Case& c : cases) EXPECT_EQ(rec.*c.field, c.stored) << c.box;
  EXPECT_EQ(Saved(".MaxACur"), "0.3625");
  EXPECT_EQ(Saved(".RampAUp"), "3.45");

  window = OpenGroup();
  ASSERT_NE(window, nullptr);
  for (const Case& c : cases) EXPECT_EQ(Box(window, c.box)->text().toStdString(), c.shown) << c.box << " reopened";
}

}  // namespace
}  // namespace qmx::test
