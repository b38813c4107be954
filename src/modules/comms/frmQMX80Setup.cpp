/*
 * Lays out the J1939 message setup window and wires each control's event to write straight into
 * the clsQMX80 record at ClassPointer. Show runs Form_Load once for each opening: it first copies
 * the record's fields, then fills the controls, whose handlers write values back, and then
 * restores the copies so that codes the controls cannot show stay in the record. The control
 * list's entry decides which send-only controls show, the data length enables the byte rows, and
 * the PDU boxes feed the PGN text. The specific source address stays in its box and reaches the
 * record only through CommitSpecSrc.
 */
#include "modules/comms/frmQMX80Setup.h"

#include "base/forms/Control.h"
#include "base/text/TextConv.h"
#include "base/text/mPublicFunctions.h"
#include "modules/comms/LoggerControls.h"
#include "modules/comms/clsQMX80.h"
#include "modules/comms/frmObjQMX80.h"
#include "modules/comms/frmQMX80SetupData.h"

namespace qmx {

namespace {

// Back colours of the byte rows: rows inside the data length take kWindowBack, rows beyond it
// kButtonFace.
constexpr unsigned kWindowBack = 0xFFFFFF;
constexpr unsigned kButtonFace = 0xF0F0F0;
// Byte row i sits at kRowTop + kRowStep * i, so byte 3 (i = 2) has its top at 4740.
constexpr int kRowTop = 3960;
constexpr int kRowStep = 390;

// A numeric box's value as the box holds it: rounded to the digits it
// shows (halves to the even neighbour), as the box itself takes a typed
// value. Its range is not applied here: the box brings a value the user
// types back into it, while a value filled from the record (the record
// holds any 16-bit value) is shown and written back unchanged.
void holdDigits(const Control& box, EventArgs& e) { e.Value = TextConv::RoundToDigits(e.Value, box.Digits); }

// Every numeric box value reaches the record's 16-bit fields through this conversion.
int16_t whole(double value) { return TextConv::RoundToInt16(value); }

}  // namespace

frmQMX80Setup::frmQMX80Setup() : Form("frmQMX80Setup") {
  Width = 7800;
  Height = 7500;
  Border = FormBorder::FixedSingle;
  MinButton = false;
  MaxButton = false;
  // The controls are built before any handler is registered; handlers are then attached by event
  // name.
  buildControls();
  registerHandlers();
}

frmQMX80Setup::~frmQMX80Setup() {
  // The link is cleared only while it still names this window, so a record whose FormPointer names
  // another window keeps that link.
  if (ClassPointer && ClassPointer->FormPointer == this) ClassPointer->FormPointer = nullptr;
}

void frmQMX80Setup::buildControls() {
  using K = ControlKind;
  auto place = [this](K kind, const std::string& name, int index, int left, int top, int width,
                      int height, const std::string& caption = "") -> Control& {
    // Index -1 places a single control; 0 and up place one element of a control array under the
    // same name.
    return LoggerControls::Place(*this, kind, name, index, left, top, width, height, caption);
  };
  auto numBox = [&](const std::string& name, int index, int left, int top, int width, double min,
                    double max, double step = 1, int digits = 0) -> Control& {
    // Digits set here is what holdDigits later rounds to, so a box built with digits 2 keeps
    // hundredths.
    Control& c = place(K::NumEdit, name, index, left, top, width, 300);
    c.Min = min;
    c.Max = max;
    c.Increment = step;
    c.Digits = digits;
    return c;
  };
  // Left-column rows are 420 apart from 120, so row(3) is 1380.
  auto row = [&](int r) { return 120 + 420 * r; };
  auto label = [&](const std::string& name, int r, const std::string& caption) {
    // The label is dropped 45 below its row so that its text lines up with the box beside it.
    place(K::Label, name, -1, 120, row(r) + 45, 1455, 255, caption).Align = Alignment::Right;
  };

  // Tab goes down the left column, then down the right one, then along the
  // data byte rows.
  label("lblName", 0, "Command Name:");
  Control& name = place(K::NameBox, "txtName", -1, 1620, row(0), 2175, 300);
  name.TabIndex = 0;
  LoggerControls::BindNameBox(*this, name, clsQMX80::kNameLength);
  place(K::CheckBox, "chkDisable", -1, 4080, row(0), 1335, 300, "Disable").TabIndex = 8;

  label("lblControl", 1, "Control:   ");
  Control& control = place(K::ComboBox, "cmboControl", -1, 1620, row(1), 2175, 315);
  control.Style = 2;
  // The entry's list index is the record's Control code: 0 for Receive Data, 1 for Send Data.
  control.AddItem("Receive Data");
  control.AddItem("Send Data");
  control.TabIndex = 1;
  place(K::CheckBox, "chkOnCAN2", -1, 4080, row(1), 1335, 300, "On CAN2").TabIndex = 9;

  label("lblMaxTime", 2, "Maximum Time:  ");
  // Seconds with two digits, from 0.01 to 10; the record holds hundredths, so 10 s is stored as
  // 1000.
  numBox("txtMaxTime", -1, 1620, row(2), 1215, 0.01, 10, 0.01, 2).TabIndex = 2;
  place(K::CheckBox, "chkSpecificSourceAddress", -1, 4080, row(2), 2415, 300,
        "Specific Source Address")
      .TabIndex = 10;

  label("lblPDUFormat", 3, "PDU Format: ");
  numBox("txtPDUFormat", -1, 1620, row(3), 1215, 0, 255).TabIndex = 3;
  // The specific source box allows -1 to 255 and sits on the PDU format row of the right column.
  numBox("cwneSpecSrc", -1, 4380, row(3), 1095, -1, 255).TabIndex = 11;

  label("lblPDUSpecific", 4, "PDU Specific: ");
  numBox("txtPDUSpecific", -1, 1620, row(4), 1215, 0, 255).TabIndex = 4;

  label("lblPGN", 5, "PGN #: ");
  Control& pgn = place(K::TextBox, "txtPGN", -1, 1620, row(5), 2175, 300);
  // Locked: the PGN is only shown, computed by ShowPGN from the two PDU boxes.
  pgn.Locked = true;
  pgn.TabIndex = 5;

  label("lblPriority", 6, "Priority: ");
  numBox("txtPriority", -1, 1620, row(6), 1215, 0, 255).TabIndex = 6;

  label("lblDataLength", 7, "Data Length: ");
  numBox("txtDataLength", -1, 1620, row(7), 1215, 0, 8).TabIndex = 7;
  place(K::CommandButton, "btnShowDnetInfo", -1, 4080, row(6), 2175, 375, "Show Dnet Offset")
      .TabIndex = 12;

  place(K::Label, "txtByteDefaultData", -1, 4080, kRowTop - 330, 1815, 255, "Default Send Data");
  place(K::CommandButton, "btnSetDefaultWord", -1, 5400, kRowTop, 2175, 495,
        "Set Extended Default Data")
      .TabIndex = 13;
  // One row for each data byte: a label, a name box and a default value box. Their tab indexes are
  // 20 + 2i and 21 + 2i, so Tab moves from name to default along each row.
  for (int i = 0; i < clsQMX80::kBytes; ++i) {
    const int top = kRowTop + kRowStep * i;
    Control& lbl = place(K::Label, "lblDataName", i, 120, top + 45, 1455, 255,
                         "Byte " + std::to_string(i + 1) + " Name:");
    lbl.Align = Alignment::Right;
    Control& box = place(K::NameBox, "txtDataName", i, 1620, top, 2175, 300);
    box.TabIndex = 20 + 2 * i;
    // The byte names are taken as typed.
    LoggerControls::BindNameBox(*this, box, clsQMX80::kNameLength, LoggerControls::Spaces::Kept);
    numBox("txtByteDefault", i, 4080, top, 1095, 0, 255).TabIndex = 21 + 2 * i;
  }
}

void frmQMX80Setup::registerHandlers() {
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("txtName_Change", [this](EventArgs&) {
    if (!ClassPointer) return;
    // The name goes to the record, to the caption of the message's icon, and the icon's owner form
    // is told that it changed.
    const std::string& text = Ctl("txtName").Text();
    ClassPointer->MyName = text;
    if (LabelPointer) {
      LabelPointer->SetCaption(text);
      if (Form* owner = LabelPointer->Owner()) owner->NotifyChanged();
    }
  });
  On("cmboControl_Click", [this](EventArgs&) {
    if (!ClassPointer) return;
    // The spec source box is updated first, because it reads the list entry that was just clicked.
    updateSpecSrcBox();
    // A list that shows no entry leaves the record's code as it is.
    const int entry = Ctl("cmboControl").ListIndex();
    if (entry >= 0) ClassPointer->Control = static_cast<int16_t>(entry);
    showSendControls();
  });
  On("txtMaxTime_ValueChanged", [this](EventArgs& e) {
    holdDigits(Ctl("txtMaxTime"), e);
    // The box shows seconds in hundredths: scaled from the decimal value,
    // so 0.29 is 29 and not the 28.999... of its binary form.
    if (ClassPointer) ClassPointer->MaxTime = whole(TextConv::ScaleDecimalHalfEven(e.Value, 2));
  });
  On("txtPDUFormat_ValueChanged", [this](EventArgs& e) {
    holdDigits(Ctl("txtPDUFormat"), e);
    // Each PDU box change recomputes the PGN text from both boxes.
    if (ClassPointer) ClassPointer->PDUFormat = whole(e.Value);
    ShowPGN();
  });
  On("txtPDUSpecific_ValueChanged", [this](EventArgs& e) {
    holdDigits(Ctl("txtPDUSpecific"), e);
    if (ClassPointer) ClassPointer->PDUSpecific = whole(e.Value);
    ShowPGN();
  });
  On("txtPriority_ValueChanged", [this](EventArgs& e) {
    holdDigits(Ctl("txtPriority"), e);
    if (ClassPointer) ClassPointer->Priority = whole(e.Value);
  });
  On("txtDataLength_ValueChanged", [this](EventArgs& e) {
    holdDigits(Ctl("txtDataLength"), e);
    if (!ClassPointer) return;
    ClassPointer->DataLength = whole(e.Value);
    // The value has already been rounded to the box's zero digits, so the row count matches the
    // stored length.
    showDataRows(e.Value);
  });
  On("chkDisable_Click", [this](EventArgs&) {
    // Any check box value other than 1 stores 0.
    if (ClassPointer) ClassPointer->SelDisable = Ctl("chkDisable").Value() == 1 ? 1 : 0;
  });
  On("chkOnCAN2_Click", [this](EventArgs&) {
    if (ClassPointer) ClassPointer->SelOnCAN2 = Ctl("chkOnCAN2").Value() == 1 ? 1 : 0;
  });
  // The specific source address reaches the record only when the window
  // closes (Form_Unload): ticking and unticking the box, or changing the
  // address, leaves the record's address alone until then.
  On("chkSpecificSourceAddress_Click", [this](EventArgs&) { updateSpecSrcBox(); });
  // Only rounded here: the record's address waits for CommitSpecSrc.
  On("cwneSpecSrc_ValueChanged", [this](EventArgs& e) { holdDigits(Ctl("cwneSpecSrc"), e); });
  On("txtDataName_Change", [this](EventArgs& e) {
    Control& box = Ctl("txtDataName", e.Index);
    const std::string& text = box.Text();
    // A trailing CR or LF is cut off; the SetText raises this change again, and that second pass
    // writes the cut text.
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
      box.SetText(text.substr(0, text.size() - 1));  // raises the change again
      return;
    }
    // Only an enabled box writes, so showDataRows emptying a disabled row does not erase that
    // byte's name in the record. at() throws for an index outside the array.
    if (ClassPointer && box.Enabled) ClassPointer->DataName.at(static_cast<std::size_t>(e.Index)) = text;
  });
  On("txtByteDefault_ValueChanged", [this](EventArgs& e) {
    holdDigits(Ctl("txtByteDefault", e.Index), e);
    if (ClassPointer) ClassPointer->DataDefault.at(static_cast<std::size_t>(e.Index)) = whole(e.Value);
  });
  On("btnShowDnetInfo_Click", [this](EventArgs&) {
    showDnet_ = !showDnet_;
    // The caption names the mode the next click switches to.
    Ctl("btnShowDnetInfo").Caption = showDnet_ ? "Show Byte Offset" : "Show Dnet Offset";
    // The labels are redrawn with the position last given to UpdateDnetInfo.
    UpdateDnetScreenInfo(dnetPosition_);
  });
  On("btnSetDefaultWord_Click", [this](EventArgs&) {
    // The dialog is made once and reused; its parent link is set again on each opening.
    frmQMX80SetupData& d = DataDialog();
    d.ParentFormPointer = this;
    d.Show();
  });
}

