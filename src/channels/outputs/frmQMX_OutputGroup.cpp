#include "channels/outputs/frmQMX_OutputGroup.h"

#include <algorithm>
#include <cmath>

#include "channels/outputs/OutputText.h"
#include "base/forms/ControlHelpers.h"
#include "base/forms/Platform.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

struct BoxSpec {
  const char* box;
  float clsQMXOutGroup::*field;
  const char* caption;
  double min, max;
  bool kept;
  double step;
  int digits;  // Control::PlainNumber: the value as stored
  const char* unit;  // shown after the value, a space between
};

const BoxSpec kBoxes[] = {
    {"txtMinACur", &clsQMXOutGroup::MinACur, "Min Cur", 0, 3, true, 0.01, 3, "A"},
    {"txtMaxACur", &clsQMXOutGroup::MaxACur, "Max Cur", 0, 3, true, 0.01, 3, "A"},
    {"txtMinBCur", &clsQMXOutGroup::MinBCur, "Min Cur", 0, 3, true, 0.01, 3, "A"},
    {"txtMaxBCur", &clsQMXOutGroup::MaxBCur, "Max Cur", 0, 3, true, 0.01, 3, "A"},
    {"txtDitherAmp", &clsQMXOutGroup::DitherAmp, "Dither Amp", 0, 100, true, 1, 1, "%"},
    {"txtDitherHz", &clsQMXOutGroup::DitherHz, "Dither Hz", 1, 500, true, 1, 2, ""},
    {"txtCurrentP", &clsQMXOutGroup::CurrentP, "Current P", 0, 100, false, 1, Control::PlainNumber, ""},
    {"txtCurrentI", &clsQMXOutGroup::CurrentI, "Current I", 0, 100, false, 1, Control::PlainNumber, ""},
    {"txtProcessP", &clsQMXOutGroup::ProcessP, "Process P", 0, 100, false, 1, Control::PlainNumber, ""},
    {"txtProcessI", &clsQMXOutGroup::ProcessI, "Process I", 0, 100, false, 1, Control::PlainNumber, ""},
    {"txtProcessITime", &clsQMXOutGroup::ProcessITime, "Process I Time", 10, 2550, false, 1, 0, "ms"},
    {"txtRampADown", &clsQMXOutGroup::RampADown, "Ramp Down", 0, 65, true, 1, 1, "s"},
    {"txtRampAUp", &clsQMXOutGroup::RampAUp, "Ramp Up", 0, 65, true, 1, 1, "s"},
    {"txtRampBDown", &clsQMXOutGroup::RampBDown, "Ramp Down", 0, 65, true, 1, 1, "s"},
    {"txtRampBUp", &clsQMXOutGroup::RampBUp, "Ramp Up", 0, 65, true, 1, 1, "s"},
};

const BoxSpec& spec(const std::string& box) {
  for (const auto& s : kBoxes)
    if (box == s.box) return s;
  return kBoxes[0];
}

std::string labelOf(const std::string& box) { return "lbl" + box.substr(3); }

const char* const kInputItems[] = {"Dual Coil High-Side", "Single Coil High-Side",
                                   "Single Coil Low-Side", "High-Side Only"};
const char* const kProcessItems[] = {"Current Regulation",     "Enable Process PI",
                                     "Enable Current Ramps",   "PWM Duty Cycle Control",
                                     "PWM Frequency",          "PWM Proportional Output"};
const char* const kPictures[] = {"picDual", "picSingleHi", "picAll3", "picbang"};

void copyFields(const clsQMXOutGroup& from, clsQMXOutGroup& to) {
  to.MyName = from.MyName;
  to.OutAName = from.OutAName;
  to.OutBName = from.OutBName;
  to.MinACur = from.MinACur;
  to.MaxACur = from.MaxACur;
  to.MinBCur = from.MinBCur;
  to.MaxBCur = from.MaxBCur;
  to.InputSelection = from.InputSelection;
  to.DitherEnabled = from.DitherEnabled;
  to.DitherAmp = from.DitherAmp;
  to.DitherHz = from.DitherHz;
  to.CurrentP = from.CurrentP;
  to.CurrentI = from.CurrentI;
  to.ProcessSelection = from.ProcessSelection;
  to.ProcessP = from.ProcessP;
  to.ProcessI = from.ProcessI;
  to.ProcessITime = from.ProcessITime;
  to.RampADown = from.RampADown;
  to.RampAUp = from.RampAUp;
  to.RampBDown = from.RampBDown;
  to.RampBUp = from.RampBUp;
}

// Connector pin codes by project type and group: high side 1, high side 2, low side.
struct PinCodes {
  const char* hs1;
  const char* hs2;
  const char* ls;
};

PinCodes pinCodes(ProjectType qmx, int index) {
  static const PinCodes t710[] = {{"(P2B1)", "(P2B2)", "(P2B3)"},
                                  {"(P2C1)", "(P2C2)", "(P2C3)"},
                                  {"(P2D1)", "(P2D2)", "(P2D3)"}};
  static const PinCodes t707[] = {{"(G1)", "(J1)", "(H1)"}, {"(G2)", "(J2)", "(H2)"}, {"(H3)", "(J3)", "()"}};
  static const PinCodes t10[] = {{"(P2B1)", "(P2B2)", "(P2A3)"},
                                 {"(P2C1)", "(P2C2)", "(P2C3)"},
                                 {"(P2D1)", "(P2D2)", "(P2E2)"}};
  if (index < 0 || index > 2) return {"", "", ""};
  switch (qmx) {
    case ProjectType::Qmx710: return t710[index];
    case ProjectType::Qmx707: return t707[index];
    case ProjectType::Qmx10: return t10[index];
  }
  return {"", "", ""};
}

}  // namespace

