#include "modules/master/frmObjQMX10.h"

#include <array>
#include <initializer_list>
#include <stdexcept>

#include "channels/inputs/frmQMX_AnaInput.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "channels/inputs/frmQMX_UniInput.h"
#include "channels/outputs/frmQMX_IOFx.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "modules/comms/frmObjQMX80.h"
#include "modules/master/MasterPasswords.h"
#include "modules/master/frmPrintQMX10.h"
#include "modules/master/frmPrintQMX7.h"
#include "modules/master/frmPrintQMX710.h"
#include "project/MakeContext.h"
#include "project/Project.h"
#include "base/forms/ControlHelpers.h"
#include "base/forms/DataSheet.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/FileLine.h"
#include "base/text/SectionValue.h"
#include "base/text/clsFile.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

namespace {

// The J1939 messages' names in list order: the reader the caller gave the
// master, else the messages of the project's J1939 window.
std::vector<std::string> j1939Names(const frmObjQMX10& master) {
  if (master.J1939MessageNames) return master.J1939MessageNames();
  for (const auto& entry : master.Doc().colIcons)
    if (const auto* j1939 = dynamic_cast<const frmObjQMX80*>(entry.Window.get()))
      return j1939->MessageNames();
  return {};
}

const std::string kCrLf = "\r\n";
// Whether a key types a character. Ctrl with a letter arrives as its control
// code (Ctrl+A 1, Ctrl+Z 26) and is the edit field's command (select all,
// undo, copy, paste, cut), which a full box still takes: the length rules
// refuse characters only.
bool typesCharacter(int KeyAscii) { return KeyAscii >= 32; }

// Button tops of the analog, universal and output group columns.
constexpr int kAnalogTops[3] = {705, 1425, 2145};
constexpr int kColumnTops[3] = {720, 1440, 2160};

// A setting the runtime block stores as one word, clamped to 0..65535 at
// the make: a value outside is refused rather than clamped unseen.
int32_t readWord(const clsLine& line) { return SectionValue::Whole(line, 0, 65535); }

std::string withoutHyphens(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '-') out += c;
  return out;
}

std::string decl(const std::string& text, int32_t address) {
  return text + To_Hex4(address) + kCrLf;
}

// The words a type-707 pulse (inputType 1) or counter input declares, in
// the order the header gives them, each with its offset in the input's
// block: the input's own name, its reading, then its settings.
struct PulseWord {
  const char* Suffix;
  int Offset;
};
std::array<PulseWord, 8> pulseWords(int16_t inputType) {
  return {{{"", 0},
           {inputType == 1 ? ".RealRPM" : ".Counter", 7},
           {".PulseTimeOut", 1},
           {".PulsesPerRev", 2},
           {".RPMCallibrationMin", 3},
           {".RPMCallibrationMax", 4},
           {".RPMLimitMin", 5},
           {".RPMLimitMax", 6}}};
}
// The flag bits of such an input, bits 0 to 2 of its status word.
constexpr std::array<const char*, 3> kPulseBits = {".MinF", ".MaxF", ".LOS"};
// The status word of pulse input n (1 to 3).
std::string pulseBitsWord(int n) { return "QMX710.DIG" + std::to_string(n) + "Bits0"; }

}  // namespace

// ---- construction -----------------------------------------------------------

frmObjQMX10::frmObjQMX10() : ModuleWindow(ModuleKind::Master) {
  Width = 8535;
  Height = 7455;
  CenterOnOwner = true;
  for (int i = 0; i < kDigitalCount; ++i) digIn_[i].Index = static_cast<int16_t>(i);
  for (int i = 0; i < kAnalogCount; ++i) anaIn_[i].Index = static_cast<int16_t>(i);
  for (int i = 0; i < kUniversalCount; ++i) uniIn_[i].Index = static_cast<int16_t>(i);
  for (int i = 0; i < kOutGroupCount; ++i) outGroup_[i].Index = static_cast<int16_t>(i);
  for (int i = 0; i < kIOFxCount; ++i) ioFx_[i].Index = static_cast<int16_t>(i);
  buildControls();
  registerHandlers();
}

frmObjQMX10::~frmObjQMX10() = default;

void frmObjQMX10::buildControls() {
  using K = ControlKind;
  auto place = [](Control& c, int left, int top, int width, int height) -> Control& {
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    return c;
  };
  // The panel holds every control: the last row of function buttons ends
  // at 7200.
  Control& panel = place(Add(K::PictureBox, "Picture1"), 100, 100, 8295, 7335);
  (void)panel;
  auto inPanel = [&](K kind, const std::string& name, int index, int left, int top, int width,
                     int height, const std::string& caption = "") -> Control& {
    Control& c = place(Add(kind, name, index), left, top, width, height);
    c.Container = "Picture1";
    if (kind == K::Label || kind == K::CommandButton || kind == K::CheckBox ||
        kind == K::Frame)
      c.Caption = caption;
    if (kind == K::Label || kind == K::CheckBox) c.FontSize = 8;
    return c;
  };

  inPanel(K::Label, "Label1", 1, 0, 30, 1305, 255, "Program Name:");
  inPanel(K::TextBox, "txtName", -1, 1320, 0, 1815, 285);

  inPanel(K::Label, "lbl", -1, 120, 480, 1785, 255, " Digital Inputs (Sinking) ");
  for (int i = 0; i < kDigitalCount; ++i)
    inPanel(K::CommandButton, "btnDigIn", i, 0, 720 + 480 * i, 1905, 480);
  inPanel(K::Label, "Label4", -1, 2160, 480, 1665, 255, "Analog Inputs");
  for (int i = 0; i < kAnalogCount; ++i)
    inPanel(K::CommandButton, "btnAnalogIn", i, 2040, kAnalogTops[i], 1905, 615);
  inPanel(K::Label, "Label5", -1, 4200, 480, 1665, 255, " Universal Inputs");
  for (int i = 0; i < kUniversalCount; ++i)
    inPanel(K::CommandButton, "btnUniAnalogIn", i, 4080, kColumnTops[i], 1905, 615);
  inPanel(K::Label, "Label3", -1, 6240, 480, 1665, 255, "Output Groups");
  for (int i = 0; i < kOutGroupCount; ++i)
    inPanel(K::CommandButton, "btnOutGroup", i, 6120, kColumnTops[i], 1905, 615);
  inPanel(K::Label, "Label2", -1, 120, 4680, 2415, 255, "Input/Output Functions");
  for (int i = 0; i < kIOFxCount; ++i)
    inPanel(K::CommandButton, "btnIOFx", i, (i % 2) ? 2160 : 0, 4920 + 600 * (i / 2), 1905,
            480);

  inPanel(K::Label, "Label1", 3, 1920, 3150, 1665, 255, "Send Password : (1)");
  inPanel(K::TextBox, "txtSendPass", -1, 3600, 3120, 1575, 285).PasswordMask = true;
  inPanel(K::Label, "Label1", 2, 1920, 3510, 1665, 255, "App Password : (2)");
  inPanel(K::TextBox, "txtAppPass", -1, 3600, 3480, 1575, 285).PasswordMask = true;
  inPanel(K::Label, "Label1", 0, 1920, 3870, 1665, 255, "Bios Password : (3)");
  inPanel(K::TextBox, "txtBiosPass", -1, 3600, 3840, 1575, 285).PasswordMask = true;
  // The passwords are masked; this box shows them while it is ticked.
  inPanel(K::CheckBox, "chkShowPasswords", -1, 5280, 3150, 700, 255, "Show");

  inPanel(K::Label, "Label6", -1, 1920, 4230, 2025, 255, "Process Update Time (ms)");
  Control& process = inPanel(K::NumEdit, "txtProcessTime", -1, 3960, 4200, 975, 285);
  process.Digits = 1;
  process.Min = 1.0;
  process.Max = 100.0;
  process.Increment = 1;

  // The LED frame stands under the output group buttons, clear of the
  // passwords' "Show" box, and is tall enough for its title and, below it,
  // the "Reverse" box with a margin all round.
  inPanel(K::Frame, "frameLED", -1, 6120, 2940, 1215, 780, "LEDs");
  Control& reverse = place(Add(K::CheckBox, "chkLEDDirection"), 120, 405, 975, 255);
  reverse.Container = "frameLED";
  reverse.Caption = "Reverse";
  reverse.FontSize = 8;
  inPanel(K::Label, "lblPowerSeqTime", -1, 5640, 3870, 1695, 255, "Power Up LED Time (s)");
  Control& led = inPanel(K::NumEdit, "txtPowerLEDTime", -1, 7440, 3840, 735, 285);
  led.Digits = 0;
  led.Min = 0;
  led.Max = 100;
  led.Increment = 1;

  Add(K::ScrollBar, "HScroll").Visible = false;
  Control& v = Add(K::ScrollBar, "VScroll");
  v.Visible = false;
  v.Vertical = true;
  Add(K::CommandButton, "Corner").Visible = false;
  Ctl("Corner").Caption = "";
  Add(K::MenuItem, "Print").Visible = false;
  Add(K::MenuItem, "Connector").Visible = false;
}

