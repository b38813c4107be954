/*
 * Keeps the installed platform in a file-local pointer, with a HeadlessPlatform built on first use
 * as the fallback, and supplies the base class's estimated text metrics.
 */
#include "base/forms/Platform.h"

#include "base/forms/HeadlessPlatform.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {
Platform* g_platform = nullptr;

Platform& headless() {
  static HeadlessPlatform instance;
  return instance;
}
}  // namespace

double Platform::TextWidthTwips(const std::string& text, const std::string&, double points,
                                bool bold) {
  // A size of zero or less takes 8.25 points; 10 characters at 10 pt plain give 10*10*20*0.55 =
  // 1100 twips.
  if (points <= 0) points = 8.25;
  // An average character of a proportional face is a little over half an em;
  // a point is 20 twips.
  return static_cast<double>(text.size()) * points * 20.0 * (bold ? 0.58 : 0.55);
}

double Platform::TextHeightTwips(const std::string&, double points) {
  if (points <= 0) points = 8.25;
  // 10 pt gives 10*20*1.25 = 250 twips.
  return points * 20.0 * 1.25;
}

MsgResult Platform::MsgBox(const std::string& text, MsgButtons buttons, const std::string& title,
                           MsgIcon icon) {
  return ShowMessage(MessageBox{TextConv::ShownMessage(text), buttons, TextConv::ShownMessage(title), icon});
}

// platform_ is declared before begun_, so it is bound first; a later SetPlatform still ends the
// run on the platform that began it.
PrintRun::PrintRun(const std::string& documentName)
    : platform_(platform()), begun_(platform_.BeginPrintRun(documentName)) {}

PrintRun::~PrintRun() {
  if (begun_) platform_.EndPrintRun();
}

Platform& platform() { return g_platform ? *g_platform : headless(); }

Platform* SetPlatform(Platform* p) {
  Platform* old = g_platform;
  g_platform = p;
  return old;
}

}  // namespace qmx