const char* const frmQMX_OutputGroup::kNumericBoxes[15] = {
    "txtMinACur",  "txtMaxACur",  "txtMinBCur",  "txtMaxBCur",      "txtDitherAmp",
    "txtDitherHz", "txtCurrentP", "txtCurrentI", "txtProcessP",     "txtProcessI",
    "txtProcessITime", "txtRampADown", "txtRampAUp", "txtRampBDown", "txtRampBUp"};

frmQMX_OutputGroup::frmQMX_OutputGroup() : Form("frmQMX_OutputGroup") {
  Width = 6150;
  Height = 7860;
  Border = FormBorder::FixedDialog;
  MinButton = MaxButton = false;
  ShowInTaskbar = false;
  buildControls();
  registerHandlers();
  designState();
}

void frmQMX_OutputGroup::buildControls() {
  auto label = [&](const std::string& name, const std::string& caption, int l, int t, int w,
                   const std::string& container = "") -> Control& {
    Control& c = Add(ControlKind::Label, name);
    c.Caption = caption;
    c.Left = l, c.Top = t, c.Width = w, c.Height = 255;
    c.Container = container;
    c.FontSize = 7.5;  // the captions fit the spaces left of their boxes
    return c;
  };
  int tab = 0;
  auto num = [&](const std::string& box, int l, int t, const std::string& container = "") {
    const BoxSpec& s = spec(box);
    Control& c = Add(ControlKind::NumEdit, box);
    c.Left = l, c.Top = t, c.Width = 975, c.Height = 315;
    c.Min = s.min, c.Max = s.max, c.Increment = s.step, c.Digits = s.digits;
    // The gains and Process I Time take any value typed; only their arrows
    // stop at the ends of the range.
    c.KeepInRange = s.kept;
    // Every box is over a single-precision field of the group: it holds the
    // single the group will keep, and so shows what the next opening shows.
    c.Single = true;
    if (*s.unit) c.Suffix = std::string(" ") + s.unit;
    c.Container = container;
    c.TabIndex = tab++;
    return &c;
  };
  auto name = [&](const std::string& box, int l, int t, const std::string& container = "") {
    Control& c = Add(ControlKind::NameBox, box);
    c.Left = l, c.Top = t, c.Width = 2160, c.Height = 315;
    c.MaxLength = clsQMXOutGroup::kNameLength;
    c.Container = container;
    c.TabIndex = tab++;
  };

  // Name of the low-side output (the group's own name) and the loop gains.
  label("lblName", "Low Side A Name", 120, 240, 1500);
  name("txtName", 1680, 240);
  label("lblCurrentP", "Current P", 120, 600, 720);
  num("txtCurrentP", 840, 600);
  label("lblCurrentI", "Current I", 120, 960, 720);
  num("txtCurrentI", 840, 960);
  label("lblDitherAmp", "Dither Amp", 1920, 600, 960);
  num("txtDitherAmp", 2880, 600);
  label("lblDitherHz", "Dither Hz", 1920, 960, 960);
  num("txtDitherHz", 2880, 960);

  // High side 1 name row and the A row move together by output selection.
  Control& hs2 = Add(ControlKind::PictureBox, "HS2Group");
  hs2.Left = 120, hs2.Top = 1320, hs2.Width = 3840, hs2.Height = 330, hs2.BorderWidth = 0;
  Control& hs1 = Add(ControlKind::PictureBox, "HS1Group");
  hs1.Left = 120, hs1.Top = 1680, hs1.Width = 3840, hs1.Height = 690, hs1.BorderWidth = 0;
  label("lblOutAName", "High Side 1 Name", 0, 30, 1500, "HS2Group");
  name("txtOutAName", 1560, 0, "HS2Group");
  label("lblMinACur", "Min Cur", 0, 30, 720, "HS1Group");
  num("txtMinACur", 720, 0, "HS1Group");
  label("lblMaxACur", "Max Cur", 0, 390, 720, "HS1Group");
  num("txtMaxACur", 720, 360, "HS1Group");
  label("lblRampADown", "Ramp Down", 1800, 30, 960, "HS1Group");
  num("txtRampADown", 2760, 0, "HS1Group");
  label("lblRampAUp", "Ramp Up", 1800, 390, 960, "HS1Group");
  num("txtRampAUp", 2760, 360, "HS1Group");

  label("lblOutBName", "High Side 2 Name", 120, 2400, 1500);
  name("txtOutBName", 1680, 2400);
  label("lblMinBCur", "Min Cur", 120, 2760, 720);
  num("txtMinBCur", 840, 2760);
  label("lblMaxBCur", "Max Cur", 120, 3120, 720);
  num("txtMaxBCur", 840, 3120);
  label("lblRampBDown", "Ramp Down", 1920, 2760, 960);
  num("txtRampBDown", 2880, 2760);
  label("lblRampBUp", "Ramp Up", 1920, 3120, 960);
  num("txtRampBUp", 2880, 3120);

  label("lblOutputSelection", "Output Selection", 3960, 0, 2055);
  Control& in = Add(ControlKind::ListBox, "lstInputSelection");
  in.Left = 3960, in.Top = 240, in.Width = 2055, in.Height = 840, in.TabIndex = tab++;
  label("lblProcessSelection", "Process Selection", 3960, 1080, 2055);
  Control& pr = Add(ControlKind::ListBox, "lstProcessSelection");
  pr.Left = 3960, pr.Top = 1320, pr.Width = 2055, pr.Height = 1230, pr.TabIndex = tab++;

  Control& chk = Add(ControlKind::CheckBox, "chkDitherEnabled");
  chk.Caption = "Enable Dither";
  chk.Left = 4680, chk.Top = 2940, chk.Width = 1335, chk.Height = 255;
  chk.Align = Alignment::Right;  // caption at the left of the box
  chk.FontSize = 7.5;
  chk.TabIndex = tab++;

  label("lblProcessP", "Process P", 3960, 3240, 1200);
  num("txtProcessP", 5160, 3210);
  label("lblProcessI", "Process I", 3960, 3555, 1200);
  num("txtProcessI", 5160, 3525);
  label("lblProcessITime", "Process I Time", 3960, 3870, 1200);
  num("txtProcessITime", 5160, 3840);
  // The boxes are wide enough for their highest value with its unit
  // ("2550 ms").
  for (const char* b : {"txtProcessP", "txtProcessI", "txtProcessITime"}) {
    Ctl(b).Left = 5010;
    Ctl(b).Width = 1005;
  }
  for (const char* l : {"lblProcessP", "lblProcessI", "lblProcessITime"}) Ctl(l).Width = 1035;

  Control& frame = Add(ControlKind::Frame, "fraCoilDiagram");
  frame.Caption = "Coil Diagram";
  frame.Left = 120, frame.Top = 4440, frame.Width = 5895, frame.Height = 2655;

  // The four wiring drawings, each with its pin labels.
  int wires = 0, coils = 0, grounds = 0;
  auto line = [&](const std::string& pic, int x1, int y1, int x2, int y2) {
    Control& c = Add(ControlKind::LineShape, "linWire", wires++);
    c.Container = pic;
    c.X1 = x1, c.Y1 = y1, c.X2 = x2, c.Y2 = y2;
    c.BorderWidth = 2;
  };
  auto coil = [&](const std::string& pic, int l, int t) {
    Control& c = Add(ControlKind::Shape, "shpCoil", coils++);
    c.Container = pic;
    c.ShapeKind = 0;
    c.Left = l, c.Top = t, c.Width = 900, c.Height = 420;
    c.BorderWidth = 2;
  };
  auto pinLabel = [&](const std::string& name, int index, const std::string& pic, int l, int t) {
    Control& c = Add(ControlKind::Label, name, index);
    c.Container = pic;
    // A pin label on the right ends at the picture's edge.
    c.Left = l, c.Top = t, c.Width = std::min(1800, 5505 - l), c.Height = 200;
    c.FontName = "MS Serif";
    c.FontSize = 6.75;
    c.Caption = "";
  };
  auto gnd = [&](const std::string& pic, int l, int t) {
    Control& c = Add(ControlKind::Label, "lblGnd", grounds++);
    c.Container = pic;
    c.Left = l, c.Top = t, c.Width = 360, c.Height = 200;
    c.FontName = "MS Serif";
    c.FontSize = 6.75;
    c.Caption = "Gnd";
    c.BackColor = 0xC0C0C0;
  };
  for (int p = 0; p < 4; ++p) {
    Control& pic = Add(ControlKind::PictureBox, kPictures[p]);
    pic.Width = 5505, pic.Height = 2295;
    pic.BackColor = 0xFFFFFF;
  }
  // Dual coil: A from high side 1, B from high side 2, both returning through the low side.
  pinLabel("lblPinHS1", 0, "picDual", 0, 240);
  pinLabel("lblPinHS2", 0, "picDual", 3840, 240);
  pinLabel("lblPinLS", 0, "picDual", 0, 1800);
  coil("picDual", 1200, 900);
  coil("picDual", 3300, 900);
  line("picDual", 600, 480, 1650, 480), line("picDual", 1650, 480, 1650, 900);
  line("picDual", 4440, 480, 3750, 480), line("picDual", 3750, 480, 3750, 900);
  line("picDual", 1650, 1320, 1650, 1700), line("picDual", 3750, 1320, 3750, 1700);
  line("picDual", 600, 1700, 3750, 1700), line("picDual", 600, 1700, 600, 1800);
  // Single coil high-side: coil A between high side 1 and the low side; high side 2 to ground.
  pinLabel("lblPinHS1", 1, "picSingleHi", 0, 240);
  pinLabel("lblPinHS2", 1, "picSingleHi", 3840, 240);
  pinLabel("lblPinLS", 1, "picSingleHi", 120, 1800);
  gnd("picSingleHi", 3840, 1800);
  coil("picSingleHi", 1200, 900);
  line("picSingleHi", 600, 480, 1650, 480), line("picSingleHi", 1650, 480, 1650, 900);
  line("picSingleHi", 1650, 1320, 1650, 1700), line("picSingleHi", 600, 1700, 1650, 1700);
  line("picSingleHi", 600, 1700, 600, 1800);
  line("picSingleHi", 4440, 480, 4020, 480), line("picSingleHi", 4020, 480, 4020, 1800);
  // Single coil low-side: the coil between the power supply and the low side.
  pinLabel("lblPinHS1", 2, "picAll3", 0, 240);
  pinLabel("lblPinHS2", 2, "picAll3", 4320, 240);
  pinLabel("lblPinLS", 2, "picAll3", 2000, 2160);
  Control& power = Add(ControlKind::Label, "Label8");
  power.Container = "picAll3";
  power.Left = 2280, power.Top = 0, power.Width = 1800, power.Height = 200;
  power.FontName = "MS Serif";
  power.FontSize = 6.75;
  gnd("picAll3", 840, 1800);
  gnd("picAll3", 4320, 1920);
  coil("picAll3", 2280, 900);
  line("picAll3", 2730, 200, 2730, 900), line("picAll3", 2730, 1320, 2730, 2160);
  line("picAll3", 600, 480, 1020, 480), line("picAll3", 1020, 480, 1020, 1800);
  line("picAll3", 4920, 480, 4500, 480), line("picAll3", 4500, 480, 4500, 1920);
  // High side only: both high sides drive loads to ground.
  pinLabel("lblPinHS1", 3, "picbang", 0, 240);
  pinLabel("lblPinHS2", 3, "picbang", 3840, 240);
  gnd("picbang", 840, 1800);
  coil("picbang", 570, 900);
  coil("picbang", 3570, 900);
  line("picbang", 600, 480, 1020, 480), line("picbang", 1020, 480, 1020, 900);
  line("picbang", 1020, 1320, 1020, 1800);
  line("picbang", 4440, 480, 4020, 480), line("picbang", 4020, 480, 4020, 900);
  line("picbang", 4020, 1320, 4020, 1700), line("picbang", 1020, 1700, 4020, 1700);

  Control& ok = Add(ControlKind::CommandButton, "cmdAccept");
  ok.Caption = "OK";
  ok.Left = 3360, ok.Top = 7320, ok.Width = 1215, ok.Height = 375, ok.Default = true;
  ok.TabIndex = tab++;
  Control& cancel = Add(ControlKind::CommandButton, "cmdCancel");
  cancel.Caption = "Cancel";
  cancel.Left = 4800, cancel.Top = 7320, cancel.Width = 1215, cancel.Height = 375;
  cancel.Cancel = true;
  cancel.TabIndex = tab++;

  Control& timer = Add(ControlKind::Timer, "Timer1");
  timer.Interval = 95;
  timer.Enabled = false;
}

