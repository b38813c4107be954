/*
 * Keeps a DeviceNet module's settings (Mac ID, poll rate in 10 ms steps, and the count and names
 * of the polled I/O bytes it consumes and produces) and shows the names in pages of kRows rows.
 * The two Side descriptors name each side's controls and point to its count and name members, so
 * one set of methods (FillPages, ShowRows, rowChanged, the declarations) serves both sides. State
 * lives in the members: the window's controls are filled from them at Form_Load and write back
 * through their change handlers, so the window can close and reopen at any time. The members feed
 * the "Begin DeviceNet" section, the make's pass-1 block and declarations, the duplicate-name
 * check and the data sheet.
 */
#include "modules/comms/frmObjQMX90.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "base/forms/Control.h"
#include "base/forms/DataSheet.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "modules/comms/LoggerControls.h"
#include "project/MakeContext.h"

namespace qmx {

namespace {

// Declaration and data-sheet lines end with CR LF.
const std::string kCrLf = "\r\n";

std::string num(long long v) { return TextConv::IntToText(v); }

// A box value rounded to a whole number inside min..max.
double wholeIn(double value, double min, double max) {
  // An empty or unreadable box value arrives as NaN and falls to the minimum; otherwise the value
  // is rounded and then clamped, so a rounded value above max still ends at max.
  if (std::isnan(value)) return min;
  return std::min(max, std::max(min, TextConv::RoundHalfEven(value)));
}

// Fourteen produce names, one for each of the Radio preset's 14 produce bytes.
const char* const kRadioProduce[] = {"SwBank1", "SwBank2", "SwBank3", "Transmitter", "Receiver",
                                     "Spare_TBD", "Analog1", "Analog2", "Analog3", "Analog4",
                                     "Analog5", "Analog6", "Analog7", "Analog8"};

// Eighteen consume names, one for each of the QMX 50 preset's 18 consume bytes.
const char* const kQMX50Consume[] = {
    "CommandsA",    "CommandsB",    "Mail_Input1L", "Mail_Input1H", "Mail_Input2L", "Mail_Input2H",
    "Mail_Input3L", "Mail_Input3H", "Mail_Input4L", "Mail_Input4H", "Mail_Input5L", "Mail_Input5H",
    "Mail_Input6L", "Mail_Input6H", "Mail_Input7L", "Mail_Input7H", "Mail_Input8L", "Mail_Input8H"};

// Produce bytes 1 to 40; byte 2 stays unnamed.
const char* const kQMX50Produce[] = {
    "Digitals",       "",               "Ana_1L",         "Ana_1H",         "Ana_2L",
    "Ana_2H",         "Ana_3L",         "Ana_3H",         "Ana_4L",         "Ana_4H",
    "Ana_5L",         "Ana_5H",         "Ana_6L",         "Ana_6H",         "Rpm_1L",
    "Rpm_1H",         "Rpm_2L",         "Rpm_2H",         "Analog_StatusA", "Analog_StatusB",
    "Analog_StatusC", "Analog_StatusD", "Output_StatusA", "Output_StatusB", "Output_StatusC",
    "Output_StatusD", "Pwm_1L",         "Pwm_1H",         "Pwm_2L",         "Pwm_2H",
    "Pwm_3L",         "Pwm_3H",         "Mail_Output1L",  "Mail_Output1H",  "Mail_Output2L",
    "Mail_Output2H",  "Mail_Output3L",  "Mail_Output3H",  "Mail_Output4L",  "Mail_Output4H"};

}  // namespace

// A side's fields, in order: its word in messages, its count box, its row labels, its row name
// boxes, its page-list word, and pointers to its count member and its name array. Code tells the
// sides apart by comparing a Side's address with &kConsume.
const frmObjQMX90::Side frmObjQMX90::kConsume{"consume",    "txtXmitBytes", "lblConsume",
                                              "txtConsume", "Consume",      &frmObjQMX90::mXmitBytes,
                                              &frmObjQMX90::mConsumeName};
const frmObjQMX90::Side frmObjQMX90::kProduce{"produce",    "txtRecvBytes", "lblProduce",
                                              "txtProduce", "Produce",      &frmObjQMX90::mRecvBytes,
                                              &frmObjQMX90::mProduceName};

// ---- construction ---------------------------------------------------------------

frmObjQMX90::frmObjQMX90() : ModuleWindow(ModuleKind::DeviceNet) {
  Caption = "DeviceNet Module";
  Width = 7800;
  Height = 5880;
  Border = FormBorder::FixedSingle;
  MaxButton = false;
  buildControls();
  registerHandlers();
}

void frmObjQMX90::buildControls() {
  using K = ControlKind;
  // Each control is placed through LoggerControls::Place; index -1 makes a single control, and 0
  // or more makes one element of a control array.
  auto place = [this](K kind, const std::string& name, int index, int left, int top, int width,
                      int height, const std::string& caption = "") -> Control& {
    return LoggerControls::Place(*this, kind, name, index, left, top, width, height, caption);
  };
  // A whole-number spin box, 975 by 300, with the given range and step.
  auto numBox = [&](const std::string& name, int left, int top, double min, double max,
                    double step) {
    Control& box = place(K::NumEdit, name, -1, left, top, 975, 300);
    box.Min = min;
    box.Max = max;
    box.Increment = step;
    box.Digits = 0;
  };

  // The PreLoad items are reached only through their Click handlers, which registerHandlers
  // attaches by these names.
  Control& menu = Add(K::MenuItem, "mnuPreLoad");
  menu.Caption = "&PreLoad";
  for (auto [name, caption] : {std::pair{"preRadio", "Radio Remote"}, std::pair{"preQMX50", "QMX 50"},
                               std::pair{"preGeneric", "Generic"}}) {
    Control& item = Add(K::MenuItem, name);
    item.Caption = caption;
    item.Container = "mnuPreLoad";
  }

  place(K::Label, "lblName", -1, 120, 165, 735, 255, "Name:");
  LoggerControls::BindNameBox(*this, place(K::NameBox, "txtName", -1, 900, 120, 2295, 300), kNameLength);
  place(K::Label, "lblNode", -1, 3960, 165, 2280, 255, "Mac ID:");
  numBox("txtNode", 6360, 120, 0, kMaxMacID, 1);
  place(K::Label, "lblPollRate", -1, 120, 585, 2700, 255, "Poll Update Rate (ms)");
  numBox("txtPollRate", 2880, 540, kMinPollRate, kMaxPollRate, 10);
  place(K::Label, "lblXmitBytes", -1, 120, 1005, 2700, 255, "I/O Poll Consume Bytes");
  numBox("txtXmitBytes", 2880, 960, 0, kMaxBytes, 1);
  place(K::Label, "lblRecvBytes", -1, 3960, 1005, 2340, 255, "I/O Poll Produce Bytes");
  numBox("txtRecvBytes", 6360, 960, 0, kMaxBytes, 1);

  // Consume controls sit in the left column (x 120) and produce controls in the right (x 3960);
  // each side has a page list and kRows label and name-box pairs, 420 apart from y 1920.
  for (const Side* side : {&kConsume, &kProduce}) {
    const int left = side == &kConsume ? 120 : 3960;
    Control& list = place(K::ComboBox, side->List, -1, left, 1440, 3375, 315);
    list.Style = 2;  // a drop-down list: no typing
    for (int r = 0; r < kRows; ++r) {
      const int top = 1920 + 420 * r;
      Control& label = place(K::Label, side->Label, r, left, top + 45, 615, 255);
      label.Align = Alignment::Right;
      // The byte names keep the spaces typed inside them.
      LoggerControls::BindNameBox(*this, place(K::NameBox, side->Box, r, left + 720, top, 2655, 300), kNameLength,
                                  LoggerControls::Spaces::KeptInside);
    }
  }
}

void frmObjQMX90::registerHandlers() {
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("txtName_Change", [this](EventArgs&) { nameChanged(); });
  On("txtNode_ValueChanged", [this](EventArgs& e) {
    // Writing e.Value back lets the box show the corrected number, which is also the one stored.
    e.Value = wholeIn(e.Value, 0, kMaxMacID);
    mMacID = static_cast<int32_t>(e.Value);
  });
  // The rate moves in steps of 10 ms: a value in between goes down to the
  // step below it.
  On("txtPollRate_ValueChanged", [this](EventArgs& e) {
    // Example: 47 stays inside the range and becomes 10 * floor(4.7) = 40; a NaN or a value below
    // kMinPollRate is first raised to kMinPollRate.
    double v = std::isnan(e.Value) ? kMinPollRate : e.Value;
    v = std::min<double>(kMaxPollRate, std::max<double>(kMinPollRate, v));
    e.Value = 10 * std::floor(v / 10);
    mPollRate = static_cast<int32_t>(e.Value);
  });
  for (const Side* side : {&kConsume, &kProduce}) {
    // Handler names are built from the Side's control names, so both sides share countChanged,
    // ShowRows and rowChanged.
    On(std::string(side->Count) + "_ValueChanged", [this, side](EventArgs& e) { countChanged(*side, e); });
    On(std::string(side->List) + "_Click", [this, side](EventArgs&) { ShowRows(side == &kConsume); });
    On(std::string(side->Box) + "_Change", [this, side](EventArgs& e) { rowChanged(*side, e.Index); });
  }
  On("preRadio_Click", [this](EventArgs&) { preRadio_Click(); });
  On("preQMX50_Click", [this](EventArgs&) { preQMX50_Click(); });
  On("preGeneric_Click", [this](EventArgs&) { preGeneric_Click(); });
}

// Defaults for a new module: Mac ID 23, a 20 ms poll, eight bytes each way and names Consume1..
// and Produce1.. in every slot.
void frmObjQMX90::Init() {
  MyName.clear();
  mMacID = 23;
  mPollRate = 20;
  mXmitBytes = 8;
  mRecvBytes = 8;
  defaultNames();
  Tag = "Count";
}

// Default names are 1-based, like the row labels, while the saved keys are 0-based.
void frmObjQMX90::defaultNames() {
  for (int i = 0; i < kSlots; ++i) {
    mConsumeName[i] = "Consume" + num(i + 1);
    mProduceName[i] = "Produce" + num(i + 1);
  }
}

// ---- the window ----------------------------------------------------------------------

void frmObjQMX90::Show(bool modal) {
  // The controls are filled from the members only on the first Show after a load or an unload.
  if (!loaded_) Form_Load();
  ModuleWindow::Show(modal);
}

void frmObjQMX90::Form_Load() {
  loaded_ = true;
  Ctl("txtName").SetText(MyName);
  Ctl("txtNode").SetValue(mMacID);
  Ctl("txtPollRate").SetValue(mPollRate);
  Ctl("txtRecvBytes").SetValue(mRecvBytes);
  Ctl("txtXmitBytes").SetValue(mXmitBytes);
  for (const Side* side : {&kConsume, &kProduce}) {
    const bool consume = side == &kConsume;
    FillPages(consume);
    // FillPages has just rebuilt the page list; selecting page 0 (only when the side has bytes)
    // lets ShowRows show its first rows.
    if (this->*(side->Bytes) > 0) Ctl(side->List).SetListIndex(0);
    ShowRows(consume);
  }
  NotifyChanged();
}

void frmObjQMX90::Form_Unload() {
  // Unloading a window that was never loaded changes nothing; clearing loaded_ makes the next Show
  // refill every control.
  if (!loaded_) return;
  // A name box still being typed in was left by the close (Unload) as by
  // a save: the name dropped the blanks at its ends, with no message. Only
  // Tab or a click within the window removes every space, with its message.
  loaded_ = false;
}

void frmObjQMX90::nameChanged() {
  MyName = Ctl("txtName").Text();
  // An empty name is kept in MyName but is not copied to the icon's caption, so the icon keeps its
  // last non-empty caption.
  if (MyName.empty() || DescPointer == nullptr) return;
  DescPointer->SetCaption(MyName);
  if (Form* owner = DescPointer->Owner()) owner->NotifyChanged();
}

// The count is rounded and clamped, stored through the Side's member pointer, and the page list
// and rows are rebuilt to match.
void frmObjQMX90::countChanged(const Side& side, EventArgs& e) {
  e.Value = wholeIn(e.Value, 0, kMaxBytes);
  this->*(side.Bytes) = static_cast<int32_t>(e.Value);
  const bool consume = &side == &kConsume;
  FillPages(consume);
  ShowRows(consume);
}

void frmObjQMX90::FillPages(bool consume) {
  const Side& side = consume ? kConsume : kProduce;
  Control& list = Ctl(side.List);
  const int32_t count = bytesOf(side);
  // The page selected before clearing is kept where the new count still reaches it.
  int p = list.ListIndex();
  list.Clear();
  for (int32_t s = 1; s <= count; s += kRows)
    list.AddItem(std::string(side.Word) + " Names " + num(s) + " - " + num(s + kRows - 1));
  // A page beyond the new count gives way to one near its end.
  const double last = (count - 1) / 8.0;
  // Example: count 20 with page 3 selected gives last = 19 / 8 = 2.375, which is below 3, so p
  // becomes RoundHalfEven(1.375) = 1. With count 0 and page 0 selected, last is -0.125 and p
  // becomes -1.
  if (last < p) p = static_cast<int>(TextConv::RoundHalfEven(last - 1));
  // With no page left (p is -1), page 0 is chosen when there are bytes; otherwise the list is
  // hidden.
  if (p == -1) {
    if (count > 0) p = 0;
    list.Visible = count > 0;
  } else {
    list.Visible = true;
  }
  list.SetListIndex(p);
}

int32_t frmObjQMX90::bytesOf(const Side& side) const {
  // Counts are clamped to 0..kMaxBytes wherever they size a loop, a block or a declaration.
  return std::min(kMaxBytes, std::max<int32_t>(0, this->*(side.Bytes)));
}

int frmObjQMX90::slotOfRow(const Side& side, int row) const {
  // Row r of the selected page is slot kRows * page + r. With no page selected (index -1) this is
  // negative for every row below kRows, so the row number itself is used.
  const int a = kRows * Ctl(side.List).ListIndex() + row;
  return a < 0 ? row : a;
}

void frmObjQMX90::ShowRows(bool consume) {
  const Side& side = consume ? kConsume : kProduce;
  // The count is read from the count box rather than the member, so rows follow the box's shown
  // value.
  const double count = Ctl(side.Count).Value();
  for (int r = 0; r < kRows; ++r) {
    const int a = slotOfRow(side, r);
    Control& box = Ctl(side.Box, r);
    Control& label = Ctl(side.Label, r);
    // A row is shown only for a slot below both the count and kSlots; hidden rows keep their old
    // text.
    const bool shown = a < count && a < kSlots;
    if (shown) {
      box.SetText((this->*(side.Names))[a]);
      label.SetCaption(num(a + 1));
    }
    box.Visible = shown;
    label.Visible = shown;
  }
  NotifyChanged();
}

void frmObjQMX90::rowChanged(const Side& side, int row) {
  // Events from an index outside the row array are ignored.
  if (row < 0 || row >= kRows) return;
  const int slot = slotOfRow(side, row);
  if (slot < kSlots) (this->*(side.Names))[slot] = Ctl(side.Box, row).Text();
}

// ---- presets --------------------------------------------------------------------------

void frmObjQMX90::preset(const std::string& name, int32_t consume, int32_t produce, bool setMacID,
                         const std::function<void()>& names) {
  // Anything but Yes leaves every name and count as it was.
  if (platform().MsgBox("This action will overwrite all names", MsgButtons::YesNo, "PreLoad") !=
      MsgResult::Yes)
    return;
  // The boxes store the name and the counts through their change handlers.
  Ctl("txtName").SetText(name);
  // The counts' handlers rebuild the pages before names() runs, so both sides are refilled again
  // after the new names are in place.
  Ctl("txtXmitBytes").SetValue(consume);
  Ctl("txtRecvBytes").SetValue(produce);
  // The Radio and QMX 50 presets reset the Mac ID to 23; Generic keeps the current one.
  if (setMacID) {
    mMacID = 23;
    Ctl("txtNode").SetValue(mMacID);
  }
  names();
  for (bool side : {true, false}) {
    FillPages(side);
    ShowRows(side);
  }
}

void frmObjQMX90::preRadio_Click() {
  preset("Radio", 0, 14, true, [this] {
    mConsumeName.fill("");
    mProduceName.fill("");
    // Both arrays are cleared first, so slots past the preset's counts hold no leftover names.
    for (int i = 0; i < 14; ++i) mProduceName[i] = kRadioProduce[i];
  });
}

void frmObjQMX90::preQMX50_Click() {
  preset("DNET50", 18, 40, true, [this] {
    mConsumeName.fill("");
    mProduceName.fill("");
    for (int i = 0; i < 18; ++i) mConsumeName[i] = kQMX50Consume[i];
    // Produce byte 2 gets the empty entry and is therefore skipped by the declarations and the
    // name list.
    for (int i = 0; i < 40; ++i) mProduceName[i] = kQMX50Produce[i];
  });
}

void frmObjQMX90::preGeneric_Click() {
  // Generic restores the counts and the numbered names of Init, but not the module name or the Mac
  // ID.
  preset("DeviceNet", 8, 8, false, [this] { defaultNames(); });
}

// ---- project file ----------------------------------------------------------------------

std::string frmObjQMX90::Data_Save() {
  clsFile f;
  f.AddLine("Begin DeviceNet");
  f.AddLine("   .MyName  = " + MyName);
  f.AddLine("   .MyTop   = " + TextConv::SingleToText(MyTop));
  f.AddLine("   .MyLeft  = " + TextConv::SingleToText(MyLeft));
  f.AddLine("   .MyAddress  = " + num(mMacID));
  f.AddLine("   .PollRate = " + num(mPollRate));
  f.AddLine("   .XmitBytes = " + num(mXmitBytes));
  f.AddLine("   .RecvBytes = " + num(mRecvBytes));
  // All kSlots names of both sides are saved whatever the counts, so names beyond a lowered count
  // come back at the next load.
  for (int i = 0; i < kSlots; ++i) {
    f.AddLine("   .Consume" + num(i) + " = " + mConsumeName[i]);
    f.AddLine("   .Produce" + num(i) + " = " + mProduceName[i]);
  }
  f.AddLine("End DeviceNet");
  return f.File();
}


void frmObjQMX90::Data_Load(clsLine& Line) {
  const std::string& key = Line.LeftStr();
  // The tail of a name's key is its slot, 0 to 128.
  auto slot = [&key](const char* what) {
    // ".Consume" and ".Produce" are both eight characters, so the slot digits start at position 8.
    const std::string digits = key.substr(8);
    int32_t i = -1;
    // The digits-only test rejects signs, spaces and an empty tail before the number is converted.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
        !TextConv::TryTextToInt32(digits, i) || i >= kSlots)
      throw SectionValueError("\"" + key + "\" names no " + what +
                               " byte: the byte names are numbered 0 to " + num(kSlots - 1));
    return i;
  };
  // Name, top and left are handled by ReadNameAndPlace; keys matching nothing below are ignored.
  if (ReadNameAndPlace(Line)) return;
  if (key == ".MyAddress")
    mMacID = SectionValue::Whole(Line, 0, kMaxMacID);
  else if (key == ".PollRate")
    mPollRate = SectionValue::Whole(Line, kMinPollRate, kMaxPollRate);
  else if (key == ".XmitBytes")
    mXmitBytes = SectionValue::Whole(Line, 0, kMaxBytes);
  else if (key == ".RecvBytes")
    mRecvBytes = SectionValue::Whole(Line, 0, kMaxBytes);
  // The byte names as their name boxes show them.
  else if (key.compare(0, 8, ".Consume") == 0)
    mConsumeName[slot("consume")] = SectionValue::BoxName(Line, kNameLength);
  else if (key.compare(0, 8, ".Produce") == 0)
    mProduceName[slot("produce")] = SectionValue::BoxName(Line, kNameLength);
}

