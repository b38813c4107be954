#include "logic/frmBubbleTransition.h"

#include "logic/LogicDiagram.h"
#include "logic/clsBubble.h"
#include "logic/clsBubbleTransition.h"
#include <algorithm>
#include <cmath>

#include "base/forms/Platform.h"

namespace qmx {

namespace {

Control& placed(Control& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

}  // namespace

frmBubbleTransition::frmBubbleTransition(LogicDiagram& diagram, clsBubbleTransition& transition)
    : Form("frmBubbleTransition"),
      TransitionClass(transition),
      TranDesc(Add(ControlKind::TextBox, "TranDesc")),
      ShowDesc(Add(ControlKind::CheckBox, "ShowDesc")),
      Cond1lbl(Add(ControlKind::Label, "Cond1lbl")),
      TranACond(Add(ControlKind::TextBox, "TranACond")),
      ShowACond(Add(ControlKind::CheckBox, "ShowACond")),
      Cond2Lbl(Add(ControlKind::Label, "Cond2Lbl")),
      TranBCond(Add(ControlKind::TextBox, "TranBCond")),
      ShowBCond(Add(ControlKind::CheckBox, "ShowBCond")),
      diagram_(diagram) {
  Left = 825;
  Top = 2190;
  Width = kDesignWidth;
  Height = 2220;
  placed(Add(ControlKind::Label, "Label1"), 120, 120, 1080, 195).Caption = "Description:";
  placed(TranDesc, 1080, 0, kDescWidth, 495).MultiLine = true;
  placed(ShowDesc, kVisibleLeft, 120, 855, 255).Caption = "Visible";
  placed(Cond1lbl, 0, 840, 1545, kLabelHeight).Caption = "Transition to A when: ";
  placed(TranACond, kCondLeft, 720, 4095, 615).MultiLine = true;
  placed(ShowACond, kVisibleLeft, 840, 855, 255).Caption = "Visible";
  placed(Cond2Lbl, 0, 1560, 1545, kLabelHeight).Caption = "Transition to B when: ";
  placed(TranBCond, kCondLeft, 1440, 4095, 615).MultiLine = true;
  placed(ShowBCond, kVisibleLeft, 1560, 855, 255).Caption = "Visible";
  // Controls appear on the window in this order: the labels are moved to
  // the left edge, the boxes right of them.
  const struct {
    const char* name;
    const char* caption;
    const char* container;
  } menus[] = {{"mnuEdit", "&Edit", ""},
               {"mnuCut", "&Cut                         Ctrl+X", "mnuEdit"},
               {"mnuCopy", "&Copy                      Ctrl+C", "mnuEdit"},
               {"mnuPaste", "&Paste                     Ctrl+V", "mnuEdit"}};
  for (const auto& m : menus) {
    Control& c = Add(ControlKind::MenuItem, m.name);
    c.Caption = m.caption;
    c.Container = m.container;
  }

  On("TranACond_Change", [this](EventArgs&) { conditionChanged(true); });
  On("TranBCond_Change", [this](EventArgs&) { conditionChanged(false); });
  On("TranACond_KeyUp", [this](EventArgs&) { conditionChanged(true); });
  On("TranBCond_KeyUp", [this](EventArgs&) { conditionChanged(false); });
  // Every edit of the description reaches the record (not only a key
  // release), so a paste is never lost.
  On("TranDesc_Change", [this](EventArgs&) {
    if (loading_) return;
    TransitionClass.TranDesc = TranDesc.Text();
    diagram_.Update_TranLabel(TransitionClass);
  });
  On("TranDesc_KeyUp", [this](EventArgs&) {
    TransitionClass.TranDesc = TranDesc.Text();
    diagram_.Update_TranLabel(TransitionClass);
  });
  On("ShowDesc_Click", [this](EventArgs&) {
    TransitionClass.ShowDesc = ShowDesc.Value() == 1 ? 1 : 0;
    diagram_.Update_TranLabel(TransitionClass);
  });
  On("ShowACond_Click", [this](EventArgs&) {
    TransitionClass.ShowACond = ShowACond.Value() == 1 ? 1 : 0;
    diagram_.Update_TranLabel(TransitionClass);
  });
  On("ShowBCond_Click", [this](EventArgs&) {
    TransitionClass.ShowBCond = ShowBCond.Value() == 1 ? 1 : 0;
    diagram_.Update_TranLabel(TransitionClass);
  });
  for (auto [name, box] : {std::pair{"TranDesc", 2}, std::pair{"TranACond", 3}, std::pair{"TranBCond", 4}}) {
    const int n = box;
    On(std::string(name) + "_GotFocus", [this, n](EventArgs&) { FocusedBox = n; });
    On(std::string(name) + "_LostFocus", [this](EventArgs&) { FocusedBox = 0; });
  }
  On("Form_Unload", [this](EventArgs&) {
    if (TransitionClass.TranForm == this) TransitionClass.TranForm = nullptr;
  });
  On("mnuEdit_Click", [this](EventArgs&) { mnuEdit_Click(); });
  On("mnuCut_Click", [this](EventArgs&) { mnuCut_Click(); });
  On("mnuCopy_Click", [this](EventArgs&) { mnuCopy_Click(); });
  On("mnuPaste_Click", [this](EventArgs&) { mnuPaste_Click(); });
}

void frmBubbleTransition::conditionChanged(bool sideA) {
  if (loading_) return;
  Control& box = sideA ? TranACond : TranBCond;
  (sideA ? TransitionClass.TranACond : TransitionClass.TranBCond) = box.Text();
  diagram_.Draw_Transition(TransitionClass);
}

void frmBubbleTransition::Form_Load() {
  loading_ = true;
  TranACond.SetText(TransitionClass.TranACond);
  TranBCond.SetText(TransitionClass.TranBCond);
  TranDesc.SetText(TransitionClass.TranDesc);
  ShowDesc.SetValue(TransitionClass.ShowDesc == 1 ? 1 : 0);
  ShowACond.SetValue(TransitionClass.ShowACond == 1 ? 1 : 0);
  ShowBCond.SetValue(TransitionClass.ShowBCond == 1 ? 1 : 0);
  loading_ = false;
  Update_Caption();
  diagram_.Update_TranLabel(TransitionClass);
}

void frmBubbleTransition::RefreshSides() {
  const clsBubbleTransition& t = TransitionClass;
  const auto side = [this](bool set, const clsBubble* b, Control& label, Control& box) {
    if (set && b) {
      label.Caption = "Transition to " + b->BubbleCaption() + " when";
      label.Enabled = true;
      box.Enabled = true;
      box.BackColor = 0xFFFFFF;
    } else {
      label.Caption = "";
      label.Enabled = false;
      box.Enabled = false;
      box.BackColor = 0x8000000F;  // the window's own background
    }
  };
  side(t.IsASideSet, t.ASide(), Cond1lbl, TranACond);
  side(t.IsBSideSet, t.BSide(), Cond2Lbl, TranBCond);
  placeConditions();
  Update_Caption();
  NotifyChanged();
}

void frmBubbleTransition::placeConditions() {
  // Each condition label is as wide as its text. Where the longer one would
  // reach under its condition box, both boxes move right to clear it, the
  // three "Visible" boxes with them, the description box widens to keep
  // their right edges in line, and the window widens by as much; a label
  // that fits leaves every control at its design place.
  Platform& p = platform();
  int needed = kCondLeft;
  for (Control* label : {&Cond1lbl, &Cond2Lbl}) {
    const double text = label->Caption.empty() ? 0.0
        : p.TextWidthTwips(label->Caption, label->FontName, label->FontSize, label->FontBold);
    // A pixel more than the text, so that rounding to pixels never cuts it,
    // and the whole line high, so that an underscore below the baseline
    // shows.
    label->Width = static_cast<int>(std::ceil(text / 15.0)) * 15 + 15;
    const double line = p.TextHeightTwips(label->FontName, label->FontSize);
    label->Height = std::max(kLabelHeight, static_cast<int>(std::ceil(line / 15.0)) * 15);
    needed = std::max(needed, label->Left + label->Width + kLabelGap);
  }
  const int shift = needed - kCondLeft;
  TranACond.Left = TranBCond.Left = kCondLeft + shift;
  for (Control* visible : {&ShowDesc, &ShowACond, &ShowBCond}) visible->Left = kVisibleLeft + shift;
  TranDesc.Width = kDescWidth + shift;
  Width = kDesignWidth + shift;
}

void frmBubbleTransition::Update_Caption() {
  const clsBubbleTransition& t = TransitionClass;
  const std::string a = t.IsASideSet && t.ASide() ? t.ASide()->BubbleCaption() : "no connection";
  const std::string b = t.IsBSideSet && t.BSide() ? t.BSide()->BubbleCaption() : "no connection";
  Caption = "Transition between " + a + " and " + b;
}

void frmBubbleTransition::RefreshFromRecord() {
  loading_ = true;
  TranACond.SetText(TransitionClass.TranACond);
  TranBCond.SetText(TransitionClass.TranBCond);
  TranDesc.SetText(TransitionClass.TranDesc);
  loading_ = false;
  NotifyChanged();
}

void frmBubbleTransition::SelectIn(int box, int start, int length) {
  Control& c = box == 3 ? TranACond : TranBCond;
  Show(false);
  c.SetFocus();
  FocusedBox = box;
  c.SelStart = start;
  c.SelLength = length;
  NotifyChanged();
}

Control* frmBubbleTransition::target() {
  switch (FocusedBox) {
    case 2: return &TranDesc;
    case 3: return &TranACond;
    case 4: return &TranBCond;
    default: return nullptr;
  }
}

void frmBubbleTransition::mnuEdit_Click() {
  Control* t = target();
  Ctl("mnuPaste").Enabled = t && !platform().GetClipboardText().empty();
  Ctl("mnuCopy").Enabled = t && t->SelLength > 0;
  Ctl("mnuCut").Enabled = t && t->SelLength > 0;
}

void frmBubbleTransition::mnuCopy_Click() {
  Control* t = target();
  if (!t) return;
  const std::string& text = t->Text();
  const std::size_t s = static_cast<std::size_t>(std::max(0, t->SelStart));
  if (s >= text.size()) return;
  platform().SetClipboardText(text.substr(s, static_cast<std::size_t>(std::max(0, t->SelLength))));
}

void frmBubbleTransition::mnuCut_Click() {
  Control* t = target();
  if (!t) return;
  mnuCopy_Click();
  std::string text = t->Text();
  const std::size_t s = std::min(text.size(), static_cast<std::size_t>(std::max(0, t->SelStart)));
  text.erase(s, static_cast<std::size_t>(std::max(0, t->SelLength)));
  t->SelLength = 0;
  t->SetText(text);
}

void frmBubbleTransition::mnuPaste_Click() {
  Control* t = target();
  if (!t) return;
  std::string text = t->Text();
  const std::size_t s = std::min(text.size(), static_cast<std::size_t>(std::max(0, t->SelStart)));
  const std::size_t n = std::min(text.size() - s, static_cast<std::size_t>(std::max(0, t->SelLength)));
  const std::string clip = platform().GetClipboardText();
  text.replace(s, n, clip);
  t->SelStart = static_cast<int>(s + clip.size());
  t->SelLength = 0;
  t->SetText(text);
}

}  // namespace qmx
