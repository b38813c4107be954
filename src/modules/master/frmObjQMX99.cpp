/*
 * Keeps the application simulator icon's state. The constructor builds a fixed caption and
 * explanatory label. Init and Data_Load set the node and reset or honour the section's end.
 * Data_Save writes the QMX-99 section, and CompileData appends the module's block to the image.
 * The window loads itself on demand through Show or Init, and its unload handler clears loaded_ so
 * the next Show loads it again.
 */
#include "modules/master/frmObjQMX99.h"

#include <stdexcept>

#include "image/MemImage.h"
#include "image/ModuleBlock.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mPublicFunctions.h"
#include "project/MakeContext.h"

namespace qmx {

namespace {
const std::string kCrLf = "\r\n";
}

frmObjQMX99::frmObjQMX99() : ModuleWindow(ModuleKind::QMX99) {
  Caption = "QMX Application Simulator";
  Width = 4800;
  Height = 2400;
  Control& text = Add(ControlKind::Label, "Label1");
  text.Left = 120;
  text.Top = 120;
  text.Width = 4455;
  text.Height = 1695;
  text.Caption =
      "This is the QMX Application Simulator Icon. With this icon in the project all inputs "
      "and outputs of the main unit are disabled; they can be reached only from the QMX "
      "loader and monitor tool.";
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  // Clearing loaded_ here makes the next Show or Init run Form_Load again.
  On("Form_Unload", [this](EventArgs&) { loaded_ = false; });
}

void frmObjQMX99::Form_Load() {
  loaded_ = true;
  MyName = "QMX 99";
  Tag = "QMX99";
}

void frmObjQMX99::Show(bool modal) {
  if (!loaded_) Form_Load();
  Form::Show(modal);
}

void frmObjQMX99::Init() {
  NodeAddress = 64;
  // Reopens the section reader so that a following QMX-99 section is read.
  closed_ = false;
  // Setting the window's Tag loads the window.
  if (!loaded_) Form_Load();
  Tag = "QMX99";
}

std::string frmObjQMX99::Data_Save() {
  std::string s;
  s += "Begin QMX-99" + kCrLf;
  s += kCrLf;
  s += "   .MyName  = " + MyName + kCrLf;
  s += "   .Node     = " + TextConv::IntToText(NodeAddress) + kCrLf;
  s += "   .MyTop   = " + TextConv::SingleToText(MyTop) + kCrLf;
  s += "   .MyLeft  = " + TextConv::SingleToText(MyLeft) + kCrLf;
  s += kCrLf;
  s += "End QMX-99" + kCrLf;
  return s;
}

void frmObjQMX99::Data_Load(clsLine& Line) {
  // Once the End line was seen, any later line belongs to another section and is dropped.
  if (closed_) return;
  if (Line.word(0) == "End" && Line.word(1) == "QMX-99") {
    closed_ = true;
    return;
  }
  // Name and position lines taken by the shared reader end this line's handling here.
  if (ReadNameAndPlace(Line)) return;
  // The node is kept and saved; the module's block carries a fixed node.
  if (Line.LeftStr() == ".Node")
    NodeAddress = SectionValue::Int32(Line);
}

void frmObjQMX99::CompileData(MakeContext& ctx) {
  // The block always gets node kBlockNode, whatever NodeAddress was read or saved.
  int32_t zero = 0;
  Append_Module_Block(ctx.Mem, kBlockType, kBlockNode, Word_To_Chars(zero));
}

}  // namespace qmx
