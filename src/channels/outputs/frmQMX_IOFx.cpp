#include "channels/outputs/frmQMX_IOFx.h"

#include <cmath>
#include <utility>

#include "channels/outputs/OutputText.h"
#include "base/forms/ControlHelpers.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {
// The key codes of the keys that move a slide's pointer: Page Up, Page
// Down, End, Home and the four arrows.
constexpr int kPageUpKey = 33;
constexpr int kDownKey = 40;
}  // namespace

frmQMX_IOFx::frmQMX_IOFx() : Form("frmQMX_IOFx") {
  Width = 9180;
  Height = 7200;
  Border = FormBorder::FixedDialog;
  MinButton = MaxButton = false;
  ShowInTaskbar = false;
  CenterOnOwner = true;
  buildControls();
  registerHandlers();
}

void frmQMX_IOFx::buildControls() {
  Control& lbl = Add(ControlKind::Label, "lblName");
  lbl.Caption = "Name";
  lbl.Left = 120, lbl.Top = 150, lbl.Width = 600, lbl.Height = 255;
  Control& name = Add(ControlKind::NameBox, "txtName");
  name.Left = 720, name.Top = 120, name.Width = 2160, name.Height = 315;
  name.MaxLength = clsQMXIOFx::kNameLength;
  name.TabIndex = 0;

  Control& fin = Add(ControlKind::Frame, "fraInputAxis");
  fin.Caption = "Input Axis";
  fin.Left = 2640, fin.Top = 480, fin.Width = 5280, fin.Height = 660;
  Control& in = Add(ControlKind::Slide, "InSlide");
  in.Container = "fraInputAxis";
  in.Left = 60, in.Top = 210, in.Width = 5160, in.Height = 420;
  in.Min = 0, in.Max = 100;
  in.Pointers.assign(8, 0.0);
  in.TabIndex = 1;

  Control& fout = Add(ControlKind::Frame, "fraOutputAxis");
  fout.Caption = "Output Axis";
  fout.Left = 120, fout.Top = 1200, fout.Width = 2460, fout.Height = 3600;
  for (int k = 0; k < 8; ++k) {
    Control& s = Add(ControlKind::Slide, "OutSlide", k);
    s.Container = "fraOutputAxis";
    s.Left = 90 + 290 * k, s.Top = 240, s.Width = 270, s.Height = 3300;
    s.Min = 0, s.Max = 100;
    s.Vertical = true;
    s.TabIndex = 2 + k;
  }

  Control& graph = Add(ControlKind::Custom, "CWGraph1");
  graph.Left = 2640, graph.Top = 1200, graph.Width = 5280, graph.Height = 3600;

  Control& fpts = Add(ControlKind::Frame, "fraPoints");
  fpts.Caption = "";
  // The point boxes are wide enough for "100.0 %".
  fpts.Left = 120, fpts.Top = 4920, fpts.Width = 8820, fpts.Height = 1260;
  auto rowLabel = [&](const std::string& n, const std::string& caption, int top) {
    Control& c = Add(ControlKind::Label, n);
    c.Container = "fraPoints";
    c.Caption = caption;
    c.Left = 60, c.Top = top, c.Width = 720, c.Height = 255;
  };
  rowLabel("lblInputRow", " Input", 500);
  rowLabel("lblOutputRow", "Output", 860);
  for (int k = 0; k < 8; ++k) {
    Control& col = Add(ControlKind::Label, "lblColumn", k);
    col.Container = "fraPoints";
    col.Caption = std::to_string(k + 1) + ".";
    col.Left = 1080 + 990 * k, col.Top = 180, col.Width = 400, col.Height = 255;
    for (const char* n : {"HX", "HY"}) {
      Control& b = Add(ControlKind::NumEdit, n, k);
      b.Container = "fraPoints";
      b.Left = 840 + 990 * k, b.Top = n[1] == 'X' ? 460 : 820, b.Width = 975, b.Height = 315;
      b.Min = 0, b.Max = 100, b.Increment = 1, b.Digits = 1;
      b.Single = true;  // the points are single-precision fields
      b.Suffix = " %";
      b.TabIndex = 10 + 2 * k + (n[1] == 'Y');
    }
  }

  Control& ok = Add(ControlKind::CommandButton, "cmdAccept");
  ok.Caption = "OK";
  ok.Left = 6420, ok.Top = 6300, ok.Width = 1215, ok.Height = 375, ok.Default = true;
  ok.TabIndex = 30;
  Control& cancel = Add(ControlKind::CommandButton, "cmdCancel");
  cancel.Caption = "Cancel";
  cancel.Left = 7740, cancel.Top = 6300, cancel.Width = 1215, cancel.Height = 375;
  cancel.Cancel = true;
  cancel.TabIndex = 31;
}

