// The diagram of one logic sequence: what its window shows (a circle with a
// caption and a description label per bubble, a line with two arrow heads
// and a label per transition), the selection, the mouse and key handling,
// the element operations (add and delete bubbles and transitions), the
// pop-up menu commands with the bubble and transition clipboard records, and
// the sequence's name and ".CurrentBubble" option controls.
//
// The records of the sequence are the master copy: the display objects are
// rebuilt from them whenever the window loads, and every change is written
// to the records first. The Qt widget paints the display objects and feeds
// the mouse and keys in here; tests drive the same members.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qmx {

class clsBubble;
class clsBubbleTransition;
class clsBubbleLogicSeq;
class clsCodeBoxQueue;
class frmObjLogicSeq;
class frmBubble;
class frmBubbleTransition;
class Control;

class LogicDiagram {
 public:
  // Colours, 0xBBGGRR.
  static constexpr unsigned kSelection = 0xE6781E;
  static constexpr unsigned kWhite = 0xFFFFFF;
  static constexpr unsigned kBlack = 0x000000;
  static constexpr unsigned kRed = 0x0000FF;
  static constexpr unsigned kNavy = 0x800000;
  // The work area and the bubble circle, pixels.
  static constexpr int kWorkWidth = 1287;
  static constexpr int kWorkHeight = 1000;
  static constexpr int kCircle = 49;
  static constexpr int kRadius = 24;

  struct Label {
    std::string Caption;
    int Left = 0, Top = 0, Width = 0, Height = 0;  // pixels
    bool Visible = false;
  };
  struct Stroke {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Visible = false;
  };
  struct BubbleShape {
    int Left = 0, Top = 0;  // the circle's top left corner
    unsigned Fill = kWhite;
    bool Visible = true;
    Label Name;  // the caption, centred in the circle
    Label Desc;  // the description, above the circle
  };
  struct TransitionShape {
    Stroke Line, LeftA, RightA, LeftB, RightB;
    unsigned Color = kBlack;
    Label Text;
  };

  explicit LogicDiagram(frmObjLogicSeq& window);
  ~LogicDiagram();
  LogicDiagram(const LogicDiagram&) = delete;
  LogicDiagram& operator=(const LogicDiagram&) = delete;

  frmObjLogicSeq& Window() { return window_; }
  clsBubbleLogicSeq& Seq();

  // ---- display objects ----
  const std::map<const clsBubble*, BubbleShape>& Bubbles() const { return bubbleShapes_; }
  const std::map<const clsBubbleTransition*, TransitionShape>& Transitions() const {
    return tranShapes_;
  }
  const BubbleShape* ShapeOf(const clsBubble* b) const;
  const TransitionShape* ShapeOf(const clsBubbleTransition* t) const;

  // Rebuilds every display object from the records (the window's load step).
  void Form_Load();
  // Closes every editor and remembers the window's geometry.
  void Form_Unload();

  void Update_BubbleLabel(clsBubble& b);
  void Update_TranLabel(clsBubbleTransition& t);
  void Draw_Transition(clsBubbleTransition& t);
  // Renames a bubble and places its caption; the labels of its transitions
  // follow.
  void SetBubbleCaption(clsBubble& b, const std::string& caption);

  // ---- selection state ----
  clsBubble* SelBubble() const;
  bool BubbleSelected() const;
  clsBubbleTransition* SelTran = nullptr;
  bool TranSelected() const;
  int16_t GrabbedEnd = 0;  // 1 the A end, 2 the B end, 3 the line
  bool MouseIsDown = false;
  float MouseDown_X = 0, MouseDown_Y = 0;
  clsBubble* FromBubble = nullptr;
  clsBubble* ToBubble = nullptr;
  clsBubble* NewBubble = nullptr;
  clsBubbleTransition* NewTran = nullptr;
  // The transition-target mode: a new transition from FromBubble waits for
  // a press on its other bubble. The view shows it as a cursor.
  bool TargetMode = false;

  // ---- mouse and keys (work-area pixels; button 1 left, 2 right) ----
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  void DblClick();
  void KeyDown(int keyCode, int shift);

