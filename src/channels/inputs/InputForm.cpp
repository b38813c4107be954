/*
 * Builds each input control with a fixed reset state and keeps, per control name, a number format
 * and a range-checking flag in two maps. Def resets a control and erases both map entries, so
 * SetFormat and SetRangeChecking must come after it, as DefNum does. Handlers registered through
 * Handle check the building_ flag that Def raises, so resets made while building run none of them.
 * DisplayText reads the stored format to choose how a value is written.
 */
#include "channels/inputs/InputForm.h"

#include "base/text/TextConv.h"
#include "channels/inputs/InputText.h"

namespace qmx {

const NumberFormat& InputForm::FormatOf(const std::string& name) const {
  // A name with no entry gets this one static plain format, so the returned reference stays valid
  // after the call.
  static const NumberFormat plain{0, "", true, ""};
  auto it = formats_.find(name);
  return it == formats_.end() ? plain : it->second;
}

bool InputForm::RangeChecking(const std::string& name) const {
  auto it = rangeChecking_.find(name);
  // A name that was never set counts as off.
  return it != rangeChecking_.end() && it->second;
}

std::string InputForm::DisplayText(const std::string& name) const {
  const Control& c = Ctl(name);
  const NumberFormat& f = FormatOf(name);
  if (f.Plain) return InputText::Double(c.Value());
  // Any non-empty pattern gives the same output: the value rounded to even and written with 15
  // general digits; the pattern's characters are not read.
  if (!f.Pattern.empty()) return InputText::General(InputText::RoundEven(c.Value()), 15);
  const std::string shown = TextConv::DigitsText(c.Value(), f.Digits);
  return f.Unit.empty() ? shown : shown + " " + f.Unit;
}

Control& InputForm::Def(ControlKind kind, const std::string& name, int left, int top, int width,
                        int height, const std::string& caption, const std::string& container) {
  // The old flag is restored rather than cleared, so a Def called while another build is running
  // leaves building_ on.
  bool wasBuilding = building_;
  building_ = true;
  Control* c = Find(name);
  if (!c) c = &Add(kind, name);
  c->Left = left;
  c->Top = top;
  c->Width = width;
  c->Height = height;
  c->Visible = true;
  c->Enabled = true;
  c->Container = container;
  c->Caption = caption;
  c->FontSize = kFontSize;
  c->ForeColor = kBlack;
  c->BackColor = 0xFFFFFFFF;
  c->MaxLength = 0;
  c->Clear();
  c->SetText("");
  c->SetValue(0);
  c->Min = 0;
  c->Max = 100;
  c->Increment = 1;
  c->Digits = 0;
  c->Single = false;
  c->SelStart = 0;
  c->SelLength = 0;
  formats_.erase(name);
  rangeChecking_.erase(name);
  building_ = wasBuilding;
  return *c;
}

Control& InputForm::DefNum(const std::string& name, int left, int top, int width, int height,
                           const std::string& container, int digits, const std::string& unit,
                           double step, double min, double max) {
  Control& c = Def(ControlKind::NumEdit, name, left, top, width, height, "", container);
  c.Digits = digits;
  c.Increment = step;
  c.Min = min;
  c.Max = max;
  c.BackColor = kWhite;
  // The box shows its unit after the value from the start.
  SetFormat(name, NumberFormat{digits, unit, false, ""});
  return c;
}

void InputForm::SetFormat(const std::string& name, NumberFormat format) {
  Ctl(name).Digits = format.Plain ? Control::PlainNumber : format.Digits;
  // Besides storing the format, the control itself gets its digits and a suffix with a leading
  // space: unit "mm" gives " mm", an empty unit gives none.
  Ctl(name).Suffix = format.Unit.empty() ? std::string() : " " + format.Unit;
  formats_[name] = std::move(format);
}

void InputForm::SetRangeChecking(const std::string& name, bool on) { rangeChecking_[name] = on; }

void InputForm::Handle(const std::string& handlerName, std::function<void()> fn) {
  On(handlerName, [this, fn = std::move(fn)](EventArgs&) {
    if (!building_) fn();
  });
}

void InputForm::SetLabel(const std::string& name, bool enabled) {
  Control& c = Ctl(name);
  c.Enabled = enabled;
  c.ForeColor = enabled ? kBlack : kGrey;
}

void InputForm::SetBox(const std::string& name, bool enabled) {
  Control& c = Ctl(name);
  c.Enabled = enabled;
  c.BackColor = enabled ? kWhite : kDialogColor;
}

}  // namespace qmx
