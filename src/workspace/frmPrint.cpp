/*
 * Builds the print dialog. The dialog has four buttons and a hidden template check box, Check1(0),
 * inside a scrollable work area. Form_Load makes one copy of that template for each printout the
 * project's windows offer, and Entries[n - 1] goes with the copy Check1(n). Print reads the ticked
 * boxes, prints the chosen sheets in one print run and unloads the dialog. loaded_ records whether
 * the list is built; unloading clears it, so the next ShowDialog rebuilds the list from the
 * project as it is then.
 */
#include "workspace/frmPrint.h"

#include "project/ModuleCollection.h"
#include "project/ModuleWindow.h"
#include "base/forms/Platform.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

namespace {
// Work-area heights are counted in pixels and turned into twips at this rate.
constexpr int kTwipsPerPixel = 15;
}

frmPrint::frmPrint(ModuleCollection& colIcons)
    : Form("frmPrint"),
      Print(Add(ControlKind::CommandButton, "Print")),
      Command1(Add(ControlKind::CommandButton, "Command1")),
      SelAll(Add(ControlKind::CommandButton, "SelAll")),
      UnAll(Add(ControlKind::CommandButton, "UnAll")),
      BorderPic(Add(ControlKind::PictureBox, "BorderPic")),
      WorkArea(Add(ControlKind::PictureBox, "WorkArea")),
      VScroll(Add(ControlKind::ScrollBar, "VScroll")),
      HScroll(Add(ControlKind::ScrollBar, "HScroll")),
      colIcons_(colIcons) {
  Caption = "Print";
  Width = 6000;
  Height = 5400;
  BorderPic.Width = Width;
  BorderPic.Height = Height;
  WorkArea.Container = "BorderPic";
  WorkArea.Width = 5400;
  // With no entries the work area is 46 pixels high, which is 690 twips.
  WorkArea.Height = 46 * kTwipsPerPixel;
  VScroll.Visible = false;
  HScroll.Visible = false;
  HScroll.Vertical = false;
  VScroll.Vertical = true;
  const char* captions[4] = {"Print", "Printer Select", "Select All", "Unselect All"};
  Control* buttons[4] = {&Print, &Command1, &SelAll, &UnAll};
  for (int i = 0; i < 4; ++i) {
    buttons[i]->Caption = captions[i];
    buttons[i]->Container = "WorkArea";
    buttons[i]->Left = 3720;
    // The buttons stand 480 twips apart: their tops are 240, 720, 1200 and 1680.
    buttons[i]->Top = 240 + 480 * i;
    buttons[i]->Width = 1455;
    buttons[i]->Height = 375;
  }
  // Index 0 is only the template and is never shown. Every real entry is a copy of it at index 1
  // or above.
  Control& tpl = Add(ControlKind::CheckBox, "Check1", 0);
  tpl.Container = "WorkArea";
  tpl.Visible = false;
  tpl.Width = 3495;
  tpl.Height = 255;

  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Print_Click", [this](EventArgs&) { Print_Click(); });
  On("Command1_Click", [this](EventArgs&) { Command1_Click(); });
  On("SelAll_Click", [this](EventArgs&) { SelAll_Click(); });
  On("UnAll_Click", [this](EventArgs&) { UnAll_Click(); });
  On("Form_Resize", [this](EventArgs&) { Form_Resize(); });
  On("VScroll_Change", [this](EventArgs&) { VScroll_Change(); });
  On("HScroll_Change", [this](EventArgs&) { HScroll_Change(); });
  // Closing the window clears loaded_, so the next ShowDialog builds the list again.
  On("Form_Unload", [this](EventArgs&) { loaded_ = false; });
}

void frmPrint::Form_Load() {
  // Copies left from an earlier load are removed and the template is kept, so the indexes can
  // restart at 1.
  for (int i : ArrayIndexes("Check1"))
    if (i != 0) Remove("Check1", i);
  Entries.clear();
  for (const auto& entry : colIcons_) {
    ModuleWindow* w = entry.Window.get();
    const std::string data = w->PrintName();
    // One window can give two entries, its data sheet first and its diagram second.
    if (!data.empty()) addEntry(data, w, "Data");
    const std::string dia = w->DiagramName();
    if (!dia.empty()) addEntry(dia, w, "Dia");
  }
  loaded_ = true;
  // The work area has grown with the entries, so the scroll bars are set again.
  Form_Resize();
}

void frmPrint::ShowDialog() {
  // A dialog that is still loaded keeps its list and its ticks. Only a closed one is rebuilt.
  if (!loaded_) Form_Load();
  Show(false);
  SetFocusTo(&Print);
  NotifyChanged();
}

void frmPrint::addEntry(const std::string& caption, ModuleWindow* window, const std::string& kind) {
  // The n-th entry takes Check1(n). For the first entry the box's Top is 600 and the work area
  // becomes (46 + 33) * 15 = 1185 twips high.
  const int n = static_cast<int>(Entries.size()) + 1;
  const Control& tpl = Ctl("Check1", 0);
  Control& box = Add(ControlKind::CheckBox, "Check1", n);
  box.Container = tpl.Container;
  box.Width = tpl.Width;
  box.Height = tpl.Height;
  box.Visible = true;
  box.Caption = caption;
  box.Left = 120;
  box.Top = 240 + 360 * n;
  WorkArea.Height = (46 + 33 * n) * kTwipsPerPixel;
  Entries.push_back({window, kind});
}

void frmPrint::Print_Click() {
  // The choices are read first: a window that prints may change the project.
  std::vector<Entry> chosen;
  // A box counts as chosen only when its Value is 1.
  for (int n = 1; n <= static_cast<int>(Entries.size()); ++n)
    if (Ctl("Check1", n).Value() == 1) chosen.push_back(Entries[n - 1]);
  if (!chosen.empty()) {
    // One printer, asked for once, takes every sheet in list order; on a PDF
    // printer they make one file.
    PrintRun run("Print");
    // When the print run tests false, nothing is printed, but the dialog still unloads below.
    if (run) {
      for (const Entry& e : chosen) {
        if (e.Kind == "Data") e.Window->Data_Print();
        else e.Window->Diagram_Print();
      }
    }
  }
  // The dialog closes after every Print click, even when no box was ticked.
  unloadDialog();
}

void frmPrint::unloadDialog() {
  // loaded_ is cleared here as well as by the Form_Unload handler, so the next ShowDialog rebuilds
  // the list.
  Unload(1);
  loaded_ = false;
}

void frmPrint::Command1_Click() { platform().SelectPrinter(); }

void frmPrint::SelAll_Click() {
  // Every box from 1 to the entry count is set, and the template is never touched.
  for (int n = 1; n <= static_cast<int>(Entries.size()); ++n) Ctl("Check1", n).SetValue(1);
  NotifyChanged();
}

void frmPrint::UnAll_Click() {
  for (int n = 1; n <= static_cast<int>(Entries.size()); ++n) Ctl("Check1", n).SetValue(0);
  NotifyChanged();
}

void frmPrint::Form_Resize() {
  // The frame and its bars fill the inside of the window, not its outer
  // size.
  Set_Scroll_Bars(*this, ScaleWidth(), ScaleHeight());
}

void frmPrint::VScroll_Change() { VScroll_Work_Area(*this); }
void frmPrint::HScroll_Change() { HScroll_Work_Area(*this); }

}  // namespace qmx
