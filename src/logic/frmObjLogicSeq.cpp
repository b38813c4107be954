#include "logic/frmObjLogicSeq.h"

#include <vector>

#include "image/MemImage.h"
#include "logic/LogicDiagram.h"
#include "logic/LogicFind.h"
#include "logic/LogicPrint.h"
#include "project/clsFindNode.h"
#include "logic/LogicStreams.h"
#include "logic/frmObjAlwaysBubble.h"
#include "base/forms/PrinterSurface.h"
#include "logic/LogicText.h"
#include "base/forms/Platform.h"
#include "logic/CompilerLogicStreams.h"
#include "base/forms/ControlHelpers.h"
#include "compiler/SourceStreams.h"
#include "project/Project.h"
#include "project/ProjectFiles.h"
#include "project/MakeContext.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/clsStack.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

frmObjLogicSeq::frmObjLogicSeq() : ModuleWindow(ModuleKind::LogicSeq) {
  On("Form_Unload", [this](EventArgs&) { Form_Unload(); });
}

void frmObjLogicSeq::Form_Unload() {
  // Before its diagram exists the window was never loaded: there is no
  // editor to close and no place or size of its own to remember.
  if (!ClassPointer || !diagram_) return;
  diagram_->Form_Unload();
}

void frmObjLogicSeq::Show(bool modal) {
  if (ClassPointer && !Diagram().Loaded) Diagram().Form_Load();
  Form::Show(modal);
}

void frmObjLogicSeq::Init() {
  ClassPointer = std::make_unique<clsBubbleLogicSeq>();
  syncFromRecord();
}

void frmObjLogicSeq::NewInit() { ClassPointer->NewInit(); }

int16_t frmObjLogicSeq::MyGroup() const { return ClassPointer ? ClassPointer->MyGroup : 0; }

void frmObjLogicSeq::SyncToRecord() {
  if (!ClassPointer) return;
  ClassPointer->MyName = MyName;
  ClassPointer->MyTop = MyTop;
  ClassPointer->MyLeft = MyLeft;
}

void frmObjLogicSeq::syncFromRecord() {
  MyName = ClassPointer->MyName;
  MyTop = ClassPointer->MyTop;
  MyLeft = ClassPointer->MyLeft;
}

std::string frmObjLogicSeq::Data_Save() {
  SyncToRecord();
  return ClassPointer->Data_Save();
}

std::string frmObjLogicSeq::Data_Save_After_Make(std::string_view saved) {
  return std::string(saved);
}

void frmObjLogicSeq::Data_Load(clsLine& Line) {
  SyncToRecord();
  ClassPointer->Data_Load(Line);
  syncFromRecord();
}

std::string frmObjLogicSeq::Get_Start_Bub_Name(const std::string& lkey) {
  return ClassPointer->Get_Start_Bub_Name(lkey);
}

std::string frmObjLogicSeq::MakeRefusal() const {
  const int starts = ClassPointer ? ClassPointer->StartBubbleCount() : 0;
  if (starts == 1) return "";
  const std::string name = "The logic sequence \"" + TextConv::Shown(MyName) + "\"";
  if (starts == 0)
    return name + " has no start bubble. Set its start bubble before making the project.";
  return name + " has " + std::to_string(starts) +
         " start bubbles. A logic sequence must have exactly one start bubble.";
}

bool frmObjLogicSeq::DupeNameCheck() {
  const std::string refusal = MakeRefusal();
  if (refusal.empty()) return false;
  platform().MsgBox(refusal, MsgButtons::OK);
  return true;
}

void frmObjLogicSeq::DeclaredNames(DeclaredNameList& names) {
  SyncToRecord();
  if (!ClassPointer || MyName.empty()) return;
  bool declares = ClassPointer->CurrentBubbleEnable != 0;
  if (!declares) {
    // The PRIVATE names are collected as the make collects them, includes
    // expanded from the project's folder.
    SourceStreams streams;
    const std::string folder = ProjectFiles::FolderPart(Doc().DialogFileName);
    if (!folder.empty()) streams.IncludeFolder = ProjectFiles::Native(folder);
    clsStack privateNames;
    for (const auto& [key, b] : ClassPointer->BubbleList) {
      streams.Collect_Private_Names(b->BubbleEntryCode, privateNames);
      streams.Collect_Private_Names(b->BubbleAlwaysCode, privateNames);
      if (privateNames.ListCount() > 0) break;
    }
    declares = privateNames.ListCount() > 0;
  }
  if (!declares) return;
  names.push_back({"The logic sequence \"" + TextConv::Shown(MyName) + "\"", "name", MyName, true, [this] {
                     Show(false);
                     HighLightBox(*this, "txtName");
                   }});
}