void frmObjQMX10::registerHandlers() {
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Form_Activate", [this](EventArgs&) { Form_Activate(); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  for (const char* h : {"Form_Resize", "HScroll_Change", "HScroll_Scroll", "VScroll_Change",
                        "VScroll_Scroll"})
    On(h, [this](EventArgs&) { Layout(); });

  On("txtName_KeyPress", [this](EventArgs& e) {
    const Control& box = Ctl("txtName");
    if (e.KeyAscii == '\'' || e.KeyAscii == ',') {
      e.KeyAscii = 0;
      return;
    }
    if (typesCharacter(e.KeyAscii) && static_cast<int>(box.Text().size()) >= kNameLength &&
        box.SelLength == 0)
      e.KeyAscii = 0;
  });
  // The program name keeps the spaces typed inside it; the next opening
  // reads it without the blanks at its ends.
  TrimWhenLeft(*this, "txtName");
  On("txtName_Change", [this](EventArgs&) {
    if (filling_) return;
    Control& box = Ctl("txtName");
    ProgramName = box.Text();
    if (static_cast<int>(ProgramName.size()) > kNameLength) {
      box.SetText(ProgramName.substr(0, kNameLength));  // runs this rule again
      return;
    }
    const ProjectType type = Type();
    Caption = (type == ProjectType::Qmx707 ? "QMX707:" : type == ProjectType::Qmx710 ? "QMX710: " : "QMX10: ") + ProgramName;
  });

  On("txtSendPass_Change", [this](EventArgs&) { setPassword("txtSendPass", SendPass); });
  On("txtAppPass_Change", [this](EventArgs&) { setPassword("txtAppPass", AppPass); });
  On("txtBiosPass_Change", [this](EventArgs&) { setPassword("txtBiosPass", BiosPass); });
  for (const char* box : {"txtSendPass", "txtAppPass", "txtBiosPass"}) {
    On(std::string(box) + "_KeyPress", [this, box](EventArgs& e) { passwordKeyPress(box, e); });
    // The next opening reads a password without the blanks at its ends.
    TrimWhenLeft(*this, box);
  }
  On("chkShowPasswords_Click", [this](EventArgs&) {
    const bool show = Ctl("chkShowPasswords").Value() == 1;
    for (const char* box : {"txtSendPass", "txtAppPass", "txtBiosPass"})
      Ctl(box).PasswordMask = !show;
  });

  // A value typed or stepped keeps to the box's range; filling the box
  // shows the stored value as it is, inside the range or not.
  On("txtProcessTime_ValueChanged", [this](EventArgs& e) {
    if (filling_) return;
    const Control& box = Ctl("txtProcessTime");
    if (e.Value < box.Min) e.Value = box.Min;
    if (e.Value > box.Max) e.Value = box.Max;
    // Tenths of a millisecond, scaled on the value's decimal digits as the
    // box shows them (10.35 shows "10.4" and is 104).
    ProcessTime = TextConv::RoundToInt32(TextConv::ScaleDecimalHalfEven(e.Value, 1));
  });
  On("txtPowerLEDTime_ValueChanged", [this](EventArgs& e) {
    if (filling_) return;
    const Control& box = Ctl("txtPowerLEDTime");
    e.Value = TextConv::RoundHalfEven(e.Value);  // the box shows whole numbers
    if (e.Value < box.Min) e.Value = box.Min;
    if (e.Value > box.Max) e.Value = box.Max;
    PowerLEDTime = TextConv::RoundToInt32(e.Value);
  });
  On("chkLEDDirection_Click", [this](EventArgs&) {
    if (!filling_) LEDDirection = static_cast<int32_t>(Ctl("chkLEDDirection").Value());
  });

  On("btnDigIn_Click", [this](EventArgs& e) { btnDigIn_Click(e.Index); });
  On("btnAnalogIn_Click", [this](EventArgs& e) { btnAnalogIn_Click(e.Index); });
  On("btnUniAnalogIn_Click", [this](EventArgs& e) { btnUniAnalogIn_Click(e.Index); });
  On("btnOutGroup_Click", [this](EventArgs& e) { btnOutGroup_Click(e.Index); });
  On("btnIOFx_Click", [this](EventArgs& e) { btnIOFx_Click(e.Index); });
}

// ---- Init, names, captions ----------------------------------------------------

void frmObjQMX10::Init() {
  typeSwitch_.Forget();
  for (int i = 0; i < kDigitalCount; ++i) {
    DigIn(i).MyName = "Dig_" + std::to_string(i + 1);
    DigIn(i).Index = static_cast<int16_t>(i);
  }
  for (int i = 0; i < kAnalogCount; ++i) {
    const std::string n = "Ana_" + std::to_string(i + 1);
    AnaIn(i).MyName = n;
    AnaIn(i).LowerName = n + "L";
    AnaIn(i).UpperName = n + "R";
    AnaIn(i).Index = static_cast<int16_t>(i);
  }
  for (int i = 0; i < kIOFxCount; ++i) {
    IOFx(i).MyName = "Fx_" + std::to_string(i + 1);
    IOFx(i).Index = static_cast<int16_t>(i);
  }
  for (int i = 0; i < kOutGroupCount; ++i) {
    OutGroup(i).MyName = "PWM_" + std::to_string(i + 1);
    OutGroup(i).OutAName = "HS" + std::to_string(2 * i + 1);
    OutGroup(i).OutBName = "HS" + std::to_string(2 * i + 2);
    OutGroup(i).Index = static_cast<int16_t>(i);
  }
  for (int i = 0; i < kUniversalCount; ++i) {
    const std::string n = std::to_string(i + 1);
    UniIn(i).LowerName = "LowerUni_" + n;
    UniIn(i).UpperName = "UpperUni_" + n;
    UniIn(i).MyName = "Uni_" + n;
    UniIn(i).Index = static_cast<int16_t>(i);
  }
  ProgramName = "ProgramName_v000";
  BiosPass.clear();
  AppPass.clear();
  SendPass.clear();
  MyTop = 120;
  MyLeft = 120;
  SubRecordKind.clear();
  SubRecordRead = false;
  closed_ = false;
}

void frmObjQMX10::clearnames() {
  for (auto& d : digIn_) d.MyName.clear();
  for (auto& a : anaIn_) {
    a.MyName.clear();
    a.LowerName.clear();
    a.UpperName.clear();
  }
  for (auto& f : ioFx_) f.MyName.clear();
  for (auto& g : outGroup_) {
    g.MyName.clear();
    g.OutAName.clear();
    g.OutBName.clear();
  }
  for (auto& u : uniIn_) {
    u.MyName.clear();
    u.UpperName.clear();
    u.LowerName.clear();
  }
}