// The controls as a freshly loaded form has them.
void frmQMX_OutputGroup::designState() {
  quiet_ = true;
  Control& in = Ctl("lstInputSelection");
  in.Clear();
  for (const char* s : kInputItems) in.AddItem(s);
  Control& pr = Ctl("lstProcessSelection");
  pr.Clear();
  for (const char* s : kProcessItems) pr.AddItem(s);
  for (auto* l : {&in, &pr}) {
    l->Enabled = true;
    l->BackColor = kWhite;
  }
  Ctl("lblProcessSelection").Enabled = true;
  for (const auto& s : kBoxes) {
    Ctl(s.box).SetValue(0);
    Ctl(s.box).Enabled = true;
    Ctl(s.box).BackColor = kWhite;
    Ctl(labelOf(s.box)).ForeColor = kBlack;
  }
  for (const char* n : {"txtName", "txtOutAName", "txtOutBName"}) {
    Ctl(n).SetText("");
    Ctl(n).Enabled = true;
    Ctl(n).BackColor = kWhite;
  }
  for (const char* n : {"lblName", "lblOutAName", "lblOutBName"}) Ctl(n).ForeColor = kBlack;
  Ctl("chkDitherEnabled").SetValue(0);
  Ctl("chkDitherEnabled").Enabled = true;
  for (int p = 0; p < 4; ++p) {
    Control& pic = Ctl(kPictures[p]);
    pic.Left = p == 0 ? 360 : 10000;
    pic.Top = p == 0 ? 4680 : 10000;
    pic.Visible = p == 0;
  }
  Ctl("HS2Group").Top = 1320;
  Ctl("HS1Group").Top = 1680;
  Ctl("Label8").Caption = "Power";
  Ctl("Timer1").Enabled = false;
  quiet_ = false;
}

