/*
 * Keeps the data logger's five allocation records and its node address, and carries them through
 * the window, the project section, the make, the name check and the .inf text. The window fills
 * its controls from this state on each load and writes edits back through its handlers. Opening an
 * allocation points the one shared allocation dialog at that record. Data_Load sends lines to the
 * record chosen by the last .Index line while inside a Login block. Compile_Block lays the records
 * out as 15-word slots after 11 module words, and the header lines it writes must match those
 * offsets.
 */
#include "modules/comms/frmObjQMX70.h"

#include "base/forms/Control.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "modules/comms/LoggerControls.h"
#include "modules/comms/frmQMX_LogInput.h"
#include "modules/comms/frmQMX_MessageEdit.h"
#include "project/MakeContext.h"
#include "project/Project.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";
constexpr int kAllocations = LoggerTables::kAllocations;

// One declaration of a word at an address.
std::string word(const std::string& name, int32_t address) {
  return "Unsigned Int " + name + " @" + To_Hex4(address) + kCrLf;
}

// The flags word of an allocation's record.
int32_t flagsWord(const clsQMXLogIn& r) {
  // One bit per option, bits 0 to 5 in the order below. mTrend, LEvent and Fault count when true
  // or nonzero; TimeStmp, Alarm and DataProt count only when exactly 1.
  int32_t flags = 0;
  if (r.mTrend) Add_Bit(flags, 0);
  if (r.LEvent) Add_Bit(flags, 1);
  if (r.Fault) Add_Bit(flags, 2);
  if (r.TimeStmp == 1) Add_Bit(flags, 3);
  if (r.Alarm == 1) Add_Bit(flags, 4);
  if (r.DataProt == 1) Add_Bit(flags, 5);
  return flags;
}

}  // namespace

// ---- construction -------------------------------------------------------------

frmObjQMX70::frmObjQMX70() : ModuleWindow(ModuleKind::QMX70) {
  Width = 5100;
  Height = 4620;
  Border = FormBorder::FixedSingle;
  MaxButton = false;
  CenterOnOwner = true;
  // Records are numbered here as well as in Init, so each knows its slot even if Init never runs.
  for (int i = 0; i < kAllocations; ++i) records_[i].Index = static_cast<int16_t>(i);
  buildControls();
  registerHandlers();
}

// Defined here, where frmQMX_LogInput and frmQMX_MessageEdit are complete types, so the unique_ptr
// members can destroy them.
frmObjQMX70::~frmObjQMX70() = default;

void frmObjQMX70::buildControls() {
  using K = ControlKind;
  auto place = [this](K kind, const std::string& name, int index, int left, int top, int width,
                      int height, const std::string& caption = "") -> Control& {
    return LoggerControls::Place(*this, kind, name, index, left, top, width, height, caption);
  };
  place(K::Label, "lblName", -1, 120, 165, 555, 255, "Name");
  // The name box is held to kNameLength characters, the same limit NameBoxLength reports.
  LoggerControls::BindNameBox(*this, place(K::NameBox, "txtNameLog1", -1, 720, 120, 2055, 300),
                              kNameLength);
  place(K::Label, "lblNode", -1, 2940, 165, 735, 255, "Mac ID");
  // Whole numbers only, 0 to kMaxNode (63), in steps of 1.
  Control& node = place(K::NumEdit, "txtNodeAddress", -1, 3720, 120, 915, 300);
  node.Min = 0;
  node.Max = kMaxNode;
  node.Increment = 1;
  node.Digits = 0;

  place(K::Label, "lblBuckets", -1, 120, 600, 2655, 255, "Memory Buckets:");
  place(K::Label, "lblAllocated", -1, 2940, 600, 1935, 255, "Allocated Mem (k)");
  // One row per allocation, 450 apart: row 0's button is at top 870 and row 4's at 2670, with each
  // memory box 45 lower.
  for (int i = 0; i < kAllocations; ++i) {
    place(K::CommandButton, "LogIn", i, 120, 870 + 450 * i, 2655, 390, std::to_string(i + 1) + ": ");
    Control& mem = place(K::TextBox, "AllocatedMem", i, 2940, 915 + 450 * i, 1695, 300);
    // Locked: these figures are written by Update_Captions, not typed.
    mem.Locked = true;
    mem.Align = Alignment::Right;
  }
  place(K::Label, "lblUsed", -1, 120, 3240, 1335, 255, "Used Mem (k)");
  Control& used = place(K::TextBox, "UsedMem", -1, 1440, 3195, 1335, 300);
  used.Locked = true;
  used.Align = Alignment::Right;
  place(K::Label, "lblFree", -1, 120, 3630, 1335, 255, "Free Mem (k)");
  Control& free = place(K::TextBox, "FreeMem", -1, 1440, 3585, 1335, 300);
  free.Locked = true;
  free.Align = Alignment::Right;
  place(K::CommandButton, "cmdMessage", -1, 2940, 3360, 1695, 450, "Message Editor");
}

