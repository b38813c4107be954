/*
 * The module window of the RS232 display that shows scripted screens. It builds the work area and
 * its settings strip, writes and reads the project section, compiles the module's block and
 * declarations, checks names and prints. The screens live in the ScreenIconWorkspace base.
 * Data_Load sends the lines between a nested "Begin Screen" and "End" to current_, the screen it
 * appended last. Script editors are owned by editors_ and linked back through each screen's
 * FormPointer, and prune drops the closed ones. loaded_ records whether Form_Load has run, so Show
 * loads first and Init unloads. filling_ keeps the check box handlers quiet while the code sets
 * the boxes itself.
 */
#include "modules/graphicdisplays/frmObjQMX64.h"

#include <algorithm>
#include <vector>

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
#include "image/ModuleBlock.h"
#include "project/MakeContext.h"
#include "project/Project.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";
constexpr int32_t kTypeWord = 64;
constexpr const char* kGraphicalCaption = "RS232 Connected Graphical Display";
constexpr const char* kPendantCaption = "RS232 Connected Pendant";

// The runtime words after the block's head, in order, with the suffix each
// is declared with after the module's name.
const char* const kWordsBefore[] = {".Status @", ".Screen @"};
// Ten words follow the 24 value words V1 to V24; with the two words before them they make the 36
// of kRuntimeWords.
const char* const kWordsAfter[] = {".Contrast @", ".BackLight @", ".Alarm @", ".Portrait @", ".Clear @",
                                   ".Xoffset @",  ".Yoffset @",   ".Key @",   ".Value @",    ".Setting @"};
// 2 + 24 + 10 = 36. CompileData appends this many zero words and declares exactly these 36
// addresses.
constexpr int kRuntimeWords = 36;

// The graphical display's screens on the icon workspace: the work area
// fills the window, the bars keep their places, and icons stay below the
// settings strip at the work area's top left.
IconWorkspaceSettings workspaceSettings() {
  IconWorkspaceSettings s;
  s.ClipboardTag = "QMX64Clipboard";
  s.IconPicture = "imgScreen60";
  s.IconWidth = 960;
  s.IconHeight = 675;
  s.Container = "";
  s.SettingsStripRule = true;
  s.ScrollLayout = false;
  s.RaiseNegativeLeftOnAdd = true;
  return s;
}

}  // namespace

frmObjQMX64::frmObjQMX64()
    : ModuleWindow(ModuleKind::GraphicalDisplay, "frmObjQMX64"),
      ScreenIconWorkspace<clsQMX64>(*this, workspaceSettings()) {
  // A double click on an icon reaches openEditor with that icon's label, which the editor keeps as
  // its LabelPointer.
  OpenEditor = [this](clsQMX64& r, Control& label) { openEditor(r, &label); };
  // When the workspace reports that editors have closed, their entries are dropped from editors_.
  EditorsClosed = [this] { prune(); };
  Caption = "QMX64";
  Width = 9600;
  Height = 7200;
  // The work area is far larger than the window: both bars always show,
  // along the right and bottom edges of the window's inside, which they
  // follow as the window is resized.
  Border = FormBorder::Sizable;
  buildControls();
  registerHandlers();
}

// The editors go before the screens (member order); each detaches itself.
frmObjQMX64::~frmObjQMX64() = default;