void frmObjQMX10::Update_Captions() {
  auto head = [](int i) { return std::to_string(i + 1) + ": "; };
  for (int i = 0; i < kDigitalCount; ++i) Ctl("btnDigIn", i).Caption = head(i) + DigIn(i).MyName;
  for (int i = 0; i < kIOFxCount; ++i) Ctl("btnIOFx", i).Caption = head(i) + IOFx(i).MyName;
  auto centred = [&](int i, const std::string& name, int16_t center, const std::string& lower,
                     const std::string& upper) {
    std::string c = head(i) + name;
    if (center != 0) {
      if (!lower.empty()) c += kCrLf + lower;
      if (!upper.empty()) c += kCrLf + upper;
    }
    return c;
  };
  for (int i = 0; i < kAnalogCount; ++i) {
    const clsQMXAnaIn& a = AnaIn(i);
    Ctl("btnAnalogIn", i).Caption = centred(i, a.MyName, a.CenterEnabled, a.LowerName, a.UpperName);
  }
  for (int i = 0; i < kUniversalCount; ++i) {
    const clsQMXUniInput& u = UniIn(i);
    Ctl("btnUniAnalogIn", i).Caption =
        centred(i, u.MyName, u.CenterEnabled, u.LowerName, u.UpperName);
  }
  for (int i = 0; i < kOutGroupCount; ++i) {
    const clsQMXOutGroup& g = OutGroup(i);
    std::string h = head(i);
    std::string name = g.MyName;
    if (Type() == ProjectType::Qmx707 && i == 2) {
      // Group 3 has no low-side output of its own on a 707: its button shows
      // a blank head and a blank name. Only the caption shows them; the
      // record keeps its name, so that looking at the window never changes
      // what a make declares (the group's dialog empties the name when the
      // user commits it).
      name = " ";
      h = " ";
    }
    std::string c;
    if (g.InputSelection == 3)
      c = h + kCrLf + g.OutAName + kCrLf + g.OutBName;
    else if (!name.empty())
      c = h + name + kCrLf + g.OutAName + kCrLf + g.OutBName;
    else
      c = h;
    Ctl("btnOutGroup", i).Caption = c;
  }
  NotifyChanged();
}

void frmObjQMX10::TypeSwitched(ProjectType before) {
  const ProjectType now = Type();
  if (now == before) return;
  bindRecords();
  // What the user typed in an open dialog and has not left yet counts as
  // typed: the switch sets some of its boxes and keeps the others.
  for (Form* dialog : std::initializer_list<Form*>{digDialog_.get(), anaDialog_.get(), uniDialog_.get(),
                                                   ogDialog_.get(), fxDialog_.get()})
    if (dialog) platform().TakeTyped(*dialog);
  typeSwitch_.Switch(before, now, OutGroup(MasterTypeSwitch::kSwitchedGroup), uniIn_);
  const MasterTypeSwitch::Records& found = *typeSwitch_.Found();
  const MasterTypeSwitch::Records& left = *typeSwitch_.Left();

  // An open dialog follows the switch: its caption and lists, and the
  // switch's change applied to its working copy, so that its close saves
  // what the same switch with the dialog closed and a later opening would;
  // whatever the user typed there stays until the dialog closes.
  const std::string prefix = TypePrefix();
  auto number = [](int i) { return std::to_string(i + 1); };
  for (int i = 0; i < kDigitalCount; ++i)
    if (digDialog_ && digDialog_->IsLoaded() && digDialog_->ClassPointer == &DigIn(i))
      digDialog_->FollowTypeSwitch(prefix + "Digital Input " + number(i));
  for (int i = 0; i < kAnalogCount; ++i)
    if (anaDialog_ && anaDialog_->IsLoaded() && anaDialog_->ClassPointer == &AnaIn(i))
      anaDialog_->FollowTypeSwitch(prefix + "Analog Input " + number(i));
  for (int i = 0; i < kUniversalCount; ++i)
    if (uniDialog_ && uniDialog_->IsLoaded() && uniDialog_->ClassPointer == &UniIn(i))
      uniDialog_->FollowTypeSwitch(prefix + "Universal Input " + number(i), found.Uni[static_cast<std::size_t>(i)],
                                   left.Uni[static_cast<std::size_t>(i)], typeSwitch_.WayBack());
  for (int i = 0; i < kOutGroupCount; ++i)
    if (ogDialog_ && ogDialog_->IsLoaded() && ogDialog_->ClassPointer == &OutGroup(i))
      ogDialog_->FollowTypeSwitch(prefix + "Output Group " + number(i),
                                  i == MasterTypeSwitch::kSwitchedGroup ? &found.Group3 : nullptr,
                                  i == MasterTypeSwitch::kSwitchedGroup ? &left.Group3 : nullptr,
                                  typeSwitch_.WayBack());
  for (int i = 0; i < kIOFxCount; ++i)
    if (fxDialog_ && fxDialog_->IsLoaded() && fxDialog_->ClassPointer == &IOFx(i)) {
      fxDialog_->Caption = prefix + "Input/Output Function " + number(i);
      fxDialog_->NotifyChanged();
    }
  if (loaded_) {
    showProjectType();
    Update_Captions();
  }
}

std::string frmObjQMX10::TypePrefix() const {
  const ProjectType type = Type();
  return type == ProjectType::Qmx707 ? "QMX707: " : type == ProjectType::Qmx710 ? "QMX710: " : "QMX10: ";
}

// ---- the window -------------------------------------------------------------

void frmObjQMX10::Show(bool modal) {
  if (!loaded_) Form_Load();
  Form::Show(modal);
  Form_Activate();
}

void frmObjQMX10::Form_Load() {
  loaded_ = true;
  bindRecords();
  Layout();
  Update_Captions();
  // The LED settings are filled afresh each time the window loads.
  Ctl("chkLEDDirection").Visible = false;
  showProjectType();

  // The controls show the settings; filling them writes nothing back, so
  // opening the window never changes a setting.
  filling_ = true;
  Ctl("txtName").SetText(ProgramName);
  Ctl("txtAppPass").SetText(AppPass);
  Ctl("txtSendPass").SetText(SendPass);
  Ctl("txtBiosPass").SetText(BiosPass);
  Ctl("txtProcessTime").SetValue(ProcessTime / 10.0);
  filling_ = false;
  NotifyChanged();
}

void frmObjQMX10::showProjectType() {
  // What the window shows by the project type: the buttons of the inputs
  // the type has, the LED settings of types 710 and 707 (shown with the
  // settings, writing nothing back) and the caption.
  const ProjectType type = Type();
  for (int i = 0; i < kDigitalCount; ++i) Ctl("btnDigIn", i).Visible = type != ProjectType::Qmx707 || i < 3;
  for (int i = 0; i < kAnalogCount; ++i) Ctl("btnAnalogIn", i).Visible = type != ProjectType::Qmx707 || i < 2;
  Control& reverse = Ctl("chkLEDDirection");
  const bool led = type == ProjectType::Qmx710 || type == ProjectType::Qmx707;
  if (led && !reverse.Visible) {
    const bool filling = filling_;
    filling_ = true;
    reverse.SetValue(LEDDirection == 1 ? 1 : 0);
    Ctl("txtPowerLEDTime").SetValue(PowerLEDTime);
    filling_ = filling;
  }
  reverse.Visible = led;
  const bool led707 = type == ProjectType::Qmx707;
  Ctl("frameLED").Visible = led707;
  Ctl("lblPowerSeqTime").Visible = led707;
  Ctl("txtPowerLEDTime").Visible = led707;
  Caption = (type == ProjectType::Qmx707 ? "QMX707:" : type == ProjectType::Qmx710 ? "QMX710: " : "QMX10: ") + ProgramName;
}

void frmObjQMX10::Form_Activate() {
  Ctl("Label5").Caption = "Universal Inputs";
  if (UniIn(1).InputSelection == 3) {
    // Quadrature mode uses input 3 as input 2's second channel.
    Ctl("btnUniAnalogIn", 2).Enabled = false;
    UniIn(2).VoltageRange = UniIn(1).VoltageRange;
  } else {
    Ctl("btnUniAnalogIn", 2).Enabled = true;
  }
  const bool led = Type() == ProjectType::Qmx707;
  Ctl("frameLED").Visible = led;
  Ctl("lblPowerSeqTime").Visible = led;
  Ctl("txtPowerLEDTime").Visible = led;
  NotifyChanged();
}

void frmObjQMX10::Form_Unload() {
  if (Type() == ProjectType::Qmx707 && UniversalReferenceTotal() > kMaxReferenceMilliAmps)
    platform().MsgBox(kCloseCurrentMessage, MsgButtons::OK);
  Close_Dialogs();
  loaded_ = false;
}

