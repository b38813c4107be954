// The master's data sheet and pinout sheets drawn by the Qt printer into PDF
// files, one file per document. With QMX_MASTER_PDF_DIR set the files are
// kept there for looking at; otherwise they go to a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "modules/master/frmObjQMX10.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"
#include "base/ui/QtPlatform.h"

namespace qmx::test {
namespace {

class QtApp : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_modules_master_ui";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};
[[maybe_unused]] auto* const kApp = ::testing::AddGlobalTestEnvironment(new QtApp);

// A new project of a type whose master holds sample settings. The master
// answers for its project while the project lives.
struct Sample {
  std::unique_ptr<Project> Doc;
  std::shared_ptr<frmObjQMX10> Master;
};

Sample SampleMaster(int type) {
  int16_t counter = 1;
  LoadResult r = ProjectLoader::Load(frmProject::NewProjectTemplate(), true, counter);
  auto m = std::dynamic_pointer_cast<frmObjQMX10>(r.Doc->SingleWindow(ModuleKind::Master));
  r.Doc->Type = ProjectTypeFromCode(type).value();
  m->ProgramName = "Pump_Line_v2";
  m->DigIn(0).MyName = "Start";
  m->DigIn(1).Debounce = 20;
  m->DigIn(1).InputPol = 1;
  m->DigIn(4).MyName = "";
  m->AnaIn(0).CenterEnabled = 1;
  m->UniIn(2).MyName = "Flow";
  m->OutGroup(0).MyName = "Boom";
  m->OutGroup(0).OutAName = "BoomUp";
  m->OutGroup(0).OutBName = "BoomDown";
  for (int i = 2; i < 8; ++i) m->IOFx(i).MyName = "";
  m->IOFx(1).ypoint[3] = 70;
  return {std::move(r.Doc), m};
}

bool IsPdf(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

TEST(MasterPdf, DataAndPinoutSheetsOfEachType) {
  QTemporaryDir temp;
  const char* keep = std::getenv("QMX_MASTER_PDF_DIR");
  const std::string dir = keep ? keep : temp.path().toStdString();
  ui::QtPlatform platform;
  for (int type : {101, 7, 0}) {
    Sample sample = SampleMaster(type);
    frmObjQMX10* m = sample.Master.get();
    const std::string tag = std::to_string(type);
    const std::string files[3] = {dir + "/master_" + tag + "_channels.pdf",
                                  dir + "/master_" + tag + "_functions.pdf",
                                  dir + "/master_" + tag + "_pinout.pdf"};
    platform.PdfOutput = files[0];
    PrinterSurface* p = platform.StartPrintJob(m->PrintName());
    ASSERT_NE(p, nullptr);
    m->Print_Channel_Sheet(*p);
    platform.PdfOutput = files[1];
    p = platform.StartPrintJob(m->PrintName());
    ASSERT_NE(p, nullptr);
    m->Print_Transfer_Sheet(*p);
    platform.PdfOutput = files[2];
    p = platform.StartPrintJob(m->DiagramName());
    ASSERT_NE(p, nullptr);
    m->Print_Pinout_Sheet(*p);
    for (const auto& f : files) EXPECT_TRUE(IsPdf(f)) << f;
  }
}

}  // namespace
}  // namespace qmx::test
