/*
 * Builds the extended default data dialog and turns one value into byte defaults of its parent
 * setup window. The size list picks the layout: Word shows two byte lists and caps the value at
 * kWordMax, Long Word shows four and raises the cap. On Ok the value is split by SplitValue,
 * lowest byte first, and byte k goes to the data byte chosen in ByteSelection list k through the
 * parent's SetByteDefault; Cancel only unloads.
 */
#include "modules/comms/frmQMX80SetupData.h"

#include <cmath>

#include "base/forms/Control.h"
#include "base/text/TextConv.h"
#include "modules/comms/LoggerControls.h"
#include "modules/comms/frmQMX80Setup.h"

namespace qmx {

namespace {

// One list for each byte of a long word; list k receives byte k, and k 0 is the lowest byte.
constexpr int kLists = 4;
constexpr int kListTop = 1035;
constexpr int kColumn = 1215;

// Column c starts at 120 + 1215c, so column 3 is at 3765.
int columnLeft(int column) { return 120 + kColumn * column; }

}  // namespace

frmQMX80SetupData::frmQMX80SetupData() : Form("frmQMX80SetupData") {
  Width = 5160;
  Height = 2940;
  Border = FormBorder::FixedSingle;
  MinButton = false;
  MaxButton = false;
  Caption = "J1939 Default Extended Data Setup";
  buildControls();
  registerHandlers();
}

frmQMX80SetupData::~frmQMX80SetupData() = default;

void frmQMX80SetupData::buildControls() {
  using K = ControlKind;
  auto place = [this](K kind, const std::string& name, int index, int left, int top, int width,
                      int height, const std::string& caption = "") -> Control& {
    return LoggerControls::Place(*this, kind, name, index, left, top, width, height, caption);
  };
  place(K::Label, "lblSize", -1, 120, 165, 600, 255, "Size");
  Control& size = place(K::ComboBox, "cmbSize", -1, 780, 120, 1575, 315);
  size.Style = 2;
  size.AddItem("Word");
  size.AddItem("Long Word");
  size.TabIndex = 0;
  place(K::Label, "lblHighByte", -1, columnLeft(0), 780, 1095, 255, "High Byte");
  place(K::Label, "lblLowByte", -1, columnLeft(1), 780, 1095, 255, "Low Byte");
  for (int k = 0; k < kLists; ++k) {
    // Lists run right to left: list 0, the low byte, in the rightmost column. Tab index 1 + 4 - k
    // takes Tab from list 3 (2) to list 0 (5), that is left to right.
    Control& list = place(K::ComboBox, "ByteSelection", k, columnLeft(kLists - 1 - k), kListTop,
                          1095, 315);
    list.Style = 2;
    // Entry b - 1 names data byte b, so a list index is the 0-based byte.
    for (int b = 1; b <= 8; ++b) list.AddItem("Byte " + std::to_string(b));
    list.TabIndex = 1 + kLists - k;
  }
  place(K::Label, "lblDefaultValue", -1, 120, 1605, 1335, 255, "Default Value");
  Control& value = place(K::NumEdit, "defaultValue", -1, 1560, 1560, 1935, 300);
  value.Min = 0;
  value.Max = kWordMax;
  value.Increment = 1;
  value.Digits = 0;
  value.TabIndex = 6;
  Control& ok = place(K::CommandButton, "cmdAccept", -1, 2520, 2040, 1095, 375, "Ok");
  ok.Default = true;
  ok.TabIndex = 7;
  Control& cancel = place(K::CommandButton, "cmdCancel", -1, 3720, 2040, 1095, 375, "Cancel");
  cancel.Cancel = true;
  cancel.TabIndex = 8;
}

void frmQMX80SetupData::registerHandlers() {
  On("cmbSize_Click", [this](EventArgs&) { applyLayout(); });
  On("defaultValue_ValueChanged", [this](EventArgs& e) {
    const Control& box = Ctl("defaultValue");
    // Negative values become 0, then the value is rounded and capped at the current layout's
    // maximum: 70000 in the Word layout becomes 65535.
    if (e.Value < 0) e.Value = 0;
    e.Value = TextConv::RoundHalfEven(e.Value);
    if (e.Value > box.Max) e.Value = box.Max;
    applyLayout();
  });
  On("cmdAccept_Click", [this](EventArgs&) { cmdAccept_Click(); });
  On("cmdCancel_Click", [this](EventArgs&) { cmdCancel_Click(); });
}

void frmQMX80SetupData::Show(bool modal) {
  // A visible dialog keeps its entries when shown again.
  if (!Visible) Form_Load();
  Form::Show(modal);
}

void frmQMX80SetupData::Form_Load() {
  // List k selects byte k + 1, so the dialog starts on bytes 1 to 4, low byte first.
  for (int k = 0; k < kLists; ++k) Ctl("ByteSelection", k).SetListIndex(k);
  Ctl("defaultValue").SetValue(0);
  Control& size = Ctl("cmbSize");
  // When the list already shows Word the layout is applied here; otherwise the selection below
  // runs cmbSize_Click, which applies it.
  if (size.ListIndex() == 0) applyLayout();
  size.SetListIndex(0);
}

void frmQMX80SetupData::applyLayout() {
  if (Ctl("cmbSize").ListIndex() == 1)
    SetLongWordLayout();
  else
    SetWordLayout();
}

void frmQMX80SetupData::SetWordLayout() {
  for (int k = 0; k < kLists; ++k) {
    Control& list = Ctl("ByteSelection", k);
    list.Visible = k < 2;
    // Lists 0 and 1 take columns 1 and 0, so the low byte stays on the right under its label.
    list.Left = columnLeft(1 - k);
  }
  Ctl("lblLowByte").Left = columnLeft(1);
  Control& value = Ctl("defaultValue");
  value.Max = kWordMax;
  // A long word's value does not fit a word: the box holds its maximum.
  if (value.Value() > kWordMax) value.SetValue(kWordMax);
  NotifyChanged();
}

void frmQMX80SetupData::SetLongWordLayout() {
  for (int k = 0; k < kLists; ++k) {
    Control& list = Ctl("ByteSelection", k);
    list.Visible = true;
    list.Left = columnLeft(kLists - 1 - k);
  }
  Ctl("lblLowByte").Left = columnLeft(kLists - 1);
  Ctl("defaultValue").Max = kLongWordMax;
  NotifyChanged();
}

std::vector<int32_t> frmQMX80SetupData::SplitValue(double value, bool longWord) {
  // Held in 64 bits: a long word's 4294967295 does not fit a signed 32-bit
  // number.
  const double limit = longWord ? kLongWordMax : kWordMax;
  double r = TextConv::RoundHalfEven(value);
  // The negated test also turns a NaN into 0.
  if (!(r >= 0)) r = 0;
  if (r > limit) r = limit;
  const uint64_t v = static_cast<uint64_t>(r);
  std::vector<int32_t> bytes;
  // Word 4660 gives {52, 18}; long word 70000 gives {112, 17, 1, 0}.
  for (int k = 0; k < (longWord ? 4 : 2); ++k) bytes.push_back(static_cast<int32_t>((v >> (8 * k)) & 0xFF));
  return bytes;
}

void frmQMX80SetupData::cmdAccept_Click() {
  const bool longWord = Ctl("cmbSize").ListIndex() == 1;
  const std::vector<int32_t> bytes = SplitValue(Ctl("defaultValue").Value(), longWord);
  if (ParentFormPointer) {
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      // A list with no entry skips its byte; two lists on one data byte leave it the later byte's
      // value.
      const int target = Ctl("ByteSelection", static_cast<int>(k)).ListIndex();
      if (target >= 0 && target < 8) ParentFormPointer->SetByteDefault(target, bytes[k]);
    }
    ParentFormPointer->NotifyChanged();
  }
  Unload(1);
}

void frmQMX80SetupData::cmdCancel_Click() { Unload(1); }

}  // namespace qmx
