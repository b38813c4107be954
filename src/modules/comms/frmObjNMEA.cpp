/*
 * Window and module object for an RS232 input whose kind, NMEA0183 or LCS, is chosen in a
 * drop-down list and stored as MyName. The object saves and reads its RS232 section, builds its
 * memory block in the first compile pass, prints its data sheet and reports its names.
 * Declarations is the single list of declared names and header lines: Compile_Block writes those
 * lines at the block's real address, and DupeNameCheck checks their names. Form_Load runs on the
 * first Show after construction or unload, tracked by loaded_.
 */
#include "modules/comms/frmObjNMEA.h"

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

const std::string kCrLf = "\r\n";
const char* const kKinds[] = {"NMEA0183", "LCS"};

std::string dec(long long v) { return TextConv::IntToText(v); }

}  // namespace

frmObjNMEA::frmObjNMEA() : ModuleWindow(ModuleKind::RS232) {
  Width = 6780;
  Height = 2760;
  using K = ControlKind;
  // The settings lie at the top left of a work area larger than the window,
  // which the window scrolls.
  Control& work = LoggerControls::Place(*this, K::PictureBox, "WorkArea", -1, 0, 0, kWorkWidth,
                                        kWorkHeight);
  work.BackColor = 0xFFFFFF;
  LoggerControls::Place(*this, K::Label, "lblType", -1, 240, 285, 615, 255, "Type:", "WorkArea");
  Control& list = LoggerControls::Place(*this, K::ComboBox, "txtName", -1, 960, 240, 2415, 315, "",
                                        "WorkArea");
  list.Style = 2;  // a drop-down list: no typing
  for (const char* kind : kKinds) list.AddItem(kind);
  LoggerControls::Place(*this, K::Label, "lblInterface", -1, 240, 840, 3135, 255, "", "WorkArea");
  On("txtName_Click", [this](EventArgs&) { txtName_Click(); });
  // Clearing the flag makes the next Show run Form_Load again.
  On("Form_Unload", [this](EventArgs&) { loaded_ = false; });
}

void frmObjNMEA::Init() {
  Node = kDefaultNode;
  MyName = "RS232";
  MyBus = 0;
  Tag = "Count";
}

int32_t frmObjNMEA::InputType() const {
  if (MyName == "LCS") return 1;
  if (MyName == "NMEA") return 2;
  return 3;
}

// ---- the window ------------------------------------------------------------------------

void frmObjNMEA::Show(bool modal) {
  if (!loaded_) Form_Load();
  ModuleWindow::Show(modal);
}

void frmObjNMEA::Form_Load() {
  loaded_ = true;
  Caption = "RS232: " + MyName;
  Ctl("lblInterface").SetCaption("RS232 Connected Interface");
  // A name that is neither kind (a module just added) shows no selection.
  int selected = -1;
  // Only an exact match selects an entry, so the "RS232" set by Init selects nothing.
  for (int i = 0; i < 2; ++i)
    if (MyName == kKinds[i]) selected = i;
  Ctl("txtName").SetListIndex(selected);
  NotifyChanged();
}

void frmObjNMEA::txtName_Click() {
  const int i = Ctl("txtName").ListIndex();
  if (i < 0) return;
  // Entry 0 is NMEA0183; any other index is LCS.
  MyName = i == 0 ? kKinds[0] : kKinds[1];
  Caption = "RS232: " + MyName;
  NotifyChanged();
}

// ---- project file ------------------------------------------------------------------------

std::string frmObjNMEA::Data_Save() {
  // Saving also sets MyBus to 1 in the record, and the block always writes 1.
  MyBus = 1;
  clsFile f;
  f.AddLine("Begin RS232");
  f.AddLine("   .MyName  = " + MyName);
  f.AddLine("   .Node    = " + dec(Node));
  f.AddLine("   .MyTop   = " + TextConv::SingleToText(MyTop));
  f.AddLine("   .MyLeft  = " + TextConv::SingleToText(MyLeft));
  f.AddLine("   .MyBus   = 1");
  f.AddLine("End RS232");
  return f.File();
}

void frmObjNMEA::Data_Load(clsLine& Line) {
  const std::string& key = Line.LeftStr();
  // Keys shared with other modules are read there first; a key it takes ends the call.
  if (ReadNameAndPlace(Line)) return;
  if (key == ".MyBus")
    MyBus = SectionValue::Single(Line);
  else if (key == ".Node")
    // The node number is kept and saved, never compiled.
    Node = SectionValue::Int32(Line);
}

