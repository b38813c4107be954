/*
 * Helpers shared by windows that build controls in code. PlaceControl adds a control through
 * Form::Add, which throws if the name and index already exist, then sets its geometry, caption and
 * container. HighLightText and HighLightBox focus a box and select its whole text. The two Trim
 * functions register TrimEnds with Form::WhenLeft, one with its Validate handler and one without.
 */
#include "base/forms/ControlHelpers.h"

#include "base/forms/Form.h"
#include "base/text/FileLine.h"

namespace qmx {

Control& PlaceControl(Form& form, ControlKind kind, const std::string& name, int index, int left,
                      int top, int width, int height, const std::string& caption,
                      const std::string& container) {
  Control& c = form.Add(kind, name, index);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.Caption = caption;
  c.Container = container;
  return c;
}

void HighLightText(Control& box) {
  box.SetFocus();
  box.SelStart = 0;
  box.SelLength = static_cast<int>(box.Text().size());
}

namespace {

void TrimEnds(Control& c) {
  const std::string_view trimmed = FileLine::Trim(c.Text());
  // The text is set only when trimming shortened it, so a box that is already trimmed raises no
  // Change.
  if (trimmed.size() != c.Text().size()) c.SetText(std::string(trimmed));
}

}  // namespace

void TrimWhenLeft(Form& form, const std::string& box) { form.WhenLeft(box, TrimEnds); }

void TrimWhenLeftElsewhere(Form& form, const std::string& box) { form.WhenLeft(box, TrimEnds, false); }

void HighLightBox(Form& form, const std::string& box, int index) {
  Control* c = form.Find(box, index);
  if (!c) return;
  HighLightText(*c);
  form.NotifyChanged();
}

}  // namespace qmx
