/*
 * Implements what the expansion module windows share: loading the controls from the window's state
 * on the first Show, the matching unload, the name box rules, the icon caption and the
 * declared-name entries. loaded_ links Show and Form_Unload, so each load is matched by at most
 * one unload. filling_ is set only for the length of the load step.
 */
#include "modules/expansion/ExpansionModule.h"

#include <stdexcept>

#include "base/forms/ControlHelpers.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

ExpansionModule::ExpansionModule(ModuleKind kind) : ModuleWindow(kind) {
  On("Form_Unload", [this](EventArgs&) {
    // Only a loaded window runs its unload steps, and it is then marked unloaded so the next Show
    // loads it again.
    if (!loaded_) return;
    Form_Unload();
    loaded_ = false;
  });
}

void ExpansionModule::Show(bool modal) {
  if (!loaded_) {
    loaded_ = true;
    filling_ = true;
    Form_Load();
    filling_ = false;
    // Once the load has filled the controls, the views are told to show them.
    NotifyChanged();
  }
  ModuleWindow::Show(modal);
}

std::string ExpansionModule::KindName() const {
  switch (Kind) {
    case ModuleKind::Link: return "master-to-master link";
    case ModuleKind::QMX750: return "QMX750";
    // Every other kind uses the type word of its kind info.
    default: return KindInfo(Kind).TypeWord;
  }
}

Control& ExpansionModule::AddNodeBox(const std::string& name, int left, int top, int width,
                                     double min, double max) {
  Control& node = AddAt(ControlKind::NumEdit, name, -1, left, top, width, 285);
  node.Min = min;
  node.Max = max;
  node.Increment = 1;
  node.Digits = 0;
  return node;
}

void ExpansionModule::NameBox(const std::string& box, int index, Spaces spaces) {
  Ctl(box, index).MaxLength = kNameLength;
  On(box + "_GotFocus", [this, box](EventArgs& e) {
    // The element that raised GotFocus is found by e.Index, so one handler serves the whole box
    // array.
    Control& c = Ctl(box, e.Index);
    c.SelStart = 0;
    c.SelLength = static_cast<int>(c.Text().size());
  });
  // KeptInside only trims the ends on leaving; otherwise the spaces are removed both on Validate
  // and on LostFocus.
  if (spaces == Spaces::KeptInside) {
    TrimWhenLeft(*this, box);
    return;
  }
  auto validate = [this, box](EventArgs& e) { CleanNameBox(box, e.Index); };
  TrimWhenLeftElsewhere(*this, box);
  On(box + "_Validate", validate);
  On(box + "_LostFocus", validate);
}

void ExpansionModule::CleanNameBox(const std::string& box, int index) {
  Control& c = Ctl(box, index);
  // Text without spaces is left as it is, so no change is made.
  if (c.Text().find(' ') == std::string::npos) return;
  c.SetText(Remove_Spaces(c.Text()));
}

void ExpansionModule::HighLight(Form& form, const std::string& box, int index) {
  HighLightBox(form, box, index);
}

void ExpansionModule::ShowNameOnIcon() {
  // Nothing is shown for an empty name or when the module has no icon label.
  if (MyName.empty() || DescPointer == nullptr) return;
  // The project window centres the label under its icon again.
  DescPointer->SetCaption(MyName);
}

DeclaredName ExpansionModule::Declared(const std::string& what, const std::string& name,
                                       std::function<void()> mend, bool leads,
                                       std::vector<std::string> symbols) const {
  // The module is named in messages by its kind name and its trimmed name.
  return DeclaredName{ModuleInMessages(KindName(), TextConv::Trim(MyName)), what, name, leads, std::move(mend),
                      std::move(symbols)};
}

DeclaredName ExpansionModule::DeclaredModuleName(const std::string& what) {
  return Declared(what, TextConv::Trim(MyName), [this] {
    // Mending unloads the window and opens it again with txtName selected.
    Unload(1);
    ShowName("txtName");
  }, true);
}

void ExpansionModule::ShowName(const std::string& box, int index) {
  Show();
  HighLight(*this, box, index);
}

int16_t ExpansionModule::ReadIndex(const clsLine& Line, int count) {
  // Reads the line's whole number with 0 and count - 1 as its bounds: count 8 gives 0 to 7.
  return static_cast<int16_t>(SectionValue::Whole(Line, 0, count - 1));
}

}  // namespace qmx
