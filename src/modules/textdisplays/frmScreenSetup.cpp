#include "modules/textdisplays/frmScreenSetup.h"

#include <algorithm>

#include "base/forms/ControlHelpers.h"
#include "base/forms/Platform.h"
#include "base/text/TextConv.h"
#include "base/text/mPublicFunctions.h"
#include "modules/textdisplays/ScreenTypeList.h"
#include "modules/textdisplays/clsScreen.h"
#include "modules/textdisplays/frmQMX60Setup.h"
#include "modules/textdisplays/frmQMX65Setup.h"
#include "modules/textdisplays/frmQMX66Setup.h"

namespace qmx {

namespace {

constexpr unsigned kTestBackColor = 0x00C0C0;  // red 192, green 192, blue 0
constexpr int kTwipsBorderWidth = 120;         // the form's frame around its client area
constexpr int kTwipsBorderHeight = 450;        // frame and title bar

struct Box {
  int Left, Top, Width, Height;
};

// Where an editor's controls lie, twips (rows relative to their frame).
struct EditorLayout {
  int ClientWidth, ClientHeight;
  Box Label1, Name, MessageFrame, Message, TestFrame, Test;
  int Frames;              // variable frames: 1, or 2 of half the variables each
  Box Frame[2];
  int RowLeft, RowTop0, RowWidth;
  // Lefts (and widths) within a row.
  int VarLeft, TypeLeft, TypeWidth, XLabelLeft, XLeft, XWidth, YLabelLeft, YLeft, YWidth,
      ValueLabelLeft, ValueLeft, ValueWidth, ButtonLeft, ButtonWidth;
};

// clang-format off
const EditorLayout kLayout60{
    7950, 6315,
    {240, 120, 660, 255}, {960, 90, 2295, 285}, {120, 360, 3135, 1455}, {120, 240, 2895, 1125},
    {3480, 120, 4335, 1695}, {120, 240, 4095, 1335},
    1, {{120, 1680, 7695, 4575}, {0, 0, 0, 0}},
    120, 240, 7455,
    120, 720, 2055, 3240, 3480, 615, 4200, 4440, 615, 5520, 6480, 855, 6480, 855};

const EditorLayout kLayout65{
    5475, 4575,
    {120, 120, 600, 255}, {720, 120, 2895, 285}, {120, 1680, 5175, 1095}, {120, 240, 4935, 735},
    {120, 480, 5175, 1095}, {120, 240, 4935, 735},
    1, {{0, 2880, 5415, 1575}, {0, 0, 0, 0}},
    120, 0, 5295,
    0, 360, 1455, 1920, 2160, 525, 2880, 3120, 525, 3840, 4320, 855, 4440, 735};

const EditorLayout kLayout66{
    9480, 6360,
    {120, 120, 600, 255}, {720, 120, 1935, 285}, {0, 360, 4695, 2295}, {120, 240, 4455, 1935},
    {4920, 0, 4575, 2655}, {120, 240, 4335, 2295},
    2, {{0, 2760, 4815, 3615}, {4800, 2760, 4815, 3615}},
    120, 0, 4455,
    0, 360, 1335, 1750, 1920, 530, 2490, 2640, 530, 3240, 3600, 855, 3600, 855};
// clang-format on

const EditorLayout& layoutOf(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::QMX65: return kLayout65;
    case DisplayKind::QMX66: return kLayout66;
    case DisplayKind::QMX60: break;
  }
  return kLayout60;
}

Control& place(Control& c, const Box& b) {
  c.Left = b.Left;
  c.Top = b.Top;
  c.Width = b.Width;
  c.Height = b.Height;
  return c;
}

}  // namespace

std::unique_ptr<frmScreenSetup> frmScreenSetup::ForKind(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::QMX65: return std::make_unique<frmQMX65Setup>();
    case DisplayKind::QMX66: return std::make_unique<frmQMX66Setup>();
    case DisplayKind::QMX60: break;
  }
  return std::make_unique<frmQMX60Setup>();
}

frmScreenSetup::frmScreenSetup(DisplayKind kind)
    : Form(DisplayFamily::Of(kind).EditorForm), family_(&DisplayFamily::Of(kind)), display_(kind) {
  const auto n = static_cast<std::size_t>(family_->Vars);
  onCaption_.assign(n, "");
  offCaption_.assign(n, "");
  buildControls();
  registerHandlers();
  // The control as the window's design restores it: the design font, then
  // the ruler text until the load puts the message in.
  ScreenFont font;
  font.Name = family_->MessageFont;
  font.Size = family_->MessageFontSize;
  font.Bold = family_->MessageFontBold;
  message_.InitProperties(font);
  message_.ReadProperties({{"Font", ctlTextInputForScreens::FontToText(font)}}, font);
  message_.change = [this] { Raise("txtMessage_Change"); };
}