ProjectType frmQMX80Setup::type() const {
  // Without a module window the project counts as Qmx710, which shows the three right-column check
  // boxes.
  return ParentFormPointer ? ParentFormPointer->Type() : ProjectType::Qmx710;
}

int32_t frmQMX80Setup::sourceAddress() const {
  // Without a module window the default specific source address is 8.
  return ParentFormPointer ? ParentFormPointer->SrcAddr : 8;
}

void frmQMX80Setup::Show(bool modal) {
  // An open window is only shown again, not refilled from the record.
  if (!loaded_) Form_Load();
  Form::Show(modal);
}

void frmQMX80Setup::Form_Load() {
  loaded_ = true;
  showDnet_ = false;
  // Each opening starts with byte-number labels.
  Ctl("btnShowDnetInfo").Caption = "Show Dnet Offset";
  for (int i = 0; i < clsQMX80::kBytes; ++i)
    Ctl("lblDataName", i).Caption = "Byte " + std::to_string(i + 1) + " Name:";
  const bool t710 = type() == ProjectType::Qmx710;
  Ctl("chkSpecificSourceAddress").Visible = t710;
  Ctl("chkOnCAN2").Visible = t710;
  Ctl("chkDisable").Visible = t710;
  Caption = "J1939 Message Setup";
  // Without a record the controls keep only their captions and visibility.
  if (!ClassPointer) return;
  clsQMX80& r = *ClassPointer;
  // Filling a control runs its change rule, which writes the same value
  // back; the record's values are read before any of them is filled.
  const int16_t specSrc = r.SpecSrc;
  const int16_t selDisable = r.SelDisable;
  const int16_t selOnCAN2 = r.SelOnCAN2;
  const int16_t pduSpecific = r.PDUSpecific;
  const int16_t dataLength = r.DataLength;
  const int16_t control = r.Control;
  const int16_t maxTime = r.MaxTime;
  const int16_t priority = r.Priority;
  // Whole copies of both arrays, since filling a name box or default box writes into the record.
  const auto names = r.DataName;
  const auto defaults = r.DataDefault;

  Ctl("txtName").SetText(r.MyName);
  Ctl("txtPDUFormat").SetValue(r.PDUFormat);
  Ctl("txtPDUSpecific").SetValue(pduSpecific);
  Ctl("chkDisable").SetValue(selDisable != 0 ? 1 : 0);
  Ctl("chkOnCAN2").SetValue(selOnCAN2 != 0 ? 1 : 0);
  // The box shows the length kept inside 0 to 8, and its change rule writes that value; the stored
  // length is then put back. A record holding 12 shows 8 and keeps 12.
  Ctl("txtDataLength").SetValue(dataLength < 0 ? 0 : dataLength > 8 ? 8 : dataLength);
  r.DataLength = dataLength;
  // A code the list does not offer (only an edited file holds one) selects
  // nothing and stays in the record; the send controls follow the list.
  Ctl("cmboControl").SetListIndex(-1);
  // Cleared and then set, so that a code other than 0 or 1 leaves the list with no entry; the
  // record's code is restored after the send controls follow the list.
  Ctl("cmboControl").SetListIndex(control == 0 || control == 1 ? control : -1);
  showSendControls();
  r.Control = control;

  Control& spec = Ctl("cwneSpecSrc");
  Control& check = Ctl("chkSpecificSourceAddress");
  // A negative address means no specific source address: the box is unticked and disabled, and is
  // shown with the module's source address only when the code is not Receive (0).
  if (specSrc < 0) {
    check.SetValue(0);
    spec.Enabled = false;
    spec.Visible = control != 0;
    if (control != 0) spec.SetValue(sourceAddress());
  } else {
    // Stored before the box is ticked, because the check box click runs updateSpecSrcBox, which
    // fills the box from the record's address.
    r.SpecSrc = specSrc;
    check.SetValue(1);
    spec.Enabled = true;
    spec.Visible = true;
    spec.SetValue(specSrc);
  }
  // The record keeps the address it held on opening, whatever the fills wrote.
  r.SpecSrc = specSrc;

  // Hundredths are shown as seconds (150 shows 1.5); the stored value is then put back over the
  // box's rounded write.
  Ctl("txtMaxTime").SetValue(maxTime / 100.0);
  r.MaxTime = maxTime;
  Ctl("txtPriority").SetValue(priority);
  for (int i = 0; i < clsQMX80::kBytes; ++i) {
    Ctl("txtDataName", i).SetText(names[i]);
    // Restored after each fill, because a disabled name box does not write and an enabled one may
    // have changed the text.
    r.DataName[i] = names[i];
    SetByteDefault(i, defaults[i]);
  }
  ShowPGN();
  // ShowDataRows reads the length box, so a stored length outside 0 to 8 lays out at most 8 rows.
  ShowDataRows();
  NotifyChanged();
}