void frmObjQMX10::Layout() {
  const int W = Width, H = Height;
  Control& h = Ctl("HScroll");
  Control& v = Ctl("VScroll");
  Control& corner = Ctl("Corner");
  h.Width = W - 380;
  h.Top = H - 660;
  corner.Top = H - 660;
  corner.Left = W - 380;
  h.Visible = false;
  v.Visible = false;
  v.Left = W - 375;
  if (H > 655) v.Height = H - 655;
  h.SetValue(0);
  v.SetValue(0);
  corner.Visible = h.Visible || v.Visible;
  Control& panel = Ctl("Picture1");
  panel.Top = 100 - 200 * static_cast<int>(v.Value());
  panel.Left = 100 - 200 * static_cast<int>(h.Value());
}

void frmObjQMX10::setPassword(const char* box, std::string& setting) {
  if (filling_) return;
  Control& c = Ctl(box);
  std::string text = c.Text();
  // Pasted characters without a stored form are refused like typed ones.
  std::string kept;
  for (char ch : text)
    if (MasterPasswords::Storable(static_cast<unsigned char>(ch))) kept += ch;
  if (kept != text) {
    c.SetText(kept);  // runs this rule again
    return;
  }
  setting = text;
  if (static_cast<int>(text.size()) > kPasswordLength) c.SetText(text.substr(0, kPasswordLength));
}

void frmObjQMX10::passwordKeyPress(const char* box, EventArgs& e) {
  const Control& c = Ctl(box);
  if (!typesCharacter(e.KeyAscii)) return;  // Backspace and the Ctrl commands
  if (static_cast<int>(c.Text().size()) >= kPasswordLength) {
    e.KeyAscii = 0;
    return;
  }
  if (e.KeyAscii <= 255 && !MasterPasswords::Storable(static_cast<unsigned char>(e.KeyAscii)))
    e.KeyAscii = 0;
}

// ---- channel dialogs ----------------------------------------------------------

frmQMX_DigInput& frmObjQMX10::DigInputDialog() {
  if (!digDialog_) digDialog_ = std::make_unique<frmQMX_DigInput>();
  return *digDialog_;
}
frmQMX_AnaInput& frmObjQMX10::AnaInputDialog() {
  if (!anaDialog_) anaDialog_ = std::make_unique<frmQMX_AnaInput>();
  return *anaDialog_;
}
frmQMX_UniInput& frmObjQMX10::UniInputDialog() {
  if (!uniDialog_) uniDialog_ = std::make_unique<frmQMX_UniInput>();
  return *uniDialog_;
}
frmQMX_OutputGroup& frmObjQMX10::OutputGroupDialog() {
  if (!ogDialog_) ogDialog_ = std::make_unique<frmQMX_OutputGroup>();
  return *ogDialog_;
}
frmQMX_IOFx& frmObjQMX10::IOFxDialog() {
  if (!fxDialog_) fxDialog_ = std::make_unique<frmQMX_IOFx>();
  return *fxDialog_;
}

bool frmObjQMX10::Close_Dialogs() {
  bool all = true;
  if (anaDialog_ && anaDialog_->IsLoaded()) all = anaDialog_->Close() && all;
  if (digDialog_ && digDialog_->IsLoaded()) all = digDialog_->Close() && all;
  if (fxDialog_ && fxDialog_->IsLoaded()) all = fxDialog_->Unload(1) && all;
  if (ogDialog_ && ogDialog_->IsLoaded()) all = ogDialog_->Unload(1) && all;
  if (uniDialog_ && uniDialog_->IsLoaded()) all = uniDialog_->Close() && all;
  return all;
}

void frmObjQMX10::btnDigIn_Click(int i) {
  if (i < 0 || i >= kDigitalCount) return;
  bindRecords();
  DigInputDialog().Open(DigIn(i), *this, TypePrefix() + "Digital Input " + std::to_string(i + 1),
                        static_cast<int16_t>(i));
}

void frmObjQMX10::btnAnalogIn_Click(int i) {
  if (i < 0 || i >= kAnalogCount) return;
  bindRecords();
  AnaInputDialog().Open(AnaIn(i), *this, this,
                        TypePrefix() + "Analog Input " + std::to_string(i + 1),
                        static_cast<int16_t>(i));
}

void frmObjQMX10::btnUniAnalogIn_Click(int i) {
  if (i < 0 || i >= kUniversalCount) return;
  bindRecords();
  UniInputDialog().Open(UniIn(i), *this, this,
                        TypePrefix() + "Universal Input " + std::to_string(i + 1),
                        static_cast<int16_t>(i));
}

void frmObjQMX10::btnOutGroup_Click(int i) {
  if (i < 0 || i >= kOutGroupCount) return;
  bindRecords();
  frmQMX_OutputGroup& dlg = OutputGroupDialog();
  if (dlg.IsLoaded() && !dlg.Unload(1)) {
    // Its checks kept it open: it keeps its record and comes to the front.
    dlg.Show();
    return;
  }
  dlg.ClassPointer = &OutGroup(i);
  dlg.FormPointer = this;
  dlg.Index = i;
  dlg.SetCaption(TypePrefix() + "Output Group " + std::to_string(i + 1));
  dlg.Form_Load();
  dlg.Show();
}

void frmObjQMX10::btnIOFx_Click(int i) {
  if (i < 0 || i >= kIOFxCount) return;
  bindRecords();
  frmQMX_IOFx& dlg = IOFxDialog();
  if (dlg.IsLoaded() && !dlg.Unload(1)) {
    dlg.Show();
    return;
  }
  dlg.ClassPointer = &IOFx(i);
  dlg.FormPointer = this;
  dlg.SetCaption(TypePrefix() + "Input/Output Function " + std::to_string(i + 1));
  dlg.Index = static_cast<int16_t>(i);
  dlg.Show();
}

void frmObjQMX10::bindRecords() {
  for (auto& r : digIn_) bound(r);
  for (auto& r : anaIn_) bound(r);
  for (auto& r : uniIn_) bound(r);
  for (auto& r : outGroup_) bound(r);
  for (auto& r : ioFx_) bound(r);
}

// ---- project file ---------------------------------------------------------------

std::string frmObjQMX10::Data_Save() {
  bindRecords();
  const MakeRecord& progress = Doc().LastMake;
  std::string s;
  auto line = [&s](const std::string& text) { s += text + kCrLf; };
  line("Begin QMX-710");
  line("");
  line("   .MyName      = " + ProgramName);
  line("   .MyTop       = " + TextConv::SingleToText(MyTop));
  line("   .MyLeft      = " + TextConv::SingleToText(MyLeft));
  line("   .AppPass     = " + AppPass);
  line("   .BiosPass    = " + BiosPass);
  line("   .SendPass    = " + SendPass);
  line("   .ProcessTime = " + TextConv::IntToText(ProcessTime));
  line("   .LEDDirection = " + TextConv::IntToText(LEDDirection));
  line("   .PowerLEDTime = " + TextConv::IntToText(PowerLEDTime));
  line("   .CompileDate = " + progress.compiletimestamp);
  line("   .PgmChecksum = " + TextConv::IntToText(progress.pgmchecksum));
  line("   .MemChecksum = " + TextConv::IntToText(progress.memchecksum));
  // A type-10 project keeps its type by having no project-type line, as it
  // was read: the loader refuses the line "10".
  if (Type() == ProjectType::Qmx710) line("   .Project   = 101");
  else if (Type() == ProjectType::Qmx707) line("   .Project   = 7");
  for (auto& d : digIn_) s += d.Data_Save();
  for (auto& a : anaIn_) s += a.Data_Save();
  for (auto& u : uniIn_) s += u.Data_Save();
  for (auto& g : outGroup_) s += g.Data_Save();
  for (auto& f : ioFx_) s += f.Data_Save();
  line("End QMX-710");
  return s;
}

void frmObjQMX10::checkStoredPassword(const std::string& which, const std::string& value) {
  const std::size_t at = MasterPasswords::FirstUnstorable(value);
  if (at == std::string::npos) return;
  platform().MsgBox("The " + which + " password read from the project file holds the character \"" +
                        value.substr(at, 1) + "\" (code " +
                        std::to_string(static_cast<unsigned char>(value[at])) +
                        "), which the controller cannot store. Change the password before the "
                        "next make.",
                    MsgButtons::OK);
}

