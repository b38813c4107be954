/*
 * Runs the QMX-70 log allocation dialog on a working copy: Form_Load copies the record at
 * ClassPointer into TempClassPointer, keeping the copy's Index, fills the controls, and each
 * handler edits only the copy. The Data Type options switch between Event or Fault allocations,
 * which show kEventRows rows, and Trend, which shows all rows with scale lists, scan rate and time
 * stamp. Handlers run through handle(), which ignores events during a reset and counts nesting in
 * busy_, so a handler can tell a user's edit from one raised by code. CloseStep reads the controls
 * into the copy once more and copies it over the record.
 */
#include "modules/comms/frmQMX_LogInput.h"

#include <algorithm>

#include "base/forms/ControlHelpers.h"
#include "base/forms/Platform.h"
#include "base/text/TextConv.h"
#include "modules/comms/LoggerControls.h"
#include "modules/comms/frmObjQMX70.h"

namespace qmx {

namespace {

constexpr int kRows = LoggerTables::kVariables;
constexpr int kEventRows = LoggerTables::kEventVariables;

// Resets a control to the state it has when the window opens.
void blank(Control& c) {
  c.Visible = true;
  c.Enabled = true;
  c.BackColor = 0xFFFFFFFF;
  c.ForeColor = InputForm::kBlack;
}

// A scale type code as a list index: "0" to "11" select their item, any
// other code selects nothing.
int scaleIndex(const std::string& code) {
  int16_t n = -1;
  // Only exact text selects an item: "05" parses to 5 but does not read back as "05", so it
  // selects nothing.
  if (!TextConv::TryTextToInt16(code, n) || TextConv::IntToText(n) != code) return -1;
  return n >= 0 && n < LoggerTables::kScaleTypes ? n : -1;
}

struct Busy {
  // Counts nesting for as long as the object lives; the destructor undoes it even when a handler
  // throws.
  explicit Busy(int& depth) : depth_(depth) { ++depth_; }
  ~Busy() { --depth_; }
  int& depth_;
};

}  // namespace

frmQMX_LogInput::frmQMX_LogInput() : RecordDialog("frmQMX_LogInput") {
  Caption = kCaption;
  Width = 9720;
  Height = 5700;
  buildControls();
  registerHandlers();
}

void frmQMX_LogInput::buildControls() {
  using K = ControlKind;
  auto place = [this](K kind, const std::string& name, int index, int left, int top, int width,
                      int height, const std::string& caption = "",
                      const std::string& container = "") -> Control& {
    Control& c =
        LoggerControls::Place(*this, kind, name, index, left, top, width, height, caption, container);
    // Every control of the dialog takes the dialog's font size.
    c.FontSize = kFontSize;
    return c;
  };
  place(K::Label, "Label1", -1, 120, 165, 615, 255, "Name:");
  LoggerControls::BindNameBox(*this, place(K::NameBox, "txtNameLog", -1, 780, 120, 2775, 300),
                              clsQMXLogIn::kNameLength);
  place(K::Label, "Label6", -1, 120, 555, 615, 255, "Desc:");
  place(K::TextBox, "txtDescription", -1, 780, 510, 2775, 300);

  place(K::Frame, "fraType", -1, 120, 930, 3435, 615, "Data Type");
  place(K::OptionButton, "optEvent", -1, 150, 270, 975, 255, "Event", "fraType");
  place(K::OptionButton, "optFault", -1, 1230, 270, 975, 255, "Fault", "fraType");
  place(K::OptionButton, "optTrend", -1, 2310, 270, 975, 255, "Trend", "fraType");

  place(K::Label, "Label2", -1, 120, 1725, 1680, 255, "Memory Allocation:");
  Control& memory = place(K::ComboBox, "cmbMemAmount", -1, 1830, 1680, 1725, 315);
  memory.Style = 2;
  memory.Items = LoggerTables::MemoryItems();
  place(K::CheckBox, "chkDataProt", -1, 120, 2130, 1575, 255, "Data Protected");
  place(K::Label, "Label3", -1, 1830, 2145, 975, 255, "Tme-Stamp");
  place(K::CheckBox, "chkTimeStmp", -1, 2850, 2115, 285, 285);
  place(K::CheckBox, "chkAlarmOn", -1, 120, 2550, 1095, 255, "Alarm");
  Control& alarm = place(K::ComboBox, "cmbAlPercent", -1, 1830, 2505, 1725, 315);
  alarm.Style = 2;
  alarm.Items = LoggerTables::AlarmItems();
  place(K::Label, "lblScan", -1, 120, 2985, 1575, 255, "Scan Rate:");
  Control& scan = place(K::NumEdit, "txtScanRate", -1, 1830, 2940, 1215, 300);
  scan.Min = 0.1;
  scan.Max = 108;
  scan.Increment = 0.1;
  scan.Digits = 1;  // the allocation holds tenths of a second
  scan.Suffix = " s";

  // The scale lists are wide enough for their longest entry,
  // "4 mAmps to 20 mAmps".
  place(K::Frame, "Frame1", -1, 3720, 60, 5820, 5070, "Variables");
  place(K::Label, "LblVars", -1, 150, 345, 1095, 255, "Variables: ", "Frame1");
  Control& count = place(K::NumEdit, "txtVarNum", -1, 1920, 300, 735, 300, "", "Frame1");
  count.Min = 0;
  // The box allows 0 to 10; countChanged clamps further to countLimit().
  count.Max = 10;
  count.Increment = 1;
  count.Digits = 0;
  place(K::Label, "lblScaleFactor", -1, 3420, 390, 1395, 255, "Scale Type:", "Frame1");
  for (int i = 0; i < kRows; ++i) {
    // Row i sits at 750 + 420i, so row 2 is at 1590.
    const int top = 750 + 420 * i;
    place(K::Label, "lblVar1", i, 150, top + 45, 1740, 255,
          "Variable " + std::to_string(i + 1) + " Name:", "Frame1");
    // The variable names keep the spaces typed inside them (the make
    // refuses such a name); leaving the box, however it is left, drops the
    // blanks at its ends, as every other name box does, so that neither
    // the save nor the logger's info file carries them.
    LoggerControls::BindNameBox(*this, place(K::NameBox, "txtVar1", i, 1920, top, 1455, 300, "", "Frame1"),
                                clsQMXLogIn::kNameLength, LoggerControls::Spaces::KeptInside);
    Control& scale = place(K::ComboBox, "cmbScaleFactor", i, 3420, top, 2235, 315, "", "Frame1");
    scale.Style = 2;
    // Each row gets its own list from ScaleItems(i).
    scale.Items = LoggerTables::ScaleItems(i);
  }

  Control& ok = place(K::CommandButton, "cmdAccept", -1, 120, 4620, 1095, 375, "OK");
  ok.Default = true;
  Control& cancel = place(K::CommandButton, "cmdCancel", -1, 1320, 4620, 1095, 375, "Cancel");
  cancel.Cancel = true;
}

void frmQMX_LogInput::handle(const std::string& name,
                             std::function<void(EventArgs&, bool user)> fn) {
  On(name, [this, fn = std::move(fn)](EventArgs& e) {
    // Events are dropped while controls are being reset and before a working copy exists.
    if (building_ || !TempClassPointer) return;
    // Only the outermost handler counts as the user's: controls changed from inside it raise their
    // events with user false.
    const bool user = busy_ == 0;
    Busy busy(busy_);
    fn(e, user);
  });
}

void frmQMX_LogInput::registerHandlers() {
  auto simple = [this](const std::string& name, std::function<void()> fn) {
    handle(name, [fn = std::move(fn)](EventArgs&, bool) { fn(); });
  };
  simple("txtNameLog_Change", [this] { nameChanged(); });
  simple("txtDescription_Change", [this] { TempClassPointer->Description = Ctl("txtDescription").Text(); });
  // The description keeps the spaces typed inside it; the record reads it
  // back without the blanks at its ends.
  TrimWhenLeft(*this, "txtDescription");
  simple("optEvent_Click", [this] { typeSelected("Events: ", "Event "); });
  simple("optFault_Click", [this] { typeSelected("Faults: ", "Fault "); });
  simple("optTrend_Click", [this] {
    clsQMXLogIn& t = *TempClassPointer;
    // Trend clears both other flags before the rows are laid out again for all kRows rows.
    t.LEvent = false;
    t.Fault = false;
    t.SetTrend(true);
    Arrange_Variables();
    Ctl("LblVars").Caption = "Variables: ";
    setRowLabels("Variable ", kRows);
    Enable_Trend_Items();
  });
  simple("cmbMemAmount_Click", [this] { memoryClicked(); });
  simple("chkDataProt_Click", [this] { dataProtClicked(); });
  simple("chkTimeStmp_Click", [this] { timeStampClicked(); });
  simple("chkAlarmOn_Click", [this] { alarmClicked(); });
  simple("cmbAlPercent_Click", [this] { alarmLevelClicked(); });
  // The user's rate is checked when the user leaves the box for another
  // control of the dialog (Tab, a click, Enter taking the focus to OK), not
  // when it is committed some other way: another window taking the
  // activation, the close box, a save.
  simple("txtScanRate_LostFocus", [this] {
    // The rate always reaches the copy on leaving the box; the warning is given only after a
    // user's change.
    scanLeft();
    if (!scanTyped_) return;
    scanTyped_ = false;
    Check_Scan_Rate();
  });
  handle("txtScanRate_ValueChanged", [this](EventArgs&, bool user) {
    // A change made by code, such as the fill, does not mark the rate as typed.
    if (user) scanTyped_ = true;
  });
  handle("txtVarNum_ValueChanged", [this](EventArgs& e, bool user) { countChanged(e, user); });
  handle("txtVar1_Change", [this](EventArgs& e, bool) { rowNameChanged(e.Index); });
  handle("cmbScaleFactor_LostFocus", [this](EventArgs& e, bool) { rowScaleLeft(e.Index); });
}

// Null when FormPointer is not a frmObjQMX70 window.
frmObjQMX70* frmQMX_LogInput::logger() const { return dynamic_cast<frmObjQMX70*>(FormPointer); }

bool frmQMX_LogInput::trendSelected() const { return Ctl("optTrend").Value() != 0; }

// ---- the fill ------------------------------------------------------------------------

void frmQMX_LogInput::resetControls() {
  // building_ is saved and restored, so a reset inside another keeps the outer state.
  const bool was = building_;
  building_ = true;
  for (auto& c : Controls()) {
    blank(*c);
    switch (c->Kind()) {
      case ControlKind::TextBox:
      case ControlKind::NameBox:
        c->SetText("");
        break;
      case ControlKind::OptionButton:
      case ControlKind::CheckBox:
        c->SetValue(0);
        break;
      case ControlKind::ComboBox:
        c->SetListIndex(-1);
        break;
      default:
        break;
    }
  }
  // After a reset the rate shows 0.5 s and the count 0.
  Ctl("txtScanRate").SetValue(0.5);
  Ctl("txtVarNum").SetValue(0);
  Ctl("LblVars").Caption = "Variables: ";
  setRowLabels("Variable ", kRows);
  building_ = was;
}

void frmQMX_LogInput::Form_Load() {
  // A close commits unless AcceptFlag is cleared before it.
  AcceptFlag = true;
  scanTyped_ = false;
  resetControls();
  if (!TempClassPointer) TempClassPointer = std::make_unique<clsQMXLogIn>();
  if (!ClassPointer) return;
  // The fills below run as code changes: the count does not re-read rows and the rate is not
  // marked as typed.
  Busy busy(busy_);
  clsQMXLogIn& t = *TempClassPointer;
  const int16_t keepIndex = t.Index;
  t = *ClassPointer;
  t.Index = keepIndex;

  Ctl("txtNameLog").SetText(t.MyName);
  Ctl("txtDescription").SetText(t.Description);
  // Only the set flags select their option; the reset cleared all three.
  if (t.LEvent) Ctl("optEvent").SetValue(1);
  if (t.Fault) Ctl("optFault").SetValue(1);
  if (t.Trend()) Ctl("optTrend").SetValue(1);
  Ctl("cmbMemAmount").SetListIndex(t.MemAmount);
  Ctl("chkDataProt").SetValue(t.DataProt == 1 ? 1 : 0);
  Ctl("chkTimeStmp").SetValue(t.TimeStmp == 1 ? 1 : 0);
  Ctl("chkAlarmOn").SetValue(t.Alarm == 1 ? 1 : 0);
  Ctl("cmbAlPercent").SetListIndex(t.AlPercent);
  // Every allocation shows its own rate, named or not, so that the commit
  // keeps it.
  Ctl("txtScanRate").SetValue(t.Scan / 10.0);
  Ctl("txtVarNum").SetValue(t.VarNum);
  for (int i = 0; i < kRows; ++i) {
    Ctl("txtVar1", i).SetText(t.Var1[i]);
    selectScale(i, t.ScaleFactor[i]);
  }
  // The rules run again on the filled controls: the alarm level's enable, the rows, the trend
  // items and the forced time stamp.
  dataProtClicked();
  alarmClicked();
  Arrange_Variables();
  Enable_Trend_Items();
  Set_Time_Stamp();
  NotifyChanged();
}

// ---- handlers ------------------------------------------------------------------------

void frmQMX_LogInput::nameChanged() { TempClassPointer->MyName = Ctl("txtNameLog").Text(); }

void frmQMX_LogInput::setRowLabels(const char* rowWord, int rows) {
  for (int i = 0; i < rows; ++i)
    Ctl("lblVar1", i).Caption = rowWord + std::to_string(i + 1) + " Name:";
}

void frmQMX_LogInput::typeSelected(const char* label, const char* rowWord) {
  clsQMXLogIn& t = *TempClassPointer;
  // The row word decides the type: "Event " sets Event, anything else sets Fault.
  const bool event = std::string(rowWord) == "Event ";
  t.LEvent = event;
  t.Fault = !event;
  t.SetTrend(false);
  Ctl("LblVars").Caption = label;
  setRowLabels(rowWord, kEventRows);
  Control& count = Ctl("txtVarNum");
  // Lowering the count raises countChanged, which lays out the rows again.
  if (count.Value() > kEventRows) count.SetValue(kEventRows);
  Enable_Trend_Items();
  Arrange_Variables();
}

void frmQMX_LogInput::memoryClicked() {
  const int index = Ctl("cmbMemAmount").ListIndex();
  // A code from a file that the list does not offer stays as it is.
  if (index < 0) return;
  TempClassPointer->MemAmount = static_cast<int16_t>(index);
  // Skipped while Check_Memory_Total itself resets the list, so the reset does not check again.
  if (!resettingMemory_) Check_Memory_Total();
}

void frmQMX_LogInput::dataProtClicked() {
  TempClassPointer->DataProt = static_cast<int16_t>(Ctl("chkDataProt").Value());
  // The protection decides whether the time stamp is forced on.
  Set_Time_Stamp();
}

void frmQMX_LogInput::timeStampClicked() {
  TempClassPointer->TimeStmp = static_cast<int16_t>(Ctl("chkTimeStmp").Value());
}

void frmQMX_LogInput::alarmClicked() {
  TempClassPointer->Alarm = static_cast<int16_t>(Ctl("chkAlarmOn").Value());
  // The alarm level list is enabled only while the alarm is on.
  Ctl("cmbAlPercent").Enabled = TempClassPointer->Alarm == 1;
}

void frmQMX_LogInput::alarmLevelClicked() {
  const int index = Ctl("cmbAlPercent").ListIndex();
  if (index >= 0) TempClassPointer->AlPercent = static_cast<int16_t>(index);
}

void frmQMX_LogInput::scanLeft() {
  // Tenths of a second, scaled on the value's decimal digits as the box
  // shows them: 0.25 s is 2 and shows "0.2 s".
  TempClassPointer->Scan = TextConv::RoundToInt16(TextConv::ScaleDecimalHalfEven(Ctl("txtScanRate").Value(), 1));
}

void frmQMX_LogInput::countChanged(EventArgs& e, bool user) {
  // Rounded half to even and clamped to countLimit(), then written back so the box shows it: 7.5
  // becomes 8.
  double v = TextConv::RoundHalfEven(e.Value);
  v = std::clamp(v, 0.0, static_cast<double>(countLimit()));
  e.Value = v;
  TempClassPointer->VarNum = static_cast<int16_t>(v);
  arrange(static_cast<int>(v));
  if (!user) return;
  // The user's change reads every row again.
  for (int i = 0; i < kRows; ++i) {
    rowNameChanged(i);
    rowScaleLeft(i);
  }
  TempClassPointer->VarNum = static_cast<int16_t>(v);
  arrange(static_cast<int>(v));
}

void frmQMX_LogInput::rowNameChanged(int i) {
  if (i < 0 || i >= kRows) return;
  const Control& box = Ctl("txtVar1", i);
  // A disabled row does not write, so a row beyond the count keeps its name in the copy.
  if (box.Enabled) TempClassPointer->Var1[i] = box.Text();
}

void frmQMX_LogInput::rowScaleLeft(int i) {
  if (i < 0 || i >= kRows) return;
  const Control& list = Ctl("cmbScaleFactor", i);
  // The index is stored as text; an enabled list with no entry stores "-1".
  if (list.Enabled) TempClassPointer->ScaleFactor[i] = std::to_string(list.ListIndex());
}

void frmQMX_LogInput::selectScale(int row, const std::string& code) {
  Ctl("cmbScaleFactor", row).SetListIndex(scaleIndex(code));
}

// ---- rules ---------------------------------------------------------------------------

void frmQMX_LogInput::Check_Memory_Total() {
  frmObjQMX70* owner = logger();
  if (!owner || !TempClassPointer) return;
  int32_t others = 0;
  for (int i = 0; i < LoggerTables::kAllocations; ++i)
    if (i != Index) others += frmObjQMX70::MemConvert(owner->memused(i));
  const int32_t total = others + frmObjQMX70::MemConvert(TempClassPointer->MemAmount);
  if (total <= LoggerTables::kTotalMemoryK) return;
  const int32_t available = LoggerTables::kTotalMemoryK - others;
  platform().MsgBox("Total memory allocation can not exceed 5120 K.\r\n"
                    "The total memory that is available for allocation is " +
                        std::to_string(available) + " K.",
                    MsgButtons::OK, "QMX 70 Memory Amount", MsgIcon::Exclamation);
  // Over the total the user sees what is left, and the amount goes back to entry 0 in both copy
  // and list.
  TempClassPointer->MemAmount = 0;
  resettingMemory_ = true;
  Ctl("cmbMemAmount").SetListIndex(0);
  resettingMemory_ = false;
}

void frmQMX_LogInput::Arrange_Variables() {
  arrange(static_cast<int>(Ctl("txtVarNum").Value()));
}

void frmQMX_LogInput::arrange(int count) {
  const clsQMXLogIn& t = *TempClassPointer;
  const bool trend = trendSelected();
  for (int i = 0; i < kRows; ++i) {
    // Trend shows every row; Event and Fault show only the first kEventRows.
    const bool shown = trend || i < kEventRows;
    const bool inUse = i < count;
    Control& label = Ctl("lblVar1", i);
    Control& box = Ctl("txtVar1", i);
    Control& scale = Ctl("cmbScaleFactor", i);
    label.Visible = shown;
    box.Visible = shown;
    scale.Visible = trend;
    if (!shown) continue;
    label.Enabled = inUse;
    label.ForeColor = inUse ? kBlack : kGrey;
    box.Enabled = inUse;
    box.BackColor = inUse ? kWhite : kDialogColor;
    scale.Enabled = inUse;
    scale.BackColor = inUse ? kWhite : kDialogColor;
    // Each shown row is refilled from the copy; an enabled box writes the same text back.
    box.SetText(t.Var1[i]);
    selectScale(i, t.ScaleFactor[i]);
  }
  Ctl("lblScaleFactor").Visible = trend;
}

void frmQMX_LogInput::Enable_Trend_Items() {
  const bool trend = trendSelected();
  Ctl("chkTimeStmp").Enabled = trend;
  Ctl("txtScanRate").Enabled = trend;
  Ctl("lblScan").Enabled = trend;
}

void frmQMX_LogInput::Set_Time_Stamp() {
  if (!trendSelected()) return;
  Control& stamp = Ctl("chkTimeStmp");
  // Unprotected trend data forces the time stamp on and locks its box; protected data leaves it
  // free.
  if (Ctl("chkDataProt").Value() == 0) {
    stamp.SetValue(1);
    TempClassPointer->TimeStmp = 1;
    stamp.Enabled = false;
  } else {
    stamp.Enabled = true;
  }
}

void frmQMX_LogInput::Check_Scan_Rate() {
  // Rates of 0.5 s and up pass without a message.
  if (Ctl("txtScanRate").Value() >= 0.5) return;
  platform().MsgBox("QMX-70 may not be able to scan correctly at rates lower than 0.500s",
                    MsgButtons::OKCancel, "QMX 70 Scan Rate", MsgIcon::Exclamation);
}

// ---- commit --------------------------------------------------------------------------

bool frmQMX_LogInput::CloseStep() {
  // Without AcceptFlag, a copy or a record the record stays as it is; every path returns true.
  if (!AcceptFlag || !TempClassPointer || !ClassPointer) return true;
  {
    Busy busy(busy_);
    // A name box still being typed in was left by the close (Unload): its
    // name dropped the blanks at its ends, with no message.
    nameChanged();
    TempClassPointer->Description = Ctl("txtDescription").Text();
    memoryClicked();
    dataProtClicked();
    timeStampClicked();
    alarmClicked();
    alarmLevelClicked();
    scanLeft();
    for (int i = 0; i < kRows; ++i) {
      rowNameChanged(i);
      rowScaleLeft(i);
    }
  }
  clsQMXLogIn& r = *ClassPointer;
  const int16_t index = r.Index;
  r = *TempClassPointer;
  // The record takes the whole copy but keeps its own Index, and the logger's captions are
  // refreshed.
  r.Index = index;
  if (FormPointer) FormPointer->Update_Captions();
  return true;
}

}  // namespace qmx
