#include "modules/graphicdisplays/frmObjQMX62.h"

#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "image/MemImage.h"
#include "project/MakeContext.h"

namespace qmx {

namespace {

IconWorkspaceSettings workspaceSettings() {
  IconWorkspaceSettings s;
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
  BuildWorkspaceControls();
  RegisterWorkspaceHandlers();
  // The work area lies on the window, its bars at the window's edges.
  const int clientWidth = (Width / 15 - 8) * 15, clientHeight = (Height / 15 - 30) * 15;
  Control& v = Ctl("VScroll");
  v.Left = clientWidth - 255;
  v.Top = 0;
  v.Width = 255;
  v.Height = clientHeight - 255;
  v.Max = (kWorkHeight - (clientHeight - 255)) / 15;
  v.Visible = true;
  Control& h = Ctl("HScroll");
  h.Left = 0;
  h.Top = clientHeight - 255;
  h.Width = clientWidth - 255;
  h.Height = 255;
  h.Max = (kWorkWidth - (clientWidth - 255)) / 15;
  h.Visible = true;

  AddNameBox(120, 120);
  AddAt(ControlKind::Label, "lblNode", 2880, 150, 2055, 255, "RS232 Connected Pendant");
  Control& node = AddAt(ControlKind::NumEdit, "txtNode", 4980, 120, 855, 285);
  node.Min = 0;
  node.Max = 255;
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
  } else if (key == ".MyName") {
    MyName = Line.RightStr();
  } else if (key == ".MyTop") {
    MyTop = ReadSingle(Line);
  } else if (key == ".MyLeft") {
    MyLeft = ReadSingle(Line);
  } else if (key == ".MyBus") {
    MyBus = ReadSingle(Line);
  } else if (key == ".Node") {
    Node = ReadWhole(Line, INT32_MIN, INT32_MAX);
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

bool frmObjQMX62::DupeNameCheck() { return CheckScreenNames(); }

}  // namespace qmx
