// The window of one logic sequence as a module of the project: it holds the
// sequence record (ClassPointer), answers the module members (section text,
// make, start label, compile-error display), and keeps the diagram window's
// remembered geometry in the record, so that load, save and make need no
// window on screen.
//
// The icon's caption and place (MyName, MyTop, MyLeft of the module window)
// and the record's fields of the same names are one value: the window's
// fields are what the project window reads and writes, and the record is
// brought in line before it is written or made and after it is read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "logic/clsBubbleLogicSeq.h"
#include "project/ModuleWindow.h"

namespace qmx {

class LogicStreams;
class LogicDiagram;

class frmObjLogicSeq : public ModuleWindow, public LogicSequenceModule {
 public:
  frmObjLogicSeq();

  // The sequence record, made by Init.
  std::unique_ptr<clsBubbleLogicSeq> ClassPointer;

  // Where a compile error was placed by PopupBadBubble, for the bubble or
  // transition editor to show.
  enum class ErrorBox { None, EntryCode, RepeatCode, Transition };
  struct ErrorPlace {
    ErrorBox Box = ErrorBox::None;
    std::string BubbleKey;
    std::string TransitionKey;
    int SelStart = 0;  // 0-based, in the code box's text
    int SelLength = 0;
    // For a transition: the condition box that holds the failing test, 3
    // the condition for the A end, 4 the one for the B end.
    int ConditionBox = 0;
  };
  ErrorPlace LastError;

  // What the last make wrote of each bubble, in the compiler's count of the
  // lines of the bubble's block (its first line of entry code is 1), so that
  // an error of that make is looked for in the code as it was compiled. The
  // error display closes the bubble's editor, which stores an empty entry
  // code as CR LF: the record then holds an entry code that the compile
  // never met.
  struct CompiledTest {
    std::string TransitionKey;
    int ConditionBox = 0;   // 3 the condition for the A end, 4 for the B end
    std::string Condition;  // as its If line holds it: private names prefixed, trimmed
    int Line = 0;           // the If line
  };
  struct CompiledBubble {
    bool EntryCode = false;  // the entry code was not empty
    int RepeatFirst = 0;     // the repeat code's first line
    int TestsFirst = 0;      // the first line after the repeat code
    std::vector<CompiledTest> Tests;
  };
  // By bubble key; made afresh by every WriteCode.
  std::unordered_map<std::string, CompiledBubble> Compiled;
  // The selection state of the diagram.
  bool BubbleSelected = false;
  bool TranSelected = false;
  clsBubble* SelBubble = nullptr;

  void Init() override;
  void NewInit() override;
  int16_t Index() const override { return index_; }
  void SetIndex(int16_t index) override { index_ = index; }
  int16_t MyGroup() const override;
  void SetMyGroup(int16_t group) override {
    if (ClassPointer) ClassPointer->MyGroup = group;
  }
  std::string Data_Save() override;
  // saved itself: the section holds nothing of the make's record, and the
  // make only reads the sequence.
  std::string Data_Save_After_Make(std::string_view saved) override;
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  // Registers no names. A sequence that cannot be made (see MakeRefusal)
  // shows why and answers True, which ends the make.
  bool DupeNameCheck() override;
  // The sequence's name, when it begins declared names: those of the
  // PRIVATE variables of its code and its current-bubble word.
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override { return "Bubble: " + MyName + ", Program"; }
  std::string DiagramName() override { return "Bubble: " + MyName + ", Program Diagram"; }
  void Data_Print() override;
  void Diagram_Print() override;
  void Find(const std::string& FindStr, FindCollection& FindCollecion) override;
  void Repl(const std::string& FindStr, const std::string& ReplaceStr,
            FindCollection& FindCollecion) override;
  void FindNodeShow(clsFindNode& FindNode) override;
  std::string Get_Start_Bub_Name(const std::string& lkey) override;
  // Shows a compile error of bubble "Key" & (BadBubble - 1), found from the
  // start of its code.
  void PopupBadBubble(int16_t& BadBubble, std::string& BadCode) override;
  // The same with the compiler's line counter given (lowered by the entry
  // code's lines before the repeat code is searched): selects the bubble and
  // opens its editor with the statement selected in the entry or repeat
  // code, or opens the transition whose condition the statement is.
  void PopupBadBubble(int16_t& BadBubble, std::string& BadCode, int& LineInBubble);
  // An error in the transition tests of bubble "Key" & (BadBubble - 1):
  // opens the transition whose test failed with its condition selected; the
  // window alone when the statement is none of them.
  void PopupBadTransition(int16_t& BadBubble, std::string& BadCode, int& LineInBubble);

  // Why the sequence cannot be made ("" when it can): it must have exactly
  // one start bubble.
  std::string MakeRefusal() const;

  // Writes the sequence's declarations and code into streams.
  void WriteCode(LogicStreams& streams);
  // The current-bubble text of a bubble, padded or cut to the sequence's
  // length; a text that cannot break the quoted string it goes into.
  std::string CurrentBubbleText(const clsBubble& bubble) const;

  // Applies the remembered geometry to the window / remembers it (normal
  // state only).
  void setthewindow();
  void getthewindow();
  // Closing the window: its bubble and transition editors close first, then
  // its place and size are remembered.
  void Form_Unload();
  // Showing a window that is not loaded builds its diagram first, which
  // also gives the window its remembered place and size.
  void Show(bool modal = false) override;


  // The diagram: display objects, selection, editing and editors (made on
  // first use, kept while the window object lives).
  LogicDiagram& Diagram();

  // Brings the record's name and place in line with the window's.
  void SyncToRecord();

  // Finds the place of a compile error (LastError, the diagram's selection)
  // without opening anything: what PopupBadBubble and PopupBadTransition
  // show, and what a make with no window tells.
  // With transitionOnly, only a transition test is a place.
  void PlaceBadBubble(int16_t BadBubble, const std::string& BadCode, int& LineInBubble,
                      bool transitionOnly = false);

 private:
  // The failing test of bubble b for the statement at LineInBubble: true
  // with LastError set to the transition and its condition.
  bool placeBadTest(const clsBubble& b, const std::string& BadCode, int LineInBubble);
  void syncFromRecord();
  int16_t index_ = 0;
  std::shared_ptr<LogicDiagram> diagram_;
};

}  // namespace qmx
