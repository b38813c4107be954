// The master window drawn by the generic form renderer for each project
// type's layout. With QMX_MASTER_PDF_DIR set a picture of each is kept there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "FakePlatform.h"
#include "modules/master/frmObjQMX10.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"
#include "base/ui/FormView.h"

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

}  // namespace
}  // namespace qmx::test