// ---- block and declarations ------------------------------------------------------------

void frmObjNMEA::CompileData(MakeContext& ctx) {
  // The block is built in pass 1 only; other passes change nothing.
  if (ctx.Pass == 1) Compile_Block(ctx.Mem, ctx.Hdr);
}

void frmObjNMEA::Compile_Block(MemImage& Mem, std::string& Hdr) {
  const bool lcs = MyName == "LCS";
  const int32_t a = Mem.NextWord();
  // The block runs from a to last: 37 words for LCS, 89 otherwise.
  const int32_t last = a + (lcs ? 36 : 88);
  // The end address is checked before anything is appended, so an image that is too full gets no
  // part of the block.
  if (!Mem.Check_Address(last, "the end of the RS232 input's block")) return;
  if (Begin_Module_Block(Mem, kBlockType, kNodeWord) < 0) return;
  Mem.AppendWord(InputType());
  // The zero fill starts at a + 4, just past the input type word that Declarations names at a + 3.
  // It fills 33 words for LCS and 85 otherwise.
  for (int32_t k = a + 4; k <= last; ++k) Mem.AppendWord(0);

  // Header lines are added only after the block is written, so either early return leaves the
  // header unchanged.
  for (const Declaration& d : Declarations(a)) Hdr += d.Line;
}

std::vector<frmObjNMEA::Declaration> frmObjNMEA::Declarations(int32_t a) const {
  std::vector<Declaration> out;
  const std::string& N = MyName;
  auto word = [&out](const std::string& name, const char* gap, int32_t address) {
    out.push_back({name, "Unsigned Int " + name + gap + "@" + To_Hex4(address) + kCrLf});
  };
  auto constant = [&out](const std::string& name, int32_t value) {
    out.push_back({name, "#DEFINE " + name + "  " + dec(value) + kCrLf});
  };
  word("RS232InputType", "  ", a + 3);
  word(N + ".Status", " ", a + 4);
  word(N + ".Msgrcv", " ", a + 5);
  word(N + ".length", "  ", a + 6);
  if (MyName == "LCS") {
    word(N + ".MsgID", "  ", a + 7);
    word(N + ".spare", "  ", a + 8);
    // Areas A and B, ten words each, are named by the index of their first word.
    constant(N + ".A", a + 9);
    constant(N + ".B", a + 19);
    // 66 + k gives the letters C to J, named at a + 29 to a + 36, the last eight words of the LCS
    // block.
    for (int k = 1; k <= 8; ++k) word(N + "." + std::string(1, static_cast<char>(66 + k)), " ", a + 28 + k);
  } else {
    // A module named "NMEA" gets buffer names such as "NMEA.NMEA1", and any other name gives names
    // such as "NMEA0183.1". The 82 words lie at a + 7 to a + 88.
    const std::string buffer = N == "NMEA" ? N + ".NMEA" : N + ".";
    for (int i = 1; i <= 82; ++i) word(buffer + dec(i), "  ", a + 6 + i);
  }
  return out;
}

void frmObjNMEA::DeclaredNames(DeclaredNameList& names) {
  const std::string module = MyName.empty() ? "An RS232 input" : "The RS232 input \"" + TextConv::Shown(MyName) + "\"";
  names.push_back({module, "name", MyName, true, [this] {
                     Show();
                     Ctl("txtName").SetFocus();
                     NotifyChanged();
                   }});
}

bool frmObjNMEA::DupeNameCheck() {
  // Address 0 is enough because only the names are checked. The first duplicate opens the window
  // and ends the check.
  for (const Declaration& d : Declarations(0)) {
    if (!Check_Dupe_Name(d.Name)) continue;
    Show();
    Ctl("txtName").SetFocus();
    NotifyChanged();
    return true;
  }
  return false;
}

// ---- printing -------------------------------------------------------------------------------

void frmObjNMEA::Data_Print() {
  // Nothing prints when no print job starts.
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void frmObjNMEA::Print_Data_Sheet(PrinterSurface& Printer) {
  PrintDataSheet(Printer, SheetHeading(ProgramNameOf(Doc()), "          RS232: "), {});
}

}  // namespace qmx