void frmQMX_OutputGroup::registerHandlers() {
  On("lstInputSelection_Click", [this](EventArgs&) { lstInputSelection_Click(); });
  On("lstProcessSelection_Click", [this](EventArgs&) { lstProcessSelection_Click(); });
  On("chkDitherEnabled_Click", [this](EventArgs&) { chkDitherEnabled_Click(); });
  On("txtDitherHz_ValueChanged", [this](EventArgs& e) { ditherHzChanged(e); });
  for (const auto& s : kBoxes) {
    std::string box = s.box;
    On(box + "_LostFocus", [this, box](EventArgs&) { copyBox(box); });
  }
  for (std::string box : {"txtName", "txtOutAName", "txtOutBName"}) {
    On(box + "_Change", [this, box](EventArgs&) { nameChanged(box); });
    On(box + "_GotFocus", [this, box](EventArgs&) {
      Control& c = Ctl(box);
      c.SelStart = 0;
      c.SelLength = static_cast<int>(c.Text().size());
    });
    // Leaving the box validates it; a view may report either event.
    auto validate = [this, box](EventArgs&) {
      Control& c = Ctl(box);
      c.SetText(outtext::RemoveSpaces(c.Text()));
    };
    On(box + "_Validate", validate);
    On(box + "_LostFocus", validate);
    TrimWhenLeftElsewhere(*this, box);
  }
  On("cmdAccept_Click", [this](EventArgs&) { Unload(1); });
  On("cmdCancel_Click", [this](EventArgs&) {
    accept_ = false;
    Unload(1);
  });
  On("Timer1_Timer", [this](EventArgs&) { Ctl("Timer1").Enabled = false; });
  On("Form_Unload", [this](EventArgs& e) { formUnload(e); });
}

