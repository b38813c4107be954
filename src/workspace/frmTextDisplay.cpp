/*
 * Builds the listing window: a sizable form whose multi-line Courier control fills the inner area
 * and is refitted on each resize event. SetText feeds both the shared code box and that control.
 */
#include "workspace/frmTextDisplay.h"

namespace qmx {

namespace {
// The frame and title bar around the inner area, in twips.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 405;
constexpr int kTwipsPerPixel = 15;
}  // namespace

frmTextDisplay::frmTextDisplay() : Form("frmTextDisplay"), Text1(Add(ControlKind::Custom, "Text1")) {
  Width = 8715;
  Height = 5805;
  Border = FormBorder::Sizable;
  Text1.MultiLine = true;
  Text1.FontName = "Courier";
  Text1.FontSize = 9.75;
  Text1.Left = 0;
  Text1.Top = 0;
  // Fits Text1 before any resize event, from the form's size less its frame: 8595 by 5400 twips.
  Form_Resize();
  On("Form_Resize", [this](EventArgs& e) {
    Form_Resize(static_cast<int>(e.X), static_cast<int>(e.Y));
  });
}

frmTextDisplay::~frmTextDisplay() {
  if (OnDestroy) OnDestroy();
}

void frmTextDisplay::SetText(const std::string& text) {
  CodeBox->SetText(text);
  Text1.SetText(text);
  NotifyChanged();
}

void frmTextDisplay::Form_Resize(int ScaleWidth, int ScaleHeight) {
  const bool shown = ScaleWidth > 0 && ScaleHeight > 0;
  // Pixels become twips at 15 per pixel: 500 pixels give 7500.
  const int innerWidth = shown ? ScaleWidth * kTwipsPerPixel : Width - kFrameWidth;
  const int innerHeight = shown ? ScaleHeight * kTwipsPerPixel : Height - kFrameHeight;
  if (innerWidth <= 100) return;
  Text1.Width = innerWidth;
  Text1.Height = innerHeight > 0 ? innerHeight : 0;
}

}  // namespace qmx
