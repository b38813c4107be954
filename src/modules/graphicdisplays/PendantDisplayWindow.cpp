/*
 * Implements the window shared by the two display modules. The constructor wires the screen editor
 * opener and the load, unload and node handlers. Form_Load fills the icons, the node box and the
 * name box, and the name box's change keeps MyName, the window caption and the icon caption in
 * step. For the project file, the window writes a section head and each screen's block. For the
 * make, it appends the block's words, their declarations and the screens' records to a
 * MakeContext's memory image and header text. It also registers the module's and screens' names
 * for the duplicate check.
 */
#include "modules/graphicdisplays/PendantDisplayWindow.h"

#include <stdexcept>

#include "base/forms/ControlHelpers.h"
#include "base/forms/DataSheet.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "modules/graphicdisplays/DisplayControls.h"
#include "modules/textdisplays/ScreenDataSheet.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "project/MakeContext.h"
#include "project/Project.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

}  // namespace

PendantDisplayWindow::PendantDisplayWindow(ModuleKind kind, Texts texts, IconWorkspaceSettings settings)
    : ModuleWindow(kind), ScreenIconWorkspace<clsQMX60>(*this, std::move(settings)), text_(texts) {
  // A screen whose editor is still open is brought forward instead of getting a second editor.
  // Otherwise editors_ makes an editor tied to the screen and the clicked icon label, titles it
  // with this module's captions and shows it non-modal.
  OpenEditor = [this](clsQMX60& screen, Control& label) {
    if (frmScreenSetup* open = screen.FormPointer; open && !open->IsClosed()) {
      open->BringToFront();
      return;
    }
    frmScreenSetup& editor = editors_.Create(screen, &label);
    editor.Caption = text_.EditorCaption;
    editor.TestFrame().Caption = text_.FrameCaption;
    editor.Show(false);
  };
  EditorsClosed = [this] { editors_.Prune(); };
  // loaded_ makes loading run once, whether Show or the form's own load event comes first.
  On("Form_Load", [this](EventArgs&) {
    if (!loaded_) Form_Load();
  });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("txtNode_ValueChanged", [this](EventArgs&) { txtNode_ValueChanged(); });
}

// The editors (a member) go before the screens (a base); each detaches itself.
PendantDisplayWindow::~PendantDisplayWindow() = default;

Control& PendantDisplayWindow::AddAt(ControlKind kind, const std::string& name, int left, int top, int width,
                                     int height, const std::string& caption, const std::string& container) {
  // Places the control under its name alone, with index -1, inside container.
  return PlaceControl(*this, kind, name, -1, left, top, width, height, caption, container);
}

void PendantDisplayWindow::AddNameBox(int left, int top) {
  // The label sits 30 lower than the box, and the box 600 to its right. For example, left 120 and
  // top 60 put the label at (120, 90) and the box at (720, 60).
  AddAt(ControlKind::Label, "lblName", left, top + 30, 555, 255, "Name:");
  AddAt(ControlKind::NameBox, "txtName", left + 600, top, 1935, 285).MaxLength = kNameLength;
  NameBoxHandlers(*this, "txtName");
  On("txtName_Change", [this](EventArgs&) { txtName_Change(); });
}

// ---- the window -------------------------------------------------------------------

void PendantDisplayWindow::Show(bool modal) {
  if (!loaded_) Form_Load();
  ModuleWindow::Show(modal);
}

void PendantDisplayWindow::Form_Load() {
  loaded_ = true;
  editors_.Prune();
  Load_Icons();
  // While the node box is filled and LoadSettings runs, txtNode_ValueChanged returns early, so the
  // box's rounded value does not overwrite Node during loading.
  filling_ = true;
  Ctl("txtNode").SetValue(Node);
  LoadSettings();
  filling_ = false;
  // The name box's change sets the captions (also when its text stays).
  Ctl("txtName").SetText(MyName);
  txtName_Change();
  NotifyChanged();
}

