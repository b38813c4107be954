// The master's data sheet and pinout sheet printed by the Qt printer into PDF
// files and read back page by page. With QMX_MASTER_PDF_DIR set the files
// are kept there for looking at; otherwise they go to a temporary folder.
#include <gtest/gtest.h>

#include <QWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "modules/master/frmObjQMX10.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"
#include "base/forms/RecordingPrinter.h"
#include "base/ui/QtPlatform.h"
#include "PdfText.h"

namespace qmx::test {
namespace {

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

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The texts a sheet draws as a PDF's text shows them (blanks and tabs
// between words made one blank, empty lines left out).
std::vector<std::string> Shown(const std::vector<std::string>& texts) {
  std::string joined;
  for (const auto& t : texts) joined += t + "\n";
  return PdfLines(joined);
}

// The data sheet (its two documents in one file) and the pinout sheet, as
// the print dialog prints them, read back page by page.
TEST(MasterPdf, DataAndPinoutSheetsOfEachType) {
  QTemporaryDir temp;
  const char* keep = std::getenv("QMX_MASTER_PDF_DIR");
  const std::string dir = keep ? keep : temp.path().toStdString();
  ui::QtPlatform platform;
  struct Case {
    int type;
    const char* word;      // first heading
    const char* functions; // second heading
    const char* model;     // pinout title and note
  };
  const Case cases[] = {{101, "QMX710:", "QMX710: Input/Output Functions:", "QMX710"},
                        {7, "QMX700:", "QMX707: Input/Output Functions:", "QMX707"},
                        {0, "QMX10:", "QMX10: Input/Output Functions:", "QMX10"}};
  for (const Case& c : cases) {
    Sample sample = SampleMaster(c.type);
    frmObjQMX10* m = sample.Master.get();
    const std::string tag = std::to_string(c.type);
    const std::string data = dir + "/master_" + tag + "_data.pdf";
    const std::string pinout = dir + "/master_" + tag + "_pinout.pdf";
    platform.PdfOutput = data;
    m->Data_Print();
    platform.PdfOutput = pinout;
    m->Diagram_Print();
    platform.PdfOutput.clear();

    // The channel sheet (its pages), then the transfer functions on the last
    // page, in the one file.
    const std::vector<std::string> pages = PdfPages(data);
    ASSERT_GE(pages.size(), 2u) << tag;
    std::vector<std::string> channels;
    for (std::size_t i = 0; i + 1 < pages.size(); ++i)
      for (const auto& l : PdfLines(pages[i])) channels.push_back(l);
    RecordingPrinter drawn;
    m->Print_Channel_Sheet(drawn);
    EXPECT_EQ(channels, Shown(drawn.Texts)) << tag;
    ASSERT_GE(channels.size(), 4u);
    EXPECT_EQ(channels[0], std::string("Program Name: Pump_Line_v2 ") + c.word) << tag;
    EXPECT_EQ(channels[1], "Digital Inputs: DeBounce Polarity Toggle");
    EXPECT_EQ(channels[2], "1: Start 0 High No") << tag;
    EXPECT_EQ(channels[3], "2: Dig_2 20 Low No") << tag;
    EXPECT_EQ(Has(channels, "4: Dig_4 0 High No"), c.type != 7) << tag;
    EXPECT_FALSE(Has(channels, "5: Dig_5 0 High No")) << tag;  // unnamed
    EXPECT_TRUE(Has(channels, "Universal Inputs:")) << tag;
    EXPECT_TRUE(Has(channels, "Analog Inputs:")) << tag;
    EXPECT_TRUE(Has(channels, "Output Groups:")) << tag;
    const std::vector<std::string> functions = PdfLines(pages.back());
    ASSERT_GE(functions.size(), 1u);
    EXPECT_EQ(functions[0], std::string("Program Name: Pump_Line_v2 ") + c.functions) << tag;
    EXPECT_TRUE(Has(functions, "1: Fx_1")) << tag;
    EXPECT_TRUE(Has(functions, "2: Fx_2")) << tag;
    EXPECT_TRUE(Has(functions, "3. (30, 30) 4. (40, 70)")) << tag;  // Fx_2's changed point
    EXPECT_FALSE(Has(functions, "3: Fx_3")) << tag;

    // The pinout sheet: one page with the names in their cells.
    const std::vector<std::string> sheet = PdfPages(pinout);
    ASSERT_EQ(sheet.size(), 1u) << tag;
    std::string text;
    for (const auto& l : PdfLines(sheet[0])) text += l + "\n";
    for (const std::string& t : {std::string(c.model) + " Connector Pinouts",
                                std::string("front of the ") + c.model, std::string("Pump_Line_v2"),
                                std::string("Start"), std::string("Boom")})
      EXPECT_NE(text.find(t), std::string::npos) << tag << ": " << t;
  }
}

}  // namespace
}  // namespace qmx::test
