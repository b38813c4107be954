#include "logic/frmObjAlwaysBubble.h"

#include "image/MemImage.h"
#include "logic/LogicFind.h"
#include "logic/LogicStreams.h"
#include "project/clsFindNode.h"
#include "logic/LogicText.h"
#include "logic/ScreenSize.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "logic/CompilerLogicStreams.h"
#include "project/MakeContext.h"
#include "project/Project.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/clsStack.h"

namespace qmx {

frmObjAlwaysBubble::frmObjAlwaysBubble()
    : ModuleWindow(ModuleKind::Always), txtAlways(Add(ControlKind::Custom, "txtAlways")) {
  Caption = "Always Bubble";
  txtAlways.MultiLine = true;
  txtAlways.Visible = false;
  Add(ControlKind::MenuItem, "mnuEdit").Caption = "&Edit";
  Add(ControlKind::MenuItem, "mnuUndo").Caption = "&Undo                           Ctrl+Z";
  Add(ControlKind::MenuItem, "mnuRedo").Caption = "&Redo                           Ctrl+Y";
  Add(ControlKind::MenuItem, "mnuCut").Caption = "Cu&t                              Ctrl+X";
  Add(ControlKind::MenuItem, "mnuCopy").Caption = "&Copy                           Ctrl+C";
  Add(ControlKind::MenuItem, "mnuPaste").Caption = "&Paste                          Ctrl+V";
  Add(ControlKind::MenuItem, "mnuSelectAll").Caption = "Select &All                     Ctrl+A";
  Control& popup = Add(ControlKind::MenuItem, "mnurightclick");
  popup.Caption = "Icon Right Click";
  popup.Visible = false;
  Add(ControlKind::MenuItem, "mnurightclickundo").Caption = "Undo";
  Add(ControlKind::MenuItem, "mnurightclickredo").Caption = "Redo";
  Add(ControlKind::MenuItem, "mnurightclickcut").Caption = "Cut";
  Add(ControlKind::MenuItem, "mnurightclickcopy").Caption = "Copy";
  Add(ControlKind::MenuItem, "mnurightclickpaste").Caption = "Paste";
  Add(ControlKind::MenuItem, "mnuRightClickSelectAll").Caption = "Select &All";
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("txtAlways_Change", [this](EventArgs&) { txtAlways_Change(); });
  MeHeight = ScreenSize::DefaultWindowHeight();
  MeWidth = ScreenSize::DefaultWindowWidth();
}

void frmObjAlwaysBubble::Init() {
  MyName = "Always Bubble";
  MyTop = 120;
  MyLeft = 1200;
  AlwaysCode.clear();
  MeTop = 300;
  MeLeft = 300;
  MeHeight = ScreenSize::DefaultWindowHeight();
  MeWidth = ScreenSize::DefaultWindowWidth();
  MeWindowState = 0;
  NewQueue = false;
}

void frmObjAlwaysBubble::init_queue() { NewQueue = true; }

namespace {

clsFindNode alwaysNode(const LogicFind::Hit& h, ModuleWindow* form) {
  clsFindNode n;
  n.Start = h.Start;
  n.Length = h.Length;
  n.Line = h.Line;
  n.ObjForm = form;
  return n;
}

}  // namespace

void frmObjAlwaysBubble::Find(const std::string& FindStr, FindCollection& FindCollecion) {
  LogicFind::FindInAlways(*this, FindStr,
                          [&](const LogicFind::Hit& h) { FindCollecion.push_back(alwaysNode(h, this)); });
}

void frmObjAlwaysBubble::Repl(const std::string& FindStr, const std::string& ReplaceStr,
                              FindCollection& FindCollecion) {
  LogicFind::ReplaceInAlways(*this, FindStr, ReplaceStr,
                             [&](const LogicFind::Hit& h) { FindCollecion.push_back(alwaysNode(h, this)); });
}

void frmObjAlwaysBubble::FindNodeShow(clsFindNode& FindNode) {
  LogicFind::Hit h;
  h.Start = FindNode.Start;
  h.Length = FindNode.Length;
  LogicFind::ShowInAlways(*this, h);
}

std::string frmObjAlwaysBubble::Data_Save() {
  const MakeRecord& last = Doc().LastMake;
  clsFile f;
  f.AddLine("Begin Signature");
  f.AddLine("   .CompileTS  = " + last.compiletimestamp);
  f.AddLine("   .MemCS = " + TextConv::IntToText(last.memchecksum));
  f.AddLine("   .PgmCS = " + TextConv::IntToText(last.pgmchecksum));
  f.AddLine("End Signature");
  f.AddLine(" ");
  f.AddLine("Begin Always");
  f.AddLine("   .Top  = " + TextConv::SingleToText(MyTop));
  f.AddLine("   .Left = " + TextConv::SingleToText(MyLeft));
  f.AddLine("   Begin Always Code");
  for (const std::string& line : LogicText::Lines(AlwaysCode)) f.AddLine("      .Line  = " + line);
  f.AddLine("   End Always Code");
  f.AddLine("End Always");
  return f.File();
}

void frmObjAlwaysBubble::Data_Load(clsLine& Line) {
  const std::string& key = Line.LeftStr();
  if (key == ".Top") {
    MyTop = LogicText::ReadSingle(key, Line.RightStr());
  } else if (key == ".Left") {
    MyLeft = LogicText::ReadSingle(key, Line.RightStr());
  } else if (Line.word(0) == ".Code" || key == "Begin Always Code") {
    LoadBuffer = std::make_unique<clsFile>();
  } else if (key == ".Line") {
    // Files the tool writes open the code before its first line; a line
    // that comes earlier starts the code rather than being lost.
    if (!LoadBuffer) LoadBuffer = std::make_unique<clsFile>();
    LoadBuffer->AddLine(Line.RightLine());
    const std::string& t = LoadBuffer->File();
    AlwaysCode = t.substr(0, t.size() - 2);
  }
}

void frmObjAlwaysBubble::CompileData(MakeContext& ctx) {
  CompilerLogicStreams streams(ctx.Streams);
  WriteCode(streams);
}

void frmObjAlwaysBubble::WriteCode(LogicStreams& streams) {
  streams.Init_Code_Streams();
  streams.AddCode("Begin AlwaysCode");
  streams.AddCode("'?BUBBLE ALWAYS");
  clsStack privateNames;
  streams.Collect_Private_Names(AlwaysCode, privateNames);
  streams.Add_Code_To_Streams(AlwaysCode, 0, privateNames, "ALWAYS_CODE_VAR_");
  streams.AddCode("End");
  streams.AddCode("");
}

void frmObjAlwaysBubble::Data_Print() {
  PrinterSurface* printer = platform().StartPrintJob(PrintName());
  if (printer == nullptr) return;
  PrintListing(*printer, ProgramNameOf(Doc()));
}

void frmObjAlwaysBubble::PrintListing(PrinterSurface& printer, const std::string& programName) {
  printer.Print("");
  printer.FontName = "Courier New";
  printer.FontSize = 12;
  printer.Print("Program Name: " + programName + "          Always Bubble: ");
  printer.Print(" ");
  printer.FontSize = 10;
  printer.Print("Begin Always Code");
  for (const std::string& line : LogicText::Lines(AlwaysCode)) printer.Print("     " + line);
  printer.Print("     ");
  printer.Print("End Always Code");
  printer.EndDoc();
}

void frmObjAlwaysBubble::Form_Load() {
  txtAlways.Visible = false;
  txtAlways.SetText(AlwaysCode);
  Top = MeTop;
  Left = MeLeft;
  Height = MeHeight;
  Width = MeWidth;
  WindowState = MeWindowState;
  txtAlways.Visible = true;
}

void frmObjAlwaysBubble::Form_Unload() {
  if (WindowState != 0) return;
  MeTop = Top;
  MeLeft = Left;
  MeHeight = Height;
  MeWidth = Width;
}

void frmObjAlwaysBubble::txtAlways_Change() { AlwaysCode = txtAlways.Text(); }

void frmObjAlwaysBubble::Reload() {
  if (Visible) Unload(1);
  Form_Load();
  Show(false);
}

void frmObjAlwaysBubble::Select(long start, long length) {
  txtAlways.SelStart = static_cast<int>(start);
  txtAlways.SelLength = static_cast<int>(length);
}

}  // namespace qmx
