#include "modules/textdisplays/frmObjTextDisplay.h"

#include <cmath>
#include <stdexcept>

#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/TextConv.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "modules/textdisplays/clsQMX60.h"
#include "modules/textdisplays/clsQMX65.h"
#include "modules/textdisplays/clsQMX66.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "project/MakeContext.h"
#include "project/Project.h"

namespace qmx {

namespace {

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

float readSingle(const clsLine& line) {
  double v = 0;
  if (!TextConv::TryParseNumber(line.RightStr(), v) || !std::isfinite(static_cast<float>(v)))
    throw std::runtime_error("\"" + line.LeftStr() + "\" needs a number, not \"" + line.RightStr() +
                             "\"");
  return static_cast<float>(v);
}

// Prints text line by line (a CR LF ends a line), each at the left, starting
// a new page where a line would run past the bottom.
void printLines(PrinterSurface& printer, const std::string& text) {
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(kCrLf, from);
    const std::string line = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (printer.CurrentY + printer.TextHeight(line) > printer.ScaleHeight()) {
      printer.NewPage();
      printer.CurrentX = 0;
      printer.CurrentY = 0;
    }
    printer.Print(line);
    if (at == std::string::npos) break;
    from = at + 2;
  }
}

}  // namespace

frmObjTextDisplay::frmObjTextDisplay(ModuleKind kind, DisplayKind display)
    : ModuleWindow(kind), family_(&DisplayFamily::Of(display)) {
  Caption = family_->Caption;
  Width = 9600;
  Height = 7200;
  Node = family_->DefaultNode;
  buildControls();
  registerHandlers();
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
  border.Width = Width - 120;
  border.Height = Height - 450;
  Control& work = Add(K::Custom, "WorkArea");
  work.Container = "BorderPic";
  work.Width = kWorkWidth;
  work.Height = kWorkHeight;
  Control& v = Add(K::ScrollBar, "VScroll");
  v.Vertical = true;
  v.Visible = false;
  Add(K::ScrollBar, "HScroll").Visible = false;

  // The node box sits at the work area's top left; it scrolls with it.
  Control& frame = Add(K::Frame, "Frame1");
  frame.Container = "WorkArea";
  frame.Caption = "Mac ID";
  frame.Width = 1695;
  frame.Height = 615;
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

  // The templates of the screen icons and their name labels.
  Control& icon = Add(K::Image, "IconObj", 0);
  icon.Container = "WorkArea";
  icon.Visible = false;
  icon.Width = family_->IconWidth;
  icon.Height = family_->IconHeight;
  icon.Picture = std::string("imgScreen") + (family_->TagWord + 3);
  Control& label = Add(K::Label, "IconLbl", 0);
  label.Container = "WorkArea";
  label.Visible = false;
  label.Caption = "Label1";
  label.FontName = "Arial";
  label.FontSize = 9.75;

  Add(K::MenuItem, "mnuIconRightClick").Caption = "Icon Right Click";
  Ctl("mnuIconRightClick").Visible = false;
  for (auto [name, caption] : {std::pair{"mnuCopyScreen", "Copy"}, {"mnuDeleteIcon", "Delete"}}) {
    Control& m = Add(K::MenuItem, name);
    m.Caption = caption;
    m.Container = "mnuIconRightClick";
  }
  Add(K::MenuItem, "mnuRightClick").Caption = "Right Click";
  Ctl("mnuRightClick").Visible = false;
  for (auto [name, caption] :
       {std::pair{"mnuAddScreen", "Add Screen"}, {"mnuDash", "-"}, {"mnuPasteScreen", "Paste Screen"}}) {
    Control& m = Add(K::MenuItem, name);
    m.Caption = caption;
    m.Container = "mnuRightClick";
  }
}