void frmObjLogicSeq::CompileData(MakeContext& ctx) {
  CompilerLogicStreams streams(ctx.Streams);
  WriteCode(streams);
}

std::string frmObjLogicSeq::CurrentBubbleText(const clsBubble& bubble) const {
  const std::string& c = bubble.OnlyBubbleCaption;
  const std::string& d = bubble.BubbleDesc;
  std::string text;
  switch (ClassPointer->CurrentBubbleStringType) {
    case 0: text = c + ": " + d; break;
    case 1: text = c + ":" + d; break;
    case 2: text = c + ", " + d; break;
    case 3: text = c + "," + d; break;
    case 4: text = c + " " + d; break;
    case 5: text = c + d; break;
    case 6: text = c; break;
    case 7: text = d; break;
    default: break;  // no text for a type outside 0-7
  }
  // The text is written between double quotes on one declaration line: a
  // line break would cut the line and a double quote would end the string.
  text = LogicText::OneLine(text);
  for (char& ch : text)
    if (ch == '"') ch = '\'';
  text += std::string(50, ' ');
  const int length = ClassPointer->CurrentBubbleStringLength;
  return text.substr(0, length > 0 ? static_cast<std::size_t>(length) : 0);
}

void frmObjLogicSeq::WriteCode(LogicStreams& streams) {
  SyncToRecord();
  const clsBubbleLogicSeq& seq = *ClassPointer;
  const std::string n = TextConv::IntToText(index_);
  const std::string N = "Seq" + n;
  const std::string I = N + "_Init";
  const std::string P = seq.MyName + ".";
  const bool showCurrent = seq.CurrentBubbleEnable != 0 && !seq.MyName.empty();
  const std::string CB = seq.MyName + ".CurrentBubble";

  streams.AddDeclaration("Dim " + I + " as Uint");
  if (showCurrent) streams.AddDeclaration("Dim " + CB + " as Uint");

  clsStack privateNames;
  for (const auto& [key, b] : seq.BubbleList) {
    streams.Collect_Private_Names(b->BubbleEntryCode, privateNames);
    streams.Collect_Private_Names(b->BubbleAlwaysCode, privateNames);
  }

  for (const auto& [key, b] : seq.BubbleList) {
    const std::string L = N + "_" + b->Key;
    const bool entryBlock = !b->BubbleEntryCode.empty() || seq.CurrentBubbleEnable != 0;
    streams.AddCode("Begin " + L);
    streams.AddCode("'?BUBBLE " + L);
    streams.AddCode("");
    if (entryBlock) {
      streams.AddCode("    If (" + I + " = False) Then");
      streams.AddCode("        " + I + " = True");
      if (showCurrent) {
        streams.AddDeclaration("Dim " + L + "_Bubble" + " as string " + "\"" + CurrentBubbleText(*b) +
                               "\"");
        streams.AddCode("        " + CB + " = " + L + "_Bubble");
      }
      streams.Add_Code_To_Streams(b->BubbleEntryCode, -1, privateNames, P);
      streams.AddCode("    End If");
      streams.AddCode("");
    }
    streams.Add_Code_To_Streams(b->BubbleAlwaysCode, 0, privateNames, P);

    // The tests follow the sequence's transition order, so that the code does
    // not depend on the order in which the ends were attached to the bubble
    // (which a save and reload changes).
    std::vector<std::string> elseBlocks;
    std::vector<std::string> otherBlocks;
    for (const auto& [tkey, t] : seq.TranList) {
      if (!t->IsASideSet || !t->IsBSideSet || !t->ASide() || !t->BSide()) continue;
      if (t->ASide() != b.get() && t->BSide() != b.get()) continue;
      std::string condition;
      const clsBubble* target = nullptr;
      if (t->ASide()->Key == b->Key && !t->TranBCond.empty()) {
        condition = t->TranBCond;
        target = t->BSide();
      } else if (t->BSide()->Key == b->Key && !t->TranACond.empty()) {
        condition = t->TranACond;
        target = t->ASide();
      } else {
        continue;
      }
      std::string c = TextConv::Trim(
          streams.Prefix_Private_Names(LogicText::OneLine(condition), privateNames, P));
      std::vector<std::string>* list = &otherBlocks;
      const std::string upper = TextConv::UCase(c);
      if (upper == "ELSE" || upper == "ALWAYS") {
        c = "1 = 1";
        list = &elseBlocks;
      }
      list->push_back("    If (" + c + ") Then");
      if (entryBlock) list->push_back("        " + I + " = False");
      list->push_back("        Transition (" + N + "_" + target->Key + ")");
      list->push_back("    End If");
      list->push_back("");
    }
    for (const std::string& line : elseBlocks) streams.AddCode(line);
    streams.AddCode("");
    for (const std::string& line : otherBlocks) streams.AddCode(line);
    streams.AddCode("");
    streams.AddCode("End");
    streams.AddCode("");
  }
}