// ---- block and declarations ------------------------------------------------------------

std::string frmObjQMX90::DeclaredName(const std::string& slot) { return TextConv::Trim(slot); }

void frmObjQMX90::CompileData(MakeContext& ctx) {
  // The block and the declarations are written only in pass 1.
  if (ctx.Pass == 1) Compile_Block(ctx.Mem, ctx.Hdr);
}

void frmObjQMX90::Compile_Block(MemImage& Mem, std::string& Hdr) {
  const int32_t C = bytesOf(kConsume);
  const int32_t P = bytesOf(kProduce);
  // W is the block's first word. The declarations place STATUS at W + 3 and the consume bytes from
  // W + 10, so the block's last word is W + 9 + C + P: with C = P = 8 and W = 0x100 that is 0x119.
  const int32_t W = Mem.NextWord();
  // When the block does not fit or Begin_Module_Block fails, nothing is added to Hdr either.
  if (!Mem.Check_Address(W + 9 + C + P, "the end of a DeviceNet module's block")) return;
  if (Begin_Module_Block(Mem, kBlockType, mMacID) < 0) return;
  Mem.AppendWord(0);  // status
  // The poll rate is stored in 10 ms units: 20 ms becomes 2.
  Mem.AppendWord(TextConv::RoundToWord(mPollRate / 10.0));
  Mem.AppendWord(C);
  Mem.AppendWord(P);
  // Three reserved words, then one word per consume byte and one per produce byte, all starting at
  // zero.
  for (int k = 0; k < 3 + C + P; ++k) Mem.AppendWord(0);

  for (const Declaration& d : Declarations(W)) Hdr += d.Line;
}

