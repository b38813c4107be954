#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "PdfText.h"
#include "channels/outputs/OutputDialogOwner.h"
#include "channels/outputs/frmQMX_IOFx.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "channels/outputs/ui/OutputViews.h"
#include "channels/outputs/ui/TransferGraphWidget.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/QtPrinter.h"
#include "base/ui/SlideWidget.h"
#include "ui/Screenshot.h"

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

// The widget of the form control that w (a control's widget or a part of
// one, such as a numeric box's edit field) belongs to.
QWidget* ControlOf(QWidget* w) {
  while (w && !w->property("index").isValid()) w = w->parentWidget();
  return w;
}

std::string NameOf(QWidget* w) {
  if (!w) return "(none)";
  const int index = w->property("index").toInt();
  return w->objectName().toStdString() + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
}

// How many pixels differ between two pictures of one widget.
int Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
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

// The transfer function dialog walked with Tab from its name box: every
// stop shows that it has the focus (its picture with the focus differs from
// its picture once Tab has gone on by as many pixels as a frame round a
// quarter of it, far more than a text cursor), and the slides take the arrow keys: a pointer
// moves as a drag moves it, its point in the graph and its box follow, and
// the input slide's pointers come back in order when the key is let go.
TEST(OutputDialogsView, TransferFunctionDialogTabStopsShowTheFocusAndSlidesTakeArrowKeys) {
  ui::QtPlatform platform;
  OutputViews::Register();
  Owner owner;
  clsQMXIOFx rec;
  rec.MyName = "Fx_1";
  for (int k = 0; k < 8; ++k) {
    rec.xpoint[k] = 10.0f * static_cast<float>(k + 1);
    rec.ypoint[k] = 5.0f * static_cast<float>(k + 1);
  }
  frmQMX_IOFx dlg;
  dlg.ClassPointer = &rec;
  dlg.FormPointer = &owner;
  dlg.SetCaption("QMX710: Input/Output Function 1");
  dlg.Show();
  QWidget* window = platform.WindowOf(dlg);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* name = find<QLineEdit>(*window, "txtName");
  ASSERT_NE(name, nullptr);
  QTest::mouseClick(name, Qt::LeftButton);
  ASSERT_EQ(ControlOf(QApplication::focusWidget()), name);

  std::vector<std::string> stops;
  QWidget* at = name;
  for (int i = 0; i < 40 && at; ++i) {
    const QImage focused = at->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QImage left = at->grab().toImage();
    EXPECT_GE(Differing(focused, left), (at->width() + at->height()) / 2)
        << NameOf(at) << " shows no focus";
    if (i == 1) test::Screenshot(window, "iofx_output_slide_focused");
    stops.push_back(NameOf(at));
    at = ControlOf(QApplication::focusWidget());
    if (at == name) break;
  }
  std::vector<std::string> expected = {"txtName", "InSlide"};
  for (int k = 0; k < 8; ++k) expected.push_back("OutSlide(" + std::to_string(k) + ")");
  for (int k = 0; k < 8; ++k) {
    expected.push_back("HX(" + std::to_string(k) + ")");
    expected.push_back("HY(" + std::to_string(k) + ")");
  }
  expected.push_back("cmdAccept");
  expected.push_back("cmdCancel");
  EXPECT_EQ(stops, expected);

  auto* graph = qobject_cast<TransferGraphWidget*>(FormView::FindControl(window, "CWGraph1"));
  auto* in = find<SlideWidget>(*window, "InSlide");
  auto* hx0 = find<QDoubleSpinBox>(*window, "HX", 0);
  auto* hx7 = find<QDoubleSpinBox>(*window, "HX", 7);
  auto* hy7 = find<QDoubleSpinBox>(*window, "HY", 7);
  ASSERT_TRUE(graph && in && hx0 && hx7 && hy7);
  auto box = [&](const char* n, int k) { return find<QDoubleSpinBox>(*window, n, k)->value(); };

  // Tab from the name box reaches the input slide; Right moves its first
  // pointer by one step.
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClick(name, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), in);
  QImage curve = graph->grab().toImage();
  QTest::keyClick(in, Qt::Key_Right);
  EXPECT_FLOAT_EQ(dlg.PlotX()[1], 11);
  EXPECT_DOUBLE_EQ(hx0->value(), 11);
  EXPECT_EQ(hx0->text(), "11.0 %");
  EXPECT_GT(Differing(curve, graph->grab().toImage()), 0) << "the graph is not drawn anew";
  // End takes the pointer past all others: the point becomes the last one,
  // with its own output, and once the key is let go the pointer that the
  // keys move is still the same one, now the last.
  QTest::keyClick(in, Qt::Key_End);
  EXPECT_DOUBLE_EQ(hx7->value(), 100);
  EXPECT_DOUBLE_EQ(hy7->value(), 5);
  EXPECT_DOUBLE_EQ(hx0->value(), 20);
  EXPECT_EQ(in->Pointers()[7], 100);
  EXPECT_EQ(in->CurrentPointer(), 7);
  QTest::keyClick(in, Qt::Key_PageDown);
  EXPECT_FLOAT_EQ(dlg.PlotX()[8], 90);
  EXPECT_DOUBLE_EQ(hx7->value(), 90);
  // Ctrl+Left makes the pointer below it current (the point at 80 % now).
  QTest::keyClick(in, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(in, Qt::Key_Left);
  EXPECT_DOUBLE_EQ(box("HX", 6), 79);
  EXPECT_DOUBLE_EQ(box("HY", 6), 40);

  // An output slide reached with Tab: Up raises its point's output.
  QTest::keyClick(in, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  auto* out2 = find<SlideWidget>(*window, "OutSlide", 2);
  ASSERT_EQ(QApplication::focusWidget(), out2);
  const double before = box("HY", 2);
  curve = graph->grab().toImage();
  QTest::keyClick(out2, Qt::Key_Up);
  EXPECT_DOUBLE_EQ(box("HY", 2), before + 1);
  EXPECT_FLOAT_EQ(dlg.PlotY()[3], static_cast<float>(before + 1));
  EXPECT_GT(Differing(curve, graph->grab().toImage()), 0) << "the graph is not drawn anew";

  // A slide pressed with the mouse takes the keys too.
  auto* out5 = find<SlideWidget>(*window, "OutSlide", 5);
  const QPoint press(out5->width() / 2, out5->PositionOf(50));
  QTest::mouseClick(out5, Qt::LeftButton, {}, press);
  ASSERT_EQ(QApplication::focusWidget(), out5);
  const double pressed = box("HY", 5);
  EXPECT_NEAR(pressed, 50, 1);
  QTest::keyClick(out5, Qt::Key_Down);
  EXPECT_NEAR(box("HY", 5), pressed - 1, 0.11);
  test::Screenshot(window, "iofx_keys");

  QTest::mouseClick(find<QWidget>(*window, "cmdAccept"), Qt::LeftButton);
  EXPECT_EQ(owner.Captions, 1);
  EXPECT_FLOAT_EQ(rec.xpoint[7], 90);
  EXPECT_FLOAT_EQ(rec.ypoint[7], 5);
}