namespace {

// Selection of the failing statement from 0-based start: one character,
// grown while it is no longer than the statement and holds no line break.
void growSelection(const std::string& text, int start, std::size_t statementLength, int& selStart,
                   int& selLength) {
  const int size = static_cast<int>(text.size());
  selStart = start < 0 ? 0 : (start > size ? size : start);
  selLength = selStart + 1 <= size ? 1 : 0;
  while (selLength > 0 && static_cast<std::size_t>(selLength) <= statementLength &&
         text.compare(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength), "\r\n") !=
             0 &&
         text.substr(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength))
                 .find("\r\n") == std::string::npos) {
    if (selStart + selLength + 1 > size) break;
    ++selLength;
  }
}

// A condition or statement compared without regard to case or repeated
// blanks.
std::string normal(const std::string& text) {
  std::string t = LogicText::OneLine(text);
  Clean_Text(t, -1, -1, -1, -1);
  std::string out;
  for (char c : t)
    if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
  return out;
}

}  // namespace

void frmObjLogicSeq::PopupBadBubble(int16_t& BadBubble, std::string& BadCode) {
  int lineInBubble = 0;
  PopupBadBubble(BadBubble, BadCode, lineInBubble);
}

namespace {

// A hit of the logic find as the find dialog lists it.
clsFindNode findNode(const LogicFind::Hit& h, ModuleWindow* form) {
  clsFindNode n;
  n.Start = h.Start;
  n.Length = h.Length;
  n.Line = h.Line;
  n.ObjType = h.ObjType;
  n.Location = h.Location;
  n.SubObj = h.SubObj;
  n.ObjForm = form;
  return n;
}

}  // namespace

void frmObjLogicSeq::Find(const std::string& FindStr, FindCollection& FindCollecion) {
  SyncToRecord();
  LogicFind::FindInSequence(*this, FindStr,
                            [&](const LogicFind::Hit& h) { FindCollecion.push_back(findNode(h, this)); });
}

void frmObjLogicSeq::Repl(const std::string& FindStr, const std::string& ReplaceStr, FindCollection& FindCollecion) {
  SyncToRecord();
  LogicFind::ReplaceInSequence(*this, FindStr, ReplaceStr,
                               [&](const LogicFind::Hit& h) { FindCollecion.push_back(findNode(h, this)); });
}

void frmObjLogicSeq::FindNodeShow(clsFindNode& FindNode) {
  LogicFind::Hit h;
  h.Start = FindNode.Start;
  h.Length = FindNode.Length;
  h.ObjType = FindNode.ObjType;
  h.Location = FindNode.Location;
  h.SubObj = FindNode.SubObj;
  LogicFind::ShowInSequence(*this, h);
}

LogicDiagram& frmObjLogicSeq::Diagram() {
  if (!diagram_) diagram_ = std::make_shared<LogicDiagram>(*this);
  return *diagram_;
}

void frmObjLogicSeq::Data_Print() {
  SyncToRecord();
  PrinterSurface* printer = platform().StartPrintJob(PrintName());
  if (printer == nullptr) return;
  LogicPrint::PrintListing(*printer, ProgramNameOf(Doc()), *ClassPointer);
}