void PendantDisplayWindow::Form_Unload() {
  Unload_Editors();
  RemoveIcons();
  loaded_ = false;
}

void PendantDisplayWindow::txtName_Change() {
  MyName = Ctl("txtName").Text();
  Caption = text_.Prefix + MyName;
  // An empty name leaves the icon's caption as it was, while the window caption still takes the
  // prefix alone, e.g. "QMX61: ".
  if (!MyName.empty() && DescPointer) DescPointer->SetCaption(MyName);
  NotifyChanged();
}

void PendantDisplayWindow::txtNode_ValueChanged() {
  if (filling_) return;
  // The box's value is rounded to a whole node number, e.g. 3.6 gives 4.
  Node = TextConv::RoundToInt32(Ctl("txtNode").Value());
}

frmScreenSetup* PendantDisplayWindow::OpenEditorFor(clsQMX60& screen) {
  // The screen's editor pointer is returned only when OpenItemEditor reports success.
  return OpenItemEditor(screen) ? screen.FormPointer : nullptr;
}

void PendantDisplayWindow::ForgetScreens() {
  // Unloading first closes the editors and removes the icons while the screens still exist.
  // current_ is cleared last so that it no longer points at a screen that ClearItems took out of
  // the list.
  if (loaded_) Form_Unload();
  editors_.CloseAll();
  ClearItems();
  current_ = nullptr;
}

// ---- the section --------------------------------------------------------------------

std::string PendantDisplayWindow::SectionHead(const std::string& bus) const {
  // Each line ends in CR LF. For a module named Pend on node 2, the value lines begin "   .MyName
  // = Pend" and "   .Node    = 2", and bus is written exactly as the caller passes it.
  std::string s = "Begin " + std::string(KindInfo(Kind).Section) + kCrLf + kCrLf;
  s += "   .MyName  = " + MyName + kCrLf;
  s += "   .Node    = " + TextConv::IntToText(Node) + kCrLf;
  s += "   .MyTop   = " + TextConv::SingleToText(MyTop) + kCrLf;
  s += "   .MyLeft  = " + TextConv::SingleToText(MyLeft) + kCrLf;
  s += "   .MyBus   = " + bus + kCrLf + kCrLf;
  return s;
}

std::string PendantDisplayWindow::ScreenBlocks() const {
  std::string s;
  // Each screen's Data_Save text comes in list order, followed by one CR LF.
  for (int i = 0; i < ItemCount(); ++i) s += ItemAt(i).Data_Save() + kCrLf;
  return s;
}

// ---- the make -----------------------------------------------------------------------

void PendantDisplayWindow::Declare(std::string& Hdr, const std::string& field, int32_t address) const {
  // field brings its own leading dot, padding and "@", so the name, field and four-digit hex
  // address run together. For example, Pend with ".Status @" gives "Unsigned Int Pend.Status @"
  // followed by the address.
  Hdr += "Unsigned Int " + MyName + field + To_Hex4(address) + kCrLf;
}

int32_t PendantDisplayWindow::AppendDisplayBlock(MakeContext& ctx, int32_t type, int32_t nodeWord) {
  MemImage& Mem = ctx.Mem;
  std::string& Hdr = ctx.Hdr;
  // The block's first three words come from Begin_Module_Block, so the loop below starts at word
  // 3. A negative result means the image refused the block.
  const int32_t a = Begin_Module_Block(Mem, type, nodeWord);
  if (a < 0) return -1;
  // Status, screen and the twelve variables start at 0; contrast and
  // backlight at half scale.
  for (int k = 3; k <= 16; ++k) Mem.AppendWord(0);
  // Words 17 and 18, contrast and backlight, both start at 2047.
  Mem.AppendWord(2047);
  Mem.AppendWord(2047);
  // Only the last word, a + 18, is checked. A block at 200, for example, must reach word 218
  // inside the image before anything is declared.
  if (!Mem.Check_Address(a + 18, "the " + std::string(KindInfo(Kind).TypeWord) + " " + MyName + "'s words"))
    return -1;
  Declare(Hdr, ".Status @", a + 3);
  Declare(Hdr, ".Screen @", a + 4);
  // V1 to V12 sit at a + 5 to a + 16. One-digit numbers get an extra space so the "@" columns line
  // up, as in ".V9  @" and ".V10 @".
  for (int n = 1; n <= 12; ++n) Declare(Hdr, ".V" + std::to_string(n) + (n < 10 ? "  @" : " @"), a + 4 + n);
  Declare(Hdr, ".Contrast @", a + 17);
  Declare(Hdr, ".BackLight @", a + 18);
  return a;
}

