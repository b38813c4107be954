#include "channels/inputs/frmQMX_DigInput.h"

#include <algorithm>

#include "channels/inputs/InputText.h"
#include "base/forms/ControlHelpers.h"
#include "base/forms/Platform.h"

namespace qmx {

namespace {

int16_t boxToInt16(double v) {
  double r = InputText::RoundEven(v);
  return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// The polarity list's entry for a stored polarity: any value other than 0
// is active low.
int polarityEntry(int16_t pol) { return pol == 0 ? 0 : 1; }

// The polarity the list's entry gives a record: a stored value that the
// entry already stands for (5, active low as 1 is) is kept, so that a
// dialog opened and closed leaves it as it was.
int16_t polarityOf(int entry, int16_t held) {
  if (entry < 0 || entry == polarityEntry(held)) return held;
  return static_cast<int16_t>(entry);
}

}  // namespace

frmQMX_DigInput::frmQMX_DigInput() : RecordDialog("frmQMX_DigInput") {
  Height = 2250;
  Width = kNarrowWidth;
  BuildControls();
  Handle("txtName_Change", [this] {
    if (TmpClassPntr) TmpClassPntr->MyName = Ctl("txtName").Text();
  });
  Handle("txtName_LostFocus", [this] {
    Control& c = Ctl("txtName");
    c.SetText(InputText::RemoveSpaces(c.Text()));
  });
  // Left any other way (the close box, the owner closing the dialog) the
  // name drops only the blanks at its ends, with no message.
  TrimWhenLeftElsewhere(*this, "txtName");
  Handle("txtName_GotFocus", [this] {
    Control& c = Ctl("txtName");
    c.SelStart = 0;
    c.SelLength = static_cast<int>(c.Text().size());
  });
  Handle("DebounceTime_LostFocus", [this] {
    if (TmpClassPntr) TmpClassPntr->Debounce = boxToInt16(Ctl("DebounceTime").Value());
  });
  Handle("lstInputPolarity_Click", [this] {
    if (TmpClassPntr)
      TmpClassPntr->InputPol = polarityOf(Ctl("lstInputPolarity").ListIndex(), TmpClassPntr->InputPol);
  });
  Handle("lstToggle_Click", [this] { ToggleReaction(); });
  Handle("lstInputSelection_Click", [this] { InputTypeReaction(); });
  Handle("Timer1_Timer", [this] { Ctl("Timer1").Enabled = false; });
}

void frmQMX_DigInput::BuildControls() {
  using K = ControlKind;
  // Name, debounce, polarity, toggle and the buttons: the left 2940 twips.
  Def(K::Label, "lblName", 120, 120, 555, 255, "Name");
  Def(K::NameBox, "txtName", 720, 90, 2055, 285).MaxLength = clsQMXDigIn::kNameLength;
  Def(K::Label, "lblDebounceTime", 120, 510, 1335, 255, "Debounce Time");
  DefNum("DebounceTime", 1500, 480, 1275, 285, "", 0, "ms", 10, 0, 9990);
  Def(K::Label, "lblInputPolarity", 120, 870, 1335, 255, "Input Polarity");
  Control& pol = Def(K::ListBox, "lstInputPolarity", 120, 1110, 1335, 420);
  pol.AddItem("Active High");
  pol.AddItem("Active Low");
  Def(K::Label, "lblToggle", 1500, 870, 1335, 255, "Software Toggle");
  Control& tog = Def(K::ListBox, "lstToggle", 1500, 1110, 1275, 690);
  tog.AddItem("No Toggle");
  tog.AddItem("Toggle");
  tog.AddItem("SysDisable");
  // OK and Cancel come last in the tab order, after the right part.
  Control& ok = Def(K::CommandButton, "cmdAccept", 120, 1560, 615, 285, "OK");
  ok.Default = true;
  ok.TabIndex = 1;
  Control& cancel = Def(K::CommandButton, "cmdCancel", 780, 1560, 675, 285, "Cancel");
  cancel.Cancel = true;
  cancel.TabIndex = 2;
  // Input type, pulse and RPM settings: the right part, shown only on the
  // master of a type-707 project.
  // The boxes and the list are wide enough for their highest values with
  // their units ("9000 rpm", "10 s") and their longest entry.
  Def(K::Label, "lblInputType", 3000, 120, 1515, 255, "Input Type");
  Def(K::ListBox, "lstInputSelection", 3000, 360, 1515, 660);
  Def(K::Label, "lblPulsesPerRev", 3000, 1110, 1515, 255, "Pulses Per Rev");
  DefNum("txtPulsesPerRev", 3000, 1350, 1515, 285, "", 0, "", 1, 0, 32767);
  Def(K::Frame, "RPMCal", 4590, 60, 2955, 660, "RPM Calibration");
  Def(K::Label, "lblMinRPM", 60, 300, 300, 255, "Min", "RPMCal");
  DefNum("txtMinRPM", 390, 270, 1050, 285, "RPMCal", 0, "rpm", 1, 0, 9000);
  Def(K::Label, "lblMaxRPM", 1485, 300, 345, 255, "Max", "RPMCal");
  DefNum("txtMaxRPM", 1845, 270, 1050, 285, "RPMCal", 0, "rpm", 1, 0, 9000);
  Def(K::Frame, "rpmLimits", 4590, 780, 2955, 660, "RPM Limits");
  Def(K::Label, "lblMinLimit", 60, 300, 300, 255, "Min", "rpmLimits");
  DefNum("txtMinLimit", 390, 270, 1050, 285, "rpmLimits", 0, "rpm", 1, 0, 9000);
  Def(K::Label, "lblMaxLimit", 1485, 300, 345, 255, "Max", "rpmLimits");
  DefNum("txtMaxLimit", 1845, 270, 1050, 285, "rpmLimits", 0, "rpm", 1, 0, 9000);
  Def(K::Label, "lblPulseTimeOut", 4590, 1530, 1350, 255, "Pulse Time Out");
  // The record keeps whole seconds (a 16-bit field, written to the project
  // file as a whole number), so the box shows and steps whole seconds from
  // 1 to 10: a typed 1.5 shows "2 s" once left, as the record keeps it, and
  // a typed 0.25 comes to 1 s rather than to a 0 below the box's minimum.
  DefNum("txtPulseTimeOut", 5985, 1500, 1140, 285, "", 0, "s", 1, 1, 10);
  Control& timer = Def(K::Timer, "Timer1", 0, 0, 0, 0);
  timer.Interval = 95;
  timer.Visible = false;
}

bool frmQMX_DigInput::Open(clsQMXDigIn& record, InputOwner& owner, const std::string& caption,
                           int16_t index) {
  if (IsLoaded() && !Close()) {
    Show();
    return false;
  }
  ClassPointer = &record;
  FormPointer = &owner;
  SetCaption(caption);
  Index = index;
  Show();
  return true;
}

void frmQMX_DigInput::ShowRightPart() {
  const bool type707 = ClassPointer && ClassPointer->Type == ProjectType::Qmx707;
  const bool master = FormPointer && FormPointer->OwnerModule() == ModuleKind::Master;
  const bool wide = type707 && master;
  Width = wide ? kWideWidth : kNarrowWidth;
  // The right part (input type, pulse and RPM settings) is the type-707
  // master's: a narrow dialog has none of it to see or pick.
  for (const char* n : {"lblInputType", "lstInputSelection", "lblPulsesPerRev", "txtPulsesPerRev", "RPMCal",
                        "rpmLimits", "lblPulseTimeOut", "txtPulseTimeOut"})
    Ctl(n).Visible = wide;
}

void frmQMX_DigInput::FollowTypeSwitch(const std::string& caption) {
  if (!IsLoaded()) return;
  Caption = caption;
  Control& type = Ctl("lstInputSelection");
  ShowRightPart();
  const bool now707 = ClassPointer && ClassPointer->Type == ProjectType::Qmx707;
  if (TmpClassPntr && ClassPointer && now707 != list707_) {
    // The input type, as the opening in the new type selects it: outside
    // 707 "Digital" with its reaction (every close there commits it); in a
    // 707 the working copy's type, shown or not. A type picked in a 707 is
    // kept in the working copy for a way back; only the list commits it.
    if (list707_ && type.ListIndex() >= 0) TmpClassPntr->InputType = static_cast<int16_t>(type.ListIndex());
    type.SetListIndex(now707 ? TmpClassPntr->InputType : 0);
    InputTypeReaction();
  }
  list707_ = now707;
  NotifyChanged();
}

void frmQMX_DigInput::Form_Load() {
  BuildControls();
  TmpClassPntr = std::make_unique<clsQMXDigIn>();
  ShowRightPart();
  if (!ClassPointer) return;
  clsQMXDigIn& t = *TmpClassPntr;
  const clsQMXDigIn& r = *ClassPointer;
  t.MyName = r.MyName;
  t.Debounce = r.Debounce;
  t.InputPol = r.InputPol;
  t.Toggle = r.Toggle;
  t.InputType = r.InputType;
  t.PulseTimeOut = r.PulseTimeOut;
  t.PulsesPerRev = r.PulsesPerRev;
  t.RPMCallibrationMin = r.RPMCallibrationMin;
  t.RPMCallibrationMax = r.RPMCallibrationMax;
  t.RPMLimitMin = r.RPMLimitMin;
  t.RPMLimitMax = r.RPMLimitMax;

  const ModuleKind owner = FormPointer ? FormPointer->OwnerModule() : ModuleKind::Master;
  bool sysDisable = r.Index == 0 && r.Owner != OwnerKind::MixedIO && owner != ModuleKind::QMX722 &&
                    owner != ModuleKind::QMX725;
  if (!sysDisable) Ctl("lstToggle").RemoveItem(2);

  Ctl("txtName").SetText(t.MyName);
  Ctl("DebounceTime").SetValue(t.Debounce);
  Ctl("lstInputPolarity").SetListIndex(polarityEntry(t.InputPol));
  Ctl("lstToggle").SetListIndex(t.Toggle);

  Control& type = Ctl("lstInputSelection");
  type.AddItem("Digital");
  type.AddItem("RPM Pulse Input");
  type.AddItem("Counter Mode");
  type.SetListIndex(t.InputType);
  Ctl("txtPulseTimeOut").SetValue(t.PulseTimeOut);
  Ctl("txtPulsesPerRev").SetValue(t.PulsesPerRev);
  Ctl("txtMinRPM").SetValue(t.RPMCallibrationMin);
  Ctl("txtMaxRPM").SetValue(t.RPMCallibrationMax);
  Ctl("txtMinLimit").SetValue(t.RPMLimitMin);
  Ctl("txtMaxLimit").SetValue(t.RPMLimitMax);
  if (!(Ctl("txtMinRPM").Value() < Ctl("txtMaxRPM").Value()))
    Ctl("txtMaxRPM").SetValue(Ctl("txtMinRPM").Value() + 5);
  if (!(Ctl("txtMinLimit").Value() < Ctl("txtMaxLimit").Value()))
    Ctl("txtMaxLimit").SetValue(Ctl("txtMinLimit").Value() + 5);
  list707_ = ClassPointer->Type == ProjectType::Qmx707;
  if (!list707_) type.SetListIndex(0);
  Control& timer = Ctl("Timer1");
  timer.Enabled = true;
}

void frmQMX_DigInput::InputTypeReaction() {
  int pos = Ctl("lstInputSelection").ListIndex();
  bool rpm = pos == 1, counter = pos == 2, digital = !rpm && !counter;
  Control& cal = Ctl("RPMCal");
  cal.Enabled = rpm || counter;
  if (rpm) cal.Caption = "RPM Calibration";
  if (counter) cal.Caption = "Count Limits";
  for (const char* n : {"lblMinRPM", "lblMaxRPM"}) SetLabel(n, rpm || counter);
  for (const char* n : {"txtMinRPM", "txtMaxRPM"}) {
    SetBox(n, rpm || counter);
    if (counter)
      SetFormat(n, NumberFormat{0, "", false, "####"});
    else
      SetFormat(n, NumberFormat{0, "rpm", false, ""});
  }
  Ctl("rpmLimits").Enabled = rpm;
  for (const char* n : {"lblMinLimit", "lblMaxLimit"}) SetLabel(n, rpm);
  for (const char* n : {"txtMinLimit", "txtMaxLimit"}) SetBox(n, rpm);
  for (const char* n : {"lblPulseTimeOut", "lblPulsesPerRev"}) SetLabel(n, rpm);
  for (const char* n : {"txtPulseTimeOut", "txtPulsesPerRev"}) SetBox(n, rpm);
  for (const char* n : {"lblInputPolarity", "lblDebounceTime", "lblToggle"}) SetLabel(n, digital);
  SetBox("DebounceTime", digital);
  Ctl("lstInputPolarity").Enabled = digital;
  Ctl("lstToggle").Enabled = digital;
}

void frmQMX_DigInput::ToggleReaction() {
  if (!TmpClassPntr) return;
  int pos = Ctl("lstToggle").ListIndex();
  if (pos < 0) return;  // an unoffered value from a file stays as it is
  TmpClassPntr->Toggle = static_cast<int16_t>(pos);
  Control& name = Ctl("txtName");
  if (name.Text() == "Dig_1" && pos == 2) {
    TmpClassPntr->MyName = "Dig_1_SysDisable";
    name.SetText("Dig_1_SysDisable");
  }
  if (name.Text() == "Dig_1_SysDisable" && pos != 2) {
    TmpClassPntr->MyName = "Dig_1";
    name.SetText("Dig_1");
  }
}

void frmQMX_DigInput::ReadEditableControls() {
  clsQMXDigIn& t = *TmpClassPntr;
  t.MyName = Ctl("txtName").Text();
  t.Debounce = boxToInt16(Ctl("DebounceTime").Value());
  t.InputPol = polarityOf(Ctl("lstInputPolarity").ListIndex(), t.InputPol);
  ToggleReaction();
}

bool frmQMX_DigInput::CheckRange(const char* frame, const char* minBox, const char* maxBox) {
  if (Ctl(minBox).Value() < Ctl(maxBox).Value()) return true;
  platform().MsgBox(Ctl(frame).Caption + ": Min must be less than Max", MsgButtons::OK);
  return false;
}

bool frmQMX_DigInput::CloseStep() {
  if (!TmpClassPntr || !ClassPointer) return true;
  // The ranges are checked on every close, Cancel's and the close box's
  // too, before the accept flag is looked at: a close with an invalid
  // range is refused, and the focus stays where it is. A refused Cancel
  // leaves the flag off, so once the range is mended any close of this
  // opening ends without storing anything.
  int type = Ctl("lstInputSelection").ListIndex();
  if (type == 1) {
    if (!CheckRange("RPMCal", "txtMinRPM", "txtMaxRPM")) return false;
    if (!CheckRange("rpmLimits", "txtMinLimit", "txtMaxLimit")) return false;
  } else if (type == 2) {
    if (!CheckRange("RPMCal", "txtMinRPM", "txtMaxRPM")) return false;
  }
  ReadEditableControls();
  if (!AcceptFlag) return true;
  clsQMXDigIn& r = *ClassPointer;
  const clsQMXDigIn& t = *TmpClassPntr;
  r.MyName = t.MyName;
  r.Debounce = t.Debounce;
  r.InputPol = t.InputPol;
  r.Toggle = t.Toggle;
  if (type >= 0) r.InputType = static_cast<int16_t>(type);
  r.PulseTimeOut = boxToInt16(Ctl("txtPulseTimeOut").Value());
  r.PulsesPerRev = boxToInt16(Ctl("txtPulsesPerRev").Value());
  r.RPMCallibrationMin = boxToInt16(Ctl("txtMinRPM").Value());
  r.RPMCallibrationMax = boxToInt16(Ctl("txtMaxRPM").Value());
  r.RPMLimitMin = boxToInt16(Ctl("txtMinLimit").Value());
  r.RPMLimitMax = boxToInt16(Ctl("txtMaxLimit").Value());
  if (FormPointer) FormPointer->Update_Captions();
  return true;
}

}  // namespace qmx
