#include "modules/expansion/frmAssign50.h"

#include "base/forms/ControlHelpers.h"
#include "base/text/mPublicFunctions.h"
#include "channels/outputs/AssignAddressConverter.h"
#include "modules/expansion/ExpansionModule.h"
#include "project/ModuleWindow.h"

namespace qmx {

namespace {

constexpr int kRowTop = 360;
constexpr int kRowStep = 480;
constexpr unsigned kCaptionBack = 0x00EFEFEF;  // a row caption: the dialog's face
constexpr unsigned kNameBack = 0x00FFFFFF;     // a mail name the user types: white

}  // namespace

const char* const frmAssign50::kFrameCaptions[6] = {
    "  QMX710 Label Name, Boxes not checked are controlled by Bubble Logic",
    "  QMX710 Label Name, Boxes not checked are controlled by Bubble Logic",
    "  QMX710 Label Name, Boxes not checked are controlled by Bubble Logic",
    "  Input Output Function - Input Assignment",
    "  User Defined Output Mail Assignment",
    "  User Defined Input Output Mail Names",
};

frmAssign50::frmAssign50() : Form("frmAssign50") {
  Caption = "Assign Input / Output Logic";
  // Wide enough that all six tab captions show side by side.
  Width = 10815;
  Height = 6255;
  Border = FormBorder::FixedSingle;
  MinButton = false;
  MaxButton = false;
  CenterOnOwner = true;
  buildControls();
  registerHandlers();
}

frmAssign50& frmAssign50::Shared() {
  static frmAssign50 dialog;
  return dialog;
}

uint16_t frmAssign50::Convert_Analog_Addr(int16_t Uval) {
  return AssignAddressConverter::Convert_Analog_Addr(Uval);
}

uint16_t frmAssign50::Convert_Digital_Addr(int16_t Uval) {
  return AssignAddressConverter::Convert_Digital_Addr(Uval);
}

void frmAssign50::buildControls() {
  using K = ControlKind;
  Control& tabs = PlaceControl(*this, K::TabStrip, "Tab1", -1, 120, 120, 10545, 5415);
  tabs.Tabs = {"Output Group 1", "Output Group 2", "Output Group 3",
               "IO Functions",   "User Defined",   "Mail Names"};
  tabs.SetValue(1);
  Control& frame = PlaceControl(*this, K::Frame, "Frame1", -1, 240, 720, 10065, 4335);
  frame.Container = "Tab1";
  for (int i = 0; i < kRows; ++i) {
    const int top = kRowTop + kRowStep * i;
    Control& name = PlaceControl(*this, K::NameBox, "txtName", i, 240, top, 3135, 300);
    name.Container = "Frame1";
    name.MaxLength = clsQMX50::kMailInputLength;
    name.Enabled = false;
    Control& check = PlaceControl(*this, K::CheckBox, "Check1", i, 3540, top + 30, 495, 255);
    check.Container = "Frame1";
    check.Caption = "=";
    Control& list = PlaceControl(*this, K::ComboBox, "Combo1", i, 4200, top, 5535, 315);
    list.Container = "Frame1";
    list.Style = 2;
  }
  for (int i = 8; i < 12; ++i) {
    Control& name = PlaceControl(*this, K::NameBox, "txtName", i, 4200, kRowTop + kRowStep * (i - 8),
                          2655, 300);
    name.Container = "Frame1";
    name.MaxLength = clsQMX50::kMailOutputLength;
    name.Enabled = false;
    name.Visible = false;
  }
  Control& ok = PlaceControl(*this, K::CommandButton, "cmdAccept", -1, 8010, 5760, 1215, 375);
  ok.Caption = "OK";
  ok.Default = true;
  Control& cancel = PlaceControl(*this, K::CommandButton, "cmdCancel", -1, 9450, 5760, 1215, 375);
  cancel.Caption = "Cancel";
  cancel.Cancel = true;
  Add(K::ListBox, "List1").Visible = false;
}

void frmAssign50::registerHandlers() {
  On("Tab1_Click", [this](EventArgs&) {
    if (!filling_ && loaded_) Tab_Change();
  });
  On("Check1_Click", [this](EventArgs& e) {
    if (filling_) return;
    const int i = e.Index;
    rowEdited_[i] = true;
    // A ticked box starts on the list's first entry; a cleared one leaves
    // the list without a selection.
    filling_ = true;
    Ctl("Combo1", i).SetListIndex(Ctl("Check1", i).Value() == 1 ? 0 : -1);
    filling_ = false;
  });
  On("Combo1_Click", [this](EventArgs& e) {
    if (filling_) return;
    rowEdited_[e.Index] = true;
    // Picking an entry assigns the row.
    if (Ctl("Combo1", e.Index).ListIndex() >= 0) tick(e.Index);
  });
  // Opening a row's list or typing into it ticks the row's box.
  On("Combo1_MouseDown", [this](EventArgs& e) { tick(e.Index); });
  On("Combo1_KeyDown", [this](EventArgs& e) { tick(e.Index); });
  // The mail names keep the spaces typed inside them; the module reads them
  // back without the blanks at their ends.
  TrimWhenLeft(*this, "txtName");
  On("txtName_GotFocus", [this](EventArgs& e) {
    Control& c = Ctl("txtName", e.Index);
    c.SelStart = 0;
    c.SelLength = static_cast<int>(c.Text().size());
  });
  On("cmdAccept_Click", [this](EventArgs&) { Unload(1); });
  On("cmdCancel_Click", [this](EventArgs&) {
    accept_ = false;
    Unload(1);
  });
  On("Form_Unload", [this](EventArgs&) { formUnload(); });
}

void frmAssign50::SetCaption(const std::string& caption) {
  Caption = caption;
  if (!loaded_) {
    // A fresh load starts on the first tab.
    filling_ = true;
    Ctl("Tab1").SetValue(1);
    filling_ = false;
    Form_Load();
  }
  NotifyChanged();
}

void frmAssign50::Form_Load() {
  loaded_ = true;
  accept_ = true;
  TmpClassPntr = std::make_unique<clsQMX50>();
  if (ClassPointer) {
    TmpClassPntr->MyName = ClassPointer->MyName;
    TmpClassPntr->CopyAssignments(*ClassPointer);
  }
  shownTab_ = 0;
  resetRows();
  // Every opening starts afresh, on the first field of the first rows.
  SetFocusTo(nullptr);
  Tab_Change();
}

void frmAssign50::Release(const clsQMX50& record) {
  if (ClassPointer != &record) return;
  accept_ = false;
  if (loaded_) Unload(1);
  ClassPointer = nullptr;
  FormPointer = nullptr;
  accept_ = true;
}

std::string frmAssign50::listEntry(int i) const { return Ctl("List1").List(i); }

std::vector<std::string> frmAssign50::DigitalChoices() const {
  std::vector<std::string> c;
  for (int i = 0; i <= 7; ++i) c.push_back(listEntry(i));
  for (int j = 8; j <= 13; ++j) {
    c.push_back(listEntry(j) + ".Dir");
    c.push_back(listEntry(j) + ".DeadBand");
  }
  return c;
}

std::vector<std::string> frmAssign50::AnalogChoices() const {
  std::vector<std::string> c;
  for (int i = 29; i <= 36; ++i) c.push_back(listEntry(i));
  for (int i = 8; i <= 13; ++i) c.push_back(listEntry(i));
  c.push_back(listEntry(12) + ".RealRPM");
  c.push_back(listEntry(13) + ".RealRPM");
  for (int i = 23; i <= 28; ++i) c.push_back(listEntry(i) + ".Out");
  for (int i : {14, 17, 20}) c.push_back(listEntry(i));
  return c;
}

void frmAssign50::fillList(int row, const std::vector<std::string>& choices, int16_t value) {
  filling_ = true;
  Control& list = Ctl("Combo1", row);
  list.Clear();
  for (const auto& c : choices) list.AddItem(c);
  // A value with no entry (only a hand-edited file holds one) keeps its box
  // ticked and shows no entry; it is stored back unchanged.
  Ctl("Check1", row).SetValue(value != 0 ? 1 : 0);
  list.SetListIndex(value >= 1 && value <= list.ListCount() ? value - 1 : -1);
  filling_ = false;
  rowValue_[row] = value;
  rowEdited_[row] = false;
}

void frmAssign50::Fill_Digital_List(int row, int16_t value) { fillList(row, DigitalChoices(), value); }

void frmAssign50::Fill_Analog_List(int row, int16_t value) { fillList(row, AnalogChoices(), value); }

void frmAssign50::lockRow(int row) {
  // A locked row is always assigned: its box is disabled and ticked. A box
  // ticked while clear starts on the list's first entry, so a row that held
  // no choice (0) shows the first entry and stores it (1) with its tab. A
  // row that held a choice keeps it until the user picks another entry.
  Control& check = Ctl("Check1", row);
  const bool wasClear = check.Value() != 1;
  filling_ = true;
  check.Enabled = false;
  check.SetValue(1);
  if (wasClear) {
    Ctl("Combo1", row).SetListIndex(0);
    rowValue_[row] = 1;
  }
  filling_ = false;
}

void frmAssign50::tick(int row) {
  Control& check = Ctl("Check1", row);
  if (filling_ || !check.Enabled || check.Value() == 1) return;
  rowEdited_[row] = true;
  Control& list = Ctl("Combo1", row);
  const int picked = list.ListIndex();
  check.SetValue(1);  // selects the first entry
  if (picked >= 0) {
    filling_ = true;
    list.SetListIndex(picked);
    filling_ = false;
  }
}

void frmAssign50::showRow(int row, bool visible) {
  Ctl("txtName", row).Visible = visible;
  Ctl("Check1", row).Visible = visible;
  Ctl("Combo1", row).Visible = visible;
}

int16_t frmAssign50::rowChoice(int row) const {
  if (!rowEdited_[row]) return rowValue_[row];
  if (Ctl("Check1", row).Value() != 1) return 0;
  return static_cast<int16_t>(Ctl("Combo1", row).ListIndex() + 1);
}

void frmAssign50::Tab_Change() {
  Store_Shown_Tab();
  for (int i = 0; i < kRows; ++i) Ctl("txtName", i).Enabled = true;
  const int tab = static_cast<int>(Ctl("Tab1").Value());
  if (tab < 1 || tab > 6) return;
  shownTab_ = tab;
  Control& frame = Ctl("Frame1");
  frame.Visible = true;
  frame.Caption = kFrameCaptions[tab - 1];
  // Outside the mail names the left column only shows what a row is: its
  // boxes are read-only and look it, on the dialog's face.
  for (int i = 0; i < kRows; ++i) {
    Control& name = Ctl("txtName", i);
    name.Locked = tab != 6;
    name.BackColor = name.Locked ? kCaptionBack : kNameBack;
  }
  clsQMX50& t = *TmpClassPntr;

  if (tab <= 3) {
    const int g = tab - 1;
    const std::string G = listEntry(14 + 3 * g), A = listEntry(15 + 3 * g),
                      B = listEntry(16 + 3 * g);
    const std::string captions[6] = {G + ".Enable", G + ".Dir", A, B, G, G + ".Feedback"};
    for (int i = 0; i < 6; ++i) Ctl("txtName", i).SetText(captions[i]);
    Load_Group_Tab(g);
  } else if (tab == 4) {
    for (int i = 0; i < 6; ++i) {
      Ctl("txtName", i).SetText(listEntry(23 + i) + ".In");
      Fill_Analog_List(i, t.AsnIn[i]);
      showRow(i, true);
      lockRow(i);
    }
    for (int i = 6; i < kRows; ++i) showRow(i, false);
  } else if (tab == 5) {
    for (int i = 0; i < 4; ++i) {
      Ctl("txtName", i).SetText(listEntry(37 + i));
      Fill_Analog_List(i, t.AsnUser[i]);
      showRow(i, true);
      lockRow(i);
    }
    for (int i = 4; i < kRows; ++i) showRow(i, false);
  } else {
    for (int i = 0; i < kRows; ++i) {
      Control& name = Ctl("txtName", i);
      name.SetText(t.MailInput[i]);
      name.Enabled = true;
      name.Visible = true;
      Ctl("Check1", i).Visible = false;
      Ctl("Combo1", i).Visible = false;
    }
    for (int i = 0; i < 4; ++i) {
      Control& name = Ctl("txtName", 8 + i);
      name.SetText(t.MailOutput[i]);
      name.Visible = true;
      name.Enabled = true;
    }
  }
  NotifyChanged();
}

void frmAssign50::Load_Group_Tab(int g) {
  clsQMX50& t = *TmpClassPntr;
  Fill_Digital_List(0, t.AsnEnable[g]);
  Fill_Digital_List(1, t.AsnDir[g]);
  Fill_Digital_List(2, t.AsnHSA[g]);
  Fill_Digital_List(3, t.AsnHSB[g]);
  Fill_Analog_List(4, t.AsnCommand[g]);
  Fill_Analog_List(5, t.AsnFeedback[g]);
  for (int i = 0; i < 6; ++i) Ctl("Check1", i).Enabled = true;
  lockRow(4);
  lockRow(5);
  for (int i = 0; i < 6; ++i) showRow(i, true);
  const clsQMX50& r = ClassPointer ? *ClassPointer : t;
  // The feedback serves the process loop only ("Enable Process PI").
  if (r.AsnPSEL[g] != 1) showRow(5, false);
  switch (std::stoi(r.CoilType(g))) {
    case 0:  // dual coil high-side: no outputs of their own
      showRow(2, false);
      showRow(3, false);
      break;
    case 1:  // single coil high-side
      showRow(1, false);
      showRow(2, false);
      break;
    case 2:  // single coil low-side
      showRow(1, false);
      break;
    default:  // high-side only: just the two outputs
      showRow(0, false);
      showRow(1, false);
      showRow(4, false);
      showRow(5, false);
      break;
  }
  showRow(6, false);
  showRow(7, false);
}

void frmAssign50::Store_Group_Tab(int g) {
  clsQMX50& t = *TmpClassPntr;
  t.AsnEnable[g] = rowChoice(0);
  t.AsnDir[g] = rowChoice(1);
  t.AsnHSA[g] = rowChoice(2);
  t.AsnHSB[g] = rowChoice(3);
  t.AsnCommand[g] = rowChoice(4);
  t.AsnFeedback[g] = rowChoice(5);
}

void frmAssign50::Store_Shown_Tab() {
  if (shownTab_ == 0 || !TmpClassPntr) return;
  clsQMX50& t = *TmpClassPntr;
  if (shownTab_ <= 3) {
    Store_Group_Tab(shownTab_ - 1);
  } else if (shownTab_ == 4) {
    for (int i = 0; i < 6; ++i) t.AsnIn[i] = rowChoice(i);
  } else if (shownTab_ == 5) {
    for (int i = 0; i < 4; ++i) t.AsnUser[i] = rowChoice(i);
  } else {
    // The mail names are taken as typed.
    for (int i = 0; i < kRows; ++i) {
      Ctl("txtName", i).Enabled = false;
      t.MailInput[i] = Ctl("txtName", i).Text();
    }
    for (int i = 0; i < 4; ++i) t.MailOutput[i] = Ctl("txtName", 8 + i).Text();
    Refresh_Mail_Names();
  }
  resetRows();
}

void frmAssign50::resetRows() {
  for (int i = 0; i < 6; ++i) {
    Ctl("Check1", i).Visible = true;
    Ctl("Check1", i).Enabled = true;
    Ctl("Combo1", i).Visible = true;
    Ctl("Combo1", i).Enabled = true;
  }
  for (int i = 8; i < 12; ++i) Ctl("txtName", i).Visible = false;
}

void frmAssign50::Refresh_Mail_Names() {
  const std::string module = FormPointer ? FormPointer->MyName : "";
  Control& list = Ctl("List1");
  while (list.ListCount() < kNames) list.AddItem(module + ".");
  const clsQMX50& t = *TmpClassPntr;
  for (int k = 0; k < clsQMX50::kMailInputs; ++k) list.Items[29 + k] = module + "." + t.MailInput[k];
  for (int k = 0; k < clsQMX50::kMailOutputs; ++k)
    list.Items[37 + k] = module + "." + t.MailOutput[k];
}

void frmAssign50::formUnload() {
  if (!loaded_) return;
  if (accept_) {
    Store_Shown_Tab();
    if (ClassPointer && TmpClassPntr) ClassPointer->CopyAssignments(*TmpClassPntr);
  }
  // The dialog outlives its closing and serves the next opening, from this
  // module or another: whichever tab was shown and however it was left
  // (Cancel and an owner's release store nothing), the mail names' column
  // goes and the rows stand as the form was drawn, so that no tab's rows
  // show over another's.
  resetRows();
  for (int i = 0; i < 12; ++i) Ctl("txtName", i).Enabled = false;
  loaded_ = false;
  accept_ = true;
  shownTab_ = 0;
  TmpClassPntr.reset();
}

}  // namespace qmx