void frmObjTextDisplay::registerHandlers() {
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("Form_Resize", [this](EventArgs& e) {
    Form_Resize(static_cast<int>(e.X), static_cast<int>(e.Y));
  });
  for (const char* h : {"VScroll_Change", "VScroll_Scroll"})
    On(h, [this](EventArgs&) { VScroll_Work_Area(*this); });
  for (const char* h : {"HScroll_Change", "HScroll_Scroll"})
    On(h, [this](EventArgs&) { HScroll_Work_Area(*this); });
  On("WorkArea_MouseUp", [this](EventArgs& e) {
    WorkArea_MouseUp(e.Button, static_cast<float>(e.X), static_cast<float>(e.Y));
  });
  On("IconObj_MouseDown", [this](EventArgs& e) {
    IconObj_MouseDown(static_cast<int16_t>(e.Index), e.Button, static_cast<float>(e.X),
                      static_cast<float>(e.Y));
  });
  On("IconObj_MouseMove", [this](EventArgs& e) {
    IconObj_MouseMove(static_cast<int16_t>(e.Index), e.Button, static_cast<float>(e.X),
                      static_cast<float>(e.Y));
  });
  On("IconObj_MouseUp", [this](EventArgs& e) {
    IconObj_MouseUp(static_cast<int16_t>(e.Index), e.Button, static_cast<float>(e.X),
                    static_cast<float>(e.Y));
  });
  On("IconObj_DblClick", [this](EventArgs& e) { Open_Screen_Editor(static_cast<int16_t>(e.Index)); });
  On("IconLbl_Change", [this](EventArgs& e) { Center_Icon_Label(static_cast<int16_t>(e.Index)); });
  On("mnuAddScreen_Click", [this](EventArgs&) { mnuAddScreen_Click(); });
  On("mnuPasteScreen_Click", [this](EventArgs&) { mnuPasteScreen_Click(); });
  On("mnuCopyScreen_Click", [this](EventArgs&) { mnuCopyScreen_Click(); });
  On("mnuDeleteIcon_Click", [this](EventArgs&) { mnuDeleteIcon_Click(); });
  On("txtNode_ValueChanged", [this](EventArgs&) { txtNode_ValueChanged(); });
}

clsScreen* frmObjTextDisplay::ScreenByKey(const std::string& key) {
  if (key.empty()) return nullptr;
  for (auto& e : screens_)
    if (e.Key == key) return e.Screen.get();
  return nullptr;
}

// ---- Init, the project file ------------------------------------------------------

void frmObjTextDisplay::Init() {
  if (loaded_) Form_Unload();
  editors_.CloseAll();
  screens_.clear();
  Node = family_->DefaultNode;
  // Setting the window's Tag loads it, hidden.
  Tag = family_->TagWord;
  Form_Load();
}

std::string frmObjTextDisplay::Data_Save() {
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line(std::string("Begin ") + family_->Section);
  line("");
  line("   .MyName  = " + MyName);
  if (family_->NodeBox) line("   .Node     = " + TextConv::IntToText(Node));
  line("   .MyTop   = " + TextConv::SingleToText(MyTop));
  line("   .MyLeft  = " + TextConv::SingleToText(MyLeft));
  line("");
  for (const auto& e : screens_) {
    s += e.Screen->Data_Save();
    line("");
  }
  line(std::string("End ") + family_->Section);
  return s;
}

void frmObjTextDisplay::Data_Load(clsLine& Line) {
  if (Line.word(0) == "Begin" && Line.word(1) == "Screen") {
    screens_.push_back({"", newScreen()});
    current_ = screens_.back().Screen.get();
    return;
  }
  const std::string& key = Line.LeftStr();
  if (key == ".MyName") {
    MyName = Line.RightStr();
    return;
  }
  if (key == ".MyTop") {
    MyTop = readSingle(Line);
    return;
  }
  if (key == ".MyLeft") {
    MyLeft = readSingle(Line);
    return;
  }
  if (key == ".Node" && family_->NodeBox) {
    int32_t v = 0;
    if (!TextConv::TryTextToInt32(Line.RightStr(), v))
      throw std::runtime_error("\".Node\" needs a whole number, not \"" + Line.RightStr() + "\"");
    Node = v;
    return;
  }
  current_->Data_Load(Line);
}

// ---- the make --------------------------------------------------------------------