void frmObjQMX64::buildControls() {
  using K = ControlKind;
  BuildWorkspaceControls();
  // Before any resize, the inside is taken as the outer size less 120 and 450 twips. For 9600 x
  // 7200 that gives 9480 x 6750, so the vertical bar starts at 9225. Form_Resize later passes the
  // real inside.
  placeBars(Width - 120, Height - 450);

  // The settings strip at the work area's top left; it scrolls with it.
  auto onWork = [this](K kind, const char* name, int left, int top, int width, int height) -> Control& {
    Control& c = Add(kind, name);
    // Placed on the work area rather than the window, so the strip scrolls with the icons.
    c.Container = "WorkArea";
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    return c;
  };
  onWork(K::Label, "lblName", 120, 150, 600, 255).Caption = "Name:";
  onWork(K::NameBox, "txtName", 720, 105, 2400, 315).MaxLength = kNameLength;
  // Its caption is set by Form_Load and by the two check box handlers.
  onWork(K::Label, "Label1", 3360, 150, 4800, 255).Caption = "";
  Control& c1 = onWork(K::CheckBox, "Check1", 3360, 450, 1800, 255);
  c1.Caption = "Pendant";
  // Both kind boxes stay hidden, but they still follow and set DisplayType. Check2 starts on to
  // match the default DisplayType 1.
  c1.Visible = false;
  Control& c2 = onWork(K::CheckBox, "Check2", 5280, 450, 2400, 255);
  c2.Caption = "Graphical Display";
  c2.Visible = false;
  c2.SetValue(1);
}

void frmObjQMX64::placeBars(int clientWidth, int clientHeight) {
  const int bar = 255;
  Control& v = Ctl("VScroll");
  v.Left = clientWidth - bar;
  v.Top = 0;
  v.Width = bar;
  // The bar lengths are clamped at 0, so a very small window gives no negative size.
  v.Height = std::max(0, clientHeight - bar);
  // Max is the part of the work area that does not fit, in steps of 15 twips.
  v.Max = (IconWorkspace::kWorkHeight - v.Height) / 15;
  v.Visible = true;
  Control& h = Ctl("HScroll");
  h.Left = 0;
  h.Top = clientHeight - bar;
  h.Width = std::max(0, clientWidth - bar);
  h.Height = bar;
  h.Max = (IconWorkspace::kWorkWidth - h.Width) / 15;
  h.Visible = true;
  // When a resize lowers Max, a bar's current position is pulled back to it. A negative Max, where
  // the work area fits, sets the position to 0.
  for (Control* b : {&v, &h})
    if (b->Value() > b->Max) b->SetValue(std::max(0.0, b->Max));
}

