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

  // Each bubble's own transitions (those with both ends set, an end at the
  // bubble), gathered in one walk of the sequence's list so that a bubble's
  // tests follow the sequence's transition order: the code does not depend
  // on the order in which the ends were attached to the bubble (which a save
  // and reload changes).
  std::unordered_map<const clsBubble*, std::vector<const clsBubbleTransition*>> ownTransitions;
  for (const auto& [tkey, t] : seq.TranList) {
    if (!t->IsASideSet || !t->IsBSideSet || !t->ASide() || !t->BSide()) continue;
    ownTransitions[t->ASide()].push_back(t.get());
    if (t->BSide() != t->ASide()) ownTransitions[t->BSide()].push_back(t.get());
  }
  const std::vector<const clsBubbleTransition*> none;

  Compiled.clear();
  const std::string& code = streams.CodeText();
  for (const auto& [key, b] : seq.BubbleList) {
    const std::string L = N + "_" + b->Key;
    const bool entryBlock = !b->BubbleEntryCode.empty() || seq.CurrentBubbleEnable != 0;
    // Where the parts of the block begin in the code stream, for their
    // line numbers in the compiler's count.
    const std::size_t blockAt = code.size();
    std::size_t repeatAt = 0, testsAt = 0;
    std::vector<std::size_t> testAt;
    CompiledBubble made;
    made.EntryCode = !b->BubbleEntryCode.empty();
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
    repeatAt = code.size();
    streams.Add_Code_To_Streams(b->BubbleAlwaysCode, 0, privateNames, P);
    testsAt = code.size();

    struct Test {
      std::vector<std::string> lines;
      CompiledTest made;
    };
    std::vector<Test> elseBlocks;
    std::vector<Test> otherBlocks;
    const auto own = ownTransitions.find(b.get());
    for (const clsBubbleTransition* t : own == ownTransitions.end() ? none : own->second) {
      std::string condition;
      const clsBubble* target = nullptr;
      int box = 0;
      if (t->ASide()->Key == b->Key && !t->TranBCond.empty()) {
        condition = t->TranBCond;
        target = t->BSide();
        box = 4;
      } else if (t->BSide()->Key == b->Key && !t->TranACond.empty()) {
        condition = t->TranACond;
        target = t->ASide();
        box = 3;
      } else {
        continue;
      }
      std::string c = TextConv::Trim(
          streams.Prefix_Private_Names(LogicText::OneLine(condition), privateNames, P));
      std::vector<Test>* list = &otherBlocks;
      const std::string upper = TextConv::UCase(c);
      if (upper == "ELSE" || upper == "ALWAYS") {
        c = "1 = 1";
        list = &elseBlocks;
      }
      Test test;
      test.made.TransitionKey = t->Key;
      test.made.ConditionBox = box;
      test.made.Condition = c;
      test.lines.push_back("    If (" + c + ") Then");
      if (entryBlock) test.lines.push_back("        " + I + " = False");
      test.lines.push_back("        Transition (" + N + "_" + target->Key + ")");
      test.lines.push_back("    End If");
      test.lines.push_back("");
      list->push_back(std::move(test));
    }
    const auto writeTests = [&](std::vector<Test>& tests) {
      for (Test& test : tests) {
        testAt.push_back(code.size());
        for (const std::string& line : test.lines) streams.AddCode(line);
        made.Tests.push_back(std::move(test.made));
      }
      streams.AddCode("");
    };
    writeTests(elseBlocks);
    writeTests(otherBlocks);
    streams.AddCode("End");
    streams.AddCode("");

    // The compiler's count: -4 on the Begin line, one more on every line
    // after it, except the first line that holds ".CurrentBubble =".
    std::size_t current = code.find(".CurrentBubble =", blockAt);
    if (current != std::string::npos) {
      const std::size_t lf = code.rfind('\n', current);
      current = lf == std::string::npos || lf < blockAt ? blockAt : lf + 1;
    }
    std::size_t counted = blockAt;
    int lines = 0;
    const auto lineAt = [&](std::size_t at) {
      for (; counted < at; ++counted)
        if (code[counted] == '\n') ++lines;
      return lines - 4 - (current != std::string::npos && current <= at ? 1 : 0);
    };
    made.RepeatFirst = lineAt(repeatAt);
    made.TestsFirst = lineAt(testsAt);
    for (std::size_t i = 0; i < testAt.size(); ++i) made.Tests[i].Line = lineAt(testAt[i]);
    Compiled[b->Key] = std::move(made);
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

void frmObjLogicSeq::PopupBadTransition(int16_t& BadBubble, std::string& BadCode, int& LineInBubble) {
  PlaceBadBubble(BadBubble, BadCode, LineInBubble, true);
  if (!Visible || !Diagram().Loaded) Show(false);
  if (LastError.Box == ErrorBox::Transition) Diagram().ShowError(BadBubble);
}

bool frmObjLogicSeq::placeBadTest(const clsBubble& b, const std::string& BadCode, int LineInBubble) {
  const std::string bad = normal(BadCode);
  const auto matches = [&bad](const std::string& condition) {
    const std::string c = normal(condition);
    return bad == c || bad == "IF (" + c + ") THEN" || bad == "IF(" + c + ")THEN";
  };
  const auto place = [this, &b](const clsBubbleTransition& t, int box) {
    LastError.Box = ErrorBox::Transition;
    LastError.BubbleKey = b.Key;
    LastError.TransitionKey = t.Key;
    LastError.ConditionBox = box;
    // The whole condition is the failing test.
    LastError.SelStart = 0;
    LastError.SelLength = static_cast<int>((box == 3 ? t.TranACond : t.TranBCond).size());
    TranSelected = true;
  };

  const auto made = Compiled.find(b.Key);
  if (made == Compiled.end()) {
    // No make has written this bubble: its transitions' conditions as they
    // stand.
    for (const auto& [tkey, t] : ClassPointer->TranList) {
      if (t->ASide() != &b && t->BSide() != &b) continue;
      for (const std::string* cond : {&t->TranACond, &t->TranBCond}) {
        if (cond->empty() || !matches(*cond)) continue;
        place(*t, cond == &t->TranACond ? 3 : 4);
        return true;
      }
    }
    return false;
  }
  // The tests the make wrote, as it wrote them, and only for a line after
  // the bubble's code: the test on that line, else one whose text the
  // statement is (the line's count may be off by a line of the code).
  const CompiledBubble& m = made->second;
  if (LineInBubble < m.TestsFirst) return false;
  const CompiledTest* hit = nullptr;
  for (const CompiledTest& test : m.Tests)
    if (test.Line == LineInBubble && matches(test.Condition)) hit = &test;
  for (const CompiledTest& test : m.Tests)
    if (hit == nullptr && matches(test.Condition)) hit = &test;
  if (hit == nullptr) return false;
  const std::shared_ptr<clsBubbleTransition> t = ClassPointer->TranList.Item(hit->TransitionKey);
  if (!t) return false;  // deleted since the make
  place(*t, hit->ConditionBox);
  return true;
}

void frmObjLogicSeq::PlaceBadBubble(int16_t BadBubble, const std::string& BadCode, int& LineInBubble,
                                    bool transitionOnly) {
  BubbleSelected = false;
  TranSelected = false;
  LastError = ErrorPlace{};
  const std::shared_ptr<clsBubble> b =
      ClassPointer->BubbleList.Item("Key" + TextConv::IntToText(BadBubble - 1));
  // A bubble deleted since the make: the window is shown, nothing selected.
  if (!b) return;

  // A failing transition test: the transition is the place to show.
  if (placeBadTest(*b, BadCode, LineInBubble) || transitionOnly) return;

  // The code as the make compiled it: whether the block had an entry code
  // and where its repeat code began. Without a make, as the bubble stands:
  // the entry code's lines and the two lines that end every piece of code,
  // then "End If" and an empty line before the repeat code.
  CompiledBubble layout;
  if (const auto made = Compiled.find(b->Key); made != Compiled.end()) {
    layout = made->second;
  } else {
    layout.EntryCode = !b->BubbleEntryCode.empty();
    const bool entryBlock = layout.EntryCode || ClassPointer->CurrentBubbleEnable != 0;
    layout.RepeatFirst =
        entryBlock ? static_cast<int>(LogicText::Lines(b->BubbleEntryCode).size()) + 5 : -1;
  }

  // The counter numbers the lines of the bubble's block so that the entry
  // code's first line is 1; it is lowered to number the repeat code's lines
  // from 1.
  const std::string upperBad = TextConv::UCase(BadCode);
  int e = 0;
  if (layout.EntryCode) {
    std::string upper = TextConv::UCase(b->BubbleEntryCode + "\r\n");
    e = Find_Error_Position(upper, upperBad, LineInBubble);
  }
  LineInBubble -= layout.RepeatFirst - 1;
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