void frmObjQMX10::Data_Load(clsLine& Line) {
  Close_Dialogs();
  // A project read from a file holds what it holds: no switch made before
  // it gives anything back.
  typeSwitch_.Forget();
  if (closed_) return;
  const std::string& key = Line.LeftStr();
  const std::string& value = Line.RightStr();
  MakeRecord& progress = Doc().LastMake;

  if (key == ".Index") {
    // The record a second ".Index" line of the block leaves is whole: its
    // values are checked as at the block's End line.
    if (!SubRecordKind.empty() && SubRecordRead) checkSubRecord();
    SubRecordRead = false;
    // A channel block's number is refused at its own line.
    const int count = SubRecordKind == "Analog"      ? kAnalogCount
                      : SubRecordKind == "Digital"   ? kDigitalCount
                      : SubRecordKind == "InOutFx"   ? kIOFxCount
                      : SubRecordKind == "OutGroup"  ? kOutGroupCount
                      : SubRecordKind == "Universal" ? kUniversalCount
                                                     : 0;
    SubRecordIndex = count > 0 ? static_cast<int16_t>(SectionValue::Whole(Line, 0, count - 1))
                               : SectionValue::Int16(Line);
    return;
  }
  if (key == ".MyName") {
    // The name as its box shows it: a longer name opens, saves and makes
    // cut to the box's first 16 characters, without a blank or tab the cut
    // leaves at the end.
    ProgramName = SectionValue::CutName(withoutHyphens(value), kNameLength);
    return;
  }
  if (key == ".MyTop" || key == ".MyLeft") {
    ReadNameAndPlace(Line);
    return;
  }
  if (key == ".AppPass") {
    AppPass = value;
    checkStoredPassword("application", value);
    return;
  }
  if (key == ".BiosPass") {
    BiosPass = value;
    checkStoredPassword("BIOS", value);
    return;
  }
  if (key == ".SendPass") {
    SendPass = value;
    checkStoredPassword("send", value);
    return;
  }
  if (key == ".ProcessTime") {
    ProcessTime = readWord(Line);
    return;
  }
  if (key == ".LEDDirection") {
    LEDDirection = readWord(Line);
    return;
  }
  if (key == ".PowerLEDTime") {
    PowerLEDTime = readWord(Line);
    return;
  }
  if (key == ".Overclock") return;
  if (key == ".CompileDate") {
    progress.compiletimestamp = value;
    return;
  }
  if (key == ".PgmChecksum") {
    progress.pgmchecksum = SectionValue::Int32(Line);
    return;
  }
  if (key == ".MemChecksum") {
    progress.memchecksum = SectionValue::Int32(Line);
    return;
  }

  const std::string first = Line.word(0);
  if (first == "End") {
    checkSubRecord();
    SubRecordKind.clear();
    SubRecordRead = false;
    if (Line.word(1) == "QMX-710" || Line.word(1) == "QMX-10") closed_ = true;
    return;
  }
  if (!SubRecordKind.empty()) {
    routeSubRecordLine(Line);
    SubRecordRead = true;
    return;
  }
  if (first == "Begin") {
    const std::string kind = Line.word(1);
    if (kind == "Analog") SubRecordKind = "Analog";
    else if (kind == "Digital") SubRecordKind = "Digital";
    else if (kind == "Input") SubRecordKind = "InOutFx";
    else if (kind == "Universal") SubRecordKind = "Universal";
    else if (kind == "Output") SubRecordKind = "OutGroup";
  }
}

void frmObjQMX10::checkSubRecord() {
  // Once a channel's block is whole, every value of it must fit the memory
  // word it is made into (some words depend on several lines of the block).
  const int i = SubRecordIndex;
  bindRecords();
  if (SubRecordKind == "Analog" && i >= 0 && i < kAnalogCount) AnaIn(i).CheckMemoryWords();
  else if (SubRecordKind == "Universal" && i >= 0 && i < kUniversalCount) UniIn(i).CheckMemoryWords();
  else if (SubRecordKind == "OutGroup" && i >= 0 && i < kOutGroupCount) OutGroup(i).CheckMemoryWords();
  else if (SubRecordKind == "InOutFx" && i >= 0 && i < kIOFxCount) IOFx(i).CheckMemoryWords();
}

void frmObjQMX10::routeSubRecordLine(clsLine& Line) {
  const int i = SubRecordIndex;
  auto inRange = [&](int count, const char* what) {
    if (i < 0 || i >= count)
      throw std::runtime_error(std::string("the ") + what + " index " + std::to_string(i) +
                               " lies outside 0 to " + std::to_string(count - 1));
  };
  bindRecords();
  if (SubRecordKind == "Analog") {
    inRange(kAnalogCount, "analog input");
    AnaIn(i).Data_Load(Line);
  } else if (SubRecordKind == "Digital") {
    inRange(kDigitalCount, "digital input");
    DigIn(i).Data_Load(Line);
  } else if (SubRecordKind == "InOutFx") {
    inRange(kIOFxCount, "input/output function");
    IOFx(i).Data_Load(Line);
  } else if (SubRecordKind == "OutGroup") {
    inRange(kOutGroupCount, "output group");
    OutGroup(i).Data_Load(Line);
  } else if (SubRecordKind == "Universal") {
    inRange(kUniversalCount, "universal input");
    UniIn(i).Data_Load(Line);
  }
}

// ---- memory image ---------------------------------------------------------------

std::string frmObjQMX10::Word_2_String(int32_t& Value) {
  if (Value > 65535) Value = 65535;
  if (Value < 0) Value = 0;
  return Word_To_Chars(Value);
}

void frmObjQMX10::CompileData(MakeContext& ctx) {
  switch (ctx.Pass) {
    case 1:
      Compile_Front_Block(ctx.Mem, ctx.Hdr);
      break;
    case 2:
      Compile_Runtime_Block(ctx.Mem, ctx.Hdr, ctx.J1939InProject);
      break;
    default:
      break;
  }
}

bool frmObjQMX10::passwordsStorable(MemImage& Mem) {
  const std::pair<const char*, const std::string*> passwords[] = {
      {"BIOS", &BiosPass}, {"application", &AppPass}, {"send", &SendPass}};
  for (const auto& [which, text] : passwords) {
    const std::size_t at = MasterPasswords::FirstUnstorable(*text);
    if (at == std::string::npos) continue;
    Mem.Fail(std::string("The ") + which + " password of " + ModuleInText(*this) + " holds a character (code " +
             std::to_string(static_cast<unsigned char>((*text)[at])) +
             ") that the controller cannot store. Change the password and make again.");
    return false;
  }
  return true;
}

void frmObjQMX10::Compile_Front_Block(MemImage& Mem, std::string& Hdr) {
  bindRecords();
  const ProjectType type = Type();
  const int32_t A = Begin_Front_Block(Mem);
  if (A < 0) return;
  for (int k = 0; k < 123; ++k) {
    int32_t zero = 0;
    Mem += Word_2_String(zero);
  }

  for (auto& d : digIn_) Mem += d.Mem();
  for (auto& a : anaIn_) {
    a.Hdr2(Mem.NextWord());
    Mem += a.Mem();
  }
  for (auto& u : uniIn_) {
    u.Hdr2(Mem.NextWord());
    Mem += u.Mem();
  }
  for (auto& g : outGroup_) Mem += g.Mem();
  for (auto& f : ioFx_) Mem += f.Mem();

  int32_t R = A + 1;
  Hdr += decl("Unsigned Int DIGBITS @", R);
  ++R;
  for (auto& d : digIn_) Hdr += d.Hdr(R);
  Hdr += decl("Unsigned Int Supply @", R);
  ++R;
  for (auto& a : anaIn_) Hdr += a.Hdr(R);
  for (auto& u : uniIn_) Hdr += u.Hdr(R);
  for (auto& g : outGroup_) Hdr += g.Hdr(R, ProgramName);
  for (auto& f : ioFx_) Hdr += f.Hdr(R);

  // Bit 11 of word 16 of each output group's runtime area.
  for (int g = 0; g < kOutGroupCount; ++g) Mem.Write_Mem_Word(2048, A + 73 + 17 * g);

  ProgramName = TextConv::Trim(ProgramName);
  std::string name = ProgramName;
  Mem += Pad_String(name, MasterPasswords::kFieldWidth);

  const int32_t blink = Mem.NextWord();
  for (int k = 0; k < 5; ++k) {
    int32_t zero = 0;
    Mem += Word_2_String(zero);
  }
  Hdr += "#DEFINE STATUS_ONLINE 0" + kCrLf;
  Hdr += "#DEFINE STATUS_OFFLINE 2" + kCrLf;
  Hdr += decl("Unsigned Int BlinkCode @", blink);
  if (type == ProjectType::Qmx707) {
    Hdr += decl("Unsigned Int Counter1 @", blink + 1);
    Hdr += decl("Unsigned Int Counter2 @", blink + 2);
    Hdr += decl("Unsigned Int QMX7_IO_Memory_Area_Link @", blink + 3);
  } else {
    Hdr += decl("Unsigned Int ShutDown @", blink + 1);
    Hdr += decl("Unsigned Int QMX7Memorylink @", blink + 3);
  }
  Hdr += decl("Unsigned Int BIOSVariable_Memory_Area_Link @", blink + 4);

  passwordsStorable(Mem);
  Mem += MasterPasswords::Field(BiosPass);
  Mem += MasterPasswords::Field(AppPass);
  Mem += MasterPasswords::Field(SendPass);
  Mem += MasterPasswords::ClosingField();
}