void frmObjLogicSeq::Diagram_Print() {
  SyncToRecord();
  PrinterSurface* printer = platform().StartPrintJob(DiagramName());
  if (printer == nullptr) return;
  LogicPrint::PrintDiagram(*printer, ProgramNameOf(Doc()), *ClassPointer);
}


void frmObjLogicSeq::PopupBadBubble(int16_t& BadBubble, std::string& BadCode, int& LineInBubble) {
  PlaceBadBubble(BadBubble, BadCode, LineInBubble);
  // The place is shown in its editor, which needs the diagram on screen:
  // the compile error display shows the window first, anyone else gets it
  // shown here.
  if (!Visible || !Diagram().Loaded) Show(false);
  Diagram().ShowError(BadBubble);
}

void frmObjLogicSeq::PlaceBadBubble(int16_t BadBubble, const std::string& BadCode, int& LineInBubble) {
  BubbleSelected = false;
  TranSelected = false;
  LastError = ErrorPlace{};
  const std::shared_ptr<clsBubble> b =
      ClassPointer->BubbleList.Item("Key" + TextConv::IntToText(BadBubble - 1));
  // A bubble deleted since the make: the window is shown, nothing selected.
  if (!b) return;

  // A failing transition test: the transition is the place to show.
  const std::string bad = normal(BadCode);
  for (const auto& [tkey, t] : ClassPointer->TranList) {
    if (t->ASide() != b.get() && t->BSide() != b.get()) continue;
    for (const std::string* cond : {&t->TranACond, &t->TranBCond}) {
      if (cond->empty()) continue;
      const std::string c = normal(*cond);
      if (bad == c || bad == "IF (" + c + ") THEN" || bad == "IF(" + c + ")THEN") {
        LastError.Box = ErrorBox::Transition;
        LastError.BubbleKey = b->Key;
        LastError.TransitionKey = t->Key;
        // The whole condition is the failing test.
        LastError.ConditionBox = cond == &t->TranACond ? 3 : 4;
        LastError.SelStart = 0;
        LastError.SelLength = static_cast<int>(cond->size());
        TranSelected = true;
        return;
      }
    }
  }

  const std::string upperBad = TextConv::UCase(BadCode);
  // The counter numbers the lines of the bubble's block so that the entry
  // code's first line is 1. The repeat code follows the entry block: the
  // entry code's lines, the two indentation lines that close every piece of
  // code, "End If" and an empty line. Without an entry block the repeat code
  // starts two lines earlier.
  const bool entryBlock = !b->BubbleEntryCode.empty() || ClassPointer->CurrentBubbleEnable != 0;
  int e = 0;
  if (!b->BubbleEntryCode.empty()) {
    std::string upper = TextConv::UCase(b->BubbleEntryCode + "\r\n");
    e = Find_Error_Position(upper, upperBad, LineInBubble);
  }
  if (entryBlock)
    LineInBubble -= static_cast<int>(LogicText::Lines(b->BubbleEntryCode).size()) + 4;
  else
    LineInBubble += 2;
  std::string R = TextConv::UCase(b->BubbleAlwaysCode);
  const int r = Find_Error_Position(R, upperBad, LineInBubble);
  SelBubble = b.get();
  BubbleSelected = true;
  if (r == 0 && e == 0) e = 1;

  LastError.BubbleKey = b->Key;
  if (e != 0) {
    LastError.Box = ErrorBox::EntryCode;
    growSelection(b->BubbleEntryCode, e - 1, BadCode.size(), LastError.SelStart, LastError.SelLength);
  } else {
    LastError.Box = ErrorBox::RepeatCode;
    growSelection(b->BubbleAlwaysCode, r - 1, BadCode.size(), LastError.SelStart, LastError.SelLength);
  }
}

void frmObjLogicSeq::setthewindow() {
  WindowState = ClassPointer->MeWindowState;
  Top = ClassPointer->MeTop;
  Left = ClassPointer->MeLeft;
  Height = ClassPointer->MeHeight;
  Width = ClassPointer->MeWidth;
}

void frmObjLogicSeq::getthewindow() {
  if (WindowState != 0) return;
  ClassPointer->MeTop = Top;
  ClassPointer->MeLeft = Left;
  ClassPointer->MeHeight = Height;
  ClassPointer->MeWidth = Width;
}

}  // namespace qmx
