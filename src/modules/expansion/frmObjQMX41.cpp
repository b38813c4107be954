/*
 * Implements the twelve-output module window for both kinds, with the table row chosen at
 * construction supplying every kind-specific text, type code and default. Control handlers write
 * each edit into the public fields (output names, LED flags, clear-errors, node). Data_Save turns
 * those fields into a section with one "Highside Output" sub-block per output, and Data_Load reads
 * them back line by line. On the make's first pass, Compile_Block appends the block and the
 * declarations from the same fields, and DeclaredNames and DupeNameCheck hand the names over for
 * checking. The reserved-node check runs on value change, on deactivation and on closing;
 * nodeMessageShown_ ensures only the outermost check shows its message.
 */
#include "modules/expansion/frmObjQMX41.h"

#include <stdexcept>

#include "base/forms/DataSheet.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "modules/expansion/frmPrintQMX41.h"
#include "project/MakeContext.h"

namespace qmx {

namespace {

// Every saved line and every declaration line ends with CR LF.
const std::string kCrLf = "\r\n";

// One row per kind, found by KindRow; for QMX741 the default node and the block type code are both
// 41.
const TwelveOutputKind kKinds[] = {
    {ModuleKind::QMX741, "QMX741", "QMX741: ", "          QMX741: ", 41, 41},
    {ModuleKind::QMX745, "QMX745", "QMX745: ", "          QMX745: ", 45, 45},
};

std::string num(long long v) { return TextConv::IntToText(v); }

}  // namespace

// A linear search of the two rows. Any other kind throws, so a window can only be constructed for
// QMX741 or QMX745.
const TwelveOutputKind& frmObjQMX41::KindRow(ModuleKind kind) {
  for (const auto& k : kKinds)
    if (k.Kind == kind) return k;
  throw std::invalid_argument("not a twelve-output module kind");
}

// Row refers to a static table row, so the reference stays valid for the window's whole life. Node
// starts at the kind's default before any file is read.
frmObjQMX41::frmObjQMX41(ModuleKind kind) : ExpansionModule(kind), Row(KindRow(kind)) {
  Caption = Row.FormCaption;
  Width = 8145;
  Height = 5010;
  Node = Row.DefaultNode;
  buildControls();
  registerHandlers();
}

void frmObjQMX41::buildControls() {
  using K = ControlKind;
  AddAt(K::Label, "Label1", -1, 120, 150, 495, 255, "Name");
  AddAt(K::NameBox, "txtName", -1, 720, 120, 1815, 285);
  AddAt(K::Label, "Label2", -1, 2760, 150, 735, 255, "Mac ID");
  AddNodeBox("txtNodeAddress", 3540, 120, 735, 1, 63).SetValue(1);
  AddAt(K::CheckBox, "ClearErrors", -1, 4440, 120, 3540, 255, "Clear Errors Only On Power Cycle")
      .Align = Alignment::Right;  // the caption stands left of the box
  // Outputs 1-6 fill the left column and 7-12 the right one. For example, output 8 (i = 7) gets
  // left 4080 and top 480 + 720 * 1 = 1200.
  for (int i = 0; i < kOutputs; ++i) {
    const int left = i < 6 ? 120 : 4080;
    const int top = 480 + 720 * (i % 6);
    AddAt(K::Frame, "frameOut", i, left, top, 3780, 660, "Output " + std::to_string(i + 1));
    Control& label = AddAt(K::Label, "lblName", i, 120, 300, 495, 255, "Name");
    Control& name = AddAt(K::NameBox, "txtValveName", i, 660, 270, 1575, 285);
    Control& led = AddAt(K::CheckBox, "chkLED", i, 2340, 285, 1380, 255, "LED output");
    // The label, name box and LED box are placed inside frame i, so their coordinates are relative
    // to that frame.
    for (Control* c : {&label, &name, &led}) {
      c->Container = "frameOut";
      c->ContainerIndex = i;
    }
  }
  // Both menu items are hidden but still exist, so their click handlers below can call Data_Print
  // and Diagram_Print.
  Add(K::MenuItem, "Print").Visible = false;
  Ctl("Print").Caption = "Print";
  Add(K::MenuItem, "Connector").Visible = false;
  Ctl("Connector").Caption = "Connector";
}

void frmObjQMX41::registerHandlers() {
  NameBox("txtName");
  On("txtName_Change", [this](EventArgs&) {
    MyName = Ctl("txtName").Text();
    // For example, prefix "QMX741: " with the name "Pump" gives the caption "QMX741: Pump".
    Caption = Row.Prefix + MyName;
    ShowNameOnIcon();
  });
  // The output names are taken as typed.
  for (int i = 0; i < kOutputs; ++i) NameBox("txtValveName", i, Spaces::KeptInside);
  On("txtValveName_Change", [this](EventArgs& e) {
    // The index test keeps an event for a control outside 0-11 from writing past the arrays.
    if (e.Index >= 0 && e.Index < kOutputs) OutputName[e.Index] = Ctl("txtValveName", e.Index).Text();
  });
  On("chkLED_Click", [this](EventArgs& e) {
    // While filling_ is set, box changes are not stored back; any nonzero box value is stored as
    // 1.
    if (!filling_ && e.Index >= 0 && e.Index < kOutputs)
      LEDOutput[e.Index] = static_cast<int16_t>(Ctl("chkLED", e.Index).Value());
  });
  On("ClearErrors_Click", [this](EventArgs&) {
    if (!filling_) ClearErrorsByReset = static_cast<int16_t>(Ctl("ClearErrors").Value());
  });
  On("txtNodeAddress_ValueChanged", [this](EventArgs& e) {
    if (filling_) return;
    // A value that rounds to 32 is refused and replaced with 33, and Node then takes the rounded
    // value. For example, 32.4 becomes 33, while 31.4 stays 31.
    if (refuseReservedNode(e.Value)) e.Value = kReservedNode + 1;
    Node = TextConv::RoundToInt16(e.Value);
  });
  // The same check runs whenever the user turns to another window of the
  // tool: a node of 32 read from the file and shown in the box is caught
  // before the window is left. A 32 typed and left by a click on another
  // window reaches the box as the click takes its focus, and the box's own
  // check tells the user, once: the deactivation that arrives under its
  // message finds that check under way.
  On("Form_Deactivate", [this](EventArgs&) {
    // The check is skipped until loaded_ is set.
    if (loaded_) CheckNodeBox();
  });
  On("Print_Click", [this](EventArgs&) { Data_Print(); });
  On("Connector_Click", [this](EventArgs&) { Diagram_Print(); });
}

// ---- Init, the window -------------------------------------------------------------------

void frmObjQMX41::Init() {
  // Returns every field to its default and clears the reader state, so a fresh section can be
  // read. Clearing closed_ lets Data_Load accept lines again.
  Node = Row.DefaultNode;
  OutputName.fill("");
  LEDOutput.fill(0);
  ClearErrorsByReset = 0;
  LoadIndex = 0;
  LoadBlock.clear();
  Tag = "Count";
  closed_ = false;
}

// The controls are filled from the fields; any nonzero LED or clear-errors value shows as a ticked
// box.
void frmObjQMX41::Form_Load() {
  for (int i = 0; i < kOutputs; ++i) {
    Ctl("txtValveName", i).SetText(OutputName[i]);
    Ctl("chkLED", i).SetValue(LEDOutput[i] != 0 ? 1 : 0);
  }
  Ctl("ClearErrors").SetValue(ClearErrorsByReset != 0 ? 1 : 0);
  Ctl("txtName").SetText(MyName);
  Ctl("txtNodeAddress").SetValue(Node);
  Caption = Row.Prefix + MyName;
}

void frmObjQMX41::Form_Unload() {
  // The node check also runs as the window loses the user.
  CheckNodeBox();
}

void frmObjQMX41::CheckNodeBox() {
  // A check that arrives while the message is up leaves the box to the check showing it.
  if (nodeMessageShown_) return;
  Control& box = Ctl("txtNodeAddress");
  // The box's own handler stores the new value.
  if (refuseReservedNode(box.Value())) box.SetValue(kReservedNode + 1);
  Node = TextConv::RoundToInt16(box.Value());
}

bool frmObjQMX41::refuseReservedNode(double value) {
  // Rounding is half-to-even: 32.5 and 31.5 both round to 32 and are refused, while 32.6 rounds to
  // 33 and passes.
  if (TextConv::RoundHalfEven(value) != kReservedNode) return false;
  if (!nodeMessageShown_) {
    // The flag is held only while the modal message is up. A nested call during it returns true
    // without a second message.
    nodeMessageShown_ = true;
    platform().MsgBox(kReservedNodeMessage, MsgButtons::OK);
    nodeMessageShown_ = false;
  }
  return true;
}

// ---- project file -----------------------------------------------------------------------

std::string frmObjQMX41::Data_Save() {
  // The section is named from the kind's info. Its header fields come first, then twelve
  // sub-blocks whose .Index runs from 0 to 11, one less than the output numbers on screen.
  const std::string section = KindInfo(Kind).Section;
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("Begin " + section);
  line("    .Node    = " + num(Node));
  line("");
  line("    .MyName  = " + MyName);
  line("    .MyTop   = " + TextConv::SingleToText(MyTop));
  line("    .MyLeft  = " + TextConv::SingleToText(MyLeft));
  line("    .ClearErrorsByReset = " + num(ClearErrorsByReset));
  for (int i = 0; i < kOutputs; ++i) {
    line("");
    line("    Begin Highside Output");
    line("        .Index     = " + num(i));
    line("        .Name      = " + OutputName[i]);
    line("        .LEDOutput = " + num(LEDOutput[i]));
    line("    End Highside Output");
  }
  line("End " + section);
  return s;
}

void frmObjQMX41::Data_Load(clsLine& Line) {
  // Once the section's own End line has been read, later lines are ignored until Init clears
  // closed_.
  if (closed_) return;
  const std::string& key = Line.LeftStr();
  if (key == ".Index") {
    // LoadIndex chooses which output the .Name and .LEDOutput lines that follow will fill.
    LoadIndex = ReadIndex(Line, kOutputs);
  } else if (key == ".Node") {
    Node = SectionValue::Int16(Line);
  } else if (ReadNameAndPlace(Line)) {
    return;
  } else if (key == ".ClearErrorsByReset") {
    ClearErrorsByReset = SectionValue::Flag(Line) ? 1 : 0;
  } else if (Line.word(0) == "End") {
    LoadBlock.clear();
    if (Line.word(1) == KindInfo(Kind).Section) closed_ = true;
  } else if (LoadBlock == "HS") {
    if (key == ".Name")
      OutputName[LoadIndex] = SectionValue::BoxName(Line, kNameLength);
    else if (key == ".LEDOutput")
      LEDOutput[LoadIndex] = SectionValue::Flag(Line) ? 1 : 0;
  } else if (Line.word(0) == "Begin" && Line.word(1) == "Highside") {
    LoadBlock = "HS";
  }
}

// ---- block and declarations -------------------------------------------------------------

int32_t frmObjQMX41::ConfigWord() const {
  // For example, LED flags on outputs 1 and 3 plus clear-errors set bits 0, 2 and 15, which gives
  // 0x8005.
  int32_t w = 0;
  for (int i = 0; i < kOutputs; ++i)
    if (LEDOutput[i] != 0) Add_Bit(w, i);
  if (ClearErrorsByReset != 0) Add_Bit(w, 15);
  return w;
}

void frmObjQMX41::CompileData(MakeContext& ctx) {
  // The block is built only on the make's first pass.
  if (ctx.Pass != 1) return;
  Compile_Block(ctx.Mem, ctx.Hdr);
}

void frmObjQMX41::Compile_Block(MemImage& Mem, std::string& Hdr) {
  // A negative start means no block was begun. If the block's last word, S + 111, fails the
  // address check, nothing more is appended and no declarations are written.
  const int32_t S = Begin_Module_Block(Mem, Row.TypeCode, Node);
  if (S < 0 || !Mem.Check_Address(S + kBlockWords - 1, "the end of a " + KindName() + " module's block"))
    return;
  for (int k = 0; k < 4; ++k) Mem.AppendWord(0);
  Mem.AppendWord(ConfigWord());
  // The names go in trimmed, and stay trimmed in the window.
  for (auto& name : OutputName) Mem += Pad_String(name, kNameWidth);
  Mem += Pad_String(MyName, kNameWidth);

  const std::string& M = MyName;
  auto line = [&Hdr](const std::string& text) { Hdr += text + kCrLf; };
  line("Unsigned Int " + M + ".STATUS @" + To_Hex4(S + 3));
  line("Unsigned Int " + M + "BITS0 @" + To_Hex4(S + 4));
  line("Unsigned Int " + M + "BITS1 @" + To_Hex4(S + 5));
  line("Unsigned Int " + M + "BITS2 @" + To_Hex4(S + 6));
  // For example, output 3 named "Valve" in module "M1" gives "#Bit Valve M1BITS0.2", then
  // "Valve.short" on M1BITS1.2 and "Valve.open" on M1BITS2.2. The same three lines are repeated
  // for "M1.Valve". Outputs with empty names declare nothing.
  for (int p = 0; p < kOutputs; ++p) {
    const std::string& N = OutputName[p];
    if (N.empty()) continue;
    for (const std::string& name : {N, M + "." + N}) {
      line("#Bit " + name + " " + M + "BITS0." + num(p));
      line("#Bit " + name + ".short " + M + "BITS1." + num(p));
      line("#Bit " + name + ".open " + M + "BITS2." + num(p));
    }
  }
}

void frmObjQMX41::DeclaredNames(DeclaredNameList& names) {
  // The module's own name comes first; output names are then declared trimmed, and names that are
  // only spaces are left out.
  names.push_back(DeclaredModuleName());
  for (int i = 0; i < kOutputs; ++i) {
    const std::string name = TextConv::Trim(OutputName[i]);
    if (name.empty()) continue;
    // Each output is declared alone and under the module's name.
    names.push_back(Declared("output " + num(i + 1) + " name", name, [this, i] { ShowName("txtValveName", i); },
                             false, {name, MyName + "." + name}));
  }
}

// The module name is tested first; a duplicate there unloads the window before showing it. After
// that, only the first duplicate output name is shown. The method returns true on the first
// duplicate found and false when there is none.
bool frmObjQMX41::DupeNameCheck() {
  if (Check_Dupe_Name(MyName)) {
    Unload(1);
    Show();
    HighLight(*this, "txtName");
    return true;
  }
  for (int i = 0; i < kOutputs; ++i) {
    if (!Check_Dupe_Name(OutputName[i])) continue;
    Show();
    HighLight(*this, "txtValveName", i);
    return true;
  }
  return false;
}

// ---- printing -------------------------------------------------------------------------------

std::string frmObjQMX41::PrintName() { return Row.Prefix + MyName + ", Data"; }

std::string frmObjQMX41::DiagramName() { return Row.Prefix + MyName + ", Diagram"; }

void frmObjQMX41::Data_Print() {
  // When no print job starts, nothing is printed.
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void frmObjQMX41::Print_Data_Sheet(PrinterSurface& Printer) {
  // Only named outputs are listed, for example "3. Valve  LED Output", where the LED text appears
  // only for outputs whose flag is set.
  std::string body = "Mac ID: " + num(Node) + kCrLf + kCrLf + "Clear Errors By Reset: " +
                     num(ClearErrorsByReset) + kCrLf + kCrLf;
  for (int i = 0; i < kOutputs; ++i) {
    if (OutputName[i].empty()) continue;
    body += num(i + 1) + ". " + OutputName[i] + "  ";
    if (LEDOutput[i] != 0) body += "LED Output";
    body += kCrLf;
  }
  PrintDataSheet(Printer, SheetHeading(ProgramName(), Row.SheetHeading + MyName), {body});
}

void frmObjQMX41::Diagram_Print() {
  if (PrinterSurface* printer = platform().StartPrintJob(DiagramName()))
    Print_Pinout_Sheet(*printer);
}

void frmObjQMX41::Print_Pinout_Sheet(PrinterSurface& Printer) {
  // Only the output names are written onto the pinout form, which is printed at its own width.
  frmPrintQMX41 sheet(ProgramName());
  StartSheetPage(Printer, "Arial", 8);
  for (int16_t i = 0; i < kOutputs; ++i) sheet.SetName(i, OutputName[i]);
  Print_Form_Controls(sheet, Printer, sheet.Width);
}

}  // namespace qmx