void frmQMX_IOFx::registerHandlers() {
  On("InSlide_ValueChanged", [this](EventArgs&) { slideChanged(); });
  On("OutSlide_ValueChanged", [this](EventArgs&) { slideChanged(); });
  // A point box holds the point as the function keeps it, cut to tenths:
  // what was typed (60.95) shows once the box is left as the point the
  // working copy, the graph, the save and the image hold (60.9), and so
  // does every later opening, which fills the boxes from the record. The
  // value a point box hands over is already the single it holds.
  auto cut = [](EventArgs& e) {
    if (!std::isnan(e.Value)) e.Value = clsQMXIOFx::CutToTenth(static_cast<float>(e.Value));
  };
  On("HX_ValueChanged", [this, cut](EventArgs& e) {
    cut(e);
    boxChanged();
  });
  On("HY_ValueChanged", [this, cut](EventArgs& e) {
    cut(e);
    boxChanged();
  });
  // The pointers go back into sorted order once the user lets go of the
  // mouse button or of a key that moved a pointer.
  auto resort = [this] {
    busy_ = true;
    Update_Slides();
    busy_ = false;
  };
  On("InSlide_MouseUp", [resort](EventArgs&) { resort(); });
  On("InSlide_KeyUp", [resort](EventArgs& e) {
    if (e.KeyCode >= kPageUpKey && e.KeyCode <= kDownKey) resort();
  });
  On("txtName_Change", [this](EventArgs&) {
    if (TmpClassPntr) TmpClassPntr->MyName = Ctl("txtName").Text();
  });
  On("txtName_GotFocus", [this](EventArgs&) {
    Control& c = Ctl("txtName");
    c.SelStart = 0;
    c.SelLength = static_cast<int>(c.Text().size());
  });
  // Leaving the box validates it; a view may report either event.
  auto validate = [this](EventArgs&) {
    Control& c = Ctl("txtName");
    c.SetText(outtext::RemoveSpaces(c.Text()));
  };
  On("txtName_Validate", validate);
  TrimWhenLeftElsewhere(*this, "txtName");
  On("txtName_LostFocus", validate);
  On("cmdAccept_Click", [this](EventArgs&) { Unload(1); });
  On("cmdCancel_Click", [this](EventArgs&) {
    accept_ = false;
    Unload(1);
  });
  On("Form_Unload", [this](EventArgs& e) { formUnload(e); });
}

void frmQMX_IOFx::SetCaption(const std::string& caption) {
  Caption = caption;
  if (!loaded_) Form_Load();
  NotifyChanged();
}

void frmQMX_IOFx::Form_Load() {
  loaded_ = true;
  accept_ = true;
  TmpClassPntr = std::make_unique<clsQMXIOFx>();
  clsQMXIOFx& w = *TmpClassPntr;
  if (ClassPointer) {
    for (int k = 0; k < 8; ++k) {
      w.xpoint[k] = ClassPointer->xpoint[k];
      w.ypoint[k] = ClassPointer->ypoint[k];
    }
    w.MyName = ClassPointer->MyName;
  }
  Control& name = Ctl("txtName");
  name.SetText(w.MyName);
  busy_ = true;
  Control& in = Ctl("InSlide");
  for (int k = 0; k < 8; ++k) {
    in.SetPointer(k, w.xpoint[k]);
    Ctl("OutSlide", k).SetValue(w.ypoint[k]);
    Ctl("HX", k).SetValue(w.xpoint[k]);
    Ctl("HY", k).SetValue(w.ypoint[k]);
  }
  Update_Graph();
  busy_ = false;
}

