#include "logic/frmBubbleTransition.h"

#include "logic/LogicDiagram.h"
#include "logic/LogicText.h"
#include "logic/clsBubble.h"
#include "logic/clsBubbleTransition.h"
#include <algorithm>
#include <cmath>

#include "base/forms/ControlHelpers.h"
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
  Height = kDesignHeight;
  placed(Add(ControlKind::Label, "Label1"), 120, 120, 1080, 195).Caption = "Description:";
  placed(TranDesc, 1080, 0, kDescWidth, 495).MultiLine = true;
  placed(ShowDesc, kVisibleLeft, 120, 855, 255).Caption = "Visible";
  placed(Cond1lbl, 0, kCond1Top, 1545, kLabelHeight).Caption = "Transition to A when: ";
  placed(TranACond, kCondLeft, kCondATop, 4095, kCondBoxHeight).MultiLine = true;
  placed(ShowACond, kVisibleLeft, kCond1Top, 855, 255).Caption = "Visible";
  placed(Cond2Lbl, 0, kCond2Top, 1545, kLabelHeight).Caption = "Transition to B when: ";
  placed(TranBCond, kCondLeft, kCondBTop, 4095, kCondBoxHeight).MultiLine = true;
  placed(ShowBCond, kVisibleLeft, kCond2Top, 855, 255).Caption = "Visible";
  // The condition labels wrap a long text onto more lines rather than
  // growing past a condition box's width.
  Cond1lbl.WordWrap = Cond2Lbl.WordWrap = true;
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
  // A condition is read back without its end blanks: leaving its box drops
  // them.
  TrimWhenLeft(*this, "TranACond");
  TrimWhenLeft(*this, "TranBCond");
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
  const std::string& text = box.Text();
  if (text.find_first_of("\r\n") != std::string::npos) {
    // A condition is one line of the project file, which holds a line break
    // typed or pasted into it as a blank: the box and the record hold the
    // condition as the file will read it back, and the caret stays where it
    // was. Setting the text runs this handler again, with the one line.
    const auto shift = [&text](int at) {
      const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max(at, 0)));
      int pairs = 0;
      for (std::size_t i = 0; i + 1 < end; ++i)
        if (text[i] == '\r' && text[i + 1] == '\n') ++pairs;
      return at - pairs;
    };
    const int start = shift(box.SelStart);
    const int end = shift(box.SelStart + box.SelLength);
    const std::string line = LogicText::OneLine(text);
    box.SelStart = start;
    box.SelLength = end - start;
    box.SetText(line);
    return;
  }
  (sideA ? TransitionClass.TranACond : TransitionClass.TranBCond) = text;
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
  // Each condition label is as wide as its text, up to the width of a
  // condition box; a longer text wraps onto more lines. Where the wider
  // label would reach under its condition box, both boxes move right to
  // clear it, the three "Visible" boxes with them, the description box
  // widens to keep their right edges in line, and the window widens by as
  // much. Where the A label's lines reach below its box, the B row moves
  // down, and the window grows by as much as the rows moved and the B
  // label reaches below its box. A label that fits leaves every control at
  // its design place, and a shorter text brings the controls and the window
  // back: the window never grows past a box's width more than its design.
  Platform& p = platform();
  int needed = kCondLeft;
  for (Control* label : {&Cond1lbl, &Cond2Lbl}) {
    const double line = p.TextHeightTwips(label->FontName, label->FontSize);
    if (label->Caption.empty()) {
      label->Width = 15;
      label->Height = kLabelHeight;
      continue;
    }
    const double text = p.TextWidthTwips(label->Caption, label->FontName, label->FontSize, label->FontBold);
    // A pixel more than the text, so that rounding to pixels never cuts it.
    label->Width = std::min(kLabelMaxWidth, static_cast<int>(std::ceil(text / 15.0)) * 15 + 15);
    const int lines = wrappedLines(*label, label->Width - 15);
    // Each line a whole line high, so that an underscore below the
    // baseline shows, with a pixel between lines.
    label->Height = std::max(kLabelHeight, static_cast<int>(std::ceil(line / 15.0)) * 15 * lines + 15 * (lines - 1));
    needed = std::max(needed, label->Left + label->Width + kLabelGap);
  }
  const int shift = needed - kCondLeft;
  TranACond.Left = TranBCond.Left = kCondLeft + shift;
  for (Control* visible : {&ShowDesc, &ShowACond, &ShowBCond}) visible->Left = kVisibleLeft + shift;
  TranDesc.Width = kDescWidth + shift;
  Width = kDesignWidth + shift;

  // The rows: the B row moves down below the A label's last line.
  const int down = std::max(0, kCond1Top + Cond1lbl.Height - (kCondATop + kCondBoxHeight));
  Cond2Lbl.Top = kCond2Top + down;
  TranBCond.Top = kCondBTop + down;
  ShowBCond.Top = kCond2Top + down;
  const int below = std::max(0, Cond2Lbl.Top + Cond2Lbl.Height - (TranBCond.Top + kCondBoxHeight));
  Height = kDesignHeight + down + below;
}

int frmBubbleTransition::wrappedLines(const Control& label, int width) {
  // Lines break after a word where the next word does not fit; a word wider
  // than a whole line is broken where the line is full.
  Platform& p = platform();
  const auto fits = [&](const std::string& s) {
    return p.TextWidthTwips(s, label.FontName, label.FontSize, label.FontBold) <= width;
  };
  int lines = 0;
  std::string line;
  std::size_t from = 0;
  const std::string& text = label.Caption;
  while (from <= text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    std::string word = text.substr(from, to - from);
    from = to + 1;
    if (fits(line.empty() ? word : line + " " + word)) {
      line = line.empty() ? word : line + " " + word;
      continue;
    }
    if (!line.empty()) ++lines;
    while (word.size() > 1 && !fits(word)) {
      std::size_t n = 1;
      while (n + 1 < word.size() && fits(word.substr(0, n + 1))) ++n;
      ++lines;
      word.erase(0, n);
    }
    line = word;
  }
  return std::max(1, lines + (line.empty() ? 0 : 1));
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