std::vector<frmObjQMX90::Declaration> frmObjQMX90::Declarations(int32_t W) const {
  std::vector<Declaration> out;
  const std::string& m = MyName;
  // The STATUS entry is given no side or byte; DupeNameCheck sends a declaration with Byte below 0
  // to the name box.
  out.push_back({m + ".STATUS", "Unsigned Int " + m + ".STATUS @" + To_Hex4(W + 3) + kCrLf});
  // Every byte keeps its word, named or not; a named one is declared with
  // its eight bits.
  const int32_t C = bytesOf(kConsume);
  for (const Side* side : {&kConsume, &kProduce}) {
    const bool consume = side == &kConsume;
    // Produce words follow all C consume words, so changing the consume count moves every produce
    // address.
    const int32_t first = consume ? W + 10 : W + 10 + C;
    for (int32_t j = 0; j < bytesOf(*side); ++j) {
      // Names are trimmed before use; a name of only blanks declares nothing, but its byte's word
      // is still counted.
      const std::string name = DeclaredName((this->*(side->Names))[j]);
      if (name.empty()) continue;
      const std::string q = m + "." + name;
      out.push_back({q, "Unsigned Int " + q + " @" + To_Hex4(first + j) + kCrLf, consume, j});
      // Each bit line declares q.Bit0 to q.Bit7 as bits 0 to 7 of the byte q.
      for (int k = 0; k < 8; ++k) {
        const std::string bit = q + ".Bit" + num(k);
        out.push_back({bit, "#Bit " + bit + " " + q + "." + num(k) + kCrLf, consume, j});
      }
    }
  }
  return out;
}