void frmObjQMX70::registerHandlers() {
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("txtNameLog1_Change", [this](EventArgs&) { nameChanged(); });
  // The box brings a typed address into its range; an address filled from
  // the section is shown and kept as stored.
  On("txtNodeAddress_ValueChanged", [this](EventArgs& e) {
    // Half-even rounding and then int16: a typed 12.5 becomes 12 and 13.5 becomes 14, and the
    // rounded value is written back so the box shows it.
    e.Value = TextConv::RoundHalfEven(e.Value);
    NodeAddress = TextConv::RoundToInt16(e.Value);
  });
  On("LogIn_Click", [this](EventArgs& e) { LogIn_Click(e.Index); });
  On("cmdMessage_Click", [this](EventArgs&) { cmdMessage_Click(); });
}

// ---- Init and captions -----------------------------------------------------------

void frmObjQMX70::Init() {
  // Every allocation restarts as a trend log with Scan 5 and its own index; all other fields keep
  // clsQMXLogIn's defaults.
  for (int n = 0; n < kAllocations; ++n) {
    clsQMXLogIn fresh;
    fresh.SetTrend(true);
    fresh.Scan = 5;
    fresh.Index = static_cast<int16_t>(n);
    records_[n] = fresh;
  }
  NodeAddress = kDefaultNode;
  CurrentIndex = 0;
  // An empty SectionMode means the next section read starts outside any Login block.
  SectionMode.clear();
  Tag = "QMX70";
}

int16_t frmObjQMX70::memused(int Index) const {
  // An index outside 0 to kAllocations - 1 gives 0 instead of reading past the array.
  if (Index < 0 || Index >= kAllocations) return 0;
  return records_[Index].MemAmount;
}

void frmObjQMX70::Update_Captions() {
  int32_t used = 0;
  // Used is the sum of each record's K; free is kTotalMemoryK minus that, unclamped. Example: two
  // records of 1024 K and three of 0 give used 2048 and, with a 5120 total, free 3072.
  for (int n = 0; n < kAllocations; ++n) {
    Ctl("LogIn", n).Caption = std::to_string(n + 1) + ": " + records_[n].MyName;
    const int32_t k = MemConvert(records_[n].MemAmount);
    Ctl("AllocatedMem", n).SetText(std::to_string(k));
    used += k;
  }
  Ctl("UsedMem").SetText(std::to_string(used));
  Ctl("FreeMem").SetText(std::to_string(LoggerTables::kTotalMemoryK - used));
  NotifyChanged();
}

std::string frmObjQMX70::DialogCaption(int index) const {
  // Example: logger "Tank", index 2 gives QMX 70 "Tank" : Log Input 3.
  return "QMX 70 \"" + MyName + "\" : Log Input " + std::to_string(index + 1);
}

// ---- the window --------------------------------------------------------------------

void frmObjQMX70::Show(bool modal) {
  // Form_Load runs once per opening; showing an already loaded window just shows it.
  if (!loaded_) Form_Load();
  Form::Show(modal);
}

void frmObjQMX70::Form_Load() {
  loaded_ = true;
  // Makes the dialog if needed and points it at allocation 0; with ClassPointer set, nameChanged
  // also retitles the dialog.
  frmQMX_LogInput& dialog = LogInputDialog();
  dialog.ClassPointer = &records_[0];
  dialog.FormPointer = this;
  Update_Captions();
  Caption = "QMX 70: " + MyName;
  Ctl("txtNameLog1").SetText(MyName);
  Ctl("txtNodeAddress").SetValue(NodeAddress);
  NotifyChanged();
}