void frmObjQMX10::Compile_Runtime_Block(MemImage& Mem, std::string& Hdr, bool j1939InProject) {
  bindRecords();
  // Link words of the front block (words 844 and 845 of an image that starts
  // the front block at word 4).
  const int32_t front = Mem.Read_Mem_Word(1);
  const int32_t ioLink = front + 840;
  const int32_t biosLink = front + 841;

  const int32_t B = Mem.NextWord();
  if (!Mem.Check_Address(B + 29, "the master's runtime variables")) return;
  auto word = [&Mem](int32_t value) { Mem += Word_2_String(value); };
  for (int k = 0; k < 4; ++k) word(0);
  Mem.Write_Mem_Word(B + 4, biosLink);

  struct Variable {
    const char* text;
    int32_t* setting;
  };
  const Variable vars[] = {
      {"Unsigned Int FreeRunningTimer @", nullptr},
      {"Unsigned Int process_reload_time @", &ProcessTime},
      {"Unsigned Int  HC_COIL_GAIN_OG1 @", nullptr},
      {"Unsigned Int  HC_COIL_GAIN_OG2 @", nullptr},
      {"Unsigned Int  HC_COIL_GAIN_OG3 @", nullptr},
      {"Unsigned Int  HC_COIL_Offset_OG1 @", nullptr},
      {"Unsigned Int  HC_COIL_Offset_OG2 @", nullptr},
      {"Unsigned Int  HC_COIL_Offset_OG3 @", nullptr},
      {"Unsigned Int  LC_COIL_GAIN_OG1 @", nullptr},
      {"Unsigned Int  LC_COIL_GAIN_OG2 @", nullptr},
      {"Unsigned Int  LC_COIL_GAIN_OG3 @", nullptr},
      {"Unsigned Int  LC_COIL_Offset_OG1 @", nullptr},
      {"Unsigned Int  LC_COIL_Offset_OG2 @", nullptr},
      {"Unsigned Int  LC_COIL_Offset_OG3 @", nullptr},
      {"Unsigned Int  QMX_Temperature @", nullptr},
      {"Unsigned Int  QMXtestvariable @", nullptr},
      {"Unsigned Int  macid @", nullptr},
      {"Unsigned Int  global_error @", nullptr},
      {"Unsigned Int  LEDDirection @", &LEDDirection},
      {"Unsigned Int  PowerLEDTime @", &PowerLEDTime},
      {"Unsigned Int  reference_error @", nullptr},
      {"Unsigned Int  qmxspare6variable @", nullptr},
      {"Unsigned Int  qmxspare7variable @", nullptr},
      {"Unsigned Int  qmxspare8variable @", nullptr},
      {"Unsigned Int  qmxspare9variable @", nullptr},
      {"Unsigned Int  qmxspare10variable @", nullptr},
  };
  for (const Variable& v : vars) {
    Hdr += decl(v.text, Mem.NextWord());
    if (v.setting) {
      Mem += Word_2_String(*v.setting);  // the setting takes the clamped value
    } else {
      word(0);
    }
  }

  if (Type() != ProjectType::Qmx707) return;

  // J1939 source address table: one entry per message, at least 15.
  int k = 1;
  if (j1939InProject) {
    for (const std::string& name : j1939Names(*this)) {
      Hdr += decl("Unsigned Int " + name + ".srcaddr" + " @", Mem.NextWord());
      word(0);
      Hdr += decl("Unsigned Int " + name + ".disable" + " @", Mem.NextWord());
      word(0);
      ++k;
    }
  }
  while (k <= 15) {
    word(0);
    word(0);
    ++k;
  }
  Mem.Write_Mem_Word(Mem.NextWord(), ioLink);

  // Digital inputs 1-3 as pulse or counter inputs.
  for (int n = 1; n <= 3; ++n) {
    const clsQMXDigIn& d = DigIn(n - 1);
    if (d.InputType != 1 && d.InputType != 2) {
      for (int z = 0; z < 9; ++z) word(0);
      continue;
    }
    const int32_t P = Mem.NextWord();
    // The time-out in tenths, taken wide and clamped to a word.
    word(0);
    word(int32_t{d.PulseTimeOut} * 10);
    word(d.PulsesPerRev);
    word(d.RPMCallibrationMin);
    word(d.RPMCallibrationMax);
    word(d.RPMLimitMin);
    word(d.RPMLimitMax);
    word(0);
    word(0);
    // An unnamed input has nothing to declare.
    if (TextConv::Trim(d.MyName).empty()) continue;
    const std::string& name = d.MyName;
    const std::string bits = pulseBitsWord(n);
    for (const PulseWord& w : pulseWords(d.InputType)) Hdr += decl("Unsigned Int " + name + w.Suffix + " @", P + w.Offset);
    Hdr += decl("Unsigned Int " + bits + " @", P + 8);
    for (std::size_t b = 0; b < kPulseBits.size(); ++b)
      Hdr += "#Bit " + name + kPulseBits[b] + " " + bits + "." + std::to_string(b) + kCrLf;
  }
}

// ---- import ---------------------------------------------------------------------

namespace {

// A channel record as the project file gives it back once it is saved: its
// block read by its own reader over it (the record never sees its block's
// Begin, End and ".Index" lines). An import takes in what the next save
// and opening give back: a transfer function's points, which the image
// holds as counts, cut to one decimal as every reading of them is.
template <class Record>
void readBack(Record& record) {
  clsFile block;
  block.SetFile(record.Data_Save());
  while (!block.Eof()) {
    clsLine& line = block.GetLine();
    const std::string first = line.word(0);
    if (first.empty() || first == "Begin" || first == "End" || line.LeftStr() == ".Index") continue;
    record.Data_Load(line);
  }
}

// Every record of every list given, read back.
template <class... Lists>
void readBackAll(Lists&... lists) {
  (..., [](auto& list) {
    for (auto& record : list) readBack(record);
  }(lists));
}

}  // namespace

bool frmObjQMX10::UnCode_Mem(const std::string& InMem) { return Load_Mem_Image(InMem, *this); }