void frmQMX_OutputGroup::SetCaption(const std::string& caption) {
  Caption = caption;
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
  NotifyChanged();
}

void frmQMX_OutputGroup::Form_Load() {
  loaded_ = true;
  loading_ = true;
  accept_ = true;
  TmpClassPntr = std::make_unique<clsQMXOutGroup>();
  followed_.reset();
  if (ClassPointer) copyFields(*ClassPointer, *TmpClassPntr);
  clsQMXOutGroup& w = *TmpClassPntr;
  qmx_ = ClassPointer ? ClassPointer->Type : ProjectType::Qmx710;
  const ProjectType qmx = qmx_;
  Control& in = Ctl("lstInputSelection");
  Control& pr = Ctl("lstProcessSelection");

  if (fixedPair(qmx)) {
    // The third group of a 707 master is a fixed pair of high-side outputs.
    Ctl("txtOutAName").SetText(w.OutAName);
    Ctl("txtOutBName").SetText(w.OutBName);
    Ctl("chkDitherEnabled").SetValue(w.DitherEnabled);
    setBox("txtDitherAmp", w.DitherAmp);
    showFixedPair();
  } else {
    Ctl("txtName").SetText(w.MyName);
    in.Enabled = true;
    pr.Enabled = true;
    if (pr.ListIndex() < 0) pr.SetListIndex(1);
    Ctl("txtOutAName").SetText(w.OutAName);
    Ctl("txtOutBName").SetText(w.OutBName);
    setBox("txtMinACur", w.MinACur);
    setBox("txtMaxACur", w.MaxACur);
    setBox("txtMinBCur", w.MinBCur);
    setBox("txtMaxBCur", w.MaxBCur);
    in.SetListIndex(w.InputSelection);
    Ctl("chkDitherEnabled").SetValue(w.DitherEnabled);
    setBox("txtDitherAmp", w.DitherAmp);
    setBox("txtDitherHz", w.DitherHz);
    setBox("txtCurrentP", w.CurrentP);
    setBox("txtCurrentI", w.CurrentI);
    // Outside type 710 the controller has no proportional-output mode: such a
    // group opens with no process selected.
    if (qmx != ProjectType::Qmx710 && w.ProcessSelection == 5) w.ProcessSelection = -1;
    pr.SetListIndex(w.ProcessSelection);
    setBox("txtProcessP", w.ProcessP);
    setBox("txtProcessI", w.ProcessI);
    setBox("txtProcessITime", w.ProcessITime);
    setBox("txtRampADown", w.RampADown);
    setBox("txtRampAUp", w.RampAUp);
    setBox("txtRampBDown", w.RampBDown);
    setBox("txtRampBUp", w.RampBUp);
  }

  selectionRules();

  static const char* const kCaptions[3][3] = {
      {"High Side 1 Name", "High Side 2 Name", "Low Side A Name"},
      {"High Side 3 Name", "High Side 4 Name", "Low Side B Name"},
      {"High Side 5 Name", "High Side 6 Name", "Low Side C Name"}};
  if (Index >= 0 && Index <= 2) {
    Ctl("lblOutAName").Caption = kCaptions[Index][0];
    Ctl("lblOutBName").Caption = kCaptions[Index][1];
    Ctl("lblName").Caption = kCaptions[Index][2];
  }
  if (pr.ListCount() == 6) pr.RemoveItem(5);
  Update_Pin_Labels();
  Ctl("Timer1").Enabled = true;
  loading_ = false;
  NotifyChanged();
}

void frmQMX_OutputGroup::selectionRules() {
  // The rules of the lists and the dither tick, in the order the opening
  // runs them once the controls are filled.
  lstInputSelection_Click();
  chkDitherEnabled_Click();
  lstProcessSelection_Click();
  lstInputSelection_Click();
}

bool frmQMX_OutputGroup::fixedPair(ProjectType type) const {
  return type == ProjectType::Qmx707 && FormPointer && FormPointer->OwnerModule() == ModuleKind::Master &&
         Index == 2;
}

void frmQMX_OutputGroup::showFixedPair() {
  // The controls of the fields the fixed pair sets; the output names, the
  // dither tick and amplitude show what they hold.
  Control& in = Ctl("lstInputSelection");
  Control& pr = Ctl("lstProcessSelection");
  Ctl("txtName").SetText("");
  for (const char* b : {"txtMinACur", "txtMaxACur", "txtMinBCur", "txtMaxBCur"}) setBox(b, 0);
  in.SetListIndex(3);
  in.Enabled = false;
  for (const char* b : {"txtDitherHz", "txtCurrentP", "txtCurrentI"}) setBox(b, 0);
  pr.SetListIndex(-1);
  pr.Enabled = false;
  for (const char* b : {"txtProcessP", "txtProcessI", "txtProcessITime", "txtRampADown", "txtRampAUp",
                        "txtRampBDown", "txtRampBUp"})
    setBox(b, 0);
}

