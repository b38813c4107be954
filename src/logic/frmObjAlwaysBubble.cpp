#include "logic/frmObjAlwaysBubble.h"

#include <algorithm>

#include "image/MemImage.h"
#include "logic/CodeBoxEditing.h"
#include "logic/LogicFind.h"
#include "logic/LogicStreams.h"
#include "project/clsFindNode.h"
#include "logic/LogicText.h"
#include "logic/ScreenSize.h"
#include "base/controls/clsCodeBoxQueue.h"
#include "base/controls/ctlCodeBox.h"
#include "base/forms/Platform.h"
#include "base/forms/PrinterSurface.h"
#include "logic/CompilerLogicStreams.h"
#include "project/MakeContext.h"
#include "project/Project.h"
#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/clsStack.h"

namespace qmx {

frmObjAlwaysBubble::frmObjAlwaysBubble()
    : ModuleWindow(ModuleKind::Always),
      txtAlways(Add(ControlKind::Custom, "txtAlways")),
      CodeBox(std::make_shared<ctlCodeBox>()) {
  Caption = "Always Bubble";
  txtAlways.MultiLine = true;
  txtAlways.Visible = false;
  const auto menu = [this](const char* name, const char* caption, const char* container) {
    Control& c = Add(ControlKind::MenuItem, name);
    c.Caption = caption;
    c.Container = container;
    return &c;
  };
  menu("mnuEdit", "&Edit", "");
  menu("mnuUndo", "&Undo                           Ctrl+Z", "mnuEdit");
  menu("mnuRedo", "&Redo                           Ctrl+Y", "mnuEdit");
  menu("mnuSeperator", "-", "mnuEdit");
  menu("mnuCut", "Cu&t                              Ctrl+X", "mnuEdit");
  menu("mnuCopy", "&Copy                           Ctrl+C", "mnuEdit");
  menu("mnuPaste", "&Paste                          Ctrl+V", "mnuEdit");
  menu("mnuSeperate2", "-", "mnuEdit");
  menu("mnuSelectAll", "Select &All                     Ctrl+A", "mnuEdit");
  menu("mnurightclick", "Icon Right Click", "")->Visible = false;
  menu("mnurightclickundo", "Undo", "mnurightclick");
  menu("mnurightclickredo", "Redo", "mnurightclick");
  menu("mnurightclickseperator", "-", "mnurightclick");
  menu("mnurightclickcut", "Cut", "mnurightclick");
  menu("mnurightclickcopy", "Copy", "mnurightclick");
  menu("mnurightclickpaste", "Paste", "mnurightclick");
  menu("mnurightclickSeperation2", "-", "mnurightclick");
  menu("mnuRightClickSelectAll", "Select &All", "mnurightclick");
  On("Form_Load", [this](EventArgs&) { Form_Load(); });
  On("Form_Activate", [this](EventArgs&) { Form_Activate(); });
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
  On("txtAlways_Change", [this](EventArgs&) { txtAlways_Change(); });
  On("mnuEdit_Click", [this](EventArgs&) { mnuEdit_Click(); });
  // The pop-up's items do what the Edit menu's do.
  const struct {
    const char* item;
    void (frmObjAlwaysBubble::*command)();
  } commands[] = {{"mnuUndo", &frmObjAlwaysBubble::mnuUndo_Click},
                  {"mnuRedo", &frmObjAlwaysBubble::mnuRedo_Click},
                  {"mnuCut", &frmObjAlwaysBubble::mnuCut_Click},
                  {"mnuCopy", &frmObjAlwaysBubble::mnuCopy_Click},
                  {"mnuPaste", &frmObjAlwaysBubble::mnuPaste_Click},
                  {"mnuSelectAll", &frmObjAlwaysBubble::mnuSelectAll_Click},
                  {"mnurightclickundo", &frmObjAlwaysBubble::mnuUndo_Click},
                  {"mnurightclickredo", &frmObjAlwaysBubble::mnuRedo_Click},
                  {"mnurightclickcut", &frmObjAlwaysBubble::mnuCut_Click},
                  {"mnurightclickcopy", &frmObjAlwaysBubble::mnuCopy_Click},
                  {"mnurightclickpaste", &frmObjAlwaysBubble::mnuPaste_Click},
                  {"mnuRightClickSelectAll", &frmObjAlwaysBubble::mnuSelectAll_Click}};
  for (const auto& c : commands)
    On(std::string(c.item) + "_Click", [this, command = c.command](EventArgs&) { (this->*command)(); });
  // Every edit in the code box is the Always code at once.
  CodeBox->change = [this] {
    // A line coloured again leaves the code as it was: nothing to copy.
    if (filling_ || CodeBox->TextRevision() == syncedRevision_) return;
    syncedRevision_ = CodeBox->TextRevision();
    txtAlways.SetText(CodeBox->Text());
  };
  CodeBox->MouseDown = [this](int16_t& Button, int16_t&, float&, float&) { txtAlways_MouseDown(Button); };
  MeHeight = ScreenSize::DefaultWindowHeight();
  MeWidth = ScreenSize::DefaultWindowWidth();
}

frmObjAlwaysBubble::~frmObjAlwaysBubble() {
  // A view may keep the code box a little longer: it calls back no more.
  CodeBox->change = nullptr;
  CodeBox->MouseDown = nullptr;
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

void frmObjAlwaysBubble::init_queue() {
  CodeQueue = std::make_shared<clsCodeBoxQueue>();
  NewQueue = true;
}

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

namespace {

constexpr int kSignatureLines = 6;

// The signature block before the Always section: the results of the last
// make, each line as clsFile::AddLine would add it.
void appendSignature(std::string& s, const MakeRecord& last) {
  const auto line = [&s](std::string_view a, std::string_view b = {}) { clsFile::AppendLine(s, a, b); };
  line("Begin Signature");
  line("   .CompileTS  = ", last.compiletimestamp);
  line("   .MemCS = ", TextConv::IntToText(last.memchecksum));
  line("   .PgmCS = ", TextConv::IntToText(last.pgmchecksum));
  line("End Signature");
  line(" ");
}

}  // namespace

std::string frmObjAlwaysBubble::Data_Save_After_Make(std::string_view saved) {
  // saved as the last save wrote it: the signature's lines, then the
  // section. A stamp that broke a line would leave more lines than that
  // before "Begin Always": then the whole section is written afresh.
  std::size_t rest = 0;
  for (int i = 0; i < kSignatureLines && rest != std::string_view::npos; ++i) {
    rest = saved.find("\r\n", rest);
    if (rest != std::string_view::npos) rest += 2;
  }
  if (rest == std::string_view::npos || saved.compare(rest, 14, "Begin Always\r\n") != 0 ||
      saved.compare(0, 17, "Begin Signature\r\n") != 0)
    return Data_Save();
  std::string s;
  s.reserve(saved.size() + 64);
  appendSignature(s, Doc().LastMake);
  s.append(saved.substr(rest));
  return s;
}

std::string frmObjAlwaysBubble::Data_Save() {
  // Built in one buffer, each line as clsFile::AddLine would add it.
  std::string s;
  s.reserve(AlwaysCode.size() + 17 * static_cast<std::size_t>(std::count(AlwaysCode.begin(), AlwaysCode.end(), '\n') + 1) + 256);
  const auto line = [&s](std::string_view a, std::string_view b = {}) { clsFile::AppendLine(s, a, b); };
  appendSignature(s, Doc().LastMake);
  line("Begin Always");
  line("   .Top  = ", TextConv::SingleToText(MyTop));
  line("   .Left = ", TextConv::SingleToText(MyLeft));
  line("   Begin Always Code");
  LogicText::AppendLines(s, "      .Line  = ", AlwaysCode);
  line("   End Always Code");
  line("End Always");
  return s;
}

void frmObjAlwaysBubble::Data_Load(clsLine& Line) {
  const std::string& key = Line.LeftStr();
  if (key == ".Top") {
    MyTop = SectionValue::Single(Line);
  } else if (key == ".Left") {
    MyLeft = SectionValue::Single(Line);
  } else if (key == ".Line") {
    // (Tested before ".Code": a line keyed ".Line" never has ".Code" as its
    // first word.) Files the tool writes open the code before its first
    // line; a line that comes earlier starts the code rather than being lost.
    if (!LoadBuffer) LoadBuffer = std::make_unique<clsFile>();
    std::string broken;
    const std::string_view code = SectionValue::TextLine(Line, SectionValue::LineEnds::Broken, broken);
    // The code is the buffer's lines joined by CR LF: each line is appended
    // to it, never the whole code copied again.
    const std::size_t before = LoadBuffer->File().size();
    LoadBuffer->AddLineText(code);
    if (before == 0) {
      AlwaysCode = code;
    } else if (AlwaysCode.size() + 2 == before) {
      AlwaysCode += "\r\n";
      AlwaysCode += code;
    } else {
      const std::string& t = LoadBuffer->File();
      AlwaysCode = t.substr(0, t.size() - 2);
    }
  } else if (key == "Begin Always Code" || Line.word(0) == ".Code") {
    LoadBuffer = std::make_unique<clsFile>();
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

void frmObjAlwaysBubble::Show(bool modal) {
  if (!loaded_) Form_Load();
  Form::Show(modal);
  Form_Activate();
}

void frmObjAlwaysBubble::Form_Load() {
  loaded_ = true;
  txtAlways.Visible = false;
  // A window that loads has a new code box: its text starts a history of
  // its own, which the first activation replaces by CodeQueue.
  filling_ = true;
  CodeBox->set_queue(std::make_shared<clsCodeBoxQueue>());
  CodeBox->SetText(AlwaysCode);
  filling_ = false;
  txtAlways.SetText(AlwaysCode);
  Top = MeTop;
  Left = MeLeft;
  Height = MeHeight;
  Width = MeWidth;
  WindowState = MeWindowState;
  FirstActivation = true;
}

void frmObjAlwaysBubble::Form_Activate() {
  if (!FirstActivation) return;
  FirstActivation = false;
  filling_ = true;
  CodeBox->colorize();
  filling_ = false;
  if (!CodeQueue) CodeQueue = std::make_shared<clsCodeBoxQueue>();
  CodeBox->set_queue(CodeQueue);
  txtAlways.Visible = true;
  if (NewQueue) {
    // The code as loaded is the first step of the history: nothing before
    // it can be undone.
    NewQueue = false;
    CodeQueue->qndex = CodeQueue->qhead;
    CodeBox->add();
  }
  CodeBox->qdisplay();
  NotifyChanged();
}

void frmObjAlwaysBubble::Form_Unload() {
  // Only a loaded window has a place and size of its own to remember.
  if (!loaded_) return;
  loaded_ = false;
  if (WindowState != 0) return;
  MeTop = Top;
  MeLeft = Left;
  MeHeight = Height;
  MeWidth = Width;
}

void frmObjAlwaysBubble::txtAlways_Change() {
  AlwaysCode = txtAlways.Text();
  // A text set from outside (a replace) is what the code box shows.
  if (CodeBox->Text() != AlwaysCode) {
    filling_ = true;
    CodeBox->SetText(AlwaysCode);
    CodeBox->colorize();
    filling_ = false;
  }
}

void frmObjAlwaysBubble::Reload() {
  if (Visible) Unload(1);
  Show(false);
}

void frmObjAlwaysBubble::Select(long start, long length) {
  txtAlways.SelStart = static_cast<int>(start);
  txtAlways.SelLength = static_cast<int>(length);
  CodeBox->SetSelStart(static_cast<int32_t>(start));
  CodeBox->SetSelLength(static_cast<int32_t>(length));
  SetFocusTo(&txtAlways);
}

// ---- editing ----------------------------------------------------------------

void frmObjAlwaysBubble::mnuEdit_Click() {
  CodeBoxEditing::EnableItems(*this, *CodeBox, "mnuUndo", "mnuRedo", "mnuCut", "mnuCopy", "mnuPaste");
}

void frmObjAlwaysBubble::txtAlways_MouseDown(int Button) {
  if (Button != 2) return;
  CodeBoxEditing::EnableItems(*this, *CodeBox, "mnurightclickundo", "mnurightclickredo", "mnurightclickcut",
                              "mnurightclickcopy", "mnurightclickpaste");
  NotifyChanged();
  platform().PopupMenu(*this, "mnurightclick");
}

void frmObjAlwaysBubble::mnuUndo_Click() { CodeBox->undo(); }
void frmObjAlwaysBubble::mnuRedo_Click() { CodeBox->redo(); }
void frmObjAlwaysBubble::mnuCopy_Click() { CodeBoxEditing::Copy(*CodeBox); }
void frmObjAlwaysBubble::mnuCut_Click() { CodeBoxEditing::Cut(*CodeBox); }
void frmObjAlwaysBubble::mnuPaste_Click() { CodeBoxEditing::Paste(*CodeBox); }
void frmObjAlwaysBubble::mnuSelectAll_Click() { CodeBoxEditing::SelectAll(*CodeBox); }

}  // namespace qmx