std::string frmObjQMX10::Decode_Mem(MemReader& Mem) {
  constexpr int32_t kFrontStart = 4;
  constexpr int32_t kFrontEnd = 878;  // the word after the front block
  const int32_t start = Mem.Word(1);
  if (start != kFrontStart)
    return "it is not a master's memory image: its block chain starts at word " +
           std::to_string(start) + ", not at word 4";
  if (Mem.WordCount() < kFrontEnd)
    return "it holds " + std::to_string(Mem.WordCount()) +
           " words, fewer than the 878 that end the master's block";

  // Decode into copies first: nothing changes unless every record decodes.
  bindRecords();
  const std::string& image = Mem.Image();
  try {
    auto digs = digIn_;
    for (auto& d : digs) d.UnCodeMem(image);
    auto anas = anaIn_;
    for (auto& a : anas) a.UnCodeMem(image);
    auto unis = uniIn_;
    for (auto& u : unis) u.UnCodeMem(image);
    auto groups = outGroup_;
    for (auto& g : groups)
      if (!g.UnCodeMem(image)) return "output group " + std::to_string(g.Index + 1) + " is cut short";
    auto fxs = ioFx_;
    for (auto& f : fxs)
      if (!f.UnCodeMem(image))
        return "input/output function " + std::to_string(f.Index + 1) + " is cut short";
    // What the image gives must be what the project can save, open and
    // make again: names that a project file's line holds and reads back as
    // they stand (no control character, no tab at either end, which the
    // reader passes over), values that fit their memory words.
    auto oneLine = [](const std::string& text, const std::string& what) {
      if (text.find_first_of("\r\n") != std::string::npos)
        throw std::runtime_error(what + " holds a line break, which a project file cannot hold");
      if (const std::size_t at = FileLine::FindDamage(text); at != std::string::npos)
        throw std::runtime_error(what + " holds the control character " + TextConv::Shown(text.substr(at, 1)) +
                                 ", which a project file cannot hold");
      if (FileLine::Trim(text).size() != text.size())
        throw std::runtime_error(what + " \"" + text + "\" begins or ends with a tab, which a project file does "
                                 "not read back");
    };
    for (const auto& d : digs) oneLine(d.MyName, "the name of digital input " + std::to_string(d.Index + 1));
    readBackAll(digs, anas, unis, groups, fxs);
    for (const auto& a : anas) {
      for (const std::string* t : {&a.MyName, &a.LowerName, &a.UpperName, &a.Units})
        oneLine(*t, "a name of analog input " + std::to_string(a.Index + 1));
      a.CheckMemoryWords();
    }
    for (const auto& u : unis) {
      for (const std::string* t : {&u.MyName, &u.LowerName, &u.UpperName, &u.Units})
        oneLine(*t, "a name of universal input " + std::to_string(u.Index + 1));
      u.CheckMemoryWords();
    }
    for (const auto& g : groups) {
      for (const std::string* t : {&g.MyName, &g.OutAName, &g.OutBName})
        oneLine(*t, "a name of output group " + std::to_string(g.Index + 1));
      g.CheckMemoryWords();
    }
    for (const auto& f : fxs) {
      oneLine(f.MyName, "the name of input/output function " + std::to_string(f.Index + 1));
      f.CheckMemoryWords();
    }
  } catch (const std::exception& e) {
    return e.what();
  }

  // An open channel dialog would later write its working copy over the
  // imported values: it closes first, as when the user closes it.
  if (!Close_Dialogs())
    return "a channel dialog of the master is open and its values must be corrected or "
           "cancelled first";
  decodedImage_ = image;
  return "";
}

void frmObjQMX10::Apply_Decoded_Mem() {
  if (decodedImage_.empty()) return;
  bindRecords();
  typeSwitch_.Forget();
  // The records as the closed dialogs left them, decoded again from the
  // checked image and swapped in together.
  auto digs = digIn_;
  auto anas = anaIn_;
  auto unis = uniIn_;
  auto groups = outGroup_;
  auto fxs = ioFx_;
  for (auto& d : digs) d.UnCodeMem(decodedImage_);
  for (auto& a : anas) a.UnCodeMem(decodedImage_);
  for (auto& u : unis) u.UnCodeMem(decodedImage_);
  for (auto& g : groups) g.UnCodeMem(decodedImage_);
  for (auto& f : fxs) f.UnCodeMem(decodedImage_);
  readBackAll(digs, anas, unis, groups, fxs);
  digIn_ = digs;
  anaIn_ = anas;
  uniIn_ = unis;
  outGroup_ = groups;
  ioFx_ = fxs;
  decodedImage_.clear();
  Update_Captions();
}

// ---- checks -----------------------------------------------------------------------

void frmObjQMX10::highLight(Form& dialog, const std::string& box) {
  HighLightBox(dialog, box);
}

bool frmObjQMX10::openForName(ChannelKind kind, int i, const std::string& box) {
  switch (kind) {
    case ChannelKind::Digital:
      btnDigIn_Click(i);
      if (digDialog_ && digDialog_->ClassPointer == &DigIn(i)) highLight(*digDialog_, box);
      break;
    case ChannelKind::Analog:
      btnAnalogIn_Click(i);
      if (anaDialog_ && anaDialog_->ClassPointer == &AnaIn(i)) highLight(*anaDialog_, box);
      break;
    case ChannelKind::Universal:
      btnUniAnalogIn_Click(i);
      if (uniDialog_ && uniDialog_->ClassPointer == &UniIn(i)) highLight(*uniDialog_, box);
      break;
    case ChannelKind::OutGroup:
      btnOutGroup_Click(i);
      if (ogDialog_ && ogDialog_->ClassPointer == &OutGroup(i)) highLight(*ogDialog_, box);
      break;
    case ChannelKind::IOFx:
      btnIOFx_Click(i);
      if (fxDialog_ && fxDialog_->ClassPointer == &IOFx(i)) highLight(*fxDialog_, box);
      break;
  }
  return true;
}

void frmObjQMX10::DeclaredNames(DeclaredNameList& names) {
  // The channels declare their names as the master's block writes them:
  // trimmed, and only those that are not empty; a type-707 project
  // declares only its first three plain digital inputs.
  bindRecords();
  const std::string module = "The master module";
  auto add = [&](const std::string& what, const std::string& text, ChannelKind kind, int i, const char* box) {
    const std::string name = TextConv::Trim(text);
    if (name.empty()) return;
    names.push_back({module, what, name, false, [this, kind, i, box] { openForName(kind, i, box); }});
  };
  auto n = [](int i) { return std::to_string(i + 1); };
  for (int i = 0; i < kDigitalCount; ++i) {
    const std::string what = "digital input " + n(i) + " name";
    const clsQMXDigIn& d = DigIn(i);
    if (Type() != ProjectType::Qmx707 || (i < 3 && d.InputType == 0)) {
      add(what, d.MyName, ChannelKind::Digital, i, "txtName");  // its bit
    } else if (i < 3 && (d.InputType == 1 || d.InputType == 2) && !TextConv::Trim(d.MyName).empty()) {
      // A pulse or counter input declares words and bits made of its name.
      std::vector<std::string> symbols;
      for (const PulseWord& w : pulseWords(d.InputType)) symbols.push_back(d.MyName + w.Suffix);
      for (const char* bit : kPulseBits) symbols.push_back(d.MyName + bit);
      names.push_back({module, what, d.MyName, false,
                       [this, i] { openForName(ChannelKind::Digital, i, "txtName"); }, std::move(symbols)});
    }
  }
  auto centred = [&](const auto& in, const std::string& what, ChannelKind kind, int i) {
    if (TextConv::Trim(in.MyName).empty()) return;
    add(what + " name", in.MyName, kind, i, "txtName");
    if (in.CenterEnabled == 0) return;
    add(what + " lower name", in.LowerName, kind, i, "txtLowerName");
    add(what + " upper name", in.UpperName, kind, i, "txtUpperName");
  };
  for (int i = 0; i < kAnalogCount; ++i) centred(AnaIn(i), "analog input " + n(i), ChannelKind::Analog, i);
  for (int i = 0; i < kUniversalCount; ++i)
    centred(UniIn(i), "analog/pulse input " + n(i), ChannelKind::Universal, i);
  for (int i = 0; i < kOutGroupCount; ++i) {
    const clsQMXOutGroup& g = OutGroup(i);
    const std::string group = "output group " + n(i);
    if (g.InputSelection >= 0 && g.InputSelection <= 2)
      add(group + " name", g.MyName, ChannelKind::OutGroup, i, "txtName");
    if (g.InputSelection >= 0 && g.InputSelection <= 3) {
      add(group + " output A name", g.OutAName, ChannelKind::OutGroup, i, "txtOutAName");
      add(group + " output B name", g.OutBName, ChannelKind::OutGroup, i, "txtOutBName");
    }
  }
  for (int i = 0; i < kIOFxCount; ++i)
    add("input/output function " + n(i) + " name", IOFx(i).MyName, ChannelKind::IOFx, i, "txtName");
  // The program name stands inside the status word of every output group
  // whose declarations name that word ("QMX710.<name>1Bits"), without its
  // blanks and operators; an empty one adds nothing there.
  if (ProgramName.empty()) return;
  std::vector<std::string> bits;
  for (int i = 0; i < kOutGroupCount; ++i) {
    int32_t at = 0;
    const std::string word = clsQMXOutGroup::BitsWord(ProgramName, i);
    if (OutGroup(i).Hdr(at, ProgramName).find(word) != std::string::npos) bits.push_back(word);
  }
  if (!bits.empty())
    names.push_back({module, "program name", ProgramName, false, [this] {
                       Show();
                       highLight(*this, "txtName");
                     },
                     std::move(bits)});
}