frmScreenSetup::~frmScreenSetup() {
  if (ClassPointer && ClassPointer->FormPointer == this) ClassPointer->FormPointer = nullptr;
}

void frmScreenSetup::buildControls() {
  using K = ControlKind;
  const EditorLayout& L = layoutOf(family_->Kind);
  Caption = family_->EditorCaption;
  Width = L.ClientWidth + kTwipsBorderWidth;
  Height = L.ClientHeight + kTwipsBorderHeight;
  Border = FormBorder::FixedSingle;
  MaxButton = false;
  CenterOnOwner = true;

  Control& label = place(Add(K::Label, "Label1"), L.Label1);
  label.Caption = "Name:";
  place(Add(K::NameBox, "txtName"), L.Name).MaxLength = clsScreen::kNameLength;

  place(Add(K::Frame, "fMessage"), L.MessageFrame).Caption = "Message";
  Control& msg = place(Add(family_->MessageControl ? K::Custom : K::TextBox, "txtMessage"), L.Message);
  msg.Container = "fMessage";
  msg.MultiLine = true;
  msg.FontName = family_->MessageFont;
  msg.FontSize = family_->MessageFontSize;
  msg.FontBold = family_->MessageFontBold;

  place(Add(K::Frame, "fTestDisplay"), L.TestFrame).Caption = family_->TestFrameCaption;
  Control& test = place(Add(K::TextBox, "TestDisplay"), L.Test);
  test.Container = "fTestDisplay";
  test.MultiLine = true;
  test.Locked = true;
  test.BackColor = kTestBackColor;
  test.FontName = family_->TestFont;
  test.FontSize = family_->TestFontSize;
  test.FontBold = true;

  for (int f = 0; f < L.Frames; ++f) {
    Control& frame = place(Add(K::Frame, "Frame1", L.Frames > 1 || family_->Kind == DisplayKind::QMX65 ? f : -1),
                           L.Frame[f]);
    frame.Caption = "";
  }
  const int perFrame = family_->Vars / L.Frames;
  for (int i = 0; i < family_->Vars; ++i) {
    const Control& frame = Ctl("Frame1", Has("Frame1", -1) ? -1 : i / perFrame);
    const int top = L.RowTop0 + 360 * (i % perFrame);
    auto inRow = [&](K kind, const char* name, int left, int width, int height, int dy) -> Control& {
      Control& c = place(Add(kind, name, i), {L.RowLeft + left, top + dy, width, height});
      c.Container = frame.Name();
      c.ContainerIndex = frame.Index();
      return c;
    };
    Control& var = inRow(K::Label, "lblVar", L.VarLeft, L.TypeLeft - L.VarLeft, 255, 60);
    var.Caption = "V" + std::to_string(i + 1);
    Control& type = inRow(K::ComboBox, "lstType", L.TypeLeft, L.TypeWidth, 315, 0);
    type.Style = 2;
    for (int t = 0; t < ScreenTypeList::Count; ++t) {
      type.AddItem(ScreenTypeList::At(t)->ListText);
      type.ItemData[static_cast<std::size_t>(t)] = ScreenTypeList::At(t)->Code;
    }
    inRow(K::Label, "lblX", L.XLabelLeft, L.XLeft - L.XLabelLeft, 255, 60).Caption = "X";
    Control& x = inRow(K::NumEdit, "txtX", L.XLeft, L.XWidth, 300, 15);
    x.Min = 1;
    x.Max = 40;
    inRow(K::Label, "lblY", L.YLabelLeft, L.YLeft - L.YLabelLeft, 255, 60).Caption = "Y";
    Control& y = inRow(K::NumEdit, "txtY", L.YLeft, L.YWidth, 300, 15);
    y.Min = 1;
    y.Max = family_->Lines;
    inRow(K::Label, "lblValue", L.ValueLabelLeft, L.ValueLeft - L.ValueLabelLeft, 255, 60).Caption =
        family_->ValueLabel;
    Control& value = inRow(K::NumEdit, "txtValue", L.ValueLeft, L.ValueWidth, 300, 15);
    value.Min = 0;
    value.Max = 65535;
    Control& button = inRow(K::CheckBox, "BtnValue", L.ButtonLeft, L.ButtonWidth, 300, 15);
    button.Visible = false;
    button.Caption = "";
    for (Control* c : {&var, &Ctl("lblX", i), &Ctl("lblY", i), &Ctl("lblValue", i)}) c->FontSize = 8;
  }
}