// ---- names --------------------------------------------------------------------------------

void frmObjQMX90::DeclaredNames(DeclaredNameList& names) {
  // Each entry carries a callback that shows this window at the offending box.
  const std::string module = ModuleInMessages("DeviceNet", MyName);
  auto open = [this](const Side* side, int32_t byte) {
    Show();
    if (side == nullptr) {
      LoggerControls::HighLight(Ctl("txtName"));
    } else {
      // The page holding the byte is selected first, so that the row byte % kRows shows the byte.
      Ctl(side->List).SetListIndex(byte / kRows);
      LoggerControls::HighLight(Ctl(side->Box, byte % kRows));
    }
    NotifyChanged();
  };
  // The module name is listed first, then every named byte within its side's count, with its
  // user-facing number (1-based) and its qualified name.
  names.push_back({module, "name", MyName, true, [open] { open(nullptr, -1); }});
  for (const Side* side : {&kConsume, &kProduce})
    for (int32_t j = 0; j < bytesOf(*side); ++j) {
      const std::string name = DeclaredName((this->*(side->Names))[j]);
      if (name.empty()) continue;
      names.push_back({module, std::string(side == &kConsume ? "consume" : "produce") + " byte " + num(j + 1) + " name", name, false,
                       [open, side, j] { open(side, j); }, {MyName + "." + name}});
    }
}

