/*
 * Builds and runs the QMX61 module window on top of PendantDisplayWindow. The constructor adds a
 * settings strip with the name box, a Mac ID box (0 to 63), a bus list and an input setup button,
 * then resets the module through Init. Data_Load reads lines in a mode set by "Begin" lines. In
 * "Screen" mode, unclaimed lines go to the current screen. In "Digital" mode, they go to the input
 * that the last ".Index" chose. CompileData appends the display block, then the inputs' words and
 * names and their header lines, and finally the screens.
 */
#include "modules/graphicdisplays/frmObjQMX61.h"

#include "base/forms/ControlHelpers.h"
#include "base/forms/DataSheet.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "image/MemImage.h"
#include "modules/graphicdisplays/frmPrintQMX61.h"
#include "modules/graphicdisplays/frmQMX61_inputs.h"
#include "project/MakeContext.h"
#include "project/Project.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

IconWorkspaceSettings workspaceSettings() {
  IconWorkspaceSettings s;
  s.Container = "BorderPic";
  s.ScrollLayout = true;
  return s;
}

}  // namespace

frmObjQMX61::frmObjQMX61()
    : PendantDisplayWindow(ModuleKind::QMX61, {"QMX61: ", "QMX61 Setup", "QMX61 Display"}, workspaceSettings()) {
  Caption = "QMX61: ";
  Width = 9975;
  Height = 7290;
  Control& border = Add(ControlKind::PictureBox, "BorderPic");
  border.BackColor = 0x808080;
  // The border picture is sized from the window: 120 narrower and 450 shorter.
  border.Width = Width - 120;
  border.Height = Height - 450;
  BuildWorkspaceControls();
  RegisterWorkspaceHandlers();

  // The settings strip.
  AddNameBox(120, 120);
  AddAt(ControlKind::Label, "Label1", 2880, 150, 675, 255, "Mac ID:");
  Control& node = AddAt(ControlKind::NumEdit, "txtNode", 3600, 120, 855, 285);
  // Mac IDs stop at 63, so the node word 64 used on RS232 in CompileData can never be entered
  // here.
  node.Min = 0;
  node.Max = 63;
  node.Increment = 1;
  Control& bus = AddAt(ControlKind::ComboBox, "ComboType", 4620, 105, 1335, 315);
  bus.Style = 2;
  bus.AddItem("CAN Bus");
  bus.AddItem("RS232");
  AddAt(ControlKind::CommandButton, "cmdSetup", 6120, 90, 1335, 345, "Input Setup");
  On("ComboType_Click", [this](EventArgs&) { ComboType_Click(); });
  On("cmdSetup_Click", [this](EventArgs&) { cmdSetup_Click(); });
  Init();
}

// The shared input dialog is told to drop any reference to this window.
frmObjQMX61::~frmObjQMX61() { frmQMX61_inputs::Instance().Forget(*this); }

// ---- Init and the section ------------------------------------------------------------

void frmObjQMX61::Init() {
  // Init drops every screen and returns the module to node 61, name "QMX61" and the CAN bus.
  ForgetScreens();
  Node = 61;
  MyName = "QMX61";
  MyBus = 0;
  for (int i = 0; i < 10; ++i) {
    clsQMXDigIn& r = inputs_[static_cast<std::size_t>(i)];
    r = clsQMXDigIn();
    r.Debounce = 10;
    r.InputPol = 0;
    r.Enable = 1;
    r.Toggle = 0;
    r.Index = static_cast<int16_t>(i);
    // Input names pair up from index: 0 gives "Input1A", 1 gives "Input1B", and 9 gives "Input5B".
    r.MyName = "Input" + std::to_string(i / 2 + 1) + (i % 2 == 0 ? "A" : "B");
  }
  currentIndex_ = 0;
  mode_.clear();
  filling_ = true;
  Ctl("ComboType").SetListIndex(0);
  filling_ = false;
  Tag = "Count";
}

std::string frmObjQMX61::Data_Save() {
  const int bus = Ctl("ComboType").ListIndex();
  // A list with no selection (-1) leaves MyBus as it was.
  if (bus >= 0) MyBus = static_cast<float>(bus);
  std::string s = SectionHead(TextConv::SingleToText(MyBus));
  s += ScreenBlocks();
  for (const auto& r : inputs_) s += r.Data_Save() + kCrLf;
  s += "End QMX-61" + kCrLf;
  return s;
}

void frmObjQMX61::Data_Load(clsLine& Line) {
  const std::string& key = Line.LeftStr();
  // "Begin Screen" is tested first, so it starts a screen even while mode_ is "Digital".
  if (Line.word(0) == "Begin" && Line.word(1) == "Screen") {
    BeginScreen();
    mode_ = "Screen";
  } else if (ReadNameAndPlace(Line)) {
    // the name and the icon's place
  } else if (key == ".MyBus") {
    // The window knows two buses: 0 the CAN bus, 1 RS232.
    MyBus = static_cast<float>(SectionValue::Whole(Line, 0, 1));
    filling_ = true;
    Ctl("ComboType").SetListIndex(static_cast<int>(MyBus));
    filling_ = false;
  } else if (key == ".Index") {
    // ".Index" is tested before the Digital mode, so index lines pick an input rather than
    // reaching one.
    currentIndex_ = static_cast<int16_t>(SectionValue::Whole(Line, 0, 9));
  } else if (mode_ == "Digital") {
    // While mode_ is "Digital", every line not caught above goes to the chosen input, including an
    // "End" line.
    inputs_[static_cast<std::size_t>(currentIndex_)].Data_Load(Line);
  } else if (Line.word(0) == "Begin" && Line.word(1) == "Digital") {
    mode_ = "Digital";
  } else if (key == ".Node") {
    // The node is the block's node word on the CAN bus.
    Node = SectionValue::Word(Line);
  } else if (Line.word(0) != "End") {
    // Outside Screen mode, or with no current screen, unclaimed lines are ignored.
    if (mode_ == "Screen" && CurrentScreen()) CurrentScreen()->Data_Load(Line);
  } else {
    mode_.clear();
  }
}

