#include "modules/graphicdisplays/frmObjQMX62.h"

#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "image/MemImage.h"
#include "project/MakeContext.h"

namespace qmx {

namespace {

IconWorkspaceSettings workspaceSettings() {
  IconWorkspaceSettings s;
  s.Container = "BorderPic";
  s.ScrollLayout = false;
  return s;
}

}  // namespace

frmObjQMX62::frmObjQMX62()
    : PendantDisplayWindow(ModuleKind::QMX62, {"QMX62: ", "QMX62 Setup", "QMX62 Pendant Display"},
                           workspaceSettings()) {
  Caption = "QMX62: ";
  Width = 9975;
  Height = 7290;
  Border = FormBorder::FixedSingle;
  MaxButton = false;
  // The work area shows through a frame the size of the window, less the
  // bars at its right and bottom edges, which keep their places.
  const int clientWidth = (Width / 15 - 8) * 15, clientHeight = (Height / 15 - 30) * 15;
  const int bar = 255;
  Control& border = Add(ControlKind::PictureBox, "BorderPic");
  border.Width = clientWidth - bar;
  border.Height = clientHeight - bar;
  BuildWorkspaceControls();
  RegisterWorkspaceHandlers();
  Control& v = Ctl("VScroll");
  v.Left = clientWidth - bar;
  v.Top = 0;
  v.Width = bar;
  v.Height = clientHeight - bar;
  v.Max = (kWorkHeight - border.Height) / 15;
  v.Visible = true;
  Control& h = Ctl("HScroll");
  h.Left = 0;
  h.Top = clientHeight - bar;
  h.Width = clientWidth - bar;
  h.Height = bar;
  h.Max = (kWorkWidth - border.Width) / 15;
  h.Visible = true;

  AddNameBox(120, 120);
  AddAt(ControlKind::Label, "lblNode", 2880, 150, 2055, 255, "RS232 Connected Pendant");
  Control& node = AddAt(ControlKind::NumEdit, "txtNode", 4980, 120, 855, 285);
  node.Min = 0;
  node.Max = 65535;
  node.Increment = 1;
  Init();
}

void frmObjQMX62::Init() {
  ForgetScreens();
  inScreen_ = false;
  Node = 62;
  MyName = "QMX62";
  MyBus = 0;
  Tag = "Count";
}

std::string frmObjQMX62::Data_Save() {
  MyBus = 1;
  return SectionHead("1") + ScreenBlocks() + "End QMX-62\r\n";
}

void frmObjQMX62::Data_Load(clsLine& Line) {
  const std::string& key = Line.LeftStr();
  if (Line.word(0) == "Begin" && Line.word(1) == "Screen") {
    BeginScreen();
    inScreen_ = true;
  } else if (ReadNameAndPlace(Line)) {
    // the name and the icon's place
  } else if (key == ".MyBus") {
    MyBus = SectionValue::Single(Line);
  } else if (key == ".Node") {
    // The node number is kept and saved, never compiled.
    Node = SectionValue::Int32(Line);
  } else if (key == ".Index") {
  } else if (Line.word(0) == "End") {
    inScreen_ = false;
  } else if (inScreen_ && CurrentScreen()) {
    CurrentScreen()->Data_Load(Line);
  }
}

void frmObjQMX62::CompileData(MakeContext& ctx) {
  const int32_t a = AppendDisplayBlock(ctx, 62, 64);
  if (a < 0) return;
  ctx.Mem.AppendWord(0);  // the key pressed
  ctx.Mem.AppendWord(0);  // the value entered
  Declare(ctx.Hdr, ".Key @", a + 19);
  Declare(ctx.Hdr, ".Value @", a + 20);
  AppendScreens(ctx);
}

// The pendant's words are declared under its name, as the QMX61's are: the
// name takes part in the check, so that the two cannot declare one word.
bool frmObjQMX62::DupeNameCheck() { return CheckModuleAndScreenNames(); }

}  // namespace qmx