void frmQMX_IOFx::Cut_Working_Points() {
  clsQMXIOFx& w = *TmpClassPntr;
  for (int k = 0; k < 8; ++k) {
    w.xpoint[k] = clsQMXIOFx::CutToTenth(w.xpoint[k]);
    w.ypoint[k] = clsQMXIOFx::CutToTenth(w.ypoint[k]);
  }
}

void frmQMX_IOFx::Sort_Points() {
  // Eight passes over neighbours; equal inputs keep their order.
  for (int pass = 0; pass < 8; ++pass)
    for (int p = 1; p < 8; ++p)
      if (plotX_[p] > plotX_[p + 1]) {
        std::swap(plotX_[p], plotX_[p + 1]);
        std::swap(plotY_[p], plotY_[p + 1]);
      }
}

void frmQMX_IOFx::Update_Graph() {
  clsQMXIOFx& w = *TmpClassPntr;
  Cut_Working_Points();
  for (int k = 0; k < 8; ++k) {
    plotX_[k + 1] = w.xpoint[k];
    plotY_[k + 1] = w.ypoint[k];
  }
  Sort_Points();
  // The curve runs flat from input 0 to the first point and from the last
  // point to input 100.
  plotX_[0] = 0;
  plotY_[0] = plotY_[1];
  plotX_[9] = 100;
  plotY_[9] = plotY_[8];
  for (int k = 0; k < 8; ++k) {
    w.xpoint[k] = plotX_[k + 1];
    w.ypoint[k] = plotY_[k + 1];
  }
  NotifyChanged();  // the graph redraws from the arrays
}

void frmQMX_IOFx::Update_Boxes() {
  for (int k = 0; k < 8; ++k) {
    Control& hx = Ctl("HX", k);
    Control& hy = Ctl("HY", k);
    if (hx.Value() != plotX_[k + 1]) hx.SetValue(plotX_[k + 1]);
    if (hy.Value() != plotY_[k + 1]) hy.SetValue(plotY_[k + 1]);
  }
}

void frmQMX_IOFx::Update_Slides() {
  Control& in = Ctl("InSlide");
  for (int k = 0; k < 8; ++k) {
    in.SetPointer(k, plotX_[k + 1]);
    Ctl("OutSlide", k).SetValue(plotY_[k + 1]);
  }
}

void frmQMX_IOFx::Read_Boxes() {
  clsQMXIOFx& w = *TmpClassPntr;
  // The point boxes hold the singles the record keeps (Control::Single);
  // a box that holds no number gives 0.
  for (int k = 0; k < 8; ++k) {
    w.xpoint[k] = TextConv::ToSingle(Ctl("HX", k).Value());
    w.ypoint[k] = TextConv::ToSingle(Ctl("HY", k).Value());
  }
}

void frmQMX_IOFx::Read_Slides() {
  clsQMXIOFx& w = *TmpClassPntr;
  const Control& in = Ctl("InSlide");
  for (int k = 0; k < 8; ++k) {
    w.xpoint[k] = TextConv::StoredSingle(in.Pointer(k));
    w.ypoint[k] = TextConv::StoredSingle(Ctl("OutSlide", k).Value());
  }
}

void frmQMX_IOFx::slideChanged() {
  if (busy_ || !TmpClassPntr) return;
  busy_ = true;
  Read_Slides();
  Update_Graph();
  Update_Boxes();
  busy_ = false;
}

void frmQMX_IOFx::boxChanged() {
  if (busy_ || !TmpClassPntr) return;
  busy_ = true;
  Read_Boxes();
  Update_Graph();
  Update_Slides();
  busy_ = false;
}

void frmQMX_IOFx::formUnload(EventArgs&) {
  if (!loaded_ || !TmpClassPntr) return;
  if (accept_) {
    clsQMXIOFx& w = *TmpClassPntr;
    w.MyName = Ctl("txtName").Text();
    Update_Graph();
    if (ClassPointer) {
      for (int k = 0; k < 8; ++k) {
        ClassPointer->xpoint[k] = w.xpoint[k];
        ClassPointer->ypoint[k] = w.ypoint[k];
      }
      ClassPointer->MyName = w.MyName;
    }
    if (FormPointer) FormPointer->Update_Captions();
  }
  // Unloaded: the next load starts from the record again.
  loaded_ = false;
  accept_ = true;
  TmpClassPntr.reset();
}

}  // namespace qmx