std::string frmObjTextDisplay::makeRefusal() {
  for (auto& e : screens_) {
    clsScreen& r = *e.Screen;
    std::string why;
    if (r.MyName.empty())
      why = "A screen of the " + std::string(family_->Caption) +
            " has no name. Name the screen, then make the project again.";
    else if (r.MyName.find(' ') != std::string::npos)
      why = "The screen name \"" + r.MyName + "\" of the " + family_->Caption +
            " holds spaces, which a name cannot hold. Remove them, then make the project again.";
    if (why.empty()) continue;
    if (frmScreenSetup* editor = OpenEditorFor(r)) editor->HighLightName();
    return why;
  }
  for (auto& e : screens_) {
    const std::string fault = e.Screen->PositionFault(family_->Caption);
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
  const int32_t S = Begin_Module_Block(Mem, family_->TypeWord, Node);
  if (S < 0) return;
  for (int k = 0; k < family_->RuntimeWords; ++k) Mem.AppendWord(0);
  if (!Mem.Check_Address(S + 2 + family_->RuntimeWords, std::string("the ") + family_->Caption + "'s words"))
    return;

  auto decl = [&Hdr](const std::string& text, int32_t address) {
    Hdr += text + To_Hex4(address) + kCrLf;
  };
  const std::string prefix = std::string("Unsigned Int ") + family_->DeclPrefix;
  decl(prefix + "Status @", S + 3);
  decl(prefix + "Screen @", S + 4);
  const int variables = family_->Vars;
  for (int n = 1; n <= variables; ++n) {
    std::string name = "V" + std::to_string(n);
    if (family_->PaddedVariableNames) name.resize(3, ' ');
    decl(prefix + name + " @", S + 4 + n);
  }
  if (family_->KeyConstants) {
    decl(prefix + "Key @", S + 5 + variables);
    decl(prefix + "Cmd @", S + 6 + variables);
    for (const char* line : kKeyConstants) Hdr += std::string(line) + kCrLf;
  }

  for (auto& e : screens_) {
    clsScreen& r = *e.Screen;
    const int32_t at = Mem.NextWord();
    if (!Mem.Check_Address(at, "the screen " + r.MyName)) return;
    Hdr += "#DEFINE " + r.MyName + " " + std::to_string(at) + kCrLf;
    Mem += r.Static_Mem();
  }
}

bool frmObjTextDisplay::DupeNameCheck() {
  for (auto& e : screens_) {
    clsScreen& r = *e.Screen;
    if (!Check_Dupe_Name(r.MyName)) continue;
    if (frmScreenSetup* editor = OpenEditorFor(r)) editor->HighLightName();
    return true;
  }
  return false;
}

// ---- printing ------------------------------------------------------------------

std::string frmObjTextDisplay::PrintName() { return family_->PrintPrefix + MyName + ", Data"; }

std::string frmObjTextDisplay::masterProgramName() const {
  // The master's data-sheet caption is its type prefix ("QMX710: "), its
  // program name and ", Data".
  const ModuleWindow* master = Doc().Master();
  if (!master) return "";
  std::string caption = const_cast<ModuleWindow*>(master)->PrintName();
  if (const std::size_t at = caption.find(": "); at != std::string::npos) caption.erase(0, at + 2);
  const std::string tail = ", Data";
  if (caption.size() >= tail.size() && caption.compare(caption.size() - tail.size(), tail.size(), tail) == 0)
    caption.resize(caption.size() - tail.size());
  return caption;
}

void frmObjTextDisplay::Data_Print() {
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void frmObjTextDisplay::Print_Data_Sheet(PrinterSurface& Printer) {
  Printer.Print("");
  Printer.SetScaleHeight(1100);
  Printer.SetScaleWidth(850);
  Printer.FontName = "Courier New";
  Printer.FontSize = 12;
  Printer.Print("");
  Printer.CurrentX = 0;
  Printer.CurrentY = 0;
  Printer.Print("Program Name: " + masterProgramName() + family_->SheetLabel);
  Printer.Print("");
  Printer.FontSize = 8;
  printLines(Printer, "Mac ID: " + TextConv::IntToText(Node) + kCrLf + kCrLf);
  for (const auto& e : screens_) printLines(Printer, e.Screen->Data_Print());
  Printer.EndDoc();
}

// ---- the window ------------------------------------------------------------------

void frmObjTextDisplay::Show(bool modal) {
  if (!loaded_) Form_Load();
  Form::Show(modal);
}

void frmObjTextDisplay::Form_Load() {
  loaded_ = true;
  editors_.Prune();
  NextIconIndex = 1;
  removeIcons();
  // The screens keep their order; their icons and keys are numbered afresh.
  for (auto& e : screens_) {
    if (e.Screen->Top < 0) e.Screen->Top = 0;
    buildIcon(e, NextIconIndex);
  }
  filling_ = true;
  Ctl("txtNode").SetValue(Node);
  filling_ = false;
  loose_ = newScreen();
  current_ = loose_.get();
  MyName = family_->DefaultName;
  Tag = family_->TagWord;
  NotifyChanged();
}

void frmObjTextDisplay::Form_Unload() {
  for (auto& e : screens_) e.Screen->UnloadForm();
  editors_.Prune();
  removeIcons();
  loaded_ = false;
}

void frmObjTextDisplay::removeIcons() {
  for (int i : ArrayIndexes("IconObj"))
    if (i > 0) Remove("IconObj", i);
  for (int i : ArrayIndexes("IconLbl"))
    if (i > 0) Remove("IconLbl", i);
}

void frmObjTextDisplay::buildIcon(ScreenEntry& entry, int16_t n) {
  clsScreen& r = *entry.Screen;
  const Control& tplIcon = Ctl("IconObj", 0);
  const Control& tplLabel = Ctl("IconLbl", 0);
  Control& icon = Add(ControlKind::Image, "IconObj", n);
  icon.Container = tplIcon.Container;
  icon.Picture = tplIcon.Picture;
  icon.Width = tplIcon.Width;
  icon.Height = tplIcon.Height;
  Control& label = Add(ControlKind::Label, "IconLbl", n);
  label.Container = tplLabel.Container;
  label.FontName = tplLabel.FontName;
  label.FontSize = tplLabel.FontSize;
  r.IconIndex = n;
  icon.Top = static_cast<int>(std::lround(r.Top));
  icon.Left = static_cast<int>(std::lround(r.Left));
  label.Caption = r.MyName;
  Center_Icon_Label(n);
  entry.Key = iconKey(n);
  ++NextIconIndex;
}

void frmObjTextDisplay::Center_Icon_Label(int16_t Index) {
  Control* label = Find("IconLbl", Index);
  const Control* icon = Find("IconObj", Index);
  if (!label || !icon) return;
  // The label sizes itself to its caption.
  Platform& p = platform();
  label->Width = static_cast<int>(std::ceil(p.TextWidthTwips(label->Caption, label->FontName, label->FontSize, false)));
  label->Height = static_cast<int>(std::ceil(p.TextHeightTwips(label->FontName, label->FontSize)));
  label->Left = icon->Left + icon->Width / 2 - label->Width / 2;
  label->Top = icon->Top + icon->Height + 30;
}

void frmObjTextDisplay::Form_Resize(int ScaleWidth, int ScaleHeight) {
  Set_Scroll_Bars(*this, ScaleWidth, ScaleHeight);
  // The bars' values stay within their new ranges.
  for (const char* bar : {"VScroll", "HScroll"}) {
    Control& b = Ctl(bar);
    const double max = b.Max < 0 ? 0 : b.Max;
    if (b.Value() > max) b.SetValue(max);
    if (!b.Visible && b.Value() != 0) b.SetValue(0);
  }
  VScroll_Work_Area(*this);
  HScroll_Work_Area(*this);
}

int16_t frmObjTextDisplay::IconOf(const clsScreen& screen) const {
  for (const auto& e : screens_) {
    if (e.Screen.get() != &screen || e.Key.empty()) continue;
    const int16_t n = static_cast<int16_t>(std::stoi(e.Key.substr(3)));
    return Has("IconObj", n) ? n : -1;
  }
  return -1;
}

void frmObjTextDisplay::Open_Screen_Editor(int16_t Index) {
  if (Index <= 0 || !Has("IconObj", Index)) return;
  clsScreen* r = ScreenByKey(iconKey(Index));
  if (!r) return;
  editors_.Open(*r, &Ctl("IconLbl", Index));
}

frmScreenSetup* frmObjTextDisplay::OpenEditorFor(clsScreen& screen) {
  bool ours = false;
  for (const auto& e : screens_) ours = ours || e.Screen.get() == &screen;
  if (!ours) return nullptr;
  Show(false);
  int16_t n = IconOf(screen);
  if (n < 0) {
    // The screen has no icon yet: the window is opened afresh, which makes
    // one for every screen.
    Unload(1);
    Show(false);
    n = IconOf(screen);
  }
  if (n < 0) return nullptr;
  Open_Screen_Editor(n);
  return screen.FormPointer;
}

// ---- the work area ---------------------------------------------------------------

void frmObjTextDisplay::WorkArea_MouseUp(int Button, float X, float Y) {
  ClickX = X;
  ClickY = Y;
  if (Button != 2) return;
  const bool paste = !Get_Clipboard_Data(family_->ClipboardTag).empty();
  Ctl("mnuPasteScreen").Visible = paste;
  Ctl("mnuDash").Visible = paste;
  platform().PopupMenu(*this, "mnuRightClick");
}

void frmObjTextDisplay::IconObj_MouseDown(int16_t Index, int Button, float X, float Y) {
  (void)Button;
  DragIcon = Index;
  GrabX = X;
  GrabY = Y;
  Dragging = true;
}

void frmObjTextDisplay::IconObj_MouseMove(int16_t Index, int Button, float X, float Y) {
  (void)Button;
  if (Index != DragIcon || !Dragging) return;
  Control* icon = Find("IconObj", Index);
  if (!icon) return;
  auto snap = [](double v) { return std::floor(v / kGrid) * kGrid; };
  double top = snap(icon->Top + Y - GrabY);
  double left = snap(icon->Left + X - GrabX);
  if (top < 0) top = 0;
  if (top > kWorkHeight - icon->Height) top = kWorkHeight - icon->Height;
  if (left < 0) left = 0;
  if (left > kWorkWidth - icon->Width) left = kWorkWidth - icon->Width;
  icon->Top = static_cast<int>(top);
  icon->Left = static_cast<int>(left);
  Center_Icon_Label(Index);
  if (clsScreen* r = ScreenByKey(iconKey(Index))) {
    r->Top = static_cast<float>(top);
    r->Left = static_cast<float>(left);
  }
  NotifyChanged();
}

void frmObjTextDisplay::IconObj_MouseUp(int16_t Index, int Button, float X, float Y) {
  (void)X;
  (void)Y;
  DragIcon = -1;
  if (Button == 2) {
    SelectedIcon = Index;
    platform().PopupMenu(*this, "mnuIconRightClick");
  }
  Dragging = false;
}

void frmObjTextDisplay::mnuAddScreen_Click() {
  const Control& tpl = Ctl("IconObj", 0);
  ScreenEntry e{"", newScreen()};
  clsScreen& r = *e.Screen;
  r.Top = ClickY - tpl.Height / 2.0f;
  r.Left = ClickX - tpl.Width / 2.0f;
  r.MyName = "Screen" + std::to_string(NextIconIndex);
  r.IconIndex = NextIconIndex;
  if (r.Top < 0) r.Top = 0;
  screens_.push_back(std::move(e));
  buildIcon(screens_.back(), NextIconIndex);
  NotifyChanged();
}

void frmObjTextDisplay::mnuPasteScreen_Click() {
  const std::string text = Get_Clipboard_Data(family_->ClipboardTag);
  if (text.empty()) return;
  ScreenEntry e{"", newScreen()};
  clsScreen& r = *e.Screen;
  clsFile lines;
  lines.SetFile(text);
  bool begun = false, ended = false;
  try {
    while (!lines.Eof()) {
      clsLine& line = lines.GetLine();
      if (line.word(0) == "Begin" && line.word(1) == "Screen") begun = true;
      if (line.word(0) == "End" && line.word(1) == "Screen") ended = true;
      r.Data_Load(line);
    }
    if (!begun || !ended) throw std::runtime_error("it does not hold a whole screen block");
  } catch (const std::exception& ex) {
    // Nothing of a malformed record is pasted.
    platform().MsgBox("The clipboard does not hold a screen that can be pasted: " +
                          std::string(ex.what()) + ".",
                      MsgButtons::OK);
    return;
  }
  r.Top = ClickY < 0 ? 0 : ClickY;
  r.Left = ClickX < 0 ? 0 : ClickX;
  r.IconIndex = NextIconIndex;
  screens_.push_back(std::move(e));
  buildIcon(screens_.back(), NextIconIndex);
  NotifyChanged();
}

void frmObjTextDisplay::mnuCopyScreen_Click() {
  clsScreen* r = ScreenByKey(iconKey(SelectedIcon));
  if (!r) return;
  r->UnloadForm();
  editors_.Prune();
  Put_Clipboard_Data(family_->ClipboardTag, r->Data_Save());
}

void frmObjTextDisplay::mnuDeleteIcon_Click() {
  const std::string key = iconKey(SelectedIcon);
  clsScreen* r = ScreenByKey(key);
  if (!r) return;
  r->UnloadForm();
  editors_.Prune();
  for (auto it = screens_.begin(); it != screens_.end(); ++it)
    if (it->Key == key) {
      screens_.erase(it);
      break;
    }
  Remove("IconObj", SelectedIcon);
  Remove("IconLbl", SelectedIcon);
  NotifyChanged();
}

void frmObjTextDisplay::txtNode_ValueChanged() {
  if (filling_) return;
  Node = TextConv::RoundToInt32(Ctl("txtNode").Value());
}

}  // namespace qmx
