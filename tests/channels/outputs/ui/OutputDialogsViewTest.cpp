#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "FakePlatform.h"
#include "PdfText.h"
#include "channels/outputs/OutputDialogOwner.h"
#include "channels/outputs/frmQMX_IOFx.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "channels/outputs/ui/OutputViews.h"
#include "channels/outputs/ui/TransferGraphWidget.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPrinter.h"
#include "base/ui/SlideWidget.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

class Owner : public OutputDialogOwner {
 public:
  int Captions = 0;
  void Update_Captions() override { ++Captions; }
  ModuleKind OwnerModule() const override { return ModuleKind::Master; }
};

template <class T>
T* find(QWidget& root, const char* name, int index = -1) {
  return qobject_cast<T*>(FormView::FindControl(&root, name, index));
}

void Save(QWidget& w, const QString& path) {
  QPixmap shot = w.grab();
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(shot.save(path));
}

}  // namespace

TEST(OutputDialogsView, OutputGroupDialogRendersItsControls) {
  test::FakePlatform fake;
  Owner owner;
  clsQMXOutGroup rec;
  rec.Type = ProjectType::Qmx710;
  rec.Owner = OwnerKind::Master;
  rec.MyName = "PWM_1";
  rec.OutAName = "HS1";
  rec.OutBName = "HS2";
  rec.DitherEnabled = 1;
  rec.DitherAmp = 20;
  rec.RampAUp = 2.5f;
  frmQMX_OutputGroup dlg;
  dlg.ClassPointer = &rec;
  dlg.FormPointer = &owner;
  dlg.Index = 0;
  dlg.SetCaption("Output Group 1");
  dlg.Form_Load();

  FormView view(dlg);
  view.resize(view.DesignSize());
  view.Refresh();
  auto* list = find<QListWidget>(view, "lstProcessSelection");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 5);
  auto* maxA = find<QDoubleSpinBox>(view, "txtMaxACur");
  ASSERT_NE(maxA, nullptr);
  EXPECT_DOUBLE_EQ(maxA->value(), 0.5);
  // Each box shows its value in its form, with its unit.
  const std::pair<const char*, const char*> shown[] = {
      {"txtMinACur", "0.000 A"},     {"txtMaxACur", "0.500 A"},  {"txtMinBCur", "0.000 A"},
      {"txtMaxBCur", "0.500 A"},     {"txtDitherAmp", "20.0 %"}, {"txtDitherHz", "100.00"},
      {"txtProcessITime", "10 ms"},  {"txtRampADown", "0.0 s"},  {"txtRampAUp", "2.5 s"},
      {"txtRampBDown", "0.0 s"},     {"txtRampBUp", "0.0 s"}};
  for (const auto& [box, text] : shown) {
    auto* b = find<QDoubleSpinBox>(view, box);
    ASSERT_NE(b, nullptr) << box;
    EXPECT_EQ(b->text().toStdString(), text) << box;
  }
  auto* pin = find<QLabel>(view, "lblPinHS1", 0);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->text(), "(P2B1)HS1");
  Save(view, "/tmp/outputs_group_dialog.png");

  // A user's change in a box reaches the model through the view.
  maxA->setValue(1.5);
  EXPECT_DOUBLE_EQ(dlg.Ctl("txtMaxACur").Value(), 1.5);
  dlg.Raise("cmdAccept_Click");
  EXPECT_FLOAT_EQ(rec.MaxACur, 1.5f);
}

TEST(OutputDialogsView, TransferFunctionDialogDrawsItsGraph) {
  test::FakePlatform fake;
  OutputViews::Register();
  Owner owner;
  clsQMXIOFx rec;
  rec.MyName = "Fx_1";
  float ys[8] = {5, 10, 30, 55, 60, 70, 95, 100};
  for (int k = 0; k < 8; ++k) rec.ypoint[k] = ys[k];
  frmQMX_IOFx dlg;
  dlg.ClassPointer = &rec;
  dlg.FormPointer = &owner;
  dlg.SetCaption("Input/Output Function 1");

  FormView view(dlg);
  view.resize(view.DesignSize());
  view.Refresh();
  auto* graph = qobject_cast<TransferGraphWidget*>(view.WidgetFor("CWGraph1"));
  ASSERT_NE(graph, nullptr);
  auto* in = find<SlideWidget>(view, "InSlide");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->Pointers().size(), 8u);
  auto* hy = find<QDoubleSpinBox>(view, "HY", 3);
  ASSERT_NE(hy, nullptr);
  hy->setValue(45);
  EXPECT_FLOAT_EQ(dlg.PlotY()[4], 45);
  view.Refresh();
  Save(view, "/tmp/outputs_iofx_dialog.png");
  dlg.Raise("cmdAccept_Click");
  EXPECT_FLOAT_EQ(rec.ypoint[3], 45);
  EXPECT_EQ(owner.Captions, 1);
}

TEST(OutputDialogsView, PrintedGraphAsPdf) {
  QTemporaryDir temp;
  const QString path = temp.filePath("outputs_transfer_graph.pdf");
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  QtPrinter surface(std::move(printer));
  surface.SetScaleWidth(850);
  surface.SetScaleHeight(1100);
  surface.FontName = "Arial";
  surface.FontSize = 8;
  clsQMXIOFx f;
  f.MyName = "Fx_1";
  float ys[8] = {0, 5, 15, 40, 60, 75, 90, 100};
  for (int k = 0; k < 8; ++k) f.ypoint[k] = ys[k];
  f.PrintDrawGraph(surface, 0);
  clsQMXIOFx g;
  g.MyName = "Fx_2";
  g.Index = 1;
  g.PrintDrawGraph(surface, 1);
  surface.CurrentY = 290;  // below both graphs
  f.Data_Print(surface);
  const std::string second = g.Data_Print(surface);
  surface.EndDoc();
  // One page: both point lists below the graphs, each pair as printed.
  const std::vector<std::string> pages = test::PdfPages(path.toStdString());
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> expected = {"1: Fx_1", "1. (0, 0) 2. (20, 5)", "3. (30, 15) 4. (40, 40)",
                                       "5. (50, 60) 6. (60, 75)", "7. (80, 90) 8. (100, 100)"};
  for (const auto& l : test::PdfLines(second)) expected.push_back(l);
  EXPECT_EQ(test::PdfLines(pages[0]), expected);
  EXPECT_EQ(expected[5], "2: Fx_2");
}