void frmQMX80Setup::Form_Unload() {
  // A second unload does nothing, so the address is committed once for each opening.
  if (!loaded_) return;
  loaded_ = false;
  // Committed while the record is still linked, before FormPointer is cleared.
  CommitSpecSrc();
  if (ClassPointer && ClassPointer->FormPointer == this) ClassPointer->FormPointer = nullptr;
  if (dataDialog_ && dataDialog_->Visible) dataDialog_->Unload(1);
}

void frmQMX80Setup::CommitSpecSrc() {
  // A ticked box stores its value rounded to 16 bits; an unticked box stores -1, meaning no
  // specific source address.
  if (!ClassPointer) return;
  ClassPointer->SpecSrc = Ctl("chkSpecificSourceAddress").Value() == 1
                              ? whole(Ctl("cwneSpecSrc").Value())
                              : int16_t{-1};
}

void frmQMX80Setup::updateSpecSrcBox() {
  Control& spec = Ctl("cwneSpecSrc");
  const bool send = Ctl("cmboControl").ListIndex() == 1;
  // Ticked: the box is enabled and shows the record's address, or the module's source address when
  // the record holds none. Unticked: it is disabled and shown, with the module's address, only for
  // the Send Data entry.
  if (Ctl("chkSpecificSourceAddress").Value() == 1) {
    spec.Enabled = true;
    spec.Visible = true;
    const int16_t s = ClassPointer ? ClassPointer->SpecSrc : int16_t{-1};
    spec.SetValue(s >= 0 ? s : sourceAddress());
  } else {
    spec.Enabled = false;
    spec.Visible = send;
    if (send) spec.SetValue(sourceAddress());
  }
}

