/*
 * Edits, saves, loads, compiles and prints a digital-input module of one of the kinds in kKinds.
 * The constructor looks up the kind's row with KindRow, and that row supplies captions, column
 * headings, the default node, the type code, the sheet type and whether inputs start with names.
 * Each input button opens one frmQMX_DigInput dialog, which this window creates when first needed
 * and owns. Data_Load tracks state as it reads: ".Index" picks the input, lines inside "Begin
 * Digital" go to that input, and the section's End line sets closed_. Compile_Block writes the
 * block and declares the status word, the three bit words and each named input's bit.
 */
#include "modules/expansion/frmObjQMX21.h"

#include <algorithm>
#include <stdexcept>

#include "base/forms/DataSheet.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "modules/expansion/frmPrintQMX21.h"
#include "project/MakeContext.h"

namespace qmx {

namespace {

// Every saved line and declaration ends with CR LF.
const std::string kCrLf = "\r\n";

const char* const kSinking = "Digital Inputs (Sinking)";
const char* const kSourcing = "Digital Inputs (Sourcing)";

// clang-format off
const FortyInputKind kKinds[] = {
  {ModuleKind::QMX721, "QMX 21", "QMX 21: ", "QMX21 ", "          QMX 21: ",
   {kSinking, kSinking, kSourcing, kSourcing}, 21, 21, 21, true},
  {ModuleKind::QMX722, "QMX722", "QMX722: ", "QMX722 ", "          QMX722: ",
   {kSinking, kSinking, kSinking, kSinking}, 22, 22, 22, false},
  {ModuleKind::QMX725, "QMX725", "QMX725: ", "QMX725 ", "          QMX725: ",
   {kSinking, kSinking, kSinking, kSinking}, 25, 25, 25, false},
};
// clang-format on

// Button columns of ten inputs each.
constexpr int kColumnLefts[4] = {120, 2280, 4440, 6600};

}  // namespace

// Searches the table in order. A kind not in the table throws invalid_argument, so the constructor
// fails for that kind.
const FortyInputKind& frmObjQMX21::KindRow(ModuleKind kind) {
  for (const auto& k : kKinds)
    if (k.Kind == kind) return k;
  throw std::invalid_argument("not a forty-input module kind");
}

frmObjQMX21::frmObjQMX21(ModuleKind kind) : ExpansionModule(kind), Row(KindRow(kind)) {
  Caption = Row.FormCaption;
  Width = 8775;
  Height = 5655;
  // Each record is given its own position.
  for (int i = 0; i < kInputs; ++i) inputs_[i].Index = static_cast<int16_t>(i);
  Node = Row.DefaultNode;
  buildControls();
  registerHandlers();
}

frmObjQMX21::~frmObjQMX21() = default;

void frmObjQMX21::buildControls() {
  using K = ControlKind;
  AddAt(K::Label, "lblName", -1, 120, 150, 495, 255, "Name");
  AddAt(K::NameBox, "txtName", -1, 720, 120, 1815, 285);
  AddAt(K::Label, "lblNode", -1, 6600, 150, 615, 255, "Mac ID");
  AddNodeBox("txtNodeAddress", 7320, 120, 975, 0, 100);
  // One heading over each column.
  for (int c = 0; c < 4; ++c)
    AddAt(K::Label, "lblColumn", c, kColumnLefts[c], 600, 2145, 255, Row.ColumnHeadings[c]);
  // Input i goes in column i / 10 and row i % 10. For example, i = 23 sits at left 4440 and top
  // 2280, with the caption "24: ".
  for (int i = 0; i < kInputs; ++i)
    AddAt(K::CommandButton, "DigIn", i, kColumnLefts[i / 10], 840 + 480 * (i % 10), 1975, 360,
        std::to_string(i + 1) + ": ");
}

void frmObjQMX21::registerHandlers() {
  NameBox("txtName");
  On("txtName_Change", [this](EventArgs&) {
    MyName = Ctl("txtName").Text();
    // Renaming updates this window's caption and, if the dialog is loaded, its caption too, so the
    // new module name appears in both.
    Caption = Row.Prefix + MyName;
    if (digDialog_ && digDialog_->IsLoaded())
      digDialog_->SetCaption(DialogCaption(digDialog_->Index));
    ShowNameOnIcon();
  });
  On("txtNodeAddress_ValueChanged", [this](EventArgs& e) {
    // While filling_ is set, changes to the box are not copied to Node. Otherwise the box's value
    // is rounded to 16 bits.
    if (!filling_) Node = TextConv::RoundToInt16(e.Value);
  });
  On("DigIn_Click", [this](EventArgs& e) { DigIn_Click(e.Index); });
}

// ---- Init, captions, the window ---------------------------------------------------------

void frmObjQMX21::Init() {
  for (int i = 0; i < kInputs; ++i) {
    clsQMXDigIn& d = inputs_[i];
    d = clsQMXDigIn{};
    // Inputs get default names such as "721Dig_5" only when the kind's row sets NamedInputs. A
    // debounce of 10 gives 1 in the config word.
    d.MyName = Row.NamedInputs ? "721Dig_" + std::to_string(i + 1) : "";
    d.Debounce = 10;
    d.InputPol = 0;
    d.Toggle = 0;
    d.Index = static_cast<int16_t>(i);
  }
  Node = Row.DefaultNode;
  Tag = "Count";
  // Reading restarts at input 0, outside any Digital block. Clearing closed_ lets Data_Load accept
  // a section again.
  LoadIndex = 0;
  LoadBlock.clear();
  closed_ = false;
}

void frmObjQMX21::Update_Captions() {
  for (int i = 0; i < kInputs; ++i)
    Ctl("DigIn", i).Caption = std::to_string(i + 1) + ": " + inputs_[i].MyName;
  NotifyChanged();
}

void frmObjQMX21::Form_Load() {
  Update_Captions();
  Ctl("txtName").SetText(MyName);
  Ctl("txtNodeAddress").SetValue(Node);
  // With no name, the window shows the kind's plain form caption.
  Caption = MyName.empty() ? std::string(Row.FormCaption) : Row.Prefix + MyName;
}

void frmObjQMX21::Form_Unload() {
  if (digDialog_ && digDialog_->Visible) closeDialog();
}

void frmObjQMX21::TypeSwitched(ProjectType before) {
  // Returns early if the type is unchanged or no dialog is loaded. Otherwise the dialog is passed
  // to TakeTyped, and if it is editing one of these inputs, FollowTypeSwitch runs with its current
  // caption.
  if (Type() == before || !digDialog_ || !digDialog_->IsLoaded()) return;
  // The inputs keep their values; the open dialog's record takes the new
  // type, and the dialog follows as the master's does.
  platform().TakeTyped(*digDialog_);
  for (int i = 0; i < kInputs; ++i)
    if (digDialog_->ClassPointer == &DigIn(i)) digDialog_->FollowTypeSwitch(digDialog_->Caption);
}

void frmObjQMX21::closeDialog() {
  if (digDialog_ && digDialog_->IsLoaded()) digDialog_->Close();
}

frmQMX_DigInput& frmObjQMX21::DigInputDialog() {
  // Created on first use and kept for the window's lifetime.
  if (!digDialog_) digDialog_ = std::make_unique<frmQMX_DigInput>();
  return *digDialog_;
}

// For example, with MyName "Press" and i = 4, this gives the row's dialog prefix followed by
// "\"Press\" : Digital Input 5".
std::string frmObjQMX21::DialogCaption(int i) const {
  return Row.DialogPrefix + std::string("\"") + MyName + "\" : Digital Input " +
         std::to_string(i + 1);
}

void frmObjQMX21::DigIn_Click(int i) {
  // A click from an index outside the inputs is ignored.
  if (i < 0 || i >= kInputs) return;
  DigInputDialog().Open(DigIn(i), *this, DialogCaption(i), static_cast<int16_t>(i));
}

// ---- project file -------------------------------------------------------------------------

std::string frmObjQMX21::Data_Save() {
  // The section name comes from KindInfo(Kind). Data_Load matches the same name on the End line.
  const std::string section = KindInfo(Kind).Section;
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("Begin " + section);
  line("    .Node     = " + TextConv::IntToText(Node));
  line("");
  line("    .MyName  = " + MyName);
  line("    .MyTop   = " + TextConv::SingleToText(MyTop));
  line("    .MyLeft  = " + TextConv::SingleToText(MyLeft));
  line("");
  // Each record adds its own saved text, in index order.
  for (const auto& d : inputs_) s += d.Data_Save();
  line("End " + section);
  return s;
}

void frmObjQMX21::Data_Load(clsLine& Line) {
  // Any loaded input dialog is closed before a line is read.
  closeDialog();
  if (closed_) return;
  const std::string& key = Line.LeftStr();
  // ".Index" is tested first, even inside a Digital block. ReadIndex bounds it by kInputs.
  if (key == ".Index") {
    LoadIndex = ReadIndex(Line, kInputs);
    return;
  }
  if (ReadNameAndPlace(Line)) return;
  // "End Digital" only leaves the nested block. Only an End line naming this kind's section sets
  // closed_.
  if (Line.word(0) == "End") {
    LoadBlock.clear();
    if (Line.word(1) == KindInfo(Kind).Section) closed_ = true;
    return;
  }
  // Inside a Digital block, every line goes to the record chosen by the latest ".Index".
  if (LoadBlock == "Digital") {
    // The module's own field holds the debounce in tenths in 14 bits, more
    // than the record's 16-bit milliseconds reach: any debounce the record
    // holds from 0 up is taken (the master's 10-bit limit is not this
    // module's).
    if (key == ".Debounce")
      DigIn(LoadIndex).Debounce = static_cast<int16_t>(SectionValue::Whole(Line, 0, 32767));
    else
      DigIn(LoadIndex).Data_Load(Line);
    return;
  }
  if (Line.word(0) == "Begin" && Line.word(1) == "Digital") {
    LoadBlock = "Digital";
    return;
  }
  // Outside the blocks only ".Node" is read. Other keys are ignored.
  if (key == ".Node") Node = SectionValue::Int16(Line);
}

// ---- block and declarations -----------------------------------------------------------------

int32_t frmObjQMX21::ConfigWord(const clsQMXDigIn& input) {
  // The debounce in tenths fills bits 0-13 and never reaches the flags.
  int32_t w = std::clamp(TextConv::RoundToInt32(input.Debounce / 10.0), 0, 0x3FFF);
  if (input.Toggle != 0) Add_Bit(w, 15);
  if (input.InputPol != 0) Add_Bit(w, 14);
  return w;
}

void frmObjQMX21::CompileData(MakeContext& ctx) {
  if (ctx.Pass != 1) return;
  Compile_Block(ctx.Mem, ctx.Hdr);
}

void frmObjQMX21::Compile_Block(MemImage& Mem, std::string& Hdr) {
  // A negative B means no block was started. The check covers the last word, B + kBlockWords - 1.
  const int32_t B = Begin_Module_Block(Mem, Row.TypeCode, Node);
  if (B < 0 || !Mem.Check_Address(B + kBlockWords - 1, "the end of a " + KindName() + " module's block"))
    return;
  // The layout is four zero words, then one config word per input, then each input name padded to
  // kNameWidth, then the module name.
  for (int k = 0; k < 4; ++k) Mem.AppendWord(0);
  for (const auto& d : inputs_) Mem.AppendWord(ConfigWord(d));
  // The names go in trimmed, and stay trimmed in the window.
  for (auto& d : inputs_) Mem += Pad_String(d.MyName, kNameWidth);
  Mem += Pad_String(MyName, kNameWidth);

  const std::string& M = MyName;
  auto line = [&Hdr](const std::string& text) { Hdr += text + kCrLf; };
  // STATUS is at B + 3 and BITS0 to BITS2 at B + 4 to B + 6. These bit-word names join M and BITS
  // with no dot.
  line("Unsigned Int " + M + ".STATUS @" + To_Hex4(B + 3));
  line("Unsigned Int " + M + "BITS0 @" + To_Hex4(B + 4));
  line("Unsigned Int " + M + "BITS1 @" + To_Hex4(B + 5));
  line("Unsigned Int " + M + "BITS2 @" + To_Hex4(B + 6));
  for (int i = 0; i < kInputs; ++i) {
    const std::string& N = inputs_[i].MyName;
    if (N.empty()) continue;
    // Input i is bit i % 16 of word BITS(i / 16). For example, i = 37 with M "Press" becomes
    // PressBITS2.5, declared both bare and under the module name.
    const std::string bit = M + "BITS" + std::to_string(i / 16) + "." + std::to_string(i % 16);
    line("#Bit " + N + " " + bit);
    line("#Bit " + M + "." + N + " " + bit);
  }
}

void frmObjQMX21::DeclaredNames(DeclaredNameList& names) {
  // The module name comes first. Blank input names are skipped. Each input's callback shows the
  // window, opens the input's dialog and highlights its name box.
  names.push_back(DeclaredModuleName());
  for (int i = 0; i < kInputs; ++i) {
    const std::string name = TextConv::Trim(inputs_[i].MyName);
    if (name.empty()) continue;
    // Each input is declared alone and under the module's name.
    names.push_back(Declared("input " + std::to_string(i + 1) + " name", name, [this, i] {
      Show();
      DigIn_Click(i);
      if (digDialog_) HighLight(*digDialog_, "txtName");
    }, false, {name, MyName + "." + name}));
  }
}

bool frmObjQMX21::DupeNameCheck() {
  // A module-name clash unloads the window and shows it again before highlighting the name. Only
  // the first clash found is reported.
  if (Check_Dupe_Name(MyName)) {
    Unload(1);
    Show();
    HighLight(*this, "txtName");
    return true;
  }
  for (int i = 0; i < kInputs; ++i) {
    // Input names are checked as they are, not qualified by the module name. A clash opens that
    // input's dialog with its name highlighted.
    if (!Check_Dupe_Name(inputs_[i].MyName)) continue;
    Show();
    DigIn_Click(i);
    if (digDialog_) HighLight(*digDialog_, "txtName");
    return true;
  }
  return false;
}

// ---- printing ---------------------------------------------------------------------------------

std::string frmObjQMX21::PrintName() { return Row.Prefix + MyName + ", Data"; }

std::string frmObjQMX21::DiagramName() { return Row.Prefix + MyName + ", Diagram"; }

void frmObjQMX21::Data_Print() {
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void frmObjQMX21::Print_Data_Sheet(PrinterSurface& Printer) {
  // Only named inputs appear in the list, under the tab-separated column heads.
  std::string body = "Mac ID: " + TextConv::IntToText(Node) + kCrLf + kCrLf +
                     "Digital Inputs:\tDeBounce\tPolarity\t\tToggle" + kCrLf;
  for (const auto& d : inputs_)
    if (!d.MyName.empty()) body += d.Data_Print();
  PrintDataSheet(Printer, SheetHeading(ProgramName(), Row.SheetHeading + MyName), {body});
}

void frmObjQMX21::Diagram_Print() {
  if (PrinterSurface* printer = platform().StartPrintJob(DiagramName()))
    Print_Pinout_Sheet(*printer);
}

void frmObjQMX21::Print_Pinout_Sheet(PrinterSurface& Printer) {
  StartSheetPage(Printer, "Arial", 10);
  Printer.Print("");
  // The pinout sheet gets the kind's sheet type and every input's name, including empty ones, and
  // its controls are printed at the sheet's own width.
  frmPrintQMX21 sheet(ProgramName());
  sheet.SetType(Row.SheetType);
  for (int16_t i = 0; i < kInputs; ++i) sheet.SetName(i, inputs_[i].MyName);
  Print_Form_Controls(sheet, Printer, sheet.Width);
}

}  // namespace qmx
