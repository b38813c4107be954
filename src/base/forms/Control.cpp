/*
 * Implements a form control's values and events: text, caption, value, pointers and list items,
 * where the setters compare with the stored value and raise the owner's event only on a change. A
 * name box keeps its text in an owned ctlTextInput. Every call that touches the box first pushes
 * the control's MaxLength and selection into it (toNameBox), then pulls the box's selection back
 * (fromNameBox), so the two copies agree around the box's handling. Events go through the owning
 * Form; with no owner nothing is raised.
 */
#include "base/forms/Control.h"

#include <algorithm>
#include <cmath>

#include "base/controls/ctlTextInput.h"
#include "base/forms/Form.h"
#include "base/text/TextConv.h"

namespace qmx {

Control::Control(Form* owner, ControlKind kind, std::string name, int index)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(index) {
  if (kind_ == ControlKind::Label || kind_ == ControlKind::Frame ||
      kind_ == ControlKind::CommandButton || kind_ == ControlKind::CheckBox ||
      kind_ == ControlKind::OptionButton || kind_ == ControlKind::MenuItem) {
    Caption = name_;
  }
  // A tab strip starts on tab 1.
  if (kind_ == ControlKind::TabStrip) value_ = 1;
  if (kind_ == ControlKind::NameBox) {
    nameBox_ = std::make_unique<ctlTextInput>();
    // The control's MaxLength starts at the box's default (16); toNameBox pushes it back before
    // each use of the box.
    MaxLength = nameBox_->MaxLength;
    nameBox_->change = [this] {
      // The host sees the corrected text and the selection with it, and
      // what it sets meanwhile holds when the box's handling goes on.
      fromNameBox();
      Raise("Change");
      toNameBox();
    };
    // The filter's answer goes to the form as Name_KeyPress, and the handler's KeyAscii replaces
    // it; with no owner the filter's answer stands.
    nameBox_->KeyPress = [this](int16_t& KeyAscii) {
      if (!owner_) return;
      EventArgs args;
      args.Index = index_;
      args.KeyAscii = KeyAscii;
      owner_->Raise(name_ + "_KeyPress", args);
      KeyAscii = static_cast<int16_t>(args.KeyAscii);
    };
  }
}

Control::~Control() = default;

void Control::toNameBox() {
  // 0, a text box's "no limit", is the largest limit a name box takes.
  nameBox_->MaxLength = static_cast<int16_t>(MaxLength > 0 ? std::min(MaxLength, 32767) : 32767);
  const auto len = static_cast<int>(nameBox_->Text().size());
  nameBox_->SelStart = std::clamp(SelStart, 0, len);
  // The selection is clamped to the box's text, since the host may have set SelStart past its end.
  nameBox_->SelLength = std::clamp(SelLength, 0, len - nameBox_->SelStart);
}

void Control::fromNameBox() {
  SelStart = nameBox_->SelStart;
  SelLength = nameBox_->SelLength;
}

const std::string& Control::Text() const { return nameBox_ ? nameBox_->Text() : text_; }

void Control::KeyPressed(EventArgs& args) {
  if (!nameBox_) {
    if (owner_) owner_->Raise(name_ + "_KeyPress", args);
    return;
  }
  toNameBox();
  // The key is clamped into int16_t, the type the filter takes; the filter raises Name_KeyPress
  // through the box's KeyPress handler.
  auto key = static_cast<int16_t>(std::clamp(args.KeyAscii, -32768, 32767));
  nameBox_->Text1_KeyPress(key);
  args.KeyAscii = key;
  fromNameBox();
}

void Control::TextEdited(const std::string& text, int caret) {
  if (!nameBox_) {
    // A plain control takes the caret as given; SetText raises Change only when the text differs.
    SelStart = caret;
    SelLength = 0;
    SetText(text);
    return;
  }
  toNameBox();
  nameBox_->Text1_Edited(text, caret);
  fromNameBox();
}

std::string Control::FullName() const {
  // A control in an array is named with its index, for example List(3); a negative index means the
  // control is in no array.
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Raise(const std::string& event) {
  if (owner_) owner_->RaiseControlEvent(*this, event);
}

void Control::SetText(const std::string& text) {
  if (nameBox_) {
    toNameBox();
    nameBox_->SetText(text);
    fromNameBox();
    return;
  }
  // Setting the same text again raises no Change.
  if (text == text_) return;
  text_ = text;
  if (kind_ == ControlKind::ComboBox) {
    // A combo box whose text matches an item does not change its index here:
    // only SetListIndex selects.
  }
  Raise("Change");
}

void Control::SetCaption(const std::string& caption) {
  if (caption == Caption) return;
  Caption = caption;
  // Only a label raises Change for a new caption.
  if (kind_ == ControlKind::Label) Raise("Change");
}

double Control::held(double value) const {
  // A value that is no number stays so: it is no value for a record.
  if (!Single || std::isnan(value)) return value;
  // With Single set, the value is rounded through TextConv::StoredSingle, so comparisons and
  // events see the rounded number.
  return static_cast<double>(TextConv::StoredSingle(value));
}

void Control::SetValue(double value) {
  if (kind_ == ControlKind::OptionButton) {
    bool on = value != 0;
    // Turning a button on first clears the other buttons of its group through the owner; any
    // nonzero value is stored as 1, and Click comes only when the button was off.
    if (on && owner_) owner_->ClearOptionGroup(*this);
    bool was = value_ != 0;
    value_ = on ? 1 : 0;
    if (on && !was) Raise("Click");
    return;
  }
  if (kind_ == ControlKind::NumEdit) value = held(value);
  // NumEdit rounds before this comparison, so a value that rounds to the held one raises nothing.
  if (value == value_) return;
  double previous = value_;
  value_ = value;
  switch (kind_) {
    case ControlKind::CheckBox:
    case ControlKind::TabStrip:
      Raise("Click");
      break;
    case ControlKind::NumEdit:
    case ControlKind::Slide: {
      if (!owner_) break;
      EventArgs args;
      args.Index = index_;
      args.Value = value;
      args.PreviousValue = previous;
      // value_ already holds the new value while the handler runs; the handler may write another
      // value into args.Value.
      owner_->Raise(name_ + "_ValueChanged", args);
      // The handler may replace the new value.
      if (args.Value != value) {
        // The replacement is stored without raising ValueChanged again, and the form is told of
        // the change.
        value_ = kind_ == ControlKind::NumEdit ? held(args.Value) : args.Value;
        owner_->NotifyChanged();
      }
      break;
    }
    case ControlKind::ScrollBar:
      Raise("Change");
      break;
    default:
      break;
  }
}

double Control::Pointer(int i) const {
  // With no pointers, pointer 0 is the control's value; with a single pointer it is Pointers[0];
  // an index out of range reads 0.
  if (Pointers.size() <= 1 && i == 0) return Pointers.empty() ? value_ : Pointers[0];
  return i >= 0 && i < static_cast<int>(Pointers.size()) ? Pointers[i] : 0.0;
}

void Control::SetPointer(int i, double value) {
  if (i < 0) return;
  // Without pointers, pointer 0 is the value itself, with SetValue's events.
  if (Pointers.empty() && i == 0) {
    SetValue(value);
    return;
  }
  // New pointers are filled with Min: empty Pointers and i = 2 give three entries at Min before
  // entry 2 is set, and setting it to Min raises nothing.
  if (i >= static_cast<int>(Pointers.size())) Pointers.resize(i + 1, Min);
  double previous = Pointers[i];
  if (previous == value) return;
  Pointers[i] = value;
  // Pointer 0 and the value are kept equal.
  if (i == 0) value_ = value;
  if (!owner_) return;
  EventArgs args;
  args.Index = index_;
  args.Pointer = i;
  args.Value = value;
  args.PreviousValue = previous;
  owner_->Raise(name_ + "_ValueChanged", args);
  if (args.Value != value) {
    Pointers[i] = args.Value;
    if (i == 0) value_ = args.Value;
    owner_->NotifyChanged();
  }
}

void Control::SetListIndex(int index) {
  // Any index outside the list selects nothing (-1).
  if (index < -1 || index >= ListCount()) index = -1;
  if (index == listIndex_) return;
  listIndex_ = index;
  // A combo box's text follows the selected item and stays as it was when the selection clears.
  if (kind_ == ControlKind::ComboBox) text_ = index >= 0 ? Items[index] : text_;
  Raise("Click");
}

void Control::AddItem(const std::string& item, int at) {
  if (at < 0 || at > ListCount()) at = ListCount();
  Items.insert(Items.begin() + at, item);
  ItemData.insert(ItemData.begin() + at, 0);
  Selected.insert(Selected.begin() + at, false);
  // The selected index follows its item: with index 2, inserting at 1 moves it to 3; an index of
  // -1 stays -1.
  if (listIndex_ >= at) ++listIndex_;
}

void Control::RemoveItem(int at) {
  if (at < 0 || at >= ListCount()) return;
  Items.erase(Items.begin() + at);
  ItemData.erase(ItemData.begin() + at);
  Selected.erase(Selected.begin() + at);
  // Removing the selected item clears the selection; removing one before it moves the index down
  // by one.
  if (listIndex_ == at)
    listIndex_ = -1;
  else if (listIndex_ > at)
    --listIndex_;
}

void Control::Clear() {
  Items.clear();
  ItemData.clear();
  Selected.clear();
  listIndex_ = -1;
  // A combo box loses its text along with its items.
  if (kind_ == ControlKind::ComboBox) text_.clear();
}

std::string Control::List(int i) const {
  return i >= 0 && i < ListCount() ? Items[i] : std::string();
}

void Control::SetFocus() {
  if (owner_) owner_->SetFocusTo(this);
}

}  // namespace qmx