void frmScreenSetup::registerHandlers() {
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("txtMessage_Change", [this](EventArgs&) { txtMessage_Change(); });
  On("txtName_Change", [this](EventArgs&) { txtName_Change(); });
  On("txtName_GotFocus", [this](EventArgs&) { txtName_GotFocus(); });
  // Leaving the box validates it; a view may report either event.
  On("txtName_LostFocus", [this](EventArgs&) { txtName_Validate(); });
  On("txtName_Validate", [this](EventArgs&) { txtName_Validate(); });
  TrimWhenLeftElsewhere(*this, "txtName");
  On("TestDisplay_GotFocus", [this](EventArgs&) { TestDisplay_GotFocus(); });
  On("lstType_Click", [this](EventArgs& e) { lstType_Click(e.Index); });
  On("txtX_ValueChanged", [this](EventArgs& e) { txtX_ValueChanged(e.Index); });
  On("txtY_ValueChanged", [this](EventArgs& e) { txtY_ValueChanged(e.Index); });
  On("txtValue_ValueChanged", [this](EventArgs& e) { txtValue_ValueChanged(e.Index); });
  On("BtnValue_Click", [this](EventArgs& e) { BtnValue_Click(e.Index); });
}

// ---- the message box ---------------------------------------------------------------

std::string frmScreenSetup::MessageText() const {
  return family_->MessageControl ? message_.Text() : Ctl("txtMessage").Text();
}

void frmScreenSetup::SetMessageText(const std::string& text) {
  if (family_->MessageControl) message_.SetText(text);
  else Ctl("txtMessage").SetText(text);
}

// ---- the window ------------------------------------------------------------------

void frmScreenSetup::Show(bool modal) {
  if (!loaded_ && !closed_) Form_Load();
  Form::Show(modal);
}

void frmScreenSetup::Form_Load() {
  loaded_ = true;
  if (!ClassPointer) return;
  const clsScreen& r = *ClassPointer;
  filling_ = true;
  SetMessageText(r.Message);
  Ctl("txtName").SetText(r.MyName);
  for (int i = 0; i < family_->Vars; ++i) {
    const int pos = ScreenTypeList::At(r.VarType(i)) ? r.VarType(i) : -1;
    Ctl("lstType", i).SetListIndex(pos);
    applyType(i, pos);
    Ctl("txtX", i).SetValue(r.x(i));
    Ctl("txtY", i).SetValue(r.y(i));
    Ctl("BtnValue", i).SetValue(r.BtnValue(i) != 0 ? 1 : 0);
    BtnValue_Click(i);  // the caption follows the state
    // The test value box shows the stored value, beyond its type's limits
    // or not (100 on a "Supply V" field): opening the editor changes
    // nothing. The box brings a value back within the limits only when the
    // user edits it.
    Ctl("txtValue", i).SetValue(r.Value(i));
  }
  filling_ = false;
  Update_Test_Display();
  // The name box is first in the window: it receives the focus.
  Ctl("txtName").SetFocus();
  txtName_GotFocus();
}

void frmScreenSetup::Form_Unload() {
  // Nothing is committed on closing: every edit is in the record already,
  // and a name loses its spaces only when its box is left.
  if (ClassPointer && ClassPointer->FormPointer == this) ClassPointer->FormPointer = nullptr;
  // The instance is done: it keeps no reference to the record or the label,
  // which may go before it is discarded.
  ClassPointer = nullptr;
  LabelPointer = nullptr;
  loaded_ = false;
  closed_ = true;
}

void frmScreenSetup::BringToFront() {
  Show(false);
  ++frontRequests_;
  NotifyChanged();
}

void frmScreenSetup::HighLightName() {
  HighLightText(Ctl("txtName"));
  NotifyChanged();
}

bool frmScreenSetup::writing() const { return loaded_ && !filling_ && ClassPointer != nullptr; }

void frmScreenSetup::Update_Test_Display() {
  if (!ClassPointer) return;
  display_.Update(MessageText(), *ClassPointer);
  Ctl("TestDisplay").SetText(display_.Text());
  NotifyChanged();
}

// ---- handlers ----------------------------------------------------------------------

void frmScreenSetup::txtMessage_Change() {
  if (!writing()) return;
  ClassPointer->Message = MessageText();
  Update_Test_Display();
}