void frmObjQMX70::Form_Unload() {
  // A shown dialog is closed, which commits it to its record, and a shown editor writes its list,
  // before the window counts as unloaded.
  if (dialog_ && dialog_->Visible) dialog_->Close();
  if (editor_ && editor_->Visible) editor_->CmdOK_Click();
  loaded_ = false;
}

void frmObjQMX70::nameChanged() {
  MyName = Ctl("txtNameLog1").Text();
  Caption = "QMX 70: " + MyName;
  // The dialog's caption follows the name; setting it loads the dialog,
  // hidden, when it is not loaded.
  frmQMX_LogInput& dialog = LogInputDialog();
  if (dialog.ClassPointer) dialog.SetCaption(DialogCaption(dialog.Index));
  // An empty name is not passed to DescPointer; when DescPointer has an owner, that owner is told
  // to redraw.
  if (!MyName.empty() && DescPointer) {
    DescPointer->SetCaption(MyName);
    if (Form* owner = DescPointer->Owner()) owner->NotifyChanged();
  }
}

frmQMX_LogInput& frmObjQMX70::LogInputDialog() {
  // Made on first call and kept until the window is destroyed.
  if (!dialog_) dialog_ = std::make_unique<frmQMX_LogInput>();
  return *dialog_;
}

frmQMX_MessageEdit& frmObjQMX70::MessageEditor() {
  if (!editor_) editor_ = std::make_unique<frmQMX_MessageEdit>();
  return *editor_;
}

bool frmObjQMX70::MessageEditorShown() const { return editor_ && editor_->Visible; }

void frmObjQMX70::LogIn_Click(int Index) {
  // Out-of-range indexes are ignored. A dialog already shown for another allocation is closed
  // first, committing that record before the pointer moves.
  if (Index < 0 || Index >= kAllocations) return;
  frmQMX_LogInput& dialog = LogInputDialog();
  if (dialog.Visible) dialog.Close();
  dialog.ClassPointer = &records_[Index];
  dialog.FormPointer = this;
  // The index is set before the caption: the fill that loading runs checks
  // the memory total with it.
  dialog.Index = static_cast<int16_t>(Index);
  // Read before SetCaption, which loads an unloaded dialog: a new dialog is filled by that load,
  // and a loaded one needs the Form_Load below.
  const bool wasLoaded = dialog.IsLoaded();
  dialog.SetCaption(DialogCaption(Index));
  // A dialog that was already loaded is filled afresh from the allocation.
  if (wasLoaded) dialog.Form_Load();
  dialog.Show();
}

void frmObjQMX70::cmdMessage_Click() {
  frmQMX_MessageEdit& editor = MessageEditor();
  // A shown editor writes its list as it closes; one that could not write
  // it stays open with its list.
  if (editor.Visible && !editor.CmdOK_Click()) return;
  editor.Open(Doc(), "Message Editor ");
}

// ---- project file ----------------------------------------------------------------------

std::string frmObjQMX70::Data_Save() {
  // Module fields first, then each record's own section in index order, then the End line.
  clsFile f;
  f.AddLine("Begin QMX-70");
  f.AddLine("    .Node     = " + TextConv::IntToText(NodeAddress));
  f.AddLine("");
  f.AddLine("    .MyName  = " + MyName);
  f.AddLine("    .MyTop   = " + TextConv::SingleToText(MyTop));
  f.AddLine("    .MyLeft  = " + TextConv::SingleToText(MyLeft));
  f.AddLine("");
  std::string s = f.File();
  for (const clsQMXLogIn& r : records_) s += r.Data_Save();
  return s + "End QMX-70" + kCrLf;
}


void frmObjQMX70::Data_Load(clsLine& Line) {
  // Hidden, not closed: closing commits the dialog into the record that this load is overwriting.
  if (dialog_ && dialog_->Visible) dialog_->Hide();
  const std::string& key = Line.LeftStr();
  // .Index is read whether or not a Login block is open and picks the record that later Login
  // lines go to; Whole holds it to 0 to kAllocations - 1.
  if (key == ".Index") {
    CurrentIndex = static_cast<int16_t>(SectionValue::Whole(Line, 0, kAllocations - 1));
    return;
  }
  if (ReadNameAndPlace(Line)) return;
  // Any End line, whether it closes a Login block or the section, leaves Login mode.
  if (Line.word(0) == "End") {
    SectionMode.clear();
    return;
  }
  // Outside a Login block only Begin Login and .Node are used; every other line is dropped.
  if (SectionMode != "Login") {
    if (Line.word(0) == "Begin" && Line.word(1) == "Login")
      SectionMode = "Login";
    else if (key == ".Node")
      NodeAddress = SectionValue::Int16(Line);
    return;
  }
  // Inside a Login block, each line not handled above goes to the current record.
  records_[CurrentIndex].Data_Load(Line);
}

