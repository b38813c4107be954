/*
 * A dialog that edits a QMX61's ten digital inputs, shown as five tabs of an A/B pair with a
 * wiring picture. Open copies the owner's inputs into working_. Each tab shows and stores the two
 * entries 2t-2 and 2t-1. When the dialog unloads with AcceptFlag still set, it stores the current
 * tab and calls the owner's SaveSetup; Cancel and Forget clear the flag first. One instance serves
 * every QMX61 window, and opening it for another window first saves the pending edits to the
 * window that opened it. filling_ keeps the tab and name handlers quiet while the code sets
 * controls.
 */
#include "modules/graphicdisplays/frmQMX61_inputs.h"

#include <algorithm>
#include <memory>

#include "base/text/TextConv.h"
#include "modules/graphicdisplays/DisplayControls.h"
#include "modules/graphicdisplays/frmObjQMX61.h"

namespace qmx {

namespace {

constexpr double kLabelPoints = 8;

// Where the controls of input A's and input B's frames lie.
constexpr int kFrameTop[2] = {480, 2220};

}  // namespace

frmQMX61_inputs::frmQMX61_inputs() : Form("frmQMX61_inputs") {
  Caption = "QMX 61 Input Setup";
  Border = FormBorder::FixedDialog;
  MinButton = false;
  MaxButton = false;
  CenterOnOwner = true;
  Width = 9420;
  Height = 5280;
  buildControls();
  registerHandlers();
}

frmQMX61_inputs::~frmQMX61_inputs() = default;

frmQMX61_inputs& frmQMX61_inputs::Instance() {
  // Made on first use and kept to the end of the run: no window or platform
  // is left to tell when it would go at the program's exit.
  static frmQMX61_inputs* const dialog = new frmQMX61_inputs();
  return *dialog;
}

// The tab is clamped to 1 to 5, so tab 3 gives "Pin 10" and any value above 5 gives "Pin 12".
const char* frmQMX61_inputs::PinOf(int tab) {
  static const char* const pins[] = {"Pin 1", "Pin 2", "Pin 10", "Pin 11", "Pin 12"};
  return pins[std::clamp(tab, 1, 5) - 1];
}

// ---- controls ------------------------------------------------------------------------

void frmQMX61_inputs::buildControls() {
  using K = ControlKind;
  auto at = [this](K kind, const std::string& name, int index, int left, int top, int width, int height,
                   const std::string& caption, const std::string& container) -> Control& {
    Control& c = PlaceControl(*this, kind, name, index, left, top, width, height, caption, container);
    c.FontSize = kLabelPoints;
    return c;
  };
  Control& tabs = at(K::TabStrip, "TabStrip1", -1, 120, 120, 9060, 4020, "", "");
  tabs.Tabs = {"Input 1A/1B", "Input 2A/2B", "Input 3A/3B", "Input 4A/4B", "Input 5A/5B"};
  // Tab values are 1-based, matching CurrentTab.
  tabs.SetValue(1);
  for (int k = 0; k < 2; ++k) {
    const std::string s = k == 0 ? "A" : "B";
    const std::string frame = "fraInput" + s;
    const int top = kFrameTop[k];
    // Frame A lies at 480 twips and frame B at 2220, both inside the tab strip, so the same
    // controls serve every tab.
    at(K::Frame, frame, -1, 120, top, 4200, 1680, "Input " + s, "TabStrip1");
    at(K::CheckBox, "Input" + s + "_on", -1, 120, 240, 3840, 255, "", frame);
    at(K::Label, "lblName" + s, -1, 120, 630, 1275, 255, "Name:", frame);
    at(K::NameBox, "txtName" + s, -1, 1440, 600, 2640, 285, "", frame).MaxLength = clsQMXDigIn::kNameLength;
    at(K::Label, "lblDebounce" + s, -1, 120, 990, 1275, 255, "Debounce Time:", frame);
    Control& debounce = at(K::NumEdit, "debounce_" + s, -1, 1440, 960, 1215, 285, "", frame);
    debounce.Min = 0;
    debounce.Max = 100;
    // Debounce runs from 0 to 100 ms in steps of 10.
    debounce.Increment = 10;
    debounce.Suffix = " ms";
    at(K::Label, "lblToggle" + s, -1, 120, 1350, 1275, 255, "Software Toggle:", frame);
    Control& toggle = at(K::ComboBox, "Toggle_" + s, -1, 1440, 1290, 1575, 315, "", frame);
    toggle.Style = 2;
    toggle.AddItem("No Toggle");
    toggle.AddItem("Toggle");
  }
  at(K::Frame, "fraSetup", -1, 4440, 480, 4440, 3420, "Typical Setup", "TabStrip1");
  // There are three pictures, for A only, B only and both. refreshPicture shows at most one of
  // them.
  addPicture(0, "pInputA", true, false);
  addPicture(1, "pInputB", false, true);
  addPicture(2, "pInputAB", true, true);
  Control& ok = at(K::CommandButton, "cmdAccept", -1, 6600, 4320, 1215, 375, "OK", "");
  ok.Default = true;
  Control& cancel = at(K::CommandButton, "cmdCancel", -1, 7920, 4320, 1215, 375, "Cancel", "");
  cancel.Cancel = true;
}

// A wiring picture: the module's input pin on the right; input A switches
// the supply onto the pin (sourcing), input B switches the pin to ground
// (sinking).
void frmQMX61_inputs::addPicture(int index, const char* name, bool a, bool b) {
  Control& pic = Add(ControlKind::PictureBox, name);
  pic.Container = "fraSetup";
  pic.Left = 120;
  pic.Top = 240;
  pic.Width = 4200;
  pic.Height = 3060;
  pic.BackColor = 0xFFFFFF;
  pic.Visible = false;
  const std::string container = name;
  auto line = [&](int x1, int y1, int x2, int y2) {
    // The index is the current count of the array, so the lines of all three pictures extend one
    // linWire array without clashing.
    Control& l = Add(ControlKind::LineShape, "linWire", static_cast<int>(ArrayIndexes("linWire").size()));
    l.Container = container;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    l.BorderWidth = 2;
  };
  auto label = [&](const std::string& lname, int lindex, int left, int top, int width, const std::string& caption) {
    Control& l = PlaceControl(*this, ControlKind::Label, lname, lindex, left, top, width, 255, caption, container);
    l.FontSize = kLabelPoints;
    l.BackColor = 0xFFFFFF;
    return &l;
  };
  auto fixed = [&](int left, int top, int width, const std::string& caption) {
    label("lblFixed", static_cast<int>(ArrayIndexes("lblFixed").size()), left, top, width, caption);
  };
  // The module and its pin.
  Control& box = Add(ControlKind::Shape, "shpModule", index);
  box.Container = container;
  box.Left = 2880;
  box.Top = 240;
  box.Width = 1200;
  box.Height = 2520;
  box.BorderWidth = 2;
  fixed(3000, 360, 960, "QMX-61");
  // "Pin 1" is only the first caption; refreshPicture replaces it with the current tab's pin.
  label("lblPin", index, 3000, 1320, 1000, "Pin 1");
  line(480, 1440, 2880, 1440);
  if (a) {
    fixed(120, 120, 1200, "+ Supply");
    line(480, 360, 480, 840);
    line(480, 840, 780, 1140);  // the open switch
    line(480, 1140, 480, 1440);
    label("lblInputA", index, 960, 900, 1860, "");
  }
  if (b) {
    line(480, 1440, 480, 1860);
    line(480, 1860, 780, 2160);  // the open switch
    line(480, 2160, 480, 2520);
    line(240, 2520, 720, 2520);  // ground
    line(330, 2610, 630, 2610);
    line(420, 2700, 540, 2700);
    fixed(960, 2460, 1200, "Ground");
    label("lblInputB", index, 960, 1920, 1860, "");
  }
}

void frmQMX61_inputs::registerHandlers() {
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("TabStrip1_Click", [this](EventArgs&) { TabStrip1_Click(); });
  On("InputA_on_Click", [this](EventArgs&) { InputA_on_Click(); });
  On("InputB_on_Click", [this](EventArgs&) { InputB_on_Click(); });
  On("cmdAccept_Click", [this](EventArgs&) { cmdAccept_Click(); });
  On("cmdCancel_Click", [this](EventArgs&) { cmdCancel_Click(); });
  for (const char* box : {"txtNameA", "txtNameB"}) {
    NameBoxHandlers(*this, box);
    On(std::string(box) + "_Change", [this](EventArgs&) {
      // Typing a name updates the picture's captions, except while showTab fills the boxes.
      if (!filling_) refreshPicture();
    });
  }
}

// ---- the working set -------------------------------------------------------------------

void frmQMX61_inputs::Load_Input(int Ival, const clsQMXDigIn& Dinput) {
  // at throws std::out_of_range for an index outside working_; Open passes 0 to 9.
  clsQMXDigIn& w = working_.at(static_cast<std::size_t>(Ival));
  w.MyName = Dinput.MyName;
  w.Debounce = Dinput.Debounce;
  w.InputPol = Dinput.InputPol;
  w.Enable = Dinput.Enable;
  w.Toggle = Dinput.Toggle;
}

void frmQMX61_inputs::Save_Input(int Ival) {
  // Does nothing while no input is set to receive the values.
  if (!ClassPointer) return;
  const clsQMXDigIn& w = working_.at(static_cast<std::size_t>(Ival));
  ClassPointer->MyName = w.MyName;
  ClassPointer->Debounce = w.Debounce;
  ClassPointer->InputPol = w.InputPol;
  ClassPointer->Enable = w.Enable;
  ClassPointer->Toggle = w.Toggle;
}

// ---- opening and closing -----------------------------------------------------------------

void frmQMX61_inputs::Open(frmObjQMX61& owner) {
  if (loaded_ && FormPointer && FormPointer != &owner) {
    // The open edits belong to the window that opened the dialog.
    storeTab();
    FormPointer->SaveSetup();
  }
  FormPointer = &owner;
  // All ten inputs are copied, so edits on any tab are kept apart from the owner until it saves
  // them.
  for (int i = 0; i < 10; ++i) Load_Input(i, owner.Input(i));
  // The first open starts at tab 1; a reopen while loaded stays on the tab in use.
  if (!loaded_) Form_Load();
  else showTab(CurrentTab);
  Show(false);
}

void frmQMX61_inputs::Forget(const frmObjQMX61& owner) {
  if (FormPointer != &owner) return;
  if (loaded_) {
    // Clearing the flag makes the unload drop the edits instead of saving them into a window that
    // is going away.
    AcceptFlag = false;
    Unload(1);
  }
  FormPointer = nullptr;
  ClassPointer = nullptr;
}

void frmQMX61_inputs::Form_Load() {
  loaded_ = true;
  // The flag is set again on each load, so an earlier Cancel does not carry over.
  AcceptFlag = true;
  filling_ = true;
  // Set under filling_ so that TabStrip1_Click does not store a tab that showTab is about to fill.
  Ctl("TabStrip1").SetValue(1);
  filling_ = false;
  showTab(1);
}

void frmQMX61_inputs::Form_Unload() {
  // A second unload does nothing, so the edits are never saved twice.
  if (!loaded_) return;
  if (AcceptFlag && FormPointer) {
    storeTab();
    FormPointer->SaveSetup();
  }
  loaded_ = false;
}

// OK leaves AcceptFlag set, so Form_Unload saves the edits.
void frmQMX61_inputs::cmdAccept_Click() { Unload(1); }

void frmQMX61_inputs::cmdCancel_Click() {
  AcceptFlag = false;
  Unload(1);
}

// ---- tabs ------------------------------------------------------------------------------------

void frmQMX61_inputs::TabStrip1_Click() {
  if (filling_ || !loaded_) return;
  const int t = std::clamp(static_cast<int>(Ctl("TabStrip1").Value()), 1, 5);
  if (t == CurrentTab) return;
  // The tab being left is stored before the new one is shown, so its edits are kept.
  storeTab();
  showTab(t);
}

void frmQMX61_inputs::storeTab() {
  for (int k = 0; k < 2; ++k) {
    const std::string s = k == 0 ? "A" : "B";
    // For tab 3, k = 0 and 1 give entries 4 and 5, inputs 3A and 3B.
    clsQMXDigIn& w = working_.at(static_cast<std::size_t>(2 * CurrentTab - 2 + k));
    // A name loses its spaces when its box is left, not when it is stored.
    w.Enable = Ctl("Input" + s + "_on").Value() != 0 ? 1 : 0;
    w.MyName = Ctl("txtName" + s).Text();
    const double debounce = Ctl("debounce_" + s).Value();
    // The box's value is rounded to the nearest whole number of milliseconds.
    w.Debounce = TextConv::RoundToInt16(debounce);
    // A toggle the list does not offer (read from a file) stays as it is.
    const int toggle = Ctl("Toggle_" + s).ListIndex();
    if (toggle >= 0) w.Toggle = static_cast<int16_t>(toggle);
  }
}

void frmQMX61_inputs::showTab(int t) {
  const std::string n = std::to_string(t);
  Ctl("InputA_on").Caption = "Input " + n + "A - Active High";
  Ctl("InputB_on").Caption = "Input " + n + "B - Active Low";
  CurrentTab = t;
  filling_ = true;
  // The strip is set only when it differs, under filling_, so its click handler does not run
  // again.
  if (static_cast<int>(Ctl("TabStrip1").Value()) != t) Ctl("TabStrip1").SetValue(t);
  for (int k = 0; k < 2; ++k) {
    const std::string s = k == 0 ? "A" : "B";
    const clsQMXDigIn& w = working_.at(static_cast<std::size_t>(2 * t - 2 + k));
    Ctl("Input" + s + "_on").SetValue(w.Enable != 0 ? 1 : 0);
    Ctl("txtName" + s).SetText(w.MyName);
    Ctl("debounce_" + s).SetValue(w.Debounce);
    // -1 leaves the list with no selection, which storeTab reads as keeping the stored toggle.
    Ctl("Toggle_" + s).SetListIndex(w.Toggle == 0 || w.Toggle == 1 ? w.Toggle : -1);
  }
  filling_ = false;
  // Done after filling_ is cleared, so the enabling reflects the values just loaded.
  enableInput('A');
  enableInput('B');
  refreshPicture();
}

void frmQMX61_inputs::InputA_on_Click() {
  enableInput('A');
  refreshPicture();
}

void frmQMX61_inputs::InputB_on_Click() {
  enableInput('B');
  refreshPicture();
}

void frmQMX61_inputs::enableInput(char which) {
  const std::string s(1, which);
  const bool on = Ctl("Input" + s + "_on").Value() != 0;
  // Every control of the frame except its check box follows the box, so an input can be switched
  // back on.
  for (const std::string& name :
       {"txtName" + s, "lblName" + s, "lblDebounce" + s, "debounce_" + s, "lblToggle" + s, "Toggle_" + s})
    Ctl(name).Enabled = on;
  NotifyChanged();
}

void frmQMX61_inputs::refreshPicture() {
  const bool a = Ctl("InputA_on").Value() != 0;
  const bool b = Ctl("InputB_on").Value() != 0;
  // With neither input on, no picture shows.
  Ctl("pInputA").Visible = a && !b;
  Ctl("pInputB").Visible = b && !a;
  Ctl("pInputAB").Visible = a && b;
  const std::string t = std::to_string(CurrentTab);
  // Every copy of the pin label, one per picture, gets the current tab's pin.
  for (int i : ArrayIndexes("lblPin")) Ctl("lblPin", i).Caption = PinOf(CurrentTab);
  for (int i : ArrayIndexes("lblInputA"))
    Ctl("lblInputA", i).Caption = "Input " + t + "A    " + Ctl("txtNameA").Text();
  for (int i : ArrayIndexes("lblInputB"))
    Ctl("lblInputB", i).Caption = "Input " + t + "B    " + Ctl("txtNameB").Text();
  NotifyChanged();
}

}  // namespace qmx