void frmScreenSetup::renameLabel(const std::string& name) {
  if (!LabelPointer) return;
  LabelPointer->Caption = name;
  // The owner centres the label under its icon again.
  LabelPointer->Raise("Change");
}

void frmScreenSetup::txtName_Change() {
  if (!writing()) return;
  // The box has dropped leading spaces and holds at most its length.
  const std::string text = Ctl("txtName").Text();
  ClassPointer->MyName = text;
  renameLabel(text);
  Update_Test_Display();
}

void frmScreenSetup::txtName_GotFocus() {
  if (!family_->NameSelectsOnFocus) return;
  Control& c = Ctl("txtName");
  c.SelStart = 0;
  c.SelLength = static_cast<int>(c.Text().size());
}

void frmScreenSetup::txtName_Validate() {
  if (!writing()) return;
  Control& c = Ctl("txtName");
  c.SetText(Remove_Spaces(c.Text()));
}

void frmScreenSetup::TestDisplay_GotFocus() {
  // The test box never keeps the focus: it goes to the message box. The form
  // first records the test box as focused, so that the view moves the focus
  // even when the message box had it before.
  SetFocusTo(&Ctl("TestDisplay"));
  NotifyChanged();
  Ctl("txtMessage").SetFocus();
  if (family_->MessageControl) message_.Text1.HasFocus = true;
}

void frmScreenSetup::applyType(int i, int pos) {
  const Control& list = Ctl("lstType", 0);
  const int16_t code = pos >= 0 && pos < list.ListCount()
                           ? static_cast<int16_t>(list.ItemData[static_cast<std::size_t>(pos)])
                           : 0;
  Control& value = Ctl("txtValue", i);
  Control& button = Ctl("BtnValue", i);
  if (ScreenTypeList::IsTwoState(code)) {
    value.Visible = false;
    button.Visible = true;
    button.Enabled = true;
    for (int t = 0; t < ScreenTypeList::Count; ++t)
      if (ScreenTypeList::At(t)->Code == code) {
        onCaption_[static_cast<std::size_t>(i)] = ScreenTypeList::At(t)->OnText;
        offCaption_[static_cast<std::size_t>(i)] = ScreenTypeList::At(t)->OffText;
      }
    button.Caption = button.Value() == 1 ? OnCaption(i) : OffCaption(i);
  } else {
    button.Visible = false;
    value.Visible = true;
    value.Enabled = ScreenTypeList::IsNumeric(code);
    if (value.Enabled) {
      value.Min = 0;  // the lower limit first
      value.Max = ScreenTypeList::MaxValue(code);
      // New limits take a value beyond them to the nearest limit, which the
      // box reports as its change (into the record, outside the load).
      const double held = std::clamp(value.Value(), value.Min, value.Max);
      if (held != value.Value()) value.SetValue(held);
    }
  }
  const bool used = code != 0;
  for (const char* name : {"txtX", "txtY", "lblValue", "lblX", "lblY"}) Ctl(name, i).Enabled = used;
}

void frmScreenSetup::lstType_Click(int i) {
  if (i < 0 || i >= family_->Vars) return;
  const int pos = Ctl("lstType", i).ListIndex();
  if (writing() && pos >= 0) ClassPointer->VarType(i) = static_cast<int16_t>(pos);
  applyType(i, pos);
  if (writing()) Update_Test_Display();
}

void frmScreenSetup::txtX_ValueChanged(int i) {
  if (!writing() || i < 0 || i >= family_->Vars) return;
  ClassPointer->x(i) = TextConv::RoundToInt16(Ctl("txtX", i).Value());
  Update_Test_Display();
}

void frmScreenSetup::txtY_ValueChanged(int i) {
  if (!writing() || i < 0 || i >= family_->Vars) return;
  ClassPointer->y(i) = TextConv::RoundToInt16(Ctl("txtY", i).Value());
  Update_Test_Display();
}

void frmScreenSetup::txtValue_ValueChanged(int i) {
  if (!writing() || i < 0 || i >= family_->Vars) return;
  ClassPointer->Value(i) = TextConv::RoundToInt32(Ctl("txtValue", i).Value());
  Update_Test_Display();
}

void frmScreenSetup::BtnValue_Click(int i) {
  if (i < 0 || i >= family_->Vars) return;
  Control& button = Ctl("BtnValue", i);
  button.Caption = button.Value() == 1 ? OnCaption(i) : OffCaption(i);
  if (!writing()) return;
  ClassPointer->BtnValue(i) = button.Value() == 1 ? -1 : 0;
  Update_Test_Display();
}

}  // namespace qmx