void frmQMX_OutputGroup::FollowTypeSwitch(const std::string& caption, const clsQMXOutGroup* found,
                                          const clsQMXOutGroup* left, bool wayBack) {
  if (!loaded_ || !TmpClassPntr) return;
  clsQMXOutGroup& w = *TmpClassPntr;
  Caption = caption;
  const ProjectType before = qmx_;
  qmx_ = ClassPointer ? ClassPointer->Type : qmx_;
  const bool wasFixed = fixedPair(before), isFixed = fixedPair(qmx_);
  if (!found || !left) {
    // The switch sets nothing in this group.
    Update_Pin_Labels();
    NotifyChanged();
    return;
  }
  // The boxes are set as the opening sets them: the dither frequency shows
  // its value unsnapped.
  loading_ = true;
  if (!wasFixed) {
    // What the user typed in the boxes reaches the working copy first. (A
    // fixed pair's boxes show the pair, not the working copy.)
    for (const char* box : kNumericBoxes) copyBox(box);
    for (const char* box : {"txtName", "txtOutAName", "txtOutBName"}) nameChanged(box);
  }
  // The switch's change to the group, applied to the working copy as this
  // dialog shows the group before and after it (a 707's third group shows
  // the fixed pair whatever it holds): a first switch sets the fields it
  // sets in the record; a way back gives back whole what the working copy
  // held before the switch it undoes (the record's, where the dialog opened
  // after that switch), or nothing where a switched field was changed
  // since.
  auto shown = [](clsQMXOutGroup g, bool fixed) {
    if (fixed) g.TakeFixedHighSidePair();
    return g;
  };
  const clsQMXOutGroup held = w;
  if (!wayBack) {
    w.TakeSwitchedChange(shown(*found, wasFixed), shown(*left, isFixed));
  } else if (followed_) {
    if (shown(w, wasFixed).HoldsSwitchedFields(shown(followed_->After, wasFixed)))
      w.SetSwitchedFields(followed_->Before);
  } else if (shown(w, wasFixed).HoldsSwitchedFields(shown(*found, wasFixed))) {
    w.SetSwitchedFields(*left);
  }
  if (wasFixed == isFixed) {
    // The dialog shows the group as it did.
    followed_ = Followed{held, w};
    loading_ = false;
    Update_Pin_Labels();
    NotifyChanged();
    return;
  }
  if (isFixed) {
    // The controls show the fixed pair, which a close commits; the working
    // copy keeps what was typed before, out of sight, for a way back.
    const clsQMXOutGroup kept = w;
    showFixedPair();
    selectionRules();
    w = kept;
  } else {
    Control& in = Ctl("lstInputSelection");
    Control& pr = Ctl("lstProcessSelection");
    in.Enabled = true;
    pr.Enabled = true;
    Ctl("txtName").SetText(w.MyName);
    for (const auto& s : kBoxes) setBox(s.box, w.*(s.field));
    const int16_t process = w.ProcessSelection;
    in.SetListIndex(w.InputSelection);
    pr.SetListIndex(process);
    w.ProcessSelection = process;
    selectionRules();
  }
  followed_ = Followed{held, w};
  loading_ = false;
  Update_Pin_Labels();
  NotifyChanged();
}

void frmQMX_OutputGroup::setOn(const std::string& box, bool on) {
  Control& c = Ctl(box);
  c.Enabled = on;
  c.BackColor = on ? kWhite : kDialogBack;
  if (Control* l = Find(labelOf(box))) l->ForeColor = on ? kBlack : kGreyText;
}

void frmQMX_OutputGroup::setBox(const std::string& box, double value) {
  // The box shows the value as the working copy holds it, inside its range
  // or not: a group opened and closed keeps every value. A kept box brings
  // a value back into its range only when the user edits it.
  Ctl(box).SetValue(value);
}

void frmQMX_OutputGroup::copyBox(const std::string& box) {
  if (quiet_ || !TmpClassPntr) return;
  // The box holds the single the group keeps (Control::Single); a box that
  // holds no number gives 0.
  (*TmpClassPntr).*(spec(box).field) = TextConv::ToSingle(Ctl(box).Value());
}

void frmQMX_OutputGroup::nameChanged(const std::string& box) {
  if (quiet_ || !TmpClassPntr) return;
  const std::string& text = Ctl(box).Text();
  if (box == "txtName")
    TmpClassPntr->MyName = text;
  else if (box == "txtOutAName")
    TmpClassPntr->OutAName = text;
  else
    TmpClassPntr->OutBName = text;
  if (FormPointer) FormPointer->Update_Captions();
  Update_Pin_Labels();
}

void frmQMX_OutputGroup::ditherHzChanged(EventArgs& e) {
  if (quiet_ || loading_ || snapping_) return;
  Control& box = Ctl("txtDitherHz");
  // The controller keeps the dither period in whole milliseconds, so the box
  // only ever holds 1000/n. The box's range keeps both values at 1 or more.
  const double now = std::clamp(e.Value, 1.0, 500.0);
  const double before = std::clamp(e.PreviousValue, 1.0, 500.0);
  int64_t n = outtext::RoundEven(1000.0 / now);
  const int64_t p = outtext::RoundEven(1000.0 / before);
  if (n == p) n = now > before ? n - 1 : n + 1;
  n = std::clamp<int64_t>(n, 2, 1000);
  const double snapped = 1000.0 / static_cast<double>(n);
  e.Value = snapped;
  snapping_ = true;
  box.SetValue(snapped);
  snapping_ = false;
}