void frmObjQMX64::registerHandlers() {
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  // The inside's scale units times 15 give the same twips that the constructor passes.
  On("Form_Resize", [this](EventArgs&) { placeBars(ScaleWidth() * 15, ScaleHeight() * 15); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  RegisterWorkspaceHandlers();
  On("Check1_Click", [this](EventArgs&) { Check1_Click(); });
  On("Check2_Click", [this](EventArgs&) { Check2_Click(); });
  On("txtName_Change", [this](EventArgs&) { txtName_Change(); });
  On("txtName_GotFocus", [this](EventArgs&) {
    Control& c = Ctl("txtName");
    c.SelStart = 0;
    c.SelLength = static_cast<int>(c.Text().size());
  });
  auto validate = [this](EventArgs&) {
    Control& c = Ctl("txtName");
    // Spaces are taken out on validation and again on losing focus, so a name never keeps them
    // once its box is left.
    if (c.Text().find(' ') != std::string::npos) c.SetText(Remove_Spaces(c.Text()));
  };
  On("txtName_Validate", validate);
  TrimWhenLeftElsewhere(*this, "txtName");
  On("txtName_LostFocus", validate);
}

// ---- Init, the project file ----------------------------------------------------------

void frmObjQMX64::Init() {
  // Unloading first closes the editors and removes the icons while their screens still exist.
  if (loaded_) Form_Unload();
  for (int i = 0; i < ScreenCount(); ++i) Screen(i).CloseEditor();
  // ClearItems drops every screen. prune then removes the editors that were closed for them.
  ClearItems();
  prune();
  // Reset so that a later load cannot send lines to a screen that has been dropped.
  current_ = nullptr;
  inScreen_ = false;
  Node = 64;
  MyName = "GraphicalDisplay";
  MyBus = 0;
  // The display kind is kept on the project document, not on the window.
  Doc().DisplayType = 1;
  Tag = "Count";
}

std::string frmObjQMX64::Data_Save() {
  // The in-memory MyBus is set to the value the section records.
  MyBus = 1;
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("Begin GraphicalDisplay");
  line("");
  line("   .MyName  = " + MyName);
  line("   .Node    = " + TextConv::IntToText(Node));
  line("   .MyTop   = " + TextConv::SingleToText(MyTop));
  line("   .MyLeft  = " + TextConv::SingleToText(MyLeft));
  line("   .MyBus   = 1");
  line("   .DisplayType   = " + TextConv::IntToText(Doc().DisplayType));
  line("");
  for (int i = 0; i < ScreenCount(); ++i) {
    // Each screen writes its own nested block, followed by a blank line.
    s += Screen(i).Data_Save();
    line("");
  }
  line("End GraphicalDisplay");
  return s;
}

void frmObjQMX64::Data_Load(clsLine& Line) {
  if (Line.word(0) == "Begin" && Line.word(1) == "Screen") {
    // Screens are appended without keys; Load_Icons numbers the keys when the window loads.
    current_ = &AppendUnkeyed();
    inScreen_ = true;
    return;
  }
  const std::string& key = Line.LeftStr();
  if (ReadNameAndPlace(Line)) {
    // the name and the icon's place
  } else if (key == ".MyBus") {
    MyBus = SectionValue::Single(Line);
  } else if (key == ".DisplayType") {
    const int16_t v = SectionValue::Int16(Line);
    // The display kind boxes follow: the graphical display for 1, else the pendant.
    Doc().DisplayType = v == 1 ? 1 : 0;
    // filling_ keeps Check1_Click and Check2_Click from rewriting DisplayType while the boxes are
    // set.
    filling_ = true;
    Ctl("Check2").SetValue(v == 1 ? 1 : 0);
    Ctl("Check1").SetValue(v == 1 ? 0 : 1);
    filling_ = false;
  } else if (key == ".Index") {
    // Accepted and read as a whole number; it has no effect.
    SectionValue::Int32(Line);
  } else if (key == ".Node") {
    // The node number is kept and saved, never compiled.
    Node = SectionValue::Int32(Line);
  } else if (Line.word(0) == "End") {
    // Any "End" line closes the open screen, the module's own "End" included.
    inScreen_ = false;
  } else if (inScreen_ && current_) {
    // A line outside any screen block, or one with no screen appended yet, is ignored.
    current_->Data_Load(Line);
  }
}

// ---- the make --------------------------------------------------------------------

void frmObjQMX64::CompileData(MakeContext& ctx) {
  MemImage& Mem = ctx.Mem;
  std::string& Hdr = ctx.Hdr;
  // A descriptor fault in any screen fails the make before anything is appended to the image.
  for (int i = 0; i < ScreenCount(); ++i)
    if (const std::string fault = Screen(i).DescriptorFault(); !fault.empty()) {
      Mem.Fail(fault);
      return;
    }
  // The head's node word is the DisplayType. A negative address means the block could not be
  // started, and nothing more is written.
  const int32_t a = Begin_Module_Block(Mem, kTypeWord, Doc().DisplayType);
  if (a < 0) return;
  for (int k = 0; k < kRuntimeWords; ++k) Mem.AppendWord(0);
  // The check covers the last runtime word, a + 38. For a = 100, Status is 103, Screen 104, V1 to
  // V24 105 to 128, and Setting 138.
  if (!Mem.Check_Address(a + 2 + kRuntimeWords, "the graphical display's words")) return;

  auto decl = [&](const std::string& suffix, int32_t address) {
    Hdr += "Unsigned Int " + MyName + suffix + To_Hex4(address) + kCrLf;
  };
  int32_t at = a + 3;
  for (const char* w : kWordsBefore) decl(w, at++);
  // V1 to V9 get one extra space before "@", so that their lines align with V10 to V24.
  for (int n = 1; n <= 24; ++n) decl(".V" + std::to_string(n) + (n < 10 ? "  @" : " @"), at++);
  for (const char* w : kWordsAfter) decl(w, at++);

  for (int i = 0; i < ScreenCount(); ++i) {
    clsQMX64& r = Screen(i);
    // Each screen's record starts at the next free word. That address, in decimal, is what the
    // screen's name is defined as.
    const int32_t start = Mem.NextWord();
    if (!Mem.Check_Address(start, "the screen " + r.MyName)) return;
    Hdr += "#DEFINE " + r.MyName + " " + std::to_string(start) + kCrLf;
    Mem += r.Static_Mem();
  }
}

void frmObjQMX64::showNameBox() {
  Show();
  HighLightText(Ctl("txtName"));
  NotifyChanged();
}

void frmObjQMX64::DeclaredNames(DeclaredNameList& names) {
  const std::string module = ModuleInMessages("graphical display", MyName);
  names.push_back({module, "module name", MyName, true, [this] { showNameBox(); }});
  for (int i = 0; i < ScreenCount(); ++i) {
    clsQMX64& r = Screen(i);
    // The callback keeps a reference to the screen, so the list must not outlive the screens it
    // names.
    names.push_back({module, "screen " + std::to_string(i + 1) + " name", r.MyName, false, [this, &r] {
                       if (frmQMX64Setup* editor = OpenEditorFor(r)) editor->HighLightName();
                     }});
  }
}

bool frmObjQMX64::DupeNameCheck() {
  // Every word of the display is declared under its name.
  if (Check_Dupe_Name(MyName)) {
    showNameBox();
    return true;
  }
  for (int i = 0; i < ScreenCount(); ++i) {
    clsQMX64& r = Screen(i);
    if (!Check_Dupe_Name(r.MyName)) continue;
    if (frmQMX64Setup* editor = OpenEditorFor(r)) editor->HighLightName();
    return true;
  }
  return false;
}

// ---- printing ----------------------------------------------------------------------

void frmObjQMX64::Data_Print() {
  // If no print job is started, nothing is printed.
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void frmObjQMX64::Print_Data_Sheet(PrinterSurface& Printer) {
  // The sheet opens with the node number as "Mac ID", followed by one block per screen in project
  // order.
  std::vector<std::string> prints = {"Mac ID: " + TextConv::IntToText(Node) + kCrLf + kCrLf};
  for (int i = 0; i < ScreenCount(); ++i) prints.push_back(Screen(i).Data_Print());
  PrintDataSheet(Printer, SheetHeading(ProgramNameOf(Doc()), "          GraphicalDisplay: "), prints);
}

void frmObjQMX64::Diagram_Print() {
  PrinterSurface* printer = platform().StartPrintJob(DiagramName());
  if (!printer) return;
  StartSheetPage(*printer, "Arial", 10);
  // The job is ended so that the blank page goes out with the print run.
  printer->EndDoc();
}

// ---- editors -------------------------------------------------------------------------

void frmObjQMX64::prune() {
  // Erase-remove: destroys every closed editor and keeps the open ones in their order.
  editors_.erase(std::remove_if(editors_.begin(), editors_.end(), [](const auto& e) { return e->IsClosed(); }),
                 editors_.end());
}

std::vector<frmQMX64Setup*> frmObjQMX64::OpenEditors() const {
  std::vector<frmQMX64Setup*> out;
  for (const auto& e : editors_)
    if (!e->IsClosed()) out.push_back(e.get());
  return out;
}

void frmObjQMX64::openEditor(clsQMX64& screen, Control* label) {
  // Each screen has at most one editor. Opening an open one again only brings it forward.
  if (frmQMX64Setup* open = screen.FormPointer; open && !open->IsClosed()) {
    open->BringToFront();
    return;
  }
  // Closed editors are pruned before a new one is added, so the list does not keep growing.
  prune();
  auto editor = std::make_unique<frmQMX64Setup>();
  editor->ClassPointer = &screen;
  editor->LabelPointer = label;
  editor->DocPointer = &Doc();
  // The screen's FormPointer is what later opens look up and what OpenEditorFor returns.
  screen.FormPointer = editor.get();
  editor->Caption = kEditorTitle;
  editors_.push_back(std::move(editor));
  editors_.back()->Show(false);
}

frmQMX64Setup* frmObjQMX64::OpenEditorFor(clsQMX64& screen) {
  // A screen from another window gives nullptr and opens nothing.
  if (!Owns(screen)) return nullptr;
  Show(false);
  int16_t n = IconOf(screen);
  if (n < 0) {
    // The screen has no icon yet: the window is opened afresh, which makes
    // one for every screen.
    Unload(1);
    // Unloading clears loaded_, so this Show runs Form_Load again and rebuilds every icon.
    Show(false);
    n = IconOf(screen);
  }
  // If the screen still has no icon, no editor is opened.
  if (n < 0) return nullptr;
  Open_Item(n);
  return screen.FormPointer;
}

void frmObjQMX64::mnuDeleteIcon_Click() {
  // The screen is found from the selected icon's key before the base class deletes that icon.
  if (clsQMX64* screen = ItemByKey(IconKey(SelectedIcon))) screen->CloseEditor();
  ScreenIconWorkspace<clsQMX64>::mnuDeleteIcon_Click();
}

// ---- the window ----------------------------------------------------------------------

void frmObjQMX64::Show(bool modal) {
  // The first Show of a load runs Form_Load; later calls only show the window.
  if (!loaded_) Form_Load();
  Form::Show(modal);
}

void frmObjQMX64::Form_Load() {
  loaded_ = true;
  prune();
  // The screens keep their order; their icons and keys are numbered afresh.
  Load_Icons();
  filling_ = true;
  const bool graphical = Doc().DisplayType == 1;
  Ctl("Check2").SetValue(graphical ? 1 : 0);
  Ctl("Check1").SetValue(graphical ? 0 : 1);
  filling_ = false;
  Ctl("Label1").SetCaption(kGraphicalCaption);
  Control& name = Ctl("txtName");
  // When the box already holds the name, the handler is called directly, so the caption is set in
  // both cases.
  if (name.Text() == MyName) txtName_Change();
  else name.SetText(MyName);
  NotifyChanged();
}

void frmObjQMX64::Form_Unload() {
  // No editor outlives its module window, and none asks to.
  for (int i = 0; i < ScreenCount(); ++i) Screen(i).CloseEditor();
  prune();
  RemoveIcons();
  loaded_ = false;
}

void frmObjQMX64::Check1_Click() {
  if (filling_) return;
  // The two boxes work as a pair: setting one sets the other to its opposite and switches
  // DisplayType and Label1's caption.
  const bool pendant = Ctl("Check1").Value() == 1;
  Doc().DisplayType = pendant ? 0 : 1;
  Ctl("Check2").SetValue(pendant ? 0 : 1);
  Ctl("Label1").SetCaption(pendant ? kPendantCaption : kGraphicalCaption);
}

void frmObjQMX64::Check2_Click() {
  if (filling_) return;
  const bool graphical = Ctl("Check2").Value() == 1;
  Doc().DisplayType = graphical ? 1 : 0;
  Ctl("Check1").SetValue(graphical ? 0 : 1);
  Ctl("Label1").SetCaption(graphical ? kGraphicalCaption : kPendantCaption);
}

void frmObjQMX64::txtName_Change() {
  MyName = Ctl("txtName").Text();
  Caption = std::string(kTitle) + ": " + MyName;
  // The description caption keeps its last name while the box is empty.
  if (!MyName.empty() && DescPointer) DescPointer->SetCaption(MyName);
}

}  // namespace qmx
