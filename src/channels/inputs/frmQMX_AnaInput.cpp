/*
 * Edits a working copy of one analog input record so that nothing reaches the record until the
 * dialog is accepted. Open stores the record, its owner and the master, then shows the dialog.
 * Form_Load copies the record into TmpClassPntr and fills the boxes from it. Change and LostFocus
 * handlers write edits into that copy, and the check-box reactions enable or disable the panels
 * they govern. On accept, CloseStep reads every control again, validates, asks the master about
 * reference current, and only then copies the result over the record. The calculator round trip
 * returns its result through Form_Activate.
 */
#include "channels/inputs/frmQMX_AnaInput.h"

#include "channels/inputs/InputText.h"
#include "base/forms/ControlHelpers.h"
#include "base/forms/Platform.h"

namespace qmx {

namespace {
// These three boxes are the ones squeezed by InputText::RemoveSpaces when the user tabs or clicks
// out of them.
const char* const kNameBoxes[] = {"txtName", "txtLowerName", "txtUpperName"};
}

frmQMX_AnaInput::frmQMX_AnaInput() : ScaledInputDialog("frmQMX_AnaInput") {
  Width = 9465;
  Height = 4200;
  BuildControls();
  // The copy exists only between Form_Load and the next load, so every handler checks TmpClassPntr
  // before writing to it.
  Handle("txtName_Change", [this] {
    if (TmpClassPntr) TmpClassPntr->MyName = Ctl("txtName").Text();
  });
  Handle("txtLowerName_Change", [this] {
    if (TmpClassPntr) TmpClassPntr->LowerName = Ctl("txtLowerName").Text();
  });
  Handle("txtUpperName_Change", [this] {
    if (TmpClassPntr) TmpClassPntr->UpperName = Ctl("txtUpperName").Text();
  });
  for (const char* n : kNameBoxes) {
    std::string name = n;
    Handle(name + "_LostFocus", [this, name] {
      Control& c = Ctl(name);
      c.SetText(InputText::RemoveSpaces(c.Text()));
    });
    // Left any other way (the close box, the owner closing the dialog) the
    // name drops only the blanks at its ends, with no message.
    TrimWhenLeftElsewhere(*this, name);
  }
  // On entry, the whole text is selected so that typing replaces it; txtUnits gets this too,
  // although it is not trimmed.
  for (const char* n : {"txtName", "txtLowerName", "txtUpperName", "txtUnits"}) {
    std::string name = n;
    Handle(name + "_GotFocus", [this, name] {
      Control& c = Ctl(name);
      c.SelStart = 0;
      c.SelLength = static_cast<int>(c.Text().size());
    });
  }
  // Each row pairs a numeric box with the float member it feeds, so one LostFocus handler serves
  // all ten. txtCenterVolts and txtDeadband have no row; ReadControls picks them up at close.
  struct Single {
    const char* box;
    float clsQMXAnaIn::*field;
  };
  static const Single kSingles[] = {
      {"txtMinVolts", &clsQMXAnaIn::MinVolts},
      {"txtMaxVolts", &clsQMXAnaIn::MaxVolts},
      {"txtMinLimitVolts", &clsQMXAnaIn::MinLimitVolts},
      {"txtMaxLimitVolts", &clsQMXAnaIn::MaxLimitVolts},
      {"txtMinRefLimitVolts", &clsQMXAnaIn::MinRefVolts},
      {"txtMaxRefLimitVolts", &clsQMXAnaIn::MaxRefVolts},
      {"txtLowerRampDown", &clsQMXAnaIn::LowerRampDown},
      {"txtLowerRampUp", &clsQMXAnaIn::LowerRampUp},
      {"txtUpperRampDown", &clsQMXAnaIn::UpperRampDown},
      {"txtUpperRampUp", &clsQMXAnaIn::UpperRampUp}};
  for (const auto& s : kSingles) {
    std::string box = s.box;
    auto field = s.field;
    Handle(box + "_LostFocus", [this, box, field] {
      // Writes through the member pointer and narrows the box's double to the record's single
      // precision.
      if (TmpClassPntr) (*TmpClassPntr).*field = static_cast<float>(Ctl(box).Value());
    });
  }
  // Gain and offset are double fields, so their values are stored without narrowing.
  Handle("txtGain_LostFocus", [this] {
    if (TmpClassPntr) TmpClassPntr->Gain = Ctl("txtGain").Value();
  });
  Handle("txtOffset_LostFocus", [this] {
    if (TmpClassPntr) TmpClassPntr->Offset = Ctl("txtOffset").Value();
  });
  Handle("txtUnits_LostFocus", [this] {
    if (TmpClassPntr) TmpClassPntr->Units = Ctl("txtUnits").Text();
  });
  Handle("chkCenterEnabled_Click", [this] { CenterReaction(); });
  Handle("chkRampsEnabled_Click", [this] { RampsReaction(); });
  Handle("chkInvertOutput_Click", [this] {
    // Any nonzero check state is stored as 1.
    if (TmpClassPntr) TmpClassPntr->InvertOutput = Ctl("chkInvertOutput").Value() != 0 ? 1 : 0;
  });
  Handle("chkActiveLow_Click", [this] { ActiveLowReaction(); });
  // Leaving the box while it is checked asserts enabled 1 and direction 0 again. Unchecking it is
  // handled only by ActiveLowReaction on click.
  Handle("chkActiveLow_LostFocus", [this] {
    if (TmpClassPntr && Ctl("chkActiveLow").Value() != 0) {
      TmpClassPntr->DigitalInputEnabled = 1;
      TmpClassPntr->DigitalInputDir = 0;
    }
  });
  Handle("chkUseRefVoltage_LostFocus", [this] {
    if (TmpClassPntr) TmpClassPntr->UsingRefVoltage = Ctl("chkUseRefVoltage").Value() != 0 ? 1 : 0;
  });
  Handle("txtMaxCurrent_LostFocus", [this] {
    int16_t mA = 0;
    // The flag outlives this handler: while it is set, Validate refuses OK. A bad entry leaves the
    // copy's previous milliamp value in place.
    maxCurrentBad_ = !ParseMaxCurrent(Ctl("txtMaxCurrent").Text(), mA);
    if (TmpClassPntr && !maxCurrentBad_) TmpClassPntr->MilliAmpsUsedFromReference = mA;
  });
  // The limits are placed halfway between the calibration ends and the rail ends. For example, Min
  // 1.00 gives a min limit of 0.50, and Max 4.00 gives (4.00 + 5) / 2 = 4.50.
  Handle("AutoSetVoltageLimits_Click", [this] {
    Ctl("txtMinLimitVolts").SetValue(Ctl("txtMinVolts").Value() / 2);
    Ctl("txtMaxLimitVolts").SetValue((Ctl("txtMaxVolts").Value() + 5) / 2);
  });
  Handle("cmdCalculator_Click", [this] {
    if (!TmpClassPntr) return;
    // The calculator starts from the copy's four end values and is tied to ClassPointer, so
    // Form_Activate can tell whether a result belongs to this record.
    OpenCalculator(-1, TmpClassPntr->EngUnitHighValue(), TmpClassPntr->EngUnitLowValue(),
                   TmpClassPntr->InputHighValue(), TmpClassPntr->InputLowValue(), ClassPointer);
  });
  // Gain and offset go only into their boxes; the copy receives them when those boxes lose focus
  // or when ReadControls runs. The four end values go straight into the copy.
  Handle("Form_Activate", [this] {
    if (!TmpClassPntr || !TakeCalculatorResult(ClassPointer)) return;
    const clsQMXCalculate& c = *Calculator();
    Ctl("txtGain").SetValue(c.Gain);
    Ctl("txtOffset").SetValue(c.Offset);
    TmpClassPntr->SetEngUnitHighValue(c.EngUnitHighValue);
    TmpClassPntr->SetEngUnitLowValue(c.EngUnitLowValue);
    TmpClassPntr->SetInputHighValue(c.InputHighValue);
    TmpClassPntr->SetInputLowValue(c.InputLowValue);
  });
}

// Lays out every control in form coordinates. Children name their frame as the last argument. It
// runs from the constructor and again on each load.
void frmQMX_AnaInput::BuildControls() {
  using K = ControlKind;
  Def(K::Label, "lblName", 120, 270, 555, 255, "Name");
  Def(K::NameBox, "txtName", 720, 240, 1695, 285).MaxLength = clsQMXAnaIn::kNameLength;
  // The numeric boxes over the record's single-precision fields hold the
  // single the record will keep (Control::Single); gain and offset are
  // double-precision fields.
  // The two halves of a centred input; never shown.
  for (const char* half : {"lower", "upper"}) {
    // Builds the Lower and Upper centre halves with identical controls, placed at different
    // heights. The frames stay hidden, but CenterReaction still toggles their enabled state and
    // captions.
    bool lower = std::string(half) == "lower";
    std::string h = lower ? "Lower" : "Upper";
    Control& f = Def(K::Frame, half, 120, lower ? 840 : 2280, 2295, 1335,
                     lower ? "Min Volts to Center Volts" : "Center Volts to Max Volts");
    f.Visible = false;
    Def(K::Label, "lbl" + h + "Name", 120, 300, 495, 255, "Name", half);
    Def(K::NameBox, "txt" + h + "Name", 720, 270, 1455, 285, "", half).MaxLength = clsQMXAnaIn::kNameLength;
    Def(K::Label, "lbl" + h + "RampDown", 120, 660, 975, 255, "Ramp Down", half);
    DefNum("txt" + h + "RampDown", 1200, 630, 975, 285, half, 1, "s", 0.1, 0, 100).Single = true;
    Def(K::Label, "lbl" + h + "RampUp", 120, 1020, 975, 255, "Ramp Up", half);
    DefNum("txt" + h + "RampUp", 1200, 990, 975, 285, half, 1, "s", 0.1, 0, 100).Single = true;
  }
  Def(K::Frame, "VoltCal", 2640, 120, 2010, 1335, "Voltage Calibration");
  Def(K::Label, "lblMinVolts", 120, 300, 615, 255, "Min", "VoltCal");
  DefNum("txtMinVolts", 780, 270, 1110, 285, "VoltCal", 2, "v", 0.01, 0, 5).Single = true;
  Def(K::Label, "lblCenterVolts", 120, 660, 615, 255, "Center", "VoltCal");
  DefNum("txtCenterVolts", 780, 630, 1110, 285, "VoltCal", 2, "v", 0.01, 0, clsQMXAnaIn::kCenterVoltsMax).Single = true;
  Def(K::Label, "lblMaxVolts", 120, 1020, 615, 255, "Max", "VoltCal");
  DefNum("txtMaxVolts", 780, 990, 1110, 285, "VoltCal", 2, "v", 0.01, 0, 5).Single = true;
  Def(K::Frame, "VoltLimit", 2640, 1560, 2010, 975, "Voltage Limits");
  Def(K::Label, "lblMinLimitVolts", 120, 300, 555, 255, "Min", "VoltLimit");
  DefNum("txtMinLimitVolts", 780, 270, 1110, 285, "VoltLimit", 2, "v", 0.01, 0, 5).Single = true;
  Def(K::Label, "lblMaxLimitVolts", 120, 660, 555, 255, "Max", "VoltLimit");
  DefNum("txtMaxLimitVolts", 780, 630, 1110, 285, "VoltLimit", 2, "v", 0.01, 0, 5).Single = true;
  Def(K::Frame, "RefLimit", 2640, 2640, 2010, 975, "Ref. Limits");
  Def(K::Label, "lblMinRefLimitVolts", 120, 300, 555, 255, "Min", "RefLimit");
  DefNum("txtMinRefLimitVolts", 780, 270, 1110, 285, "RefLimit", 2, "v", 0.01, 0, 5).Single = true;
  Def(K::Label, "lblMaxRefLimitVolts", 120, 660, 555, 255, "Max", "RefLimit");
  DefNum("txtMaxRefLimitVolts", 780, 630, 1110, 285, "RefLimit", 2, "v", 0.01, 0, 5).Single = true;
  // This frame sits at the same position as RefLimit; Form_Load shows exactly one of the two,
  // depending on the project type.
  Def(K::Frame, "maxCurrentFrame", 2640, 2640, 2010, 975, "Max Current");
  Def(K::CheckBox, "chkUseRefVoltage", 120, 270, 1830, 255, "Using Ref. Voltage", "maxCurrentFrame");
  Def(K::Label, "lblMaxCurrent", 120, 630, 1065, 255, "Max Current", "maxCurrentFrame");
  // Starts at "0" so that ParseMaxCurrent has text to read even for types that never fill this
  // box.
  Def(K::TextBox, "txtMaxCurrent", 1200, 600, 450, 285, "", "maxCurrentFrame").SetText("0");
  Def(K::Label, "lblma", 1680, 630, 255, 255, "ma", "maxCurrentFrame");

  Def(K::CommandButton, "AutoSetVoltageLimits", 4800, 120, 2055, 495, "Auto Set Voltage Limits");
  Def(K::Label, "lblDeadband", 4800, 750, 975, 255, "DeadBand");
  DefNum("txtDeadband", 5880, 720, 975, 285, "", 1, "%", 0.1, 0, 25).Single = true;
  Def(K::CheckBox, "chkCenterEnabled", 5280, 1080, 1575, 255, "Enable Center");
  Def(K::CheckBox, "chkRampsEnabled", 5280, 1320, 1455, 255, "Enable Ramps").Visible = false;
  Def(K::CheckBox, "chkInvertOutput", 5400, 1560, 1455, 255, "Invert Output");
  Def(K::Frame, "Scaling", 4680, 1800, 2175, 1215, "Scaling");
  Def(K::Label, "lblGain", 120, 300, 615, 255, "Gain", "Scaling");
  // Gain and offset are double fields, so they carry no Single flag and have effectively open
  // bounds.
  DefNum("txtGain", 840, 270, 1215, 285, "Scaling", 4, "", 0.01, -1e300, 1e300);
  Def(K::Label, "lblOffset", 120, 600, 615, 255, "Offset", "Scaling");
  DefNum("txtOffset", 840, 570, 1215, 285, "Scaling", 4, "", 0.01, -1e300, 1e300);
  Def(K::Label, "lblUnits", 120, 900, 615, 255, "Units", "Scaling");
  Def(K::NameBox, "txtUnits", 840, 870, 1215, 285, "", "Scaling").MaxLength = clsQMXAnaIn::kNameLength;
  Def(K::CommandButton, "cmdCalculator", 4800, 3120, 2055, 375, "Gain/Offset Calculator");
  Def(K::CheckBox, "chkActiveLow", 6960, 360, 2400, 255, "Active Low Digital Input");
  Def(K::CommandButton, "cmdAccept", 7080, 3120, 1035, 375, "OK").Default = true;
  Def(K::CommandButton, "cmdCancel", 8220, 3120, 1035, 375, "Cancel").Cancel = true;
}

bool frmQMX_AnaInput::Open(clsQMXAnaIn& record, InputOwner& owner, ReferenceCurrentCheck* master,
                           const std::string& caption, int16_t index) {
  // If an earlier session refuses to close, that dialog comes forward and keeps its record; the
  // new record is not bound.
  if (IsLoaded() && !Close()) {
    Show();
    return false;
  }
  // The pointers are set before Show, because Form_Load reads ClassPointer to decide between
  // defaults and a copy of the record.
  ClassPointer = &record;
  FormPointer = &owner;
  QMXForm = master;
  SetCaption(caption);
  Index = index;
  Show();
  return true;
}

void frmQMX_AnaInput::FollowTypeSwitch(const std::string& caption) {
  if (!IsLoaded() || !ClassPointer) return;
  Caption = caption;
  // The current-type class is taken before qmx_ changes so that the new type can be compared with
  // it.
  const bool hadCurrent = typeWithCurrent();
  const ProjectType before = qmx_;
  qmx_ = ClassPointer->Type;
  // Type 10 shows other panels: a dialog opened there keeps what it shows.
  if (typeWithCurrent() != hadCurrent) qmx_ = before;
  NotifyChanged();
}

bool frmQMX_AnaInput::typeWithCurrent() const {
  return qmx_ == ProjectType::Qmx710 || qmx_ == ProjectType::Qmx707;
}

void frmQMX_AnaInput::Form_Load() {
  // building_ marks the rebuild of the controls, so that code run while they are defined can tell
  // it apart from user edits.
  building_ = true;
  BuildControls();
  building_ = false;
  maxCurrentBad_ = false;
  // With no record, the dialog falls back to a Master owner and type 710.
  ownerKind_ = ClassPointer ? ClassPointer->Owner : OwnerKind::Master;
  qmx_ = ClassPointer ? ClassPointer->Type : ProjectType::Qmx710;
  // A fresh copy on every load, so values from an earlier session never carry over.
  TmpClassPntr = std::make_unique<clsQMXAnaIn>();
  // Clears any earlier accepted calculation, so Form_Activate will not apply a stale result to
  // this session.
  if (Calculator()) Calculator()->CalculationAccepted = false;
  if (!ClassPointer) return;
  clsQMXAnaIn& t = *TmpClassPntr;
  const clsQMXAnaIn& r = *ClassPointer;
  t.MyName = r.MyName;
  t.MinVolts = r.MinVolts;
  t.MaxVolts = r.MaxVolts;
  t.MinLimitVolts = r.MinLimitVolts;
  t.MaxLimitVolts = r.MaxLimitVolts;
  t.InvertOutput = r.InvertOutput;
  t.CenterEnabled = r.CenterEnabled;
  t.LowerName = r.LowerName;
  t.UpperName = r.UpperName;
  t.CenterVolts = r.CenterVolts;
  t.DeadBand = r.DeadBand;
  t.RampsEnabled = r.RampsEnabled;
  t.LowerRampDown = r.LowerRampDown;
  t.UpperRampDown = r.UpperRampDown;
  t.LowerRampUp = r.LowerRampUp;
  t.UpperRampUp = r.UpperRampUp;
  t.MinRefVolts = r.MinRefVolts;
  t.MaxRefVolts = r.MaxRefVolts;
  t.Gain = r.Gain;
  t.Offset = r.Offset;
  t.Units = r.Units;
  t.UsingRefVoltage = r.UsingRefVoltage;
  t.MilliAmpsUsedFromReference = r.MilliAmpsUsedFromReference;
  t.DigitalInputDir = r.DigitalInputDir;
  t.DigitalInputEnabled = r.DigitalInputEnabled;
  t.SetInputHighValue(r.InputHighValue());
  t.SetInputLowValue(r.InputLowValue());
  t.SetEngUnitHighValue(r.EngUnitHighValue());
  t.SetEngUnitLowValue(r.EngUnitLowValue());

  // Filling a check box runs its reaction, which writes the same value back.
  clsQMXAnaIn copy = t;
  Ctl("txtName").SetText(copy.MyName);
  Ctl("txtMinVolts").SetValue(copy.MinVolts);
  Ctl("txtMaxVolts").SetValue(copy.MaxVolts);
  Ctl("txtMinLimitVolts").SetValue(copy.MinLimitVolts);
  Ctl("txtMaxLimitVolts").SetValue(copy.MaxLimitVolts);
  // A stored value of 2 shows as checked, and the reaction would write 1 into t. The restore below
  // puts the 2 back.
  Ctl("chkInvertOutput").SetValue(copy.InvertOutput != 0 ? 1 : 0);
  Ctl("chkCenterEnabled").SetValue(copy.CenterEnabled != 0 ? 1 : 0);
  Ctl("txtLowerName").SetText(copy.LowerName);
  Ctl("txtUpperName").SetText(copy.UpperName);
  Ctl("txtCenterVolts").SetValue(copy.CenterVolts);
  Ctl("txtDeadband").SetValue(copy.DeadBand);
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
  // The reactions above wrote what the boxes show; keep the exact values.
  t.CenterEnabled = copy.CenterEnabled;
  t.RampsEnabled = copy.RampsEnabled;
  t.InvertOutput = copy.InvertOutput;

  // MixedIO owners have no reference-limit boxes.
  if (ownerKind_ == OwnerKind::MixedIO) {
    Ctl("RefLimit").Visible = false;
    Ctl("txtMinRefLimitVolts").Visible = false;
    Ctl("txtMaxRefLimitVolts").Visible = false;
  }
  // The reactions run after both check boxes are filled, because each one reads the other box's
  // state to decide the upper ramp boxes.
  CenterReaction();
  RampsReaction();
  // Types 710 and 707 show max current in place of the reference limits. The check box is set only
  // for an exact 1.
  if (typeWithCurrent()) {
    Ctl("RefLimit").Visible = false;
    Ctl("maxCurrentFrame").Visible = true;
    Ctl("txtMaxCurrent").SetText(std::to_string(t.MilliAmpsUsedFromReference));
    if (t.UsingRefVoltage == 1) Ctl("chkUseRefVoltage").SetValue(1);
  } else {
    Ctl("RefLimit").Visible = true;
    Ctl("maxCurrentFrame").Visible = false;
  }
  // Runs last, so that the disabling done by the active-low reaction overrides the states set by
  // the centre and ramp reactions.
  if (t.DigitalInputEnabled == 1) Ctl("chkActiveLow").SetValue(1);
}

// Syncs CenterEnabled from its box and enables the centre controls. The upper ramp boxes need both
// centre and ramps, for example centre on and ramps off gives them disabled. With both off, their
// state is left untouched.
void frmQMX_AnaInput::CenterReaction() {
  if (!TmpClassPntr) return;
  bool on = Ctl("chkCenterEnabled").Value() != 0;
  bool ramps = Ctl("chkRampsEnabled").Value() != 0;
  TmpClassPntr->CenterEnabled = on ? 1 : 0;
  if (on) {
    Ctl("lower").Caption = "Min Volts to Center Volts";
    Ctl("upper").Caption = "Center Volts to Max Volts";
  }
  Ctl("lower").Enabled = on;
  Ctl("upper").Enabled = on;
  for (const char* n : {"txtCenterVolts", "txtDeadband", "txtLowerName", "txtUpperName"}) SetBox(n, on);
  for (const char* n : {"lblCenterVolts", "lblDeadband", "lblLowerName", "lblUpperName"}) SetLabel(n, on);
  if (on || ramps) {
    bool upper = on && ramps;
    SetLabel("lblUpperRampDown", upper);
    SetLabel("lblUpperRampUp", upper);
    SetBox("txtUpperRampDown", upper);
    SetBox("txtUpperRampUp", upper);
  }
}

// The lower ramp boxes follow ramps alone; the upper ones follow ramps and centre together.
void frmQMX_AnaInput::RampsReaction() {
  if (!TmpClassPntr) return;
  bool on = Ctl("chkRampsEnabled").Value() != 0;
  bool centre = Ctl("chkCenterEnabled").Value() != 0;
  TmpClassPntr->RampsEnabled = on ? 1 : 0;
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

// The direction is always reset to 0. Turning the box on clears and disables centre, ramps and
// invert, runs both reactions to update their panels, and disables scaling, the calculator and
// both voltage frames. Turning it off enables them again.
void frmQMX_AnaInput::ActiveLowReaction() {
  if (!TmpClassPntr) return;
  clsQMXAnaIn& t = *TmpClassPntr;
  t.DigitalInputDir = 0;
  bool on = Ctl("chkActiveLow").Value() != 0;
  if (on) {
    t.DigitalInputEnabled = 1;
    Ctl("chkCenterEnabled").SetValue(0);
    Ctl("chkRampsEnabled").SetValue(0);
    Ctl("chkInvertOutput").SetValue(0);
    CenterReaction();
    RampsReaction();
    t.InvertOutput = 0;
  } else {
    t.DigitalInputEnabled = 0;
  }
  Ctl("AutoSetVoltageLimits").Enabled = !on;
  SetLabel("lblDeadband", !on);
  SetBox("txtDeadband", !on);
  for (const char* n : {"chkCenterEnabled", "chkRampsEnabled", "chkInvertOutput"}) Ctl(n).Enabled = !on;
  Ctl("Scaling").Enabled = !on;
  for (const char* n : {"lblGain", "lblOffset", "lblUnits"}) SetLabel(n, !on);
  for (const char* n : {"txtGain", "txtOffset", "txtUnits"}) SetBox(n, !on);
  Ctl("cmdCalculator").Enabled = !on;
  Ctl("VoltCal").Enabled = !on;
  Ctl("VoltLimit").Enabled = !on;
  for (const char* n : {"lblMinVolts", "lblMaxVolts", "lblMinLimitVolts", "lblMaxLimitVolts"})
    SetLabel(n, !on);
  for (const char* n : {"txtMinVolts", "txtMaxVolts", "txtMinLimitVolts", "txtMaxLimitVolts"})
    SetBox(n, !on);
  // Re-enabling the panels would otherwise turn on a dead-band box that the centre check box keeps
  // disabled.
  if (!on && Ctl("chkCenterEnabled").Value() == 0) SetBox("txtDeadband", false);
}

// Refreshes every field of the copy from the boxes before validation, including fields that are
// never written by the LostFocus handlers.
void frmQMX_AnaInput::ReadControls() {
  clsQMXAnaIn& t = *TmpClassPntr;
  auto single = [&](const char* box) { return static_cast<float>(Ctl(box).Value()); };
  t.MyName = Ctl("txtName").Text();
  t.MinVolts = single("txtMinVolts");
  t.MaxVolts = single("txtMaxVolts");
  t.MinLimitVolts = single("txtMinLimitVolts");
  t.MaxLimitVolts = single("txtMaxLimitVolts");
  t.InvertOutput = Ctl("chkInvertOutput").Value() != 0 ? 1 : 0;
  // The reactions run here to sync CenterEnabled and RampsEnabled from their boxes, in the same
  // order as the fields they precede.
  CenterReaction();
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
  // For type 10, the milliamp and reference-voltage fields keep whatever the copy already held.
  if (typeWithCurrent()) {
    int16_t mA = 0;
    maxCurrentBad_ = !ParseMaxCurrent(Ctl("txtMaxCurrent").Text(), mA);
    if (!maxCurrentBad_) t.MilliAmpsUsedFromReference = mA;
    t.UsingRefVoltage = Ctl("chkUseRefVoltage").Value() != 0 ? 1 : 0;
  }
  if (Ctl("chkActiveLow").Value() != 0) {
    t.DigitalInputEnabled = 1;
    t.DigitalInputDir = 0;
  }
}

// The calibration checks are chained, so at most one VoltCal message appears. The limit and
// reference checks are independent, so a close can show up to three messages. Focus goes only to a
// visible box.
bool frmQMX_AnaInput::Validate() {
  const clsQMXAnaIn& t = *TmpClassPntr;
  auto fail = [&](const char* frame, const char* suffix, const char* focus) {
    platform().MsgBox(Ctl(frame).Caption + suffix, MsgButtons::OK);
    if (Ctl(focus).Visible) Ctl(focus).SetFocus();
    AcceptFlag = false;
  };
  if (t.MinVolts > t.MaxVolts)
    fail("VoltCal", ": Min is greater than Max", "txtMinVolts");
  else if (t.CenterEnabled == 1 && t.CenterVolts > t.MaxVolts)
    fail("VoltCal", ": Center is greater than Max", "txtCenterVolts");
  else if (t.CenterEnabled == 1 && t.MinVolts > t.CenterVolts)
    fail("VoltCal", ": Min is greater than Center", "txtCenterVolts");
  if (t.MinLimitVolts > t.MaxLimitVolts)
    fail("VoltLimit", ": Min is greater than Max", "txtMinLimitVolts");
  if (t.MinRefVolts > t.MaxRefVolts)
    fail("RefLimit", ": Min is greater than Max", "txtMinRefLimitVolts");
  // The max-current message appears only when no earlier check has already refused the close.
  if (AcceptFlag && maxCurrentBad_) {
    platform().MsgBox(kMaxCurrentMessage, MsgButtons::OK);
    Ctl("txtMaxCurrent").SetFocus();
    AcceptFlag = false;
  }
  return AcceptFlag;
}

// Returning true lets the dialog close, and false keeps it open. AcceptFlag false means Cancel was
// used.
bool frmQMX_AnaInput::CloseStep() {
  if (!TmpClassPntr || !ClassPointer) return true;
  // Cancel closes without checks and without storing anything.
  if (!AcceptFlag) return true;
  ReadControls();
  bool ok = Validate();
  // AcceptFlag is reset so the next OK validates again.
  AcceptFlag = true;
  if (!ok) return false;
  const clsQMXAnaIn& t = *TmpClassPntr;
  // The master sums the values about to be stored; a refusal leaves the
  // record as it was.
  ReferenceCurrentCandidate candidate;
  // The candidate names the record together with its new current values, so the master can total
  // them against the other inputs.
  candidate.Analog = ClassPointer;
  candidate.UsingRefVoltage = t.UsingRefVoltage;
  candidate.MilliAmpsUsedFromReference = t.MilliAmpsUsedFromReference;
  if (!ReferenceCurrentOk(candidate)) {
    platform().MsgBox(kCurrentMessage, MsgButtons::OK);
    return false;
  }
  clsQMXAnaIn& r = *ClassPointer;
  // The whole copy replaces the record, but the record's own Index is kept, because the copy never
  // loaded it.
  int16_t index = r.Index;
  r = t;
  r.Index = index;
  // The owner relabels its entries so that they show the new names.
  if (FormPointer) FormPointer->Update_Captions();
  return true;
}

}  // namespace qmx