void frmQMX_OutputGroup::lstInputSelection_Click() {
  if (quiet_ || !TmpClassPntr) return;
  clsQMXOutGroup& w = *TmpClassPntr;
  int code = Ctl("lstInputSelection").ListIndex();
  if (code < 0) {
    // A stored arrangement the list does not offer (an edited file, a newer
    // version's code) selects nothing and is kept: no coil diagram stands
    // for it, and only an arrangement the user picks replaces it.
    for (const char* pic : kPictures) Ctl(pic).Visible = false;
    return;
  }
  w.InputSelection = static_cast<int16_t>(code);

  for (int p = 0; p < 4; ++p) {
    Control& pic = Ctl(kPictures[p]);
    pic.Left = p == code ? 360 : 10000;
    pic.Top = p == code ? 4680 : 10000;
    pic.Visible = p == code;  // the others are out of sight
  }
  if (code == 2) Ctl("Label8").Caption = w.ProcessSelection == 5 ? "+5V" : "Power";

  // Rows and tab order: the A row leads for the low-side arrangements.
  const char* aRow[] = {"txtMinACur", "txtMaxACur", "txtRampADown", "txtRampAUp"};
  if (code <= 1) {
    Ctl("HS2Group").Top = 1320;
    Ctl("HS1Group").Top = 1680;
    Ctl("txtOutAName").TabIndex = 5;
    for (int k = 0; k < 4; ++k) Ctl(aRow[k]).TabIndex = 6 + k;
  } else {
    Ctl("HS1Group").Top = 1320;
    Ctl("HS2Group").Top = 2040;
    for (int k = 0; k < 4; ++k) Ctl(aRow[k]).TabIndex = 5 + k;
    Ctl("txtOutAName").TabIndex = 9;
  }

  if (code <= 2)
    Enable_Coil_Fields();
  else
    highSideOnlyFields();

  Ctl("lblName").ForeColor = code <= 2 ? kBlue : kBlack;
  Ctl("lblOutAName").ForeColor = code <= 1 ? kBlue : kBlack;
  Ctl("lblOutBName").ForeColor = code == 0 ? kBlue : kBlack;
  if (code <= 2) {
    Ctl("lblProcessSelection").Enabled = true;
    lstProcessSelection_Click();
  }
  if (code >= 1) {
    setOn("txtMinBCur", false);
    setOn("txtMaxBCur", false);
  }
}

void frmQMX_OutputGroup::Enable_Coil_Fields() {
  const clsQMXOutGroup& w = *TmpClassPntr;
  const int out = Ctl("lstInputSelection").ListIndex();
  Control& name = Ctl("txtName");
  name.Enabled = true;
  name.BackColor = kWhite;
  setOn("txtMinACur", true);
  setOn("txtMaxACur", true);
  setOn("txtMinBCur", out == 0);
  setOn("txtMaxBCur", out == 0);
  Ctl("chkDitherEnabled").Enabled = true;
  setOn("txtDitherAmp", w.DitherEnabled != 0);
  setOn("txtDitherHz", w.DitherEnabled != 0);
  setOn("txtCurrentP", true);
  setOn("txtCurrentI", true);
  Control& pr = Ctl("lstProcessSelection");
  pr.Enabled = true;
  pr.BackColor = kWhite;
  const bool process = w.ProcessSelection == 1;
  switch (w.ProcessSelection) {
    case 0:
    case 1:
      for (const char* b : {"txtProcessP", "txtProcessI", "txtProcessITime"}) setOn(b, process);
      for (const char* b : {"txtRampADown", "txtRampAUp", "txtRampBDown", "txtRampBUp"}) setOn(b, false);
      break;
    case 2:
      for (const char* b : {"txtProcessP", "txtProcessI", "txtProcessITime"}) setOn(b, false);
      setOn("txtRampADown", true);
      setOn("txtRampAUp", true);
      setOn("txtRampBDown", !(out == 1 || out == 2));
      setOn("txtRampBUp", !(out == 1 || out == 2));
      break;
    default:
      break;
  }
}

void frmQMX_OutputGroup::highSideOnlyFields() {
  Control& name = Ctl("txtName");
  name.Enabled = false;
  name.BackColor = kDialogBack;
  for (const auto& s : kBoxes) setOn(s.box, false);
  Ctl("chkDitherEnabled").Enabled = false;
  Control& pr = Ctl("lstProcessSelection");
  pr.BackColor = kDialogBack;
  pr.Enabled = false;
  Ctl("lblProcessSelection").Enabled = false;
}