// ---- the make ------------------------------------------------------------------------

int32_t frmObjQMX61::ConfigWord(int i) const {
  const clsQMXDigIn& r = Input(i);
  // Debounce 10 gives 1; with Enable set, bit 13 is added, so the defaults give 1 + 8192 = 8193.
  int32_t word = TextConv::RoundToInt32(r.Debounce / 10.0);
  if (r.Enable != 0) Add_Bit(word, 13);
  if (r.Toggle != 0) Add_Bit(word, 15);
  return word;
}

void frmObjQMX61::CompileData(MakeContext& ctx) {
  MemImage& Mem = ctx.Mem;
  std::string& Hdr = ctx.Hdr;
  // On RS232 (MyBus 1) the block uses node word 64 instead of the Mac ID. A negative address ends
  // this module's part of the make before any input data.
  const int32_t a = AppendDisplayBlock(ctx, 61, MyBus == 1 ? 64 : Node);
  if (a < 0) return;
  // Memory order: one state word, ten configuration words, then ten 16-character names.
  Mem.AppendWord(0);  // the inputs' states at run time
  for (int i = 0; i < 10; ++i) Mem.AppendWord(ConfigWord(i));
  for (const auto& r : inputs_) {
    std::string name = r.MyName;
    Mem += Pad_String(name, 16);
  }
  Declare(Hdr, "Inputs    @", a + 19);
  for (int i = 0; i < 10; ++i) {
    const std::string name = TextConv::Trim(Input(i).MyName);
    // Inputs with blank names get no bit line; each bit's number is its input index, 0 to 9.
    if (name.empty()) continue;
    Hdr += "#Bit " + MyName + "." + name + " " + MyName + "Inputs." + std::to_string(i) + kCrLf;
  }
  AppendScreens(ctx);
}

bool frmObjQMX61::DupeNameCheck() { return CheckModuleAndScreenNames(); }

void frmObjQMX61::DeclaredNames(DeclaredNameList& names) {
  PendantDisplayWindow::DeclaredNames(names);
  // Each named input is a bit under the module's name.
  const std::string module = ModuleInMessages("QMX61", MyName);
  for (int i = 0; i < 10; ++i) {
    const std::string name = TextConv::Trim(Input(i).MyName);
    if (!name.empty())
      names.push_back({module, "input " + std::to_string(i + 1) + " name", name, false, [this] { Show(false); },
                       {MyName + "." + name}});
  }
}

// ---- printing ------------------------------------------------------------------------

void frmObjQMX61::Diagram_Print() {
  // When no print job starts, nothing is printed.
  if (PrinterSurface* printer = platform().StartPrintJob(DiagramName())) Print_Pinout_Sheet(*printer);
}

void frmObjQMX61::Print_Pinout_Sheet(PrinterSurface& Printer) {
  StartSheetPage(Printer, "Arial", 10);
  std::array<std::string, 10> names;
  for (int i = 0; i < 10; ++i) names[static_cast<std::size_t>(i)] = Input(i).MyName;
  frmPrintQMX61 sheet;
  sheet.Form_Setup(names, ProgramNameOf(Doc()), Printer);
}

// ---- the window ----------------------------------------------------------------------

void frmObjQMX61::LoadSettings() {
  Ctl("ComboType").SetListIndex(static_cast<int>(MyBus));
  showBus();
  // The bars follow the window's size from the start.
  Resize(Width / 15 - 8, Height / 15 - 30);
}

void frmObjQMX61::showBus() {
  // Only RS232 (index 1) hides the Mac ID; the CAN bus and no selection both show it.
  const bool can = Ctl("ComboType").ListIndex() != 1;
  Ctl("Label1").Visible = can;
  Ctl("txtNode").Visible = can;
}

void frmObjQMX61::ComboType_Click() {
  const int bus = Ctl("ComboType").ListIndex();
  if (bus >= 0) MyBus = static_cast<float>(bus);
  showBus();
  NotifyChanged();
}

void frmObjQMX61::cmdSetup_Click() { frmQMX61_inputs::Instance().Open(*this); }

void frmObjQMX61::SaveSetup() {
  frmQMX61_inputs& dialog = frmQMX61_inputs::Instance();
  for (int i = 0; i < 10; ++i) {
    // ClassPointer is pointed at input i before Save_Input(i), one input at a time for all ten.
    dialog.ClassPointer = &Input(i);
    dialog.Save_Input(i);
  }
}

}  // namespace qmx