// ---- make -------------------------------------------------------------------------------

void frmObjQMX70::CompileData(MakeContext& ctx) {
  // The block is written on pass 1 only.
  if (ctx.Pass == 1) Compile_Block(ctx.Mem, ctx.Hdr);
}

void frmObjQMX70::Compile_Block(MemImage& Mem, std::string& Hdr) {
  const int32_t A = Mem.NextWord();
  // The whole 89-word block must fit before anything is written; if the check or the block start
  // fails, no header lines are added.
  if (!Mem.Check_Address(A + kBlockWords - 1, "the data logger's block")) return;
  if (Begin_Module_Block(Mem, kModuleType, NodeAddress) < 0) return;
  // Status, command, five percent-used words and the four clock words.
  for (int k = 0; k < 11; ++k) Mem.AppendWord(0);
  // Each allocation's slot holds flags, memory word, alarm threshold, Scan, VarNum and kVariables
  // zeroed data words; the declarations put STATUS at A + 3 and slot n at A + 14 + 15(n - 1).
  for (const clsQMXLogIn& r : records_) {
    Mem.AppendWord(flagsWord(r));
    Mem.AppendWord(LoggerTables::MemoryWord(r.MemAmount));
    Mem.AppendWord(LoggerTables::AlarmThreshold(r.AlPercent));
    Mem.AppendWord(r.Scan);
    Mem.AppendWord(r.VarNum);
    for (int k = 0; k < LoggerTables::kVariables; ++k) Mem.AppendWord(0);
  }

  const std::string& M = MyName;
  const std::string command = M + ".Command.";
  Hdr += word(M + ".STATUS", A + 3);
  Hdr += word(M + ".Command", A + 4);
  // ActiveB n and <N>.enable name Command bit n - 1, and AlarmState names bit n + 7: allocation 1
  // uses bits 0 and 8, allocation 5 bits 4 and 12. Module-wide names need a logger name, and
  // aliases need a trimmed allocation name.
  for (int n = 1; n <= kAllocations; ++n) {
    const std::string N = TextConv::Trim(records_[n - 1].MyName);
    if (!M.empty()) {
      Hdr += "#Bit " + M + ".ActiveB" + std::to_string(n) + "  " + command +
             std::to_string(n - 1) + kCrLf;
      Hdr += "#Bit " + M + ".AlarmState" + std::to_string(n) + "  " + command +
             std::to_string(n + 7) + kCrLf;
    }
    if (!N.empty()) {
      Hdr += "#Bit " + N + ".enable  " + command + std::to_string(n - 1) + kCrLf;
      Hdr += "#Bit " + N + ".AlarmState  " + command + std::to_string(n + 7) + kCrLf;
    }
  }
  for (int n = 1; n <= kAllocations; ++n) {
    const std::string N = TextConv::Trim(records_[n - 1].MyName);
    // PercentUsed n is at A + 4 + n: allocation 1's is at A + 5 and allocation 5's at A + 9, just
    // before the clock words.
    Hdr += word(M + ".PercentUsed" + std::to_string(n), A + 4 + n);
    if (!N.empty()) Hdr += word(N + ".PercentUsed", A + 4 + n);
  }
  Hdr += word(M + ".MinSec", A + 10);
  Hdr += word(M + ".DayHours", A + 11);
  Hdr += word(M + ".MonthDate", A + 12);
  Hdr += word(M + ".Year", A + 13);
  for (int n = 1; n <= kAllocations; ++n) {
    const clsQMXLogIn& r = records_[n - 1];
    const std::string N = TextConv::Trim(r.MyName);
    if (N.empty()) continue;
    // For example, allocation 2's slot starts at A + 29. Its name labels the flags word B, and
    // .Scan labels B + 3.
    const int32_t B = A + 14 + 15 * (n - 1);
    Hdr += word(N, B);
    Hdr += word(N + ".Scan", B + 3);
    // A trend log names up to ten variables on its ten data words; an event
    // or fault log five, each with a "Data" word among the last five.
    const int names = r.mTrend ? LoggerTables::kVariables : LoggerTables::kEventVariables;
    for (int k = 1; k <= names; ++k) {
      const std::string V = TextConv::Trim(r.Var1[k - 1]);
      if (V.empty()) continue;
      // Variable k labels data word B + 4 + k (B + 5 to B + 14), and an event or fault log's Data
      // k labels B + 9 + k. A blank variable skips both lines, but later variables stay on their
      // own words.
      Hdr += word(N + "." + V, B + 4 + k);
      if (!r.mTrend) Hdr += word(N + ".Data" + std::to_string(k), B + 9 + k);
    }
  }
  // SFn is defined as (n - 1) × 4096: SF1 = 0, SF2 = 4096, SF12 = 45056.
  for (int n = 1; n <= 12; ++n)
    Hdr += "#DEFINE SF" + std::to_string(n) + " " + std::to_string((n - 1) * 4096) + kCrLf;
}