void frmQMX_OutputGroup::lstProcessSelection_Click() {
  if (quiet_ || !TmpClassPntr) return;
  clsQMXOutGroup& w = *TmpClassPntr;
  const int code = Ctl("lstProcessSelection").ListIndex();
  // The list's code, -1 with nothing selected. A type-710 group holding the
  // proportional-output code keeps it, though the list no longer offers it,
  // and shows its states.
  if (code >= 0)
    w.ProcessSelection = static_cast<int16_t>(code);
  else if (!(qmx_ == ProjectType::Qmx710 && w.ProcessSelection == 5))
    w.ProcessSelection = -1;
  const int shown = code >= 0 ? code : (w.ProcessSelection == 5 ? 5 : -1);

  Update_Pin_Labels();
  if (shown != 5) Ctl("Label8").Caption = "Power";
  for (const char* b : {"txtCurrentP", "txtCurrentI", "txtMinACur", "txtMaxACur", "txtMinBCur",
                        "txtMaxBCur"})
    setOn(b, true);
  const char* process[] = {"txtProcessP", "txtProcessI", "txtProcessITime"};
  const char* ramps[] = {"txtRampADown", "txtRampAUp", "txtRampBDown", "txtRampBUp"};
  auto pwmOnly = [&] {
    for (const char* b : {"txtCurrentP", "txtCurrentI", "txtMinACur", "txtMaxACur", "txtMinBCur",
                          "txtMaxBCur"})
      setOn(b, false);
    for (const char* b : process) setOn(b, false);
    for (const char* b : ramps) setOn(b, false);
  };
  Control& chk = Ctl("chkDitherEnabled");
  switch (shown) {
    case 0:
    case 1:
      chk.Enabled = true;
      for (const char* b : process) setOn(b, shown == 1);
      for (const char* b : ramps) setOn(b, false);
      break;
    case 2: {
      chk.Enabled = true;
      for (const char* b : process) setOn(b, false);
      setOn("txtRampADown", true);
      setOn("txtRampAUp", true);
      const bool single = w.InputSelection == 1 || w.InputSelection == 2;
      setOn("txtRampBDown", !single);
      setOn("txtRampBUp", !single);
      break;
    }
    case 3:
      chk.Enabled = false;
      pwmOnly();
      break;
    case 4:
      chk.Enabled = true;
      pwmOnly();
      break;
    case 5:
      chk.Enabled = false;
      pwmOnly();
      Ctl("lstInputSelection").SetListIndex(2);
      break;
    default:
      break;
  }
  if (w.InputSelection >= 1 && w.InputSelection <= 3) {
    setOn("txtMinBCur", false);
    setOn("txtMaxBCur", false);
  }
}

void frmQMX_OutputGroup::chkDitherEnabled_Click() {
  if (quiet_ || !TmpClassPntr) return;
  const bool on = Ctl("chkDitherEnabled").Value() != 0;
  TmpClassPntr->DitherEnabled = on ? 1 : 0;
  setOn("txtDitherAmp", on);
  setOn("txtDitherHz", on);
}

void frmQMX_OutputGroup::Update_Pin_Labels() {
  if (quiet_ || !TmpClassPntr) return;
  const ProjectType qmx = qmx_;
  PinCodes codes = pinCodes(qmx, Index);
  const std::string hs1 = Ctl("txtOutAName").Text();
  const std::string hs2 = Ctl("txtOutBName").Text();
  const std::string ls = Ctl("txtName").Text();
  const bool proportional = TmpClassPntr->ProcessSelection == 5;
  std::string lsCode = codes.ls;
  if (qmx == ProjectType::Qmx710 && proportional) {
    static const char* const kSupply[] = {"+5V:1K = (P2A3)", "+5V:1K = (P2E2)", "+5V:1K = (P2E3)"};
    lsCode.clear();
    if (Index >= 0 && Index <= 2) Ctl("Label8").Caption = kSupply[Index] + ls;
  }
  for (int p = 0; p < 4; ++p) {
    Ctl("lblPinHS1", p).Caption = codes.hs1 + hs1;
    Ctl("lblPinHS2", p).Caption = codes.hs2 + hs2;
  }
  Ctl("lblPinLS", 0).Caption = lsCode + ls;
  Ctl("lblPinLS", 1).Caption = lsCode + ls;
  Ctl("lblPinLS", 2).Caption = proportional ? "                  Gnd" : lsCode + ls;
}

void frmQMX_OutputGroup::formUnload(EventArgs& e) {
  if (!loaded_ || !TmpClassPntr) return;
  // Every control's value goes into the working copy first, so that a value
  // typed without leaving its box still counts. A name loses its spaces
  // only when its box is left (validated); a close while the box keeps the
  // focus drops only the blanks at its ends, as its reader does.
  nameChanged("txtName");
  nameChanged("txtOutAName");
  nameChanged("txtOutBName");
  for (int k = 0; k < 4; ++k) copyBox(kNumericBoxes[k]);
  lstInputSelection_Click();
  chkDitherEnabled_Click();
  for (int k = 4; k < 8; ++k) copyBox(kNumericBoxes[k]);
  lstProcessSelection_Click();
  for (int k = 8; k < 15; ++k) copyBox(kNumericBoxes[k]);

  if (accept_) {
    const clsQMXOutGroup& w = *TmpClassPntr;
    if (w.MinACur > w.MaxACur) {
      e.Cancel = true;
      accept_ = false;
      Ctl("txtMinACur").SetFocus();
      platform().MsgBox("Min current greater than Max current", MsgButtons::OK);
    }
    if (w.MinBCur > w.MaxBCur) {
      e.Cancel = true;
      accept_ = false;
      Ctl("txtMinBCur").SetFocus();
      platform().MsgBox("Min current greater than Max current", MsgButtons::OK);
    }
    if (accept_) {
      if (ClassPointer) copyFields(w, *ClassPointer);
      if (FormPointer) FormPointer->Update_Captions();
    }
  }
  accept_ = true;
  if (!e.Cancel) {
    loaded_ = false;
    designState();
    TmpClassPntr.reset();
  }
}

}  // namespace qmx
