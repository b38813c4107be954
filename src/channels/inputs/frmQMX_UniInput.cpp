/*
 * Edits one universal-input record through a working copy: Form_Load copies the record into
 * TmpClassPntr, fills the type and range lists by owner kind and project type, then fills the
 * boxes. Control events write single fields into the working copy, and the reactions set which
 * controls are enabled, shown and captioned, plus the bounds and formats of the span boxes.
 * LoadingFlag keeps reactions and lost-focus handlers from reading half-filled boxes back, and
 * refilling_ mutes the list clicks while FollowTypeSwitch rebuilds the lists. On an accepted
 * close, CloseStep reads every control, validates, asks ReferenceCurrentOk about the current draw,
 * and only then copies the working copy into the record.
 */
#include "channels/inputs/frmQMX_UniInput.h"

#include "channels/inputs/InputText.h"
#include "base/forms/ControlHelpers.h"
#include "base/forms/Platform.h"

#include <utility>

namespace qmx {

namespace {

// The boxes whose format, step and bounds follow the input type and range. KeepSpanBoxesInRange
// and RangeReaction loop over all five, but ReadSpanBoxes reads only four of them; the center box
// is read separately.
const char* const kSpanBoxes[] = {"txtMinVolts", "txtMaxVolts", "txtCenterVolts", "txtMinLimit",
                                  "txtMaxLimit"};

}  // namespace

// Builds the controls and wires every handler by control and event name. Form_Load builds the
// controls again on each opening, so these handlers find fresh controls under the same names.
frmQMX_UniInput::frmQMX_UniInput() : ScaledInputDialog("frmQMX_UniInput") {
  Width = 9450;
  Height = 4365;
  BuildControls();
  // The three name boxes write into the working copy on every keystroke and call NameChanged, so
  // the master's buttons show the name as it is typed, before any commit.
  Handle("txtName_Change", [this] {
    if (TmpClassPntr) TmpClassPntr->MyName = Ctl("txtName").Text();
    NameChanged();
  });
  Handle("txtLowerName_Change", [this] {
    if (TmpClassPntr) TmpClassPntr->LowerName = Ctl("txtLowerName").Text();
    NameChanged();
  });
  Handle("txtUpperName_Change", [this] {
    if (TmpClassPntr) TmpClassPntr->UpperName = Ctl("txtUpperName").Text();
    NameChanged();
  });
  // On lost focus each name box takes the text InputText::RemoveSpaces gives for it.
  for (const char* n : {"txtName", "txtLowerName", "txtUpperName"}) {
    std::string name = n;
    Handle(name + "_LostFocus", [this, name] {
      Control& c = Ctl(name);
      c.SetText(InputText::RemoveSpaces(c.Text()));
    });
    // Left any other way (the close box, the owner closing the dialog) the
    // name drops only the blanks at its ends, with no message.
    TrimWhenLeftElsewhere(*this, name);
  }
  // Entering any of these boxes selects the whole text, so typing replaces it; txtUnits is
  // included here but gets no trimming.
  for (const char* n : {"txtName", "txtLowerName", "txtUpperName", "txtUnits"}) {
    std::string name = n;
    Handle(name + "_GotFocus", [this, name] {
      Control& c = Ctl(name);
      c.SelStart = 0;
      c.SelLength = static_cast<int>(c.Text().size());
    });
  }
  // One numeric box tied to a float member of the record, and whether its lost-focus write is
  // skipped while LoadingFlag is set.
  struct Single {
    const char* box;
    float clsQMXUniInput::*field;
    bool silentWhileLoading;
  };
  // The six volt, limit and reference boxes are silent while loading; the other eight always write
  // on lost focus when a working copy exists.
  static const Single kSingles[] = {
      {"txtMinVolts", &clsQMXUniInput::MinVolts, true},
      {"txtMaxVolts", &clsQMXUniInput::MaxVolts, true},
      {"txtMinLimit", &clsQMXUniInput::MinLimit, true},
      {"txtMaxLimit", &clsQMXUniInput::MaxLimit, true},
      {"txtMinRefLimitVolts", &clsQMXUniInput::MinRefVolts, true},
      {"txtMaxRefLimitVolts", &clsQMXUniInput::MaxRefVolts, true},
      {"txtCenterVolts", &clsQMXUniInput::CenterVolts, false},
      {"txtDeadband", &clsQMXUniInput::DeadBand, false},
      {"txtPulseTimeOut", &clsQMXUniInput::PulseTimeOut, false},
      {"txtPulsesPerRev", &clsQMXUniInput::PulsesPerRev, false},
      {"txtLowerRampDown", &clsQMXUniInput::LowerRampDown, false},
      {"txtLowerRampUp", &clsQMXUniInput::LowerRampUp, false},
      {"txtUpperRampDown", &clsQMXUniInput::UpperRampDown, false},
      {"txtUpperRampUp", &clsQMXUniInput::UpperRampUp, false}};
  // The table entries are copied into locals so each lambda captures its own box name, member
  // pointer and flag by value.
  for (const auto& s : kSingles) {
    std::string box = s.box;
    auto field = s.field;
    bool silent = s.silentWhileLoading;
    // Stores the box's value, narrowed to float, into the member this entry names.
    Handle(box + "_LostFocus", [this, box, field, silent] {
      if (!TmpClassPntr || (silent && LoadingFlag)) return;
      (*TmpClassPntr).*field = static_cast<float>(Ctl(box).Value());
    });
  }
  // Gain and offset are kept at full double precision, unlike the float boxes in the table above.
  Handle("txtGain_LostFocus", [this] {
    if (TmpClassPntr && !LoadingFlag) TmpClassPntr->Gain = Ctl("txtGain").Value();
  });
  Handle("txtOffset_LostFocus", [this] {
    if (TmpClassPntr && !LoadingFlag) TmpClassPntr->Offset = Ctl("txtOffset").Value();
  });
  Handle("txtUnits_LostFocus", [this] {
    if (TmpClassPntr && !LoadingFlag) TmpClassPntr->Units = Ctl("txtUnits").Text();
  });
  // A user pick of type runs the type reaction and then pulls any span value the new bounds
  // exclude to the nearer end; list rebuilds in FollowTypeSwitch set refilling_ so nothing reacts.
  Handle("lstInputSelection_Click", [this] {
    if (refilling_) return;
    TypeReaction();
    KeepSpanBoxesInRange();
  });
  // A pick of range does the same through RangeReaction, which redraws the bounds before the
  // clamping step.
  Handle("lstVoltageRange_Click", [this] {
    if (refilling_) return;
    RangeReaction();
    KeepSpanBoxesInRange();
  });
  Handle("chkCenterEnabled_Click", [this] { CenterReaction(); });
  Handle("chkRampsEnabled_Click", [this] { RampsReaction(); });
  Handle("chkInvertOutput_Click", [this] { InvertReaction(); });
  Handle("chkActiveLow_Click", [this] { ActiveLowReaction(); });
  Handle("chkActiveLow_LostFocus", [this] { ActiveLowFocusRule(); });
  // Any non-zero check state is stored as 1, so the record only ever holds 0 or 1 here.
  Handle("chkUseRefVoltage_LostFocus", [this] {
    if (TmpClassPntr) TmpClassPntr->UsingRefVoltage = Ctl("chkUseRefVoltage").Value() != 0 ? 1 : 0;
  });
  // maxCurrentBad_ keeps the last parse result for Validate, which refuses an accept while it is
  // set; a failed parse leaves the stored milliamps unchanged.
  Handle("txtMaxCurrent_LostFocus", [this] {
    int16_t mA = 0;
    maxCurrentBad_ = !ParseMaxCurrent(Ctl("txtMaxCurrent").Text(), mA);
    if (TmpClassPntr && !maxCurrentBad_) TmpClassPntr->MilliAmpsUsedFromReference = mA;
  });
  Handle("AutoSetDutyCycleLimits_Click", [this] { AutoSetLimits(); });
  // The calculator starts from the working copy's range and its four engineering and input
  // endpoints, not from the committed record.
  Handle("cmdCalculator_Click", [this] {
    if (!TmpClassPntr) return;
    const clsQMXUniInput& t = *TmpClassPntr;
    OpenCalculator(t.VoltageRange, t.EngUnitHighValue(), t.EngUnitLowValue(), t.InputHighValue(),
                   t.InputLowValue(), ClassPointer);
  });
  // On reactivation, a result that TakeCalculatorResult hands over for this record goes into the
  // gain and offset boxes and the range list (picked by code). The four endpoints go straight into
  // the working copy and reach the record only on an accepted close.
  Handle("Form_Activate", [this] {
    if (!TmpClassPntr || !TakeCalculatorResult(ClassPointer)) return;
    const clsQMXCalculate& c = *Calculator();
    Ctl("txtGain").SetValue(c.Gain);
    Ctl("txtOffset").SetValue(c.Offset);
    Select_List_Item("lstVoltageRange", c.intVoltageInput);
    TmpClassPntr->SetEngUnitHighValue(c.EngUnitHighValue);
    TmpClassPntr->SetEngUnitLowValue(c.EngUnitLowValue);
    TmpClassPntr->SetInputHighValue(c.InputHighValue);
    TmpClassPntr->SetInputLowValue(c.InputLowValue);
  });
}

// Lays out every control; a frame name passed as the parent places the control inside that frame,
// with coordinates relative to the frame.
void frmQMX_UniInput::BuildControls() {
  using K = ControlKind;
  Def(K::Label, "lblName", 120, 270, 555, 255, "Name");
  Def(K::NameBox, "txtName", 720, 240, 1695, 285).MaxLength = clsQMXUniInput::kNameLength;
  // The numeric boxes over the record's single-precision fields hold the
  // single the record will keep (Control::Single); gain and offset are
  // double-precision fields.
  for (const char* half : {"lower", "upper"}) {
    // The same template builds both halves; only the frame's top, its caption and the
    // "Lower"/"Upper" part of each control name differ. Both frames start hidden.
    bool lower = std::string(half) == "lower";
    std::string h = lower ? "Lower" : "Upper";
    Control& f = Def(K::Frame, half, 120, lower ? 840 : 2280, 2295, 1335,
                     lower ? "Min Volts to Center Volts" : "Center Volts to Max Volts");
    f.Visible = false;
    Def(K::Label, "lbl" + h + "Name", 120, 300, 495, 255, "Name", half);
    Def(K::NameBox, "txt" + h + "Name", 720, 270, 1455, 285, "", half).MaxLength = clsQMXUniInput::kNameLength;
    Def(K::Label, "lbl" + h + "RampDown", 120, 660, 975, 255, "Ramp Down", half);
    // Ramp times run from 0 to 100 s in 0.1 s steps, stored as singles.
    DefNum("txt" + h + "RampDown", 1200, 630, 975, 285, half, 1, "s", 0.1, 0, 100).Single = true;
    Def(K::Label, "lbl" + h + "RampUp", 120, 1020, 975, 255, "Ramp Up", half);
    DefNum("txt" + h + "RampUp", 1200, 990, 975, 285, half, 1, "s", 0.1, 0, 100).Single = true;
  }
  Def(K::Frame, "VoltCal", 2640, 120, 2010, 1335, "Voltage Calibration");
  Def(K::Label, "lblMinVolts", 120, 300, 615, 255, "Min", "VoltCal");
  DefNum("txtMinVolts", 780, 270, 1110, 285, "VoltCal", 2, "", 0.01, 0, 5).Single = true;
  Def(K::Label, "lblCenterVolts", 120, 660, 615, 255, "Center", "VoltCal");
  DefNum("txtCenterVolts", 780, 630, 1110, 285, "VoltCal", 2, "", 0.01, 0, 5).Single = true;
  Def(K::Label, "lblMaxVolts", 120, 1020, 615, 255, "Max", "VoltCal");
  DefNum("txtMaxVolts", 780, 990, 1110, 285, "VoltCal", 2, "", 0.01, 0, 5).Single = true;
  Def(K::Frame, "VoltLimit", 2640, 1560, 2010, 975, "Voltage Limits");
  Def(K::Label, "lblMinLimit", 120, 300, 615, 255, "Min", "VoltLimit");
  DefNum("txtMinLimit", 780, 270, 1110, 285, "VoltLimit", 2, "", 0.01, 0, 5).Single = true;
  Def(K::Label, "lblMaxLimit", 120, 660, 615, 255, "Max", "VoltLimit");
  DefNum("txtMaxLimit", 780, 630, 1110, 285, "VoltLimit", 2, "", 0.01, 0, 5).Single = true;
  // RefLimit and maxCurrentFrame share one rectangle; Set_Panel_Mode shows one of them at a time.
  Def(K::Frame, "RefLimit", 2640, 2640, 2010, 975, "Ref. Limits");
  Def(K::Label, "lblMinRefLimitVolts", 120, 300, 615, 255, "Min", "RefLimit");
  DefNum("txtMinRefLimitVolts", 780, 270, 1110, 285, "RefLimit", 2, "v", 0.01, 0, 5).Single = true;
  Def(K::Label, "lblMaxRefLimitVolts", 120, 660, 615, 255, "Max", "RefLimit");
  DefNum("txtMaxRefLimitVolts", 780, 630, 1110, 285, "RefLimit", 2, "v", 0.01, 0, 5).Single = true;
  Def(K::Frame, "maxCurrentFrame", 2640, 2640, 2010, 975, "Max Current");
  Def(K::CheckBox, "chkUseRefVoltage", 120, 270, 1770, 255, "Using Ref. Voltage", "maxCurrentFrame");
  Def(K::Label, "lblMaxCurrent", 120, 630, 1065, 255, "Max Current", "maxCurrentFrame");
  // A plain text box, not a numeric one: its text is parsed by ParseMaxCurrent on lost focus and
  // on close, and it starts at "0".
  Def(K::TextBox, "txtMaxCurrent", 1200, 600, 450, 285, "", "maxCurrentFrame").SetText("0");
  Def(K::Label, "lblma", 1680, 630, 255, 255, "ma", "maxCurrentFrame");

  Def(K::CommandButton, "AutoSetDutyCycleLimits", 4800, 120, 2040, 495, "Auto Set Duty Cycle Limits");
  Def(K::Label, "lblDeadband", 4800, 750, 1020, 255, "DeadBand");
  DefNum("txtDeadband", 5880, 720, 960, 285, "", 1, "%", 0.1, 0, 25).Single = true;
  Def(K::CheckBox, "chkCenterEnabled", 5280, 1080, 1575, 255, "Enable Center");
  // The ramps check box is built hidden and stays so unless other code shows it; its value is
  // still read and committed.
  Def(K::CheckBox, "chkRampsEnabled", 5280, 1320, 1455, 255, "Enable Ramps").Visible = false;
  Def(K::CheckBox, "chkInvertOutput", 5400, 1560, 1455, 255, "Invert Output");
  Def(K::Frame, "Scaling", 4680, 1800, 2160, 1215, "Scaling");
  Def(K::Label, "lblGain", 120, 300, 615, 255, "Gain", "Scaling");
  // Gain and offset take any value up to ±1e300, so no practical bound is enforced by the box.
  DefNum("txtGain", 780, 270, 1260, 285, "Scaling", 4, "", 0.01, -1e300, 1e300);
  Def(K::Label, "lblOffset", 120, 600, 615, 255, "Offset", "Scaling");
  DefNum("txtOffset", 780, 570, 1260, 285, "Scaling", 4, "", 0.01, -1e300, 1e300);
  Def(K::Label, "lblUnits", 120, 900, 615, 255, "Units", "Scaling");
  Def(K::NameBox, "txtUnits", 780, 870, 1260, 285, "", "Scaling").MaxLength = clsQMXUniInput::kNameLength;
  Def(K::CommandButton, "cmdCalculator", 4800, 3120, 1815, 375, "Gain/Offset Calculator");
  // OK and Cancel come last in the tab order, after the lists on the right.
  Control& ok = Def(K::CommandButton, "cmdAccept", 4080, 3600, 1215, 375, "OK");
  ok.Default = true;
  ok.TabIndex = 1;
  Control& cancel = Def(K::CommandButton, "cmdCancel", 5520, 3600, 1215, 375, "Cancel");
  cancel.Cancel = true;
  cancel.TabIndex = 2;

  // The type and range lists are built empty; Form_Load fills them with coded entries that depend
  // on the owner kind and project type.
  Def(K::Label, "lblInputType", 6960, 120, 1935, 255, "Input Type");
  Def(K::ListBox, "lstInputSelection", 6960, 360, 1935, 900);
  Def(K::Label, "lblInputRange", 6960, 1320, 1935, 255, "Input Range");
  Def(K::ListBox, "lstVoltageRange", 6960, 1560, 1935, 855);
  Def(K::Label, "lblPulseTimeOut", 6960, 2550, 1275, 255, "Pulse Time Out");
  // The two boxes are wide enough for their highest values ("10.0 s",
  // "65535").
  DefNum("txtPulseTimeOut", 8250, 2520, 1005, 285, "", 1, "s", 0.1, 0.01, 10).Single = true;
  Def(K::Label, "lblPulsesPerRev", 6960, 2910, 1275, 255, "Pulses Per Rev");
  // Up to the most its memory word holds, in the whole numbers the word
  // takes: a typed 1.5 shows and is kept as the 2 the controller gets (a
  // half to the even neighbour, as the word is rounded).
  DefNum("txtPulsesPerRev", 8250, 2880, 1005, 285, "", 0, "", 1, 0, 65535).Single = true;
  Def(K::CheckBox, "chkActiveLow", 6660, 3240, 2430, 255, "Active Low Digital input");
}

// Index, the record, the owner and QMXForm are all set before SetCaption, because loading
// (AddMasterTypes reads Index, Form_Load reads ClassPointer) happens there. A refused close of an
// open dialog brings it forward and returns false, leaving it on its old record.
bool frmQMX_UniInput::Open(clsQMXUniInput& record, InputOwner& owner,
                           ReferenceCurrentCheck* master, const std::string& caption,
                           int16_t index) {
  if (IsLoaded() && !Close()) {
    Show();
    return false;
  }
  Index = index;
  ClassPointer = &record;
  FormPointer = &owner;
  QMXForm = master;
  SetCaption(caption);
  Show();
  return true;
}

// Types 710 and 707 are the project types with the reference-current panel.
bool frmQMX_UniInput::typeWithCurrent() const {
  return qmx_ == ProjectType::Qmx710 || qmx_ == ProjectType::Qmx707;
}

// ---- lists -----------------------------------------------------------------

void frmQMX_UniInput::Add_List_Item(const std::string& list, const std::string& text, int code) {
  // Each entry carries its code in ItemData, parallel to the items, so the lists are read and
  // selected by code. Entries can then be removed or skipped without breaking lookups.
  Control& c = Ctl(list);
  c.AddItem(text);
  c.ItemData.back() = code;
}

// Selects the first entry with the code. An unoffered code returns false and leaves the current
// selection as it was.
bool frmQMX_UniInput::Select_List_Item(const std::string& list, int code) {
  Control& c = Ctl(list);
  for (int i = 0; i < c.ListCount(); ++i)
    if (c.ItemData[i] == code) {
      c.SetListIndex(i);
      return true;
    }
  return false;
}

// Removes only the first entry with the code; an absent code is a no-op.
void frmQMX_UniInput::Remove_List_Item(const std::string& list, int code) {
  Control& c = Ctl(list);
  for (int i = 0; i < c.ListCount(); ++i)
    if (c.ItemData[i] == code) {
      c.RemoveItem(i);
      return;
    }
}

bool frmQMX_UniInput::Offers(const std::string& list, int code) const {
  const Control& c = Ctl(list);
  for (int i = 0; i < c.ListCount(); ++i)
    if (c.ItemData[i] == code) return true;
  return false;
}

// Returns -1 when nothing is selected; callers treat any negative as "none picked" and fall back
// to the working copy.
int16_t frmQMX_UniInput::GetHighLitedValue(const std::string& list) const {
  const Control& c = Ctl(list);
  int i = c.ListIndex();
  return i < 0 ? -1 : static_cast<int16_t>(c.ItemData[i]);
}

std::vector<int> frmQMX_UniInput::Codes(const std::string& list) const {
  std::vector<int> out;
  for (long code : Ctl(list).ItemData) out.push_back(static_cast<int>(code));
  return out;
}

// Master type order: analog 0, RPM 1, counter 2, then duty high 7 before duty low 6 (left out for
// 707), then quadrature 3. For example, Index 1 on a 710 gets 0, 1, 2, 7, 6, 3, and Index 0 gets
// the same without 3.
void frmQMX_UniInput::AddMasterTypes() {
  Add_List_Item("lstInputSelection", "Analog Input", 0);
  Add_List_Item("lstInputSelection", "RPM Pulse Input", 1);
  Add_List_Item("lstInputSelection", "Counter Mode", 2);
  if (qmx_ != ProjectType::Qmx707) {
    Add_List_Item("lstInputSelection", "Duty Cycle Input High", 7);
    Add_List_Item("lstInputSelection", "Duty Cycle Input Low", 6);
  }
  Add_List_Item("lstInputSelection", "Quadrature Mode", 3);
  // Quadrature is wired to the second input only.
  if (Index == 0 || Index == 2) Remove_List_Item("lstInputSelection", 3);
}

// A 707 offers only codes 1 and 3 (0–5 V and 4–20 mA); the other types offer all four ranges.
void frmQMX_UniInput::AddMasterRanges() {
  const bool is707 = qmx_ == ProjectType::Qmx707;
  if (!is707) Add_List_Item("lstVoltageRange", "-1 Volt to 1 Volt", 0);
  Add_List_Item("lstVoltageRange", "0 Volts to 5 Volts", 1);
  if (!is707) Add_List_Item("lstVoltageRange", "0 Volts to 10 Volts", 2);
  Add_List_Item("lstVoltageRange", "4 mAmps to 20 mAmps", 3);
}

// ---- load ------------------------------------------------------------------

void frmQMX_UniInput::Form_Load() {
  // building_ is true only while BuildControls runs.
  building_ = true;
  BuildControls();
  building_ = false;
  // Per-opening state is reset: the parse and fill flags, followed_ (so a way back cannot reach a
  // switch from an earlier opening) and the calculator's accepted flag (so an old result is not
  // taken on activation).
  maxCurrentBad_ = false;
  currentFilled_ = false;
  LoadingFlag = false;
  // Without a record the dialog acts as a master input of type 710.
  ownerKind_ = ClassPointer ? ClassPointer->Owner : OwnerKind::Master;
  qmx_ = ClassPointer ? ClassPointer->Type : ProjectType::Qmx710;
  TmpClassPntr = std::make_unique<clsQMXUniInput>();
  followed_.reset();
  if (Calculator()) Calculator()->CalculationAccepted = false;
  // Masters get the full lists. MixedIO owners get three types and two ranges with the range list
  // and reference limits hidden. Any other owner kind gets empty lists.
  bool master = ownerKind_ == OwnerKind::Master, expansion = ownerKind_ == OwnerKind::MixedIO;
  if (master) {
    AddMasterTypes();
    AddMasterRanges();
  } else if (expansion) {
    Add_List_Item("lstInputSelection", "Analog Input", 0);
    Add_List_Item("lstInputSelection", "RPM Pulse Input", 1);
    Add_List_Item("lstInputSelection", "Counter Mode", 2);
    Add_List_Item("lstVoltageRange", "-1 Volt to 1 Volt", 0);
    Add_List_Item("lstVoltageRange", "0 Volts to 5 Volts", 1);
    Ctl("lstVoltageRange").Visible = false;
    Ctl("lblInputRange").Visible = false;
    for (const char* n : {"RefLimit", "txtMinRefLimitVolts", "txtMaxRefLimitVolts"}) Ctl(n).Visible = false;
    Set_Panel_Mode(1);
  }
  // Without a record nothing is copied and the boxes keep their built defaults.
  if (!ClassPointer) return;
  clsQMXUniInput& t = *TmpClassPntr;
  const clsQMXUniInput& r = *ClassPointer;
  t.MyName = r.MyName;
  t.MinVolts = r.MinVolts;
  t.MaxVolts = r.MaxVolts;
  t.MinLimit = r.MinLimit;
  t.MaxLimit = r.MaxLimit;
  t.PulsesPerRev = r.PulsesPerRev;
  t.PulseTimeOut = r.PulseTimeOut;
  t.LowerName = r.LowerName;
  t.UpperName = r.UpperName;
  t.CenterVolts = r.CenterVolts;
  t.DeadBand = r.DeadBand;
  t.InvertOutput = r.InvertOutput;
  t.CenterEnabled = r.CenterEnabled;
  t.RampsEnabled = r.RampsEnabled;
  t.LowerRampDown = r.LowerRampDown;
  t.LowerRampUp = r.LowerRampUp;
  t.UpperRampDown = r.UpperRampDown;
  t.UpperRampUp = r.UpperRampUp;
  t.MinRefVolts = r.MinRefVolts;
  t.MaxRefVolts = r.MaxRefVolts;
  t.Gain = r.Gain;
  t.Offset = r.Offset;
  t.Units = r.Units;
  t.VoltageRange = r.VoltageRange;
  t.InputSelection = r.InputSelection;
  t.UsingRefVoltage = r.UsingRefVoltage;
  t.MilliAmpsUsedFromReference = r.MilliAmpsUsedFromReference;
  t.DigitalInputDir = r.DigitalInputDir;
  t.DigitalInputEnabled = r.DigitalInputEnabled;
  // The endpoints are copied through their setters. EnableMaxCurrent is not copied into the
  // working copy; it lives on the frame's Enabled state.
  t.SetInputHighValue(r.InputHighValue());
  t.SetInputLowValue(r.InputLowValue());
  t.SetEngUnitHighValue(r.EngUnitHighValue());
  t.SetEngUnitLowValue(r.EngUnitLowValue());
  Ctl("maxCurrentFrame").Enabled = r.EnableMaxCurrent;

  // With LoadingFlag set, ReadSpanBoxes returns early and the check-box reactions leave the
  // working copy's flags alone. The reactions below can then set bounds and panels without the
  // still-empty boxes overwriting the copied values.
  LoadingFlag = true;
  // A type or range the list does not offer (a duty-cycle input of a
  // project switched to 707, quadrature on an input without it, an edited
  // file) selects nothing and is kept: the boxes show what that type and
  // range show, and only an entry the user picks replaces it.
  const int16_t type = t.InputSelection;
  if (expansion) {
    Select_List_Item("lstInputSelection", type);
    // A MixedIO input always shows range 1 (0–5 V), whatever range it stores.
    Select_List_Item("lstVoltageRange", 1);
    for (const char* n : {"txtLowerName", "txtUpperName", "lblLowerName", "lblUpperName"})
      Ctl(n).Visible = false;
  } else if (master) {
    Select_List_Item("lstVoltageRange", t.VoltageRange);
    Select_List_Item("lstInputSelection", type);
  }
  // CenterReaction runs TypeReaction, which in turn runs RangeReaction, so this one call sets
  // captions, bounds, formats and the panel mode for the selected type and range.
  CenterReaction();
  RampsReaction();
  LoadingFlag = false;

  // Filling the boxes and check boxes runs their reactions; the values they
  // write are the record's own.
  clsQMXUniInput copy = t;
  Ctl("txtName").SetText(copy.MyName);
  Ctl("txtMinVolts").SetValue(copy.MinVolts);
  Ctl("txtMaxVolts").SetValue(copy.MaxVolts);
  Ctl("txtMinLimit").SetValue(copy.MinLimit);
  Ctl("txtMaxLimit").SetValue(copy.MaxLimit);
  Ctl("txtPulsesPerRev").SetValue(copy.PulsesPerRev);
  Ctl("txtPulseTimeOut").SetValue(copy.PulseTimeOut);
  Ctl("txtLowerName").SetText(copy.LowerName);
  Ctl("txtUpperName").SetText(copy.UpperName);
  Ctl("txtCenterVolts").SetValue(copy.CenterVolts);
  Ctl("txtDeadband").SetValue(copy.DeadBand);
  Ctl("chkInvertOutput").SetValue(copy.InvertOutput != 0 ? 1 : 0);
  Ctl("chkCenterEnabled").SetValue(copy.CenterEnabled != 0 ? 1 : 0);
  Ctl("chkRampsEnabled").SetValue(copy.RampsEnabled != 0 ? 1 : 0);
  Ctl("txtLowerRampDown").SetValue(copy.LowerRampDown);
  Ctl("txtLowerRampUp").SetValue(copy.LowerRampUp);
  Ctl("txtUpperRampDown").SetValue(copy.UpperRampDown);
  Ctl("txtUpperRampUp").SetValue(copy.UpperRampUp);
  Ctl("txtMinRefLimitVolts").SetValue(copy.MinRefVolts);
  Ctl("txtMaxRefLimitVolts").SetValue(copy.MaxRefVolts);
  Ctl("txtGain").SetValue(copy.Gain);
  Ctl("txtOffset").SetValue(copy.Offset);
  Ctl("txtUnits").SetText(copy.Units);
  // The digital flags are put back from the record in case a reaction run by the fills changed
  // them.
  t.DigitalInputDir = r.DigitalInputDir;
  t.DigitalInputEnabled = r.DigitalInputEnabled;

  // MixedIO hides both current panels and the active-low box. A master of 710 or 707 fills the
  // reference-current controls. A master of type 10 keeps the panel mode RangeReaction chose.
  if (expansion) {
    Show_Ref_Limits(false, false);
    Show_Max_Current(false, false);
    Ctl("chkActiveLow").Visible = false;
  } else if (master && typeWithCurrent()) {
    FillReferenceCurrent();
  }
  // The mixed I/O module's inputs have no digital use (the box is hidden and
  // every commit clears the flag), so only a master input opens in it.
  if (t.DigitalInputEnabled == 1 && !expansion) Ctl("chkActiveLow").SetValue(1);
}

// Shows the working copy's current settings, with the panel enabled as the record's
// EnableMaxCurrent says. currentFilled_ tells ReadControls, FollowTypeSwitch and CloseStep that
// these controls now hold real values to read back.
void frmQMX_UniInput::FillReferenceCurrent() {
  const clsQMXUniInput& t = *TmpClassPntr;
  Set_Panel_Mode(2);
  Ctl("txtMaxCurrent").SetText(std::to_string(t.MilliAmpsUsedFromReference));
  Ctl("chkUseRefVoltage").SetValue(t.UsingRefVoltage == 1 ? 1 : 0);
  Show_Max_Current(true, ClassPointer->EnableMaxCurrent);
  currentFilled_ = true;
}

// UsingRefVoltage is always taken. The milliamps are taken only when the text parses, and the
// function returns false otherwise, with the old value kept.
bool frmQMX_UniInput::ReadReferenceCurrent() {
  clsQMXUniInput& t = *TmpClassPntr;
  t.UsingRefVoltage = Ctl("chkUseRefVoltage").Value() != 0 ? 1 : 0;
  int16_t mA = 0;
  if (!ParseMaxCurrent(Ctl("txtMaxCurrent").Text(), mA)) return false;
  t.MilliAmpsUsedFromReference = mA;
  return true;
}

// ---- the project type switched while the dialog is open ---------------------

void frmQMX_UniInput::FollowTypeSwitch(const std::string& caption, const clsQMXUniInput& found,
                                       const clsQMXUniInput& left, bool wayBack) {
  // Steps: save the shown spans and panel state into the working copy, take the new type, apply
  // the switch's change, rebuild the master lists, redo bounds and panels if the range or current
  // panel changed, push changed spans back into the boxes, and remember the before and after for a
  // way back.
  if (!IsLoaded() || !TmpClassPntr || !ClassPointer) return;
  clsQMXUniInput& t = *TmpClassPntr;
  Caption = caption;
  const bool hadCurrent = typeWithCurrent();
  // The working copy holds what a close would commit of the values that go
  // with the range: the span boxes, and the Max Current panel's state (the
  // opening shows the record's, a range picked here sets it).
  ReadSpanBoxes();
  t.CenterVolts = static_cast<float>(Ctl("txtCenterVolts").Value());
  // Before the reference-current controls were filled, the record's flag stands for the panel
  // state; afterwards the frame's Enabled state, which a range pick may have changed, does.
  t.EnableMaxCurrent = currentFilled_ ? Ctl("maxCurrentFrame").Enabled : ClassPointer->EnableMaxCurrent;
  qmx_ = ClassPointer->Type;
  // The switch's change to the record, applied to the working copy: a
  // first switch sets its range as it sets the record's; a way back gives
  // back whole what the working copy held before the switch it undoes
  // (the record's, where the dialog opened after that switch), or nothing
  // where a value that goes with the range was changed since.
  const clsQMXUniInput before = t;
  if (!wayBack)
    t.TakeSwitchedChange(found, left);
  else if (followed_)
    t.TakeSwitchedFields(followed_->After, followed_->Before);
  else
    t.TakeSwitchedFields(found, left);
  const int16_t rangeBefore = before.VoltageRange;
  const bool maxCurrentOn = t.EnableMaxCurrent;
  if (ownerKind_ == OwnerKind::Master) {
    // The lists offer what the new type offers; the working copy's type and
    // range stay selected where offered and are kept unselected where not.
    // Nothing here is a pick, so no reaction runs yet.
    refilling_ = true;
    Ctl("lstInputSelection").Clear();
    Ctl("lstVoltageRange").Clear();
    AddMasterTypes();
    // While active low is checked, the rebuilt type list drops RPM, counter and quadrature, as
    // Set_Panel_Mode(5) does.
    if (Ctl("chkActiveLow").Value() != 0)
      for (int code : {1, 2, 3}) Remove_List_Item("lstInputSelection", code);
    AddMasterRanges();
    Select_List_Item("lstInputSelection", t.InputSelection);
    Select_List_Item("lstVoltageRange", t.VoltageRange);
    refilling_ = false;
  }
  // Runs only when the range or the availability of the current panel changed. LoadingFlag makes
  // ReadSpanBoxes a no-op inside these reactions, so bounds and captions move but no box value is
  // read back.
  if (t.VoltageRange != rangeBefore || typeWithCurrent() != hadCurrent) {
    // The boxes' bounds, units and captions and the panels show the range
    // and type as the opening shows them; no value moves.
    LoadingFlag = true;
    RangeReaction();
    TypeReaction();
    if (Ctl("chkActiveLow").Value() != 0) ActiveLowReaction();
    LoadingFlag = false;
    if (typeWithCurrent() && !hadCurrent) {
      // Into 710 or 707 from type 10: the reference-current controls show
      // the working copy's values.
      FillReferenceCurrent();
    } else if (typeWithCurrent()) {
      Set_Panel_Mode(2);
      Show_Max_Current(true, maxCurrentOn);
    } else if (hadCurrent) {
      // Into type 10: the reference-current controls hand their values to
      // the working copy before they are hidden.
      ReadReferenceCurrent();
      currentFilled_ = false;
      maxCurrentBad_ = false;  // its box is no longer shown
    }
  }
  // A value given back that the boxes do not show yet.
  const std::pair<const char*, float clsQMXUniInput::*> spans[] = {
      {"txtMinVolts", &clsQMXUniInput::MinVolts},
      {"txtMaxVolts", &clsQMXUniInput::MaxVolts},
      {"txtCenterVolts", &clsQMXUniInput::CenterVolts},
      {"txtMinLimit", &clsQMXUniInput::MinLimit},
      {"txtMaxLimit", &clsQMXUniInput::MaxLimit}};
  // Only spans the switch changed are written back; LoadingFlag keeps the reactions these writes
  // may run from reading the boxes back.
  LoadingFlag = true;
  for (const auto& [box, field] : spans)
    if (t.*field != before.*field) Ctl(box).SetValue(t.*field);
  LoadingFlag = false;
  // The max-current panel is redrawn only when the switch changed its enabled state and the panel
  // is filled.
  if (currentFilled_ && t.EnableMaxCurrent != before.EnableMaxCurrent) Show_Max_Current(true, maxCurrentOn);
  // A later way back (wayBack true) uses this pair to restore exactly what this switch changed,
  // via TakeSwitchedFields(After, Before).
  followed_ = Followed{before, t};
  NotifyChanged();
}

// ---- panels ----------------------------------------------------------------

void frmQMX_UniInput::Show_Max_Current(bool visible, bool enabled) {
  // Every control of the panel gets the same Visible and Enabled values.
  for (const char* n : {"maxCurrentFrame", "chkUseRefVoltage", "lblMaxCurrent", "lblma", "txtMaxCurrent"}) {
    Ctl(n).Visible = visible;
    Ctl(n).Enabled = enabled;
  }
}

// The frame's state is set directly; the boxes and labels go through SetBox and SetLabel for their
// enabled look.
void frmQMX_UniInput::Show_Ref_Limits(bool visible, bool enabled) {
  Ctl("RefLimit").Visible = visible;
  Ctl("RefLimit").Enabled = enabled;
  for (const char* n : {"txtMinRefLimitVolts", "txtMaxRefLimitVolts"}) {
    Ctl(n).Visible = visible;
    SetBox(n, enabled);
  }
  for (const char* n : {"lblMinRefLimitVolts", "lblMaxRefLimitVolts"}) {
    Ctl(n).Visible = visible;
    SetLabel(n, enabled);
  }
}

// Modes 0 and 1 show reference limits (enabled or not) and hide max current. Modes 2 and 3 show
// max current (enabled or not) and hide reference limits. Mode 4 leaves digital use and mode 5
// enters it, both leaving the panels alone. Any other value does nothing.
void frmQMX_UniInput::Set_Panel_Mode(int mode) {
  switch (mode) {
    case 0: Show_Max_Current(false, false); Show_Ref_Limits(true, true); return;
    case 1: Show_Max_Current(false, false); Show_Ref_Limits(true, false); return;
    case 2: Show_Max_Current(true, true); Show_Ref_Limits(false, false); return;
    case 3: Show_Max_Current(true, false); Show_Ref_Limits(false, false); return;
    case 4:
    case 5: break;
    default: return;
  }
  bool on = mode == 4;
  if (mode == 5) {
    // Digital use: the type list keeps analog and the duty-cycle types.
    Select_List_Item("lstInputSelection", 0);
    for (int code : {1, 2, 3}) Remove_List_Item("lstInputSelection", code);
  }
  Ctl("AutoSetDutyCycleLimits").Enabled = on;
  SetLabel("lblDeadband", on);
  SetBox("txtDeadband", on);
  for (const char* n : {"chkCenterEnabled", "chkRampsEnabled", "chkInvertOutput"}) Ctl(n).Enabled = on;
  Ctl("Scaling").Enabled = on;
  for (const char* n : {"lblGain", "lblOffset", "lblUnits"}) SetLabel(n, on);
  for (const char* n : {"txtGain", "txtOffset", "txtUnits"}) SetBox(n, on);
  // The calculator is disabled in both digital modes; in mode 5 it stays so.
  Ctl("cmdCalculator").Enabled = false;
  if (mode == 4) {
    // The selection below runs the type reaction, which enables the
    // calculator again.
    for (int code : {0, 7, 6}) Remove_List_Item("lstInputSelection", code);
    AddMasterTypes();
    Select_List_Item("lstInputSelection", 0);
  }
}

// ---- reactions -------------------------------------------------------------

void frmQMX_UniInput::TypeReaction() {
  if (!TmpClassPntr) return;
  clsQMXUniInput& t = *TmpClassPntr;
  // The type picked; with none picked (a stored type the list does not
  // offer) the working copy keeps its type and the boxes show that type.
  const int16_t picked = GetHighLitedValue("lstInputSelection");
  // The working copy takes the picked code, or keeps its own type when the list shows an unoffered
  // one. changed is true only when a different offered type was picked.
  const int16_t code = picked >= 0 ? picked : t.InputSelection;
  bool changed = t.InputSelection != code;
  t.InputSelection = code;
  const int16_t pickedRange = GetHighLitedValue("lstVoltageRange");
  // The same fallback for the range, so bounds and captions come from a real range even when none
  // is selected.
  const int range = pickedRange >= 0 ? pickedRange : t.VoltageRange;
  // Quadrature (3) is handled as a counter type; 6 and 7 are the two duty-cycle types.
  bool analog = code == 0, rpm = code == 1, count = code == 2 || code == 3,
       duty = code == 6 || code == 7;
  bool scaled = analog || duty;

  Ctl("Scaling").Enabled = scaled;
  for (const char* n : {"lblGain", "lblOffset", "lblUnits"}) SetLabel(n, scaled);
  for (const char* n : {"txtGain", "txtOffset", "txtUnits"}) SetBox(n, scaled);
  Ctl("cmdCalculator").Enabled = scaled;
  SetLabel("lblPulsesPerRev", rpm);
  SetBox("txtPulsesPerRev", rpm);
  SetLabel("lblPulseTimeOut", !analog);
  SetBox("txtPulseTimeOut", !analog);
  // Counter and duty types show the pulse time-out box with the dialog's background colour.
  if (count || duty) Ctl("txtPulseTimeOut").BackColor = kDialogColor;
  // For counter types the range list keeps whatever enabled state it had; MixedIO owners never get
  // it enabled.
  if (!count) {
    bool listOn = ownerKind_ != OwnerKind::MixedIO;
    Ctl("lstVoltageRange").Enabled = listOn;
    SetLabel("lblInputRange", listOn);
  }
  if (rpm) {
    // RPM formats all five span boxes in rpm and gives the four min/max boxes 0 to 9000 in whole
    // steps; the center box keeps its earlier bounds.
    for (const char* n : kSpanBoxes) SetFormat(n, NumberFormat{0, "rpm", false, ""});
    for (const char* n : {"txtMinVolts", "txtMaxVolts", "txtMinLimit", "txtMaxLimit"}) {
      Ctl(n).Increment = 1;
      Ctl(n).Min = 0;
      Ctl(n).Max = 9000;
    }
  }
  if (count) {
    // Counters turn only the min and max boxes into whole counts from 0 to 65535.
    for (const char* n : {"txtMinVolts", "txtMaxVolts"}) {
      SetFormat(n, NumberFormat{0, "", false, ""});
      Ctl(n).Increment = 1;
      Ctl(n).Min = 0;
      Ctl(n).Max = 65535;
    }
  }
  // InputSelection is already updated above, so RangeReaction picks the bounds for the new type.
  // For RPM neither of its type branches matches, and it only turns range checking on, reads the
  // spans and sets the panel mode.
  if (analog || rpm || duty) RangeReaction();
  bool centre = Ctl("chkCenterEnabled").Value() != 0;
  if (analog) {
    // Range 3 is the 4–20 mA range, so the frames are captioned as current.
    Ctl("VoltCal").Caption = range == 3 ? "Current Calibration" : "Voltage Calibration";
    Ctl("VoltLimit").Caption = range == 3 ? "Current Limits" : "Voltage Limits";
  } else if (rpm) {
    Ctl("VoltCal").Caption = "RPM Calibration";
    Ctl("VoltLimit").Caption = "RPM Limits";
  } else if (count) {
    Ctl("VoltCal").Caption = "Count Limits";
  } else if (duty) {
    Ctl("VoltCal").Caption = range == 3 ? "Current Calibration" : "Duty Cycle Calibration";
    Ctl("VoltLimit").Caption = range == 3 ? "Current Limits" : "Duty Cycle Limits";
  }
  Ctl("AutoSetDutyCycleLimits").Enabled = scaled;
  if (centre && (analog || duty)) {
    Ctl("lower").Caption = "Min volts to Center volts";
    Ctl("upper").Caption = "Center volts to Max volts";
  } else if (centre && rpm) {
    Ctl("lower").Caption = "Min RPM to Center RPM";
    Ctl("upper").Caption = "Center RPM to Max RPM";
  }
  // Duty cycle on a voltage range uses percent bounds. The spans reset to 0, 50, 100, 0 and 100
  // only when the type was just changed, so reopening a stored duty input keeps its values.
  if (duty && range != 3) {
    Control& mn = Ctl("txtMinVolts");
    mn.Min = 0, mn.Max = 100;
    if (changed) {
      Ctl("txtMinVolts").SetValue(0);
      Ctl("txtCenterVolts").SetValue(50);
      Ctl("txtMaxVolts").SetValue(100);
      Ctl("txtMinLimit").SetValue(0);
      Ctl("txtMaxLimit").SetValue(100);
    }
    Ctl("txtCenterVolts").Min = 0, Ctl("txtCenterVolts").Max = 100;
    Ctl("txtMaxVolts").Min = 1, Ctl("txtMaxVolts").Max = 100;
    Ctl("txtMinLimit").Min = 0, Ctl("txtMinLimit").Max = 100;
    Ctl("txtMaxLimit").Min = 1, Ctl("txtMaxLimit").Max = 100;
    Show_Max_Current(false, false);
  }
  // Active low is enabled again only for analog; every other type leaves it disabled.
  Ctl("chkActiveLow").Enabled = false;
  if (analog) {
    Ctl("lower").Enabled = centre;
    Ctl("upper").Enabled = centre;
    for (const char* n : {"chkCenterEnabled", "chkRampsEnabled", "chkInvertOutput", "chkActiveLow"})
      Ctl(n).Enabled = true;
  } else {
    Ctl("lower").Enabled = false;
    Ctl("upper").Enabled = false;
    // Non-analog types clear and disable center, ramps and invert, so those options are off for
    // them.
    for (const char* n : {"chkCenterEnabled", "chkRampsEnabled", "chkInvertOutput"}) {
      Ctl(n).Enabled = false;
      Ctl(n).SetValue(0);
    }
  }
  const ProjectType q = qmx_;
  // Types other than 710 and 707 show reference limits enabled only for analog on 0–5 V (mode 0),
  // otherwise greyed (mode 1).
  if (q != ProjectType::Qmx710 && q != ProjectType::Qmx707) Set_Panel_Mode(analog && range == 1 ? 0 : 1);
  // Counter types get their limit boxes disabled; their limits play no part in them.
  bool limits = analog || rpm || duty;
  Ctl("VoltLimit").Enabled = limits;
  for (const char* n : {"lblMinLimit", "lblMaxLimit"}) SetLabel(n, limits);
  for (const char* n : {"txtMinLimit", "txtMaxLimit"}) SetBox(n, limits);
}

void frmQMX_UniInput::RangeReaction() {
  if (!TmpClassPntr) return;
  clsQMXUniInput& t = *TmpClassPntr;
  // The range picked; with none picked (a stored range the list does not
  // offer, or a cleared selection) the working copy keeps its range, and the
  // boxes take that range's bounds: the record never holds "no range".
  if (const int16_t picked = GetHighLitedValue("lstVoltageRange"); picked >= 0) t.VoltageRange = picked;
  const int16_t range = t.VoltageRange;
  auto setRange = [&](const char* n, double lo, double hi) {
    Ctl(n).Min = lo;
    Ctl(n).Max = hi;
  };
  // Duty types use percent with two decimals and 0.5 steps; the max boxes start at 1, not 0.
  if (t.InputSelection == 6 || t.InputSelection == 7) {
    Ctl("AutoSetDutyCycleLimits").Caption = "Auto Set Duty Cycle Limits";
    for (const char* n : kSpanBoxes) {
      SetFormat(n, NumberFormat{2, "%", false, ""});
      Ctl(n).Increment = 0.5;
    }
    Ctl("VoltCal").Caption = "Duty Cycle Calibration";
    Ctl("VoltLimit").Caption = "Duty Cycle Limits";
    setRange("txtMinVolts", 0, 100);
    setRange("txtCenterVolts", 0, 100);
    setRange("txtMaxVolts", 1, 100);
    setRange("txtMinLimit", 0, 100);
    setRange("txtMaxLimit", 1, 100);
  } else if (t.InputSelection == 0) {
    for (const char* n : kSpanBoxes) SetFormat(n, NumberFormat{2, "v", false, ""});
    Ctl("VoltCal").Caption = "Voltage Calibration";
    Ctl("VoltLimit").Caption = "Voltage Limits";
    for (const char* n : {"txtMinVolts", "txtMaxVolts", "txtMinLimit", "txtMaxLimit"}) Ctl(n).Increment = 0.01;
    double lo = 0, hi = 0, centreHi = 0;
    bool known = true;
    // Worked bounds: range 1 gives 0 to 5 with center 0 to 2.5, range 3 gives 0 to 22 mA with
    // center 0 to 16, and range 0 gives -1 to 1 with center -1 to 1.
    switch (range) {
      case 0: lo = -1, hi = 1, centreHi = 1; break;
      case 1: lo = 0, hi = 5, centreHi = 2.5; break;
      case 2: lo = 0, hi = 10, centreHi = 5; break;
      case 3: lo = 0, hi = 22, centreHi = 16; break;
      // An unknown range code leaves the bounds and the auto-set caption as they were.
      default: known = false;
    }
    if (known) {
      Ctl("AutoSetDutyCycleLimits").Caption =
          range == 3 ? "Auto Set Current Limits" : "Auto Set Voltage Limits";
      for (const char* n : {"txtMinVolts", "txtMaxVolts", "txtMinLimit", "txtMaxLimit"}) setRange(n, lo, hi);
      setRange("txtCenterVolts", range == 0 ? -1 : 0, centreHi);
      if (range == 3) {
        for (const char* n : kSpanBoxes) SetFormat(n, NumberFormat{2, "mA", false, ""});
        Ctl("VoltCal").Caption = "Current Calibration";
        Ctl("VoltLimit").Caption = "Current Limits";
      }
    }
  }
  for (const char* n : kSpanBoxes) SetRangeChecking(n, true);
  // Range checking is switched on for all span boxes before the working copy takes the four
  // min/max values, which it skips while loading.
  ReadSpanBoxes();
  const ProjectType q = qmx_;
  // Only analog on 0–5 V gets the enabled panel: max current (mode 2) on 710/707, reference limits
  // (mode 0) elsewhere.
  bool analog5 = t.InputSelection == 0 && t.VoltageRange == 1;
  if (q == ProjectType::Qmx710 || q == ProjectType::Qmx707)
    Set_Panel_Mode(analog5 ? 2 : 3);
  else
    Set_Panel_Mode(analog5 ? 0 : 1);
}

void frmQMX_UniInput::KeepSpanBoxesInRange() {
  // A box that checks its range holds a value inside it: a value that the
  // user's change of type or range leaves outside the new range (9000 rpm,
  // then an analog input on 0 to 5 V) comes to the nearer end, as a value
  // typed there would. Opening the dialog shows the record as it is.
  if (LoadingFlag || !TmpClassPntr) return;
  for (const char* n : kSpanBoxes) {
    Control& c = Ctl(n);
    // Boxes without range checking are left as they are.
    if (!RangeChecking(n)) continue;
    if (c.Value() < c.Min) c.SetValue(c.Min);
    else if (c.Value() > c.Max) c.SetValue(c.Max);
  }
  // The working copy then takes the clamped values; the center box is clamped but read only by
  // ReadControls or FollowTypeSwitch.
  ReadSpanBoxes();
}

void frmQMX_UniInput::ReadSpanBoxes() {
  // Skipped while loading, so bounds set during a fill cannot overwrite stored values with what
  // the boxes still show.
  if (!TmpClassPntr || LoadingFlag) return;
  clsQMXUniInput& t = *TmpClassPntr;
  t.MinVolts = static_cast<float>(Ctl("txtMinVolts").Value());
  t.MaxVolts = static_cast<float>(Ctl("txtMaxVolts").Value());
  t.MinLimit = static_cast<float>(Ctl("txtMinLimit").Value());
  t.MaxLimit = static_cast<float>(Ctl("txtMaxLimit").Value());
}

void frmQMX_UniInput::CenterReaction() {
  if (!TmpClassPntr) return;
  bool on = Ctl("chkCenterEnabled").Value() != 0;
  bool ramps = Ctl("chkRampsEnabled").Value() != 0;
  // While loading, the check box reflects the record and its flag is not written back.
  if (!LoadingFlag) TmpClassPntr->CenterEnabled = on ? 1 : 0;
  for (const char* n : {"txtLowerName", "txtUpperName", "txtCenterVolts", "txtDeadband"}) SetBox(n, on);
  for (const char* n : {"lblLowerName", "lblUpperName", "lblCenterVolts", "lblDeadband"}) SetLabel(n, on);
  // The upper ramp controls need both center and ramps on; with both off this block is skipped and
  // they keep their state.
  if (on || ramps) {
    bool upper = on && ramps;
    SetLabel("lblUpperRampDown", upper);
    SetLabel("lblUpperRampUp", upper);
    SetBox("txtUpperRampDown", upper);
    SetBox("txtUpperRampUp", upper);
  }
  Ctl("lower").Enabled = on;
  Ctl("upper").Enabled = on;
  // TypeReaction redoes the frame captions, which depend on the center state, and sets the enabled
  // state of the lower and upper frames again.
  TypeReaction();
}

void frmQMX_UniInput::RampsReaction() {
  if (!TmpClassPntr) return;
  bool on = Ctl("chkRampsEnabled").Value() != 0;
  bool centre = Ctl("chkCenterEnabled").Value() != 0;
  // The lower ramps follow the ramps box alone; the upper ramps also need center on.
  if (!LoadingFlag) TmpClassPntr->RampsEnabled = on ? 1 : 0;
  SetBox("txtLowerRampDown", on);
  SetBox("txtLowerRampUp", on);
  SetLabel("lblLowerRampDown", on);
  SetLabel("lblLowerRampUp", on);
  bool upper = on && centre;
  SetBox("txtUpperRampDown", upper);
  SetBox("txtUpperRampUp", upper);
  SetLabel("lblUpperRampDown", upper);
  SetLabel("lblUpperRampUp", upper);
}

void frmQMX_UniInput::InvertReaction() {
  if (TmpClassPntr) TmpClassPntr->InvertOutput = Ctl("chkInvertOutput").Value() != 0 ? 1 : 0;
}

// Turning active low on clears and disables center, ramps and invert, runs their reactions so the
// working copy's flags become 0, and narrows the type list (mode 5). Turning it off restores the
// list (mode 4). Either way the calibration and limit frames are enabled only while it is off.
void frmQMX_UniInput::ActiveLowReaction() {
  if (!TmpClassPntr) return;
  bool on = Ctl("chkActiveLow").Value() != 0;
  if (on) {
    TmpClassPntr->DigitalInputEnabled = 1;
    for (const char* n : {"chkCenterEnabled", "chkRampsEnabled", "chkInvertOutput"}) Ctl(n).SetValue(0);
    for (const char* n : {"chkCenterEnabled", "chkRampsEnabled", "chkInvertOutput"}) Ctl(n).Enabled = false;
    CenterReaction();
    RampsReaction();
    InvertReaction();
    Set_Panel_Mode(5);
  } else {
    TmpClassPntr->DigitalInputEnabled = 0;
    Set_Panel_Mode(4);
  }
  Ctl("VoltCal").Enabled = !on;
  Ctl("VoltLimit").Enabled = !on;
  for (const char* n : {"lblMinVolts", "lblMaxVolts", "lblMinLimit", "lblMaxLimit"}) SetLabel(n, !on);
  for (const char* n : {"txtMinVolts", "txtMaxVolts", "txtMinLimit", "txtMaxLimit"}) SetBox(n, !on);
}

void frmQMX_UniInput::ActiveLowFocusRule() {
  // MixedIO inputs keep their digital flags untouched; on a master, checking the box also forces
  // the direction to 0.
  if (!TmpClassPntr || ownerKind_ == OwnerKind::MixedIO) return;
  if (Ctl("chkActiveLow").Value() != 0) {
    TmpClassPntr->DigitalInputEnabled = 1;
    TmpClassPntr->DigitalInputDir = 0;
  } else {
    TmpClassPntr->DigitalInputEnabled = 0;
  }
}

void frmQMX_UniInput::AutoSetLimits() {
  // The type the dialog shows: the one picked, or the stored one the list
  // does not offer.
  const int16_t type = TmpClassPntr ? TmpClassPntr->InputSelection : GetHighLitedValue("lstInputSelection");
  double lo, hi;
  if (type == 6 || type == 7) {
    lo = 0, hi = 100;
  } else {
    switch (GetHighLitedValue("lstVoltageRange")) {
      case 0: lo = -1, hi = 1; break;
      case 1: lo = 0, hi = 5; break;
      case 2: lo = 0, hi = 10; break;
      case 3: lo = 0, hi = 22; break;
      default: return;
    }
  }
  // Each limit is the midpoint between the calibration value and the range end. For 0–5 V with Min
  // 1 and Max 4, the limits become 0.5 and 4.5; for duty with 10 and 90, they become 5 and 95.
  Ctl("txtMinLimit").SetValue((Ctl("txtMinVolts").Value() + lo) / 2);
  Ctl("txtMaxLimit").SetValue((Ctl("txtMaxVolts").Value() + hi) / 2);
}

void frmQMX_UniInput::NameChanged() {
  // The master's buttons follow the names as they are typed.
  if (auto* master = dynamic_cast<InputOwner*>(QMXForm)) master->Update_Captions();
}

// ---- close -----------------------------------------------------------------

void frmQMX_UniInput::ReadControls() {
  // Reads every control into the working copy before validation. InvertReaction and RampsReaction
  // are called for the flags they store from the check boxes.
  clsQMXUniInput& t = *TmpClassPntr;
  auto single = [&](const char* box) { return static_cast<float>(Ctl(box).Value()); };
  t.MyName = Ctl("txtName").Text();
  ReadSpanBoxes();
  InvertReaction();
  t.PulsesPerRev = single("txtPulsesPerRev");
  t.PulseTimeOut = single("txtPulseTimeOut");
  t.LowerName = Ctl("txtLowerName").Text();
  t.UpperName = Ctl("txtUpperName").Text();
  t.CenterVolts = single("txtCenterVolts");
  t.DeadBand = single("txtDeadband");
  RampsReaction();
  t.LowerRampDown = single("txtLowerRampDown");
  t.LowerRampUp = single("txtLowerRampUp");
  t.UpperRampDown = single("txtUpperRampDown");
  t.UpperRampUp = single("txtUpperRampUp");
  t.MinRefVolts = single("txtMinRefLimitVolts");
  t.MaxRefVolts = single("txtMaxRefLimitVolts");
  t.Gain = Ctl("txtGain").Value();
  t.Offset = Ctl("txtOffset").Value();
  t.Units = Ctl("txtUnits").Text();
  // The reference-current controls hold the record's values only where the
  // dialog filled them (master inputs of types 710 and 707); elsewhere the
  // record keeps what it had.
  if (currentFilled_) maxCurrentBad_ = !ReadReferenceCurrent();
  // The digital flags are cleared and then set again from the active-low box. On a MixedIO input
  // ActiveLowFocusRule returns early, so they stay 0.
  t.DigitalInputEnabled = 0;
  t.DigitalInputDir = 0;
  ActiveLowFocusRule();
}

bool frmQMX_UniInput::Validate() {
  // Expects AcceptFlag to be set on entry. Each failure shows a message, moves the focus and
  // clears the flag; later checks still run, so several messages can appear and the last focus
  // wins.
  const clsQMXUniInput& t = *TmpClassPntr;
  auto fail = [&](const char* frame, const char* suffix, const char* focus) {
    platform().MsgBox(Ctl(frame).Caption + suffix, MsgButtons::OK);
    Ctl(focus).SetFocus();
    AcceptFlag = false;
  };
  // Only the first failing check of the three calibration checks is reported.
  if (t.MinVolts > t.MaxVolts)
    fail("VoltCal", ": Min is greater than Max", "txtMinVolts");
  else if (t.CenterEnabled == 1 && t.CenterVolts > t.MaxVolts)
    fail("VoltCal", ": Center is greater than Max", "txtCenterVolts");
  else if (t.CenterEnabled == 1 && t.MinVolts > t.CenterVolts)
    fail("VoltCal", ": Min is greater than Center", "txtCenterVolts");
  // Limits are checked only for analog and RPM (codes 0 and 1), and reference limits only for
  // analog.
  if (t.InputSelection < 2 && t.MinLimit > t.MaxLimit)
    fail("VoltLimit", ": Min is greater than Max", "txtMinLimit");
  if (t.InputSelection < 1 && t.MinRefVolts > t.MaxRefVolts)
    fail("RefLimit", ": Min is greater than Max", "txtMinRefLimitVolts");
  // The max-current message appears only when every range check passed.
  if (AcceptFlag && maxCurrentBad_) {
    platform().MsgBox(kMaxCurrentMessage, MsgButtons::OK);
    Ctl("txtMaxCurrent").SetFocus();
    AcceptFlag = false;
  }
  return AcceptFlag;
}

bool frmQMX_UniInput::CloseStep() {
  // Returning true lets the close go on; false keeps the dialog open with nothing stored.
  if (!TmpClassPntr || !ClassPointer) return true;
  // Cancel closes without checks and without storing anything.
  if (!AcceptFlag) return true;
  ReadControls();
  bool ok = Validate();
  // The flag is restored after Validate, so after a refused accept the next close of any kind goes
  // through these checks and commits again.
  AcceptFlag = true;
  if (!ok) return false;
  const clsQMXUniInput& t = *TmpClassPntr;
  clsQMXUniInput& r = *ClassPointer;
  // Same rule as in FollowTypeSwitch: the frame's state once filled, the record's flag otherwise.
  bool enableMax = currentFilled_ ? Ctl("maxCurrentFrame").Enabled : r.EnableMaxCurrent;
  ReferenceCurrentCandidate candidate;
  candidate.Universal = ClassPointer;
  candidate.UsingRefVoltage = t.UsingRefVoltage;
  candidate.MilliAmpsUsedFromReference = t.MilliAmpsUsedFromReference;
  candidate.EnableMaxCurrent = enableMax;
  // The candidate describes this input's current draw as it would be committed; if
  // ReferenceCurrentOk refuses it, the dialog stays open and the record is untouched.
  if (!ReferenceCurrentOk(candidate)) {
    platform().MsgBox(kCurrentMessage, MsgButtons::OK);
    return false;
  }
  // The record is written only after every check passed. EnableMaxCurrent comes from enableMax
  // rather than the working copy, and the endpoints go through their setters.
  r.MyName = t.MyName;
  r.MinVolts = t.MinVolts;
  r.MaxVolts = t.MaxVolts;
  r.MinLimit = t.MinLimit;
  r.MaxLimit = t.MaxLimit;
  r.PulsesPerRev = t.PulsesPerRev;
  r.PulseTimeOut = t.PulseTimeOut;
  r.LowerName = t.LowerName;
  r.UpperName = t.UpperName;
  r.CenterVolts = t.CenterVolts;
  r.DeadBand = t.DeadBand;
  r.InvertOutput = t.InvertOutput;
  r.CenterEnabled = t.CenterEnabled;
  r.RampsEnabled = t.RampsEnabled;
  r.LowerRampDown = t.LowerRampDown;
  r.LowerRampUp = t.LowerRampUp;
  r.UpperRampDown = t.UpperRampDown;
  r.UpperRampUp = t.UpperRampUp;
  r.MinRefVolts = t.MinRefVolts;
  r.MaxRefVolts = t.MaxRefVolts;
  r.Gain = t.Gain;
  r.Offset = t.Offset;
  r.Units = t.Units;
  r.DigitalInputDir = t.DigitalInputDir;
  r.DigitalInputEnabled = t.DigitalInputEnabled;
  r.VoltageRange = t.VoltageRange;
  r.InputSelection = t.InputSelection;
  r.UsingRefVoltage = t.UsingRefVoltage;
  r.MilliAmpsUsedFromReference = t.MilliAmpsUsedFromReference;
  r.EnableMaxCurrent = enableMax;
  r.SetInputHighValue(t.InputHighValue());
  r.SetInputLowValue(t.InputLowValue());
  r.SetEngUnitHighValue(t.EngUnitHighValue());
  r.SetEngUnitLowValue(t.EngUnitLowValue());
  // The owner's captions are redrawn after the commit so they show the new names.
  if (FormPointer) FormPointer->Update_Captions();
  return true;
}

}  // namespace qmx