void PendantDisplayWindow::ShowNameBox() {
  // The window comes forward with its name selected.
  Unload(1);
  Show(false);
  HighLightText(Ctl("txtName"));
  NotifyChanged();
}

void PendantDisplayWindow::DeclaredNames(DeclaredNameList& names) {
  const std::string module = ModuleInMessages(KindInfo(Kind).TypeWord, MyName);
  // The module's entry is flagged true and each screen's false, and each entry's action reopens
  // the place where that name is edited. The screen actions keep a reference to their screen, so
  // the list must not lose it while the names are in use.
  names.push_back({module, "module name", MyName, true, [this] { ShowNameBox(); }});
  for (int i = 0; i < ItemCount(); ++i) {
    clsQMX60& r = ItemAt(i);
    names.push_back({module, "screen " + std::to_string(i + 1) + " name", r.MyName, false, [this, &r] {
                       if (frmScreenSetup* editor = OpenEditorFor(r)) editor->HighLightName();
                     }});
  }
}

bool PendantDisplayWindow::CheckModuleAndScreenNames() {
  // The module name is checked before any screen, and the search stops at the first clash, so
  // names after it are not checked in this pass.
  if (Check_Dupe_Name(MyName)) {
    ShowNameBox();
    return true;
  }
  // The screens are declared as constants: their names take part too.
  for (int i = 0; i < ItemCount(); ++i) {
    clsQMX60& r = ItemAt(i);
    if (!Check_Dupe_Name(r.MyName)) continue;
    if (frmScreenSetup* editor = OpenEditorFor(r)) editor->HighLightName();
    return true;
  }
  return false;
}

void PendantDisplayWindow::AppendScreens(MakeContext& ctx) {
  for (int i = 0; i < ItemCount(); ++i) {
    clsQMX60& r = ItemAt(i);
    // A screen's #DEFINE value is the word where its record will start, read before the record is
    // appended. The first refused address ends the loop, and the screens after it get neither a
    // declaration nor a record.
    const int32_t at = ctx.Mem.NextWord();
    if (!ctx.Mem.Check_Address(at, "the screen " + r.MyName)) return;
    ctx.Hdr += "#DEFINE " + r.MyName + " " + std::to_string(at) + kCrLf;
    ctx.Mem += r.Static_Mem();
  }
}

// ---- printing ---------------------------------------------------------------------------

void PendantDisplayWindow::Data_Print() {
  // When no print job starts, nothing is printed and no listing is built.
  if (PrinterSurface* printer = platform().StartPrintJob(PrintName())) Print_Data_Sheet(*printer);
}

void PendantDisplayWindow::Print_Data_Sheet(PrinterSurface& Printer) {
  std::vector<std::string> listings;
  for (int i = 0; i < ItemCount(); ++i) listings.push_back(ItemAt(i).Data_Print());
  // The screens' listings are gathered in list order. The heading puts ten spaces before the
  // prefix, e.g. "          QMX61: ".
  PrintScreenDataSheet(Printer, SheetHeading(ProgramNameOf(Doc()), std::string("          ") + text_.Prefix), Node,
                       listings);
}

}  // namespace qmx