void frmQMX80Setup::showSendControls() {
  const bool send = Ctl("cmboControl").ListIndex() == 1;
  // Default values, their heading and the extended data button show only for the Send Data entry.
  for (int i = 0; i < clsQMX80::kBytes; ++i) Ctl("txtByteDefault", i).Visible = send;
  Ctl("txtByteDefaultData").Visible = send;
  Ctl("btnSetDefaultWord").Visible = send;
}

void frmQMX80Setup::SetByteDefault(int i, int32_t value) {
  Control& box = Ctl("txtByteDefault", i);
  box.SetValue(value);
  // Also when the box held the value already.
  if (ClassPointer) ClassPointer->DataDefault.at(static_cast<std::size_t>(i)) = whole(box.Value());
}

void frmQMX80Setup::ShowDataRows() { showDataRows(Ctl("txtDataLength").Value()); }

void frmQMX80Setup::showDataRows(double length) {
  for (int i = 0; i < clsQMX80::kBytes; ++i) {
    Control& name = Ctl("txtDataName", i);
    Control& box = Ctl("txtByteDefault", i);
    // Compared with the unrounded length: a length of 3 enables bytes 0, 1 and 2.
    if (i < length) {
      name.BackColor = kWindowBack;
      // The box is enabled before its text is set, so its change writes the record's own name
      // back.
      name.Enabled = true;
      name.SetText(ClassPointer ? ClassPointer->DataName[i] : std::string());
      Ctl("lblDataName", i).Enabled = true;
      box.BackColor = kWindowBack;
      box.Enabled = true;
      SetByteDefault(i, ClassPointer ? ClassPointer->DataDefault[i] : 0);
    } else {
      name.BackColor = kButtonFace;
      // Disabled before it is emptied, so the empty text never reaches the record's name.
      name.Enabled = false;
      name.SetText("");
      Ctl("lblDataName", i).Enabled = false;
      box.BackColor = kButtonFace;
      box.Enabled = false;
      // Rows beyond the length get a default of 0 in both the box and the record.
      SetByteDefault(i, 0);
    }
  }
  NotifyChanged();
}