// ---- names --------------------------------------------------------------------------------

void frmObjQMX70::highLight(Form& form, const std::string& box, int index) {
  // A control that is not found is left alone, and nothing is redrawn.
  if (Control* c = form.Find(box, index)) {
    LoggerControls::HighLight(*c);
    form.NotifyChanged();
  }
}

void frmObjQMX70::DeclaredNames(DeclaredNameList& names) {
  // The module label names the logger when it has a name, and it heads every entry below.
  const std::string module = MyName.empty() ? "A data logger" : "The data logger \"" + TextConv::Shown(MyName) + "\"";
  names.push_back({module, "name", MyName, true, [this] {
                     Unload(1);
                     Show();
                     highLight(*this, "txtNameLog1");
                   }});
  for (int n = 0; n < kAllocations; ++n) {
    const clsQMXLogIn& r = records_[n];
    const std::string N = TextConv::Trim(r.MyName);
    // An unnamed allocation declares nothing, not even its variables.
    if (N.empty()) continue;
    const std::string allocation = "allocation " + std::to_string(n + 1);
    names.push_back({module, allocation + " name", N, false, [this, n] {
                       Show();
                       LogIn_Click(n);
                       highLight(LogInputDialog(), "txtNameLog");
                     }});
    // A trend log declares up to ten variables, an event or fault log five.
    const int variables = r.mTrend ? LoggerTables::kVariables : LoggerTables::kEventVariables;
    for (int k = 0; k < variables; ++k) {
      const std::string V = TextConv::Trim(r.Var1[k]);
      if (V.empty()) continue;
      // Each variable is also declared as <allocation>.<variable>, the form Compile_Block writes.
      names.push_back({module, allocation + " variable " + std::to_string(k + 1) + " name", V, false,
                       [this, n, k] {
                         Show();
                         LogIn_Click(n);
                         highLight(LogInputDialog(), "txtVar1", k);
                       },
                       {N + "." + V}});
    }
  }
}

bool frmObjQMX70::DupeNameCheck() {
  // The check runs in order: the logger first, then each allocation's name and its variables. The
  // first clash opens where it is and ends the check.
  if (Check_Dupe_Name(MyName)) {
    Unload(1);
    Show();
    highLight(*this, "txtNameLog1");
    return true;
  }
  for (int n = 0; n < kAllocations; ++n) {
    const clsQMXLogIn& r = records_[n];
    if (Check_Dupe_Name(r.MyName)) {
      Show();
      LogIn_Click(n);
      highLight(LogInputDialog(), "txtNameLog");
      return true;
    }
    // This walks the first VarNum variables, capped at kVariables, joined to the untrimmed
    // allocation name; empty ones are skipped.
    for (int j = 0; j < r.VarNum && j < LoggerTables::kVariables; ++j) {
      if (r.Var1[j].empty()) continue;
      if (Check_Dupe_Name(r.MyName + "." + r.Var1[j])) {
        Show();
        LogIn_Click(n);
        highLight(LogInputDialog(), "txtVar1", j);
        return true;
      }
    }
  }
  return false;
}

// ---- info file ----------------------------------------------------------------------------

std::string frmObjQMX70::QMX70Info() {
  std::string s;
  // One ProgramName line is written per record, even when the logger has no name.
  for (const clsQMXLogIn& r : records_) s += "ProgramName= " + MyName + kCrLf + r.QMX70Info();
  return s;
}

}  // namespace qmx
