/*
 * Runs one text display module: its screens, its node address, its section in the project file,
 * its share of the make and its data sheet, with the family's values chosen by the constructor.
 * Section lines read from the project file go to `current_`. That is a screen appended at each
 * "Begin Screen" line, or the spare `loose_` record before any screen. The make checks every
 * screen's variable positions first. Only then does it append the module block and write the
 * header's declarations and screen constants. `Form_Load` and `Form_Unload` build and drop the
 * icons, while the screens stay owned by the workspace.
 */
#include "modules/textdisplays/frmObjTextDisplay.h"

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
#include "modules/textdisplays/ScreenDataSheet.h"
#include "modules/textdisplays/clsQMX60.h"
#include "modules/textdisplays/clsQMX65.h"
#include "modules/textdisplays/clsQMX66.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "project/MakeContext.h"
#include "project/Project.h"

namespace qmx {

namespace {

// Every line of the saved section and of the header ends with CR LF.
const std::string kCrLf = "\r\n";

// The QMX60's key codes (the character of each key), indicator and
// backlight commands, as the header names them.
const char* const kKeyConstants[] = {
    "#DEFINE kLEFT 76",  "#DEFINE kRIGHT 82", "#DEFINE kENTER 69", "#DEFINE kUP 85",
    "#DEFINE kDOWN 68",  "#DEFINE kHOME 72",  "#DEFINE kF1 33",    "#DEFINE kF2 64",
    "#DEFINE kF3 35",    "#DEFINE kF4 36",    "#DEFINE kCLEAR 67", "#DEFINE kEND 78",
    "#DEFINE kNoKey 0",  "#DEFINE k0 48",     "#DEFINE k1 49",     "#DEFINE k2 50",
    "#DEFINE k3 51",     "#DEFINE k4 52",     "#DEFINE k5 53",     "#DEFINE k6 54",
    "#DEFINE k7 55",     "#DEFINE k8 56",     "#DEFINE k9 57",
    "#DEFINE StatusBlink  24", "#DEFINE FaultBlink   25", "#DEFINE StatusOn     26",
    "#DEFINE StatusOff    27", "#DEFINE FaultOn      28", "#DEFINE FaultOff     29",
    "#DEFINE BackLightOn  30", "#DEFINE BackLightOff 31",
};

// The text displays' screens on the icon workspace: the work area lies in the
// grey frame, icons keep a negative left and are not held below a settings
// strip, and a stored negative top is raised to 0 when the icons are made.
IconWorkspaceSettings workspaceSettings(const DisplayFamily& f) {
  IconWorkspaceSettings s;
  s.ClipboardTag = f.ClipboardTag;
  // The picture name is "imgScreen" followed by the tag word from its fourth character on, so
  // `TagWord` must be at least three characters long.
  s.IconPicture = std::string("imgScreen") + (f.TagWord + 3);
  s.IconWidth = f.IconWidth;
  s.IconHeight = f.IconHeight;
  s.Container = "BorderPic";
  s.SettingsStripRule = false;
  s.ScrollLayout = true;
  s.RaiseNegativeLeftOnAdd = false;
  s.RaiseNegativeTopOnLoad = true;
  return s;
}

}  // namespace

frmObjTextDisplay::frmObjTextDisplay(ModuleKind kind, DisplayKind display)
    : ModuleWindow(kind),
      ScreenIconWorkspace<clsScreen>(*this, workspaceSettings(DisplayFamily::Of(display))),
      family_(&DisplayFamily::Of(display)) {
  // These hooks let the icon workspace make a screen of this family, open a screen's editor and
  // prune the editor list when editors close.
  NewItem = [this] { return newScreen(); };
  OpenEditor = [this](clsScreen& r, Control& label) { editors_.Open(r, &label); };
  EditorsClosed = [this] { editors_.Prune(); };
  Caption = family_->Caption;
  Width = 9600;
  Height = 7200;
  Node = family_->DefaultNode;
  buildControls();
  registerHandlers();
  // `current_` is never null: section lines read before any "Begin Screen" land in this spare
  // record rather than in a real screen.
  loose_ = newScreen();
  current_ = loose_.get();
}

// The editors go before the screens (member order); each detaches itself.
frmObjTextDisplay::~frmObjTextDisplay() = default;

std::unique_ptr<clsScreen> frmObjTextDisplay::newScreen() const {
  switch (family_->Kind) {
    case DisplayKind::QMX65: return std::make_unique<clsQMX65>();
    case DisplayKind::QMX66: return std::make_unique<clsQMX66>();
    case DisplayKind::QMX60: break;
  }
  return std::make_unique<clsQMX60>();
}

void frmObjTextDisplay::buildControls() {
  using K = ControlKind;
  Control& border = Add(K::PictureBox, "BorderPic");
  border.BackColor = 0x808080;
  // The border fills the window less its frame (120 twips) and title bar (450 twips): 9600 x 7200
  // gives 9480 x 6750.
  border.Width = Width - 120;
  border.Height = Height - 450;
  BuildWorkspaceControls();

  // The node box sits at the work area's top left; it scrolls with it.
  Control& frame = Add(K::Frame, "Frame1");
  frame.Container = "WorkArea";
  frame.Caption = "Mac ID";
  frame.Width = 1695;
  frame.Height = 615;
  // Families without a node box still build `txtNode`; only its frame is hidden.
  frame.Visible = family_->NodeBox;
  Control& node = Add(K::NumEdit, "txtNode");
  node.Container = "Frame1";
  node.Left = 120;
  node.Top = 240;
  node.Width = 1455;
  node.Height = 285;
  node.Min = 0;
  node.Max = 255;
  node.Increment = 1;

}

void frmObjTextDisplay::registerHandlers() {
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  RegisterWorkspaceHandlers();
  On("txtNode_ValueChanged", [this](EventArgs&) { txtNode_ValueChanged(); });
}

// ---- Init, the project file ------------------------------------------------------

void frmObjTextDisplay::Init() {
  // Unloading first closes the editors and drops the icons of the previous load.
  if (loaded_) Form_Unload();
  editors_.CloseAll();
  ClearItems();
  Node = family_->DefaultNode;
  // Setting the window's Tag loads it, hidden.
  Tag = family_->TagWord;
  Form_Load();
}

std::string frmObjTextDisplay::Data_Save() {
  std::string s;
  // Each call appends one CR LF-terminated line to the section.
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line(std::string("Begin ") + family_->Section);
  line("");
  line("   .MyName  = " + MyName);
  // Written only for families with a node box, matching the check in `Data_Load`.
  if (family_->NodeBox) line("   .Node     = " + TextConv::IntToText(Node));
  line("   .MyTop   = " + TextConv::SingleToText(MyTop));
  line("   .MyLeft  = " + TextConv::SingleToText(MyLeft));
  line("");
  for (int i = 0; i < ScreenCount(); ++i) {
    // The screen writes its own nested block; an empty line separates consecutive blocks.
    s += Screen(i).Data_Save();
    line("");
  }
  line(std::string("End ") + family_->Section);
  return s;
}

void frmObjTextDisplay::Data_Load(clsLine& Line) {
  // The new screen has no key until the icons are made; every following line goes to it until the
  // next "Begin Screen".
  if (Line.word(0) == "Begin" && Line.word(1) == "Screen") {
    current_ = &AppendUnkeyed();
    return;
  }
  const std::string& key = Line.LeftStr();
  // A line that `ReadNameAndPlace` takes is not passed on to any screen.
  if (ReadNameAndPlace(Line)) return;
  if (key == ".Node" && family_->NodeBox) {
    // The node is the third word of the module's block.
    Node = SectionValue::Word(Line);
    return;
  }
  // Any other line, including the screens' own End lines, goes to the current record; before the
  // first screen that is `loose_`.
  current_->Data_Load(Line);
}

// ---- the make --------------------------------------------------------------------

void frmObjTextDisplay::DeclaredNames(DeclaredNameList& names) {
  // The display's words are declared under its kind word, so its own name
  // is none of the names it declares; each screen is a constant.
  const std::string module = "The " + std::string(family_->Caption) + " display";
  for (int i = 0; i < ScreenCount(); ++i) {
    clsScreen& r = Screen(i);
    // Picking the entry in a name report opens the screen's editor and selects its name.
    names.push_back({module, "screen " + std::to_string(i + 1) + " name", r.MyName, false, [this, &r] {
                       if (frmScreenSetup* editor = OpenEditorFor(r)) editor->HighLightName();
                     }});
  }
}

std::string frmObjTextDisplay::makeRefusal() {
  for (int i = 0; i < ScreenCount(); ++i) {
    // The first screen with a fault decides the refusal; later screens are not checked.
    const std::string fault = Screen(i).PositionFault(family_->Caption);
    if (!fault.empty()) return fault;
  }
  return "";
}

void frmObjTextDisplay::CompileData(MakeContext& ctx) {
  MemImage& Mem = ctx.Mem;
  std::string& Hdr = ctx.Hdr;
  if (const std::string refusal = makeRefusal(); !refusal.empty()) {
    Mem.Fail(refusal);
    return;
  }
  // The node word keeps its low 16 bits, and so does the window's node.
  int32_t node = Node;
  Word_To_Chars(node);
  Node = node;
  // `S` is the block's start address; a negative value ends the make for this module.
  const int32_t S = Begin_Module_Block(Mem, family_->TypeWord, Node);
  if (S < 0) return;
  // The display's runtime words are reserved as zeros after the block's first two words.
  for (int k = 0; k < family_->RuntimeWords; ++k) Mem.AppendWord(0);
  // For example, S = 100 with 10 runtime words checks address 112, the block's last runtime word.
  if (!Mem.Check_Address(S + 2 + family_->RuntimeWords, std::string("the ") + family_->Caption + "'s words"))
    return;

  auto decl = [&Hdr](const std::string& text, int32_t address) {
    // Each declaration is the text followed by the address as four hex digits.
    Hdr += text + To_Hex4(address) + kCrLf;
  };
  const std::string prefix = std::string("Unsigned Int ") + family_->DeclPrefix;
  // Status is at S+3 and Screen at S+4. Variables follow at S+5 onward: with 8 variables, V8 is at
  // S+12, Key at S+13 and Cmd at S+14.
  decl(prefix + "Status @", S + 3);
  decl(prefix + "Screen @", S + 4);
  const int variables = family_->Vars;
  for (int n = 1; n <= variables; ++n) {
    std::string name = "V" + std::to_string(n);
    // Pads a one-digit name to three characters ("V1 ") so the @ signs line up with V10 and above.
    if (family_->PaddedVariableNames) name.resize(3, ' ');
    decl(prefix + name + " @", S + 4 + n);
  }
  if (family_->KeyConstants) {
    decl(prefix + "Key @", S + 5 + variables);
    decl(prefix + "Cmd @", S + 6 + variables);
    for (const char* line : kKeyConstants) Hdr += std::string(line) + kCrLf;
  }

  for (int i = 0; i < ScreenCount(); ++i) {
    clsScreen& r = Screen(i);
    // A screen's constant is the address where its compiled record starts, the next free word.
    const int32_t at = Mem.NextWord();
    if (!Mem.Check_Address(at, "the screen " + r.MyName)) return;
    Hdr += "#DEFINE " + r.MyName + " " + std::to_string(at) + kCrLf;
    Mem += r.Static_Mem();
  }
}

bool frmObjTextDisplay::DupeNameCheck() {
  for (int i = 0; i < ScreenCount(); ++i) {
    clsScreen& r = Screen(i);
    // The first duplicate stops the check; its editor opens with the name selected and true
    // reports the failure.
    if (!Check_Dupe_Name(r.MyName)) continue;
    if (frmScreenSetup* editor = OpenEditorFor(r)) editor->HighLightName();
    return true;
  }
  return false;
}

// ---- printing ------------------------------------------------------------------

std::string frmObjTextDisplay::PrintName() { return family_->PrintPrefix + MyName + ", Data"; }

void frmObjTextDisplay::Data_Print() {
  // Nothing prints when the print job does not start.
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void frmObjTextDisplay::Print_Data_Sheet(PrinterSurface& Printer) {
  std::vector<std::string> listings;
  for (int i = 0; i < ScreenCount(); ++i) listings.push_back(Screen(i).Data_Print());
  PrintScreenDataSheet(Printer, SheetHeading(ProgramNameOf(Doc()), family_->SheetLabel), Node, listings);
}

// ---- the window ------------------------------------------------------------------

void frmObjTextDisplay::Show(bool modal) {
  // The first showing after `Init` or an unload builds the icons again.
  if (!loaded_) Form_Load();
  Form::Show(modal);
}

void frmObjTextDisplay::Form_Load() {
  loaded_ = true;
  editors_.Prune();
  // The screens keep their order; their icons and keys are numbered afresh.
  Load_Icons();
  // `filling_` keeps the value change raised by `SetValue` from writing the rounded box value back
  // into `Node`.
  filling_ = true;
  Ctl("txtNode").SetValue(Node);
  filling_ = false;
  // A fresh spare record, so lines read later never reach a real screen by way of a stale
  // `current_`.
  loose_ = newScreen();
  current_ = loose_.get();
  MyName = family_->DefaultName;
  Tag = family_->TagWord;
  NotifyChanged();
}

void frmObjTextDisplay::Form_Unload() {
  Unload_Editors();
  RemoveIcons();
  loaded_ = false;
}

void frmObjTextDisplay::Form_Resize(int ScaleWidth, int ScaleHeight) { Resize(ScaleWidth, ScaleHeight); }

frmScreenSetup* frmObjTextDisplay::OpenEditorFor(clsScreen& screen) {
  // The editor is read back from the screen's `FormPointer`, which the opened editor sets.
  return OpenItemEditor(screen) ? screen.FormPointer : nullptr;
}

void frmObjTextDisplay::txtNode_ValueChanged() {
  if (filling_) return;
  // The box holds a double; it is rounded to the nearest integer.
  Node = TextConv::RoundToInt32(Ctl("txtNode").Value());
}

}  // namespace qmx
