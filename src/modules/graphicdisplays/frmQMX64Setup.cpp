/*
 * Builds and runs the screen script editor window. The constructor lays out the controls and maps
 * named events to handlers, and the first Show loads the record into the boxes. Each handler
 * returns unless writing() holds, writes its edit into the record, then calls Refresh_Script,
 * which rebuilds the edit box, the marked display box and the error caption from the record. The
 * flags opening_, filling_ and refreshing_ stop loading and refreshing from writing back or
 * running again inside themselves. Form_Unload and CloseWithoutQuestion clear the record's
 * FormPointer only while it names this editor.
 */
#include "modules/graphicdisplays/frmQMX64Setup.h"

#include "base/forms/ControlHelpers.h"
#include "base/forms/Platform.h"
#include "base/text/TextConv.h"
#include "base/text/mPublicFunctions.h"
#include "logic/CodeBoxEditing.h"
#include "modules/graphicdisplays/ScreenScript.h"
#include "modules/graphicdisplays/clsQMX64.h"
#include "project/Project.h"

namespace qmx {

namespace {

// The rows are split evenly over the two frames. With 24 variables kRows is 12, so row i goes to
// frame i / 12 at slot i % 12.
constexpr int kRows = clsQMX64::kVariables / 2;  // variable rows a frame
constexpr int kRowHeight = 360;

// Returns the same control, so a caller can set a caption on the result or keep a reference to it.
Control& place(Control& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

}  // namespace

// EditBox and DisplayBox are declared before txtmessage and Script, so they already exist when the
// references bind to them. Each change callback raises a named event, which the handlers set up in
// registerHandlers receive.
frmQMX64Setup::frmQMX64Setup() : Form("frmQMX64Setup"), txtmessage(*EditBox), Script(*DisplayBox) {
  buildControls();
  registerHandlers();
  txtmessage.change = [this] { Raise("txtmessage_Change"); };
  Script.change = [this] { Raise("Script_Change"); };
}

// The code boxes are shared and may outlive this object, so their change callbacks are cleared; a
// later change would otherwise call into a destroyed editor. FormPointer is reset only when it
// names this editor.
frmQMX64Setup::~frmQMX64Setup() {
  if (OnDestroy) OnDestroy();
  txtmessage.change = nullptr;
  Script.change = nullptr;
  if (ClassPointer && ClassPointer->FormPointer == this) ClassPointer->FormPointer = nullptr;
}

void frmQMX64Setup::buildControls() {
  using K = ControlKind;
  Caption = "Graphical Display Screen";
  Width = 11400;
  Height = 11100;
  Border = FormBorder::FixedSingle;
  MaxButton = false;

  // Menus: Edit, Objects (one item a template), Help.
  Add(K::MenuItem, "mnuEdit").Caption = "&Edit";
  const std::pair<const char*, const char*> editItems[] = {{"mnuCut", "Cu&t"}, {"mnuCopy", "&Copy"}, {"mnuPaste", "&Paste"}};
  for (const auto& [name, caption] : editItems) {
    Control& m = Add(K::MenuItem, name);
    m.Caption = caption;
    m.Container = "mnuEdit";
  }
  Add(K::MenuItem, "Objects").Caption = "&Objects";
  // One menu item per template. registerHandlers binds each item's click to Insert_Template with
  // its text, and Form_Load enables it by display type.
  for (const ScreenScript::Template& t : ScreenScript::Templates()) {
    Control& m = Add(K::MenuItem, t.Item);
    m.Caption = t.Caption;
    m.Container = "Objects";
  }
  Add(K::MenuItem, "Help").Caption = "&Help";

  place(Add(K::Label, "lblName"), 120, 150, 600, 255).Caption = "Name:";
  Control& name = place(Add(K::TextBox, "txtName"), 780, 105, 3600, 315);
  name.TabIndex = 0;

  place(Add(K::Label, "lblEdit"), 120, 540, 2400, 255).Caption = "Edit Display Script";
  place(Add(K::Label, "error"), 2640, 540, 8400, 255).Caption = "No Errors";
  Control& edit = place(Add(K::Custom, "txtmessage"), 120, 810, 11040, 2160);
  edit.MultiLine = true;
  edit.TabIndex = 1;
  place(Add(K::Label, "lblDisplay"), 120, 3060, 2400, 255).Caption = "Display Script";
  Control& shown = place(Add(K::Custom, "Script"), 120, 3330, 11040, 1800);
  shown.MultiLine = true;
  shown.TabIndex = 2;

  // Two frames of twelve variable rows each.
  for (int f = 0; f < 2; ++f) {
    // Frame 0 sits at left 120 and frame 1 at 120 + 5580 = 5700.
    Control& frame = place(Add(K::Frame, "Frame1", f), 120 + f * 5580, 5250, 5460, 4860);
    frame.Caption = f == 0 ? "V1 - V12" : "V13 - V24";
    Control& field = place(Add(K::Label, "lblField", f), 3000, 210, 900, 255);
    field.Caption = "Field";
    field.Container = "Frame1";
    field.ContainerIndex = f;
    Control& line = place(Add(K::Label, "lblLine", f), 4080, 210, 900, 255);
    line.Caption = "Line";
    line.Container = "Frame1";
    line.ContainerIndex = f;
  }
  for (int i = 0; i < clsQMX64::kVariables; ++i) {
    // Row i = 13 lands in frame 1 at slot 1, with top 450 + 1 * 360 = 810.
    Control& row = place(Add(K::PictureBox, "fVariable", i), 60, 450 + (i % kRows) * kRowHeight, 5280, kRowHeight);
    row.Container = "Frame1";
    row.ContainerIndex = i / kRows;
    // Adds a control inside row i's picture box. It is used only within this iteration.
    auto inRow = [&](K kind, const char* n, int left, int width, int height, int top) -> Control& {
      Control& c = place(Add(kind, n, i), left, top, width, height);
      c.Container = "fVariable";
      c.ContainerIndex = i;
      return c;
    };
    inRow(K::Label, "lblVar", 60, 540, 255, 60).Caption = "V" + std::to_string(i + 1);
    Control& type = inRow(K::ComboBox, "lstType", 600, 2220, 315, 15);
    type.Style = 2;
    for (int16_t t = 0; t < clsQMX64::kTypeCount; ++t) {
      type.AddItem(clsQMX64::TypeListText(t));
      // Each entry's ItemData holds CaseChange of its type. A nonzero CaseChange is the test that
      // applyType and MarkedScript use for a variable in use.
      type.ItemData[static_cast<std::size_t>(t)] = clsQMX64::CaseChange(t);
    }
    // Three tab stops per row, starting at 10: row 0 gets 10, 11 and 12, and row 1 gets 13, 14 and
    // 15.
    type.TabIndex = 10 + 3 * i;
    Control& x = inRow(K::NumEdit, "txtX", 2940, 900, 300, 20);
    x.Min = 1;
    x.Max = kMaxField;
    x.Increment = 1;
    x.TabIndex = 11 + 3 * i;
    Control& y = inRow(K::NumEdit, "txtY", 4020, 900, 300, 20);
    y.Min = 1;
    y.Max = kMaxLine;
    y.Increment = 1;
    y.TabIndex = 12 + 3 * i;
  }
}

void frmQMX64Setup::registerHandlers() {
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Form_QueryUnload", [this](EventArgs& e) { Form_QueryUnload(e); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  // Each edit in the edit box goes to Script_Edited, which renumbers the script and checks it into
  // the record.
  On("txtmessage_Change", [this](EventArgs&) { Script_Edited(); });
  On("Script_Change", [this](EventArgs&) {
    // The display box cannot be edited: a change puts the marked copy back.
    if (!refreshing_) Refresh_Script();
  });
  On("txtName_Change", [this](EventArgs&) { txtName_Change(); });
  On("txtName_GotFocus", [this](EventArgs&) { txtName_GotFocus(); });
  On("txtName_LostFocus", [this](EventArgs&) { txtName_Validate(); });
  On("txtName_Validate", [this](EventArgs&) { txtName_Validate(); });
  TrimWhenLeftElsewhere(*this, "txtName");
  On("lstType_Click", [this](EventArgs& e) { lstType_Click(e.Index); });
  On("txtX_ValueChanged", [this](EventArgs& e) { txtX_ValueChanged(e.Index); });
  On("txtY_ValueChanged", [this](EventArgs& e) { txtY_ValueChanged(e.Index); });
  On("mnuEdit_Click", [this](EventArgs&) { mnuEdit_Click(); });
  On("mnuCut_Click", [this](EventArgs&) { mnuCut_Click(); });
  On("mnuCopy_Click", [this](EventArgs&) { mnuCopy_Click(); });
  On("mnuPaste_Click", [this](EventArgs&) { mnuPaste_Click(); });
  On("Objects_Click", [this](EventArgs&) { Objects_Click(); });
  // The template text is captured by value, so each item's handler keeps its own text.
  for (const ScreenScript::Template& t : ScreenScript::Templates()) {
    const std::string text = t.Text;
    On(std::string(t.Item) + "_Click", [this, text](EventArgs&) { Insert_Template(text); });
  }
}

// With no project, display type 1 chooses the offered templates.
int16_t frmQMX64Setup::displayType() const { return DocPointer ? DocPointer->DisplayType : 1; }

void frmQMX64Setup::setBoxText(ctlCodeBox& box, const std::string& text) {
  // The colorize runs only after a real text change.
  if (box.Text() == text) return;
  box.SetText(text);
  box.colorize();
}

void frmQMX64Setup::setEditText(const std::string& text) {
  // Outside opening, an equal text makes no step in the undo history.
  if (opening_) {
    setBoxText(txtmessage, text);
  } else if (txtmessage.Text() != text) {
    txtmessage.ReplaceText(text);
  }
}

void frmQMX64Setup::startHistory() {
  // add records the text just loaded by Form_Load as the first entry of the history.
  std::shared_ptr<clsCodeBoxQueue> q = txtmessage.queue();
  txtmessage.init_queue();
  q->qndex = q->qhead;
  txtmessage.add();
}

// ---- the window ---------------------------------------------------------------------

void frmQMX64Setup::Show(bool modal) {
  // loaded_ keeps later Shows, such as BringToFront, from reloading the record. closed_ keeps a
  // closed editor from loading again.
  if (!loaded_ && !closed_) Form_Load();
  Form::Show(modal);
}

void frmQMX64Setup::Form_Load() {
  loaded_ = true;
  // Templates are enabled before the record check, so this also happens without a record.
  const int16_t type = displayType();
  for (const ScreenScript::Template& t : ScreenScript::Templates())
    Ctl(t.Item).Enabled = ScreenScript::Offered(t, type);
  if (!ClassPointer) return;
  clsQMX64& r = *ClassPointer;
  opening_ = true;
  // The edit box's change renumbers the record's script.
  setBoxText(txtmessage, r.Message);
  // Called directly, so the record's script is renumbered and checked even when setBoxText raised
  // no change.
  if (txtmessage.Text() == r.Message) Script_Edited();
  Ctl("txtName").SetText(r.MyName);
  // While filling_ is set, lstType_Click and the value handlers do not write the rows back.
  filling_ = true;
  for (int i = 0; i < clsQMX64::kVariables; ++i) {
    const int16_t t = r.VarType(i);
    // A stored type outside 0 to kTypeCount - 1 shows no selection (-1).
    Ctl("lstType", i).SetListIndex(t >= 0 && t < clsQMX64::kTypeCount ? t : -1);
    applyType(i);
    Ctl("txtX", i).SetValue(r.x(i));
    Ctl("txtY", i).SetValue(r.y(i));
  }
  filling_ = false;
  // One refresh after all rows are set builds the marked display box and the error caption.
  Refresh_Script();
  // opening_ is cleared only after the refresh, so the refresh's setEditText sets the text plainly
  // and not as an undo step.
  opening_ = false;
  // The history starts after the boxes are filled, so the loaded script is its first step.
  startHistory();
  Ctl("txtName").SetFocus();
  txtName_GotFocus();
}

void frmQMX64Setup::Form_QueryUnload(EventArgs& e) {
  // CloseWithoutQuestion sets noQuestion_. Otherwise the question comes only when the error
  // caption contains "Script Field error", and answering OK cancels the unload.
  if (noQuestion_) return;
  if (Ctl("error").Caption.find("Script Field error") == std::string::npos) return;
  if (platform().MsgBox(kCloseQuestion, MsgButtons::OKCancel, "") == MsgResult::OK) e.Cancel = true;
}

void frmQMX64Setup::Form_Unload() {
  // Every edit is in the record already; a name loses its spaces only when
  // its box is left.
  if (ClassPointer && ClassPointer->FormPointer == this) ClassPointer->FormPointer = nullptr;
  // The instance is done; the record and the label may go before it does.
  ClassPointer = nullptr;
  LabelPointer = nullptr;
  loaded_ = false;
  // closed_ stops Show from loading the window again.
  closed_ = true;
}

void frmQMX64Setup::CloseWithoutQuestion() {
  // A second call after closing does nothing.
  if (closed_) return;
  noQuestion_ = true;
  // The name's spaces are not asked about either: the record keeps it as typed.
  if (ClassPointer && ClassPointer->FormPointer == this) ClassPointer->FormPointer = nullptr;
  // With ClassPointer cleared before Unload, writing() is false during the unload, so nothing is
  // written to the record.
  ClassPointer = nullptr;
  Unload(1);
  noQuestion_ = false;
}

void frmQMX64Setup::BringToFront() {
  Show(false);
  // Counts the requests, which are read through FrontRequests, and notifies the view.
  ++frontRequests_;
  NotifyChanged();
}

void frmQMX64Setup::HighLightName() {
  HighLightText(Ctl("txtName"));
  NotifyChanged();
}

// ---- the script ---------------------------------------------------------------------

std::string frmQMX64Setup::MarkedScript() const {
  // Without a record the display text is empty.
  if (!ClassPointer) return "";
  const clsQMX64& r = *ClassPointer;
  std::string d = r.Message;
  for (int i = 0; i < clsQMX64::kVariables; ++i)
    if (clsQMX64::CaseChange(r.VarType(i)) != 0) ScreenScript::MarkVariable(d, i + 1, r.x(i), r.y(i));
  return d;
}

void frmQMX64Setup::Refresh_Script() {
  // refreshing_ also makes the Script_Change handler skip, so the display box's own change does
  // not start a second refresh.
  if (!writing() || refreshing_) return;
  refreshing_ = true;
  // The edit box shows the record's script; its change renumbers it.
  setEditText(ClassPointer ? ClassPointer->Message : "");
  if (ClassPointer) {
    setBoxText(Script, MarkedScript());
    // The check is given the script with a trailing "\r".
    Ctl("error").SetCaption(ClassPointer->Checkmsg(ClassPointer->Message + "\r"));
  }
  refreshing_ = false;
  NotifyChanged();
}

void frmQMX64Setup::Script_Edited() {
  if (!writing()) return;
  // Only the record is updated here. The edit box is rewritten by Refresh_Script or Objects_Click.
  ClassPointer->Message = ScreenScript::Renumber(txtmessage.Text());
  Ctl("error").SetCaption(ClassPointer->Checkmsg(ClassPointer->Message + "\r"));
}

void frmQMX64Setup::Insert_Template(const std::string& templateText) {
  if (!writing()) return;
  // Refresh_Script then puts the longer script into the edit box as an undoable change, and the
  // caret moves to its end.
  ClassPointer->Message = ScreenScript::AppendLine(ClassPointer->Message, templateText);
  Refresh_Script();
  txtmessage.SetSelStart(static_cast<int32_t>(txtmessage.Text().size()));
  NotifyChanged();
}

// ---- handlers -------------------------------------------------------------------------

void frmQMX64Setup::renameLabel(const std::string& name) {
  // Without a caption label the rename stops here.
  if (!LabelPointer) return;
  LabelPointer->Caption = name;
  // The owner centres the label under its icon again.
  LabelPointer->Raise("Change");
}

void frmQMX64Setup::txtName_Change() {
  if (!writing()) return;
  const std::string text = Ctl("txtName").Text();
  // The name is stored as typed. txtName_Validate strips its spaces when the box is left.
  ClassPointer->MyName = text;
  renameLabel(text);
  Refresh_Script();
}

void frmQMX64Setup::txtName_GotFocus() {
  Control& c = Ctl("txtName");
  c.SelStart = 0;
  c.SelLength = static_cast<int>(c.Text().size());
}

void frmQMX64Setup::txtName_Validate() {
  if (!writing()) return;
  Control& c = Ctl("txtName");
  c.SetText(Remove_Spaces(c.Text()));
}

void frmQMX64Setup::applyType(int i) {
  const int pos = Ctl("lstType", i).ListIndex();
  // In use means an entry is selected and its CaseChange is nonzero.
  const bool used = pos >= 0 && clsQMX64::CaseChange(static_cast<int16_t>(pos)) != 0;
  Ctl("txtX", i).Enabled = used;
  Ctl("txtY", i).Enabled = used;
}

void frmQMX64Setup::lstType_Click(int i) {
  if (i < 0 || i >= clsQMX64::kVariables) return;
  const int pos = Ctl("lstType", i).ListIndex();
  // The field and line boxes follow the selection even while filling, before the guard below
  // returns.
  applyType(i);
  // With no selection (pos < 0) the record's type stays as it was.
  if (filling_ || !writing() || pos < 0) return;
  ClassPointer->VarType(i) = static_cast<int16_t>(pos);
  Refresh_Script();
}

void frmQMX64Setup::txtX_ValueChanged(int i) {
  if (filling_ || !writing() || i < 0 || i >= clsQMX64::kVariables) return;
  // The box value is rounded to a 16-bit integer before it is stored as the field.
  ClassPointer->x(i) = TextConv::RoundToInt16(Ctl("txtX", i).Value());
  Refresh_Script();
}

void frmQMX64Setup::txtY_ValueChanged(int i) {
  if (filling_ || !writing() || i < 0 || i >= clsQMX64::kVariables) return;
  ClassPointer->y(i) = TextConv::RoundToInt16(Ctl("txtY", i).Value());
  Refresh_Script();
}

void frmQMX64Setup::mnuEdit_Click() {
  // Worked out each time the menu opens: Cut and Copy need a selection, and Paste needs text on
  // the clipboard.
  const bool selected = txtmessage.SelLength() > 0;
  Ctl("mnuPaste").Enabled = !platform().GetClipboardText().empty();
  Ctl("mnuCut").Enabled = selected;
  Ctl("mnuCopy").Enabled = selected;
}

void frmQMX64Setup::mnuCut_Click() {
  // Checked again, so the command does nothing with no selection.
  if (txtmessage.SelLength() > 0) CodeBoxEditing::Cut(txtmessage);
}

void frmQMX64Setup::mnuCopy_Click() {
  if (txtmessage.SelLength() > 0) CodeBoxEditing::Copy(txtmessage);
}

void frmQMX64Setup::mnuPaste_Click() {
  if (!platform().GetClipboardText().empty()) CodeBoxEditing::Paste(txtmessage);
}

void frmQMX64Setup::Objects_Click() {
  if (!writing()) return;
  // Opening the Objects menu renumbers the script. Because opening_ is false, it reaches the edit
  // box as an undoable change.
  ClassPointer->Message = ScreenScript::Renumber(ClassPointer->Message);
  setEditText(ClassPointer->Message);
}

}  // namespace qmx