bool frmObjQMX10::DupeNameCheck() {
  return AnyChannelName(*this, [&](const std::string& name, ChannelKind kind, int i,
                                    const char* box) {
    if (!Check_Dupe_Name(name)) return false;
    return openForName(kind, i, box);
  });
}

int64_t frmObjQMX10::referenceTotal(int analogCount, const ReferenceCurrentCandidate* candidate) {
  // Wide enough that no set of 16-bit values can wrap round.
  int64_t total = 0;
  for (int i = 0; i < analogCount; ++i) {
    const clsQMXAnaIn& a = AnaIn(i);
    int16_t using_ = a.UsingRefVoltage, mA = a.MilliAmpsUsedFromReference;
    if (candidate && candidate->Analog == &a) {
      using_ = candidate->UsingRefVoltage;
      mA = candidate->MilliAmpsUsedFromReference;
    }
    if (using_ == 1) total += mA;
  }
  for (int i = 0; i < kUniversalCount; ++i) {
    const clsQMXUniInput& u = UniIn(i);
    int16_t using_ = u.UsingRefVoltage, mA = u.MilliAmpsUsedFromReference;
    bool counted = u.EnableMaxCurrent;
    if (candidate && candidate->Universal == &u) {
      using_ = candidate->UsingRefVoltage;
      mA = candidate->MilliAmpsUsedFromReference;
      counted = candidate->EnableMaxCurrent;
    }
    if (using_ == 1 && counted) total += mA;
  }
  return total;
}

bool frmObjQMX10::CheckQMX7MaxCurrent() { return referenceTotal(2, nullptr) <= kMaxReferenceMilliAmps; }
bool frmObjQMX10::CheckQMX710MaxCurrent() {
  return referenceTotal(3, nullptr) <= kMaxReferenceMilliAmps;
}
bool frmObjQMX10::CheckQMX7MaxCurrent(const ReferenceCurrentCandidate& candidate) {
  return referenceTotal(2, &candidate) <= kMaxReferenceMilliAmps;
}
bool frmObjQMX10::CheckQMX710MaxCurrent(const ReferenceCurrentCandidate& candidate) {
  return referenceTotal(3, &candidate) <= kMaxReferenceMilliAmps;
}

int64_t frmObjQMX10::UniversalReferenceTotal() {
  int64_t total = 0;
  for (const auto& u : uniIn_)
    if (u.UsingRefVoltage == 1) total += u.MilliAmpsUsedFromReference;
  return total;
}

// ---- printing ---------------------------------------------------------------------

std::string frmObjQMX10::PrintName() { return TypePrefix() + ProgramName + ", Data"; }

std::string frmObjQMX10::DiagramName() { return TypePrefix() + ProgramName + ", Diagram"; }

void frmObjQMX10::Data_Print() {
  // The two documents go to one printer, asked for once: on a PDF printer
  // they make one file.
  PrintRun run(PrintName());
  if (!run) return;
  if (PrinterSurface* first = platform().StartPrintJob(PrintName())) Print_Channel_Sheet(*first);
  else return;
  if (PrinterSurface* second = platform().StartPrintJob(PrintName())) Print_Transfer_Sheet(*second);
}

void frmObjQMX10::Print_Channel_Sheet(PrinterSurface& Printer) {
  bindRecords();
  const ProjectType type = Type();
  const char* suffix = type == ProjectType::Qmx707 ? "          QMX700:" : type == ProjectType::Qmx710 ? "          QMX710:"
                                                                     : "          QMX10:";
  StartSheetPage(Printer, "Courier New", 12);
  // The sheet starts at the top of the page in its new scale.
  Printer.CurrentX = 0;
  Printer.CurrentY = 0;
  Printer.Print(SheetHeading(ProgramName, suffix));
  Printer.Print(" ");
  Printer.FontSize = 10;

  std::string body = "Digital Inputs:\tDeBounce\tPolarity\t\tToggle" + kCrLf;
  const int digitals = type == ProjectType::Qmx707 ? 3 : kDigitalCount;
  for (int i = 0; i < digitals; ++i)
    if (!DigIn(i).MyName.empty()) body += DigIn(i).Data_Print();
  bool anyUni = false, anyAna = false;
  for (const auto& u : uniIn_) anyUni = anyUni || !u.MyName.empty();
  for (const auto& a : anaIn_) anyAna = anyAna || !a.MyName.empty();
  if (anyUni) {
    body += kCrLf + "Universal Inputs: ";
    for (const auto& u : uniIn_)
      if (!u.MyName.empty()) body += u.Data_Print(10);
  }
  if (anyAna) {
    body += kCrLf + "Analog Inputs: ";
    for (const auto& a : anaIn_)
      if (!a.MyName.empty()) body += a.Data_Print(10);
  }
  body += kCrLf + "Output Groups: " + kCrLf;
  const int groups = type == ProjectType::Qmx707 ? 2 : kOutGroupCount;
  for (int i = 0; i < groups; ++i) {
    const clsQMXOutGroup& g = OutGroup(i);
    if (!g.MyName.empty() || g.InputSelection == 3) body += g.Data_Print();
  }
  // One print per line, so that every surface starts each line at the left;
  // a line that would run past the bottom of the page starts a new page.
  auto printLine = [&Printer](const std::string& line) {
    if (Printer.CurrentY + Printer.TextHeight(line) > Printer.ScaleHeight()) {
      Printer.NewPage();
      Printer.CurrentX = 0;
      Printer.CurrentY = 0;
    }
    Printer.Print(line);
  };
  std::size_t from = 0;
  for (std::size_t at; (at = body.find(kCrLf, from)) != std::string::npos; from = at + 2)
    printLine(body.substr(from, at - from));
  if (from < body.size()) printLine(body.substr(from));
  Printer.EndDoc();
}

void frmObjQMX10::Print_Transfer_Sheet(PrinterSurface& Printer) {
  const ProjectType type = Type();
  const char* suffix = type == ProjectType::Qmx707     ? "          QMX707: Input/Output Functions:"
                       : type == ProjectType::Qmx710 ? "          QMX710: Input/Output Functions:"
                                     : "          QMX10: Input/Output Functions:";
  StartSheetPage(Printer, "Courier New", 12);
  // The sheet starts at the top of the page in its new scale.
  Printer.CurrentX = 0;
  Printer.CurrentY = 0;
  Printer.Print(SheetHeading(ProgramName, suffix));
  Printer.Print(" ");
  Printer.FontName = "Arial";
  Printer.FontSize = 8;
  int16_t slot = 0;
  for (const auto& f : ioFx_) {
    if (f.MyName.empty()) continue;
    f.PrintDrawGraph(Printer, slot);
    f.Data_Print(Printer);
    ++slot;
  }
  Printer.EndDoc();
}

void frmObjQMX10::Diagram_Print() {
  if (PrinterSurface* printer = platform().StartPrintJob(DiagramName()))
    Print_Pinout_Sheet(*printer);
}

void frmObjQMX10::Print_Pinout_Sheet(PrinterSurface& Printer) {
  StartSheetPage(Printer, "Arial", 10);
  const ProjectType type = Type();
  std::unique_ptr<PinoutSheet> sheet;
  if (type == ProjectType::Qmx707) sheet = std::make_unique<frmPrintQMX7>();
  else if (type == ProjectType::Qmx710) sheet = std::make_unique<frmPrintQMX710>();
  else sheet = std::make_unique<frmPrintQMX10>();
  sheet->Fill(*this);
  Print_Form_Controls(*sheet, Printer, sheet->Width);
}

}  // namespace qmx