void frmQMX80Setup::ShowPGN() {
  // The PGN comes from the box values, not from the record.
  Ctl("txtPGN").SetText(clsQMX80::PGNText(whole(Ctl("txtPDUFormat").Value()),
                                          whole(Ctl("txtPDUSpecific").Value())));
}

void frmQMX80Setup::UpdateDnetInfo(int16_t position) {
  // Kept so that toggling the label mode can redraw with the same position.
  dnetPosition_ = position;
  UpdateDnetScreenInfo(position);
}

void frmQMX80Setup::UpdateDnetScreenInfo(int32_t /*position*/) {
  const int32_t msg = ClassPointer ? ClassPointer->MsgIndex : 0;
  for (int i = 0; i < clsQMX80::kBytes; ++i) {
    // DeviceNet offset is 15 * MsgIndex + i + 9, so with MsgIndex 2 byte 1 (i = 0) shows 39;
    // otherwise the byte number i + 1.
    const int32_t n = showDnet_ ? 15 * msg + i + 9 : i + 1;
    Ctl("lblDataName", i).Caption = "Byte " + std::to_string(n) + " Name:";
  }
  NotifyChanged();
}

frmQMX80SetupData& frmQMX80Setup::DataDialog() {
  // Made on first use and owned by this window, so it closes when the window unloads.
  if (!dataDialog_) dataDialog_ = std::make_unique<frmQMX80SetupData>();
  return *dataDialog_;
}

bool frmQMX80Setup::DataDialogOpen() const { return dataDialog_ && dataDialog_->Visible; }

}  // namespace qmx
