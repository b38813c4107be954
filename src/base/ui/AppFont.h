// The tool's font. Forms are laid out in twips for a narrow sans serif of
// 11 pixels; Nimbus Sans (metric-compatible with Helvetica and Arial, from
// the fonts-urw-base35 package) at that pixel size keeps their captions
// within their controls, where the system's default sans is wider.
#pragma once

#include <QFont>

namespace qmx::ui {

QFont ApplicationFont();
// Sets ApplicationFont() as the application's font (after QApplication).
void UseApplicationFont();

}  // namespace qmx::ui