bool frmObjQMX90::DupeNameCheck() {
  auto shown = [this](Control& box) {
    LoggerControls::HighLight(box);
    NotifyChanged();
    return true;
  };
  // The module name is checked before the byte names; the first duplicate found is shown and ends
  // the check.
  if (Check_Dupe_Name(MyName)) {
    Show();
    return shown(Ctl("txtName"));
  }
  // Addresses play no part in the check, so the declarations are built with W = 0.
  for (const Declaration& d : Declarations(0)) {
    if (!Check_Dupe_Name(d.Name)) continue;
    Show();
    // Only the STATUS entry has a byte below 0; a clash there is shown at the name box, since
    // STATUS is qualified by the module name.
    if (d.Byte < 0) return shown(Ctl("txtName"));
    const Side& side = d.Consume ? kConsume : kProduce;
    Ctl(side.List).SetListIndex(d.Byte / kRows);
    return shown(Ctl(side.Box, d.Byte % kRows));
  }
  return false;
}

// ---- printing -------------------------------------------------------------------------------

void frmObjQMX90::Data_Print() {
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void frmObjQMX90::Print_Data_Sheet(PrinterSurface& Printer) {
  const int32_t C = bytesOf(kConsume);
  const int32_t P = bytesOf(kProduce);
  std::vector<std::string> prints = {"Mac ID: " + num(mMacID) + kCrLf + kCrLf,
                                     "   Polled I/O Bytes Consumed" + num(C) + kCrLf,
                                     "   Polled I/O Bytes Produced" + num(P) + kCrLf};
  // The data sheet lists every byte within the counts as it is stored, untrimmed and including
  // empty names, unlike the declarations.
  for (int32_t j = 0; j < C; ++j) prints.push_back(MyName + "." + mConsumeName[j] + kCrLf);
  for (int32_t j = 0; j < P; ++j) prints.push_back(MyName + "." + mProduceName[j] + kCrLf);
  PrintDataSheet(Printer, SheetHeading(ProgramNameOf(Doc()), "          DeviceNet Module: "), prints);
}

}  // namespace qmx