  // ---- element operations ----
  void Add_Bubble(float left, float top);
  void Add_Transition();
  void Delete_Bubble();
  void Delete_Transition();

  // ---- pop-up menu commands ----
  // Sets the menu items' visibility for the last press (shown by the view).
  void ComposePopup();
  void mnuAddBubble_Click();
  void mnuAddTransition_Click();
  void mnuPasteBubble_Click();
  void mnuPasteTransition_Click();
  void mnuCopyBubble_Click();
  void mnuCopyTransition_Click();
  void mnuSetStartPoint_Click();
  void mnuDeleteBubble_Click();
  void mnuDeleteTransition_Click();
  // Fills NewTran from the transition record on the clipboard.
  void Paste_Transition_Data();
  // Shows the pop-up menu; the Qt view replaces it, the default asks the
  // platform.
  std::function<void()> ShowPopup;

  // ---- name and option controls ----
  Control& txtName;
  Control& chkCurrentBubbleEnable;
  Control& cmbCurrentBubbleStringType;
  Control& cwCurrentBubbleStringLength;
  // The focus leaves the name box: spaces are removed (with a message).
  void txtName_Validate();

  // ---- editors ----
  frmBubble* BubbleEditor(const clsBubble& b) const;
  frmBubbleTransition* TransitionEditor(const clsBubbleTransition& t) const;
  // Undo histories of a bubble's two code boxes, kept while the bubble
  // exists.
  std::shared_ptr<clsCodeBoxQueue>& EntryQueue(const clsBubble& b);
  std::shared_ptr<clsCodeBoxQueue>& RepeatQueue(const clsBubble& b);
  // Copies the records' texts into every open editor (after a replace).
  void RefreshEditors();

  // Called whenever the picture changed, for the view to repaint.
  std::function<void()> Changed;
  // Called when the diagram goes (its window object is destroyed), so that
  // a view drops its pointer.
  std::function<void()> Destroyed;
  // The display objects are built (between Form_Load and Form_Unload).
  bool Loaded = false;

  // Shows a compile error placed by the window's PopupBadBubble: opens the
  // bubble's editor with the statement selected, or the transition's
  // editor; reports a bubble that no longer exists.
  void ShowError(int16_t badBubble);

  // Shows a find hit (ObjType 100 bubble, 101 transition).
  void ShowBubbleHit(clsBubble& b, int location, int start, int length);
  void ShowTransitionHit(clsBubbleTransition& t, int location, int start, int length);

 private:
  BubbleShape& shape(const clsBubble& b);
  TransitionShape& shape(const clsBubbleTransition& t);
  void placeDesc(const clsBubble& b);
  void placeName(clsBubble& b);
  void placeTranLabel(const clsBubbleTransition& t);
  void colourTransition(const clsBubbleTransition& t);
  // Fills the selected bubble and colours the selected transition with the
  // selection colour, every other one as it stands unselected.
  void markSelection();
  bool Hit_Bubble(float x, float y);
  void Hit_Transition(float x, float y);
  bool inSequence(const clsBubble* b) const;
  clsBubble* bubbleByKey(const std::string& key) const;
  void changed();
  void endTargetMode();
  void openBubbleEditor(clsBubble& b);
  void openTransitionEditor(clsBubbleTransition& t);
  void setMenu(const std::string& name, bool visible);

  frmObjLogicSeq& window_;
  std::map<const clsBubble*, BubbleShape> bubbleShapes_;
  std::map<const clsBubbleTransition*, TransitionShape> tranShapes_;
  std::map<std::string, std::unique_ptr<frmBubble>> bubbleEditors_;
  std::map<std::string, std::unique_ptr<frmBubbleTransition>> tranEditors_;
  std::map<std::string, std::shared_ptr<clsCodeBoxQueue>> entryQueues_, repeatQueues_;
  // The end of the selected transition taken by the press has been dragged
  // (and so detached); a press alone never detaches it.
  bool endDragged_ = false;
  // Completing the new transition pastes the transition record (Paste
  // Transition) or not (Add Transition).
  bool pasteOnComplete_ = false;
};

}  // namespace qmx
